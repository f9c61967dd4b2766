// Calendar arithmetic and the date-time picker's field model: a locale picture ("M/d/yyyy",
// "dddd, MMMM dd, yyyy", "h:mm:ss tt") split into fields and literals, field texts, and field edits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/wintypes.h"

namespace plat::controls {

// Years the picker and the month calendar accept.
constexpr int kMinYear = 1601;
constexpr int kMaxYear = 9999;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);        // month 1..12
int DayOfWeek(int year, int month, int day);  // 0 = Sunday ... 6 = Saturday
// Day count since 1 January 1601 (day 0) and back; used to step whole days across months.
long DayNumber(int year, int month, int day);
void DateFromDayNumber(long n, int* year, int* month, int* day);

// Calendar fields are in range (years kMinYear..kMaxYear, the day within its month, time within
// the day); wDayOfWeek is not looked at.
bool IsValidSystemTime(const SYSTEMTIME& st);
// Sets wDayOfWeek from the date and clears the milliseconds.
void NormalizeSystemTime(SYSTEMTIME* st);

// Kinds of picture elements.
enum class DtField {
    Literal,  // text shown as it is
    Day,      // d, dd
    DayName,  // ddd (abbreviated), dddd (full)
    Month,    // M, MM, MMM (abbreviated name), MMMM (full name)
    Year,     // y, yy (two digits), yyyy (four)
    Hour12,   // h, hh
    Hour24,   // H, HH
    Minute,   // m, mm
    Second,   // s, ss
    AmPm,     // t (first letter), tt
};

struct DtToken {
    DtField kind = DtField::Literal;
    int width = 0;         // number of pattern letters (d = 1, dd = 2, ...)
    std::u16string text;   // for literals
};

// Names and designators of one locale, read once per picture change.
struct DtNames {
    std::u16string month[12];
    std::u16string abbrevMonth[12];
    std::u16string day[7];  // 0 = Sunday
    std::u16string abbrevDay[7];
    std::u16string am, pm;
};

// Splits a picture into tokens. Quoted text ('o''clock') is literal; any other character that
// is not a pattern letter is literal as well. Adjacent literal characters form one token.
std::vector<DtToken> ParseDatePicture(std::u16string_view picture);

// Reads month and day names and the AM/PM designators of the user locale; missing entries fall
// back to the English ones.
DtNames LoadUserLocaleNames();

// Text of one token for a time.
std::u16string FormatToken(const DtToken& token, const SYSTEMTIME& st, const DtNames& names);
std::u16string FormatPicture(const std::vector<DtToken>& tokens, const SYSTEMTIME& st, const DtNames& names);

// Whether the user can select and change the field.
bool IsEditableField(DtField kind);

// Up/Down on a field: days, months, hours, minutes and seconds wrap within their range without
// carrying into the next field, years stop at the accepted range, the day name moves the date
// by whole days, AM/PM toggles. A day beyond the new month's length is clamped (31 Jan + 1 month
// = 28/29 Feb).
void StepField(SYSTEMTIME* st, DtField kind, int delta);

// Typed digits for the selected field. Feed each digit; the value is applied as soon as it is a
// valid value of the field, and the entry reports when the field is complete (the next digit
// could not extend it), so that the picker moves to the next field.
//   state   digit        result
//   empty   v            value v (pending when v is 0 or not yet in range, e.g. a year)
//   one+    v            value*10 + v when it fits the field, otherwise a new entry starting at v
// A 2-digit year keeps the century of the current year; a 4-digit year is applied only when its
// four digits are typed.
class DtDigitEntry {
public:
    void Reset() { m_count = 0; m_value = 0; m_applied = false; }
    bool Active() const { return m_count > 0; }
    // Applies digit (0..9) to the field of st. Returns true when the field is complete.
    bool Feed(SYSTEMTIME* st, const DtToken& token, int digit);
    // Text shown for a field while digits are pending (a partly typed year), else empty.
    std::u16string PendingText(const DtToken& token) const;

private:
    int m_count = 0;
    int m_value = 0;
    bool m_applied = false;  // the digits so far were applied to the field
};

// Days of one month's 6-week grid that starts on firstDayOfWeek (0 = Sunday): cell 0 is the first
// shown day, possibly of the previous month.
struct MonthGrid {
    int year = 0, month = 0;
    int firstDayOfWeek = 0;
    int leadingDays = 0;  // cells before the 1st of the month
    // Date of a cell 0..41.
    void CellDate(int cell, int* y, int* m, int* d) const;
    // Cell of a date of this month.
    int CellOf(int day) const { return leadingDays + day - 1; }
};
MonthGrid MakeMonthGrid(int year, int month, int firstDayOfWeek);

// "2005-03-05" and "13:45:00" for dumps and tests.
std::string IsoDate(const SYSTEMTIME& st);
std::string IsoTime(const SYSTEMTIME& st);

}  // namespace plat::controls
