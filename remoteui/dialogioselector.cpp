/*
 * Shows the rooms and their IOs as a two-level tree and remembers which IO the user has picked.
 * The constructor connects the signals, fills the tree from the shared RoomList and then selects
 * the IO whose id was passed in. Each selection change goes through onItemSelectionChanged, which
 * sets the IO and room pointers read by the caller and switches OK on or off. Filtering hides and
 * shows rows of the same tree without rebuilding it.
 */
#include "remoteui/dialogioselector.h"

#include "widgets/clearlineedit.h"
#include "ioproperties/core/climateprogram.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The selector's own items: the editor's tree items live above this library.
class RoomItem : public QTreeWidgetItem
{
public:
    explicit RoomItem(Havrel::Room *room)
        : QTreeWidgetItem(QTreeWidgetItem::UserType), room(room)
    {
    }
    Havrel::Room *room;
};

// Marks a row that can be picked: the slots test for this class with dynamic_cast, so a room row
// yields no IO. The IO belongs to the model; the item only borrows the pointer.
class IOItem : public QTreeWidgetItem
{
public:
    IOItem(Havrel::IOBase *io, Havrel::Room *room, bool input)
        : QTreeWidgetItem(QTreeWidgetItem::UserType), io(io), input(input)
    {
        setText(0, climateProgramIOName(io));
        setText(1, QString::fromStdString(io->guiType));
        // selectCurrentIO compares this column with the wanted id, so the id has to stay in column
        // 2.
        setText(2, QString::fromStdString(io->param("id")));
        // The room is kept as void *, which QVariant carries without a registered type. The reader
        // has to cast it back to exactly Havrel::Room *.
        setData(0, DialogIOSelector::RoomRole, QVariant::fromValue(static_cast<void *>(room)));
    }
    Havrel::IOBase *io;
    bool input;
};

} // namespace

DialogIOSelector::DialogIOSelector(const QString &currentIOId, QWidget *parent)
    : QDialog(parent)
    , m_currentIOId(currentIOId)
{
    setWindowTitle(tr("Select IO"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumSize(500, 400);
    resize(600, 500);

    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(tr("Filter:"), this);
    m_filter = new ClearLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filterLineEdit"));
    m_filter->setPlaceholderText(tr("Search by IO or Room name..."));
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    layout->addLayout(filterRow);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("ioTreeWidget"));
    m_tree->setColumnCount(3);
    m_tree->setHeaderLabels({tr("Name"), tr("Type"), tr("ID")});
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_tree);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK starts disabled and is enabled in onItemSelectionChanged once a row with an IO is
    // selected.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    layout->addWidget(m_buttons);

    connect(m_filter, &QLineEdit::textChanged, this, &DialogIOSelector::onFilterTextChanged);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &DialogIOSelector::onItemSelectionChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &DialogIOSelector::onItemDoubleClicked);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Filling and selecting come after the connections, so that preselecting the current IO
    // reaches onItemSelectionChanged and enables OK.
    fillTree();
    if (!m_currentIOId.isEmpty())
        selectCurrentIO();
    // The widths are measured from the rows, so this has to follow fillTree.
    m_tree->resizeColumnToContents(1);
    m_tree->resizeColumnToContents(2);
}

DialogIOSelector::~DialogIOSelector() = default;

void DialogIOSelector::fillTree()
{
    // Repainting is held back while the rows are added; the matching call at the end must be
    // reached or the tree stays frozen.
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int r = 0; r < rooms->roomCount(); ++r) {
        Havrel::Room *room = rooms->getRoom(r);
        auto *roomItem = new RoomItem(room);
        roomItem->setText(0, QString::fromStdString(room->name));
        roomItem->setText(1, QString::fromStdString(room->type));
        QFont bold = roomItem->font(0);
        bold.setWeight(QFont::Bold);
        roomItem->setData(0, Qt::FontRole, bold);
        // A room row only groups its IOs: it can be expanded but not selected.
        roomItem->setFlags(roomItem->flags() & ~Qt::ItemIsSelectable);
        m_tree->addTopLevelItem(roomItem);
        for (Havrel::IOBase *io : room->inputs)
            roomItem->addChild(new IOItem(io, room, true));
        for (Havrel::IOBase *io : room->outputs)
            roomItem->addChild(new IOItem(io, room, false));
        // Expanding has an effect only on an item that is already in a tree, hence after
        // addTopLevelItem.
        if (roomItem->childCount() > 0)
            roomItem->setExpanded(true);
    }
    m_tree->setUpdatesEnabled(true);
}

// Takes the first IO with the wanted id. If none has it, nothing is selected and OK stays
// disabled.
void DialogIOSelector::selectCurrentIO()
{
    for (int r = 0; r < m_tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem *roomItem = m_tree->topLevelItem(r);
        for (int i = 0; i < roomItem->childCount(); ++i) {
            QTreeWidgetItem *item = roomItem->child(i);
            if (item->text(2) == m_currentIOId) {
                m_tree->setCurrentItem(item);
                m_tree->scrollToItem(item);
                item->setSelected(true);
                return;
            }
        }
    }
}

void DialogIOSelector::onItemSelectionChanged()
{
    // Both pointers are cleared first, so an empty selection leaves no stale IO behind.
    m_selectedIO = nullptr;
    m_selectedRoom = nullptr;
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (!selected.isEmpty()) {
        if (auto *item = dynamic_cast<IOItem *>(selected.first())) {
            m_selectedIO = item->io;
            m_selectedRoom = static_cast<Havrel::Room *>(item->data(0, RoomRole).value<void *>());
        }
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_selectedIO != nullptr);
}

void DialogIOSelector::onItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column);
    // The press that begins a double click has already selected the row, so the pointers are set
    // by the time the dialog accepts. Double-clicking a room does not close it.
    if (dynamic_cast<IOItem *>(item))
        accept();
}

// A room whose name matches shows all its IOs; otherwise an IO needs a match in its own name, type
// or id. With "kit", a room "Kitchen" keeps every IO, while in "Hall" only an IO such as "Kit
// lamp" remains.
void DialogIOSelector::onFilterTextChanged(const QString &text)
{
    const QString filter = text.trimmed().toLower();
    for (int r = 0; r < m_tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem *roomItem = m_tree->topLevelItem(r);
        const bool roomMatches = filter.isEmpty() || roomItem->text(0).toLower().contains(filter);
        // Without IOs there is nothing to pick, so such a room is hidden even when its name
        // matches.
        if (roomItem->childCount() == 0) {
            roomItem->setHidden(true);
            continue;
        }
        bool anyShown = false;
        for (int i = 0; i < roomItem->childCount(); ++i) {
            QTreeWidgetItem *child = roomItem->child(i);
            bool show = filter.isEmpty() || roomMatches;
            // The columns are searched only while no reason to show the row has been found.
            for (int c = 0; c < 3 && !show; ++c)
                show = child->text(c).toLower().contains(filter);
            child->setHidden(!show);
            anyShown = anyShown || show;
        }
        roomItem->setHidden(!anyShown);
        if (anyShown)
            roomItem->setExpanded(true);
    }
}
