#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The two boxes of a flash tool update. Each is new and not shown: the caller runs
// it modally and deletes it.
namespace ToolUpdatePrompt {

// Yes or No: a newer release of the tool is offered.
QMessageBox *askToUpdate(const QString &tool, const QString &latest, const QString &installed, QWidget *parent);
// An accepted update failed; the installed tool is used.
QMessageBox *updateFailedBox(const QString &error, QWidget *parent);

} // namespace ToolUpdatePrompt
