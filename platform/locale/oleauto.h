// Automation date conversions between DATE (days since 30 December 1899) and SYSTEMTIME.
#pragma once

#include "base/wintypes.h"

// Converts an automation date to calendar fields, rounded to the nearest second (milliseconds 0),
// with the day of the week filled in. The fraction of a negative date counts forward from the
// midnight of its truncated day (-1.25 is 29 December 1899, 06:00). Valid from 1 January 100
// 00:00:00 to 31 December 9999 23:59:59; TRUE on success, FALSE outside that range or for NaN.
INT WINAPI VariantTimeToSystemTime(DOUBLE vtime, LPSYSTEMTIME lpSystemTime);

// Converts calendar fields (year 100..9999, valid month, day, hour, minute and second) to an
// automation date; wDayOfWeek and wMilliseconds are ignored. TRUE on success, FALSE otherwise.
INT WINAPI SystemTimeToVariantTime(LPSYSTEMTIME lpSystemTime, DOUBLE* pvtime);
