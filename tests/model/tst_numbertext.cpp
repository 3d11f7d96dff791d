// Numbers as the project stores typed values: fixed notation, C locale, no
// trailing zeros, whatever the default locale says.

#include "model/numbertext.h"

#include <QLocale>
#include <QTest>

#include <limits>

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    // German writes a decimal comma and grouping dots, so a conversion that consulted the default
    // locale would fail on rows such as 999999.99.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void formats_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("seven digits stay") << 1234567.0 << "1234567";
        QTest::newRow("raw maximum") << 9999999.0 << "9999999";
        QTest::newRow("two decimals") << 999999.99 << "999999.99";
        QTest::newRow("integer") << 32761.0 << "32761";
        QTest::newRow("trailing zeros") << 10.50 << "10.5";
        QTest::newRow("negative") << -0.25 << "-0.25";
        QTest::newRow("negative zero") << -0.0 << "0";
        // A general format would switch to 1.5e-07 here. The next row does the same at the large
        // end; 1e21 is exact as a double, so its zeros are true digits.
        QTest::newRow("small, no exponent") << 0.00000015 << "0.00000015";
        QTest::newRow("large, no exponent") << 1e21 << "1000000000000000000000";
        QTest::newRow("spin box step") << 0.01 << "0.01";
        // NaN and infinity have no digits to store, so both become "0".
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0";
    }

    void formats()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
        // The std::string variant has to agree with the QString one on every row.
        QCOMPARE(QString::fromStdString(numberStdText(value)), text);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
