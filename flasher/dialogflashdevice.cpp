/*
 * Collects the board, firmware, network, server and serial settings in one form, then starts a
 * flash or writes the settings to a config file. The selected board drives the form: it decides
 * which sections show, which releases are fetched and which tool is looked up. Both actions call
 * validateInputs first. A flash is then handed to FlashRun, which reads the form and shows
 * prompts, progress and the console through RunHost, while saving builds the config image here.
 * The rows of the board and release boxes match the indexes of boards and releases, so each pair
 * must be filled together.
 */
#include "flasher/dialogflashdevice.h"

#include "flasher/core/flashrun.h"
#include "flasher/core/flashtoolmanager.h"
#include "flasher/dialogflashconsole.h"
#include "flasher/toolupdateprompt.h"
#include "widgets/uiprompt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>

namespace {

// Names a widget or layout and returns the same pointer with its own type, so that creating,
// naming and storing fit in one expression.
template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// Adapter through which FlashRun reaches the form. As a nested class it can read the dialog's
// private widgets. It keeps no copies, so each getter returns what the form holds at the moment of
// the call.
class DialogFlashDevice::RunHost : public FlashRunHost
{
public:
    explicit RunHost(DialogFlashDevice *dialog)
        : d(dialog)
    {
    }

    const BoardProfile *board() const override { return d->currentBoard(); }
    bool downloadSelected() const override { return d->radioDownload->isChecked(); }
    bool localFileSelected() const override { return d->radioLocalFile->isChecked(); }
    // The pointer leads into the dialog's releases list and is valid only until that list changes,
    // which happens when a board is selected. While the box shows "Loading..." or "No releases
    // found" its index is 0 but the list is empty, so the result is null.
    const FirmwareRelease *selectedRelease() const override
    {
        const int index = d->comboFirmwareVersion->currentIndex();
        return index >= 0 && index < d->releases.size() ? &d->releases.at(index) : nullptr;
    }
    QString localFirmwarePath() const override { return d->localFirmwarePath; }
    DeviceConfig deviceConfig() const override { return d->deviceConfig(); }
    // The item data holds the system location of the port, not the label shown to the user.
    // Without a selected port the string is empty.
    QString serialPort() const override { return d->comboSerialPort->currentData().toString(); }
    bool eraseFirst() const override { return d->checkEraseFlash->isChecked(); }

    void setBusy(bool busy) override { d->setBusy(busy); }
    void showCancel() override { d->cancelButton->show(); }
    void hideCancel() override { d->cancelButton->hide(); }
    void toolChanged() override { d->updateToolStatus(); }

