#pragma once

#include "model/appsettings.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStyle>

#include <memory>

class QAnimationLabel;
class QComboBox;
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

    // The rows of a server dialog's form, which names its widgets alike, loaded.
    template<class Form>
    static std::unique_ptr<OnlineLoginRows> fromForm(QDialog *dialog, Form *ui)
    {
        if (ui->pushButtonDelPref->icon().isNull())
            ui->pushButtonDelPref->setIcon(dialog->style()->standardIcon(QStyle::SP_TrashIcon));
        // The user name has a row of its own above the password grid: its label
        // takes the grid's label width, so that the fields line up.
        const int labelWidth = qMax(ui->label_3->sizeHint().width(), ui->labelAdminPass->sizeHint().width());
        ui->label_2->setMinimumWidth(qMax(labelWidth, ui->label_2->sizeHint().width()));
        Widgets widgets;
        widgets.comboIP = ui->comboIP;
        widgets.editUsername = ui->editUsername;
        widgets.editPass = ui->editPass;
        widgets.labelAdminPass = ui->labelAdminPass;
        widgets.editAdminPass = ui->editAdminPass;
        widgets.spinnerLayout = ui->spinnerLayout;
        auto rows = std::make_unique<OnlineLoginRows>(dialog, widgets);
        rows->load();
        return rows;
    }

    // Fills the address box from the saved logins and selects "havrel/current_auth".
    void load();
    void updateAdminRow();
    void indexChanged(int index);
    // Shows the address found by the discovery: its saved login when there is
    // one, else the bare address with empty credentials (the login of another
    // server is not offered to it).
    void showAddress(const QString &host);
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
