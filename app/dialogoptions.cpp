/*
 * Fills the form from the settings and, only when applySettings() is called, writes back the
 * values that differ. Each language item carries its code as data, empty for the system default,
 * and that code is what gets stored and compared. Closing the dialog alone stores nothing.
 */
#include "app/dialogoptions.h"
#include "ui_dialogoptions.h"

#include "widgets/uiprompt.h"
#include "model/appsettings.h"

#include <QDirIterator>
#include <QLocale>
#include <QMessageBox>

namespace {

const QString kLangKey = QStringLiteral("ui/lang");
// Its two underscores matter: the constructor takes the language code from what follows the second
// one.
const QString kTranslationPrefix = QStringLiteral(":/lang/havrel_installer_");

} // namespace

DialogOptions::DialogOptions(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogOptions)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    AppSettings *app = AppSettings::instance();
    QSettings &settings = app->settings();
    const bool hasLang = settings.contains(kLangKey);
    const QString stored = settings.value(kLangKey).toString();

    ui->comboLang->addItem(tr("System default language"), QString());
    ui->comboLang->addItem(QLocale::languageToString(QLocale::English), QStringLiteral("en"));
    // English is item 1 because it is added second. A stored code that matches no item leaves the
    // system default selected.
    if (hasLang && stored == QLatin1String("en"))
        ui->comboLang->setCurrentIndex(1);

    QDirIterator it(QStringLiteral(":/lang"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(kTranslationPrefix))
            continue;
        // ":/lang/havrel_installer_zh_TW.qm" gives "zh_TW.qm" from the second underscore on, then
        // "zh_TW" up to the dot. Underscores inside the code are kept.
        const QString code = path.section(QLatin1Char('_'), 2).section(QLatin1Char('.'), 0, 0);
        const QLocale locale(code);
        QString text = QLocale::languageToString(locale.language());
        // Chinese translations can differ only in script, and the language name alone would give
        // them the same text.
        if (locale.language() == QLocale::Chinese)
            text = QStringLiteral("%1 (%2)").arg(text, QLocale::scriptToString(locale.script()));
        ui->comboLang->addItem(text, code);
        // The item just added is the last one, so its index is the count less one.
        if (hasLang && stored == code)
            ui->comboLang->setCurrentIndex(ui->comboLang->count() - 1);
    }

    ui->lineEditWagoIp->setText(app->wagoHost());
    ui->lineEditWagoFtpPass->setText(app->wagoFtpPassword());
}

DialogOptions::~DialogOptions()
{
    // Empties the password field while ui still points at it.
    ui->lineEditWagoFtpPass->clear();
    delete ui;
}

void DialogOptions::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Texts from the form change at once; the language items were added in code and keep theirs.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void DialogOptions::applySettings()
{
    AppSettings *app = AppSettings::instance();
    QSettings &settings = app->settings();

    const QString code = ui->comboLang->currentData().toString();
    // A missing key counts as a change even when the system default is chosen: the empty code is
    // then stored, and later calls find the key.
    const bool langChanged = !settings.contains(kLangKey) || settings.value(kLangKey).toString() != code;
    if (langChanged)
        app->setValue(kLangKey, code);

    const QString host = ui->lineEditWagoIp->text();
    // As with the language, a host that was never stored is written even if the user left the
    // shown one alone.
    const bool hostChanged = !app->hasWagoHost() || host != app->wagoHost();
    if (hostChanged)
        app->setWagoHost(host);

    // Kept enciphered; the controller's own default stays until the user changes it.
    const QString ftpPass = ui->lineEditWagoFtpPass->text();
    const bool ftpPassChanged = ftpPass != app->wagoFtpPassword();
    if (ftpPassChanged)
        app->setWagoFtpPassword(ftpPass);

    // Synced before the notice below, which waits for the user, so the choices are already stored
    // if the program is relaunched from there.
    if (langChanged || hostChanged || ftpPassChanged)
        app->sync();

    // Only the language asks for a relaunch; a changed address or password brings no notice.
    if (langChanged) {
        QMessageBox box;
        box.setObjectName(QStringLiteral("relaunchNotice"));
        box.setText(tr("Relaunch required"));
        box.setInformativeText(tr("Havrel Installer need to be restarted for the new settings to take effect. "
                                  "Do it now or later after saving your work."));
        box.setStandardButtons(QMessageBox::Ok);
        UiPrompt::exec(&box);
    }
}
