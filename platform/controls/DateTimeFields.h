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
    int width = 0;          // number of pattern letters (d = 1, dd = 2, ...)
    std::u16string text;    // for literals
    bool genitive = false;  // a month name in a picture with a day number: the genitive form
};

// Names and designators of one locale, read once per picture change.
struct DtNames {
    std::u16string month[12];  // nominative, a month on its own ("декабрь")
    std::u16string abbrevMonth[12];
    std::u16string genitiveMonth[12];  // after a day number ("5 декабря")
    std::u16string genitiveAbbrevMonth[12];
    std::u16string day[7];  // 0 = Sunday
    std::u16string abbrevDay[7];
    std::u16string am, pm;
};

// Splits a picture into tokens. Quoted text ('o''clock') is literal; any other character that
// is not a pattern letter is literal as well. Adjacent literal characters form one token. Month
// names of a picture with a day number are marked genitive.
std::vector<DtToken> ParseDatePicture(std::u16string_view picture);

// Reads month and day names and the AM/PM designators of the user locale; missing entries fall
// back to the English ones.
DtNames LoadUserLocaleNames();

// Text of one token for a time.
std::u16string FormatToken(const DtToken& token, const SYSTEMTIME& st, const DtNames& names);
std::u16string FormatPicture(const std::vector<DtToken>& tokens, const SYSTEMTIME& st, const DtNames& names);

// Whether the user can select and change the field.
bool IsEditableField(DtField kind);
// Whether digits can be typed into the field (not a day name, AM/PM or literal).
bool TakesDigits(DtField kind);

// Up/Down on a field: days, months, hours, minutes and seconds wrap within their range without
// carrying into the next field, years stop at the accepted range, the day name moves the date
// by whole days, AM/PM toggles. A day beyond the new month's length is clamped (31 Jan + 1 month
// = 28/29 Feb).
void StepField(SYSTEMTIME* st, DtField kind, int delta);

// The year a two-digit year stands for: the latest year up to twoDigitYearMax that ends in those
// digits (with 2029: 29 is 2029, 30 is 1930).
int ExpandTwoDigitYear(int twoDigits, int twoDigitYearMax);

// Typed entry of a date's fields. The digits go into a draft of the date; the draft may hold a day
// that its month does not have while the date is still being typed (29, then February, then 2000),
// and the day is checked against the month and year only when the date is settled.
//   digits of the field   next digit v                 result
//   none                  v                            value v; complete when no second digit could follow
//                                                      (a month of 2..9, a day of 4..9, a minute of 6..9)
//   some, value n         v, n*10+v a value            n*10+v; complete when no further digit could follow
//                                                      (two digits; a four-digit year field: four)
//   some, value n         v, n*10+v no value,          starts again at v (as from none)
//                         or the field full
// A day takes up to 31 and a year has no limit while typed. Values are put into the draft as they
// come, except a year (and a 0), which stay pending until the field is finished or complete. A
// pending year of one or two digits goes through the two-digit-year window (5 and 05 are 2005 with
// 2029), one of three or four digits is taken as it is. The field holds its digits when they make
// a value it takes (a year the picker holds, not a lone 0):
//   digits held    Feed at the field's last digit        Finish
//   yes            complete, into the draft              into the draft
//   no             not complete, the digits stay         the nearest value the field takes
//                  pending (a further digit restarts)    (year 199 is 1601, a lone 0 is 1)
// The picker does not let the user leave a field whose digits it does not hold; Finish resolves
// them only when the edit of the date ends. Nothing stays pending: a later digit starts a new value.
class DtTypedDate {
public:
    // Starts typing on a value; nothing pending.
    void Start(const SYSTEMTIME& value);
    void Stop() { m_active = false; m_count = 0; }
    bool Active() const { return m_active; }
    bool Pending() const { return m_count > 0; }
    // The last digit did not go on with the field's digits but started it again (39 in a day).
    bool Restarted() const { return m_restarted; }
    const SYSTEMTIME& Draft() const { return m_draft; }
    // Applies a digit (0..9) to the field; true when the field is complete (finished already).
    bool Feed(const DtToken& field, int digit, int twoDigitYearMax);
    // Ends the digits of the field.
    void Finish(const DtToken& field, int twoDigitYearMax);
    // Nothing is pending, or the pending digits make a value the field takes.
    bool Holds(const DtToken& field, int twoDigitYearMax) const;
    // The draft as a valid date: a day beyond its month's end becomes the month's last day.
    SYSTEMTIME Settled() const;
    // Text shown for the field while its digits are pending and not yet in the draft, else empty.
    std::u16string PendingText(const DtToken& field) const;

private:
    SYSTEMTIME m_draft{};
    bool m_active = false;
    int m_count = 0;  // digits of the field being typed
    int m_value = 0;
    bool m_restarted = false;

    void Put(const DtToken& field, int value);  // into the draft
    // The pending value as the field would take it: a year through the window where it applies.
    int PendingValue(const DtToken& field, int twoDigitYearMax) const;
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
