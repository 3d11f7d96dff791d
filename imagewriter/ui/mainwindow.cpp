/*
 * Drives a five-page wizard that picks an image, downloads it or takes a local file, picks a disk,
 * writes the image and shows the result. The current page of the stacked widget is the main state:
 * Continue and Cancel decide by it what to do. The download reports through a progress signal and
 * a callback, while the write runs on a QtConcurrent thread and reports through DiskWriter's
 * signals and a future watcher. imagePath and selectedDisk carry the choices to the write, and
 * cancelling mutes the writer's late signals while the window waits to close.
 */
#include "mainwindow.h"

#include "diskwriter.h"
#include "havrelapi.h"
#include "havrelimage.h"
#include "havrelimagemodel.h"
#include "networkrequest.h"
#include "platform.h"
#include "storage.h"
#include "storagedelegate.h"
#include "texts.h"
#include "usbdisk.h"
#include "wizardprompt.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QLoggingCategory>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QtConcurrent>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.machinecreator.wizard.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.machinecreator.wizard", QtInfoMsg)

const char *const kStyleSheet =
    ".buttonStyled {\n"
    "  color: #333;\n"
    "  border: 2px solid #555;\n"
    "  border-radius: 11px;\n"
    "  padding: 5px;\n"
    "  background: qradialgradient(cx: 0.3, cy: -0.4, fx: 0.3, fy: -0.4, radius: 1.35, stop: 0 #fff, stop: 1 #888);\n"
    "  min-width: 150px;\n"
    "  min-height: 16px;\n"
    "}\n"
    ".buttonStyled:hover {\n"
    "  background: qradialgradient(cx: 0.3, cy: -0.4, fx: 0.3, fy: -0.4, radius: 1.35, stop: 0 #fff, stop: 1 #bbb);\n"
    "}\n"
    ".buttonStyled:pressed {\n"
    "  background: qradialgradient(cx: 0.4, cy: -0.1, fx: 0.4, fy: -0.1, radius: 1.35, stop: 0 #fff, stop: 1 #ddd);\n"
    "}\n";

// Starting size and lower bound of the window; keepLayoutWhole() may raise the minimum above it.
const QSize kLeastSize(562, 521);

const char *const kGrey = "QLabel {\n\tcolor: rgb(116, 116, 116);\n}";

// Returns the widget with its own type, so that creation and naming fit in one expression. The
// names matter: connectSlotsByName() in setupForm() finds the senders by them.
template <typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton *styledButton(const QString &text, const char *name)
{
    auto *button = named(new QPushButton(text), name);
    // The .buttonStyled rules in kStyleSheet select by this property; without it the button would
    // keep the platform's look.
    button->setProperty("class", QStringLiteral("buttonStyled"));
    return button;
}

