// Project files as an installer writes them by hand: other line ends, a byte-order
// mark, comments, attributes in another order or quoting, odd white space. Each
// reads as the program's own file does, and the next save writes the usual bytes.

#include <QtTest>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/projectxml.h"
#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"
#include "model/usernotice.h"
#include "xmltesthelpers.h"

using namespace Havrel;

namespace {

using Transform = std::function<QByteArray(const QByteArray &)>;

// Expects bare "\n" line ends: a "\r\n" already in the text would come out as "\r\r\n". In a chain
// it therefore runs once, after the transforms that insert new lines.
QByteArray crlf(const QByteArray &text)
{
    QByteArray out = text;
    return out.replace("\n", "\r\n");
}

// The three bytes are the UTF-8 form of U+FEFF. They count as a mark only at the very start of the
// file, so this is the outermost step of a chain.
QByteArray bom(const QByteArray &text)
{
    return QByteArray("\xEF\xBB\xBF") + text;
}

// Comments and a processing instruction before the root, comments between and
// inside elements.
QByteArray comments(const QByteArray &text)
{
    QString s = QString::fromUtf8(text);
    // The first "<havrel:" is the root's start tag. Inserting there keeps the XML declaration in
    // front, where XML demands it; a comment before it would make the file malformed.
    const qsizetype rootAt = s.indexOf(QLatin1String("<havrel:"));
    s.insert(rootAt, QStringLiteral("<!-- written on site, 2026 -->\n<?editor keep?>\n<!-- second -->\n"));
    // The "[^/]" before ">" leaves out empty elements such as <havrel:room .../>, which have no
    // inside. The "\b" keeps "rule" from matching the root <havrel:rules>. The note becomes the
    // first child of the element.
    s.replace(QRegularExpression(QStringLiteral("(<havrel:(room|rule|device)\\b[^>]*[^/]>)")),
              QStringLiteral("\\1<!-- note -->"));
    return s.toUtf8();
}

// Drops the first line, which has to be the declaration. XML without one is read as UTF-8. If
// there is no "\n", indexOf gives -1 and the text comes back whole.
QByteArray noDeclaration(const QByteArray &text)
{
    QByteArray out = text;
    return out.mid(out.indexOf('\n') + 1);
}

// Tabs for indentation, attributes on their own lines, space around "=".
QByteArray oddWhitespace(const QByteArray &text)
{
    QString s = QString::fromUtf8(text);
    // A whole run of four-space steps becomes the same three characters, so 4 and 12 spaces end up
    // alike and the depth no longer shows in the indentation.
    s.replace(QRegularExpression(QStringLiteral("^( {4})+"), QRegularExpression::MultilineOption), QStringLiteral("\t \t"));
    // For example, name="x" moves to a line of its own after two tabs and reads name = "x". The
    // pattern has no colon, so xmlns:havrel="..." stays as it is, but it does catch version and
    // encoding in the declaration, which the next step puts right.
    s.replace(QRegularExpression(QStringLiteral(" ([a-z_]+)=\"")), QStringLiteral("\n\t\t\\1 = \""));
    // The declaration keeps its usual form.
    s.replace(QRegularExpression(QStringLiteral("^<\\?xml[^?]*\\?>")), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    return s.toUtf8();
}

// The name pattern allows a colon, so the namespace declaration changes too, as do the quotes in
// the XML declaration. A value must not hold a bare apostrophe, as it would end the new quoting
// early.
QByteArray singleQuotes(const QByteArray &text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QRegularExpression(QStringLiteral("([a-z_:]+)=\"([^\"]*)\"")), QStringLiteral("\\1='\\2'"));
    return s.toUtf8();
}

// The attributes of every element the model reads in reverse order (a kept
// element is written back as it was read, its attribute order included).
QByteArray reversedAttributes(const QByteArray &text)
{
    QString s = QString::fromUtf8(text);
    // Captures the element name, all its attributes and the optional closing slash. It expects the
    // form the program saves, with one space before each attribute and double quotes, so it must
    // run before a transform that alters either. The root is not in the list and is copied
    // unchanged.
    static const QRegularExpression tag(QStringLiteral("<(havrel:(?:home|room|input|internal|output|camera|audio|avr|remote_ui|device|link|param|plage|rule|"
                       "condition|action|script))((?: [a-zA-Z_:]+=\"[^\"]*\")+)(/?)>"));
    static const QRegularExpression attribute(QStringLiteral(" [a-zA-Z_:]+=\"[^\"]*\""));
    QString out;
    qsizetype last = 0;
    for (auto it = tag.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        // Prepending turns the order round: a="1" b="2" becomes b="2" a="1". Each piece keeps its
        // leading space, so they are joined with nothing between them.
        QStringList attributes;
        for (auto a = attribute.globalMatch(m.captured(2)); a.hasNext();)
            attributes.prepend(a.next().captured());
        out += "<" + m.captured(1) + attributes.join(QString()) + m.captured(3) + ">";
        last = m.capturedEnd();
    }
    // The text after the last match, which includes the closing tags. Without a match this is the
    // whole input.
    out += s.mid(last);
    return out.toUtf8();
}

// Empty elements written as a start and an end tag.
QByteArray openClosed(const QByteArray &text)
{
    QString s = QString::fromUtf8(text);
    // <havrel:lundi/> becomes <havrel:lundi></havrel:lundi>; attributes stay in the start tag. To
    // XML both forms mean the same, so a reader must not tell them apart.
    s.replace(QRegularExpression(QStringLiteral("<(havrel:[a-z_]+)([^>]*)/>")), QStringLiteral("<\\1\\2></\\1>"));
    return s.toUtf8();
}

} // namespace

