/*
 * Fills one tree with the inputs of the rooms and the other with those the condition already
 * holds, then moves rows between them. Each row is an IOTreeItem that carries its input pointer,
 * so a click handler gets from the current row to the input without a lookup. The handlers change
 * the trees and the condition's list together, which keeps the right-hand tree in step with the
 * condition. With a null condition that tree starts empty and the two buttons do nothing.
 */
#include "ruleforms/dialoginputeventscript.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "script/iotreeitem.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QTreeWidget *ioList(QWidget *parent, const char *name)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(name));
    tree->setColumnCount(2);
    tree->setRootIsDecorated(false);
    return tree;
}

// Condition inputs come without their room, so it is looked up here; an input that no room claims
// gets an empty room name.
QString roomNameOf(Havrel::IOBase *io)
{
    Havrel::Room *room = Havrel::RoomList::instance()->roomOfInput(io);
    return room ? QString::fromStdString(room->name) : QString();
}
} // namespace

DialogInputEventScript::DialogInputEventScript(Havrel::Condition *condition, QWidget *parent)
    : QDialog(parent)
    , m_condition(condition)
{
    setObjectName(QStringLiteral("DialogInputEventScript"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(573, 342);
    auto *grid = new QGridLayout(this);
    m_allLabel = new QLabel(this);
    m_allLabel->setObjectName(QStringLiteral("label"));
    m_activeLabel = new QLabel(this);
    m_activeLabel->setObjectName(QStringLiteral("label_2"));
    m_all = ioList(this, "tree_all");
    m_active = ioList(this, "tree_active");
    auto *add = new QPushButton(QIcon(QStringLiteral(":/img/2rightarrow.png")), QString(), this);
    add->setObjectName(QStringLiteral("btAdd"));
    auto *remove = new QPushButton(QIcon(QStringLiteral(":/img/2leftarrow.png")), QString(), this);
    remove->setObjectName(QStringLiteral("btRemove"));
    auto *middle = new QVBoxLayout;
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    grid->addWidget(m_allLabel, 0, 0);
    grid->addWidget(m_activeLabel, 0, 2);
    grid->addWidget(m_all, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_active, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);
    // Must follow the creation of the labels and trees, because it dereferences them.
    retranslate();

    // These slot names match the pattern of QMetaObject::connectSlotsByName. Calling that as well
    // would connect the buttons twice, and one click would then move two rows.
    connect(add, &QPushButton::clicked, this, &DialogInputEventScript::on_btAdd_clicked);
    connect(remove, &QPushButton::clicked, this, &DialogInputEventScript::on_btRemove_clicked);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogInputEventScript::on_buttonBox_accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Repainting is held back while the rows go in, and must be switched on again after the loops
    // or the trees stay frozen.
    m_all->setUpdatesEnabled(false);
    m_active->setUpdatesEnabled(false);
    for (Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
        for (Havrel::IOBase *io : room->inputs)
            addRow(m_all, io, QString::fromStdString(room->name));
    }
    if (m_condition) {
        for (Havrel::IOBase *io : m_condition->scriptInputs)
            addRow(m_active, io, roomNameOf(io));
    }
    m_all->setUpdatesEnabled(true);
    m_active->setUpdatesEnabled(true);
}

void DialogInputEventScript::retranslate()
{
    setWindowTitle(tr("Input event script"));
    m_allLabel->setText(tr("Avalaible inputs :"));
    m_activeLabel->setText(tr("Enabled inputs :"));
    const QStringList headers = {tr("Input"), tr("Room")};
    m_all->setHeaderLabels(headers);
    m_active->setHeaderLabels(headers);
}

// Handles a language switch while the dialog is open. Only fixed texts change; the rows hold names
// from the project and stay.
void DialogInputEventScript::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The tree takes ownership of the new row. A null input still gets a row, with an empty name.
void DialogInputEventScript::addRow(QTreeWidget *tree, Havrel::IOBase *io, const QString &room)
{
    auto *item = new IOTreeItem(io);
    item->setText(0, io ? QString::fromStdString(io->param("name")) : QString());
    item->setText(1, room);
    tree->addTopLevelItem(item);
}

void DialogInputEventScript::on_btAdd_clicked()
{
    // The cast gives null when no row is current, so a click without a selection is ignored.
    auto *item = dynamic_cast<IOTreeItem *>(m_all->currentItem());
    if (!item || !m_condition)
        return;
    // The row is rebuilt in the other tree from the old row's pointer and room text, so the old
    // one can only be deleted last. Deleting a QTreeWidgetItem also takes it out of its tree.
    addRow(m_active, item->io, item->text(1));
    m_condition->scriptInputs.push_back(item->io);
    delete item;
}

void DialogInputEventScript::on_btRemove_clicked()
{
    auto *item = dynamic_cast<IOTreeItem *>(m_active->currentItem());
    if (!item || !m_condition)
        return;
    addRow(m_all, item->io, item->text(1));
    // Uses the pointer held by the old row, so this too has to come before the delete.
    m_condition->removeIO(item->io);
    delete item;
}

void DialogInputEventScript::on_buttonBox_accepted()
{
    accept();
}
