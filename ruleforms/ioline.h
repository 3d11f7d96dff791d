#pragma once

#include <QSizePolicy>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Havrel {
class IOBase;
}

// The line of the standard forms that says which room and IO an entry concerns:
// room picture, room name, an arrow, the IO's name.
struct IOLine
{
    QLabel *roomIcon = nullptr;
    QLabel *roomName = nullptr;
    QLabel *itemName = nullptr;

    // Adds the line and the fixed gap under it to the layout.
    void build(QWidget *parent, QBoxLayout *layout);
    // The designer texts, shown until the next load.
    void retranslate();
    // Shows the IO; the room line shows the last room holding it (among its outputs
    // or its inputs) and stays as it was when no room holds it.
    void show(const Havrel::IOBase *io, bool amongOutputs);
};

// The value field of the standard forms: the line edit "editValue" and, beside it,
// the value-menu button "buttonMore", in a row layout of the given name.
QHBoxLayout *buildValueField(QWidget *parent, const char *layoutName, QSizePolicy::Policy buttonPolicy,
                             QLineEdit *&edit, QPushButton *&more);