    bool question(const QString &title, const QString &text) override
    {
        return UiPrompt::question(d, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    void warning(const QString &title, const QString &text) override { UiPrompt::warning(d, title, text); }
    void critical(const QString &title, const QString &text) override { UiPrompt::critical(d, title, text); }
    // Only Yes counts as consent. Closing the box or choosing another button declines the update.
    bool askToolUpdate(const QString &tool, const QString &latest, const QString &installed) override
    {
        return d->runOwnedBox(ToolUpdatePrompt::askToUpdate(tool, latest, installed, d)) == QMessageBox::Yes;
    }
    void toolUpdateFailed(const QString &error) override
    {
        d->runOwnedBox(ToolUpdatePrompt::updateFailedBox(error, d));
    }
    void runConsole(const QList<FlashCommand> &commands, const QString &title, const QStringList &notes) override
    {
        // The notes go in before the first command is started, so they stand above its "$ " line
        // in the log.
        auto *console = new DialogFlashConsole(d);
        for (const QString &note : notes)
            console->appendOutput(note + QLatin1Char('\n'));
        if (commands.size() == 1)
            console->startCommand(commands.first().program, commands.first().arguments, title);
        else
            console->startCommands(commands, title);
        connect(console, &DialogFlashConsole::flashFinished, d, [this] { d->setBusy(false); });
        // Blocks in a nested event loop until the console is closed. deleteLater then removes it
        // once control is back in an event loop, when no console code is still on the stack.
        UiPrompt::exec(console);
        console->deleteLater();
    }

private:
    DialogFlashDevice *d;
};

// flashRun receives the raw pointer from runHost and both managers, so these must be constructed
// before it. Members are built in the order the class declares them, whatever the order of this
// list, so the declarations must keep that order.
DialogFlashDevice::DialogFlashDevice(QWidget *parent)
    : QDialog(parent)
    , firmwareManager(new FirmwareManager(this))
    , toolManager(new FlashToolManager(this))
    , serialRefreshTimer(new QTimer(this))
    , runHost(std::make_unique<RunHost>(this))
    , flashRun(std::make_unique<FlashRun>(runHost.get(), firmwareManager, toolManager))
{
    // The widgets must exist before they can be connected below.
    buildForm();

    connect(comboBoard, qOverload<int>(&QComboBox::currentIndexChanged), this, &DialogFlashDevice::onBoardChanged);
    // Switching the source toggles both buttons, so the slot runs twice. That does no harm,
    // because it only reads the state and sets it again.
    connect(radioDownload, &QRadioButton::toggled, this, &DialogFlashDevice::onFirmwareSourceChanged);
    connect(radioLocalFile, &QRadioButton::toggled, this, &DialogFlashDevice::onFirmwareSourceChanged);
    connect(buttonBrowseFirmware, &QPushButton::clicked, this, &DialogFlashDevice::onBrowseFirmware);
    connect(comboNetInterface, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DialogFlashDevice::onNetInterfaceChanged);
    connect(comboIpConfig, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DialogFlashDevice::onIpConfigChanged);
    connect(checkAutoDiscovery, &QCheckBox::toggled, this, &DialogFlashDevice::onAutoDiscoveryToggled);
    connect(buttonRefreshPorts, &QPushButton::clicked, this, &DialogFlashDevice::onRefreshSerialPorts);
    connect(serialRefreshTimer, &QTimer::timeout, this, &DialogFlashDevice::refreshSerialPorts);
    connect(buttonBrowseTool, &QPushButton::clicked, this, &DialogFlashDevice::onBrowseTool);
    connect(buttonFlash, &QPushButton::clicked, this, &DialogFlashDevice::onFlashClicked);
    connect(buttonSaveConfig, &QPushButton::clicked, this, &DialogFlashDevice::onSaveConfigClicked);
    connect(buttonOpenInstructions, &QPushButton::clicked, this, &DialogFlashDevice::onOpenInstructions);
    connect(buttonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancelButton, &QPushButton::clicked, this, &DialogFlashDevice::onCancelFlashClicked);
    connect(firmwareManager, &FirmwareManager::downloadProgress, this, [this](qlonglong received, qlonglong total) {
        // Without a positive total there is no scale to draw against, so the bar is left as it
        // was.
        if (total <= 0)
            return;
        progressFirmware->setMaximum(int(qMin<qlonglong>(total, std::numeric_limits<int>::max())));
        progressFirmware->setValue(int(qMin(received, total)));
    });
    serialRefreshTimer->setObjectName(QStringLiteral("serialRefreshTimer"));
    // The timer is only configured here. applyBoard starts it for boards that need a serial port
    // and stops it for the others.
    serialRefreshTimer->setInterval(2000);

    // No signal has fired for the initial selections, so the dependent rows are brought into line
    // by hand. Boards are loaded last, when the widgets that applyBoard touches are ready.
    updateNetInterfaceFields();
    updateIpConfigFields();
    updateServerFields();
    loadBoards();
}

// Defined in this file because the unique pointers need the complete types to delete them, and
// RunHost is complete only here.
DialogFlashDevice::~DialogFlashDevice() = default;

// Creates the widgets and layouts and sets their starting state. Apart from the password toggle it
// connects nothing, so setting defaults here triggers none of the dialog's slots.
void DialogFlashDevice::buildForm()
{
    setObjectName(QStringLiteral("DialogFlashDevice"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Flash Remote UI Device"));
    setModal(true);
    resize(650, 750);

    auto *mainLayout = named(new QVBoxLayout(this), "mainLayout");
    auto *scrollArea = named(new QScrollArea(this), "scrollArea");
    scrollArea->setWidgetResizable(true);
    auto *contents = named(new QWidget, "scrollAreaWidgetContents");
    auto *scrollLayout = named(new QVBoxLayout(contents), "scrollLayout");
    // The scroll area takes ownership of the contents here. The layout has to be set on the
    // contents before this call, or the widget would not become visible.
    scrollArea->setWidget(contents);
    mainLayout->addWidget(scrollArea);

    // 1. Board
    auto *groupBoard = named(new QGroupBox(tr("1. Select Board"), contents), "groupBoard");
    auto *boardLayout = named(new QHBoxLayout(groupBoard), "boardLayout");
    boardLayout->addWidget(named(new QLabel(tr("Board:"), groupBoard), "labelBoard"));
    comboBoard = named(new QComboBox(groupBoard), "comboBoard");
    comboBoard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    boardLayout->addWidget(comboBoard, 1);
    scrollLayout->addWidget(groupBoard);

    // 2. Firmware
    auto *groupFirmware = named(new QGroupBox(tr("2. Firmware"), contents), "groupFirmware");
    auto *firmwareMainLayout = named(new QVBoxLayout(groupFirmware), "firmwareMainLayout");
    auto *firmwareRadioLayout = named(new QHBoxLayout, "firmwareRadioLayout");
    radioDownload = named(new QRadioButton(tr("Download latest"), groupFirmware), "radioDownload");
    radioDownload->setChecked(true);
    comboFirmwareVersion = named(new QComboBox(groupFirmware), "comboFirmwareVersion");
    comboFirmwareVersion->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    firmwareRadioLayout->addWidget(radioDownload);
    firmwareRadioLayout->addWidget(comboFirmwareVersion, 1);
    firmwareMainLayout->addLayout(firmwareRadioLayout);
    auto *firmwareLocalLayout = named(new QHBoxLayout, "firmwareLocalLayout");
    radioLocalFile = named(new QRadioButton(tr("Use local file"), groupFirmware), "radioLocalFile");
    buttonBrowseFirmware = named(new QPushButton(tr("Browse..."), groupFirmware), "buttonBrowseFirmware");
    labelFirmwareFile = named(new QLabel(tr("No file selected"), groupFirmware), "labelFirmwareFile");
    labelFirmwareFile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    firmwareLocalLayout->addWidget(radioLocalFile);
    firmwareLocalLayout->addWidget(buttonBrowseFirmware);
    firmwareLocalLayout->addWidget(labelFirmwareFile, 1);
    firmwareMainLayout->addLayout(firmwareLocalLayout);
    auto *firmwareInfoLayout = named(new QHBoxLayout, "firmwareInfoLayout");
    labelFirmwareInfo = named(new QLabel(groupFirmware), "labelFirmwareInfo");
    labelFirmwareInfo->setStyleSheet(QStringLiteral("color: #555;"));
    firmwareInfoLayout->addWidget(labelFirmwareInfo);
    firmwareMainLayout->addLayout(firmwareInfoLayout);
    progressFirmware = named(new QProgressBar(groupFirmware), "progressFirmware");
    // The bar and the cancel button below start hidden. setBusy shows the bar during a run, while
    // the cancel button is shown only when FlashRun asks for it through showCancel.
    progressFirmware->setValue(0);
    progressFirmware->hide();
    firmwareMainLayout->addWidget(progressFirmware);
    cancelButton = named(new QPushButton(tr("Cancel"), groupFirmware), "cancelButton");
    cancelButton->hide();
    firmwareMainLayout->addWidget(cancelButton);
    scrollLayout->addWidget(groupFirmware);

    // 3. Network
    auto *groupNetwork = named(new QGroupBox(tr("3. Network Configuration"), contents), "groupNetwork");
    auto *grid = named(new QGridLayout(groupNetwork), "networkGridLayout");
    // Puts a label in column 0 and its field in column 1, and returns the label so that callers
    // can hide it with the field. The lambda refers to local variables and must not outlive this
    // function.
    auto addRow = [&](int row, const char *labelName, const QString &text, QWidget *field) {
        auto *label = named(new QLabel(text, groupNetwork), labelName);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        return label;
    };
    comboNetInterface = named(new QComboBox(groupNetwork), "comboNetInterface");
    // The order matters: the rest of the dialog tests for index 1 to mean WiFi. Testing the text
    // would fail, because it is translated.
    comboNetInterface->addItems({tr("Ethernet"), tr("WiFi")});
    addRow(0, "labelNetIface", tr("Network interface:"), comboNetInterface);
    editWifiSsid = named(new QLineEdit(groupNetwork), "editWifiSsid");
    labelWifiSsid = addRow(1, "labelWifiSsid", tr("WiFi SSID:"), editWifiSsid);
    editWifiPassword = named(new QLineEdit(groupNetwork), "editWifiPassword");
    editWifiPassword->setEchoMode(QLineEdit::Password);
    labelWifiPass = addRow(2, "labelWifiPass", tr("WiFi Password:"), editWifiPassword);
    comboIpConfig = named(new QComboBox(groupNetwork), "comboIpConfig");
    // Here too the index is what counts, with 0 for DHCP and 1 for static.
    comboIpConfig->addItems({tr("DHCP"), tr("Static")});
    addRow(3, "labelIpConfig", tr("IP configuration:"), comboIpConfig);
    // Adds a row like addRow and records its label and field in staticRows, so
    // updateIpConfigFields can show or hide the rows together. The placeholder is only a hint: an
    // untouched field still returns empty text and fails validation where an address is required.
    auto addStatic = [&](int row, const char *labelName, const QString &text, const char *editName,
                         const QString &placeholder) {
        auto *edit = named(new QLineEdit(groupNetwork), editName);
        edit->setPlaceholderText(placeholder);
        staticRows << addRow(row, labelName, text, edit) << edit;
        return edit;
    };
    editStaticIp = addStatic(4, "labelStaticIp", tr("IP Address:"), "editStaticIp", QStringLiteral("192.168.1.100"));
    editStaticMask = addStatic(5, "labelStaticMask", tr("Subnet Mask:"), "editStaticMask",
                               QStringLiteral("255.255.255.0"));
    editStaticGateway = addStatic(6, "labelStaticGw", tr("Gateway:"), "editStaticGateway",
                                  QStringLiteral("192.168.1.1"));
    editStaticDns = addStatic(7, "labelStaticDns", tr("DNS Server (optional):"), "editStaticDns",
                              QStringLiteral("8.8.8.8"));
    scrollLayout->addWidget(groupNetwork);

    // Show or hide the WiFi password; the icon stays.
    QIcon eye = QIcon::fromTheme(QStringLiteral("password-show-off"),
                                 style()->standardIcon(QStyle::StandardPixmap(58)));
    auto *showPassword = editWifiPassword->addAction(eye, QLineEdit::TrailingPosition);
    showPassword->setObjectName(QStringLiteral("actionShowPassword"));
    showPassword->setCheckable(true);
    showPassword->setToolTip(tr("Show password"));
    // Only the display changes. The field's text() returns the real password in both modes.
    connect(showPassword, &QAction::toggled, this, [this, showPassword](bool shown) {
        editWifiPassword->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        showPassword->setToolTip(shown ? tr("Hide password") : tr("Show password"));
    });

    // 4. Server
    auto *groupServer = named(new QGroupBox(tr("4. Havrel Server Configuration"), contents), "groupServer");
    auto *serverGrid = named(new QGridLayout(groupServer), "serverGridLayout");
    checkAutoDiscovery = named(new QCheckBox(tr("Auto-discovery"), groupServer), "checkAutoDiscovery");
    // Auto-discovery is on by default, so the manual server fields start out hidden and are not
    // required.
    checkAutoDiscovery->setChecked(true);
    serverGrid->addWidget(checkAutoDiscovery, 0, 0, 1, 2);
    labelServerHost = named(new QLabel(tr("Havrel Server host:"), groupServer), "labelServerHost");
    editServerHost = named(new QLineEdit(groupServer), "editServerHost");
    editServerHost->setPlaceholderText(tr("192.168.1.10 or hostname"));
    serverGrid->addWidget(labelServerHost, 1, 0);
    serverGrid->addWidget(editServerHost, 1, 1);
    labelServerPort = named(new QLabel(tr("Havrel Server port:"), groupServer), "labelServerPort");
    spinServerPort = named(new QSpinBox(groupServer), "spinServerPort");
    // The range covers the valid TCP ports without 0. The spin box enforces it, so validateInputs
    // has no port check.
    spinServerPort->setRange(1, 65535);
    spinServerPort->setValue(5454);
    serverGrid->addWidget(labelServerPort, 2, 0);
    serverGrid->addWidget(spinServerPort, 2, 1);
    checkSsl = named(new QCheckBox(tr("Use SSL"), groupServer), "checkSsl");
    serverGrid->addWidget(checkSsl, 3, 0, 1, 2);
    scrollLayout->addWidget(groupServer);

    // 5. Serial port
    groupSerialPort = named(new QGroupBox(tr("5. Serial Port"), contents), "groupSerialPort");
    auto *serialOuterLayout = named(new QVBoxLayout(groupSerialPort), "serialOuterLayout");
    auto *serialLayout = named(new QHBoxLayout, "serialLayout");
    comboSerialPort = named(new QComboBox(groupSerialPort), "comboSerialPort");
    comboSerialPort->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttonRefreshPorts = named(new QPushButton(tr("Refresh"), groupSerialPort), "buttonRefreshPorts");
    serialLayout->addWidget(comboSerialPort, 1);
    serialLayout->addWidget(buttonRefreshPorts);
    serialOuterLayout->addLayout(serialLayout);
    checkEraseFlash = named(new QCheckBox(tr("Erase entire flash before writing (factory reset)"), groupSerialPort),
                            "checkEraseFlash");
    checkEraseFlash->setToolTip(tr("Erases all flash memory before flashing. This removes all saved settings, "
                                   "calibration data, and NVS storage."));
    serialOuterLayout->addWidget(checkEraseFlash);
    scrollLayout->addWidget(groupSerialPort);

    // 6. Tool
    groupToolStatus = named(new QGroupBox(tr("6. Flash Tool"), contents), "groupToolStatus");
    auto *toolLayout = named(new QHBoxLayout(groupToolStatus), "toolLayout");
    labelToolStatus = named(new QLabel(tr("No tool configured"), groupToolStatus), "labelToolStatus");
    labelToolStatus->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttonBrowseTool = named(new QPushButton(tr("Browse..."), groupToolStatus), "buttonBrowseTool");
    toolLayout->addWidget(labelToolStatus, 1);
    toolLayout->addWidget(buttonBrowseTool);
    scrollLayout->addWidget(groupToolStatus);

    labelUnsupportedOs = named(new QLabel(tr("Automated flashing is not available on this platform for this board. "
                                             "Save the config file and follow the online instructions."),
                                          contents),
                               "labelUnsupportedOs");
    labelUnsupportedOs->setWordWrap(true);
    labelUnsupportedOs->setStyleSheet(
        QStringLiteral("QLabel { color: #e65100; padding: 8px; background-color: #fff3e0; border-radius: 4px; }"));
    // applyBoard shows this notice together with the save and instructions buttons when the board
    // cannot be flashed on the current system.
    labelUnsupportedOs->hide();
    scrollLayout->addWidget(labelUnsupportedOs);
    scrollLayout->addStretch();

    auto *actionLayout = named(new QHBoxLayout, "actionLayout");
    actionLayout->addStretch();
    buttonSaveConfig = named(new QPushButton(tr("Save config file"), this), "buttonSaveConfig");
    buttonSaveConfig->hide();
    buttonOpenInstructions = named(new QPushButton(tr("Open flashing instructions"), this), "buttonOpenInstructions");
    buttonOpenInstructions->hide();
    buttonFlash = named(new QPushButton(tr("Flash"), this), "buttonFlash");
    // Pressing Enter in the form triggers this button.
    buttonFlash->setDefault(true);
    buttonClose = named(new QPushButton(tr("Close"), this), "buttonClose");
    actionLayout->addWidget(buttonSaveConfig);
    actionLayout->addWidget(buttonOpenInstructions);
    actionLayout->addWidget(buttonFlash);
    actionLayout->addWidget(buttonClose);
    mainLayout->addLayout(actionLayout);
}

// Returns null when nothing is selected, for instance when no board profiles were loaded.
// Otherwise the pointer leads into boards, which is filled once during construction, so it stays
// valid as long as that vector is not changed.
const BoardProfile *DialogFlashDevice::currentBoard() const
{
    const int index = comboBoard->currentIndex();
    if (index < 0 || index >= int(boards.size()))
        return nullptr;
    return &boards[size_t(index)];
}

void DialogFlashDevice::loadBoards()
{
    boards = loadBoardProfiles(QStringLiteral(":/boards.json"));
    // Adding the first item selects it and would fire onBoardChanged while the list is still being
    // filled. With signals blocked until the function returns, the steps below run exactly once
    // for the first board.
    const QSignalBlocker block(comboBoard);
    comboBoard->clear();
    for (const BoardProfile &board : boards)
        comboBoard->addItem(board.name);
    // With no profiles the form stays without a board, and the functions that ask currentBoard for
    // one return early.
    if (!boards.empty()) {
        comboBoard->setCurrentIndex(0);
        applyBoard(boards.front());
        fetchFirmwareVersions();
        updateToolStatus();
    }
}

// The order is the same as in loadBoards. Both later steps get the board from currentBoard, which
// already reflects the new index when this slot runs.
void DialogFlashDevice::onBoardChanged(int index)
{
    if (index < 0 || index >= int(boards.size()))
        return;
    applyBoard(boards[size_t(index)]);
    fetchFirmwareVersions();
    updateToolStatus();
}

// Adapts the form to what the board needs. It only changes visibility and the port timer; entered
// values are kept when the user switches between boards.
void DialogFlashDevice::applyBoard(const BoardProfile &board)
{
    groupSerialPort->setVisible(board.flash.requiresSerialPort);
    if (board.flash.requiresSerialPort) {
        // Fills the list at once, since the first timer tick comes only after two seconds.
        refreshSerialPorts();
        serialRefreshTimer->start();
    } else {
        serialRefreshTimer->stop();
    }
    // The two sets of controls exclude each other: either the flash button and the tool section
    // show, or the save and instructions buttons with the notice.
    const bool supported = board.isCurrentOsSupported();
    buttonFlash->setVisible(supported);
    groupToolStatus->setVisible(supported);
    buttonSaveConfig->setVisible(!supported);
    buttonOpenInstructions->setVisible(!supported);
    labelUnsupportedOs->setVisible(!supported);
}

// Replaces the release list for the selected board. The answer comes through a callback, so the
// box shows a disabled placeholder until then.
void DialogFlashDevice::fetchFirmwareVersions()
{
    const BoardProfile *board = currentBoard();
    if (!board)
        return;
    comboFirmwareVersion->clear();
    comboFirmwareVersion->addItem(tr("Loading..."));
    comboFirmwareVersion->setEnabled(false);
    labelFirmwareInfo->clear();
    // Emptied together with the box, so that a release of the previous board cannot be picked.
    // Until the answer arrives, validateInputs refuses a download.
    releases.clear();
    // Only the answer for the board now selected fills the list: an older query that
    // answers late would list another board's releases.
    const int query = ++releaseQuery;
    firmwareManager->fetchReleases(*board, [this, query](bool ok, const QList<FirmwareRelease> &found) {
        // For example, board A is asked with number 1 and the user switches to board B, which gets
        // number 2. When A answers, 1 differs from 2 and the result is dropped.
        if (query != releaseQuery)
            return;
        comboFirmwareVersion->clear();
        comboFirmwareVersion->setEnabled(true);
        // A failed query and an empty answer look the same to the user, and in both cases releases
        // stays empty.
        if (!ok || found.isEmpty()) {
            comboFirmwareVersion->addItem(tr("No releases found"));
            comboFirmwareVersion->setEnabled(false);
            return;
        }
        // Items are added in the same order as the stored list, which lets selectedRelease use the
        // row as an index. The first item added becomes the current one, so the first release in
        // the answer is preselected.
        releases = found;
        for (const FirmwareRelease &release : found) {
            QString label = release.version;
            if (!release.publishedAt.isEmpty())
                label += QStringLiteral("  (") + release.publishedAt + QLatin1Char(')');
            comboFirmwareVersion->addItem(label);
        }
    });
}

// Looks the tool up again on each call. It runs after a board change, after a tool was picked by
// hand, and whenever FlashRun reports a change through toolChanged.
void DialogFlashDevice::updateToolStatus()
{
    const BoardProfile *board = currentBoard();
    if (!board)
        return;
    const QString tool = board->flash.tool;
    const QString path = FlashToolManager::findTool(tool);
    if (!path.isEmpty()) {
        const QString version = FlashToolManager::installedVersion(tool);
        // A label guesses by default whether its text is rich text. Plain text shows the name and
        // version literally. If no version is known, the name stands alone.
        labelToolStatus->setTextFormat(Qt::PlainText);
        labelToolStatus->setText(version.isEmpty() ? tool : tool + QLatin1Char(' ') + version);
        labelToolStatus->setToolTip(path);
        labelToolStatus->setStyleSheet(QStringLiteral("color: green;"));
    } else {
        labelToolStatus->setText(tr("Tool not found: %1").arg(tool));
        labelToolStatus->setStyleSheet(QStringLiteral("color: #e65100;"));
    }
}

// A file chosen earlier stays stored in localFirmwarePath while download is selected, so switching
// back does not require browsing again.
void DialogFlashDevice::onFirmwareSourceChanged()
{
    const bool download = radioDownload->isChecked();
    comboFirmwareVersion->setEnabled(download);
    buttonBrowseFirmware->setEnabled(!download);
    labelFirmwareFile->setVisible(!download);
}

void DialogFlashDevice::onBrowseFirmware()
{
    const QString path = UiPrompt::openFileName(this, tr("Select firmware file"), QString(), tr("ZIP files (*.zip)"));
    // An empty path means that no file was chosen, and the earlier choice stays in force.
    if (path.isEmpty())
        return;
    localFirmwarePath = path;
    // The label shows only the file name, while the full path is what the run and the validation
    // use.
    labelFirmwareFile->setText(QFileInfo(path).fileName());
}

// The index is not needed, since the update reads the box itself. That lets the constructor call
// the same update without a signal.
void DialogFlashDevice::onNetInterfaceChanged(int)
{
    updateNetInterfaceFields();
}

void DialogFlashDevice::onIpConfigChanged(int)
{
    updateIpConfigFields();
}

void DialogFlashDevice::onAutoDiscoveryToggled(bool)
{
    updateServerFields();
}

// Hidden fields keep their text, so going to Ethernet and back loses nothing. deviceConfig leaves
// them out while Ethernet is selected.
void DialogFlashDevice::updateNetInterfaceFields()
{
    const bool wifi = comboNetInterface->currentIndex() == 1;
    // The casts give the list one element type, because the compiler cannot deduce it from
    // different widget classes.
    for (QWidget *w : {static_cast<QWidget *>(labelWifiSsid), static_cast<QWidget *>(editWifiSsid),
                       static_cast<QWidget *>(labelWifiPass), static_cast<QWidget *>(editWifiPassword)})
        w->setVisible(wifi);
}

void DialogFlashDevice::updateIpConfigFields()
{
    const bool isStatic = comboIpConfig->currentIndex() == 1;
    // staticRows holds eight widgets, a label and a field for each of the four rows. as_const
    // keeps the loop from detaching the shared list.
    for (QWidget *w : std::as_const(staticRows))
        w->setVisible(isStatic);
}

// Validation follows the same switch: the server host is required only while these fields are
// shown.
void DialogFlashDevice::updateServerFields()
{
    const bool manual = !checkAutoDiscovery->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(labelServerHost), static_cast<QWidget *>(editServerHost),
                       static_cast<QWidget *>(labelServerPort), static_cast<QWidget *>(spinServerPort),
                       static_cast<QWidget *>(checkSsl)})
        w->setVisible(manual);
}

void DialogFlashDevice::onRefreshSerialPorts()
{
    refreshSerialPorts();
}

// Rebuilds the port list, on request and every two seconds while the timer runs. Clearing the box
// loses the selection and the first added item becomes current, so the earlier choice is looked up
// again by its text. Without that, the selection would jump back to the first port at each tick.
void DialogFlashDevice::refreshSerialPorts()
{
    const QString previous = comboSerialPort->currentText();
    comboSerialPort->clear();
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts()) {
        QString text = port.portName();
        if (!port.description().isEmpty())
            text += QStringLiteral(" \u2014 ") + port.description();
        // The label is for reading only. The system location stored beside it is what serialPort
        // returns and what validation checks.
        comboSerialPort->addItem(text, port.systemLocation());
    }
    // Nothing was selected before, as on the first fill, so the first port found stays selected.
    if (previous.isEmpty())
        return;
    // If the earlier port has been unplugged no item matches, and the selection stays on the first
    // remaining port.
    for (int i = 0; i < comboSerialPort->count(); ++i) {
        if (comboSerialPort->itemText(i).startsWith(previous, Qt::CaseInsensitive)) {
            comboSerialPort->setCurrentIndex(i);
            break;
        }
    }
}

// Lets the user point to the tool of the selected board by hand. The path is stored under the
// tool's name, not the board's.
void DialogFlashDevice::onBrowseTool()
{
    const BoardProfile *board = currentBoard();
    if (!board)
        return;
    const QString tool = board->flash.tool;
    const QString path = UiPrompt::openFileName(this, tr("Locate %1").arg(tool));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A directory can carry the executable permission too, so the file test is needed as well. The
    // program is not run here, and a refused choice leaves the stored path alone.
    if (info.exists() && info.isFile() && info.isExecutable()) {
        FlashToolManager::setToolPath(tool, path);
        updateToolStatus();
    } else {
        UiPrompt::warning(this, tr("Invalid tool"), tr("The selected file is not a valid executable."));
    }
}

void DialogFlashDevice::onOpenInstructions()
{
    const BoardProfile *board = currentBoard();
    // Without a board or a documented address the click does nothing. Tolerant parsing accepts
    // small mistakes in the address, such as unencoded spaces.
    if (board && !board->flash.unsupportedOsDocUrl.isEmpty())
        QDesktopServices::openUrl(QUrl(board->flash.unsupportedOsDocUrl, QUrl::TolerantMode));
}

bool DialogFlashDevice::isValidIPv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        // Base 10 is given explicitly, so "010" reads as ten and not as octal eight.
        const int value = part.trimmed().toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return false;
    }
    return true;
}

