#include "ioproperties/dialoglistproperties.h"

#include "app/widgets/uiprompt.h"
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

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toStd(const QString &text)
{
    return text.toUtf8().toStdString();
}

} // namespace

bool DialogListProperties::isReservedPropertyName(const std::string &name)
{
    return name.rfind("autoscenario_", 0) == 0 || name.rfind("as_", 0) == 0;
}

DialogListProperties::DialogListProperties(const Params &params, int kind, QWidget *parent)
    : QDialog(parent)
    , m_params(params)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("DialogListProperties"));
    setWindowTitle(tr("Properties"));
    setWindowIcon(QIcon(QStringLiteral(":/img/document-properties.png")));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(364, 380);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *group = new QGroupBox(tr("Object properties"));
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(group);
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
    buttons->addStretch();
    m_modify = new QPushButton(QIcon(QStringLiteral(":/img/edit-rename.png")), tr("Modify"));
    m_modify->setObjectName(QStringLiteral("modifyButton"));
    m_add = new QPushButton(QIcon(QStringLiteral(":/img/edit_add.png")), tr("Add"));
    m_add->setObjectName(QStringLiteral("addButton"));
    m_delete = new QPushButton(QIcon(QStringLiteral(":/img/edit_remove.png")), tr("Delete"));
    m_delete->setObjectName(QStringLiteral("delButton"));
    for (QPushButton *button : {m_modify, m_add, m_delete})
        buttons->addWidget(button);
    groupLayout->addLayout(buttons);
    layout->addWidget(group);
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box->setObjectName(QStringLiteral("buttonBox"));
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    m_tree->setHeaderLabels({tr("Properties"), tr("Value")});
    for (const auto &entry : m_params)
        addItem(fromStd(entry.first), fromStd(entry.second));
    if (QTreeWidgetItem *first = m_tree->topLevelItem(0))
        first->setSelected(true);
    if (m_kind == RoomKind || m_kind == RuleKind) {
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
    }
    m_tree->resizeColumnToContents(0);
    m_tree->resizeColumnToContents(1);
    QMetaObject::connectSlotsByName(this);
}

QTreeWidgetItem *DialogListProperties::addItem(const QString &key, const QString &value)
{
    auto *item = new QTreeWidgetItem(m_tree, {key, value});
    item->setIcon(0, QIcon(QStringLiteral(":/img/document-properties.png")));
    return item;
}

void DialogListProperties::warn(const QString &text)
{
    UiPrompt::warning(this, tr("Havrel Installer"), text);
}

bool DialogListProperties::askText(const QString &title, const QString &label, const QString &initial, QString &text)
{
    QInputDialog input(this);
    input.setObjectName(QStringLiteral("propertyInput"));
    input.setInputMode(QInputDialog::TextInput);
    input.setWindowTitle(title);
    input.setLabelText(label);
    input.setTextValue(initial);
    if (UiPrompt::exec(&input) != QDialog::Accepted)
        return false;
    text = input.textValue();
    return true;
}

void DialogListProperties::on_treeProperties_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    m_current = current;
}

void DialogListProperties::on_treeProperties_itemDoubleClicked(QTreeWidgetItem *, int)
{
    on_modifyButton_clicked();
}

void DialogListProperties::on_modifyButton_clicked()
{
    if (!m_current)
        return;
    const QString keyText = m_current->text(0);
    const std::string key = toStd(keyText);
    if ((key == "type" && m_kind != RuleKind) || isReservedPropertyName(key)) {
        warn(tr("This property can't be changed!"));
        return;
    }
    QString text;
    if (!askText(tr("Change the value"), tr("Change the property: \"%1\"").arg(keyText),
                 fromStd(m_params.get(key)), text)
        || text.isEmpty())
        return;
    if (m_kind == RoomKind && key == "hits") {
        // Read back as a number: refuse what would silently become 0.
        bool whole = false;
        const int hits = text.trimmed().toInt(&whole);
        if (!whole) {
            warn(tr("The hits must be a whole number."));
            return;
        }
        text = QString::number(hits);
    }
    m_params.add(key, toStd(text));
    m_current->setText(1, text);
    m_modified = true;
}

void DialogListProperties::on_addButton_clicked()
{
    QString name;
    if (!askText(tr("New property"), tr("Enter a property name"), QString(), name) || name.isEmpty())
        return;
    const std::string key = toStd(name);
    if (isReservedPropertyName(key)) {
        warn(tr("This property name is reserved!"));
        return;
    }
    if (m_params.exists(key)) {
        warn(tr("This property already exists!"));
        return;
    }
    m_params.add(key, std::string());
    QTreeWidgetItem *item = addItem(name, QString());
    m_tree->setCurrentItem(item);
    m_current = item;
    m_modified = true;
    on_modifyButton_clicked();
}

void DialogListProperties::on_delButton_clicked()
{
    if (!m_current)
        return;
    const std::string key = toStd(m_current->text(0));
    if (key == "type" || key == "name" || isReservedPropertyName(key)) {
        warn(tr("This property cannot be deleted!"));
        return;
    }
    m_params.remove(key);
    QTreeWidgetItem *item = m_current;
    m_current = nullptr;
    delete item;
    m_current = m_tree->currentItem();
    m_modified = true;
}

void DialogListProperties::on_buttonBox_accepted()
{
    if (m_modified && m_kind == RoomKind) {
        const std::string name = m_params.get("name");
        const std::string type = m_params.get("type");
        const std::string hits = m_params.get("hits");
        for (const Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
            // The room being edited, named back to itself, is no duplicate.
            if (room == m_editedRoom)
                continue;
            if (room->name == name && room->type == type && std::to_string(room->hits) == hits) {
                warn(tr("This room already exists!"));
                return;
            }
        }
    }
    accept();
}
