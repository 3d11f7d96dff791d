#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QModelIndex>

class QTimer;
class QUdpSocket;

namespace Ui {
class DialogAutoDetect;
}

// Finds Havrel Servers on the local network: broadcasts "HAVREL_DISCOVER" at once
// and every 10 s while open, and lists every address that answers.
class DialogAutoDetect : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRepeatMs = 10000;

    // Where the requests go: Endpoints::DiscoveryAddress and DiscoveryPort.
    static QHostAddress defaultTarget();
    static quint16 defaultPort();

    explicit DialogAutoDetect(QWidget *parent = nullptr);
    DialogAutoDetect(const QHostAddress &target, quint16 port, QWidget *parent = nullptr);
    ~DialogAutoDetect() override;

    // The current row's address; read after exec() returned Accepted.
    QString getAddress() const;

    QUdpSocket *socket() const { return m_socket; }
    QTimer *timer() const { return m_timer; }

public slots:
    void readPendingDatagrams();
    void timeout();
    void sendDiscover();

private slots:
    void on_list_doubleClicked(const QModelIndex &index);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogAutoDetect *ui;
    QUdpSocket *m_socket;
    QTimer *m_timer;
    QHostAddress m_target;
    quint16 m_port;
};
