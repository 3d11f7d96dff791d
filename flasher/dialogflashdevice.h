/*
 * Takes the user's choices through private slots and gives them out as a validity check with a
 * message and as a DeviceConfig. The boards, the releases and the local firmware path are kept as
 * members, so slots and helpers can share them from one event to the next. The flashing itself is
 * left to a FlashRun, which the form owns together with its RunHost.
 */
#pragma once

#include "flasher/core/boardprofile.h"
#include "flasher/core/configimage.h"
#include "flasher/core/firmwaremanager.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

// Forward declarations are enough because the class holds these types through pointers; the source
// file needs the full definitions.
class FlashRun;
class FlashToolManager;
class QMessageBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QWidget;

// The form with which a wall panel is prepared: board, firmware, the panel's network
// and server settings, serial port and flash tool. Run modally.
class DialogFlashDevice : public QDialog
{
    Q_OBJECT
public:
    explicit DialogFlashDevice(QWidget *parent = nullptr);
    // Defined in the source file because the unique_ptr members point to types that are incomplete
    // here; a destructor defaulted in this header would not compile.
    ~DialogFlashDevice() override;

    bool validateInputs(QString *message);
    DeviceConfig deviceConfig() const;
    void setBusy(bool busy);
    void updateToolStatus();

    static bool isValidIPv4(const QString &text);

private slots:
    // QComboBox reports index -1 when it is emptied or its selection is cleared, so test the index
    // before using it as a position in a list.
    void onBoardChanged(int index);
    void onFirmwareSourceChanged();
    void onBrowseFirmware();
    void onNetInterfaceChanged(int index);
    void onIpConfigChanged(int index);
    void onAutoDiscoveryToggled(bool checked);
    void onRefreshSerialPorts();
    void onBrowseTool();
    void onFlashClicked();
    void onSaveConfigClicked();
    void onOpenInstructions();

private:
    void buildForm();
    void loadBoards();
    void applyBoard(const BoardProfile &board);
    void fetchFirmwareVersions();
    void refreshSerialPorts();
    void updateNetInterfaceFields();
    void updateIpConfigFields();
    void updateServerFields();
    const BoardProfile *currentBoard() const;

    // The flash run itself lives in flasher_core; the form answers its questions.
    class RunHost;
    // Declared outside the slots section, so it can be connected by member pointer or lambda but
    // not with the SLOT() macro.
    void onCancelFlashClicked();
    // Runs a box made elsewhere modally, deletes it and gives the button it ended with.
    int runOwnedBox(QMessageBox *box);

    // A pointer to an element is valid only until the vector grows or is refilled.
    std::vector<BoardProfile> boards;
    QList<FirmwareRelease> releases;
    int releaseQuery = 0;
    QString localFirmwarePath;
    FirmwareManager *firmwareManager = nullptr;
    FlashToolManager *toolManager = nullptr;
    QPushButton *cancelButton = nullptr;
    QTimer *serialRefreshTimer = nullptr;
    // Members are destroyed in reverse order, so flashRun goes before runHost, and both go before
    // QDialog deletes its child widgets. Swapping the two lines would let a run outlive its host.
    std::unique_ptr<RunHost> runHost;
    std::unique_ptr<FlashRun> flashRun;

    // The form.
    QComboBox *comboBoard = nullptr;
    QRadioButton *radioDownload = nullptr;
    QRadioButton *radioLocalFile = nullptr;
    QComboBox *comboFirmwareVersion = nullptr;
    QPushButton *buttonBrowseFirmware = nullptr;
    QLabel *labelFirmwareFile = nullptr;
    QLabel *labelFirmwareInfo = nullptr;
    QProgressBar *progressFirmware = nullptr;
    QComboBox *comboNetInterface = nullptr;
    QLabel *labelWifiSsid = nullptr;
    QLineEdit *editWifiSsid = nullptr;
    QLabel *labelWifiPass = nullptr;
    QLineEdit *editWifiPassword = nullptr;
    QComboBox *comboIpConfig = nullptr;
    QList<QWidget *> staticRows;
    QLineEdit *editStaticIp = nullptr;
    QLineEdit *editStaticMask = nullptr;
    QLineEdit *editStaticGateway = nullptr;
    QLineEdit *editStaticDns = nullptr;
    QCheckBox *checkAutoDiscovery = nullptr;
    QLabel *labelServerHost = nullptr;
    QLineEdit *editServerHost = nullptr;
    QLabel *labelServerPort = nullptr;
    QSpinBox *spinServerPort = nullptr;
    QCheckBox *checkSsl = nullptr;
    QGroupBox *groupSerialPort = nullptr;
    QComboBox *comboSerialPort = nullptr;
    QPushButton *buttonRefreshPorts = nullptr;
    QCheckBox *checkEraseFlash = nullptr;
    QGroupBox *groupToolStatus = nullptr;
    QLabel *labelToolStatus = nullptr;
    QPushButton *buttonBrowseTool = nullptr;
    QLabel *labelUnsupportedOs = nullptr;
    QPushButton *buttonSaveConfig = nullptr;
    QPushButton *buttonOpenInstructions = nullptr;
    QPushButton *buttonFlash = nullptr;
    QPushButton *buttonClose = nullptr;
};
