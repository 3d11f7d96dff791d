/*
 * Sends each prompt to the installed handler if there is one, and otherwise to Qt's modal box or
 * file dialog. The three prompts share a single stored handler.
 */
#include "wizardprompt.h"

#include <QFileDialog>

namespace WizardPrompt {

namespace {

Handler &handler()
{
    // Built on first use, so it is ready however early setHandler() is called.
    static Handler h;
    return h;
}

} // namespace

void setHandler(Handler h)
{
    handler() = std::move(h);
}

void warning(QWidget *parent, const QString &title, const QString &text)
{
    if (handler()) {
        handler()(Kind::Warning, title, text, nullptr);
        return;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

bool question(QWidget *parent, const QString &title, const QString &text)
{
    // Any answer other than Yes counts as no.
    if (handler())
        return handler()(Kind::Question, title, text, nullptr) == QMessageBox::Yes;
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes;
}

QString openFile(QWidget *parent, const QString &title, const QString &folder)
{
    if (handler()) {
        // Stays empty unless the handler fills it, matching a cancelled dialog.
        QString file;
        handler()(Kind::OpenFile, title, folder, &file);
        return file;
    }
    return QFileDialog::getOpenFileName(parent, title, folder);
}

} // namespace WizardPrompt
