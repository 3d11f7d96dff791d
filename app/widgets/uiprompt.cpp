/*
 * Puts message boxes, dialogs, file choosers and menus behind one set of functions that either
 * show them or, in scripted mode, answer them from a queue. The queue functions append answers,
 * and each scripted prompt takes the next one through take(), which also logs the prompt in the
 * history. Mode, queue and history share one process-wide state without a lock. The mode is tested
 * when a prompt is called, so it has to be set before. A missing answer, or one of a type the
 * prompt does not use, counts as a cancel.
 */
#include "uiprompt.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QQueue>

namespace UiPrompt {
namespace {

struct State
{
    bool scripted = false;
    QQueue<Answer> answers;
    QList<Record> history;
};

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
State &state()
{
    static State s;
    return s;
}

// Takes the next answer for a prompt; false when none is queued.
bool take(Record record, Answer *answer)
{
    // Answers leave strictly in queue order, whatever their type: one that does not suit the
    // prompt is used up too, and the next prompt gets the one after it. Without an answer, *answer
    // stays as the caller set it. The record is a copy, completed here before it is logged.
    State &s = state();
    record.answered = !s.answers.isEmpty();
    if (record.answered)
        *answer = s.answers.dequeue();
    else
        qWarning() << "UiPrompt: no answer queued for" << record.title << record.text;
    s.history << record;
    return record.answered;
}

// Searches depth first and returns the first match in menu order. The text has to match exactly,
// including a mnemonic's ampersand: an entry "&Open" is not found by "Open".
QAction *findEntry(QMenu *menu, const QString &key)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // An action that opens a submenu is searched but never returned itself, even when its own
        // text matches.
        if (a->menu()) {
            if (QAction *inner = findEntry(a->menu(), key))
                return inner;
            continue;
        }
        // Without the emptiness test, an empty key would match the first action that has no object
        // name.
        if (a->text() == key || (!a->objectName().isEmpty() && a->objectName() == key))
            return a;
    }
    return nullptr;
}

} // namespace

void setScripted(bool scripted) { state().scripted = scripted; }
bool isScripted() { return state().scripted; }

void queueButton(QMessageBox::StandardButton button)
{
    Answer a;
    a.type = Answer::Button;
    a.button = button;
    state().answers.enqueue(a);
}

void queuePath(const QString &path)
{
    Answer a;
    a.type = Answer::Path;
    a.text = path;
    state().answers.enqueue(a);
}

void queueResult(int result)
{
    Answer a;
    a.type = Answer::Result;
    a.result = result;
    state().answers.enqueue(a);
}

void queueDialog(std::function<int(QDialog *)> callback)
{
    Answer a;
    a.type = Answer::Callback;
    a.callback = std::move(callback);
    state().answers.enqueue(a);
}

void queueMenuEntry(const QString &textOrObjectName)
{
    Answer a;
    a.type = Answer::MenuEntry;
    a.text = textOrObjectName;
    state().answers.enqueue(a);
}

// Takes up a place in the queue, so the prompt is logged as answered, unlike one that finds the
// queue empty.
void queueCancel()
{
    state().answers.enqueue(Answer());
}

int pendingAnswers() { return state().answers.size(); }
QList<Record> history() { return state().history; }
Record lastRecord() { return state().history.isEmpty() ? Record() : state().history.last(); }

// Leaves the scripted mode as it is; only setScripted() changes that.
void reset()
{
    state().answers.clear();
    state().history.clear();
}

QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    if (!isScripted()) {
        QMessageBox box(icon, title, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    Record r;
    r.kind = Kind::Message;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    Answer a;
    // The queued button is returned as it is, without a check that the box offers it.
    if (take(r, &a) && a.type == Answer::Button)
        return a.button;
    // Cancelled: what the Escape key gives on such a box.
    for (QMessageBox::StandardButton escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close,
                                               QMessageBox::Abort, QMessageBox::Ok}) {
        // The order decides when several are offered: Yes and No give No, while Yes, No and Cancel
        // give Cancel. A box with none of the five gives NoButton.
        if (buttons & escape)
            return escape;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return message(QMessageBox::Question, parent, title, text, buttons, def);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return message(QMessageBox::Information, parent, title, text, buttons, def);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return message(QMessageBox::Warning, parent, title, text, buttons, def);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return message(QMessageBox::Critical, parent, title, text, buttons, def);
}

// In scripted mode no nested event loop runs: the answer supplies the result, and the dialog is
// then finished with it so that its signals still fire. The dialog is not deleted here.
int exec(QDialog *dialog)
{
    if (!isScripted())
        return dialog->exec();
    Record r;
    r.kind = Kind::Dialog;
    r.title = dialog->windowTitle();
    r.text = dialog->objectName();
    Answer a;
    int result = QDialog::Rejected;
    bool finished = false;
    // Connected before the answer is used, because a callback may close the dialog. The lambda
    // refers to a local variable, so it has to be disconnected before this function returns.
    const auto watch = QObject::connect(dialog, &QDialog::finished, dialog, [&finished] { finished = true; });
    // An Ok or Yes button counts as Accepted and another button as Rejected; a path or menu answer
    // leaves Rejected standing.
    if (take(r, &a)) {
        if (a.type == Answer::Callback && a.callback) {
            dialog->show(); // a real, visible widget for the callback to drive
            // Called directly, so a callback that waits for timers or queued signals has to
            // process events itself.
            result = a.callback(dialog);
        }
        else if (a.type == Answer::Result)
            result = a.result;
        else if (a.type == Answer::Button)
            result = a.button == QMessageBox::Ok || a.button == QMessageBox::Yes ? QDialog::Accepted
                                                                                  : QDialog::Rejected;
    }
    QObject::disconnect(watch);
    // Finish as exec() would, so that accepted()/finished() reach their listeners,
    // unless the callback closed the dialog itself (clicking its OK button, say).
    if (!finished)
        dialog->done(result);
    else if (a.type == Answer::Callback)
        result = dialog->result();
    // A callback that clicks OK and returns 0 yields Accepted (1), because the dialog's own result
    // wins once it has finished. If the callback leaves the dialog open, its return value goes to
    // done() and is returned here.
    return result;
}

namespace {
// The caption is logged as the record's text, not its title. An empty result means cancelled, as
// it does with QFileDialog's own functions.
QString chooser(Kind kind, const QString &caption)
{
    Record r;
    r.kind = kind;
    r.text = caption;
    Answer a;
    if (take(r, &a) && a.type == Answer::Path)
        return a.text;
    return QString();
}
} // namespace

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     QFileDialog::Options options)
{
    if (!isScripted())
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, options);
    return chooser(Kind::OpenFile, caption);
}

QStringList openFileNames(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                          QFileDialog::Options options)
{
    if (!isScripted())
        return QFileDialog::getOpenFileNames(parent, caption, dir, filter, nullptr, options);
    // One queued path answers for the whole selection, with a line break between names: "/a/x.xml"
    // and "/a/y.xml" joined so give two entries. Skipping empty parts turns a cancel into an empty
    // list instead of a list with one empty name.
    return chooser(Kind::OpenFile, caption).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                     QFileDialog::Options options)
{
    if (!isScripted())
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, options);
    return chooser(Kind::SaveFile, caption);
}

QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                          QFileDialog::Options options)
{
    if (!isScripted())
        return QFileDialog::getExistingDirectory(parent, caption, dir, options);
    return chooser(Kind::Directory, caption);
}

QAction *execMenu(QMenu *menu, const QPoint &globalPos)
{
    if (!isScripted())
        return menu->exec(globalPos);
    Record r;
    r.kind = Kind::Menu;
    r.title = menu->title();
    Answer a;
    if (!take(r, &a) || a.type != Answer::MenuEntry)
        return nullptr;
    QAction *entry = findEntry(menu, a.text);
    // A user could not pick a disabled entry either, so this ends like a dismissed menu. The
    // answer is used up all the same.
    if (!entry || !entry->isEnabled()) {
        qWarning() << "UiPrompt: menu entry not found or disabled:" << a.text;
        return nullptr;
    }
    // As a real menu does: the entry fires, then exec() returns it.
    entry->trigger();
    return entry;
}

} // namespace UiPrompt
