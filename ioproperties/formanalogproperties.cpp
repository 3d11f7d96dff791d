/*
 * Collects the scaling and the optional range typed for an analog IO, and copies the range into a
 * parameter map on request. Both range texts are read through visibleText, so a hidden field
 * counts as empty for the getters, the validation and the saving alike. saveRange asks
 * validationError itself and silently writes nothing on an error, so a caller that wants to show
 * the message has to ask for it separately.
 */
#include "ioproperties/formanalogproperties.h"
#include "ui_formanalogproperties.h"

#include "ioproperties/plainnumber.h"

FormAnalogProperties::FormAnalogProperties(QWidget *parent, bool showRange)
    : QWidget(parent)
    , ui(new Ui::FormAnalogProperties)
{
    ui->setupUi(this);
    setPlainNumberValidator(ui->edit_value_min);
    setPlainNumberValidator(ui->edit_value_max);
    setRangeFieldsVisible(showRange);
}

FormAnalogProperties::~FormAnalogProperties()
{
    delete ui;
}

void FormAnalogProperties::setRangeFieldsVisible(bool visible)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->spin_step), static_cast<QWidget *>(ui->label_step),
                            static_cast<QWidget *>(ui->edit_value_min), static_cast<QWidget *>(ui->edit_value_max),
                            static_cast<QWidget *>(ui->label_min), static_cast<QWidget *>(ui->label_max)})
        widget->setVisible(visible);
}

QString FormAnalogProperties::getUnit() const
{
    return ui->edit_unit->text();
}

double FormAnalogProperties::getCoeff() const
{
    return ui->spin_coeff->value();
}

double FormAnalogProperties::getOffset() const
{
    return ui->spin_offset->value();
}

double FormAnalogProperties::getStep() const
{
    return ui->spin_step->value();
}

QString FormAnalogProperties::getMinValue() const
{
    return visibleText(ui->edit_value_min);
}

QString FormAnalogProperties::getMaxValue() const
{
    return visibleText(ui->edit_value_max);
}

QString FormAnalogProperties::visibleText(const QLineEdit *edit) const
{
    // isVisibleTo ignores whether the form itself is on screen; isVisible would drop the typed
    // range once the dialog is closed.
    if (!edit->isVisibleTo(this))
        return QString();
    return edit->text().trimmed();
}

QString FormAnalogProperties::validationError() const
{
    for (const QLineEdit *edit : {ui->edit_value_min, ui->edit_value_max}) {
        // The empty test comes first because the validator does not accept an empty text, and an
        // open bound is allowed.
        if (!visibleText(edit).isEmpty() && !edit->hasAcceptableInput())
            return tr("The minimum and maximum values must be plain numbers.");
    }
    const QString minText = getMinValue();
    const QString maxText = getMaxValue();
    // Equal bounds pass: 5 and 5 is accepted, 5 and 4.9 is refused.
    if (!minText.isEmpty() && !maxText.isEmpty() && readPlainNumber(minText) > readPlainNumber(maxText))
        return tr("The minimum value cannot be greater than the maximum value.");
    return QString();
}

void FormAnalogProperties::saveRange(Params &params) const
{
    if (!validationError().isEmpty())
        return;
    const QString minText = getMinValue();
    const QString maxText = getMaxValue();
    if (!minText.isEmpty())
        params.add("value_min", minText.toStdString());
    if (!maxText.isEmpty())
        params.add("value_max", maxText.toStdString());
}
