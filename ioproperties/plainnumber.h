#pragma once

#include <QString>

class QLineEdit;

// A number field of the project: standard notation only, "." as decimal point
// whatever the user's locale, no group separators. The validator belongs to the
// field.
void setPlainNumberValidator(QLineEdit *edit);
// The text read in the C locale; 0 when it is not a number.
double readPlainNumber(const QString &text);
