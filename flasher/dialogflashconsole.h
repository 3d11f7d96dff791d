#pragma once

#include "flasher/core/flashcommands.h"

#include <QDialog>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

class QAnsiTextEdit;
class QLabel;
class QPushButton;

// The window in which a flash happens: runs its commands one after the other on one
// process, shows their output live and reports once whether every one exited with 0.
class DialogFlashConsole : public QDialog
{
    Q_OBJECT
public:
    explicit DialogFlashConsole(QWidget *parent = nullptr);
    ~DialogFlashConsole() override;

    void startCommands(const QList<FlashCommand> &commands, const QString &title);
    void startCommand(const QString &program, const QStringList &arguments, const QString &title);

    bool isRunning() const { return running; }
    QList<FlashCommand> commandList() const { return commands; }
    QAnsiTextEdit *consoleView() const { return consoleOutput; }

    // Every text shown goes through here: carriage returns, cursor-up and
    // erase-line are handled on the document, the rest goes to the view.
    void appendOutput(const QString &text);

signals:
    void flashFinished(bool success);

private slots:
    void onReadyReadOutput();
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onCopyLog();
    void onCancelClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startNextCommand();
    void endRun(bool success, const QString &text);
    void showBanner(bool success, const QString &text);
    bool confirmCancel();
    void killAndWait();
    void clearCurrentLine();
    void eraseLines(int count);

    QLabel *labelBanner = nullptr;
    QAnsiTextEdit *consoleOutput = nullptr;
    QPushButton *buttonCopyLog = nullptr;
    QPushButton *buttonCancel = nullptr;
    QProcess *process = nullptr;
    bool running = false;
    bool pendingCarriageReturn = false;
    QList<FlashCommand> commands;
    int currentIndex = 0;
};
