#include "editor/formrules.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

#include <QEvent>
#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Items point at model objects; they never own them.
constexpr int kRoomRole = Qt::UserRole;
constexpr int kRuleRole = Qt::UserRole;

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFrame *makePanel(QWidget *parent, const QString &frameName, QLabel *title, QTreeWidget *tree)
{
    auto *box = new QFrame(parent);
    box->setObjectName(frameName);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Raised);
    box->setProperty("class", QStringLiteral("FrameBox"));
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *header = new QFrame(box);
    header->setFrameShape(QFrame::StyledPanel);
    header->setFrameShadow(QFrame::Raised);
    header->setProperty("class", QStringLiteral("FrameHeader"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(6, 4, 6, 4);
    title->setParent(header);
    title->setProperty("class", QStringLiteral("FrameTitle"));
    headerLayout->addWidget(title);
    headerLayout->addStretch(1);
    layout->addWidget(header);

    auto *inner = new QFrame(box);
    inner->setFrameShape(QFrame::StyledPanel);
    inner->setFrameShadow(QFrame::Raised);
    inner->setProperty("class", QStringLiteral("InnerFrame"));
    inner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *innerLayout = new QVBoxLayout(inner);
    tree->setParent(inner);
    innerLayout->addWidget(tree);
    layout->addWidget(inner, 1);
    return box;
}

} // namespace

FormRules::FormRules(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormRules"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(0, 9, 0, 0);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter_2"));
    splitter->setChildrenCollapsible(false);

    m_labelHome = new QLabel(this);
    m_labelHome->setObjectName(QStringLiteral("label"));
    m_treeHome = new QTreeWidget(this);
    m_treeHome->setObjectName(QStringLiteral("tree_home"));
    m_treeHome->setHeaderHidden(true);
    m_treeHome->setColumnCount(1);

    m_labelRules = new QLabel(this);
    m_labelRules->setObjectName(QStringLiteral("label_2"));
    m_treeRules = new QTreeWidget(this);
    m_treeRules->setObjectName(QStringLiteral("tree_rules"));
    m_treeRules->setHeaderHidden(true);
    m_treeRules->setColumnCount(1);
    m_treeRules->setRootIsDecorated(false);

    splitter->addWidget(makePanel(splitter, QStringLiteral("frame_2"), m_labelHome, m_treeHome));
    splitter->addWidget(makePanel(splitter, QStringLiteral("frame_7"), m_labelRules, m_treeRules));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);

    setStyleSheet(QStringLiteral(
        "QFrame[class=\"FrameBox\"] { border: 1px solid #8c8c8c; border-radius: 6px; background: #f4f4f4; }"
        "QFrame[class=\"FrameHeader\"] { border: none; border-top-left-radius: 6px; border-top-right-radius: 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a8a8a, stop:1 #4a4a4a); min-height: 26px; }"
        "QFrame[class=\"InnerFrame\"] { border: none; background: transparent; }"
        "QLabel[class=\"FrameTitle\"] { color: white; font-weight: bold; }"));

    retranslate();
    QMetaObject::connectSlotsByName(this);
}

FormRules::~FormRules() = default;

void FormRules::retranslate()
{
    m_labelHome->setText(tr("Home"));
    m_labelRules->setText(tr("Rules"));
}

void FormRules::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void FormRules::setProjectModified(bool modified)
{
    m_modified = modified;
    emit projectModified(modified);
}

void FormRules::ClearProject()
{
    contextItem = nullptr;
    conditionItem = nullptr;
    actionItem = nullptr;
    currentRoom = nullptr;
    m_treeHome->clear();
    m_treeRules->clear();
    setProjectModified(false);
}

void FormRules::PopulateRoomsTree()
{
    Havrel::RoomList *list = Havrel::RoomList::instance();
    for (int r = 0; r < list->roomCount(); ++r) {
        Havrel::Room *room = list->getRoom(r);
        auto *roomItem = new QTreeWidgetItem(m_treeHome, QStringList(fromStd(room->name)));
        roomItem->setData(0, kRoomRole, QVariant::fromValue<void *>(room));
        // An IO of kind 3 stands in both lists: show it once.
        std::vector<Havrel::IOBase *> shown;
        auto addIO = [&](Havrel::IOBase *io) {
            if (!io || io->device || std::find(shown.begin(), shown.end(), io) != shown.end())
                return;
            shown.push_back(io);
            new QTreeWidgetItem(roomItem, QStringList(fromStd(io->param("name"))));
        };
        for (Havrel::IOBase *io : room->inputs)
            addIO(io);
        for (Havrel::IOBase *io : room->outputs)
            addIO(io);
        // Every item added counts as a write.
        setProjectModified(true);
    }
    m_treeHome->expandAll();
}

void FormRules::PopulateRulesTree()
{
    Havrel::RuleList *list = Havrel::RuleList::instance();
    for (int i = 0; i < list->count(); ++i) {
        Havrel::Rule *rule = list->get(i);
        auto *item = new QTreeWidgetItem(m_treeRules, QStringList(fromStd(rule->params.get("name"))));
        item->setData(0, kRuleRole, QVariant::fromValue<void *>(rule));
        setProjectModified(true);
    }
}

Havrel::Rule *FormRules::getCurrentRule() const
{
    QTreeWidgetItem *item = m_treeRules->currentItem();
    if (!item)
        return nullptr;
    return static_cast<Havrel::Rule *>(item->data(0, kRuleRole).value<void *>());
}

void FormRules::on_tree_home_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    QTreeWidgetItem *roomItem = current;
    while (roomItem && roomItem->parent())
        roomItem = roomItem->parent();
    currentRoom = roomItem ? static_cast<Havrel::Room *>(roomItem->data(0, kRoomRole).value<void *>())
                           : nullptr;
}

void FormRules::on_tree_rules_currentItemChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{
}