// Checks the form from top to bottom and stops at the first problem, so the user sees one message
// at a time. Fields that are not in force are skipped: the SSID on Ethernet, addresses under DHCP
// and the host under auto-discovery.
bool DialogFlashDevice::validateInputs(QString *message)
{
    // Stores the message if the caller wants one, moves the focus to the field at fault and
    // returns false, so each check fits in a single return statement.
    auto fail = [message](const QString &text, QWidget *focus) {
        if (message)
            *message = text;
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (comboNetInterface->currentIndex() == 1 && editWifiSsid->text().trimmed().isEmpty())
        return fail(tr("WiFi SSID is required."), editWifiSsid);
    if (comboIpConfig->currentIndex() == 1) {
        if (!isValidIPv4(editStaticIp->text().trimmed()))
            return fail(tr("Invalid IP address."), editStaticIp);
        if (!isValidIPv4(editStaticMask->text().trimmed()))
            return fail(tr("Invalid subnet mask."), editStaticMask);
        if (!isValidIPv4(editStaticGateway->text().trimmed()))
            return fail(tr("Invalid gateway address."), editStaticGateway);
        const QString dns = editStaticDns->text().trimmed();
        // DNS may be left empty, but text that is entered must still be a valid address.
        if (!dns.isEmpty() && !isValidIPv4(dns))
            return fail(tr("Invalid DNS address."), editStaticDns);
    }
    if (!checkAutoDiscovery->isChecked() && editServerHost->text().trimmed().isEmpty())
        return fail(tr("Server host is required when auto-discovery is disabled."), editServerHost);
    // isHidden tells whether applyBoard hid this group itself. isVisible would also be false when
    // a parent is not shown, and the check would then be skipped for a board that needs a port.
    if (!groupSerialPort->isHidden()
        && (comboSerialPort->count() == 0 || comboSerialPort->currentData().toString().isEmpty()))
        return fail(tr("Please select a serial port."), comboSerialPort);
    // The list is empty both while a query is open and after it failed, so a download cannot start
    // in either state.
    if (radioDownload->isChecked() && releases.isEmpty())
        return fail(tr("No firmware releases available. Check your internet connection."), nullptr);
    // The file is checked again here because it may have been moved or deleted since it was
    // chosen.
    if (radioLocalFile->isChecked() && (localFirmwarePath.isEmpty() || !QFileInfo::exists(localFirmwarePath)))
        return fail(tr("Please select a valid firmware file."), nullptr);
    return true;
}

// Turns the form into settings without checking them, so callers run validateInputs first. Only
// values in force are copied; the others keep the defaults of DeviceConfig, and leftover text in
// hidden fields does not reach the device.
DeviceConfig DialogFlashDevice::deviceConfig() const
{
    DeviceConfig config;
    const bool wifi = comboNetInterface->currentIndex() == 1;
    const bool isStatic = comboIpConfig->currentIndex() == 1;
    // These are fixed words, not the box texts, which change with the language of the interface.
    config.networkInterface = wifi ? QStringLiteral("wifi") : QStringLiteral("ethernet");
    config.ipMode = isStatic ? QStringLiteral("static") : QStringLiteral("dhcp");
    if (wifi) {
        config.wifiSsid = editWifiSsid->text().trimmed();
        // The password is taken as typed, because spaces at its ends can be part of it. The SSID
        // and the addresses are trimmed.
        config.wifiPassword = editWifiPassword->text();
    }
    if (isStatic) {
        config.staticIp = editStaticIp->text().trimmed();
        config.staticMask = editStaticMask->text().trimmed();
        config.staticGateway = editStaticGateway->text().trimmed();
        config.staticDns = editStaticDns->text().trimmed();
    }
    config.autoDiscovery = checkAutoDiscovery->isChecked();
    if (!config.autoDiscovery) {
        config.serverHost = editServerHost->text().trimmed();
        config.serverPort = spinServerPort->value();
        config.serverSsl = checkSsl->isChecked();
    }
    return config;
}

// FlashRun reads the form again through RunHost, so the values must already have passed validation
// when it starts.
void DialogFlashDevice::onFlashClicked()
{
    QString message;
    if (!validateInputs(&message)) {
        UiPrompt::warning(this, tr("Validation Error"), message);
        return;
    }
    flashRun->start();
}

// Shows a heap-allocated box, takes ownership of it and returns the standard button it ended with.
// The result is read before the box is deleted, since the button belongs to it. With no clicked
// button the result is NoButton, which callers comparing with Yes treat as a refusal.
int DialogFlashDevice::runOwnedBox(QMessageBox *box)
{
    UiPrompt::exec(box);
    // The button the box ended with, whichever way it was closed.
    const int button = box->clickedButton() ? int(box->standardButton(box->clickedButton())) : int(QMessageBox::NoButton);
    delete box;
    return button;
}

void DialogFlashDevice::onCancelFlashClicked()
{
    // Disabled at once so that a second click cannot request the cancel again. setBusy(false)
    // enables it for the next run.
    cancelButton->setEnabled(false);
    flashRun->cancel();
}

// Writes the same settings a flash would use to a file, for boards that cannot be flashed from
// this system.
void DialogFlashDevice::onSaveConfigClicked()
{
    QString message;
    if (!validateInputs(&message)) {
        UiPrompt::warning(this, tr("Validation Error"), message);
        return;
    }
    const DeviceConfig settings = deviceConfig();
    // Before the file is chosen: there would be nothing to write.
    const QString tooLong = configImageError(settings, FlashRun::configPartitionSize);
    if (!tooLong.isEmpty()) {
        UiPrompt::warning(this, tr("Validation Error"), tooLong);
        return;
    }
    // The image is built with the same partition size that the check above used, so a
    // configuration that passed the check is measured against the same limit.
    const QByteArray image = buildConfigImage(settings, FlashRun::configPartitionSize);
    const QString path =
        UiPrompt::saveFileName(this, tr("Save config file"), QStringLiteral("config.bin"), tr("Binary files (*.bin)"));
    // An empty path means the user backed out, so nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. The chain stops
    // at the first failure, and a short write therefore never reaches commit; an existing file
    // keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        UiPrompt::critical(this, tr("Error"), tr("Cannot write to %1").arg(path));
        return;
    }
    UiPrompt::information(this, tr("Config saved"), tr("Configuration file saved successfully."));
}

// Locks the controls that could disturb a run. With the board box disabled no new release query
// can start, so the pointers returned by board and selectedRelease stay valid while FlashRun
// works.
void DialogFlashDevice::setBusy(bool busy)
{
    buttonFlash->setEnabled(!busy);
    buttonSaveConfig->setEnabled(!busy);
    comboBoard->setEnabled(!busy);
    progressFirmware->setVisible(busy);
    // Resets the bar and the cancel button for the next run. Cancel is hidden here but not shown
    // when busy begins, since only some stages of a run offer it.
    if (!busy) {
        progressFirmware->setValue(0);
        cancelButton->hide();
        cancelButton->setEnabled(true);
    }
}
