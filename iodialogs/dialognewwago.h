#pragma once

#include "iodialogs/newiodialog.h"
#include <QPointer>
#include <QString>

#include <string>

class QAbstractButton;
class QAnimationLabel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace Havrel {
class IOBase;
class Room;
}

// A digital IO wired to the controller: a wall switch on an input (kind 1) or a
// light on an output (kind 2). Outputs can be switched from the dialog; inputs are
// found by pressing the switch while the dialog listens for the controller's report.
// "Ok, next" closes the dialog so that its opener starts the next one.
class DialogNewWago : public NewIODialogBase
{
    Q_OBJECT
public:
    DialogNewWago(int kind, Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewWago() override;

    std::string getIOType() const { return m_ioType; }
    bool isNextRequested() const { return m_nextRequested; }
    bool isDetecting() const { return m_detecting; }

    // Closing the dialog, however, ends a running detection first.
    void done(int result) override;

private slots:
    void on_check841_stateChanged(int state);
    void on_checkKNX_stateChanged(int state);
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_button_test_disable_clicked();
    void on_button_test_enable_clicked();
    void on_button_detect_clicked();
    void on_buttonBox_accepted();
    void processUDPRequest(QString &command, QString response);


private:
    void buildForm();
    void retranslate() override;
    void sendTestOutput(bool on);
    void startDetection();
    void stopDetection();
    bool acceptInput();

    std::string m_ioType;
    bool m_detecting = false;
    bool m_nextRequested = false;
    bool m_cursorOverridden = false;
    QPointer<QAnimationLabel> m_animation;

    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *spin_var = nullptr;
    QComboBox *comboBox = nullptr;
    QLabel *label_3 = nullptr;
    QCheckBox *checkKNX = nullptr;
    QCheckBox *check841 = nullptr;
    QLabel *label_4 = nullptr;
    QStackedWidget *pager = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QPushButton *button_test_enable = nullptr;
    QPushButton *button_test_disable = nullptr;
    QLabel *label_5 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QPushButton *button_detect = nullptr;
    QLabel *label_7 = nullptr;
    QVBoxLayout *spinnerLayout = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *m_okNext = nullptr;
};
