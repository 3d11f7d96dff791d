/*
 * Builds a table of the project's IOs that match a reference IO and hands back the row the user
 * ends on. The constructor fills it once, from the input if there is one, else from the output;
 * later changes of the current row move m_chosen, which the getters cast to the row type they
 * serve. With neither IO the table stays empty and both getters return null.
 */
#include "editor/dialogiolist.h"
#include "ui_dialogiolist.h"

#include "editor/rulerows.h"
#include "editor/treeitems.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QEvent>

using RuleRows::fromStd;

DialogIOList::DialogIOList(Havrel::IOBase *input, Havrel::IOBase *output, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogIOList)
    , m_input(input)
    , m_output(output)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->treeWidget->setUpdatesEnabled(false);
    if (m_input)
        fill(m_input, true);
    else if (m_output)
        fill(m_output, false);
    ui->treeWidget->setUpdatesEnabled(true);
    for (int column = 0; column < 3; ++column)
        ui->treeWidget->resizeColumnToContents(column);
}

DialogIOList::~DialogIOList()
{
    delete ui;
}

void DialogIOList::fill(Havrel::IOBase *reference, bool inputs)
{
    const int wanted = reference->valueType();
    for (const Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
        const std::vector<Havrel::IOBase *> &ios = inputs ? room->inputs : room->outputs;
        for (Havrel::IOBase *io : ios) {
            if (!io || io == reference)
                continue;
            const int type = io->valueType();
            // A reference of type T lists IOs of type T plus the text ones; a text reference
            // therefore lists text IOs only.
            if (type != wanted && type != Havrel::IOBase::TextValue)
                continue;
            QTreeWidgetItem *item = inputs ? static_cast<QTreeWidgetItem *>(new QTreeWidgetItemInput(io))
                                           : new QTreeWidgetItemOutput(io);
            item->setText(0, fromStd(io->param("type")));
            item->setText(1, fromStd(room->name));
            item->setText(2, fromStd(io->param("name")));
            ui->treeWidget->addTopLevelItem(item);
            // Selecting a row does not make it current, so no currentItemChanged arrives for it:
            // m_chosen is set by hand.
            if (ui->treeWidget->topLevelItemCount() == 1) {
                item->setSelected(true);
                m_chosen = item;
            }
        }
    }
}

Havrel::IOBase *DialogIOList::getInput() const
{
    // A list of outputs holds no input rows, so the cast gives null there.
    auto *item = dynamic_cast<QTreeWidgetItemInput *>(m_chosen);
    return item ? item->io : nullptr;
}

Havrel::IOBase *DialogIOList::getOutput() const
{
    auto *item = dynamic_cast<QTreeWidgetItemOutput *>(m_chosen);
    return item ? item->io : nullptr;
}

QTreeWidget *DialogIOList::treeWidget() const
{
    return ui->treeWidget;
}

void DialogIOList::on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    m_chosen = current;
}

void DialogIOList::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