QFrame *line(const char *name)
{
    auto *frame = named(new QFrame, name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QLabel *fontLabel(const QString &text, const char *name, int points, bool bold)
{
    auto *l = named(new QLabel(text), name);
    // Changes a copy of the label's own font, so that family and the other attributes are kept.
    QFont f = l->font();
    f.setPointSize(points);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QLabel *speedLabel(const char *name)
{
    auto *l = named(new QLabel(QStringLiteral("Time Remaining: xxx")), name);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    l->setStyleSheet(QLatin1String(kGrey));
    return l;
}

// A range of 0 to 0 makes QProgressBar show a moving busy sign instead of a percentage. Whoever
// wants a percentage again must first set the maximum back, as the progress handlers do.
void setBusy(QProgressBar *bar)
{
    bar->setMinimum(0);
    bar->setMaximum(0);
    bar->setValue(-1);
}

// Bytes per second over the elapsed time; no speed before any time passed.
QString speedText(qlonglong bytes, qint64 elapsedMs)
{
    if (elapsedMs <= 0)
        return QCoreApplication::translate("MainWindow", "Speed: Unknown");
    // 10485760 bytes in 2000 ms give 5242880 bytes per second, shown as "Speed: 5.00 MB/s".
    return QCoreApplication::translate("MainWindow", "Speed: %1/s").arg(sizeText(qint64(double(bytes) * 1000.0 / double(elapsedMs))));
}

// The banner's logo, drawn from its vector source at the pixel ratio of the screen
// the window stands on: a raster logo would be blown up, and blurred, on a scaled one.
class LogoLabel : public QLabel
{
public:
    LogoLabel() { showLogo(); }

protected:
    bool event(QEvent *event) override
    {
        // Moved to a screen of another scale.
        if (event->type() == QEvent::ScreenChangeInternal)
            showLogo();
        return QLabel::event(event);
    }

private:
    void showLogo()
    {
        const qreal ratio = devicePixelRatioF();
        // Moving between screens of equal scale needs no new drawing. On the first call the label
        // has no pixmap yet, so the logo is drawn.
        if (!pixmap().isNull() && qFuzzyCompare(pixmap().devicePixelRatio(), ratio))
            return;
        QSvgRenderer logo(QStringLiteral(":/img/havrel.svg"));
        const QSize size = logo.defaultSize();
        // The pixmap is sized in device pixels, the logo in logical ones: a 200x50 logo at ratio
        // 1.5 gets 300x75 pixels. With the ratio set before painting, the painter still works in
        // 200x50 coordinates.
        QPixmap pixmap((QSizeF(size) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        // A new pixmap has undefined content; the transparent fill also lets the label's dark
        // background show around the logo.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        logo.render(&painter, QRectF(QPointF(0, 0), size));
        // Painting has to end before the pixmap is handed on, as a pixmap should not be copied
        // while a painter is active on it.
        painter.end();
        setPixmap(pixmap);
    }
};

} // namespace

// The order counts: setupForm() creates the widgets that the connections and models below use, and
// the writer's signals are connected before any write can start.
MainWindow::MainWindow(QWidget *parent)
    : QDialog(parent)
{
    api = new HavrelApi(nullptr, this);
    setupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(api, &HavrelApi::downloadProgress, this, &MainWindow::downloadProgress);
    stackedWidget->setCurrentIndex(PageImage);
    connect(machineCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::machineCurrentIndexChanged);

    // imageModel holds the whole catalogue and filterModel narrows it by machine and stability.
    // The version combo therefore counts filtered rows, which must be mapped back before they are
    // used on imageModel.
    imageModel = new HavrelImageModel(this);
    filterModel = new FilterImageModel(this);
    filterModel->setSourceModel(imageModel);
    versionCombo->setModel(filterModel);

    platform = new Platform(this);
    listViewStorage->setModel(platform->diskModel());
    listViewStorage->setItemDelegate(new StorageDelegate(listViewStorage));
    listViewStorage->setCurrentIndex(platform->diskModel()->lastIndex());

    api->getImageList([this](bool ok, const QJsonArray &images) {
        // A failure here does not end the wizard: a local image file can still be chosen and
        // written.
        if (!ok) {
            WizardPrompt::warning(this, tr("Error"), tr("Failed to download image list from havrel server"));
            return;
        }
        imageModel->loadJson(images);
        machineCombo->clear();
        // Filling the empty combo changes its current index, which runs
        // machineCurrentIndexChanged() and so gives the filter its machine.
        machineCombo->insertItems(0, imageModel->machines());
        filterModel->sort(0, Qt::AscendingOrder);
        machineCombo->setCurrentIndex(0);
        filterModel->setStableOnly(true);
        versionCombo->setCurrentIndex(0);
    });

    diskWriter = new DiskWriter(this);
    // The window lives in the GUI thread, so signals emitted from the write thread are queued to
    // it, and the slots may touch widgets. Queued signals can also arrive late, after a cancel.
    connect(diskWriter, &DiskWriter::progress, this, &MainWindow::writeProgress);
    connect(diskWriter, &DiskWriter::error, this, &MainWindow::writeError);
    connect(diskWriter, &DiskWriter::finished, this, &MainWindow::writeFinished);
    connect(diskWriter, &DiskWriter::syncing, this, &MainWindow::writeSync);
    connect(&writeWatcher, &QFutureWatcher<void>::finished, this, &MainWindow::writeFutureFinished);
    restartButton->hide();
}

// The write thread uses diskWriter, a child that is deleted with the window. The write is
// cancelled and waited for first, or the thread would go on with a destroyed object.
MainWindow::~MainWindow()
{
    if (writeRunning()) {
        diskWriter->cancelWrite();
        writeFuture.waitForFinished();
    }
}

// Builds the pages and the button row. The order in which pages are added gives their index in
// stackedWidget, so it must agree with the Page constants used throughout the class.
void MainWindow::setupForm()
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("Havrel Image Creator"));
    resize(kLeastSize);
    setMinimumSize(kLeastSize);
    setStyleSheet(QLatin1String(kStyleSheet));

    label = named(new LogoLabel, "label");
    label->setStyleSheet(QStringLiteral("QLabel {\n\tbackground-color: #080808;\n}"));
    label->setAlignment(Qt::AlignCenter);

    stackedWidget = named(new QStackedWidget, "stackedWidget");

    // Page 0: the image.
    auto *pageImage = named(new QWidget, "pageImage");
    // Widgets are created without a parent here. Adding them to a layout that belongs to a widget,
    // or to the stacked widget, gives them one, and that parent deletes them.
    auto *imageLayout = new QVBoxLayout(pageImage);
    imageLayout->setSpacing(6);
    auto *intro = fontLabel(tr("<html><head/><body><p>This wizard will help you to download and generate a new bootable USB Key "
                               "containing the latest version of Havrel OS. Once the image has been downloaded and written to the "
                               "disk, you will be ready to start Havrel Installation.</p></body></html>"),
                            "label_4", 12, false);
    intro->setWordWrap(true);
    imageLayout->addWidget(intro);
    imageLayout->addWidget(line("line"));
    auto *groupBox = named(new QGroupBox(tr("Automatic download from Havrel website")), "groupBox");
    auto *groupLayout = new QVBoxLayout(groupBox);
    groupLayout->addWidget(named(new QLabel(tr("Select your Machine :")), "label_1"));
    machineCombo = named(new QComboBox, "machineCombo");
    machineCombo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    groupLayout->addWidget(machineCombo);
    groupLayout->addWidget(named(new QLabel(tr("Select a version :")), "label_2"));
    // This layout belongs to no widget yet; the buttons get groupBox as their parent when
    // addLayout() inserts it. Sharing a parent is also what makes the two radio buttons exclude
    // each other.
    auto *radios = new QHBoxLayout;
    radioButtonStable = named(new QRadioButton(tr("Stable Versions")), "radioButtonStable");
    // Checking a button from code emits no clicked(), so the filter is not set by this line.
    radioButtonStable->setChecked(true);
    radioButtonAll = named(new QRadioButton(tr("All Versions (including experimental)")), "radioButtonAll");
    radios->addWidget(radioButtonStable);
    radios->addWidget(radioButtonAll);
    groupLayout->addLayout(radios);
    versionCombo = named(new QComboBox, "versionCombo");
    groupLayout->addWidget(versionCombo);
    imageLayout->addWidget(groupBox);
    auto *orLabel = fontLabel(tr("Or..."), "label_3", 14, false);
    orLabel->setAlignment(Qt::AlignCenter);
    imageLayout->addWidget(orLabel);
    auto *groupBox2 = named(new QGroupBox(tr("Manually flash a file")), "groupBox_2");
    auto *group2Layout = new QVBoxLayout(groupBox2);
    group2Layout->addWidget(named(new QLabel(tr("Or choose an image on your disk :")), "label_5"));
    selectImageButton = styledButton(tr("Select image file"), "selectImageButton");
    group2Layout->addWidget(selectImageButton);
    imageFilenameLabel = named(new QLabel(tr("File selected")), "imageFilenameLabel");
    imageFilenameLabel->setEnabled(false);
    group2Layout->addWidget(imageFilenameLabel);
    imageLayout->addWidget(groupBox2);
    imageLayout->addStretch();
    stackedWidget->addWidget(pageImage);

    // Page 1: the download.
    auto *pageDownload = named(new QWidget, "pageDownload");
    auto *downloadLayout = new QVBoxLayout(pageDownload);
    downloadLayout->setSpacing(6);
    downloadLabel = fontLabel(tr("Downloading : "), "downloadLabel", 10, true);
    downloadLayout->addWidget(downloadLabel);
    downloadProgressBar = named(new QProgressBar, "downloadProgress");
    downloadProgressBar->setValue(0);
    downloadProgressBar->setEnabled(false);
    downloadLayout->addWidget(downloadProgressBar);
    timeDlLabel = named(new QLabel(QStringLiteral("Time Remaining: xxx")), "timeDlLabel");
    downloadLayout->addWidget(timeDlLabel);
    speedDlLabel = speedLabel("speedDlLabel");
    downloadLayout->addWidget(speedDlLabel);
    downloadLayout->addStretch();
    stackedWidget->addWidget(pageDownload);

    // Page 2: the disk.
    auto *pageDisk = named(new QWidget, "pageDisk");
    auto *diskLayout = new QVBoxLayout(pageDisk);
    diskLayout->setSpacing(6);
    auto *warning = named(new QLabel(tr("<html><head/><body><p>Choose the USB disk or SDCard on which you want to write the Havrel OS image.</p>"
                                        "<p><span style=\" font-size:10pt; font-weight:600; color:#a40000;\">PLASE BE CAREFULL</span></p>"
                                        "<p>You have super user powers here, so this may damage your disk if you select the wrong one. "
                                        "You have been warned !</p></body></html>")),
                          "label_6");
    warning->setWordWrap(true);
    diskLayout->addWidget(warning);
    diskLayout->addWidget(line("line_3"));
    rightsLabel = named(new QLabel(tr("Writing a disk needs administrator rights: run this program as root, "
                                      "or as a member of the \"disk\" group.")),
                        "rightsLabel");
    rightsLabel->setWordWrap(true);
    rightsLabel->setStyleSheet(QStringLiteral("QLabel { color: #a40000; }"));
    // The rights are checked once, while the form is built. The label is a notice and does not
    // block Continue.
    rightsLabel->setVisible(!canWriteDisks());
    diskLayout->addWidget(rightsLabel);
    listViewStorage = named(new QListView, "listViewStorage");
    // The stretch factor gives the list the spare height of the page.
    diskLayout->addWidget(listViewStorage, 1);
    stackedWidget->addWidget(pageDisk);

    // Page 3: the write.
    auto *pageWrite = named(new QWidget, "pageWrite");
    auto *writeLayout = new QVBoxLayout(pageWrite);
    writeLayout->setSpacing(6);
    writeLabel = fontLabel(tr("Writing image"), "writeLabel", 10, true);
    writeLayout->addWidget(writeLabel);
    writeProgressBar = named(new QProgressBar, "writeProgress");
    writeProgressBar->setValue(0);
    writeProgressBar->setTextVisible(true);
    writeProgressBar->setEnabled(false);
    writeLayout->addWidget(writeProgressBar);
    timeWriteLabel = named(new QLabel(QStringLiteral("Time Remaining: xxx")), "timeWriteLabel");
    writeLayout->addWidget(timeWriteLabel);
    speedWriteLabel = speedLabel("speedWriteLabel");
    writeLayout->addWidget(speedWriteLabel);
    writeLayout->addStretch();
    stackedWidget->addWidget(pageWrite);

    // Page 4: the result.
    auto *pageFinished = named(new QWidget, "pageFinished");
    auto *finishedLayout = new QHBoxLayout(pageFinished);
    finishedLayout->addStretch();
    finalLabelIcon = named(new QLabel, "finalLabelIcon");
    // This icon and the two texts below are starting values; showResult() replaces all three
    // whenever it switches to this page.
    finalLabelIcon->setPixmap(QPixmap(QStringLiteral(":/img/dialog-ok.png")));
    finishedLayout->addWidget(finalLabelIcon);
    auto *texts = new QVBoxLayout;
    texts->addStretch();
    finalLabelTitle = fontLabel(tr("Image succesfully written on disk."), "finalLabelTitle", 12, true);
    finalLabelTitle->setMinimumWidth(285);
    finalLabelTitle->setAlignment(Qt::AlignCenter);
    finalLabelTitle->setWordWrap(true);
    texts->addWidget(finalLabelTitle);
    finalLabel = named(new QLabel(tr("You can now remove the SDCard or USBDisk and insert on your Machine.")), "finalLabel");
    finalLabel->setMinimumWidth(285);
    finalLabel->setAlignment(Qt::AlignCenter);
    finalLabel->setWordWrap(true);
    texts->addWidget(finalLabel);
    texts->addStretch();
    finishedLayout->addLayout(texts);
    finishedLayout->addStretch();
    stackedWidget->addWidget(pageFinished);

    cancelButton = styledButton(tr("Cancel"), "cancelButton");
    restartButton = styledButton(tr("< Flash another"), "restartButton");
    continueButton = styledButton(tr("Continue"), "continueButton");
    for (QPushButton *button : {cancelButton, restartButton, continueButton})
        button->setMinimumSize(164, 30);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(restartButton);
    buttons->addStretch();
    buttons->addWidget(continueButton);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(label);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(9, 9, 9, 9); // the banner alone runs edge to edge
    body->setSpacing(20);
    body->addWidget(stackedWidget);
    body->addLayout(buttons);
    outer->addLayout(body);
    // Must follow the complete layout, since it measures it. The resize then starts the window at
    // the resulting minimum, which can be larger than kLeastSize.
    keepLayoutWhole();
    resize(minimumSize());

    // Connects the slots named on_<object name>_<signal> to the children of that name. It has to
    // run after the widgets have been placed under the window, and renaming an object or its slot
    // breaks the connection without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void MainWindow::keepLayoutWhole()
{
    // An explicit minimum size stops Qt from raising the window's minimum to the
    // layout's own, so larger fonts or a scaled screen would squeeze the combo
    // boxes and cut the buttons; the least size follows the layout instead.
    QLayout *outer = layout();
    // Takes the larger value in each direction: a layout that needs 600x500 gives 600x521.
    QSize least = kLeastSize.expandedTo(outer->totalMinimumSize());
    // Word-wrapped labels need more height the narrower they are. The height is asked for the
    // current width, or for the least width if the window is still narrower than that.
    if (outer->hasHeightForWidth())
        least.setHeight(qMax(least.height(), outer->totalHeightForWidth(qMax(width(), least.width()))));
    // An unchanged minimum is not set again, so handling a layout request does not cause needless
    // further layout work.
    if (least != minimumSize())
        setMinimumSize(least);
}

// The base class handles the event first, then the window's minimum is fitted to what the layout
// now needs. Events can arrive before setupForm() has installed a layout, hence the null check.
bool MainWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && layout())
        keepLayoutWhole();
    return handled;
}

// The filter goes by the machine's text, so the index argument is unused. The rows of the version
// combo change with the filter, and the first one left is selected.
void MainWindow::machineCurrentIndexChanged(int)
{
    filterModel->setMachine(machineCombo->currentText());
    versionCombo->setCurrentIndex(0);
}

void MainWindow::on_radioButtonStable_clicked()
{
    filterModel->setStableOnly(true);
    versionCombo->setCurrentIndex(0);
}

void MainWindow::on_radioButtonAll_clicked()
{
    filterModel->setStableOnly(false);
    versionCombo->setCurrentIndex(0);
}

void MainWindow::on_selectImageButton_clicked()
{
    // Some systems report no download folder; the home directory is the fallback.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString file = WizardPrompt::openFile(this, tr("Open Havrel Image"), folder);
    // Closing the dialog without a file keeps the earlier choice, whether that was a local file or
    // a version from the list.
    if (file.isEmpty())
        return;
    imageFilenameLabel->setText(file);
    imagePath = file;
    // Makes Continue on the image page skip the download and go straight to the disk page.
    localImageChosen = true;
}

// Acts on the current page. The page is changed before its work starts, and Continue is hidden
// during download and write, so neither can be started a second time from here.
void MainWindow::on_continueButton_clicked()
{
    switch (stackedWidget->currentIndex()) {
    case PageImage: {
        if (localImageChosen) {
            stackedWidget->setCurrentIndex(PageDisk);
            return;
        }
        // With a filter active, row 0 of the combo may be row 5 of the catalogue, so the row is
        // mapped to imageModel. An empty combo has index -1, which gives an invalid model index.
        const QModelIndex chosen = filterModel->mapToSource(filterModel->index(versionCombo->currentIndex(), 0));
        HavrelImage *image = imageModel->item(chosen.row());
        // An empty catalogue, or a filter that keeps nothing: nothing to download.
        if (!chosen.isValid() || !image) {
            WizardPrompt::warning(this, tr("Havrel"), tr("No image selected"));
            return;
        }
        stackedWidget->setCurrentIndex(PageDownload);
        qCDebug(lcTrace) << "Downloading " << image->url();
        // Two clocks: startTime has whole-second use in the remaining time, while downloadTimer
        // gives the milliseconds for the speed.
        startTime = QDateTime::currentDateTimeUtc();
        downloadTimer.start();
        // Shows the busy sign until downloadProgress() learns a total size.
        downloadProgressBar->setMinimum(0);
        downloadProgressBar->setMaximum(0);
        downloadProgressBar->setValue(0);
        timeDlLabel->setText(QString());
        speedDlLabel->setText(QString());
        downloadLabel->setText(tr("Checking download..."));
        continueButton->hide();
        // The request is kept so that Cancel or closing the window can stop it. The callback moves
        // on to the disk page on success; on failure the wizard stays on the download page.
        downloadRequest = api->downloadImage(image->url(), image->checksum(), [this](bool ok, const QString &path) {
            if (ok) {
                qCDebug(lcTrace) << "File downloaded to " << path;
                imagePath = path;
                stackedWidget->setCurrentIndex(PageDisk);
                continueButton->show();
                return;
            }
            // confirmClose() has cancelled the download because the window is closing, so a
            // failure message would be out of place.
            if (downloadAbandoned)
                return;
            WizardPrompt::warning(this, tr("Error"), tr("Failed to download image file"));
            setBusy(downloadProgressBar);
            timeDlLabel->setText(QString());
            speedDlLabel->setText(QString());
            downloadLabel->setText(tr("Download failed!"));
        });
        return;
    }
    case PageDownload:
        stackedWidget->setCurrentIndex(PageDisk);
        return;
    case PageDisk: {
        // Without a current row, -1 is passed; a null disk is answered with a warning and the page
        // stays.
        UsbDisk *disk = platform->diskModel()->diskAt(listViewStorage->currentIndex().isValid() ? listViewStorage->currentIndex().row() : -1);
        if (!disk) {
            WizardPrompt::warning(this, tr("Havrel"), tr("No disk selected"));
            return;
        }
        // Must be set before startWriteProcess(), which reads it. The pointer is not a copy, so
        // the disk object has to live until the write ends.
        selectedDisk = disk;
        stackedWidget->setCurrentIndex(PageWrite);
        continueButton->hide();
        startWriteProcess();
        return;
    }
    case PageFinished:
        accept();
        return;
    default:
        return;
    }
}

// Cancels running work after a question but leaves the window open; with nothing running it closes
// through reject(). Unlike confirmClose(), it sets neither downloadAbandoned nor cancelling, so
// what the download or the writer still reports is shown to the user.
void MainWindow::on_cancelButton_clicked()
{
    const int page = stackedWidget->currentIndex();
    if (page == PageDownload && downloadRequest) {
        if (WizardPrompt::question(this, tr("Havrel"), tr("Cancel download ?"))) {
            downloadRequest->cancel();
            downloadRequest.clear();
        }
        return;
    }
    if (page == PageWrite && writeRunning()) {
        if (WizardPrompt::question(this, tr("Havrel"), tr("Cancel write ?")))
            diskWriter->cancelWrite();
        return;
    }
    reject();
}

// Undoes the button changes of showResult() and returns to the first page for another round.
void MainWindow::on_restartButton_clicked()
{
    stackedWidget->setCurrentIndex(PageImage);
    continueButton->show();
    cancelButton->show();
    restartButton->hide();
    continueButton->setText(tr("Continue"));
}

void MainWindow::downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    downloadProgressBar->setMinimum(0);
    // Without a known total there is no percentage or remaining time to work out, and the division
    // below would fail on 0.
    if (bytesTotal <= 0) {
        downloadProgressBar->setMaximum(0);
        downloadProgressBar->setValue(-1);
        timeDlLabel->setText(tr("Time remaining: Unknown"));
        speedDlLabel->setText(tr("Speed: Unknown"));
        return;
    }
    downloadProgressBar->setMaximum(100);
    // Multiplying first keeps the integer division useful: 512 of 2048 gives 51200 / 2048 = 25,
    // whereas 512 / 2048 would be 0.
    downloadProgressBar->setValue(int(bytesReceived * 100 / bytesTotal));
    downloadLabel->setText(tr("Downloading %1 of %2").arg(sizeText(bytesReceived), sizeText(bytesTotal)));
    timeDlLabel->setText(tr("Time remaining: %1").arg(timeRemainingText(startTime, bytesReceived, bytesTotal)));
    speedDlLabel->setText(speedText(bytesReceived, downloadTimer.elapsed()));
}

