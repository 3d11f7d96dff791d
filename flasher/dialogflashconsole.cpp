/*
 * Runs a queue of external commands on one QProcess and shows their merged output in a read-only
 * console view. startCommands fills the queue, startNextCommand launches the entry at
 * currentIndex, and onProcessFinished moves on after a clean exit or ends the run. A run that
 * finishes or fails goes through endRun, which clears running, shows the banner and emits
 * flashFinished. Output goes through appendOutput, which replays the few terminal control codes
 * that progress bars need as edits of the document. The running flag decides whether closing the
 * window is immediate or must first be confirmed and kill the process.
 */
#include "flasher/dialogflashconsole.h"

#include "widgets/uiprompt.h"
#include "flasher/qansitextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Matches ESC [ n A. The count is captured and may be missing, which appendOutput reads as one
// line.
const QRegularExpression &cursorUpPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\x1b\\[([0-9]*)A"));
    return pattern;
}

// The digits before K are accepted but not captured, so each variant clears the whole last line.
const QRegularExpression &eraseLinePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\x1b\\[[0-9]*K"));
    return pattern;
}

// Upper bound in milliseconds for the blocking wait in killAndWait, so the window cannot freeze
// for longer than three seconds there.
constexpr int kKillWaitMs = 3000;

} // namespace

DialogFlashConsole::DialogFlashConsole(QWidget *parent)
    : QDialog(parent)
    , process(new QProcess(this))
{
    setObjectName(QStringLiteral("DialogFlashConsole"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    resize(700, 500);
    setWindowTitle(tr("Flashing Device"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    labelBanner = new QLabel(this);
    labelBanner->setObjectName(QStringLiteral("labelBanner"));
    labelBanner->setAlignment(Qt::AlignCenter);
    labelBanner->setMinimumHeight(40);
    QFont bannerFont = labelBanner->font();
    bannerFont.setPointSize(11);
    bannerFont.setWeight(QFont::Bold);
    labelBanner->setFont(bannerFont);
    labelBanner->hide();
    verticalLayout->addWidget(labelBanner);

    consoleOutput = new QAnsiTextEdit(this);
    consoleOutput->setObjectName(QStringLiteral("consoleOutput"));
    consoleOutput->setReadOnly(true);
    consoleOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    verticalLayout->addWidget(consoleOutput);

    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    buttonCopyLog = new QPushButton(tr("Copy log"), this);
    buttonCopyLog->setObjectName(QStringLiteral("buttonCopyLog"));
    buttonCancel = new QPushButton(tr("Cancel"), this);
    buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttonLayout->addWidget(buttonCopyLog);
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonLayout->addWidget(buttonCancel);
    verticalLayout->addLayout(buttonLayout);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Consolas is taken when installed. Otherwise the system's fixed font stays, unless it
    // resolves to a proportional one, which would break column alignment in tool output.
    if (QFontDatabase::families().contains(QStringLiteral("Consolas"))) {
        font.setFamily(QStringLiteral("Consolas"));
    } else if (!QFontInfo(font).fixedPitch()) {
        font.setFamily(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::Monospace);
    }
    consoleOutput->setFont(font);
    QPalette palette = consoleOutput->palette();
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(220, 220, 220));
    consoleOutput->setPalette(palette);

    // Error output joins standard output in the order it arrives, so reading the one channel in
    // onReadyReadOutput is enough.
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::readyReadStandardOutput, this, &DialogFlashConsole::onReadyReadOutput);
    connect(process, &QProcess::finished, this, &DialogFlashConsole::onProcessFinished);
    // A program that cannot be started never finishes: end the run as failed.
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by the finished signal and are reported
        // there. Handling them here too would end the run twice.
        if (error != QProcess::FailedToStart || !running)
            return;
        const QString program = currentIndex < commands.size() ? commands.at(currentIndex).program : QString();
        appendOutput(process->errorString() + QLatin1Char('\n'));
        endRun(false, tr("Flash failed: %1 could not be started.").arg(program));
    });
    connect(buttonCopyLog, &QPushButton::clicked, this, &DialogFlashConsole::onCopyLog);
    connect(buttonCancel, &QPushButton::clicked, this, &DialogFlashConsole::onCancelClicked);
}

// The process is a child object and still exists here, so it can be stopped while this object's
// slots are still valid.
DialogFlashConsole::~DialogFlashConsole()
{
    if (process->state() != QProcess::NotRunning)
        killAndWait();
}

// The queue and index are set before the first launch, and running is raised first as well,
// because the failure handler ignores errors while it is false. An empty list ends at once as a
// success.
void DialogFlashConsole::startCommands(const QList<FlashCommand> &list, const QString &title)
{
    setWindowTitle(tr("Flashing %1").arg(title));
    commands = list;
    currentIndex = 0;
    running = true;
    startNextCommand();
}

void DialogFlashConsole::startCommand(const QString &program, const QStringList &arguments, const QString &title)
{
    startCommands({FlashCommand{program, arguments}}, title);
}

// Called once per command, first from startCommands and then from onProcessFinished. An index past
// the last entry means that each command exited with 0.
void DialogFlashConsole::startNextCommand()
{
    if (currentIndex >= commands.size()) {
        endRun(true, tr("Flash successful. The device is rebooting."));
        return;
    }
    const FlashCommand &command = commands.at(currentIndex);
    QString line = command.program;
    for (const QString &argument : command.arguments)
        line += QLatin1Char(' ') + argument;
    // Output of the previous command may lack a final newline. This puts the "$ " line on a line
    // of its own.
    if (!consoleOutput->document()->lastBlock().text().isEmpty())
        appendOutput(QStringLiteral("\n"));
    appendOutput(QStringLiteral("$ ") + line + QLatin1Char('\n'));
    process->start(command.program, command.arguments, QIODevice::ReadWrite);
    // Closing the input gives the program end-of-file if it tries to read an answer, instead of
    // letting it wait forever. After a failed start there is no channel to close.
    if (process->state() != QProcess::NotRunning)
        process->closeWriteChannel();
}

