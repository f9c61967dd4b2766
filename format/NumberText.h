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