// Starts the write on a pool thread and returns at once. Reloading of the disks is switched off
// first and stays off until showResult().
void MainWindow::startWriteProcess()
{
    startTime = QDateTime::currentDateTimeUtc();
    platform->setReloadEnabled(false);
    // Local copies keep the thread away from the window's members, which the GUI thread may change
    // meanwhile. The disk and the writer themselves are still shared.
    const QString path = imagePath;
    UsbDisk *disk = selectedDisk;
    DiskWriter *writer = diskWriter;
    writeFuture = QtConcurrent::run([writer, path, disk] { writer->writeToRemovableDevice(path, disk); });
    // The watcher's finished signal was connected in the constructor, so even a write that ends at
    // once is noticed.
    writeWatcher.setFuture(writeFuture);
}

// False before the first write as well as after one has ended.
bool MainWindow::writeRunning() const
{
    return writeFuture.isStarted() && !writeFuture.isFinished();
}

void MainWindow::writeProgress(QString status, qlonglong bytesReceived, qlonglong bytesTotal, qlonglong elapsedMs)
{
    // Progress queued before the cancel took effect would overwrite the "Cancelling" text.
    if (cancelling)
        return;
    // Three cases: a known total gives a percentage, 300 of 1200 bytes being 25; a total of 0 with
    // bytes done shows amount and speed alone; anything else shows the busy sign with the bare
    // status.
    if (bytesTotal > 0) {
        writeProgressBar->setMinimum(0);
        writeProgressBar->setMaximum(100);
        writeProgressBar->setValue(int(bytesReceived * 100 / bytesTotal));
        writeLabel->setText(tr("%1 %2 of %3").arg(status, sizeText(bytesReceived), sizeText(bytesTotal)));
        timeWriteLabel->setText(tr("Time remaining: %1").arg(timeRemainingText(startTime, bytesReceived, bytesTotal)));
        // The speed uses the time measured by the sender of the signal, while the remaining time
        // counts from startTime.
        speedWriteLabel->setText(speedText(bytesReceived, elapsedMs));
    } else if (bytesTotal == 0 && bytesReceived > 0) {
        writeLabel->setText(tr("%1 %2").arg(status, sizeText(bytesReceived)));
        speedWriteLabel->setText(speedText(bytesReceived, elapsedMs));
    } else {
        setBusy(writeProgressBar);
        writeLabel->setText(status);
        timeWriteLabel->setText(tr("Time remaining: Unknown"));
        speedWriteLabel->setText(tr("Speed: Unknown"));
    }
}

