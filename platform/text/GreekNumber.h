#pragma once
// Numbers as the user types them: the Greek number format (decimal comma,
// full stop grouping) whatever the machine's locale.

#include <QString>

#include <cstdint>

// Reads sText as a number; false when it is none (empty text included).
bool ParseGreekNumber(const QString& sText, double& dValue);

// Reads sText as a plain decimal number: an optional leading sign, digits
// and at most one decimal comma, with at least one digit; no blanks,
// grouping or exponent. False for anything else (empty text included).
bool ParsePlainDecimal(const QString& sText, double& dValue);

// The typed text as a 32-bit integer, a fraction rounded to the nearest
// whole number with halves to even ("9,6" gives 10, "2,5" gives 2); text
// that is no number, or lies outside the 32-bit range, gives 0.
int32_t GreekTextToInt32(const QString& sText);

// dValue in the shortest general form of at most 15 significant digits,
// with the decimal comma and no grouping: "1", "1,5", "0,83", "-2,25".
QString GreekNumberText(double dValue);
