/*
 * Routes message boxes, dialogs, file choosers and menus either to the real Qt call or, in
 * scripted mode, to a queue of prepared answers. In scripted mode each prompt builds a Record and
 * passes it to take(), which removes the oldest answer, logs the record and checks any expected
 * text. The prompt then checks the answer's type and falls back to a cancel when it does not fit.
 * All of this shares one State, so answers must be queued before the prompt and in the order the
 * prompts will come.
 */
#include "uiprompt.h"

#include <QAction>
#include <QDebug>
#include <QLoggingCategory>
#include <QMenu>
#include <QQueue>
#include <QTimer>

namespace UiPrompt {
namespace {

// Everything the prompts share. The answers are consumed first in, first out, while the history
// grows until reset().
struct State
{
    bool scripted = false;
    bool allowUnanswered = false;
    std::function<void(const QString &)> failure;
    QQueue<Answer> answers;
    QList<Record> history;
};

State &state()
{
    static State s;
    return s;
}

// Reports a problem to the installed handler, or as a warning when there is none. It returns
// normally, so the prompt that called it still goes on to give a result.
void fail(const QString &problem)
{
    if (state().failure)
        state().failure(problem);
    else
        qWarning().noquote() << "UiPrompt:" << problem;
}

QString describe(const Record &record)
{
    // Indexed by the numeric value of the record's kind, so the order here must follow the
    // enumerators and a new kind needs a new word.
    static const char *const kinds[] = {"message", "dialog", "open-file chooser", "save-file chooser",
                                        "folder chooser", "menu"};
    QString text = QLatin1String(kinds[int(record.kind)]);
    // Empty parts are left out: the kind "dialog" with title "Setup" and no text gives: dialog
    // "Setup".
    if (!record.title.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(record.title);
    if (!record.text.isEmpty())
        text += QStringLiteral(": %1").arg(record.text);
    return text;
}

// The threshold is warning level, so the debug line below stays silent until logging rules enable
// it.
Q_LOGGING_CATEGORY(lcPrompt, "havrel.prompt", QtWarningMsg)

// Says from inside the prompt's own modal loop that it is up, for whoever drives
// the whole program from outside ("havrel.prompt.debug=true").
void announceOpen(QObject *prompt, const Record &record)
{
    if (!lcPrompt().isDebugEnabled())
        return;
    const QString what = describe(record);
    // A zero timer fires once the event loop runs again, which is inside the exec() that follows.
    // With the prompt as context, the call is dropped if the prompt is destroyed first. The text
    // is captured by value because the lambda outlives this function.
    QTimer::singleShot(0, prompt, [what] { qCDebug(lcPrompt).noquote() << "open:" << what; });
}

// Takes the next answer for a prompt; false when none is queued.
bool take(Record record, Answer *answer)
{
    State &s = state();
    // Set before the record is stored, so that the history shows whether the prompt had an answer.
    // When the queue is empty, the caller's answer is left as it was.
    record.answered = !s.answers.isEmpty();
    if (record.answered)
        *answer = s.answers.dequeue();
    // Logged before any failure is reported, so a handler can already find this prompt in the
    // history.
    s.history << record;
    if (!record.answered && !s.allowUnanswered)
        fail(QStringLiteral("no answer queued for %1").arg(describe(record)));
    else if (record.answered && !answer->expected.isEmpty()) {
        // The expected start is compared with the text, or with the title when there is no text:
        // "Delete" accepts "Delete 3 rules?". A mismatch is reported, yet the answer is still
        // used.
        const QString &shown = record.text.isEmpty() ? record.title : record.text;
        if (!shown.startsWith(answer->expected))
            fail(QStringLiteral("%1 was shown where a prompt starting \"%2\" was expected")
                     .arg(describe(record), answer->expected));
    }
    return record.answered;
}

QAction *findEntry(QMenu *menu, const QString &key)
{
    // Searches depth first and returns the first match. An entry that opens a submenu is searched
    // through but never returned itself. Text must match exactly, including any "&" shortcut mark,
    // or else the object name must.
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu()) {
            if (QAction *inner = findEntry(a->menu(), key))
                return inner;
            continue;
        }
        if (a->text() == key || (!a->objectName().isEmpty() && a->objectName() == key))
            return a;
    }
    return nullptr;
}

} // namespace

// Switches the mode alone; queued answers and history stay as they are.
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

void queueCancel()
{
    // A default Answer still takes a place in the queue, so it uses up one prompt and that prompt
    // counts as answered.
    state().answers.enqueue(Answer());
}

int pendingAnswers() { return state().answers.size(); }
QList<Record> history() { return state().history; }
// With no history this gives a default Record instead of reading from an empty list.
Record lastRecord() { return state().history.isEmpty() ? Record() : state().history.last(); }

