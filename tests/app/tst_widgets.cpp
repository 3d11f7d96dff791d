// The small shared widgets and the prompt helper, with real widgets, headless.

#include "common/scriptedprompts.h"
#include "widgets/qanimationlabel.h"
#include "widgets/uiprompt.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The animation tests check a widget that owns a label and a movie and hides itself while stopped.
// The prompt tests queue answers first, then call the same functions the program calls, and
// compare the results and the recorded history.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed test as well, so a test that stopped halfway does not leave its prompt
    // state to the next one.
    void cleanup() { UiPrompt::reset(); }

    // ---- QAnimationLabel ----

    void loaderResource()
    {
        QMovie movie(QStringLiteral(":/img/loader.gif"));
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 12);
        // A new QMovie holds no image until a frame is read, so the jump must come before the size
        // is checked.
        QVERIFY(movie.jumpToFrame(0));
        QCOMPARE(movie.currentImage().size(), QSize(32, 32));
        // The file's own delays: QMovie's delay is less the time it took to read a frame.
        QImageReader reader(QStringLiteral(":/img/loader.gif"));
        // Each read() moves the reader on by one frame, and the delay asked for afterwards belongs
        // to that position. Twelve frames of 100 ms make one turn of 1.2 seconds.
        for (int frame = 0; frame < 12; ++frame) {
            QVERIFY2(!reader.read().isNull(), qPrintable(QString::number(frame)));
            QCOMPARE(reader.nextImageDelay(), 100);
        }
    }

    void animationStartStop()
    {
        QWidget parent;
        auto *anim = new QAnimationLabel(QStringLiteral(":/img/loader.gif"), &parent);
        parent.show();
        // Size, minimum and maximum all agree, which fixes the widget at the size of the picture
        // so that a layout can neither stretch nor squeeze it.
        QCOMPARE(anim->size(), QSize(32, 32));
        QCOMPARE(anim->minimumSize(), QSize(32, 32));
        QCOMPARE(anim->maximumSize(), QSize(32, 32));
        QCOMPARE(anim->label()->size(), QSize(32, 32));
        QCOMPARE(anim->label()->movie(), anim->movie());
        // Showing a parent also shows the children created before it, unless they were hidden
        // explicitly. This check therefore proves that the widget hides itself until it is
        // started.
        QVERIFY(anim->isHidden());
        QCOMPARE(anim->movie()->state(), QMovie::NotRunning);
        // An untouched QMovie reports frame -1, so 0 means the first frame was already read during
        // construction, which is where the size comes from.
        QCOMPARE(anim->movie()->currentFrameNumber(), 0);

        anim->start();
        QVERIFY(anim->isVisible());
        QCOMPARE(anim->movie()->state(), QMovie::Running);
        anim->start(); // already running: nothing
        QCOMPARE(anim->movie()->state(), QMovie::Running);
        // Paused is a state of its own in QMovie, neither Running nor NotRunning, so start()
        // cannot treat every movie that has been started as one that needs nothing.
        anim->movie()->setPaused(true);
        anim->start(); // paused: runs again
        QCOMPARE(anim->movie()->state(), QMovie::Running);

        anim->stop();
        QVERIFY(anim->isHidden());
        QCOMPARE(anim->movie()->state(), QMovie::NotRunning);
        anim->stop(); // stopped: nothing
        QVERIFY(anim->isHidden());
    }

    void animationGivenSize()
    {
        // Width and height differ from each other and from the 32 by 32 picture, so swapped sides
        // or an ignored size would both show.
        QAnimationLabel anim(QStringLiteral(":/img/loader.gif"), QSize(16, 20));
        QCOMPARE(anim.size(), QSize(16, 20));
        QCOMPARE(anim.label()->size(), QSize(16, 20));
    }

    void animationMissingFile()
    {
        // Announced before the widget is built, since the message can come as early as the
        // constructor. The test fails if it never comes.
        QTest::ignoreMessage(QtDebugMsg, "QMovie: failed to determine size of first frame");
        QWidget parent;
        QAnimationLabel *anim = new QAnimationLabel(QStringLiteral(":/img/no-such.gif"), &parent);
        parent.show();
        QCOMPARE(anim->size(), QSize(0, 0));
        anim->start(); // shows an empty widget, does not crash
        QVERIFY(!anim->isHidden());
    }

    void animationDestroyed()
    {
        QWidget parent;
        auto *anim = new QAnimationLabel(QStringLiteral(":/img/loader.gif"), &parent);
        anim->start();
        // The guarded pointers turn null when their objects die, which lets the test look at both
        // after the widget that handed them out is gone.
        QPointer<QMovie> movie = anim->movie();
        QPointer<QLabel> label = anim->label();
        delete anim;
        QVERIFY(!movie.isNull()); // deferred
        // Deferred deletions normally wait for control to return to the event loop. The test never
        // gets back there, so it delivers them by hand before checking that the movie and the
        // label are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(movie.isNull());
        QVERIFY(label.isNull());
        QVERIFY(parent.findChildren<QLabel *>().isEmpty());
    }

    // ---- UiPrompt ----

    void scriptedMessages()
    {
        ScriptedPrompts::enable();
        // Answers are used in the order they were queued: the first question gets Ok and the
        // second No. The count of zero afterwards shows that each prompt took exactly one.
        UiPrompt::queueButton(QMessageBox::Ok);
        UiPrompt::queueButton(QMessageBox::No);
        QCOMPARE(UiPrompt::question(nullptr, QStringLiteral("Havrel Installer"), QStringLiteral("Sure?"),
                                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel),
                 QMessageBox::Ok);
        QCOMPARE(UiPrompt::question(nullptr, QStringLiteral("T"), QStringLiteral("Again?")), QMessageBox::No);
        QCOMPARE(UiPrompt::pendingAnswers(), 0);

        // Nothing queued: answered as cancelled at once, recorded as unanswered and
        // handed to the handler (the tests' own fails the test; watched here instead).
        QStringList problems;
        UiPrompt::setFailureHandler([&problems](const QString &problem) { problems << problem; });
        // With nothing queued, the result depends on the buttons: a message offering Cancel
        // returns Cancel, while this one, called without a choice of buttons, returns Ok.
        QCOMPARE(UiPrompt::critical(nullptr, QStringLiteral("Havrel Installer"), QStringLiteral("Failed")),
                 QMessageBox::Ok);
        QCOMPARE(UiPrompt::question(nullptr, QStringLiteral("T"), QStringLiteral("Q"),
                                    QMessageBox::Ok | QMessageBox::Cancel),
                 QMessageBox::Cancel);
        {
            // While this object lives, an unanswered prompt is not passed to the failure handler,
            // so "Ignored" is absent from the problems compared below. It still enters the
            // history.
            UiPrompt::AllowUnanswered allowed;
            QCOMPARE(UiPrompt::information(nullptr, QStringLiteral("T"), QStringLiteral("Ignored")),
                     QMessageBox::Ok);
        }
        // An expected text that differs, and one never shown, are reported too.
        UiPrompt::queueExpected(QMessageBox::Ok, QStringLiteral("Saved"));
        // The queued text is compared with the start of the message, so "Not saved" does not match
        // "Saved" even though it contains the word.
        UiPrompt::information(nullptr, QStringLiteral("T"), QStringLiteral("Not saved"));
        UiPrompt::queueExpected(QMessageBox::Ok, QStringLiteral("Never"));
        // The history is copied before reset(). The reset must also come before the problems are
        // compared, because it is what reports the expected prompt that was never shown.
        const QList<UiPrompt::Record> shown = UiPrompt::history();
        UiPrompt::reset();
        QCOMPARE(problems, QStringList({QStringLiteral("no answer queued for message \"Havrel Installer\": Failed"),
                                        QStringLiteral("no answer queued for message \"T\": Q"),
                                        QStringLiteral("message \"T\": Not saved was shown where a prompt "
                                                       "starting \"Saved\" was expected"),
                                        QStringLiteral("a prompt starting \"Never\" was expected and never shown")}));
        // The handler above refers to the local list, and cleanup() calls reset() after that list
        // is gone, so the prompts are enabled afresh here.
        ScriptedPrompts::enable();

        const QList<UiPrompt::Record> h = shown;
        // Six prompts were shown: two answered questions, the critical message, the question
        // without an answer, "Ignored" and "Not saved". "Never" was only queued and adds no
        // record.
        QCOMPARE(h.size(), 6);
        QCOMPARE(h[0].icon, QMessageBox::Question);
        QCOMPARE(h[0].title, QStringLiteral("Havrel Installer"));
        QCOMPARE(h[0].text, QStringLiteral("Sure?"));
        QCOMPARE(h[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(h[0].answered);
        QCOMPARE(h[2].icon, QMessageBox::Critical);
        QVERIFY(!h[2].answered);
        UiPrompt::setScripted(false);
    }

    void scriptedDialog()
    {
        ScriptedPrompts::enable();
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("DialogSample"));
        auto *edit = new QLineEdit(&dialog);
        edit->setObjectName(QStringLiteral("nameLineEdit"));
        auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(box);
        // A button box only emits signals; without these two connections a click on OK would not
        // close the dialog.
        connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QSignalSpy accepted(&dialog, &QDialog::accepted);

        // A test drives the real dialog: types, then clicks OK.
        UiPrompt::queueDialog([](QDialog *d) {
            QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("nameLineEdit")), QStringLiteral("kitchen"));
            QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // The click has already accepted the dialog by the time this value is returned. The
            // helper must then leave the finished dialog alone, or accepted() would be emitted a
            // second time.
            return int(QDialog::Accepted);
        });
        QCOMPARE(UiPrompt::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("kitchen"));
        QCOMPARE(accepted.size(), 1); // once, not again by the helper
        QVERIFY(!dialog.isVisible());

        UiPrompt::queueResult(QDialog::Rejected);
        QCOMPARE(UiPrompt::exec(&dialog), int(QDialog::Rejected));
        // A queued result needs no handler, yet the dialog still goes through its own accept().
        // The spy count shows it: one from the click, none from the rejection and one from here,
        // two in all.
        UiPrompt::queueResult(QDialog::Accepted);
        QCOMPARE(UiPrompt::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(accepted.size(), 2);
        QCOMPARE(UiPrompt::lastRecord().kind, UiPrompt::Kind::Dialog);
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("DialogSample"));
        UiPrompt::setScripted(false);
    }

    void scriptedChoosers()
    {
        ScriptedPrompts::enable();
        UiPrompt::queuePath(QStringLiteral("/tmp/project"));
        // One queue serves all three choosers, whatever their kind, so the order of the calls
        // below must follow the order here. The cancelled one returns an empty path.
        UiPrompt::queueCancel();
        UiPrompt::queuePath(QStringLiteral("/tmp/out.csv"));
        QCOMPARE(UiPrompt::existingDirectory(nullptr, QStringLiteral("Open a project")), QStringLiteral("/tmp/project"));
        QCOMPARE(UiPrompt::openFileName(nullptr, QStringLiteral("Open")), QString());
        QCOMPARE(UiPrompt::saveFileName(nullptr, QStringLiteral("Save")), QStringLiteral("/tmp/out.csv"));
        const QList<UiPrompt::Record> h = UiPrompt::history();
        QCOMPARE(h.size(), 3);
        QCOMPARE(h[0].kind, UiPrompt::Kind::Directory);
        QCOMPARE(h[0].text, QStringLiteral("Open a project"));
        QCOMPARE(h[1].kind, UiPrompt::Kind::OpenFile);
        QCOMPARE(h[2].kind, UiPrompt::Kind::SaveFile);
        UiPrompt::setScripted(false);
    }

    void scriptedMenu()
    {
        ScriptedPrompts::enable();
        QMenu menu;
        QAction *on = menu.addAction(QStringLiteral("Allumer"));
        QMenu *sub = menu.addMenu(QStringLiteral("Changer l'addresse"));
        QAction *a2 = sub->addAction(QStringLiteral("Adresse #2"));
        QAction *a3 = sub->addAction(QStringLiteral("Adresse #3"));
        // The disabled entry sits in the submenu next to an enabled one, so the lookup has to go
        // below the top level and then check the state of the entry it found.
        a3->setEnabled(false);
        QSignalSpy onSpy(on, &QAction::triggered);
        QSignalSpy a2Spy(a2, &QAction::triggered);

        UiPrompt::queueMenuEntry(QStringLiteral("Adresse #2"));
        // Returns the chosen action, as QMenu::exec() does, and triggers it as well, so code that
        // relies on either way of learning the choice can be tested.
        QCOMPARE(UiPrompt::execMenu(&menu, QPoint(0, 0)), a2);
        QCOMPARE(a2Spy.size(), 1);
        UiPrompt::queueMenuEntry(QStringLiteral("Adresse #3")); // disabled: nothing chosen
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("disabled")));
        QCOMPARE(UiPrompt::execMenu(&menu, QPoint(0, 0)), nullptr);
        UiPrompt::queueCancel();
        QCOMPARE(UiPrompt::execMenu(&menu, QPoint(0, 0)), nullptr);
        // The first entry of the menu was never asked for; a count of zero shows that a disabled
        // or cancelled choice does not fall back to it.
        QCOMPARE(onSpy.size(), 0);
        UiPrompt::setScripted(false);
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
