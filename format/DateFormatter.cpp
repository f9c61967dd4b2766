// CDateFormatter: the calendar fields of an automation date and the picture scanner that prints them.
#include "format/DateFormatter.h"

#include "locale/winnls.h"

namespace {

// Names shared by every formatter, read once from the system locale.
enum { NAME_UNITS = 128 };
WCHAR g_szAbbrevDay[7][NAME_UNITS];
WCHAR g_szDay[7][NAME_UNITS];
WCHAR g_szAbbrevMonth[13][NAME_UNITS];
WCHAR g_szMonth[13][NAME_UNITS];
WCHAR g_szAM[NAME_UNITS];
WCHAR g_szPM[NAME_UNITS];
bool g_bNamesLoaded = false;

const int kCumulativeDays[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One name query into its table entry; a failed query leaves the entry empty.
void LoadName(LCTYPE type, WCHAR* entry) {
    WCHAR buf[NAME_UNITS];
    if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, type, buf, NAME_UNITS - 1) == 0) buf[0] = 0;
    int i = 0;
    for (; i < NAME_UNITS - 1 && buf[i]; ++i) entry[i] = buf[i];
    entry[i] = 0;
}

bool IsHighSurrogate(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }

// The run counter of a field letter, or -1.
int RunIndex(WCHAR c) {
    static const signed char kRun[128] = {
        // 'H' 0x48, 'M' 0x4D; 'd' 0x64, 'g' 0x67, 'h' 0x68, 'm' 0x6D, 'q' 0x71, 's' 0x73, 't' 0x74,
        // 'w' 0x77, 'y' 0x79; every other character is text.
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, CDateFormatter::RUN_H, -1, -1, -1, -1, CDateFormatter::RUN_M, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, -1, -1, -1, CDateFormatter::RUN_d, -1, -1, CDateFormatter::RUN_g, CDateFormatter::RUN_h, -1, -1, -1, -1, CDateFormatter::RUN_m, -1, -1,
        -1, CDateFormatter::RUN_q, -1, CDateFormatter::RUN_s, CDateFormatter::RUN_t, -1, -1, CDateFormatter::RUN_w, -1, CDateFormatter::RUN_y, -1, -1, -1, -1, -1, -1,
    };
    return c < 128 ? kRun[c] : -1;
}

const WCHAR kUnknown[] = u"???";

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DayOfYear(int year, int month, int day) {
    int n = day;
    for (int m = 1; m < month && m <= 12; ++m) n += kMonthDays[m - 1];
    if (month > 2 && IsLeapYear(year)) ++n;
    return n;
}

int DayOfWeek(int year, int month, int day) {
    const int p = year - 1;
    return (DayOfYear(year, month, day) + p + p / 4 - p / 100 + p / 400) % 7;
}

LPWSTR IntToText(int32_t value, LPWSTR buffer, int capacity, int minDigits) {
    if (buffer == nullptr || capacity < 1) return nullptr;
    int pos = capacity - 1;
    buffer[pos] = 0;
    // The magnitude as unsigned, so that the most negative value works too.
    uint32_t mag = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    int digits = 0;
    do {
        if (pos == 0) return buffer;
        buffer[--pos] = static_cast<WCHAR>(u'0' + mag % 10);
        mag /= 10;
        ++digits;
    } while (mag != 0);
    for (; digits < minDigits && pos > 0; ++digits) buffer[--pos] = u'0';
    if (value < 0 && pos > 0) buffer[--pos] = u'-';
    return buffer + pos;
}

CDateFormatter::CDateFormatter()
    : m_nYear(1899), m_nMonth(12), m_nDay(30), m_nHour(0), m_nMinute(0), m_nSecond(0), m_nRun(),
      m_pszText(m_szOutput), m_nLength(0) {
    m_szOutput[0] = 0;
    if (!g_bNamesLoaded) LoadDateNames();
}

CDateFormatter::~CDateFormatter() {}

