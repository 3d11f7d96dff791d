#include "model/numbertext.h"

#include <QLocale>

#include <cmath>

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The shortest digits that read back as the same double, written without an
    // exponent; QString::number never uses group separators or the user's locale.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

std::string numberStdText(double value)
{
    return numberText(value).toStdString();
}
