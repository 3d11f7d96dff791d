/*
 * Restricts fields to plain decimal numbers and reads such texts back, so that "1.5" means the
 * same under every user locale.
 */
#include "ioproperties/plainnumber.h"

#include "model/textutils.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

void setPlainNumberValidator(QLineEdit *edit)
{
    auto *validator = new QDoubleValidator(edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(plainNumberLocale());
    edit->setValidator(validator);
}

double readPlainNumber(const QString &text)
{
    return QLocale::c().toDouble(text.trimmed());
}