void MainWindow::writeSync()
{
    if (cancelling)
        return;
    // The sync reports no amounts, so the bar shows the busy sign instead of a percentage.
    setBusy(writeProgressBar);
    writeLabel->setText(tr("Syncing..."));
    timeWriteLabel->setText(tr("Time remaining: Unknown"));
    speedWriteLabel->setText(tr("Speed: Unknown"));
}

// Common end of a successful and a failed write. Cancel makes way for the restart button, and
// Continue becomes Close, which accepts the dialog on this page.
void MainWindow::showResult(const QString &icon, const QString &title, const QString &text)
{
    stackedWidget->setCurrentIndex(PageFinished);
    finalLabelIcon->setPixmap(QPixmap(icon));
    finalLabelTitle->setText(title);
    finalLabel->setText(text);
    continueButton->show();
    cancelButton->hide();
    restartButton->show();
    continueButton->setText(tr("Close"));
    // Pairs with the switch-off in startWriteProcess(), so that the disks can be reloaded before
    // another write.
    platform->setReloadEnabled(true);
}

void MainWindow::writeFinished()
{
    // While the window is closing, writeFutureFinished() takes over and no result page is shown.
    if (cancelling)
        return;
    showResult(QStringLiteral(":/img/dialog-ok.png"), tr("Image succesfully written on disk."),
               tr("You can now remove the SDCard or USBDisk and insert on your Machine."));
}

