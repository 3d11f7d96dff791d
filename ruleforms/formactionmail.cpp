/*
 * Two rule entry forms that edit an action in place, one for mail and one for push notifications.
 * setAction stores the action and fills the widgets from it; from then on the change handlers copy
 * each edit straight back, with no separate save step. The m_loaded flag separates filling from
 * editing: while it is false the field handlers write nothing. Both forms build their rows with
 * the same small helpers and pass camera list and message editing to RuleFormHelpers.
 */
#include "ruleforms/formactionmail.h"

#include "model/rule.h"
#include "ruleforms/formhelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {
// Created without a parent; the form that adds it to its content layout hands over ownership.
QGridLayout *fieldGrid()
{
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    return grid;
}

// Puts the label in column 0 and the field in column 1 of the row, and returns the label so that
// the caller can set or keep it.
QLabel *fieldLabel(QGridLayout *grid, int row, QWidget *parent, const char *name, QWidget *field)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}

template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

FormActionMail::FormActionMail(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionMail"), false, parent)
{
    resize(423, 216);
    setHeaderIcon(QStringLiteral(":/img/icon_rule_mail.png"));
    QFrame *content = contentFrame();
    QGridLayout *grid = fieldGrid();
    m_sender = named<QLineEdit>(content, "editSender");
    m_recipient = named<QLineEdit>(content, "editRecipient");
    m_subject = named<QLineEdit>(content, "editSubject");
    m_camera = named<QComboBox>(content, "comboCamera");
    m_editMessage = named<QPushButton>(content, "btEditMsg");
    // The array index ties each label to its text in retranslateForm, so the order there must
    // match this one.
    m_labels[0] = fieldLabel(grid, 0, content, "label_3", m_sender);
    m_labels[1] = fieldLabel(grid, 1, content, "label_12", m_recipient);
    m_labels[2] = fieldLabel(grid, 2, content, "label_4", m_subject);
    m_labels[3] = fieldLabel(grid, 3, content, "label_11", m_camera);
    m_labels[4] = fieldLabel(grid, 4, content, "label_13", m_editMessage);
    contentLayout()->addLayout(grid);
    setStyleSheet(frameStyleSheet(objectName()));
    // Needs the five labels and the button to exist already.
    retranslateForm();
    connect(m_editMessage, &QPushButton::clicked, this, &FormActionMail::on_btEditMsg_clicked);
    connect(m_camera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormActionMail::on_comboCamera_currentIndexChanged);
    connect(m_sender, &QLineEdit::textChanged, this, &FormActionMail::on_editSender_textChanged);
    connect(m_recipient, &QLineEdit::textChanged, this, &FormActionMail::on_editRecipient_textChanged);
    connect(m_subject, &QLineEdit::textChanged, this, &FormActionMail::on_editSubject_textChanged);
}

void FormActionMail::retranslateForm()
{
    m_labels[0]->setText(tr("Sender:"));
    m_labels[1]->setText(tr("recipient:"));
    m_labels[2]->setText(tr("Subject:"));
    m_labels[3]->setText(tr("Attach camera screenshot:"));
    m_labels[4]->setText(tr("Message:"));
    m_editMessage->setText(tr("Edit message..."));
    setButtonStyled(m_editMessage);
}

void FormActionMail::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    // Set before the fields are filled. setText emits textChanged, and with the old pointer still
    // in place the handlers could write the new texts into the action shown before.
    m_action = action;
    showEntry(item, rule);
    if (!action)
        return;
    // If m_loaded is still true from an earlier call, each of these writes back to the action the
    // same text just read from it.
    m_sender->setText(QString::fromStdString(action->mailSender));
    m_recipient->setText(QString::fromStdString(action->mailRecipients));
    m_subject->setText(QString::fromStdString(action->mailSubject));
    // Filling the combo box can change its index. Without the flag the handler would take that for
    // a user's choice and overwrite the attachment that is about to be selected.
    m_loaded = false;
    RuleFormHelpers::fillCameraList(m_camera, action->attachment);
    m_loaded = true;
}

void FormActionMail::on_btEditMsg_clicked()
{
    if (m_action)
        RuleFormHelpers::editMessage(m_action->message);
}

// A combo box reports index -1 when it has no current item; that is skipped, so emptying the list
// does not erase the attachment. What gets stored is the item's data, not its visible text.
void FormActionMail::on_comboCamera_currentIndexChanged(int index)
{
    if (m_loaded && m_action && index >= 0)
        m_action->attachment = m_camera->itemData(index).toString().toStdString();
}

// textChanged also fires for changes made by code, unlike textEdited, which is why m_loaded is
// tested here.
void FormActionMail::on_editSender_textChanged(const QString &text)
{
    if (m_loaded && m_action)
        m_action->mailSender = text.toStdString();
}

void FormActionMail::on_editRecipient_textChanged(const QString &text)
{
    if (m_loaded && m_action)
        m_action->mailRecipients = text.toStdString();
}

void FormActionMail::on_editSubject_textChanged(const QString &text)
{
    if (m_loaded && m_action)
        m_action->mailSubject = text.toStdString();
}

// ---- Push notification ----------------------------------------------------------

FormActionPush::FormActionPush(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionPush"), false, parent)
{
    resize(378, 123);
    setHeaderIcon(QStringLiteral(":/img/icon_rule_mail.png"));
    QFrame *content = contentFrame();
    QGridLayout *grid = fieldGrid();
    m_camera = named<QComboBox>(content, "comboCamera");
    auto *editMessage = named<QPushButton>(content, "btEditMsg");
    // The labels are not kept in members here; the pointer that fieldLabel returns is used once to
    // set the text.
    fieldLabel(grid, 0, content, "label_11", m_camera)->setText(tr("Attach camera screenshot:"));
    fieldLabel(grid, 1, content, "label_13", editMessage)->setText(tr("Message:"));
    editMessage->setText(tr("Edit message..."));
    setButtonStyled(editMessage);
    contentLayout()->addLayout(grid);
    setStyleSheet(frameStyleSheet(objectName()));
    connect(editMessage, &QPushButton::clicked, this, &FormActionPush::on_btEditMsg_clicked);
    connect(m_camera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormActionPush::on_comboCamera_currentIndexChanged);
}

void FormActionPush::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    // A null action is stored too, which turns the handlers off; the camera list then keeps its
    // former content.
    m_action = action;
    showEntry(item, rule);
    if (!action)
        return;
    // Same guard as in the mail form: index changes during filling must not reach the attachment.
    m_loaded = false;
    RuleFormHelpers::fillCameraList(m_camera, action->attachment);
    m_loaded = true;
}

void FormActionPush::on_btEditMsg_clicked()
{
    if (m_action)
        RuleFormHelpers::editMessage(m_action->message);
}

// Writes only for a real item chosen after loading, so the attachment survives a refill of the
// list.
void FormActionPush::on_comboCamera_currentIndexChanged(int index)
{
    if (m_loaded && m_action && index >= 0)
        m_action->attachment = m_camera->itemData(index).toString().toStdString();
}
