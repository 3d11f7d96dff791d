/*
 * Carries six numbers between the caller and the spin boxes of a form, which are the only place
 * they are held. There is no handler for OK or Cancel here, so the getters give the current box
 * values after either, and the caller has to look at the dialog's result before using them.
 */
#include "dialogdalideviceconfig.h"

#include "ui_dialogdalideviceconfig.h"

#include <QEvent>

DialogDaliDeviceConfig::DialogDaliDeviceConfig(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogDaliDeviceConfig)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DialogDaliDeviceConfig::~DialogDaliDeviceConfig()
{
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void DialogDaliDeviceConfig::setFadeRate(int value) { ui->spinFadeRate->setValue(value); }
void DialogDaliDeviceConfig::setFadeTime(int value) { ui->spinFadeTime->setValue(value); }
void DialogDaliDeviceConfig::setMaxValue(int value) { ui->spinMax->setValue(value); }
void DialogDaliDeviceConfig::setMinValue(int value) { ui->spinMin->setValue(value); }
void DialogDaliDeviceConfig::setSystemFailureLevel(int value) { ui->spinSysFail->setValue(value); }
void DialogDaliDeviceConfig::setPowerOnLevel(int value) { ui->spinPowerOn->setValue(value); }

int DialogDaliDeviceConfig::fadeRate() const { return ui->spinFadeRate->value(); }
int DialogDaliDeviceConfig::fadeTime() const { return ui->spinFadeTime->value(); }
int DialogDaliDeviceConfig::maxValue() const { return ui->spinMax->value(); }
int DialogDaliDeviceConfig::minValue() const { return ui->spinMin->value(); }
int DialogDaliDeviceConfig::systemFailureLevel() const { return ui->spinSysFail->value(); }
int DialogDaliDeviceConfig::powerOnLevel() const { return ui->spinPowerOn->value(); }

void DialogDaliDeviceConfig::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // retranslateUi() sets texts and leaves spin box values alone, so numbers being edited survive
    // a language change.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