// Compares what the program saves after reading a varied file with what it saves after reading the
// plain one. initTestCase() fills m_canonical first, and the later tests take their input and
// expected bytes from it. Rooms and rules live in singletons shared by all tests, so each load
// starts with XmlTest::resetProject().
class TestHandWritten : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Per project folder: the program's own form of its io.xml and rules.xml.
    QMap<QString, QPair<QByteArray, QByteArray>> m_canonical;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs one full round: both files are written to the temporary folder, loaded into an emptied
    // model and saved under other names. The io file goes first, since conditions and actions in
    // the rules name inputs and outputs by id. A failed check returns from this helper alone, so
    // the caller goes on with ioOut and rulesOut as it passed them in.
    void loadAndSave(const QByteArray &io, const QByteArray &rules, QByteArray &ioOut, QByteArray &rulesOut)
    {
        XmlTest::resetProject();
        QVERIFY(XmlTest::writeAll(path("in-io.xml"), io));
        QVERIFY(XmlTest::writeAll(path("in-rules.xml"), rules));
        XmlLoadResult ioResult;
        QVERIFY2(loadIOXml(path("in-io.xml"), &ioResult), qPrintable(ioResult.message()));
        XmlLoadResult rulesResult;
        QVERIFY2(loadRulesXml(path("in-rules.xml"), &rulesResult), qPrintable(rulesResult.message()));
        QString error;
        QVERIFY2(saveIOXml(path("out-io.xml"), &error), qPrintable(error));
        QVERIFY2(saveRulesXml(path("out-rules.xml"), &error), qPrintable(error));
        ioOut = XmlTest::readAll(path("out-io.xml"));
        rulesOut = XmlTest::readAll(path("out-rules.xml"));
    }

