// Calendar arithmetic, picture parsing, field texts and field edits of the date-time picker.
#include "controls/DateTimeFields.h"

#include <algorithm>
#include <cstdio>

#include "locale/winnls.h"

namespace plat::controls {

// Does the date arithmetic and field handling behind a picker whose text is laid out by a picture
// string. ParseDatePicture turns the picture into tokens, FormatToken renders a token from a
// SYSTEMTIME and the locale names, and StepField and DtTypedDate change one field by steps or by
// typed digits. Day numbers counted from 1 January 1601 link dates with weekdays, day steps and
// month grid cells. Typing runs through Start, then Feed for the digits, with Finish rounding off
// a field; the draft may hold an impossible date such as 31 February until Settled returns a
// corrected copy.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

namespace {

// Days from 1 March of year 0 of the proleptic Gregorian calendar (civil-day arithmetic).
long DaysFromCivil(long y, int m, int d) {
    // Counts January and February as the last months of the year before, so a leap day falls at
    // the end of its year: 15 January 1601 becomes year 1600, month index 10.
    y -= m <= 2;
    // Rounds down for negative years too, since C++ division truncates toward zero: year -1 gives
    // (-1 - 399) / 400 = -1.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // (153 * index + 2) / 5 is the number of days before a month counted from March: 31 for April,
    // 61 for May.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// Comes to 4 * 146097 + 306 = 584694, which DayNumber subtracts to make 1 January 1601 day 0.
const long kDay1601 = DaysFromCivil(1601, 1, 1);

}  // namespace

long DayNumber(int year, int month, int day) {
    return DaysFromCivil(year, month, day) - kDay1601;
}

void DateFromDayNumber(long n, int* year, int* month, int* day) {
    long z = n + kDay1601;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 is the 29 February that ends year
    // 3: 1460 - 1 = 1459 gives 3, where a plain division would give 4.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = (int)(doy - (153 * mp + 2) / 5 + 1);
    // Month indexes 10 and 11 are January and February, which belong to the next civil year, hence
    // the year correction below.
    const int m = (int)(mp < 10 ? mp + 3 : mp - 9);
    *year = (int)(yoe + era * 400 + (m <= 2));
    *month = m;
    *day = d;
}

int DayOfWeek(int year, int month, int day) {
    // 1 January 1601 was a Monday.
    long n = DayNumber(year, month, day);
    // Adding 7 keeps days before 1601 from going negative and adding 1 makes Sunday 0: day 0 gives
    // 1, day -1 gives 0.
    return (int)(((n % 7) + 7 + 1) % 7);
}

bool IsValidSystemTime(const SYSTEMTIME& st) {
    if (st.wYear < kMinYear || st.wYear > kMaxYear) return false;
    if (st.wMonth < 1 || st.wMonth > 12) return false;
    if (st.wDay < 1 || st.wDay > DaysInMonth(st.wYear, st.wMonth)) return false;
    return st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 && st.wMilliseconds < 1000;
}

void NormalizeSystemTime(SYSTEMTIME* st) {
    st->wDayOfWeek = (WORD)DayOfWeek(st->wYear, st->wMonth, st->wDay);
    st->wMilliseconds = 0;
}

// ---------------------------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------------------------

namespace {

bool IsPatternLetter(char16_t c) {
    switch (c) {
    case u'd': case u'M': case u'y': case u'h': case u'H': case u'm': case u's': case u't':
        return true;
    default:
        return false;
    }
}

DtField FieldOf(char16_t c, int width) {
    switch (c) {
    case u'd': return width >= 3 ? DtField::DayName : DtField::Day;
    case u'M': return DtField::Month;
    case u'y': return DtField::Year;
    case u'h': return DtField::Hour12;
    case u'H': return DtField::Hour24;
    case u'm': return DtField::Minute;
    case u's': return DtField::Second;
    default: return DtField::AmPm;
    }
}

void AppendLiteral(std::vector<DtToken>* out, std::u16string_view text) {
    if (text.empty()) return;
    if (!out->empty() && out->back().kind == DtField::Literal) {
        out->back().text += text;
        return;
    }
    DtToken t;
    t.kind = DtField::Literal;
    t.text = std::u16string(text);
    out->push_back(std::move(t));
}

std::u16string Number(int v, int minDigits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", minDigits, v);
    return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}

}  // namespace

std::vector<DtToken> ParseDatePicture(std::u16string_view pic) {
    std::vector<DtToken> out;
    size_t i = 0;
    while (i < pic.size()) {
        char16_t c = pic[i];
        // Must come before the opening-quote test, which would read the pair as an empty literal.
        if (c == u'\'' && i + 1 < pic.size() && pic[i + 1] == u'\'') {
            AppendLiteral(&out, u"'");
            i += 2;
            continue;
        }
        if (c == u'\'') {
            // Quoted literal; '' inside stands for one quote.
            std::u16string lit;
            ++i;
            while (i < pic.size()) {
                if (pic[i] == u'\'') {
                    if (i + 1 < pic.size() && pic[i + 1] == u'\'') {
                        lit += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                lit += pic[i++];
            }
            AppendLiteral(&out, lit);
            continue;
        }
        if (!IsPatternLetter(c)) {
            AppendLiteral(&out, pic.substr(i, 1));
            ++i;
            continue;
        }
        size_t j = i;
        while (j < pic.size() && pic[j] == c) ++j;
        int width = (int)(j - i);
        DtToken t;
        t.kind = FieldOf(c, width);
        t.width = std::min(width, 4);
        out.push_back(std::move(t));
        i = j;
    }
    // A day and a month written together take the month's genitive form.
    bool dayNumber = std::any_of(out.begin(), out.end(), [](const DtToken& t) { return t.kind == DtField::Day; });
    // Done after the whole picture is read, because the day may follow the month as in "MMMM d". A
    // weekday name is DayName and does not count.
    for (DtToken& t : out) t.genitive = dayNumber && t.kind == DtField::Month && t.width >= 3;
    return out;
}

DtNames LoadUserLocaleNames() {
    static const char16_t* const kMonths[12] = {u"January", u"February", u"March",     u"April",
                                                u"May",     u"June",     u"July",      u"August",
                                                u"September", u"October", u"November", u"December"};
    static const char16_t* const kDays[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                             u"Thursday", u"Friday", u"Saturday"};
    DtNames n;
    WCHAR buf[128];
    auto get = [&](LCTYPE type, std::u16string_view fallback) {
        int len = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, 128);
        // The length includes the terminating null, so 0 (failure) and 1 (empty string) both take
        // the fallback.
        if (len > 1) return std::u16string(buf, (size_t)len - 1);
        return std::u16string(fallback);
    };
    for (int i = 0; i < 12; ++i) {
        std::u16string_view full = kMonths[i];
        n.month[i] = get(LOCALE_SMONTHNAME1 + i, full);
        n.abbrevMonth[i] = get(LOCALE_SABBREVMONTHNAME1 + i, full.substr(0, 3));
        // Falls back to the plain name fetched above, so that one has to be loaded first.
        n.genitiveMonth[i] = get((LOCALE_SMONTHNAME1 + i) | LOCALE_RETURN_GENITIVE_NAMES, n.month[i]);
        n.genitiveAbbrevMonth[i] = get((LOCALE_SABBREVMONTHNAME1 + i) | LOCALE_RETURN_GENITIVE_NAMES, n.abbrevMonth[i]);
    }
    for (int i = 0; i < 7; ++i) {
        // Locale day names run Monday (1) ... Sunday (7).
        int idx = i == 0 ? 6 : i - 1;
        std::u16string_view full = kDays[i];
        n.day[i] = get(LOCALE_SDAYNAME1 + idx, full);
        n.abbrevDay[i] = get(LOCALE_SABBREVDAYNAME1 + idx, full.substr(0, 3));
    }
    n.am = get(LOCALE_S1159, u"AM");
    n.pm = get(LOCALE_S2359, u"PM");
    return n;
}

std::u16string FormatToken(const DtToken& t, const SYSTEMTIME& st, const DtNames& names) {
    switch (t.kind) {
    case DtField::Literal:
        return t.text;
    case DtField::Day:
        return Number(st.wDay, t.width >= 2 ? 2 : 1);
    case DtField::DayName: {
        int dow = DayOfWeek(st.wYear, st.wMonth, st.wDay);
        return t.width >= 4 ? names.day[dow] : names.abbrevDay[dow];
    }
    case DtField::Month:
        // Adding 11 maps months 1 to 12 onto 0 to 11 and keeps a month of 0 inside the table.
        if (t.width >= 4) return (t.genitive ? names.genitiveMonth : names.month)[(st.wMonth + 11) % 12];
        if (t.width == 3) return (t.genitive ? names.genitiveAbbrevMonth : names.abbrevMonth)[(st.wMonth + 11) % 12];
        return Number(st.wMonth, t.width);
    case DtField::Year:
        if (t.width >= 3) return Number(st.wYear, 4);
        return Number(st.wYear % 100, t.width);
    case DtField::Hour12: {
        int h = st.wHour % 12;
        return Number(h == 0 ? 12 : h, t.width);
    }
    case DtField::Hour24:
        return Number(st.wHour, t.width);
    case DtField::Minute:
        return Number(st.wMinute, t.width);
    case DtField::Second:
        return Number(st.wSecond, t.width);
    case DtField::AmPm: {
        const std::u16string& s = st.wHour < 12 ? names.am : names.pm;
        return t.width >= 2 ? s : s.substr(0, 1);
    }
    }
    return {};
}

std::u16string FormatPicture(const std::vector<DtToken>& tokens, const SYSTEMTIME& st, const DtNames& names) {
    std::u16string out;
    for (const DtToken& t : tokens) out += FormatToken(t, st, names);
    return out;
}

bool IsEditableField(DtField kind) {
    return kind != DtField::Literal;
}

bool TakesDigits(DtField kind) {
    return kind != DtField::Literal && kind != DtField::DayName && kind != DtField::AmPm;
}

// ---------------------------------------------------------------------------------------------
// Field edits
// ---------------------------------------------------------------------------------------------

namespace {

int Wrap(int v, int lo, int hi) {
    int span = hi - lo + 1;
    // The second + span corrects the negative remainder of a downward step: 0 in the range 1 to 31
    // gives (-1 + 31) % 31 = 30, so 31.
    return lo + (((v - lo) % span) + span) % span;
}

void ClampDay(SYSTEMTIME* st) {
    int dim = DaysInMonth(st->wYear, st->wMonth);
    if (st->wDay > dim) st->wDay = (WORD)dim;
}

}  // namespace

// Steps one field without carrying into the next: 31 January plus one day is 1 January. DayName is
// the exception and moves the date itself, to 1 February. Years stop at the range limits instead
// of wrapping.
void StepField(SYSTEMTIME* st, DtField kind, int delta) {
    switch (kind) {
    case DtField::Literal:
        return;
    case DtField::Day:
        st->wDay = (WORD)Wrap(st->wDay + delta, 1, DaysInMonth(st->wYear, st->wMonth));
        break;
    case DtField::DayName: {
        long n = DayNumber(st->wYear, st->wMonth, st->wDay) + delta;
        int y, m, d;
        DateFromDayNumber(n, &y, &m, &d);
        if (y < kMinYear || y > kMaxYear) return;
        st->wYear = (WORD)y;
        st->wMonth = (WORD)m;
        st->wDay = (WORD)d;
        break;
    }
    case DtField::Month:
        st->wMonth = (WORD)Wrap(st->wMonth + delta, 1, 12);
        ClampDay(st);
        break;
    case DtField::Year:
        st->wYear = (WORD)std::clamp(st->wYear + delta, kMinYear, kMaxYear);
        ClampDay(st);
        break;
    case DtField::Hour12: {
        bool pm = st->wHour >= 12;
        // Keeps the half of the day: 23 plus one hour wraps to 12, not to 0.
        st->wHour = (WORD)(Wrap(st->wHour % 12 + delta, 0, 11) + (pm ? 12 : 0));
        break;
    }
    case DtField::Hour24:
        st->wHour = (WORD)Wrap(st->wHour + delta, 0, 23);
        break;
    case DtField::Minute:
        st->wMinute = (WORD)Wrap(st->wMinute + delta, 0, 59);
        break;
    case DtField::Second:
        st->wSecond = (WORD)Wrap(st->wSecond + delta, 0, 59);
        break;
    case DtField::AmPm:
        if (delta % 2 != 0) st->wHour = (WORD)((st->wHour + 12) % 24);
        break;
    }
    NormalizeSystemTime(st);
}

// Picks the latest year with these two digits that is not after twoDigitYearMax: with 2049, 30
// becomes 2030 and 50 becomes 1950.
int ExpandTwoDigitYear(int twoDigits, int twoDigitYearMax) {
    return twoDigitYearMax - ((twoDigitYearMax % 100 - twoDigits % 100 + 100) % 100);
}

namespace {

// The values a field takes while typed and how many digits it has at most.
struct TypedRange {
    // A hi below 0 marks a field that takes no digits, which Feed refuses.
    int lo = 0, hi = -1, maxDigits = 2;
};

TypedRange RangeOf(const DtToken& t) {
    switch (t.kind) {
    case DtField::Day: return {1, 31, 2};
    case DtField::Month: return {1, 12, 2};
    case DtField::Hour12: return {0, 12, 2};  // 0 and 12 are both the half's first hour
    case DtField::Hour24: return {0, 23, 2};
    case DtField::Minute:
    case DtField::Second: return {0, 59, 2};
    case DtField::Year: return t.width >= 3 ? TypedRange{0, 9999, 4} : TypedRange{0, 99, 2};
    default: return {};
    }
}

}  // namespace

void DtTypedDate::Start(const SYSTEMTIME& value) {
    m_draft = value;
    m_active = true;
    m_count = 0;
    m_value = 0;
}

bool DtTypedDate::Feed(const DtToken& t, int digit, int twoDigitYearMax) {
    const TypedRange r = RangeOf(t);
    if (!m_active || r.hi < 0) return false;
    int cand = m_count > 0 ? m_value * 10 + digit : digit;
    // Starts the number over when the digit does not fit: in a month, 1 then 3 would be 13, so 3
    // is taken alone and gives March.
    m_restarted = m_count > 0 && (cand > r.hi || m_count >= r.maxDigits);
    if (m_restarted) {
        cand = digit;
        m_count = 0;
    }
    m_value = cand;
    ++m_count;
    // A field is complete when no further digit could fit, as with minute 6, since 60 is above 59.
    // Holds keeps 00 in a day or month pending.
    const bool complete = (m_count >= r.maxDigits || (t.kind != DtField::Year && cand * 10 > r.hi)) &&
                          Holds(t, twoDigitYearMax);
    if (t.kind != DtField::Year && cand >= r.lo) Put(t, cand);
    if (complete) Finish(t, twoDigitYearMax);
    return complete;
}

void DtTypedDate::Put(const DtToken& t, int v) {
    SYSTEMTIME& d = m_draft;
    switch (t.kind) {
    case DtField::Day: d.wDay = (WORD)v; break;
    case DtField::Month: d.wMonth = (WORD)v; break;
    case DtField::Year: d.wYear = (WORD)v; break;
    // 12 becomes hour 0 of the half already in the draft: with 15 there, typing 12 gives 12 and 4
    // gives 16.
    case DtField::Hour12: d.wHour = (WORD)(v % 12 + (d.wHour >= 12 ? 12 : 0)); break;
    case DtField::Hour24: d.wHour = (WORD)v; break;
    case DtField::Minute: d.wMinute = (WORD)v; break;
    case DtField::Second: d.wSecond = (WORD)v; break;
    default: break;
    }
}

int DtTypedDate::PendingValue(const DtToken& t, int twoDigitYearMax) const {
    // One or two digits are expanded even in a four-digit field, so 24 means 2024 when the maximum
    // is 2049.
    if (t.kind == DtField::Year && m_count <= 2) return ExpandTwoDigitYear(m_value, twoDigitYearMax);
    return m_value;
}

bool DtTypedDate::Holds(const DtToken& t, int twoDigitYearMax) const {
    if (m_count == 0) return true;
    const int v = PendingValue(t, twoDigitYearMax);
    if (t.kind == DtField::Year) return v >= kMinYear && v <= kMaxYear;
    return v >= RangeOf(t).lo;
}

void DtTypedDate::Finish(const DtToken& t, int twoDigitYearMax) {
    // Feed has already stored values the field holds, so besides years just a too low value needs
    // writing below; with no digits typed the draft stays as it is.
    if (m_count == 0) return;
    // Digits the field does not hold become the nearest value it does: a year within the picker's
    // range, a lone 0 the field's first value.
    if (t.kind == DtField::Year) Put(t, std::clamp(PendingValue(t, twoDigitYearMax), kMinYear, kMaxYear));
    else if (m_value < RangeOf(t).lo) Put(t, RangeOf(t).lo);
    m_count = 0;
    m_value = 0;
}

SYSTEMTIME DtTypedDate::Settled() const {
    SYSTEMTIME st = m_draft;
    // Clamps a copy, so the draft keeps day 31 while the month is 2 and gives it back once the
    // month becomes 3.
    ClampDay(&st);
    NormalizeSystemTime(&st);
    return st;
}

std::u16string DtTypedDate::PendingText(const DtToken& t) const {
    // Empty when the draft already holds the value; otherwise the digits as typed, leading zeros
    // included: 0 then 2 in a year gives 02.
    if (m_count == 0 || (t.kind != DtField::Year && m_value >= RangeOf(t).lo)) return {};
    return Number(m_value, m_count);
}

MonthGrid MakeMonthGrid(int year, int month, int firstDayOfWeek) {
    MonthGrid g;
    g.year = year;
    g.month = month;
    g.firstDayOfWeek = firstDayOfWeek;
    // Cells before the 1st: a month starting on Sunday (0) in a week starting on Monday (1) has (0
    // - 1 + 7) % 7 = 6.
    g.leadingDays = (DayOfWeek(year, month, 1) - firstDayOfWeek + 7) % 7;
    return g;
}

void MonthGrid::CellDate(int cell, int* y, int* m, int* d) const {
    // Day numbers carry cells before the 1st or past the month's end into the neighbouring months.
    long n = DayNumber(year, month, 1) - leadingDays + cell;
    DateFromDayNumber(n, y, m, d);
}

std::string IsoDate(const SYSTEMTIME& st) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", st.wYear, st.wMonth, st.wDay);
    return buf;
}

std::string IsoTime(const SYSTEMTIME& st) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", st.wHour, st.wMinute, st.wSecond);
    return buf;
}

}  // namespace plat::controls
