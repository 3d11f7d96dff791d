/*
 * Builds the message boxes around a tool update: a Yes/No question and a warning that carries the
 * error text. Both are allocated with new and returned unshown, with captions translated under the
 * context "ToolUpdatePrompt".
 */
#include "flasher/toolupdateprompt.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ToolUpdatePrompt {

QMessageBox *askToUpdate(const QString &tool, const QString &latest, const QString &installed, QWidget *parent)
{
    // The three-argument arg() fills %1 to %3 in a single pass, so a "%2" inside a tool name is
    // not replaced in turn.
    auto *box = new QMessageBox(QMessageBox::Question,
                                QCoreApplication::translate("ToolUpdatePrompt", "Update %1").arg(tool),
                                QCoreApplication::translate("ToolUpdatePrompt",
                                                            "A newer %1 is available: %2 (installed: %3).\n\n"
                                                            "Download and use it?\nIf you decline, the installed "
                                                            "one is used.")
                                    .arg(tool, latest, installed),
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

QMessageBox *updateFailedBox(const QString &error, QWidget *parent)
{
    auto *box = new QMessageBox(
        QMessageBox::Warning, QCoreApplication::translate("ToolUpdatePrompt", "Update failed"),
        QCoreApplication::translate("ToolUpdatePrompt", "The tool was not updated; the installed one is used.")
            + QLatin1Char('\n') + error,
        QMessageBox::Ok, parent);
    // Qt would otherwise guess the format and might render an error containing tags as rich text.
    box->setTextFormat(Qt::PlainText);
    return box;
}

} // namespace ToolUpdatePrompt
