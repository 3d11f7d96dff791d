/*
 * Presents the catalogue as a one-column table and narrows it by machine and release type. The
 * table model builds and owns the image objects; the proxy holds only its criteria and reaches the
 * images through the source model, so its filter and sort use the image fields and not the
 * displayed text. Changing a criterion makes the proxy test its rows again.
 */
#include "havrelimagemodel.h"

#include "havrelimage.h"
#include "texts.h"

#include <QJsonObject>

HavrelImageModel::HavrelImageModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

HavrelImageModel::~HavrelImageModel()
{
    qDeleteAll(m_images);
}

void HavrelImageModel::loadJson(const QJsonArray &images)
{
    // The reset brackets the deletion, so that attached views and proxies drop their indexes to
    // the old images.
    beginResetModel();
    qDeleteAll(m_images);
    m_images.clear();
    m_machines.clear();
    for (const QJsonValue &value : images) {
        auto *image = new HavrelImage;
        image->loadJson(value.toObject());
        m_images.append(image);
        m_machines.append(image->machine());
    }
    // Keeps the first of equal names, so machines stay in the order in which the catalogue first
    // mentions them.
    m_machines.removeDuplicates();
    endResetModel();
}

HavrelImage *HavrelImageModel::item(int row) const
{
    // An invalid index has row -1 and so ends up as null here.
    return row >= 0 && row < m_images.size() ? m_images.at(row) : nullptr;
}

int HavrelImageModel::rowCount(const QModelIndex &) const
{
    return int(m_images.size());
}

int HavrelImageModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant HavrelImageModel::data(const QModelIndex &index, int role) const
{
    HavrelImage *image = item(index.row());
    if (!image || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // The three texts go in by a single arg call, so a "%2" inside a version string is not taken
    // for a placeholder.
    return QStringLiteral("%1 [%2] (%3)")
        .arg(image->version(), image->releaseDate().toString(QStringLiteral("dd/MM/yyyy")), sizeText(image->filesize()));
}

QVariant HavrelImageModel::headerData(int, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Image version");
    return QVariant();
}

FilterImageModel::FilterImageModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void FilterImageModel::setStableOnly(bool stableOnly)
{
    m_showAll = !stableOnly;
    invalidateFilter();
}

void FilterImageModel::setMachine(const QString &machine)
{
    m_machine = machine;
    invalidateFilter();
}

HavrelImage *FilterImageModel::imageAt(int sourceRow) const
{
    // Null without a source model or with one of another type; such rows are then filtered out
    // unless no criterion is set.
    auto *model = qobject_cast<HavrelImageModel *>(sourceModel());
    return model ? model->item(sourceRow) : nullptr;
}

bool FilterImageModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_showAll && m_machine.isEmpty())
        return true;
    HavrelImage *image = imageAt(sourceRow);
    if (!image)
        return false;
    if (!m_showAll && image->type() != QLatin1String("stable"))
        return false;
    return m_machine.isEmpty() || image->machine() == m_machine;
}

// True for the later date, so an ascending sort puts the newest first: 2024 on the left against
// 2023 on the right gives true.
bool FilterImageModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    HavrelImage *a = imageAt(left.row());
    HavrelImage *b = imageAt(right.row());
    if (!a || !b)
        return false;
    const QDateTime da = a->releaseDate();
    const QDateTime db = b->releaseDate();
    // Two undated images give false both ways and so count as equal, which keeps the ordering
    // consistent for the sort.
    if (!da.isValid())
        return false; // undated images come after every dated one
    if (!db.isValid())
        return true;
    return da > db;
}
