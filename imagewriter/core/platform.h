#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QObject>

class UsbDisk;

class UsbDiskModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Roles { DiskTitleRole = Qt::UserRole + 100, DiskVolumesRole = Qt::UserRole + 101 };

    explicit UsbDiskModel(QObject *parent = nullptr);
    ~UsbDiskModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setDisks(const QList<UsbDisk *> &disks);
    void clearDisks();
    UsbDisk *diskAt(int row) const;
    QModelIndex lastIndex() const;

private:
    QList<UsbDisk *> m_disks;
};

// Owns the list of disks offered as targets and reloads it when disks come
// and go, unless a write has switched reloading off.
class Platform : public QObject
{
    Q_OBJECT
public:
    explicit Platform(QObject *parent = nullptr);

    UsbDiskModel *diskModel() const { return m_model; }
    void setReloadEnabled(bool enabled);
    bool reloadEnabled() const { return m_reloadEnabled; }

    // New disks without parent, owned by the caller; any thread.
    static QList<UsbDisk *> listDisks();

public slots:
    void usbChanged();

private:
    UsbDiskModel *m_model;
    bool m_reloadEnabled = true;
};
