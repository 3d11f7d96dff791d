/*
 * Declares the table of catalogue images and the proxy a view puts on top of it. The proxy follows
 * the table's order until sort() is called on it.
 */
#pragma once

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QSortFilterProxyModel>
#include <QStringList>

class HavrelImage;

// Every image of the catalogue, in the catalogue's order.
class HavrelImageModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit HavrelImageModel(QObject *parent = nullptr);
    ~HavrelImageModel() override;

    void loadJson(const QJsonArray &images);
    // The model keeps ownership; the pointer is valid until the next loadJson or the end of the
    // model. Null for a row out of range.
    HavrelImage *item(int row) const;
    QStringList machines() const { return m_machines; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<HavrelImage *> m_images;
    QStringList m_machines;
};

// The images of one machine, stable ones or all, newest first.
class FilterImageModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FilterImageModel(QObject *parent = nullptr);

    void setStableOnly(bool stableOnly);
    void setMachine(const QString &machine);

    // Translates a selected proxy row into a row of the source model, which item() expects.
    Q_INVOKABLE QModelIndex indexToSource(const QModelIndex &idx) const { return mapToSource(idx); }
    Q_INVOKABLE QModelIndex indexFromSource(const QModelIndex &idx) const { return mapFromSource(idx); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // Takes a row of the source model, not of the proxy.
    HavrelImage *imageAt(int sourceRow) const;

    // Only stable images are shown until setStableOnly(false) is called.
    bool m_showAll = false;
    QString m_machine;
};
