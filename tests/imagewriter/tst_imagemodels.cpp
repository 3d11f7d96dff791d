// The image list models: what the catalogue's objects become, which images
// each filter keeps, and the order newest first.

#include "havrelimage.h"
#include "havrelimagemodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// Rows 0 to 8, several with an edge the tests count on: a size written as 1.9e9, "Stable" with a
// capital, a size given as a string, a date that cannot be parsed, a missing machine and a bare
// number. Rows 0, 3 and 7 carry the same instant, since 10:00 at +02:00 is 08:00 UTC. Adding or
// moving a row shifts the indexes used in reading().
const char *const kCatalogue = R"([
  {"version": "2.0", "machine": "box", "release_type": "stable", "release_date": "2025-03-01T10:00:00+02:00", "filesize": 1.9e9,
   "url": "http:\/\/h\/box-2.0.img.xz", "hash_blake2b": "aa"},
  {"version": "2.1-rc1", "machine": "box", "release_type": "beta", "release_date": "2025-05-01T10:00:00Z", "filesize": 1000},
  {"version": "1.9", "machine": "box", "release_type": "Stable", "release_date": "2024-01-01T00:00:00Z"},
  {"version": "2.0-mini", "machine": "mini", "release_type": "stable", "release_date": "2025-03-01T10:00:00+02:00", "filesize": "12"},
  {"version": "old", "machine": "box", "release_type": "stable", "release_date": "last spring"},
  {"version": "1.8", "machine": "box", "release_type": "stable", "release_date": "2023-06-01T00:00:00Z"},
  {"version": "nomachine", "release_type": "stable", "release_date": "2022-01-01T00:00:00Z"},
  {"version": "same-date", "machine": "mini", "release_type": "stable", "release_date": "2025-03-01T08:00:00Z"},
  7
])";

} // namespace

class TestImageModels : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so none sees the filter settings of another. The
    // source is attached while still empty; the rows arrive through loadJson() and must reach the
    // filter from there.
    void init()
    {
        m_model.reset(new HavrelImageModel);
        m_filter.reset(new FilterImageModel);
        m_filter->setSourceModel(m_model.get());
        m_model->loadJson(QJsonDocument::fromJson(kCatalogue).array());
        // Ascending is asked for, yet filters() expects the newest first, so the date order comes
        // from the filter's own comparison.
        m_filter->sort(0, Qt::AscendingOrder);
    }

    void reading()
    {
        QCOMPARE(m_model->rowCount(), 9);
        // Machines come in order of first appearance, without duplicates; row 6 and the bare
        // number in row 8 share the empty name.
        QCOMPARE(m_model->machines(), (QStringList{"box", "mini", ""}));
        HavrelImage *first = m_model->item(0);
        // The label checked further down divides this by 1024 three times: 1900000000 / 1073741824
        // = 1.77.
        QCOMPARE(first->filesize(), qlonglong(1900000000));
        QCOMPARE(first->checksum(), QStringLiteral("aa"));
        QCOMPARE(m_model->item(3)->filesize(), qlonglong(0)); // a string is no size
        QVERIFY(!m_model->item(4)->releaseDate().isValid());
        QCOMPARE(m_model->item(8)->version(), QString()); // not an object
        QVERIFY(!m_model->item(9));
        // The date as the text gave it, not in local time.
        QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("2.0 [01/03/2025] (1.77 GB)"));
        QCOMPARE(m_model->index(4, 0).data().toString(), QStringLiteral("old [] (0.00 bytes)"));
        QVERIFY(!m_model->index(12, 0).data().isValid());
        QVERIFY(!m_model->index(0, 0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Image version"));
    }

    void setters()
    {
        HavrelImage image;
        QSignalSpy spy(&image, &HavrelImage::versionChanged);
        // set_version() returns true and signals on a change, and does neither for the value
        // already held. A new image's date is already invalid, so setting an invalid one returns
        // false too.
        QVERIFY(image.set_version(QStringLiteral("1")));
        QVERIFY(!image.set_version(QStringLiteral("1")));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!image.set_releaseDate(QDateTime()));
    }

    void filters_data()
    {
        QTest::addColumn<bool>("stableOnly");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QStringList>("versions");
        // 1.9 is missing because its "Stable" differs in case, and the undated row sorts last.
        QTest::newRow("stable box, newest first") << true << "box" << QStringList{"2.0", "1.8", "old"};
        QTest::newRow("all box") << false << "box" << QStringList{"2.1-rc1", "2.0", "1.9", "1.8", "old"};
        QTest::newRow("stable mini, equal dates keep their order") << true << "mini" << QStringList{"2.0-mini", "same-date"};
        QTest::newRow("the empty machine keeps every stable one")
            << true << "" << QStringList{"2.0", "2.0-mini", "same-date", "1.8", "nomachine", "old"};
        // The bare number of row 8 has neither version nor date; it ties with the undated row 4
        // and stays behind it.
        QTest::newRow("all of everything") << false << ""
                                           << QStringList{"2.1-rc1", "2.0", "2.0-mini", "same-date", "1.9", "1.8", "nomachine", "old", ""};
    }
    void filters()
    {
        QFETCH(bool, stableOnly);
        QFETCH(QString, machine);
        QFETCH(QStringList, versions);
        m_filter->setStableOnly(stableOnly);
        m_filter->setMachine(machine);
        QStringList shown;
        for (int row = 0; row < m_filter->rowCount(); ++row)
            shown << m_model->item(m_filter->indexToSource(m_filter->index(row, 0)).row())->version();
        QCOMPARE(shown, versions);
    }

private:
    std::unique_ptr<HavrelImageModel> m_model;
    std::unique_ptr<FilterImageModel> m_filter;
};

QTEST_GUILESS_MAIN(TestImageModels)
#include "tst_imagemodels.moc"