private slots:
    void initTestCase()
    {
        // The reference is the fixture after one load and save, not the fixture's own bytes, so a
        // fixture need not be in the exact form the program writes.
        for (const QString project : {"ruleside", "rules", "kept", "timeranges", "devices"}) {
            QString rulesFile = XmlTest::projectFixture(project, "rules.xml");
            // A project without rules of its own borrows those of the "empty" fixture, so every
            // project has a pair of files.
            if (!QFileInfo::exists(rulesFile))
                rulesFile = XmlTest::projectFixture("empty", "rules.xml");
            QByteArray io, rules;
            loadAndSave(XmlTest::readAll(XmlTest::projectFixture(project, "io.xml")), XmlTest::readAll(rulesFile), io,
                        rules);
            // A check that failed inside loadAndSave() leaves both arrays empty. Stopping here
            // keeps an empty reference from being stored; Qt Test then skips the tests that need
            // it.
            QVERIFY(!io.isEmpty() && !rules.isEmpty());
            m_canonical.insert(project, {io, rules});
        }
    }
    void cleanupTestCase() { XmlTest::resetProject(); }

    void readsAndWritesTheUsualBytes_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("variant");
        // The first text names the row, the second is the key that readsAndWritesTheUsualBytes()
        // looks up in its transforms. A new variant needs an entry in both places.
        const QList<QPair<const char *, const char *>> variants = {
            {"CRLF line ends", "crlf"},
            {"byte-order mark", "bom"},
            {"byte-order mark and CRLF", "bom+crlf"},
            {"comments before the root and inside", "comments"},
            {"no XML declaration", "nodecl"},
            {"tabs, attributes on their own lines", "whitespace"},
            {"single quotes", "quotes"},
            {"attributes in reverse order", "reversed"},
            {"start and end tags for empty elements", "openclosed"},
            {"all at once", "all"},
        };
        // Five projects by ten variants, less the two left out for "devices", make 48 rows.
        for (const QString project : {"ruleside", "rules", "kept", "timeranges", "devices"}) {
            for (const auto &variant : variants) {
                // Its nested device is kept XML, written back as read: in another
                // attribute order, with the comment put into it.
                if (project == "devices" && (qstrcmp(variant.second, "reversed") == 0 || qstrcmp(variant.second, "all") == 0))
                    continue;
                QTest::addRow("%s: %s", qPrintable(project), variant.first) << project << variant.second;
            }
        }
    }

    void readsAndWritesTheUsualBytes()
    {
        QFETCH(QString, project);
        QFETCH(QString, variant);
        const QByteArray ioCanonical = m_canonical.value(project).first;
        const QByteArray rulesCanonical = m_canonical.value(project).second;
        // Nested calls read from the inside out. In "all", reversedAttributes comes first because
        // it needs the saved spacing and quotes, crlf follows every step that adds lines, and bom
        // is last so that its mark leads the file. Single quotes and the missing declaration are
        // not part of "all".
        const QMap<QString, Transform> transforms = {
            {"crlf", crlf},
            {"bom", bom},
            {"bom+crlf", [](const QByteArray &t) { return bom(crlf(t)); }},
            {"comments", comments},
            {"nodecl", noDeclaration},
            {"whitespace", oddWhitespace},
            {"quotes", singleQuotes},
            {"reversed", reversedAttributes},
            {"openclosed", openClosed},
            {"all", [](const QByteArray &t) { return bom(crlf(comments(oddWhitespace(openClosed(reversedAttributes(t)))))); }},
        };
        // A key missing from the map gives an empty std::function, and calling that throws
        // std::bad_function_call.
        const Transform transform = transforms.value(variant);
        // Each variant really changes both files.
        QVERIFY(transform(ioCanonical) != ioCanonical);
        // For looking at a variant by hand: set the variable to a folder and the changed io.xml
        // goes there, named after project and variant. The rules are not written.
        if (qEnvironmentVariableIsSet("HAVREL_XML_DUMP"))
            XmlTest::writeAll(qEnvironmentVariable("HAVREL_XML_DUMP") + "/" + project + "-" + variant + "-io.xml",
                              transform(ioCanonical));
        // Set up before the load, so that a notice raised while reading or saving fails the row
        // even if the bytes agree.
        UserNoticeRecorder notices;
        QByteArray io, rules;
        loadAndSave(transform(ioCanonical), transform(rulesCanonical), io, rules);
        QVERIFY2(notices.notices().isEmpty(), qPrintable(notices.texts().join(QLatin1Char(10))));
        XMLTEST_COMPARE_BYTES(io, ioCanonical);
        XMLTEST_COMPARE_BYTES(rules, rulesCanonical);
    }

    void otherEncodings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("loads");
        // "%1" takes the encoding name. The é in the room name is what tells encodings apart: it
        // is the single byte E9 in Latin-1 and the pair C3 A9 in UTF-8.
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<havrel:ioconfig xmlns:havrel=\"")
            + projectNamespaceUri
            + QStringLiteral("\"><havrel:home><havrel:room name=\"Séjour\" type=\"salon\"/></havrel:home></havrel:ioconfig>\n");
        QTest::newRow("ISO-8859-1 as declared") << text.arg("ISO-8859-1").toLatin1() << true;
        QByteArray utf16;
        const QString u16 = text.arg("UTF-16");
        // FF FE marks little-endian UTF-16. utf16() gives the units in the byte order of the
        // machine, so mark and text agree on a little-endian one. size() counts 16-bit units,
        // hence twice as many bytes.
        utf16.append("\xFF\xFE");
        utf16.append(reinterpret_cast<const char *>(u16.utf16()), u16.size() * 2);
        QTest::newRow("UTF-16 with its mark") << utf16 << true;
        // Latin-1 bytes in a file that says (or implies) UTF-8: refused, not misread.
        QTest::newRow("Latin-1 bytes declared UTF-8") << text.arg("UTF-8").toLatin1() << false;
        // An XML declaration may stand only at the very start; even a blank and a new line before
        // it make the file malformed.
        QTest::newRow("text before the declaration") << QByteArray(" \n") + text.arg("UTF-8").toUtf8() << false;
    }

    void otherEncodings()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, loads);
        XmlTest::resetProject();
        QVERIFY(XmlTest::writeAll(path("enc-io.xml"), file));
        XmlLoadResult result;
        QCOMPARE(loadIOXml(path("enc-io.xml"), &result), loads);
        if (loads) {
            QCOMPARE(RoomList::instance()->roomCount(), 1);
            QCOMPARE(RoomList::instance()->getRoom(0)->name, std::string("Séjour"));
            QString error;
            QVERIFY(saveIOXml(path("enc-out.xml"), &error));
            // The save is UTF-8 whatever encoding was read, so é appears as C3 A9 for the Latin-1
            // and the UTF-16 file alike.
            QVERIFY(XmlTest::readAll(path("enc-out.xml")).contains("name=\"S\xC3\xA9jour\""));
        } else {
            // A refused file has to say so in both ways, with a text to show and with ok() false,
            // besides the return value.
            QVERIFY(!result.message().isEmpty());
            QVERIFY(!result.ok());
        }
    }

    void otherPrefixesInIOXml_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // io.xml elements are matched by local name: any binding of the project
        // namespace reads, and the save uses "havrel" again.
        QTest::newRow("another prefix") << "havrel" << "h";
        QTest::newRow("default namespace") << "havrel:" << "";
    }

    void otherPrefixesInIOXml()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const auto canonical = m_canonical.value("ruleside");
        QString io = QString::fromUtf8(canonical.first);
        // Replaces every occurrence, in start tags, end tags and the namespace declaration. With
        // "havrel:" the declaration survives, since there the word is followed by "=", and it is
        // turned into a default namespace separately.
        io.replace(from, to);
        if (to.isEmpty())
            io.replace(QStringLiteral("xmlns:havrel="), QStringLiteral("xmlns="));
        QByteArray ioOut, rulesOut;
        // Only the io file changes its prefix. The rules stay in their saved form, because
        // loadRulesXml() insists on the prefix.
        loadAndSave(io.toUtf8(), canonical.second, ioOut, rulesOut);
        XMLTEST_COMPARE_BYTES(ioOut, canonical.first);
        XMLTEST_COMPARE_BYTES(rulesOut, canonical.second);
    }

    void rulesUnderAnotherPrefixFail_data()
    {
        // In rules.xml the prefix itself counts, not just the namespace it stands for: these rows
        // bind the right namespace to another prefix or to none and are still refused. The last
        // row is the one that loads.
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<bool>("loads");
        const QByteArray uri = projectNamespaceUri.toUtf8();
        const QByteArray rule = "<rule name=\"r\"><condition type=\"start\"/></rule>";
        QTest::newRow("prefix h for the project namespace")
            << QByteArray("<h:rules xmlns:h=\"" + uri + "\"><h:rule name=\"r\"><h:condition type=\"start\"/></h:rule></h:rules>")
            << false;
        QTest::newRow("default namespace") << QByteArray("<rules xmlns=\"" + uri + "\">" + rule + "</rules>") << false;
        QTest::newRow("no namespace at all") << QByteArray("<rules>" + rule + "</rules>") << false;
        QTest::newRow("a condition under another prefix")
            << QByteArray("<havrel:rules xmlns:havrel=\"" + uri + "\" xmlns:h=\"" + uri
                          + "\"><havrel:rule name=\"r\"><h:condition type=\"start\"/></havrel:rule></havrel:rules>")
            << false;
        // An element of another vocabulary that happens to be named "rule" is no rule.
        QTest::newRow("rule of a foreign namespace")
            << QByteArray("<havrel:rules xmlns:havrel=\"" + uri
                          + "\" xmlns:x=\"urn:other\"><x:rule/><havrel:rule name=\"r\"><havrel:condition "
                            "type=\"start\"/></havrel:rule></havrel:rules>")
            << true;
    }

    void rulesUnderAnotherPrefixFail()
    {
        QFETCH(QByteArray, rules);
        QFETCH(bool, loads);
        XmlTest::resetProject();
        QVERIFY(XmlTest::writeAll(path("prefix-rules.xml"), rules));
        XmlLoadResult result;
        QCOMPARE(loadRulesXml(path("prefix-rules.xml"), &result), loads);
        if (loads) {
            // The foreign x:rule is passed over and not counted; the one rule is the havrel one.
            QCOMPARE(RuleList::instance()->count(), 1);
        } else {
            // Nothing is kept from a refused file, not even the rule whose own tag was right and
            // whose condition had the wrong prefix.
            QCOMPARE(RuleList::instance()->count(), 0);
            QVERIFY2(result.message().contains("must carry the prefix \"havrel\""), qPrintable(result.message()));
        }
    }

    void missingOptionalAttributesGetTheirDefaults()
    {
        // The least an installer can write: the save spells out every default.
        const QByteArray uri = projectNamespaceUri.toUtf8();
        const QByteArray io = "<havrel:ioconfig xmlns:havrel=\"" + uri + "\"><havrel:home><havrel:room>"
                              "<havrel:input/><havrel:output type=\"WOVoletSmart\"/><havrel:camera/>"
                              // A camera is written in the outputs pass, after them.
                              "<havrel:input type=\"InPlageHoraire\" id=\"tr\"/>"
                              "</havrel:room></havrel:home></havrel:ioconfig>";
        // The ids used here are not in the io text above. Loading gives the nameless input and
        // output the ids input_0 and output_0, and the rule finds them by these.
        const QByteArray rules = "<havrel:rules xmlns:havrel=\"" + uri + "\"><havrel:rule><havrel:condition>"
                                 "<havrel:input id=\"input_0\"/></havrel:condition><havrel:action>"
                                 "<havrel:output id=\"output_0\"/></havrel:action></havrel:rule></havrel:rules>";
        QByteArray ioOut, rulesOut;
        loadAndSave(io, rules, ioOut, rulesOut);
        AppSettings *settings = AppSettings::instance();
        // A host missing from the file comes from the settings. If this machine has one stored,
        // that is what the save will hold; otherwise it is the built-in address.
        const QByteArray host = settings->settings().contains("havrel/wago_host") ? settings->wagoHost().toUtf8()
                                                                                  : QByteArray("10.0.0.123");
        // The time range input stands after the output and the camera in the source but is saved
        // before them, as inputs are written first. The camera has taken the next numbers, input_1
        // and output_1, and its own id is made of the two.
        QByteArray expectedIo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<havrel:ioconfig xmlns:havrel=\"" + uri + "\">\n"
            "    <havrel:home>\n"
            "        <havrel:room name=\"\" type=\"\" hits=\"0\">\n"
            "            <havrel:input host=\"10.0.0.123\" id=\"input_0\" name=\"Input\" port=\"502\" type=\"WIDigitalBP\" var=\"0\"/>\n"
            "            <havrel:input months=\"111111111111\" id=\"tr\" name=\"Input\" type=\"InPlageHoraire\">\n"
            "                <havrel:lundi/>\n"
            "                <havrel:mardi/>\n"
            "                <havrel:mercredi/>\n"
            "                <havrel:jeudi/>\n"
            "                <havrel:vendredi/>\n"
            "                <havrel:samedi/>\n"
            "                <havrel:dimanche/>\n"
            "            </havrel:input>\n"
            "            <havrel:output host=\"10.0.0.123\" id=\"output_0\" name=\"Output\" port=\"502\" time_down=\"28\" time_up=\"30\" type=\"WOVoletSmart\" var_down=\"0\" var_save=\"0\" var_up=\"0\"/>\n"
            "            <havrel:camera id=\"input_1_output_1\" iid=\"input_1\" name=\"Camera\" oid=\"output_1\" type=\"axis\"/>\n"
            "        </havrel:room>\n"
            "    </havrel:home>\n"
            "</havrel:ioconfig>\n";
        // The expected text is written with the built-in address; this puts in the host worked out
        // above. When they are equal nothing changes.
        expectedIo.replace("10.0.0.123", host);
        XMLTEST_COMPARE_BYTES(ioOut, expectedIo);
        // The rule keeps its references; empty texts are written as such.
        QVERIFY2(rulesOut.contains("<havrel:input id=\"input_0\" oper=\"\" val=\"\"/>"), rulesOut.constData());
        QVERIFY2(rulesOut.contains("<havrel:output id=\"output_0\" val=\"\"/>"), rulesOut.constData());

        // Read again, the written form stays the same.
        QByteArray ioAgain, rulesAgain;
        // The ids are now spelled out in the file, so a second round must keep them and must not
        // number anything anew.
        loadAndSave(ioOut, rulesOut, ioAgain, rulesAgain);
        XMLTEST_COMPARE_BYTES(ioAgain, ioOut);
        XMLTEST_COMPARE_BYTES(rulesAgain, rulesOut);
    }
};

// Needs no display: the GUILESS form creates a QCoreApplication. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestHandWritten)
#include "tst_handwritten.moc"
