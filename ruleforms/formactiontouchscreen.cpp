/*
 * Offers two lists, the screen action and the camera, and copies both selections into the action
 * when either changes. setAction() fills the lists with m_loaded off, because filling them emits
 * the same signals as a user choice; storeChoice() writes only once the flag is on.
 */
#include "ruleforms/formactiontouchscreen.h"

#include "model/rule.h"
#include "ruleforms/formhelpers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

FormActionTouchscreen::FormActionTouchscreen(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionTouchscreen"), false, parent)
{
    resize(420, 120);
    setHeaderIcon(QStringLiteral(":/img/icon_camera_on.png"));
    QFrame *content = contentFrame();
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    const auto combo = [content](const char *name) {
        auto *box = new QComboBox(content);
        box->setObjectName(QLatin1String(name));
        box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        return box;
    };
    m_comboAction = combo("comboBoxAction");
    m_comboCamera = combo("comboBoxCamera");
    m_actionLabel = new QLabel(content);
    m_actionLabel->setObjectName(QStringLiteral("label_3"));
    m_cameraLabel = new QLabel(content);
    m_cameraLabel->setObjectName(QStringLiteral("label_4"));
    form->addRow(m_actionLabel, m_comboAction);
    form->addRow(m_cameraLabel, m_comboCamera);
    contentLayout()->addLayout(form);
    setStyleSheet(frameStyleSheet(objectName()));
    retranslateForm();
    connect(m_comboAction, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormActionTouchscreen::on_comboBoxAction_currentIndexChanged);
    connect(m_comboCamera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormActionTouchscreen::on_comboBoxCamera_currentIndexChanged);
}

void FormActionTouchscreen::retranslateForm()
{
    m_actionLabel->setText(tr("Action :"));
    m_cameraLabel->setText(tr("Camera to display on screens:"));
}

void FormActionTouchscreen::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    // Must precede clear(): an empty list has no current data, so a store at that point would wipe
    // the saved camera before fillCameraList() reads it.
    m_loaded = false;
    m_action = action;
    showEntry(item, rule);
    // m_loaded stays false here, so whatever the lists still show cannot be written anywhere.
    if (!action)
        return;
    m_comboAction->clear();
    m_comboCamera->clear();
    // The translated text is for display; the item data "view_camera" is what gets stored.
    m_comboAction->addItem(tr("Display Camera"), QStringLiteral("view_camera"));
    m_comboAction->setCurrentIndex(0);
    RuleFormHelpers::fillCameraList(m_comboCamera, action->touchscreenCamera);
    m_loaded = true;
}

// Writes both fields whichever list changed: picking another camera also sets the action to
// "view_camera". Opening the form alone writes neither.
void FormActionTouchscreen::storeChoice()
{
    if (!m_loaded || !m_action)
        return;
    m_action->touchscreenAction = m_comboAction->currentData().toString().toStdString();
    m_action->touchscreenCamera = m_comboCamera->currentData().toString().toStdString();
    emit actionChanged(item(), m_action);
}

void FormActionTouchscreen::on_comboBoxAction_currentIndexChanged(int)
{
    storeChoice();
}

void FormActionTouchscreen::on_comboBoxCamera_currentIndexChanged(int)
{
    storeChoice();
}
