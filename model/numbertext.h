#pragma once

#include <QString>

#include <string>

// A number as the project stores what the installer typed: fixed notation in the
// C locale, trailing zeros and a trailing point trimmed, so 1234567 stays
// "1234567", 10.0 is "10" and 0.25 is "0.25" whatever the user's locale. Never the
// six-significant-digit form. Not-a-number and infinities give "0".
QString numberText(double value);
std::string numberStdText(double value);
