/*
 * Copies one catalogue entry into the image's properties through their setters, tolerating absent
 * or mistyped values.
 */
#include "havrelimage.h"

#include "propertysetter.h"

#include <QJsonValue>

IMAGEWRITER_PROPERTY_SETTER(HavrelImage, QString, url)
IMAGEWRITER_PROPERTY_SETTER(HavrelImage, QString, version)
IMAGEWRITER_PROPERTY_SETTER(HavrelImage, QString, type)
IMAGEWRITER_PROPERTY_SETTER(HavrelImage, qlonglong, filesize)
IMAGEWRITER_PROPERTY_SETTER(HavrelImage, QString, machine)
IMAGEWRITER_PROPERTY_SETTER(HavrelImage, QString, checksum)

bool HavrelImage::set_releaseDate(QDateTime value)
{
    // Two invalid dates are the same value.
    if (m_releaseDate == value && m_releaseDate.isValid() == value.isValid())
        return false;
    m_releaseDate = value;
    emit releaseDateChanged(value);
    return true;
}

// A missing key gives an empty string, an invalid date or a size of 0, so loading again leaves
// nothing of the earlier entry behind.
void HavrelImage::loadJson(const QJsonObject &object)
{
    set_type(object.value(QLatin1String("release_type")).toString());
    set_machine(object.value(QLatin1String("machine")).toString());
    set_url(object.value(QLatin1String("url")).toString());
    set_version(object.value(QLatin1String("version")).toString());
    set_releaseDate(QDateTime::fromString(object.value(QLatin1String("release_date")).toString(), Qt::ISODate));
    const QJsonValue size = object.value(QLatin1String("filesize"));
    // JSON numbers are doubles, exact for whole numbers up to 2^53. A size of 1024 is kept, while
    // the string "1024" counts as 0.
    set_filesize(size.isDouble() ? qlonglong(size.toDouble()) : 0);
    set_checksum(object.value(QLatin1String("hash_blake2b")).toString());
}
