/*
 * Keeps the saved logins and the address box in step: item i of the box belongs to entry i of the
 * list, and filling the fields, removing a login and remembering the selection all rest on that
 * shared index. load() comes first and sets the selection; later changes of the box reach
 * indexChanged() through the dialog's slot. A request is framed by beginRequest() and
 * endRequest(), and the dialog stays disabled until the second is called.
 */
#include "app/dialogonlinelogin.h"

#include "app/adminsessioncache.h"
#include "app/onlinesession.h"
#include "widgets/qanimationlabel.h"
#include "widgets/uiprompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Havrel Installer");
// Holds a position in the address box, not a host: beginRequest() writes it and load() reads it.
const QString kCurrentAuth = QStringLiteral("havrel/current_auth");
}

OnlineLoginRows::OnlineLoginRows(QDialog *dialog, const Widgets &widgets)
    : m_dialog(dialog)
    , m_w(widgets)
{
}

OnlineLoginRows::~OnlineLoginRows()
{
    // The passwords are overwritten before the list lets go of them.
    for (AuthEntry &entry : m_logins)
        wipeString(entry.password);
}

QString OnlineLoginRows::host() const
{
    return m_w.comboIP->currentText();
}

// Call it once per object, since a second call would connect the two signals again.
void OnlineLoginRows::load()
{
    AppSettings *settings = AppSettings::instance();
    m_logins = settings->authList();
    const int current = settings->value(kCurrentAuth, 0).toInt();

    m_w.comboIP->clear();
    for (const AuthEntry &entry : qAsConst(m_logins))
        m_w.comboIP->addItem(entry.host);
    // A stored position can outlive its login: 5 with three saved hosts is out of range and leaves
    // the selection as the filling made it.
    if (current >= 0 && current < m_w.comboIP->count())
        m_w.comboIP->setCurrentIndex(current);
    // Called directly because the dialogs ignore the box's signal until their pointer to this
    // object is set, which happens after load().
    indexChanged(m_w.comboIP->currentIndex());

    // The lambdas use this object but are tied to the dialog's life, so the fields must not change
    // once this object is gone.
    QObject::connect(m_w.comboIP, &QComboBox::editTextChanged, m_dialog, [this] { updateAdminRow(); });
    QObject::connect(m_w.editUsername, &QLineEdit::textChanged, m_dialog, [this] { updateAdminRow(); });
    updateAdminRow();
}

void OnlineLoginRows::updateAdminRow()
{
    if (AdminSessionCache::instance().contains(m_w.comboIP->currentText(), m_w.editUsername->text())) {
        m_w.labelAdminPass->hide();
        m_w.editAdminPass->hide();
        // Emptied as well as hidden, so that a password typed earlier is not sent from a field the
        // user cannot see.
        m_w.editAdminPass->clear();
    } else {
        m_w.labelAdminPass->show();
        m_w.editAdminPass->show();
    }
}

void OnlineLoginRows::indexChanged(int index)
{
    // Without a selection the index is -1: the fields then keep what they hold.
    if (index < 0 || index >= m_logins.size())
        return;
    m_w.editUsername->setText(m_logins.at(index).username);
    m_w.editPass->setText(m_logins.at(index).password);
    // What was typed here was meant for the server shown before.
    m_w.editAdminPass->clear();
    updateAdminRow();
}

void OnlineLoginRows::showAddress(const QString &host)
{
    for (int i = 0; i < m_logins.size(); ++i) {
        if (m_logins.at(i).host == host) {
            m_w.comboIP->setCurrentIndex(i);
            // setCurrentIndex() emits nothing when i is already current, so the fields are filled
            // here too.
            indexChanged(i);
            return;
        }
    }
    // Deselect first: this empties the box's text, so the address must be set after it, and
    // removeSelected() no longer finds the login shown before.
    m_w.comboIP->setCurrentIndex(-1);
    m_w.comboIP->setEditText(host);
    m_w.editUsername->clear();
    m_w.editPass->clear();
    m_w.editAdminPass->clear();
    updateAdminRow();
}

void OnlineLoginRows::removeSelected()
{
    const int index = m_w.comboIP->currentIndex();
    if (index < 0 || index >= m_logins.size())
        return;
    const QString host = m_logins.at(index).host;
    const auto answer = UiPrompt::question(
        m_dialog, kTitle,
        QCoreApplication::translate("OnlineLoginRows",
                                    "Are you sure you want to delete this saved host (%1) ?").arg(host),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    AppSettings::instance()->removeAuth(host);
    // The administrator password and session, and the certificate trusted there.
    OnlineSession::forgetServer(host);
    // Read the list again before the item goes, so that the selection that
    // follows fills the fields from the logins that remain.
    for (AuthEntry &entry : m_logins)
        wipeString(entry.password);
    m_logins = AppSettings::instance()->authList();
    m_w.comboIP->removeItem(index);
    updateAdminRow();
}

void OnlineLoginRows::beginRequest()
{
    m_dialog->setEnabled(false);
    if (!m_spinner) {
        m_spinner = new QAnimationLabel(QStringLiteral(":/img/loader.gif"), m_dialog);
        m_spinner->setObjectName(QStringLiteral("waitingAnimation"));
        m_w.spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
        m_spinner->start();
    }

    // Set aside because selecting a newly added item below runs indexChanged(), which clears the
    // field; it is put back at the end, before the dialog reads it for the request.
    const QString adminPassword = m_w.editAdminPass->text();

    AuthEntry entry;
    entry.username = m_w.editUsername->text();
    entry.password = m_w.editPass->text();
    entry.host = m_w.comboIP->currentText();
    AppSettings *settings = AppSettings::instance();
    settings->saveAuth(entry);
    wipeString(entry.password);
    for (AuthEntry &login : m_logins)
        wipeString(login.password);
    // Read before the box grows, so that indexChanged() finds an entry for the new item.
    m_logins = settings->authList();

    // A different count is taken as a login added by the save. With two items in the box and three
    // logins, the host becomes item 2 and is selected.
    if (m_logins.size() != m_w.comboIP->count()) {
        m_w.comboIP->addItem(entry.host);
        m_w.comboIP->setCurrentIndex(m_w.comboIP->count() - 1);
    }
    settings->setValue(kCurrentAuth, m_w.comboIP->currentIndex());

    m_w.editAdminPass->setText(adminPassword);
    updateAdminRow();
}

void OnlineLoginRows::endRequest()
{
    m_dialog->setEnabled(true);
    // Deleting it sets the QPointer to null, so isWaiting() turns false and the next
    // beginRequest() makes a new one.
    if (m_spinner)
        delete m_spinner.data();
}
