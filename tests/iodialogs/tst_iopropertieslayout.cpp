// The IO properties dialog on the real IO documentation and translations, shown
// on screen: its parameter pages are as wide as their widest row, so only the
// height scrolls, and the read-only fields show their whole text. The program
// reads its IO documentation once, in the language it starts in, so ctest runs
// each language in a process of its own (HAVREL_WINDOW_LANGUAGE).

#include "common/language.h"
#include "common/scriptedprompts.h"
#include "iodialogs/dialogioproperties.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBox>
#include <QtTest>

#include <memory>

namespace {

Params paramsOf(const char *type)
{
    Params params;
    params.add("type", type);
    params.add("id", "input_12");
    params.add("name", "Porte du garage");
    return params;
}

// What the line edit shows, in its own coordinates: from the start of its text to
// the end, by the cursor at either end as the edit draws it.
QPair<int, int> shownTextEnds(QLineEdit *edit)
{
    const auto cursorX = [edit] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    edit->home(false);
    edit->repaint();
    const int start = cursorX();
    edit->end(false);
    edit->repaint();
    return {start, cursorX()};
}

// The first of the widgets that something around it cuts off at the left or the
// right, up to the window, and where; empty when none is.
QString firstCut(const QList<QPushButton *> &widgets)
{
    for (QWidget *widget : widgets) {
        for (QWidget *around = widget->parentWidget(); around; around = around->parentWidget()) {
            const QRect inside(widget->mapTo(around, QPoint(0, 0)), widget->size());
            if (inside.left() < 0 || inside.right() >= around->width())
                return QStringLiteral("%1 at %2 to %3 in a %4 %5 wide")
                    .arg(widget->objectName())
                    .arg(inside.left())
                    .arg(inside.right())
                    .arg(QString::fromLatin1(around->metaObject()->className()))
                    .arg(around->width());
        }
    }
    return QString();
}

} // namespace

class TestIOPropertiesLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<Language> m_language;

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
        const QString code = qEnvironmentVariable("HAVREL_WINDOW_LANGUAGE", QStringLiteral("en"));
        m_language = std::make_unique<Language>(code);
        QVERIFY(m_language->loaded);
    }
    void cleanup()
    {
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        UiPrompt::reset();
    }

    // The KNX IOs, whose lists read longer in French, and the longest type names.
    void pagesAsWideAsTheirRows_data()
    {
        QTest::addColumn<QByteArray>("type");
        for (const char *type : {"KNXInputSwitch", "KNXInputAnalog", "KNXInputSwitchLongPress", "KNXInputTemp",
                                 "KNXOutputAnalog", "Klf200OutputShutterSmart", "GpioInputSwitchLongPress"})
            QTest::newRow(type) << QByteArray(type);
    }
    void pagesAsWideAsTheirRows()
    {
        QFETCH(QByteArray, type);
        DialogIOProperties dialog(paramsOf(type.constData()), true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *toolBox = dialog.findChild<QToolBox *>(QStringLiteral("toolBox"));
        QVERIFY(toolBox);
        for (int page = 0; page < toolBox->count(); ++page) {
            toolBox->setCurrentIndex(page);
            const QString where = toolBox->itemText(page);
            auto *rows = toolBox->widget(page)->findChild<QScrollArea *>();
            QVERIFY(rows);
            // The page's own scroll area, and the one the tool box puts around each page.
            for (QWidget *w = rows; w != toolBox; w = w->parentWidget()) {
                auto *area = qobject_cast<QScrollArea *>(w);
                if (!area)
                    continue;
                // The window grows to the page once its layout has run.
                QTRY_VERIFY2_WITH_TIMEOUT(area->widget()->width() <= area->viewport()->width(),
                                          qPrintable(QStringLiteral("%1: content %2 wide in a viewport of %3")
                                                         .arg(where)
                                                         .arg(area->widget()->width())
                                                         .arg(area->viewport()->width())),
                                          10000);
                QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(where));
            }
            // Nothing up to the window cuts off a help button, once the window has grown.
            const QList<QPushButton *> helps =
                rows->widget()->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^help_")));
            QVERIFY(!helps.isEmpty());
            QString cut;
            QTRY_VERIFY2_WITH_TIMEOUT((cut = firstCut(helps)).isEmpty(), qPrintable(where + QStringLiteral(": ") + cut),
                                      10000);
        }
    }

    // The type and the identifier are read-only.
    void readOnlyFieldsShowTheirWholeText_data() { pagesAsWideAsTheirRows_data(); }
    void readOnlyFieldsShowTheirWholeText()
    {
        QFETCH(QByteArray, type);
        DialogIOProperties dialog(paramsOf(type.constData()), true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *name : {"edit_type", "edit_id"}) {
            auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY2(edit, name);
            QVERIFY(!edit->isEnabled());
            const int advance = edit->fontMetrics().horizontalAdvance(edit->text());
            QPair<int, int> ends;
            const auto whole = [&] {
                ends = shownTextEnds(edit);
                return ends.first >= 0 && ends.second < edit->width() && ends.second - ends.first >= advance - 1;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(whole(),
                                      qPrintable(QStringLiteral("%1 (%2 wide) shown from %3 to %4 in a field %5 wide")
                                                     .arg(edit->text())
                                                     .arg(advance)
                                                     .arg(ends.first)
                                                     .arg(ends.second)
                                                     .arg(edit->width())),
                                      10000);
        }
    }
};

QTEST_MAIN(TestIOPropertiesLayout)
#include "tst_iopropertieslayout.moc"
