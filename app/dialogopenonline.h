#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class OnlineLoginRows;
class OnlineSession;
class QEvent;

namespace Ui {
class DialogOpenOnline;
}

// Fetches the project stored on a Havrel Server and writes its io.xml and
// rules.xml into the folder it was given; Accepted once both are written.
class DialogOpenOnline : public QDialog
{
    Q_OBJECT
public:
    explicit DialogOpenOnline(const QString &targetFolder, QWidget *parent = nullptr);
    ~DialogOpenOnline() override;

    OnlineSession *session() const { return m_session; }
    // Puts an address found on the network in the address box.
    void showAddress(const QString &host);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_checkShowPass_toggled(bool checked);
    void on_buttonBox_rejected();
    void on_buttonBox_accepted();
    void on_pushButtonDelPref_clicked();
    void on_comboIP_currentIndexChanged(int index);

private:
    void updateAdminRow();
    void startRequest(const QString &host);
    void onGetFinished(bool reached, const QByteArray &body, const QString &networkError);
    bool writeProjectFiles(const QString &ioXml, const QString &rulesXml, QString &error);
    void fail(const QString &text);

    Ui::DialogOpenOnline *ui;
    QString m_target;
    OnlineSession *m_session = nullptr;
    std::unique_ptr<OnlineLoginRows> m_rows;
};