void CDateFormatter::LoadDateNames() {
    // Entry 0 is Sunday: the platform numbers day names from Monday (1) to Sunday (7).
    for (int i = 0; i < 7; ++i) {
        const LCTYPE offset = static_cast<LCTYPE>(i == 0 ? 6 : i - 1);
        LoadName(LOCALE_SABBREVDAYNAME1 + offset, g_szAbbrevDay[i]);
        LoadName(LOCALE_SDAYNAME1 + offset, g_szDay[i]);
    }
    for (int i = 0; i < 13; ++i) {
        LoadName(i < 12 ? LOCALE_SABBREVMONTHNAME1 + i : LOCALE_SABBREVMONTHNAME13, g_szAbbrevMonth[i]);
        LoadName(i < 12 ? LOCALE_SMONTHNAME1 + i : LOCALE_SMONTHNAME13, g_szMonth[i]);
    }
    LoadName(LOCALE_S1159, g_szAM);
    LoadName(LOCALE_S2359, g_szPM);
    g_bNamesLoaded = true;
}

bool CDateFormatter::SetDate(DATE date) {
    // Written as a range test that NaN fails too.
    if (!(date <= 2958465.0 && date >= -657434.0)) return false;
    const double r = date > 0.0 ? date + 1.0 / 172800.0 : date - 1.0 / 172800.0;
    // In this range a conversion to int is trunc, and for the non-negative a also floor.
    const int whole = static_cast<int>(r);
    int n = whole + 693959;
    const double a = r < 0.0 ? -r : r;
    const int s = static_cast<int>((a - (whole < 0 ? -whole : whole)) * 86400.0);

    const int q400 = n / 146097;
    n %= 146097;
    const int c = (n - 1) / 36524;
    int q4, d4;
    bool leapBlock;
    if (c != 0) {
        n = (n - 1) % 36524;
        q4 = (n + 1) / 1461;
        leapBlock = q4 != 0;
        d4 = leapBlock ? (n + 1) % 1461 : n;
    } else {
        q4 = n / 1461;
        d4 = n % 1461;
        leapBlock = true;
    }
    int y4;
    if (leapBlock) {
        y4 = (d4 - 1) / 365;
        if (y4 != 0) d4 = (d4 - 1) % 365;
    } else {
        y4 = d4 / 365;
        d4 %= 365;
    }
    m_nYear = 400 * q400 + 100 * c + 4 * q4 + y4;

    if (y4 == 0 && leapBlock && d4 == 59) {
        m_nMonth = 2;
        m_nDay = 29;
    } else {
        if (y4 == 0 && leapBlock && d4 >= 60) --d4;
        ++d4;
        int month = d4 / 32 + 1;
        while (d4 > kCumulativeDays[month]) ++month;
        m_nMonth = month;
        m_nDay = d4 - kCumulativeDays[month - 1];
    }
    m_nSecond = s % 60;
    m_nMinute = s / 60 % 60;
    m_nHour = s / 3600;
    return true;
}

void CDateFormatter::Append(LPCWSTR text) {
    int n = m_nLength;
    while (*text && n < OUTPUT_UNITS - 1) m_szOutput[n++] = *text++;
    if (*text && IsHighSurrogate(m_szOutput[n - 1])) --n;  // cut: do not leave half a pair
    m_nLength = n;
    m_szOutput[n] = 0;
}

void CDateFormatter::AppendNumber(int value, int minDigits) {
    WCHAR buf[8];
    Append(IntToText(value, buf, 8, minDigits));
}

