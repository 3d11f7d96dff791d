/*
 * Holds the data of one catalogue entry as Qt properties with change signals. An object starts out
 * empty and is filled by loadJson; the models then read it through the getters to show, filter and
 * sort images.
 */
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>

// One published image of the catalogue.
class HavrelImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE set_url NOTIFY urlChanged)
    Q_PROPERTY(QString version READ version WRITE set_version NOTIFY versionChanged)
    Q_PROPERTY(QString type READ type WRITE set_type NOTIFY typeChanged)
    Q_PROPERTY(qlonglong filesize READ filesize WRITE set_filesize NOTIFY filesizeChanged)
    Q_PROPERTY(QString machine READ machine WRITE set_machine NOTIFY machineChanged)
    Q_PROPERTY(QDateTime releaseDate READ releaseDate WRITE set_releaseDate NOTIFY releaseDateChanged)
    Q_PROPERTY(QString checksum READ checksum WRITE set_checksum NOTIFY checksumChanged)

public:
    // Takes no parent, so whoever creates an image must delete it; HavrelImageModel does so for
    // its own.
    HavrelImage() = default;

    void loadJson(const QJsonObject &object);

    QString url() const { return m_url; }
    QString version() const { return m_version; }
    QString type() const { return m_type; }
    // Bytes as the catalogue states them, or 0 when it gives no number.
    qlonglong filesize() const { return m_filesize; }
    QString machine() const { return m_machine; }
    // Invalid when the entry has no date or one that is not in ISO format.
    QDateTime releaseDate() const { return m_releaseDate; }
    QString checksum() const { return m_checksum; }

signals:
    void urlChanged(QString url);
    void versionChanged(QString version);
    void typeChanged(QString type);
    void filesizeChanged(qlonglong filesize);
    void machineChanged(QString machine);
    void releaseDateChanged(QDateTime releaseDate);
    void checksumChanged(QString checksum);

public slots:
    bool set_url(QString url);
    bool set_version(QString version);
    bool set_type(QString type);
    bool set_filesize(qlonglong filesize);
    bool set_machine(QString machine);
    // Returns false and emits nothing when the date is unchanged, true after a change.
    bool set_releaseDate(QDateTime releaseDate);
    bool set_checksum(QString checksum);

private:
    QString m_url;
    QString m_version;
    QString m_type;
    // Set here because a plain integer, unlike the Qt types around it, would otherwise start out
    // undefined.
    qlonglong m_filesize = 0;
    QString m_machine;
    QDateTime m_releaseDate;
    QString m_checksum;
};
