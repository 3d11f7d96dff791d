#pragma once

#include "model/params.h"

#include <QString>
#include <QWidget>

class QLineEdit;

namespace Ui {
class FormAnalogProperties;
}

// The scaling of a new analog IO, embedded in the dialogs that create one: unit,
// coefficient and offset (displayed = value * coeff + offset), the step of an
// output and an optional range. It writes nothing until saveRange is called.
class FormAnalogProperties : public QWidget
{
    Q_OBJECT
public:
    explicit FormAnalogProperties(QWidget *parent = nullptr, bool showRange = true);
    ~FormAnalogProperties() override;

    // Step, minimum and maximum rows; their contents survive hiding.
    void setRangeFieldsVisible(bool visible);

    QString getUnit() const;
    double getCoeff() const;
    double getOffset() const;
    double getStep() const;
    // Trimmed text of a visible range field; a null text when it is hidden.
    QString getMinValue() const;
    QString getMaxValue() const;

    // Empty when the range fields may be accepted.
    QString validationError() const;
    // Writes "value_min" and "value_max" for the non-empty visible fields, only when
    // validationError() is empty; never removes a key.
    void saveRange(Params &params) const;

private:
    QString visibleText(const QLineEdit *edit) const;

    Ui::FormAnalogProperties *ui;
};