void MainWindow::writeError(QString error)
{
    if (cancelling)
        return;
    showResult(QStringLiteral(":/img/dialog-cancel.png"), tr("Failed to write image !"), error);
}

// Second half of a close during a write. After a normal end the writer's own signals lead to the
// result, so nothing is done here. With cancelling set, reject() asks confirmClose() again, which
// now finds no running write and lets the dialog close.
void MainWindow::writeFutureFinished()
{
    if (!cancelling)
        return;
    cancelling = false;
    reject();
}

// Tells whether the window may close now. With no work running it may; a download is cancelled
// after a question and the window closes at once; a write is cancelled after a question, but the
// window stays until the thread has ended.
bool MainWindow::confirmClose()
{
    if (!writeRunning()) {
        if (stackedWidget->currentIndex() != PageDownload || !downloadRequest)
            return true;
        if (!WizardPrompt::question(this, tr("Havrel"), tr("Cancel download ?")))
            return false;
        // Set before cancel(), so that the download's callback stays silent even if it runs from
        // within that call.
        downloadAbandoned = true;
        downloadRequest->cancel();
        downloadRequest.clear();
        return true;
    }
    // A second attempt to close while the thread is still ending is refused without another
    // question.
    if (cancelling)
        return false;
    if (!WizardPrompt::question(this, tr("Havrel"), tr("Cancel write ?")))
        return false;
    // Events are handled while the question is open, so the write may have ended meanwhile.
    // Waiting for writeFutureFinished() would then be in vain, as it may already have run.
    if (!writeRunning())
        return true;
    // Set before the writer is told, so that whatever it still reports is ignored from here on.
    cancelling = true;
    diskWriter->cancelWrite();
    setBusy(writeProgressBar);
    writeLabel->setText(tr("Cancelling, please wait..."));
    timeWriteLabel->clear();
    speedWriteLabel->clear();
    cancelButton->setEnabled(false);
    continueButton->setEnabled(false);
    return false;
}

// Cancel and the Escape key end up here, so both pass the same check as the window's close button.
void MainWindow::reject()
{
    if (confirmClose())
        QDialog::reject();
}

// Does not call the base class, whose closeEvent() would go through reject() and ask the same
// question again.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (confirmClose())
        event->accept();
    else
        event->ignore();
}
