// The page editor's controls style as users get it: no QT_QUICK_CONTROLS_STYLE in
// the environment (the other scene tests set one), so the dialog chooses the style
// itself, and opening it again must not try to change a style already taken.

#include "common/scriptedprompts.h"
#include "remoteui/dialogremoteuieditor.h"
#include "remoteui_fixture.h"
#include "scenewarnings.h"

#include <QQuickStyle>
#include <QQuickWidget>
#include <QTest>

using namespace PanelFixture;

class TestRemoteUIStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before any scene of this process has loaded.
        qunsetenv("QT_QUICK_CONTROLS_STYLE");
        ScriptedPrompts::enable();
        SceneWarnings::install();
    }

    void cleanupTestCase()
    {
        SceneWarnings::uninstall();
        clearProject();
    }

    void styleIsSetOnceForEveryOpening()
    {
        clearProject();
        Havrel::Room *hall = addRoom("Hall");
        Havrel::IOBase *panel = addIO(hall, false, "output_9", "Entrance panel", "RemoteUI");
        for (int opening = 1; opening <= 3; ++opening) {
            DialogRemoteUIEditor dialog(panel);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTRY_VERIFY(dialog.quickWidget()->status() == QQuickWidget::Ready);
            QCOMPARE(QQuickStyle::name(), DialogRemoteUIEditor::sceneStyle());
            QVERIFY2(SceneWarnings::list().isEmpty(),
                     qPrintable(QStringLiteral("opening %1: %2").arg(opening).arg(SceneWarnings::text())));
        }
    }
};

QTEST_MAIN(TestRemoteUIStyle)
#include "tst_remoteuistyle.moc"
