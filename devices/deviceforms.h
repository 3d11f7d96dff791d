#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace Havrel {
class IOBase;
}

// Pieces the device dialogs share.

// "name (id) - room" of an IO; the room is empty when no room holds it.
QString ioDescription(const Havrel::IOBase *io);
// A word-wrapped hint in the placeholder colour, a little smaller than the text.
QLabel *hintLabel(const QString &hint, QWidget *parent);
// The editor with its hint under it (no hint line for an empty hint).
QWidget *editorWithHint(QWidget *editor, const QString &hint, QWidget *parent);
// Object name "labelError", word-wrapped red italics, hidden until an error shows.
void styleErrorLabel(QLabel *label);
