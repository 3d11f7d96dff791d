/*
 * Fills a two-column tree once, in the constructor, from the device's own fields. addSection makes
 * a bold top-level item and the row lambda hangs name and value pairs under it; parameters, links
 * and owned IOs get a section only when the device has some. The device pointer is not kept, so
 * the view does not follow later changes.
 */
#include "devices/dialogdeviceinfo.h"

#include "model/iobase.h"
#include "model/roomlist.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

DialogDeviceInfo::DialogDeviceInfo(Havrel::Device *device, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Device: %1").arg(text(device->param("name"))));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(560, 460);
    auto *layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("deviceTree"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Name"), tr("Value")});
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_tree);

    const auto row = [](QTreeWidgetItem *section, const QString &name, const QString &value) {
        // The section passed as parent takes the item into its children and owns it, so the
        // pointer need not be kept.
        new QTreeWidgetItem(section, QStringList{name, value});
    };
    QTreeWidgetItem *identity = addSection(tr("Device"));
    row(identity, tr("Id"), text(device->param("id")));
    row(identity, tr("Name"), text(device->param("name")));
    row(identity, tr("Family"), text(device->param("type")));
    row(identity, tr("Implementation"), text(device->param("impl")));
    if (!device->deviceParams.empty()) {
        QTreeWidgetItem *section = addSection(tr("Parameters"));
        for (const Havrel::DeviceParam &param : device->deviceParams)
            row(section, text(param.name), text(param.value));
    }
    if (!device->links.empty()) {
        QTreeWidgetItem *section = addSection(tr("Links"));
        for (const Havrel::DeviceLink &link : device->links) {
            // Links store ids, so each is looked up for its name; a link to "a1" with commands to
            // "b2" may read "Lamp (a1), commands: Relay (b2)".
            QString value = ioLabel(link.io);
            if (!link.commandIo.empty())
                value += tr(", commands: %1").arg(ioLabel(link.commandIo));
            row(section, text(link.role), value);
        }
    }
    if (!device->members.empty()) {
        QTreeWidgetItem *section = addSection(tr("Owned IOs"));
        for (const Havrel::IOBase *io : device->members)
            row(section, text(io->param("name")),
                QStringLiteral("%1 (%2)").arg(text(io->param("type")), text(io->param("id"))));
    }
    // Items start collapsed and the tree draws no expand arrows, so the sections would show as
    // bare titles without this. It has to come after the rows are added.
    m_tree->expandAll();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

DialogDeviceInfo::~DialogDeviceInfo() = default;

QTreeWidgetItem *DialogDeviceInfo::addSection(const QString &title)
{
    auto *item = new QTreeWidgetItem(m_tree, QStringList{title});
    QFont font = item->data(0, Qt::FontRole).value<QFont>();
    font.setWeight(QFont::Bold);
    item->setFont(0, font);
    // Spanning works only on an item that is already in a tree, which the constructor call above
    // has seen to.
    item->setFirstColumnSpanned(true);
    return item;
}

QString DialogDeviceInfo::ioLabel(const std::string &id)
{
    Havrel::RoomList *list = Havrel::RoomList::instance();
    const Havrel::IOBase *io = list->findInput(id);
    // Inputs are searched first, so an id known to both lists shows the input's name.
    if (!io)
        io = list->findOutput(id);
    if (io)
        return QStringLiteral("%1 (%2)").arg(text(io->param("name")), text(id));
    return tr("%1 (not found)").arg(text(id));
}
