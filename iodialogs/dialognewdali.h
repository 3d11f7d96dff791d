#pragma once

#include "iodialogs/newiodialog.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace Havrel {
class IOBase;
class Room;
}

// One light behind the controller's DALI master: a DALI device, a DALI group or
// a DMX channel (stored 100 above its number). On and Off try the address first.
class DialogNewDali : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewDali(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewDali() override;


private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void on_buttonBox_accepted();


private:
    void buildForm();
    void retranslate() override;
    int addressValue() const;
    void sendTest(int level);


    QGroupBox *groupBox = nullptr;
    QRadioButton *radioDALI = nullptr;
    QRadioButton *radioDMX = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QCheckBox *check_group = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *spin_addr = nullptr;
    QPushButton *pushButton = nullptr;
    QPushButton *pushButton_2 = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *spin_time = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// A colour light of three DALI or DMX channels (red, green, blue), each with its
// own address, group flag and test buttons.
class DialogNewDaliRGB : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewDaliRGB(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewDaliRGB() override;


private slots:
    void on_pushButton_blue_off_clicked();
    void on_pushButton_blue_on_clicked();
    void on_pushButton_greenoff_clicked();
    void on_pushButton_green_on_clicked();
    void on_pushButton_red_off_clicked();
    void on_pushButton_red_on_clicked();
    void on_buttonBox_accepted();


private:
    struct Channel
    {
        QCheckBox *group = nullptr;
        QLabel *label = nullptr;
        QSpinBox *address = nullptr;
        QPushButton *on = nullptr;
        QPushButton *off = nullptr;
    };
    void buildForm();
    void retranslate() override;
    int addressValue(const Channel &channel) const;
    void sendTest(const Channel &channel, int level);


    QGroupBox *groupBox = nullptr;
    QRadioButton *radioDALI = nullptr;
    QRadioButton *radioDMX = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *spin_time = nullptr;
    Channel m_red, m_green, m_blue;
    QLabel *label_3 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
