#pragma once

#include "iodialogs/newiodialog.h"

#include <functional>

class DialogDetectSqueezebox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// An audio player: a Squeezebox player of a media server (found by the
// discovery or typed) or a Roon zone.
class DialogNewAudio : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewAudio(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewAudio() override;

    // Lets the opener (and tests) set up each discovery dialog before it runs.
    void setDiscoverySetup(std::function<void(DialogDetectSqueezebox *)> setup) { m_discoverySetup = std::move(setup); }

private slots:
    void on_pushButton_clicked();
    void on_buttonBox_accepted();

private:
    void retranslate() override;

    std::function<void(DialogDetectSqueezebox *)> m_discoverySetup;
    QLabel *label = nullptr;
    QLineEdit *edit_name = nullptr;
    QTabWidget *tabWidget = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *edit_ip = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *edit_mac = nullptr;
    QPushButton *pushButton = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_5 = nullptr;
    QLineEdit *edit_roon_zid = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_error_empty = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// An A/V receiver of one of six models at a host address.
class DialogNewAVReceiver : public NewIODialogBase
{
    Q_OBJECT
public:
    explicit DialogNewAVReceiver(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewAVReceiver() override;

private slots:
    void on_buttonBox_accepted();

private:
    void retranslate() override;

    QLabel *label = nullptr;
    QLineEdit *lineEditName = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *comboBoxType = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *lineEditHost = nullptr;
    QLabel *labelError = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