void CDateFormatter::EmitField() {
    // Names are looked up only for fields inside their tables' range.
    auto name = [](WCHAR (*table)[NAME_UNITS], int index, int count) -> LPCWSTR {
        return index >= 0 && index < count ? table[index] : u"";
    };
    const int* r = m_nRun;
    if (r[RUN_d]) {
        switch (r[RUN_d]) {
        case 1: AppendNumber(m_nDay, 0); break;
        case 2: AppendNumber(m_nDay, 2); break;
        case 3: Append(name(g_szAbbrevDay, DayOfWeek(m_nYear, m_nMonth, m_nDay), 7)); break;
        case 4: Append(name(g_szDay, DayOfWeek(m_nYear, m_nMonth, m_nDay), 7)); break;
        default: Append(kUnknown); break;
        }
    } else if (r[RUN_M]) {
        switch (r[RUN_M]) {
        case 1: AppendNumber(m_nMonth, 0); break;
        case 2: AppendNumber(m_nMonth, 2); break;
        case 3: Append(name(g_szAbbrevMonth, m_nMonth - 1, 13)); break;
        case 4: Append(name(g_szMonth, m_nMonth - 1, 13)); break;
        default: Append(kUnknown); break;
        }
    } else if (r[RUN_y]) {
        switch (r[RUN_y]) {
        case 1: AppendNumber(m_nYear, 0); break;
        case 2: AppendNumber(m_nYear % 100, 2); break;
        case 4: AppendNumber(m_nYear, 4); break;
        default: Append(kUnknown); break;
        }
    } else if (r[RUN_q]) {
        if (r[RUN_q] == 1) AppendNumber((m_nMonth - 1) / 3 + 1, 0);
        else Append(kUnknown);
    } else if (r[RUN_w]) {
        const int week = (DayOfYear(m_nYear, m_nMonth, m_nDay) + DayOfYear(m_nYear, 1, 1)) / 7 + 1;
        switch (r[RUN_w]) {
        case 1: AppendNumber(week, 0); break;
        case 2: AppendNumber(week, 2); break;
        default: Append(kUnknown); break;
        }
    } else if (r[RUN_g]) {
        // The era is not shown.
    } else if (r[RUN_h]) {
        const int hour12 = m_nHour > 12 ? m_nHour - 12 : m_nHour;
        switch (r[RUN_h]) {
        case 1: AppendNumber(hour12, 0); break;
        case 2: AppendNumber(hour12, 2); break;
        default: Append(kUnknown); break;
        }
    } else if (r[RUN_H]) {
        switch (r[RUN_H]) {
        case 1: AppendNumber(m_nHour, 0); break;
        case 2: AppendNumber(m_nHour, 2); break;
        default: Append(kUnknown); break;
        }
    } else if (r[RUN_m]) {
        AppendNumber(m_nMinute, r[RUN_m] == 1 ? 0 : 2);
    } else if (r[RUN_s]) {
        AppendNumber(m_nSecond, r[RUN_s] == 1 ? 0 : 2);
    } else if (r[RUN_t]) {
        if (r[RUN_t] <= 2) Append(m_nHour < 12 ? g_szAM : g_szPM);
        else Append(kUnknown);
    }
    for (int& run : m_nRun) run = 0;
}

// The picture scanner. State: a literal buffer, a pending field (its run counter is non-zero),
// inside quotes, and the previous character.
//   character               outside quotes                      inside quotes
//   differs from previous   ends a pending field: flush literal, emit it  (same)
//   '                       enter quotes                        flush literal, leave quotes
//   field letter            count it, field pending             literal
//   anything else           literal                             literal
// Literal text always goes out before the next field, so a full literal buffer is flushed early.
void CDateFormatter::Format(LPCWSTR pattern) {
    WCHAR literal[OUTPUT_UNITS];
    int litLen = 0;
    bool pending = false;
    bool quoted = false;
    WCHAR prev = 0;
    // The run being counted is kept in registers and stored into its counter when emitted.
    int runLetter = 0;
    int runLength = 0;
    m_nLength = 0;
    m_szOutput[0] = 0;
    for (int& run : m_nRun) run = 0;

    auto flushLiteral = [&]() {
        literal[litLen] = 0;
        Append(literal);
        litLen = 0;
    };
    auto addLiteral = [&](WCHAR c) {
        if (litLen == OUTPUT_UNITS - 1) flushLiteral();
        literal[litLen++] = c;
    };

    for (const WCHAR* p = pattern ? pattern : u""; *p; ++p) {
        const WCHAR c = *p;
        if (pending && c != prev) {
            if (litLen) flushLiteral();
            m_nRun[runLetter] = runLength;
            EmitField();
            pending = false;
            runLength = 0;
        }
        prev = c;
        if (quoted) {
            if (c == u'\'') {
                flushLiteral();
                quoted = false;
            } else {
                addLiteral(c);
            }
            continue;
        }
        if (c == u'\'') {
            quoted = true;
            continue;
        }
        const int run = RunIndex(c);
        if (run >= 0) {
            runLetter = run;
            ++runLength;
            pending = true;
        } else {
            addLiteral(c);
        }
    }
    if (litLen) flushLiteral();
    if (pending) {
        m_nRun[runLetter] = runLength;
        EmitField();
    }
}
