/*
 * Gives tests an empty project to start from, paths and bytes of fixture files, a byte comparison
 * that names the first differing line, and two devices that fail at a chosen point. A test can
 * clear the project, load a file found by projectFixture, write it out and hold the result against
 * expectedFixture with XMLTEST_COMPARE_BYTES. Rules and rooms live in singletons, so what one test
 * loads stays for the next until resetProject runs.
 */
#pragma once

// Helpers shared by the project-file tests.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "model/ioxml.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"

namespace XmlTest {

inline void resetProject()
{
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
}

inline QString projectFixture(const QString &project, const QString &file = QString())
{
    // HAVREL_FIXTURES_DIR has to be a string literal, since it is joined to the next one at
    // compile time.
    const QString folder = QStringLiteral(HAVREL_FIXTURES_DIR "/projects/") + project;
    return file.isEmpty() ? folder : folder + QLatin1Char('/') + file;
}

// The expected output of a fixture: expected/<file> when the input is not in the
// written form already, else the input itself.
inline QString expectedFixture(const QString &project, const QString &file)
{
    const QString expected = projectFixture(project, QStringLiteral("expected/") + file);
    return QFileInfo::exists(expected) ? expected : projectFixture(project, file);
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one both give an empty array; a caller that must tell them
    // apart has to check the path itself.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

// Empty when equal; otherwise where the texts part, for a readable failure.
inline QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return QString();
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QByteArray al = i < a.size() ? a.at(i) : QByteArray("<end>");
        const QByteArray el = i < e.size() ? e.at(i) : QByteArray("<end>");
        if (al != el) {
            // The two texts go in with one arg call, so a percent sign in the first is not taken
            // for a placeholder of the second.
            return QStringLiteral("line %1\n  actual:   %2\n  expected: %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(al), QString::fromUtf8(el));
        }
    }
    return QStringLiteral("sizes differ (%1 vs %2)").arg(actual.size()).arg(expected.size());
}

// Gives its bytes up to a point, then fails every read like a disk that broke.
class FailingReadDevice : public QIODevice
{
public:
    // failAt must not exceed the size of data: readData bounds its copy by failAt alone.
    FailingReadDevice(const QByteArray &data, qsizetype failAt) : m_data(data), m_failAt(failAt)
    {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_at >= m_failAt) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        const qint64 count = qMin(maxSize, qint64(m_failAt - m_at));
        memcpy(data, m_data.constData() + m_at, size_t(count));
        m_at += qsizetype(count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qsizetype m_failAt;
    qsizetype m_at = 0;
};

#define XMLTEST_COMPARE_BYTES(actual, expected)                                                    \
    do {                                                                                           \
        const QString difference_ = XmlTest::firstDifference((actual), (expected));                \
        if (!difference_.isEmpty())                                                                \
            QFAIL(qPrintable(difference_));                                                        \
    } while (false)

// A device that accepts a number of bytes and then fails every write.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 capacity) : m_capacity(capacity) { open(QIODevice::WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A write that does not fit is refused whole: with a capacity of 10 and 8 bytes held, 3 more
    // return -1 and written stays at 8.
    qint64 writeData(const char *data, qint64 size) override
    {
        if (written.size() + size > m_capacity)
            return -1;
        written.append(data, size);
        return size;
    }

private:
    qint64 m_capacity;
};

} // namespace XmlTest
