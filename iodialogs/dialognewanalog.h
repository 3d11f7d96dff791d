/*
 * Declares the form that creates an analog IO in a room. The room goes to the base class, the
 * chosen kind is kept in m_ioType, and the input widgets hold the values that end up as
 * parameters.
 */
#pragma once

#include "iodialogs/newiodialog.h"

#include <string>

class FormAnalogProperties;
class QDoubleSpinBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// An analog input or output of the controller with the scaling from the raw
// controller value to the displayed one.
class DialogNewAnalog : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewAnalog(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewAnalog() override;

    // Empty until the entries pass validation on OK, then "WIAnalog" or "WOAnalog".
    std::string getIOType() const { return m_ioType; }

private slots:
    void on_buttonBox_accepted();
    // The argument isn't used: the slot reads radio_output instead.
    void on_radio_input_toggled(bool checked);

private:
    void retranslate() override;

    std::string m_ioType;
    FormAnalogProperties *m_scaling = nullptr;

    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *edit_name = nullptr;
    QSpinBox *spin_var = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QRadioButton *radio_input = nullptr;
    QRadioButton *radio_output = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *spin_WagoMax = nullptr;
    QLabel *label_5 = nullptr;
    QDoubleSpinBox *spin_UsrMax = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
