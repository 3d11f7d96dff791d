/*
 * Declares one dialog that holds the wizard's widgets, its models and the state of the work in
 * progress. Download and write progress, the end of a write and write errors come in through
 * public slots. A running write is tracked by a future and its watcher, a download by a guarded
 * pointer, and the bool flags carry decisions from one handler to a later one.
 */
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>

class DiskWriter;
class FilterImageModel;
class HavrelApi;
class HavrelImageModel;
class NetworkRequest;
class Platform;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class UsbDisk;

// The image writer's wizard: image, download, disk, write, result.
class MainWindow : public QDialog
{
    Q_OBJECT
public:
    // The values run from 0 without a gap, the way QStackedWidget numbers its pages, so keep both
    // in the same order.
    enum Page { PageImage = 0, PageDownload = 1, PageDisk = 2, PageWrite = 3, PageFinished = 4 };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // QDialog calls this on Escape, and its own closeEvent() calls it too, so one attempt to close
    // can pass through both overrides.
    void reject() override;

public slots:
    void machineCurrentIndexChanged(int index);
    void on_radioButtonStable_clicked();
    void on_radioButtonAll_clicked();
    void on_selectImageButton_clicked();
    void on_continueButton_clicked();
    void on_cancelButton_clicked();
    void on_restartButton_clicked();
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    // Byte counts are qlonglong because an int ends at 2147483647, about 2 GB.
    void writeProgress(QString status, qlonglong bytesReceived, qlonglong bytesTotal, qlonglong elapsedMs);
    void writeSync();
    void writeFinished();
    void writeError(QString error);
    void writeFutureFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Events not handled here have to go on to QDialog::event(), which is what dispatches
    // closeEvent() and the other handlers.
    bool event(QEvent *event) override;

private:
    void setupForm();
    // The least size: the form's 562 x 521, or more where the pages' layout needs it.
    void keepLayoutWhole();
    void startWriteProcess();
    bool confirmClose();
    bool writeRunning() const;
    void showResult(const QString &icon, const QString &title, const QString &text);

    // The form.
    QLabel *label = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QComboBox *machineCombo = nullptr;
    QComboBox *versionCombo = nullptr;
    QRadioButton *radioButtonStable = nullptr;
    QRadioButton *radioButtonAll = nullptr;
    QPushButton *selectImageButton = nullptr;
    QLabel *imageFilenameLabel = nullptr;
    QLabel *downloadLabel = nullptr;
    QProgressBar *downloadProgressBar = nullptr;
    QLabel *timeDlLabel = nullptr;
    QLabel *speedDlLabel = nullptr;
    QListView *listViewStorage = nullptr;
    QLabel *rightsLabel = nullptr;
    QLabel *writeLabel = nullptr;
    QProgressBar *writeProgressBar = nullptr;
    QLabel *timeWriteLabel = nullptr;
    QLabel *speedWriteLabel = nullptr;
    QLabel *finalLabelIcon = nullptr;
    QLabel *finalLabelTitle = nullptr;
    QLabel *finalLabel = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *restartButton = nullptr;
    QPushButton *continueButton = nullptr;

    HavrelApi *api = nullptr;
    HavrelImageModel *imageModel = nullptr;
    FilterImageModel *filterModel = nullptr;
    Platform *platform = nullptr;
    DiskWriter *diskWriter = nullptr;
    // A void future can tell that the work has ended but holds no result; an error text arrives
    // through writeError().
    QFuture<void> writeFuture;
    // Destroying the watcher neither stops nor waits for the work it watches.
    QFutureWatcher<void> writeWatcher;
    bool cancelling = false;
    // The download was given up with the window: its failure is not shown.
    bool downloadAbandoned = false;
    bool localImageChosen = false;
    QString imagePath;
    UsbDisk *selectedDisk = nullptr;
    QDateTime startTime;
    // Runs on a monotonic clock where available, so a change of system time does not distort it,
    // unlike differences taken from a QDateTime.
    QElapsedTimer downloadTimer;
    // Becomes null by itself when the request object is deleted, so test it before each use.
    QPointer<NetworkRequest> downloadRequest;
};
