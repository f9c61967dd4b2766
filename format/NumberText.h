// NumberText: a value as a whole number, a number or a currency amount in the user's locale.
#pragma once

#include "base/wintypes.h"

// Mode 0 whole number (no decimals or grouping, leading '-'), 1 the user's number format,
// 2 the user's currency format; any other mode leaves `buffer` unchanged. Returns `buffer`.
// Values that have no plain six-decimal text within 31 units (magnitude 1e23 or more, infinities,
// NaN), and values whose formatted text does not fit `capacity`, get a fallback text instead:
// "NaN", "∞" or "-∞", or the shortest scientific form such as "1.5E+23"; when that does not fit
// either, capacity - 1 characters "#".
LPWSTR NumberText(double value, LPWSTR buffer, int capacity, int mode);

// Decimals a value keeps in the mode: none for whole numbers (mode 0), the user locale's number
// decimals (mode 1) or currency decimals (mode 2); 0 for any other mode.
int NumberDigits(int mode);

// The value rounded half away from zero to `digits` decimals (0..6) the way its number text rounds it
// (the six-decimal text, then the decimals), so the result's number text is the value's own.
// Values of magnitude 1e23 or more, infinities and NaN come back unchanged.
double RoundNumber(double value, int digits);

// The value in the mode's form with a decimal exponent: its sign, currency symbol and separators as
// the mode writes a one-digit number, the mantissa rounded to `precision` significant digits (1..17,
// trailing zeros dropped; 0: the fewest digits that give back the value), then "E+12" after the last
// digit ("$1.234567890123E+12", "(\u00a55E+20)").
// Finite values only; the buffer is left unchanged for others or for any other mode. Returns `buffer`.
LPWSTR NumberTextExponent(double value, int precision, LPWSTR buffer, int capacity, int mode);
