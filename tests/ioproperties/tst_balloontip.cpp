// The balloon tip: its geometry, the arrow side by screen quarter, pointing,
// fading with its window and closing.

#include "ioproperties/balloontip.h"

#include <QGuiApplication>
#include <QImage>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// Each test builds its own tips, so no state passes between them. The expected numbers follow one
// layout: the body is the text plus 20 px across and 40 px down, and the widget adds 60 px both
// ways, which leaves a 30 px strip above and below the body for the arrow.
class TestBalloonTip : public QObject
{
    Q_OBJECT

    // Left edge of the title: the leftmost pixel drawn in the title's blue.
    static int titleLeft(BalloonTip &tip)
    {
        // grab() renders the widget without showing it. The fixed format gives the colour test
        // below plain 8-bit channels and alpha.
        const QImage image = tip.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Starting at the image width means that a title that is not found gives a value too large
        // for the caller's upper bounds.
        int left = image.width();
        // Rows 36 to 51 hold the title; the message further down is left out of the search.
        for (int y = 36; y < 52 && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The red limit rejects white and the red test icon, the blue limit rejects dark
                // text, and the alpha limit skips faint edge pixels.
                if (c.alpha() > 128 && c.blue() > 150 && c.red() < 150 && c.green() > 100 && c.green() < 200)
                    left = qMin(left, x);
            }
        return left;
    }

private slots:
    void shortMessageTakesTheTitleWidth()
    {
        BalloonTip tip(QStringLiteral("T"), QStringLiteral("hi"), 800);
        // The title counts as at least 100 px; a narrower message is widened to it + 90.
        QCOMPARE(tip.textRect().width(), 190);
        // 190 px of text plus 20 px makes 210.
        QCOMPARE(tip.bodyRect().width(), 210);
        QCOMPARE(tip.bodyRect().height(), tip.textRect().height() + 40);
        QCOMPARE(tip.size(), QSize(270, tip.bodyRect().height() + 60));
        // x is 179, so the button's last column is 198, inside the 210 px body; y 35 is 5 px below
        // the arrow strip.
        QCOMPARE(tip.closeButton()->geometry(), QRect(210 - 31, 35, 20, 20));
        // This is the side before any pointAt() or setArrowPos() call.
        QCOMPARE(tip.arrowPos(), BalloonTip::TopLeft);
        QVERIFY(tip.windowFlags().testFlag(Qt::ToolTip));
        QVERIFY(tip.testAttribute(Qt::WA_TranslucentBackground));
    }

    // Sixty words cannot fit on one 190 px line, so the text must grow downwards and not sideways.
    void longMessageWraps()
    {
        const QString line = QStringLiteral("word ");
        BalloonTip one(QStringLiteral("Title"), line.repeated(3), 800);
        BalloonTip many(QStringLiteral("Title"), line.repeated(60), 800);
        QVERIFY(many.textRect().width() <= 190);
        // A margin of 20 px asks for more than a rounding difference between the two heights.
        QVERIFY(many.bodyRect().height() > one.bodyRect().height() + 20);
        QCOMPARE(many.bodyRect().width(), many.textRect().width() + 20);
    }

