#pragma once

#include "iodialogs/newiodialog.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace Havrel {
class IOBase;
class Room;
}

// A roller shutter on two controller outputs (up, down): a simple one with one
// travel time or a "smart" one with both, optionally driven by impulses.
class DialogNewVolet : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewVolet(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewVolet() override;


private slots:
    void on_check_smart_stateChanged(int state);
    void on_buttonBox_accepted();


private:
    void buildForm();
    void retranslate() override;


    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QCheckBox *check_smart = nullptr;
    QCheckBox *check_impulse = nullptr;
    QCheckBox *check841 = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *spin_var_up = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *spin_var_down = nullptr;
    QLabel *label_time_up = nullptr;
    QSpinBox *spin_time_up = nullptr;
    QLabel *label_time_down = nullptr;
    QSpinBox *spin_time_down = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
