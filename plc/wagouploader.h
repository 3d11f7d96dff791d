#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <string>

#include <QTimer>

// One direct link of the controller's failsafe table.
struct WagoUploadEntry
{
    int input = 0;   // the input's "var", plus 256 for a KNX input
    int type = 0;    // kind of link
    int out1 = 0;
    int out2 = 0;
    int link = -1;   // -1 for the first link of an output, else that first link's input
    bool sent = false; // its "WAGO_SET_OUTTYPE" has gone out
};

// Derives the table of direct input-to-output links from the project's rules
// and writes it into the controller, one command per tick through the link.
class WagoUploader : public QObject
{
    Q_OBJECT
public:
    enum Status {
        StatusStarted = 1,
        StatusBuilding = 2,
        StatusSending = 3,
        StatusFinished = 4,
        StatusStopped = 5,
        // The controller link is (or went) down: nothing, or not everything, was sent.
        StatusFailed = 6,
    };

    explicit WagoUploader(QObject *parent = nullptr);
    ~WagoUploader() override;

    QList<WagoUploadEntry> entries() const { return links; }
    bool isRunning() const { return m_timer != nullptr; }
    void setTickInterval(int ms) { m_tickMs = ms; }
    int tickInterval() const { return m_tickMs; }

    // An attribute read as an integer the way an input stream reads one
    // (leading blanks, optional sign, digits; 0 without a number).
    static int attributeNumber(const std::string &text);

public slots:
    void startUpload(QString ip);
    void stopUpload();
    void timerUpload();

signals:
    void statusUpdate(int status);
    void progressUpdate(int percent);

private:
    void buildLinks();
    void releaseTimer();

    bool stopRequested = false;
    QList<WagoUploadEntry> links;
    int index = 0;
    QPointer<QTimer> m_timer;
    QString ip;
    int m_tickMs = 200;
};
