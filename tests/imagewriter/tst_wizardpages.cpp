// Every page of the wizard at the window's least size: no text or box squeezed
// below what its content needs, none outside the window.

#include "imagecataloguepeer.h"
#include "mainwindow.h"
#include "storagefixture.h"
#include "wizardprompt.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

namespace {

// The named widgets of the current page and of the frame around the pages that
// are smaller than their content or stand outside the window.
QStringList squeezed(MainWindow &window, QStackedWidget *stack)
{
    QStringList found;
    const QRect inside = window.rect();
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !widget->isVisibleTo(&window))
            continue;
        const bool onPage = stack->currentWidget()->isAncestorOf(widget);
        if (stack->isAncestorOf(widget) && !onPage)
            continue;
        const int needed = widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                       : widget->minimumSizeHint().height();
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (widget->height() < needed)
            found << QStringLiteral("%1 %2 px high of %3").arg(name).arg(widget->height()).arg(needed);
        else if (!inside.contains(place))
            found << name + QStringLiteral(" outside the window");
    }
    return found;
}

// Shows the wizard and waits until its machine list has come from the catalogue.
bool shownWithCatalogue(MainWindow &window)
{
    window.show();
    auto *machines = window.findChild<QComboBox *>(QStringLiteral("machineCombo"));
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([machines] { return machines->count() == 1; }, 20000);
}

} // namespace

class TestWizardPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.listen());
        qputenv("HAVREL_API_ADDR", (m_peer.baseUrl() + QStringLiteral("/images")).toUtf8());
        // The longest texts the combo boxes show: a machine and a version with its date and size.
        m_peer.setReply(QStringLiteral("/images"),
                        {200,
                         "[{\"version\": \"2.0\", \"machine\": \"Havrel Box\", \"release_type\": \"stable\", "
                         "\"release_date\": \"2025-03-01T10:00:00Z\", \"filesize\": 41373, "
                         "\"url\": \"http://127.0.0.1:9/box.img.gz\", \"hash_blake2b\": \"00\"}]",
                         "application/json", -1});
        WizardPrompt::setHandler([this](WizardPrompt::Kind, const QString &, const QString &text, QString *) {
            m_prompts << text;
            return QMessageBox::No;
        });
    }

    void everyPageWhole()
    {
        FakeSysfs fs;
        StorageEnvironment::setCurrent(fs.environment());
        MainWindow window;
        QVERIFY(shownWithCatalogue(window));
        QVERIFY(window.minimumWidth() >= 562 && window.minimumHeight() >= 521);
        window.resize(window.minimumSize());
        auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        for (int page = 0; page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            window.layout()->activate();
            const QStringList wrong = squeezed(window, stack);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + wrong.join(QStringLiteral(", "))));
        }
        QVERIFY2(m_prompts.isEmpty(), qPrintable(m_prompts.join(QStringLiteral(" | "))));
    }

    // The banner's logo is drawn at the pixel ratio of the screen the window stands
    // on, not a 1x picture blown up, also after a move to a screen of another scale.
    // The runs on scaled screens, and on two screens of different scales, tell.
    void logoAtScreenPixelRatio()
    {
        FakeSysfs fs;
        StorageEnvironment::setCurrent(fs.environment());
        MainWindow window;
        QVERIFY(shownWithCatalogue(window));
        auto *label = window.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(label->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (int i = screens.size() - 1; i >= 0; --i) {
            QScreen *screen = screens.at(i);
            window.windowHandle()->setScreen(screen);
            window.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
            QTRY_COMPARE(window.screen(), screen);
            const qreal ratio = screen->devicePixelRatio();
            QCOMPARE(label->devicePixelRatioF(), ratio);
            const QPixmap logo = label->pixmap();
            QCOMPARE(logo.devicePixelRatio(), ratio);
            QCOMPARE(logo.deviceIndependentSize(), QSizeF(240, 60));
            QCOMPARE(logo.size(), (QSizeF(240, 60) * ratio).toSize());
        }
        QVERIFY2(m_prompts.isEmpty(), qPrintable(m_prompts.join(QStringLiteral(" | "))));
    }

private:
    ImageCataloguePeer m_peer;
    QStringList m_prompts;
};

QTEST_MAIN(TestWizardPages)
#include "tst_wizardpages.moc"
