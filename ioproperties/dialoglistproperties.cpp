/*
 * Shows a set of text properties as rows of key and value and edits them on the dialog's own copy,
 * m_params. Modify, Add and Delete act on m_current, which follows the tree's current row, and
 * change the copy and the row together. m_modified records that something changed. Pressing OK
 * then checks an edited room for a valid hit count and for duplicates before the dialog closes,
 * and the caller takes the result from getParams.
 */
#include "ioproperties/dialoglistproperties.h"
#include "model/textutils.h"

#include "widgets/uiprompt.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {


} // namespace

DialogListProperties::DialogListProperties(const Params &params, int kind, QWidget *parent)
    : QDialog(parent)
    , m_params(params)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("DialogListProperties"));
    setWindowTitle(tr("Properties"));
    setWindowIcon(QIcon(QStringLiteral(":/img/document-properties.png")));
    resize(364, 380);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *group = new QGroupBox(tr("Object properties"));
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("treeProperties"));
    m_tree->setColumnCount(2);
    m_tree->setAlternatingRowColors(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setDropIndicatorShown(false);
    groupLayout->addWidget(m_tree);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    auto *modify = new QPushButton(QIcon(QStringLiteral(":/img/edit-rename.png")), tr("Modify"));
    modify->setObjectName(QStringLiteral("modifyButton"));
    auto *add = new QPushButton(QIcon(QStringLiteral(":/img/edit_add.png")), tr("Add"));
    add->setObjectName(QStringLiteral("addButton"));
    auto *del = new QPushButton(QIcon(QStringLiteral(":/img/edit_remove.png")), tr("Delete"));
    del->setObjectName(QStringLiteral("delButton"));
    for (QPushButton *button : {modify, add, del})
        buttons->addWidget(button);
    groupLayout->addLayout(buttons);
    outer->addWidget(group);
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    box->setObjectName(QStringLiteral("buttonBox"));
    // Only the rejected signal is wired here. The accepted signal reaches on_buttonBox_accepted by
    // name, which may keep the dialog open; connecting it to accept as well would bypass the
    // checks.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(box);
    QMetaObject::connectSlotsByName(this);

    m_tree->setHeaderLabels({tr("Properties"), tr("Value")});
    for (const auto &entry : m_params.map()) {
        auto *item = new QTreeWidgetItem(m_tree, {fromStd(entry.first), fromStd(entry.second)});
        item->setIcon(0, QIcon(QStringLiteral(":/img/document-properties.png")));
        if (m_tree->topLevelItemCount() == 1)
            item->setSelected(true);
    }
    // These two kinds keep their set of keys; only the values can be changed.
    if (m_kind == 3 || m_kind == 4) {
        add->setEnabled(false);
        del->setEnabled(false);
    }
    m_tree->resizeColumnToContents(0);
    m_tree->resizeColumnToContents(1);
}

// rfind with position 0 can match at the start only, so "as_light" is reserved while "has_light"
// is not. The comparison is case-sensitive.
bool DialogListProperties::isReservedPropertyName(const std::string &name)
{
    return name.rfind("autoscenario_", 0) == 0 || name.rfind("as_", 0) == 0;
}

void DialogListProperties::refuse(const QString &text)
{
    UiPrompt::warning(this, tr("Havrel Installer"), text, QMessageBox::Ok);
}

// text is written only when the input is accepted. An accepted text may still be empty, which the
// callers check themselves.
bool DialogListProperties::askText(const QString &title, const QString &label, const QString &start, QString &text)
{
    QInputDialog input(this);
    input.setObjectName(QStringLiteral("propertyInputDialog"));
    input.setInputMode(QInputDialog::TextInput);
    input.setWindowTitle(title);
    input.setLabelText(label);
    input.setTextValue(start);
    if (UiPrompt::exec(&input) != QDialog::Accepted)
        return false;
    text = input.textValue();
    return true;
}

void DialogListProperties::on_treeProperties_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    m_current = current;
}

// The clicked item is not used, since the click has already made its row the current one.
void DialogListProperties::on_treeProperties_itemDoubleClicked(QTreeWidgetItem *, int)
{
    on_modifyButton_clicked();
}

// The key "type" can be changed for kind 4 alone, and reserved names for no kind. Cancelling or
// entering an empty text leaves the old value in place.
void DialogListProperties::on_modifyButton_clicked()
{
    if (!m_current)
        return;
    const std::string key = m_current->text(0).toStdString();
    if ((key == "type" && m_kind != 4) || isReservedPropertyName(key)) {
        refuse(tr("This property can't be changed!"));
        return;
    }
    QString value;
    if (!askText(tr("Change the value"), tr("Change the property: \"%1\"").arg(fromStd(key)),
                 fromStd(m_params.get(key)), value)
        || value.isEmpty())
        return;
    m_params.add(key, value.toStdString());
    m_current->setText(1, value);
    m_modified = true;
}

void DialogListProperties::on_addButton_clicked()
{
    QString name;
    if (!askText(tr("New property"), tr("Enter a property name"), QString(), name) || name.isEmpty())
        return;
    const std::string key = name.toStdString();
    if (isReservedPropertyName(key)) {
        refuse(tr("This property name is reserved!"));
        return;
    }
    if (m_params.exists(key)) {
        refuse(tr("This property already exists!"));
        return;
    }
    // The property is stored before its value is asked for, so cancelling the following prompt
    // keeps it with an empty value.
    m_params.add(key, std::string());
    auto *item = new QTreeWidgetItem(m_tree, {name, QString()});
    item->setIcon(0, QIcon(QStringLiteral(":/img/document-properties.png")));
    m_tree->setCurrentItem(item);
    // on_modifyButton_clicked works on m_current, so it must point to the new row before that
    // call.
    m_current = item;
    m_modified = true;
    on_modifyButton_clicked();
}

void DialogListProperties::on_delButton_clicked()
{
    if (!m_current)
        return;
    const std::string key = m_current->text(0).toStdString();
    if (key == "type" || key == "name" || isReservedPropertyName(key)) {
        refuse(tr("This property cannot be deleted!"));
        return;
    }
    m_params.remove(key);
    QTreeWidgetItem *item = m_current;
    // Cleared before the delete because removing the row can make another one current, and the
    // slot then sets m_current to it. Clearing afterwards would lose that row.
    m_current = nullptr;
    delete item;
    m_modified = true;
}

void DialogListProperties::on_buttonBox_accepted()
{
    // An untouched list, or one of another kind, is accepted without these checks.
    if (m_modified && m_kind == 3) {
        // A room's hit counter is a whole number; anything else would read back as 0.
        const QString hits = fromStd(m_params.get("hits"));
        bool whole = false;
        hits.toInt(&whole, 10);
        // toInt tolerates surrounding blanks, so the trimmed comparison rejects them: "12" passes,
        // while " 12", "12.5" and an empty text are refused.
        if (!whole || hits.trimmed() != hits) {
            refuse(tr("The hits of a room must be a whole number."));
            return;
        }
        // The room being edited is no duplicate of itself.
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        for (int i = 0; i < rooms->roomCount(); ++i) {
            const Havrel::Room *room = rooms->getRoom(i);
            // Name, type and hits must all agree for a duplicate. With no edited room set,
            // m_editedRoom is null and no room in the list is skipped.
            if (room != m_editedRoom && room->name == m_params.get("name") && room->type == m_params.get("type")
                && std::to_string(room->hits) == m_params.get("hits")) {
                refuse(tr("This room already exists!"));
                return;
            }
        }
    }
    accept();
}
