#pragma once

// One door through which the program opens message boxes, modal dialogs, file
// choosers and popup menus.
//
// In the program every call runs the real modal widget. A test switches the
// helper to scripted mode and queues the next answers (a button, a file path, a
// dialog result, a menu entry, cancel); each prompt then takes the oldest answer
// at once, without a modal loop, and is recorded so the test can check what was
// asked. A prompt that finds no answer queued in scripted mode does not block:
// it is answered as cancelled, recorded as unanswered and reported to the failure
// handler, which in tests fails the test (tests/common/scriptedprompts.h) unless
// the test declared that such prompts do not matter (AllowUnanswered). An answer
// queued with the text its message must start with reports a different message,
// and reset() reports such an answer that no message took.

#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QPoint;

namespace UiPrompt {

enum class Kind { Message, Dialog, OpenFile, SaveFile, Directory, Menu };

struct Answer
{
    enum Type { Button, Path, Result, MenuEntry, Cancel, Callback };
    Type type = Cancel;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString text;   // file path, or menu entry text / object name
    QString expected; // when set: what the prompt's text must start with
    int result = QDialog::Rejected;
    // For dialogs: runs on the real dialog (fill its fields, click its buttons)
    // and returns the result exec() would have returned.
    std::function<int(QDialog *)> callback;
};

// What a prompt asked; kept in scripted mode.
struct Record
{
    Kind kind = Kind::Message;
    QMessageBox::Icon icon = QMessageBox::NoIcon; // message boxes
    QString title;
    QString text;          // message text, file chooser caption, dialog object name
    QMessageBox::StandardButtons buttons;
    bool answered = false; // false: nothing was queued, answered as cancelled
};

// ---- for tests ----
void setScripted(bool scripted);
bool isScripted();
void queueButton(QMessageBox::StandardButton button);
// The next message must start with textStart (its title for a dialog without text).
void queueExpected(QMessageBox::StandardButton button, const QString &textStart);
void queuePath(const QString &path);          // file or folder chooser
void queueResult(int result);                 // QDialog::Accepted or Rejected
void queueDialog(std::function<int(QDialog *)> callback);
void queueMenuEntry(const QString &textOrObjectName);
void queueCancel();
int pendingAnswers();
QList<Record> history();
Record lastRecord();
void reset();                                 // clears answers and history
// Told of each prompt that found no answer in scripted mode, each message that did
// not say what its answer expected and each expected message never shown
// (default: a warning).
void setFailureHandler(std::function<void(const QString &problem)> handler);
// While one lives, unanswered prompts are answered as cancelled without a word:
// for a test that says the prompts it causes do not matter to what it checks.
class AllowUnanswered
{
public:
    AllowUnanswered();
    ~AllowUnanswered();
    AllowUnanswered(const AllowUnanswered &) = delete;
    AllowUnanswered &operator=(const AllowUnanswered &) = delete;

private:
    bool m_previous;
};

// ---- for the program ----
QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                    const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Runs a dialog the caller made (dialog->exec() in the program).
int exec(QDialog *dialog);

QString openFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                     const QString &filter = QString(), QFileDialog::Options options = {});
// Several existing files; a scripted answer holds the paths one per line.
QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir = QString(),
                          const QString &filter = QString(), QFileDialog::Options options = {});
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                     const QString &filter = QString(), QFileDialog::Options options = {});
QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir = QString(),
                          QFileDialog::Options options = QFileDialog::ShowDirsOnly);

// Runs a popup menu at a global position; the entry chosen, or null.
QAction *execMenu(QMenu *menu, const QPoint &globalPos);

} // namespace UiPrompt