void setFailureHandler(std::function<void(const QString &)> handler)
{
    state().failure = std::move(handler);
}

// Like queueButton(), but take() also checks that the prompt starts with the given text, and
// reset() reports it if it was never shown.
void queueExpected(QMessageBox::StandardButton button, const QString &textStart)
{
    Answer a;
    a.type = Answer::Button;
    a.button = button;
    a.expected = textStart;
    state().answers.enqueue(a);
}

// While this object lives, prompts without an answer are not reported. The former value is kept so
// that scopes can nest: an inner one ends by restoring true, the outer one by restoring what was
// there before.
AllowUnanswered::AllowUnanswered()
    : m_previous(state().allowUnanswered)
{
    state().allowUnanswered = true;
}

AllowUnanswered::~AllowUnanswered()
{
    state().allowUnanswered = m_previous;
}

void reset()
{
    // Leftover answers with an expected text are reported before the queue is cleared, since the
    // evidence is gone afterwards. The mode, the failure handler and the unanswered setting
    // survive a reset.
    for (const Answer &a : std::as_const(state().answers)) {
        if (!a.expected.isEmpty())
            fail(QStringLiteral("a prompt starting \"%1\" was expected and never shown").arg(a.expected));
    }
    state().answers.clear();
    state().history.clear();
}

QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    Record r;
    r.kind = Kind::Message;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    // The real box is on the stack and blocks until closed. The default button matters in this
    // branch alone.
    if (!isScripted()) {
        QMessageBox box(icon, title, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        announceOpen(&box, r);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
    Answer a;
    // An answer of another type has been taken from the queue by now, and the prompt is treated as
    // cancelled.
    if (take(r, &a) && a.type == Answer::Button)
        return a.button;
    // Cancelled: what the Escape key gives on such a box.
    for (QMessageBox::StandardButton escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close,
                                               QMessageBox::Abort, QMessageBox::Ok}) {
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

int exec(QDialog *dialog)
{
    Record r;
    r.kind = Kind::Dialog;
    r.title = dialog->windowTitle();
    // The object name goes in as the text, so an expected start is compared with it, and with the
    // window title only when the dialog has no name.
    r.text = dialog->objectName();
    if (!isScripted()) {
        announceOpen(dialog, r);
        return dialog->exec();
    }
    Answer a;
    int result = QDialog::Rejected;
    bool finished = false;
    // Connected before the answer is used, because a callback may close the dialog while it runs.
    const auto watch = QObject::connect(dialog, &QDialog::finished, dialog, [&finished] { finished = true; });
    // Ok and Yes become Accepted and other buttons Rejected. A path or menu answer, or none at
    // all, leaves the result at Rejected.
    if (take(r, &a)) {
        if (a.type == Answer::Callback && a.callback) {
            dialog->show(); // a real, visible widget for the callback to drive
            result = a.callback(dialog);
        }
        else if (a.type == Answer::Result)
            result = a.result;
        else if (a.type == Answer::Button)
            result = a.button == QMessageBox::Ok || a.button == QMessageBox::Yes ? QDialog::Accepted
                                                                                  : QDialog::Rejected;
    }
    // The lambda refers to a local variable, so the connection must not outlive this call. If the
    // callback closed the dialog, the dialog's own result replaces the callback's return value:
    // clicking OK and then returning 0 still gives Accepted.
    QObject::disconnect(watch);
    // Finish as exec() would, so that accepted()/finished() reach their listeners,
    // unless the callback closed the dialog itself (clicking its OK button, say).
    if (!finished)
        dialog->done(result);
    else if (a.type == Answer::Callback)
        result = dialog->result();
    return result;
}

namespace {
// The scripted side of the file choosers. The caption is recorded as the text, so expected starts
// are compared with it, and anything but a path answer gives a null string, as a cancelled chooser
// does.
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
    // One queued path stands for several files, separated by newlines: "a.txt", a newline and
    // "b.txt" give two names. Skipping empty parts turns a cancel into an empty list rather than a
    // list with one empty name.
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
    // Null is also what a real menu returns when it is dismissed.
    if (!take(r, &a) || a.type != Answer::MenuEntry)
        return nullptr;
    QAction *entry = findEntry(menu, a.text);
    // A disabled entry is refused because a user could not pick it either. This is logged as a
    // warning directly and does not go through fail(), so the failure handler is not called.
    if (!entry || !entry->isEnabled()) {
        qWarning() << "UiPrompt: menu entry not found or disabled:" << a.text;
        return nullptr;
    }
    // As a real menu does: the entry fires, then exec() returns it.
    entry->trigger();
    return entry;
}

} // namespace UiPrompt