// The state and the button are updated before the signal goes out, so a connected slot already
// sees isRunning() as false.
void DialogFlashConsole::endRun(bool success, const QString &text)
{
    running = false;
    showBanner(success, text);
    buttonCancel->setText(tr("Close"));
    emit flashFinished(success);
}

void DialogFlashConsole::appendOutput(const QString &text)
{
    if (text.isEmpty())
        return;
    // Each pass finds the nearest control code at or after p, inserts the plain text before it,
    // then applies the code and moves p past it.
    qsizetype p = 0;
    while (p < text.size()) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), p);
        const QRegularExpressionMatch up = cursorUpPattern().match(text, p);
        const QRegularExpressionMatch erase = eraseLinePattern().match(text, p);
        qsizetype m = text.size();
        if (cr >= 0)
            m = cr;
        if (up.hasMatch() && up.capturedStart() < m)
            m = up.capturedStart();
        if (erase.hasMatch() && erase.capturedStart() < m)
            m = erase.capturedStart();

        if (p < m) {
            const QString piece = text.mid(p, m - p);
            // A carriage return takes effect only when the next text arrives, which may be in a
            // later chunk. "50%\r60%" leaves "60%", while "done\r\n" keeps "done" because the text
            // after the return starts with a newline.
            if (pendingCarriageReturn) {
                pendingCarriageReturn = false;
                if (!piece.startsWith(QLatin1Char('\n')))
                    clearCurrentLine();
            }
            consoleOutput->moveCursor(QTextCursor::End);
            consoleOutput->insertAnsiText(piece);
        }
        if (m == text.size())
            break;
        if (m == cr) {
            pendingCarriageReturn = true;
            p = m + 1;
        } else if (up.hasMatch() && m == up.capturedStart()) {
            // A missing, zero or overflowing count fails the check and becomes 1.
            bool ok = false;
            int n = up.captured(1).toInt(&ok);
            if (!ok || n <= 0)
                n = 1;
            eraseLines(n);
            p = up.capturedEnd();
        } else {
            clearCurrentLine();
            p = erase.capturedEnd();
        }
    }
    consoleOutput->moveCursor(QTextCursor::End);
}

void DialogFlashConsole::clearCurrentLine()
{
    QTextCursor cursor(consoleOutput->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// Each pass removes the last line and the text of the line above it, leaving the cursor on that
// emptied line. With lines a, b, c, a count of 1 leaves a and an empty line, and a count of 2
// leaves one empty line.
void DialogFlashConsole::eraseLines(int count)
{
    QTextCursor cursor(consoleOutput->document());
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < count; ++i) {
        cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        // On the first line there is nothing above, so only its own text goes and further passes
        // change nothing.
        if (cursor.position() > 0) {
            cursor.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor);
            cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    }
}

void DialogFlashConsole::onReadyReadOutput()
{
    appendOutput(QString::fromUtf8(process->readAllStandardOutput()));
}

void DialogFlashConsole::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // The run may already have been ended, and a late signal must not start the next command or
    // report a second result.
    if (!running)
        return;
    // A crash carries the signal number, never 0; still, only a normal exit counts.
    if (exitCode == 0 && exitStatus == QProcess::NormalExit) {
        ++currentIndex;
        startNextCommand();
        return;
    }
    endRun(false, tr("Flash failed (exit code %1).").arg(exitCode));
}

void DialogFlashConsole::onCopyLog()
{
    // Copies what the view shows now: overwritten progress lines are gone and colours are dropped.
    QApplication::clipboard()->setText(consoleOutput->document()->toPlainText());
}

bool DialogFlashConsole::confirmCancel()
{
    return UiPrompt::warning(this, tr("Cancel Flashing"),
                             tr("Flashing is in progress. Stopping now may leave the device in an "
                                "inconsistent state. Are you sure you want to cancel?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

// The finished signal is delivered inside the wait, so onProcessFinished can run before this
// returns.
void DialogFlashConsole::killAndWait()
{
    // After a kill the wait only reaps the process; it is bounded all the same.
    process->kill();
    process->waitForFinished(kKillWaitMs);
}

void DialogFlashConsole::onCancelClicked()
{
    if (!running) {
        accept();
        return;
    }
    if (!confirmCancel())
        return;
    // running is cleared only after the kill. While it is still true, the finished signal from the
    // wait reaches endRun and listeners get flashFinished(false); clearing it first would silence
    // that.
    killAndWait();
    running = false;
    reject();
}

void DialogFlashConsole::closeEvent(QCloseEvent *event)
{
    if (!running) {
        event->accept();
        return;
    }
    // Ignoring the event keeps the window open and the command running.
    if (!confirmCancel()) {
        event->ignore();
        return;
    }
    killAndWait();
    running = false;
    event->accept();
}

// The label stays hidden until a run ends: green for success, red for failure.
void DialogFlashConsole::showBanner(bool success, const QString &text)
{
    labelBanner->setVisible(true);
    labelBanner->setText(text);
    labelBanner->setStyleSheet(
        success ? QStringLiteral("QLabel { background-color: #2e7d32; color: white; padding: 8px; border-radius: 4px; }")
                : QStringLiteral("QLabel { background-color: #c62828; color: white; padding: 8px; border-radius: 4px; }"));
}
