// The translation files name the wall panels with one term per language, so
// that a menu, a dialog and the report never call the same thing three ways.

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a translation file, together with the context it was found under, so that a fault
// can be traced back to its place.
struct Message
{
    QString context;
    QString source;
    QString translation; // every plural form, one a line
};

// Walks the file in one pass and returns its messages in order. On a file or XML error it sets
// *error and returns what was read so far. On success *error is left alone, so the caller must
// pass in an empty string.
QList<Message> readMessages(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The context name precedes its messages in the file, so it is remembered and applied
            // to each message until the next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m{context, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    QStringList forms;
                    QString text;
                    // The translation holds either plain text or one child element per plural
                    // form. readElementText() consumes a child's end tag, so the first end tag
                    // seen here closes the translation. Text may arrive in several pieces and is
                    // therefore appended.
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (xml.isCharacters())
                            text += xml.text();
                        else if (xml.isStartElement()) // numerusform
                            forms << xml.readElementText();
                        else if (xml.isEndElement())
                            break;
                    }
                    m.translation = forms.isEmpty() ? text : forms.join(QLatin1Char('\n'));
                } else {
                    // Without this skip the end tag of another child would end the loop early, and
                    // a translation after it would be missed.
                    xml.skipCurrentElement();
                }
            }
            messages.append(m);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Without Unicode properties "é" is no word character, and "\b" before "écran" would not match
// after a space.
QRegularExpression ci(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

class TestTerms : public QObject
{
    Q_OBJECT
private slots:
    // Spanish uses "panel" within the wanted term, so the lookaheads reject it just where "mural"
    // or "murales" does not follow: "panel mural" passes, "panel de control" does not.
    void wallPanelTerm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("term");     // what each text about the panels says
        QTest::addColumn<QString>("rejected"); // the other names they had
        QTest::newRow("fr") << "fr" << QStringLiteral("\\bécrans? mura(l|ux)\\b")
                            << QStringLiteral("panneau|remote[- ]?ui|appareil remote|écrans? de paroi");
        QTest::newRow("de") << "de" << QStringLiteral("wandbediengerät")
                            << QStringLiteral("panel|remote[- ]?ui|wandbildschirm");
        QTest::newRow("es") << "es" << QStringLiteral("\\bpanel(es)? mura(l|les)\\b")
                            << QStringLiteral("\\bpanel\\b(?! mural\\b)|\\bpaneles(?! murales\\b)|remote[- ]?ui|de pared");
    }
    // Every translation is searched for rejected names, but the wanted term is required only where
    // the source text speaks of panels. An empty translation of such a source counts as a fault
    // too.
    void wallPanelTerm()
    {
        QFETCH(QString, language);
        QFETCH(QString, term);
        QFETCH(QString, rejected);
        QString error;
        const QList<Message> messages = readMessages(
            QStringLiteral(HAVREL_SOURCE_DIR "/resources/lang/havrel_installer_%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Guards against passing on a file from which hardly anything was read.
        QVERIFY(messages.size() > 100);

        const QRegularExpression aboutPanels = ci(QStringLiteral("remote ui|wall[- ]panel|\\bpanels?\\b"));
        const QRegularExpression wanted = ci(term);
        const QRegularExpression unwanted = ci(rejected);
        QStringList faults;
        int named = 0;
        for (const Message &m : messages) {
            // The three texts are filled in by a single arg() call, so a "%1" inside a message is
            // not taken for a placeholder.
            const QString where = QStringLiteral("[%1] %2: %3").arg(m.context, m.source, m.translation);
            if (unwanted.match(m.translation).hasMatch())
                faults << QStringLiteral("another name: ") + where;
            if (aboutPanels.match(m.source).hasMatch()) {
                ++named;
                if (!wanted.match(m.translation).hasMatch())
                    faults << QStringLiteral("not the term: ") + where;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(named >= 10); // the texts about the panels were found at all
    }
};

QTEST_GUILESS_MAIN(TestTerms)
#include "tst_terms.moc"
