/*
 * Three forms for creating inputs in a room, all derived from NewIODialogBase, which receives the
 * room from their constructors. Each keeps pointers to its own widgets, sets their texts in
 * retranslate and creates the item when its button box is accepted. None of them depends on
 * another.
 */
#pragma once

#include "iodialogs/newiodialog.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace Havrel {
class IOBase;
class Room;
}

// A temperature sensor on the controller, found by its sensor address.
class DialogNewTemp : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewTemp(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewTemp() override;


private slots:
    // Connected by name through Qt's on_object_signal pattern, so this slot and the object name of
    // the button box must change together.
    void on_buttonBox_accepted();


private:
    void retranslate() override;

    // The widgets belong to the dialog's Qt object tree, which deletes them, so the destructor has
    // nothing to free.
    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QLabel *label_5 = nullptr;
    QSpinBox *spin_addr = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// An internal variable: a boolean, an integer or a text with its first value and
// its visible, editable and saved flags.
class DialogNewInternal : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewInternal(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewInternal() override;


private slots:
    void on_radioButton_text_clicked();
    void on_radioButton_int_clicked();
    void on_radioButton_bool_clicked();
    void on_buttonBox_accepted();


private:
    void retranslate() override;
    // Shared by the three radio button slots. A new kind needs a branch here and another in the OK
    // handler, as both test the same buttons.
    void updateValueEditor();

    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QRadioButton *radioButton_bool = nullptr;
    QRadioButton *radioButton_int = nullptr;
    QRadioButton *radioButton_text = nullptr;
    QLabel *label_2 = nullptr;
    // One editor for each kind; the one matching the checked radio button is shown and read.
    QCheckBox *value_bool = nullptr;
    QSpinBox *value_int = nullptr;
    QLineEdit *value_text = nullptr;
    QCheckBox *checkBox_visible = nullptr;
    QCheckBox *checkBox_rw = nullptr;
    QCheckBox *checkBox_save = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// A scenario: a virtual button of the user interfaces that rules react to.
class DialogNewScenario : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewScenario(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewScenario() override;


private slots:
    void on_buttonBox_accepted();


private:
    void retranslate() override;

    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QCheckBox *checkBox_visible = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
