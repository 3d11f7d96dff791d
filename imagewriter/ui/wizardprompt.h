#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box and file chooser of the wizard goes through here, so that
// tests answer them instead of a modal loop.
namespace WizardPrompt {

enum class Kind { Warning, Question, OpenFile };

// Answers a prompt: for a question the button, for a file chooser the path
// in *file (empty: cancelled).
using Handler = std::function<QMessageBox::StandardButton(Kind kind, const QString &title, const QString &text, QString *file)>;

void setHandler(Handler handler); // tests only; an empty handler restores the real boxes

void warning(QWidget *parent, const QString &title, const QString &text);
bool question(QWidget *parent, const QString &title, const QString &text);
QString openFile(QWidget *parent, const QString &title, const QString &folder);

} // namespace WizardPrompt
