// The wheel guard: an unfocused editor lets the page scroll, a focused one steps.

#include "ioproperties/wheelguard.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

// Checks where an event ends up once WheelGuard is installed on an editor. Page supplies a guarded
// spin box inside a scrollable area, turnWheel() delivers the wheel, and the tests compare the
// value of the box with the position of the scroll bar. The last two tests need no page: one sends
// a key to a lone box, the other calls eventFilter() directly.
class TestWheelGuard : public QObject
{
    Q_OBJECT

    // A wheel turn as the window system delivers it: spontaneous, so that an
    // ignored event travels on to the parents.
    // Positive steps turn up (a spin box steps up), negative down (a page scrolls down).
    static void turnWheel(QWidget *over, int steps)
    {
        const QPointF local(over->width() / 2.0, over->height() / 2.0);
        // Qt counts wheel angles in eighths of a degree and a usual notch is 15 degrees, hence 120
        // per step.
        QWheelEvent wheel(local, over->mapToGlobal(local), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(over, &wheel); // sendEvent would clear the spontaneous flag
    }

    struct Page
    {
        QScrollArea area;
        QSpinBox *spin = nullptr;
        QWidget *other = nullptr;
        Page()
        {
            auto *content = new QWidget;
            auto *layout = new QVBoxLayout(content);
            // With 400 above and 1200 below the boxes, the content is far taller than the 300 of
            // the area, so the page can still scroll down once the box is in view.
            layout->addSpacing(400);
            spin = new QSpinBox;
            spin->setRange(0, 100);
            spin->setValue(50);
            layout->addWidget(spin);
            other = new QSpinBox;
            layout->addWidget(other);
            layout->addSpacing(1200);
            // Comes after the layout is filled, because the area sizes the content from its size
            // hint here. The area also takes ownership, so the widgets go when the Page does.
            area.setWidget(content);
            area.resize(200, 300);
            WheelGuard::install(spin);
            area.show();
            // The box starts 400 down, outside the visible part, and is brought into view for the
            // wheel.
            area.ensureWidgetVisible(spin);
        }
    };

private slots:
    void unfocusedScrollsThePage()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.area));
        // Puts the focus on the other box, so that the guarded one is surely without it.
        page.other->setFocus();
        // A spin box accepts focus from the wheel by default. StrongFocus leaves that out, or the
        // first turn would focus the box and the next would step it.
        QCOMPARE(page.spin->focusPolicy(), Qt::StrongFocus);
        const int before = page.area.verticalScrollBar()->value();
        turnWheel(page.spin, -3);
        QCOMPARE(page.spin->value(), 50);
        QVERIFY(!page.spin->hasFocus());
        QVERIFY2(page.area.verticalScrollBar()->value() > before, "the page did not scroll");
    }

    void focusedSteps()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.area));
        // hasFocus() is true only inside the active window, and being shown does not guarantee
        // that.
        QApplication::setActiveWindow(&page.area);
        page.spin->setFocus(Qt::TabFocusReason);
        QVERIFY(page.spin->hasFocus());
        turnWheel(page.spin, 2);
        QCOMPARE(page.spin->value(), 52);
        // Keys reach it as always.
        QTest::keyClick(page.spin, Qt::Key_Up);
        QCOMPARE(page.spin->value(), 53);
    }

    void keysReachAnUnfocusedEditor()
    {
        QSpinBox spin;
        spin.setValue(5);
        WheelGuard::install(&spin);
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        // sendEvent hands the key straight to the box, so no focus is needed: 5 becomes 6 if the
        // filter lets it pass.
        QApplication::sendEvent(&spin, &up);
        QCOMPARE(spin.value(), 6);
    }

    void nonWidgetLetsEverythingThrough()
    {
        QObject plain;
        auto *guard = new WheelGuard(&plain);
        plain.installEventFilter(guard);
        QWheelEvent wheel(QPointF(), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Accepted beforehand, so the last check can tell whether the filter called ignore() on
        // it.
        wheel.accept();
        // False means that the filter does not stop the event and it goes on to its target.
        QVERIFY(!guard->eventFilter(&plain, &wheel));
        QVERIFY(wheel.isAccepted());
    }
};

QTEST_MAIN(TestWheelGuard)
#include "tst_wheelguard.moc"