    void arrowSideByScreenQuarter_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("position");
        QTest::newRow("upper left") << QPoint(10, 10) << int(BalloonTip::TopLeft);
        QTest::newRow("upper right") << QPoint(600, 10) << int(BalloonTip::TopRight);
        QTest::newRow("lower left") << QPoint(10, 500) << int(BalloonTip::BottomLeft);
        QTest::newRow("lower right") << QPoint(600, 500) << int(BalloonTip::BottomRight);
        // The halves of 1001 x 801 are 500 and 400 in whole numbers, and a point exactly on them
        // belongs to the right and lower side.
        QTest::newRow("middle counts as right and lower") << QPoint(500, 400) << int(BalloonTip::BottomRight);
        QTest::newRow("just left of the middle") << QPoint(499, 399) << int(BalloonTip::TopLeft);
    }

    void arrowSideByScreenQuarter()
    {
        QFETCH(QPoint, point);
        QFETCH(int, position);
        QCOMPARE(int(BalloonTip::arrowPositionFor(point, QSize(1001, 801))), position);
    }

    void tipLandsOnThePoint_data()
    {
        // The enum travels as an int, so the test table needs no metatype for it.
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("tip"); // in the balloon's own coordinates
        QTest::newRow("TopLeft") << int(BalloonTip::TopLeft) << QPoint(30, 0);
        // The arrow tip sits 30 px in from the body's side edge: 200 - 30 = 170.
        QTest::newRow("TopRight") << int(BalloonTip::TopRight) << QPoint(200 - 30, 0);
        QTest::newRow("BottomLeft") << int(BalloonTip::BottomLeft) << QPoint(30, 100 + 60);
        QTest::newRow("BottomRight") << int(BalloonTip::BottomRight) << QPoint(200 - 30, 100 + 60);
    }

    void tipLandsOnThePoint()
    {
        QFETCH(int, position);
        QFETCH(QPoint, tip);
        const QPoint point(400, 300);
        // The size passed is that of the body, not of the widget. For BottomRight the tip is at
        // (170, 160), so the point (400, 300) gives the top left corner (230, 140).
        const QPoint topLeft = BalloonTip::topLeftFor(point, BalloonTip::ArrowPosition(position), QSize(200, 100));
        QCOMPARE(topLeft + tip, point);
    }

    void pointAtLowerRight()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QSize size = screen->availableSize();
        // 50 px in from the far corner is well inside the lower right quarter, so the balloon has
        // to lie above and to the left of the point.
        const QPoint point(size.width() - 50, size.height() - 50);
        BalloonTip tip(QStringLiteral("Title"), QStringLiteral("Message"), 800);
        tip.pointAt(point);
        QCOMPARE(tip.arrowPos(), BalloonTip::BottomRight);
        // The same relation as in tipLandsOnThePoint(), now with the real body size and the
        // position the widget actually took.
        QCOMPARE(tip.pos() + QPoint(tip.bodyRect().width() - 30, tip.bodyRect().height() + 60), point);
    }

    // The window is cut to the balloon's shape, so that no compositing manager is
    // needed to hide what lies around it.
    void maskIsTheOutline_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("inArrow");
        QTest::addColumn<QPoint>("outside");
        // Body 210 x 57 (a one-line message): arrow points from the table of shapes.
        QTest::newRow("top left") << int(BalloonTip::TopLeft) << QPoint(55, 20) << QPoint(10, 10);
        // The right-hand points mirror the left ones across the 210 px body: 210 - 55 = 155 and
        // 210 - 10 = 200.
        QTest::newRow("top right") << int(BalloonTip::TopRight) << QPoint(155, 20) << QPoint(200, 10);
        // A 57 px body ends at y 87, so 97 is 10 px into the lower strip, just as 20 is 10 px
        // above the body's top at 30.
        QTest::newRow("bottom left") << int(BalloonTip::BottomLeft) << QPoint(55, 97) << QPoint(10, 100);
        QTest::newRow("bottom right") << int(BalloonTip::BottomRight) << QPoint(155, 97) << QPoint(200, 100);
    }
    void maskIsTheOutline()
    {
        QFETCH(int, position);
        QFETCH(QPoint, inArrow);
        QFETCH(QPoint, outside);
        BalloonTip tip(QStringLiteral("T"), QStringLiteral("hi"), 800);
        QCOMPARE(tip.bodyRect().size(), QSize(210, tip.textRect().height() + 40));
        const int h = tip.bodyRect().height();
        // The test points assume the one-line body; below the arrow rows they shift with it.
        const QPoint shift(0, position >= int(BalloonTip::BottomLeft) ? h - 57 : 0);
        tip.setArrowPos(BalloonTip::ArrowPosition(position));
        // The mask is read after setArrowPos(), because it has to follow the arrow to its new
        // side.
        const QRegion mask = tip.mask();
        QVERIFY(mask.contains(QPoint(105, 30 + h / 2)));
        QVERIFY(mask.contains(inArrow + shift));
        QVERIFY(!mask.contains(outside + shift));
        QVERIFY(!mask.contains(QPoint(240, 30 + h / 2))); // the strip right of the body
        QVERIFY(!mask.contains(QPoint(0, 30)));             // a rounded corner
    }

    void fadesWhenItsWindowMoves()
    {
        QWidget window;
        window.resize(200, 100);
        window.show();
        // The window must be on screen first, so that the move below is a move of a visible
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *button = new QWidget(&window);
        // The tip is given a child widget, yet it is the move of the window around it that must
        // start the fade. Declared last, the tip is destroyed before the window.
        BalloonTip tip(QStringLiteral("Title"), QStringLiteral("Message"), 300, button);
        QSignalSpy finished(&tip, &BalloonTip::finished);
        tip.show();
        QCOMPARE(tip.fadeAnimation()->state(), QAbstractAnimation::Stopped);
        window.move(window.pos() + QPoint(20, 0));
        // The move may reach the tip only through the event loop, hence the waiting comparison.
        QTRY_COMPARE(tip.fadeAnimation()->state(), QAbstractAnimation::Running);
        // Lets the fade advance far enough that a restart would show as a clearly smaller current
        // time.
        QTest::qWait(100);
        const int elapsed = tip.fadeAnimation()->currentTime();
        window.move(window.pos() + QPoint(20, 0));
        QTest::qWait(20);
        QVERIFY2(tip.fadeAnimation()->currentTime() >= elapsed, "a second move restarted the fade");
        // Two moves still give a single finished signal.
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!tip.isVisible());
    }

    void closeButtonCloses()
    {
        BalloonTip tip(QStringLiteral("Title"), QStringLiteral("Message"), 800);
        QSignalSpy finished(&tip, &BalloonTip::finished);
        tip.show();
        // click() runs its slots at once, so the signal and the hidden state can be checked
        // without waiting.
        tip.closeButton()->click();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!tip.isVisible());
    }

    void titleMovesRightOfTheIcon()
    {
        QPixmap icon(32, 32);
        icon.fill(Qt::red);
        BalloonTip withIcon(icon, QStringLiteral("Title"), QStringLiteral("Message"), 800);
        BalloonTip without(QStringLiteral("Title"), QStringLiteral("Message"), 800);
        // The 32 px icon is scaled down to 15 px, which is also how far the title moves.
        QCOMPARE(withIcon.icon().size(), QSize(15, 15));
        const int plain = titleLeft(without);
        const int shifted = titleLeft(withIcon);
        // The 5 px range leaves room for the font's own space before the letter T.
        QVERIFY2(plain >= 15 && plain < 20, qPrintable(QString::number(plain)));
        QVERIFY2(shifted >= 30 && shifted < 35, qPrintable(QString::number(shifted)));
    }
};

// Sets up the application object that widgets, pixmaps and the screen need before any test runs.
QTEST_MAIN(TestBalloonTip)
#include "tst_balloontip.moc"
