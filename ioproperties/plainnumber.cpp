#include "ioproperties/plainnumber.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

void setPlainNumberValidator(QLineEdit *edit)
{
    auto *validator = new QDoubleValidator(edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(c);
    edit->setValidator(validator);
}

double readPlainNumber(const QString &text)
{
    return QLocale::c().toDouble(text.trimmed());
}
