// CDateFormatter: automation dates to text by a date/time picture; the calendar fields come from the
// platform's automation-date conversion, the day of the week and the week number from its own routines.
#pragma once

#include "base/wintypes.h"

// Calendar routines on plain integers (proleptic Gregorian).
bool IsLeapYear(int year);
int DayOfYear(int year, int month, int day);   // 1 January = 1
int DayOfWeek(int year, int month, int day);   // 0 = Sunday ... 6 = Saturday

// Writes the decimal text of `value` at the end of `buffer` (capacity units, terminator last),
// zero-padded to `minDigits`, and returns its first character. Digits that do not fit are
// dropped from the front; a capacity below 1 returns null.
LPWSTR IntToText(int32_t value, LPWSTR buffer, int capacity, int minDigits);

class CDateFormatter {
public:
    // Letters of the picture, in the order of the run counters.
    enum { RUN_d, RUN_M, RUN_y, RUN_w, RUN_q, RUN_g, RUN_h, RUN_H, RUN_m, RUN_s, RUN_t, RUN_COUNT };
    enum { OUTPUT_UNITS = 128 };

    CDateFormatter();
    virtual ~CDateFormatter();

    // Takes an automation date from -657434.0 (1 January 100) to 2958465.0 (31 December 9999),
    // rounded to the second; false (fields unchanged) outside that range or for NaN.
    bool SetDate(DATE date);

    // Builds the text of the current fields by the picture into m_szOutput, at most 127 units;
    // a longer text is cut there (never inside a surrogate pair).
    void Format(LPCWSTR pattern);

    // Calendar fields; until the first successful SetDate they hold day 0 (30 December 1899 00:00:00).
    int m_nYear;
    int m_nMonth;
    int m_nDay;
    int m_nHour;
    int m_nMinute;
    int m_nSecond;
    int m_nRun[RUN_COUNT];
    WCHAR m_szOutput[OUTPUT_UNITS];
    LPWSTR m_pszText;  // always m_szOutput
    bool m_bGenitiveMonths;  // the picture of the last Format has a day number: genitive month names

private:
    static void LoadDateNames();
};
