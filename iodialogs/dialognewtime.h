#pragma once

#include "iodialogs/newiodialog.h"

class QCheckBox;
class QDateTimeEdit;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

namespace Havrel {
class IOBase;
class Room;
}

// A time input: an event at a time of day or at a date and time, a timer, or a
// weekly time range (whose ranges are set from the new item's context menu).
class DialogNewTime : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewTime(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewTime() override;


private slots:
    void on_check_datetime_clicked();
    void on_check_time_clicked();
    void on_buttonBox_accepted();


private:
    void retranslate() override;
    void updateEditors();

    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QTabWidget *tab_model = nullptr;
    QRadioButton *check_time = nullptr;
    QLabel *label_2 = nullptr;
    QTimeEdit *heure = nullptr;
    QRadioButton *check_datetime = nullptr;
    QLabel *label_3 = nullptr;
    QDateTimeEdit *date_heure = nullptr;
    QLabel *label_6 = nullptr;
    QTimeEdit *timer = nullptr;
    QCheckBox *checkBoxAutoBoot = nullptr;
    QCheckBox *checkBoxAutoRestart = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
