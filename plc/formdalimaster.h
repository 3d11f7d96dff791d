#pragma once

#include "plc/dalimastercsv.h"

#include <QBuffer>
#include <QByteArray>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>
#include <QWidget>

class FtpClient;
class QTreeWidget;

namespace Ui {
class FormDaliMaster;
}

// The DALI master module's device list: kept on this page, edited entry by entry, read from
// and written to a CSV file, fetched from and sent to the controller over FTP. After a
// successful upload the controller is restarted so that it reads the new list.
class FormDaliMaster : public QWidget
{
    Q_OBJECT
public:
    explicit FormDaliMaster(QWidget *parent = nullptr);
    ~FormDaliMaster() override;

    // Writes the CSV text of the list into the transfer buffer, which the caller has opened.
    void toCsv();
    // Replaces the list by the devices read from the lines.
    void fromCsv(const QStringList &lines);

    QList<DaliMasterCsv::Device> devices() const;
    QTreeWidget *deviceList() const;
    bool isExchanging() const { return !m_ftp.isNull(); }
    QProgressDialog *progressDialog() const { return m_progress; }
    QByteArray transferData() const { return m_data; }

    // For tests and simulators; the defaults are the controller's.
    void setFtpPort(quint16 port) { m_ftpPort = port; }
    void setResetWait(int ms) { m_resetWaitMs = ms; }
    void setFtpConnectTimeout(int ms) { m_connectTimeoutMs = ms; }

signals:
    void closeDaliForm();

public slots:
    void on_pushButtonAdd_clicked();
    void on_pushButtonEdit_clicked();
    void on_pushButtonDel_clicked();
    void on_pushButtonLoad_clicked();
    void on_pushButtonSend_clicked();
    void on_pushButtonLoadFile_clicked();
    void on_pushButtonExportFile_clicked();

    void onCommandStarted(int id);
    void onCommandFinished(int id, bool error);
    void updateDataTransferProgress(qint64 done, qint64 total);
    void resetDone();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setHeaderLabels();
    void resizeColumns();
    bool startExchange();
    void endExchange();
    void warn(const QString &text);

    Ui::FormDaliMaster *ui;

    QPointer<FtpClient> m_ftp;
    QByteArray m_data;
    QBuffer m_buffer;
    QPointer<QProgressDialog> m_progress;
    int m_idConnect = 0;
    int m_idLogin = 0;
    int m_idCd = 0;
    int m_idGet = 0;
    int m_idPut = 0;

    quint16 m_ftpPort;
    int m_resetWaitMs = 15000;
    int m_connectTimeoutMs = 0; // 0: the client's own
};
