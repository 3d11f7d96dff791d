/*
 * Shows the saved controller host for editing and, on OK, stores the field's text and connects
 * unless only the address was asked for. The form's help text carries a placeholder for the
 * support link, which is filled in at construction and again after each language change.
 */
#include "dialogconnect.h"
#include "ui_dialogconnect.h"

#include "model/appsettings.h"
#include "plc/wagoconnect.h"
#include "resources/icons/icons.h"

#include <QEvent>
#include <QLayout>

DialogConnect::DialogConnect(bool hostOnly_, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogConnect)
    , hostOnly(hostOnly_)
{
    ui->setupUi(this);
    // The form's picture, sharp on a scaled screen.
    ui->label_4->setPixmap(pictogram(QStringLiteral(":/img/help-about.png"), 48, ui->label_4->devicePixelRatioF()));
    fillSupportLink();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->ip_address->setText(AppSettings::instance()->wagoHost());
    // The wrapped help text decides the height: without this the support link is cut off.
    resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
}

DialogConnect::~DialogConnect()
{
    delete ui;
}

QString DialogConnect::supportUrl()
{
    return QStringLiteral("https://www.havrel.com/support");
}

void DialogConnect::fillSupportLink()
{
    QString text = ui->label_3->text();
    // The address is escaped because it goes into rich text. The placeholder is used up by the
    // replacement, so a new fill needs the form's original text, which retranslateUi() brings back
    // first.
    text.replace(QLatin1String("%SUPPORT_URL%"), supportUrl().toHtmlEscaped());
    ui->label_3->setText(text);
}

void DialogConnect::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Held across retranslateUi() so that the form's own texts cannot replace what the user
        // has typed.
        const QString address = ui->ip_address->text();
        ui->retranslateUi(this);
        fillSupportLink();
        ui->ip_address->setText(address);
    }
    QDialog::changeEvent(event);
}

void DialogConnect::on_buttonBox_accepted()
{
    // Taken as typed: no trimming, no validation.
    const QString address = ui->ip_address->text();
    // Stored before connecting, so the address is kept whether or not the connection succeeds.
    AppSettings::instance()->setWagoHost(address);
    if (!hostOnly)
        WagoConnect::Instance().Connect(address, false);
}
