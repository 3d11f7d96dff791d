#pragma once

#include "model/appsettings.h"

#include <QList>
#include <QPointer>
#include <QString>

class QAnimationLabel;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// What the two server dialogs share: the address box filled from the saved
// logins, the administrator row shown only while no administrator password is
// remembered for the server and user, the saving and removal of logins and
// the waiting animation.
class OnlineLoginRows
{
public:
    struct Widgets {
        QComboBox *comboIP = nullptr;
        QLineEdit *editUsername = nullptr;
        QLineEdit *editPass = nullptr;
        QLabel *labelAdminPass = nullptr;
        QLineEdit *editAdminPass = nullptr;
        QVBoxLayout *spinnerLayout = nullptr;
    };

    OnlineLoginRows(QDialog *dialog, const Widgets &widgets);
    ~OnlineLoginRows();

    // Fills the address box from the saved logins and selects "havrel/current_auth".
    void load();
    void updateAdminRow();
    void indexChanged(int index);
    // Asks, then forgets the selected saved login; nothing without a selection.
    void removeSelected();
    // Steps of OK before the request: disable, animate, save the login, keep the
    // address list in step and remember the selection.
    void beginRequest();
    // Enables the dialog again and drops the animation.
    void endRequest();

    bool isWaiting() const { return !m_spinner.isNull(); }
    const QList<AuthEntry> &logins() const { return m_logins; }
    QString host() const;

private:
    QDialog *m_dialog;
    Widgets m_w;
    QList<AuthEntry> m_logins;
    QPointer<QAnimationLabel> m_spinner;
};
