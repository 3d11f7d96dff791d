#pragma once

#include "iodialogs/newiodialog.h"

#include <string>

class FormAnalogProperties;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// A web IO: an input read from a document the server downloads from a URL, or an
// output driven through a URL. The kind, from the add menu, fixes the IO type.
class DialogNewWebIO : public NewIODialogBase
{
    Q_OBJECT
public:
    enum Kind {
        Light = 2,
        LightRGB = 5,
        Temperature = 6,
        StringInput = 14,
        StringOutput = 15,
        AnalogInput = 16,
        AnalogOutput = 17,
    };

    DialogNewWebIO(Havrel::Room *room, int kind, QWidget *parent = nullptr);
    ~DialogNewWebIO() override;

    std::string getIOType() const { return m_ioType; }

private slots:
    void on_buttonBox_accepted();

private:
    void retranslate() override;

    int m_kind = 0;
    std::string m_ioType;
    FormAnalogProperties *m_scaling = nullptr;

    QGroupBox *groupBox = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *edit_name = nullptr;
    QLabel *io_type_label = nullptr;
    QComboBox *io_type = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_url = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *data_type = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *edit_path = nullptr;
    QLabel *label_5 = nullptr;
    QSpinBox *spin_frequency = nullptr;
    QLabel *label_value_on = nullptr;
    QLineEdit *edit_value_on = nullptr;
    QLabel *label_value_off = nullptr;
    QLineEdit *edit_value_off = nullptr;
    QLabel *label_info = nullptr;
    QLabel *label_error_empty = nullptr;
    QLabel *label_error_url_empty = nullptr;
    QLabel *label_error_path_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
