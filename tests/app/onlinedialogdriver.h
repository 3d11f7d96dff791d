/*
 * Test helpers that reach into a dialog by its widgets' object names, so those names are part of
 * what the tests rely on. A test would clear the shared login state first, then fill the fields
 * and press OK, and finally read the recorded prompts. The settings, session cache, trust store
 * and prompt history are shared by the whole process and outlive a single dialog.
 */
#pragma once

// Drives the two server dialogs in tests: fill the fields, press OK, wait
// until the dialog is idle again or closed, read what was asked.

#include "app/adminsessioncache.h"
#include "app/servertrust.h"
#include "widgets/uiprompt.h"
#include "model/appsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace OnlineDialogDriver {

// Logins, admin sessions and trust decisions live in singletons, so without this call one test
// could affect the next.
inline void forgetLogins()
{
    AppSettings *settings = AppSettings::instance();
    for (const AuthEntry &entry : settings->authList())
        settings->removeAuth(entry.host);
    settings->settings().remove(QStringLiteral("havrel/current_auth"));
    AdminSessionCache::instance().clear();
    ServerTrust::instance().setBackend(std::make_unique<MemoryTrustBackend>());
}

inline void saveLogin(const QString &host, const QString &user, const QString &password)
{
    // AuthEntry takes user, password, host, which is not the order of this function's parameters.
    AppSettings::instance()->saveAuth(AuthEntry{user, password, host});
}

// Left edge of a named widget of the dialog, in dialog coordinates.
inline int leftOf(QDialog *d, const char *name)
{
    return d->findChild<QWidget *>(QLatin1String(name))->mapTo(d, QPoint(0, 0)).x();
}

inline QComboBox *combo(QDialog *d) { return d->findChild<QComboBox *>(QStringLiteral("comboIP")); }
inline QLineEdit *edit(QDialog *d, const char *name) { return d->findChild<QLineEdit *>(QLatin1String(name)); }

inline void fill(QDialog *d, const QString &host, const QString &user, const QString &password,
                 const QString &adminPassword = QString())
{
    combo(d)->setEditText(host);
    edit(d, "editUsername")->setText(user);
    edit(d, "editPass")->setText(password);
    // An empty admin password leaves the field alone, so dialogs without that field can be filled
    // too. It does not clear a value entered earlier.
    if (!adminPassword.isEmpty())
        edit(d, "editAdminPass")->setText(adminPassword);
}

// Tests that the child exists, not that it is visible, so a merely hidden animation still counts
// as waiting.
inline bool waiting(QDialog *d)
{
    return d->findChild<QWidget *>(QStringLiteral("waitingAnimation")) != nullptr;
}

// Presses OK and waits until the dialog has finished or is idle again.
inline bool pressOk(QDialog *d, int timeoutMs = 20000)
{
    if (!d->isVisible())
        d->show();
    // -1 is neither Accepted nor Rejected, so any other value later shows that the dialog has
    // finished. It must be set before the click, which may close the dialog at once.
    d->setResult(-1);
    QPushButton *ok = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    ok->click();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (d->result() != -1 && !d->isVisible())
            return true;
        // Also true when the click started nothing. The return value therefore means "settled",
        // not "accepted"; the caller reads result() for that.
        if (d->isEnabled() && !waiting(d))
            return true;
        // Keeps the event loop running, which a plain sleep would block along with the dialog's
        // own work.
        QTest::qWait(10);
    }
    return false;
}

inline QStringList messageTexts()
{
    QStringList texts;
    for (const UiPrompt::Record &r : UiPrompt::history())
        if (r.kind == UiPrompt::Kind::Message)
            texts << r.text;
    return texts;
}

// Uses the same filter and order as messageTexts, so equal indexes refer to the same prompt while
// the history is unchanged.
inline QList<UiPrompt::Record> messages()
{
    QList<UiPrompt::Record> list;
    for (const UiPrompt::Record &r : UiPrompt::history())
        if (r.kind == UiPrompt::Kind::Message)
            list << r;
    return list;
}

} // namespace OnlineDialogDriver
