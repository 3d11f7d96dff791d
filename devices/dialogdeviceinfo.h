#pragma once

#include <QDialog>

#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class Device;
}

// Read-only view of a device: identity, parameters, links and owned IOs.
class DialogDeviceInfo : public QDialog
{
    Q_OBJECT
public:
    DialogDeviceInfo(Havrel::Device *device, QWidget *parent = nullptr);
    ~DialogDeviceInfo() override;

    QTreeWidgetItem *addSection(const QString &title);
    // "name (id)" of an input, else of an output, else "id (not found)".
    static QString ioLabel(const std::string &id);

private:
    QTreeWidget *m_tree = nullptr;
};
