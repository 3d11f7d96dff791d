#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class OnlineLoginRows;
class OnlineSession;
class QEvent;

namespace Ui {
class DialogSaveOnline;
}

// Sends the io.xml and rules.xml of a project folder to a Havrel Server after
// reading what the server holds: a server too old for devices is refused, and
// devices that only the server has are deleted only when the user agrees.
class DialogSaveOnline : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSaveOnline(const QString &projectFolder, QWidget *parent = nullptr);
    ~DialogSaveOnline() override;

    OnlineSession *session() const { return m_session; }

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
    void onPutFinished(bool reached, const QByteArray &body, const QString &networkError);
    // The file's whole text; false when it is missing or cannot be read.
    bool readProjectFile(const QString &name, QString &text) const;
    void sendConfig(const QString &ioXml, const QString &rulesXml);
    void showError(const QString &text);

    Ui::DialogSaveOnline *ui;
    QString m_folder;
    OnlineSession *m_session = nullptr;
    std::unique_ptr<OnlineLoginRows> m_rows;
};
