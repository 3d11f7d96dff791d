#pragma once

// Pieces every new-IO dialog shares: the window set-up, the help and error
// labels, the text conversions and the controller link calls.

#include <QString>

#include <string>

#include "model/params.h"
#include "model/textutils.h"

class FormAnalogProperties;
class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QWidget;

namespace Havrel {
class IOBase;
}

namespace NewIODialog {

// No context-help button, modal, normal font weight, the window icon.
void setUpWindow(QDialog *dialog, const QString &iconPath);

// Word-wrapped rich text in grey italics.
QLabel *helpLabel(QWidget *parent);
// Red text, hidden until a refusal shows it.
QLabel *errorLabel(QWidget *parent);

// A widget of the form, found again by its object name.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The OK and Cancel box at the foot of the form, after a sunken line when asked.
// Cancel rejects; OK reaches the dialog's on_buttonBox_accepted() by name only.
QDialogButtonBox *addButtonBox(QDialog *dialog, QBoxLayout *layout, bool withLine);

inline std::string decimal(int value) { return std::to_string(value); }
inline std::string flag(bool on) { return on ? "true" : "false"; }
// A number the installer typed into a field of that many decimals: fixed
// notation, C locale, trailing zeros trimmed, never the six-digit exponent form.
std::string typedNumber(double value, int decimals);

// "unit", "coeff_a", "coeff_b" and, when asked, "step" from the scaling form.
void addScaling(Params &params, const FormAnalogProperties *scaling, bool withStep);

// Gives the IO the 750-841 addressing flag of its controller host; a host seen
// for the first time is entered as using it.
void applyWago841(Havrel::IOBase *io);

// Hands a command to the controller link without waiting for an answer; a
// disconnected link refuses it with its own error.
void sendToController(const QString &command);

} // namespace NewIODialog

#include <QDialog>

class QEvent;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;

namespace Havrel {
class Room;
}

// What every new-IO dialog keeps: the room it creates in (not owned) and the IO
// it created there (owned by the room; null until OK succeeded). A language
// change applies the form's texts again through retranslate().
class NewIODialogBase : public QDialog
{
    Q_OBJECT
public:
    Havrel::IOBase *getIO() const { return m_io; }

protected:
    NewIODialogBase(Havrel::Room *room, QWidget *parent);
    virtual void retranslate() = 0;

    // The usual top of a form: the group box with the name's label and line edit
    // ("groupBox", "label", "edit_name"), the dialog's layout below it.
    struct Frame
    {
        QVBoxLayout *top;
        QGroupBox *groupBox;
        QVBoxLayout *box;
        QLabel *label;
        QLineEdit *name;
    };
    Frame buildFrame(const char *objectName);
    void changeEvent(QEvent *event) override;

    Havrel::Room *m_room = nullptr;
    Havrel::IOBase *m_io = nullptr;
};
