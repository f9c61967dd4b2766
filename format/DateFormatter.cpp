// CDateFormatter: the calendar fields of an automation date and the picture scanner that prints them.
#include "format/DateFormatter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "locale/oleauto.h"
#include "locale/winnls.h"

namespace {

// Names shared by every formatter, read once from the system locale, with their lengths so that a
// field copies its name without scanning it.
enum { NAME_UNITS = 128 };
struct DateName {
    WCHAR text[NAME_UNITS];
    int length;
};
DateName g_abbrevDay[7];
DateName g_day[7];
DateName g_abbrevMonth[13];
DateName g_month[13];
DateName g_genitiveAbbrevMonth[13];  // the forms after a day number ("5 марта")
DateName g_genitiveMonth[13];
DateName g_am;
DateName g_pm;
bool g_bNamesLoaded = false;

const int kCumulativeDays[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// One name query into its table entry; a failed query leaves the entry empty.
void LoadName(LCTYPE type, DateName* entry) {
    WCHAR buf[NAME_UNITS];
    if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, type, buf, NAME_UNITS - 1) == 0) buf[0] = 0;
    int i = 0;
    for (; i < NAME_UNITS - 1 && buf[i]; ++i) entry->text[i] = buf[i];
    entry->text[i] = 0;
    entry->length = i;
}

// What a picture character is: a field letter (its run counter), text, a quote or the end.
enum : signed char { kText = CDateFormatter::RUN_COUNT, kQuote, kEnd };

struct CharClasses {
    signed char cls[128];
    constexpr CharClasses() : cls() {
        for (signed char& c : cls) c = kText;
        cls[0] = kEnd;
        cls[u'\''] = kQuote;
        cls[u'd'] = CDateFormatter::RUN_d;
        cls[u'M'] = CDateFormatter::RUN_M;
        cls[u'y'] = CDateFormatter::RUN_y;
        cls[u'w'] = CDateFormatter::RUN_w;
        cls[u'q'] = CDateFormatter::RUN_q;
        cls[u'g'] = CDateFormatter::RUN_g;
        cls[u'h'] = CDateFormatter::RUN_h;
        cls[u'H'] = CDateFormatter::RUN_H;
        cls[u'm'] = CDateFormatter::RUN_m;
        cls[u's'] = CDateFormatter::RUN_s;
        cls[u't'] = CDateFormatter::RUN_t;
    }
};
constexpr CharClasses kClasses;

// The texts 00 to 99 in a row.
struct DigitPairs {
    WCHAR text[2 * 100];
    constexpr DigitPairs() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<WCHAR>(u'0' + i / 10);
            text[2 * i + 1] = static_cast<WCHAR>(u'0' + i % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

enum { kMaxLength = CDateFormatter::OUTPUT_UNITS - 1 };

// Format writes its text in pieces: runs of text, which end at a field and at a closing quote,
// and fields. A piece that does not fit is cut at kMaxLength units, less a high surrogate left at the
// cut, and the rest of that piece is dropped; the next piece may use what the cut freed. Where a full
// output is cut depends on where the pieces are, so text runs are split every kMaxLength units.
// Units that fit the piece whole (nearly always: a date is far shorter than the output) are stored
// at once.
class DateText {
public:
    explicit DateText(WCHAR* out) : m_out(out) {}

    // Whether n units fit the current piece whole; then they go to End() and Advance(n).
    bool Room(int n) const { return m_length + n <= m_limit; }
    WCHAR* End() const { return m_out + m_length; }
    void Advance(int n) { m_length += n; }
    void Text(WCHAR c) {
        if (m_textRun == kMaxLength) EndPiece();
        ++m_textRun;
        Put(c);
    }
    void Units(const WCHAR* text, int n) {
        if (Room(n)) {
            std::memcpy(End(), text, static_cast<size_t>(n) * sizeof(WCHAR));
            m_length += n;
            return;
        }
        for (int i = 0; i < n; ++i) Put(text[i]);
    }
    void EndPiece() {
        m_limit = kMaxLength;
        m_textRun = 0;
    }
    void Finish() { m_out[m_length] = 0; }

private:
    void Put(WCHAR c) {
        if (m_length < m_limit) {
            m_out[m_length++] = c;
        } else if (m_limit != 0) {  // the cut of this piece
            m_limit = 0;
            if (IS_HIGH_SURROGATE(m_out[m_length - 1])) --m_length;
        }
    }

    WCHAR* m_out;
    int m_length = 0;
    int m_limit = kMaxLength;  // 0 once the current piece was cut
    int m_textRun = 0;         // units of the current text piece
};

// A number as IntToText writes it into an 8-unit buffer, at least minDigits digits (0, 2 or 4);
// the field values (0 to 9999) straight into the output.
void WriteNumber(DateText& out, int value, int minDigits) {
    const unsigned v = static_cast<unsigned>(value);
    if (v < 10000 && out.Room(4)) {
        const WCHAR* pairs = kDigitPairs.text;
        WCHAR* d = out.End();
        if (v < 10 && minDigits == 0) {
            d[0] = static_cast<WCHAR>(u'0' + v);
            out.Advance(1);
        } else if (v < 100 && minDigits <= 2) {
            std::memcpy(d, pairs + 2 * v, 2 * sizeof(WCHAR));
            out.Advance(2);
        } else {
            const unsigned high = v / 100;
            const WCHAR* low = pairs + 2 * (v - 100 * high);
            if (high < 10 && minDigits < 4) {
                d[0] = static_cast<WCHAR>(u'0' + high);
                std::memcpy(d + 1, low, 2 * sizeof(WCHAR));
                out.Advance(3);
            } else {
                std::memcpy(d, pairs + 2 * high, 2 * sizeof(WCHAR));
                std::memcpy(d + 2, low, 2 * sizeof(WCHAR));
                out.Advance(4);
            }
        }
        return;
    }
    WCHAR buf[8];
    const WCHAR* text = IntToText(value, buf, 8, minDigits);
    out.Units(text, static_cast<int>(buf + 7 - text));
}

void WriteUnknown(DateText& out) {
    out.Units(u"???", 3);
}

void WriteName(DateText& out, const DateName* table, int index, int count) {
    // Names are looked up only for fields inside their tables' range.
    if (index >= 0 && index < count) out.Units(table[index].text, table[index].length);
}

// One field: the letter's run of the given length. Runs of 1 and 2 are mostly numbers without and
// with a leading zero; every number goes out at the end.
void WriteField(DateText& out, const CDateFormatter& f, int letter, ptrdiff_t run) {
    int value;
    int minDigits = run == 1 ? 0 : 2;
    switch (letter) {
    case CDateFormatter::RUN_d:
        if (run <= 2) {
            value = f.m_nDay;
            break;
        }
        if (run <= 4) WriteName(out, run == 3 ? g_abbrevDay : g_day, DayOfWeek(f.m_nYear, f.m_nMonth, f.m_nDay), 7);
        else WriteUnknown(out);
        return;
    case CDateFormatter::RUN_M:
        if (run <= 2) {
            value = f.m_nMonth;
            break;
        }
        if (run <= 4) {
            const DateName* table = f.m_bGenitiveMonths ? (run == 3 ? g_genitiveAbbrevMonth : g_genitiveMonth)
                                                        : (run == 3 ? g_abbrevMonth : g_month);
            WriteName(out, table, f.m_nMonth - 1, 13);
        }
        else WriteUnknown(out);
        return;
    case CDateFormatter::RUN_y:
        if (run == 1 || run == 4) {
            value = f.m_nYear;
            minDigits = run == 4 ? 4 : 0;
            break;
        }
        if (run == 2) {
            value = f.m_nYear % 100;
            break;
        }
        WriteUnknown(out);
        return;
    case CDateFormatter::RUN_w:
        value = (DayOfYear(f.m_nYear, f.m_nMonth, f.m_nDay) + DayOfYear(f.m_nYear, 1, 1)) / 7 + 1;
        if (run <= 2) break;
        WriteUnknown(out);
        return;
    case CDateFormatter::RUN_q:
        value = (f.m_nMonth - 1) / 3 + 1;
        if (run == 1) break;
        WriteUnknown(out);
        return;
    case CDateFormatter::RUN_g:
        return;  // the era is not shown
    case CDateFormatter::RUN_h:
        value = f.m_nHour > 12 ? f.m_nHour - 12 : f.m_nHour;
        if (run <= 2) break;
        WriteUnknown(out);
        return;
    case CDateFormatter::RUN_H:
        value = f.m_nHour;
        if (run <= 2) break;
        WriteUnknown(out);
        return;
    case CDateFormatter::RUN_m:
        value = f.m_nMinute;
        break;
    case CDateFormatter::RUN_s:
        value = f.m_nSecond;
        break;
    default:  // RUN_t
        if (run <= 2) WriteName(out, f.m_nHour < 12 ? &g_am : &g_pm, 0, 1);
        else WriteUnknown(out);
        return;
    }
    WriteNumber(out, value, minDigits);
}

// The picture scanner. An unbroken run of a field letter is one field, written when the run ends;
// everything else is text, copied in its place:
//   character        outside quotes                   inside quotes
//   '                enter quotes                     leave quotes
//   field letter     the run of it is one field       text
//   anything else    text                             text
void Scan(const CDateFormatter& f, const WCHAR* p, DateText& out) {
    for (;;) {
        const WCHAR c = *p;
        const int cls = c < 128 ? kClasses.cls[c] : static_cast<int>(kText);
        if (cls < CDateFormatter::RUN_COUNT) {
            const WCHAR* end = p + 1;
            while (*end == c) ++end;
            out.EndPiece();
            WriteField(out, f, cls, end - p);
            out.EndPiece();
            p = end;
        } else if (cls == kText) {
            out.Text(c);
            ++p;
        } else if (cls == kQuote) {
            for (++p; *p != 0 && *p != u'\''; ++p) out.Text(*p);
            if (*p == 0) return;  // an unclosed quote: the rest was text
            ++p;
            out.EndPiece();
        } else {
            return;
        }
    }
}

// Whether a picture has a day number (d or dd outside quotes): its month names then take the
// genitive form, as a day and month are written together ("5 марта 2005", but "март 2005").
bool HasDayNumber(const WCHAR* p) {
    for (;;) {
        if (*p == 0) return false;
        if (*p == u'\'') {
            for (++p; *p != 0 && *p != u'\''; ++p) {}
            if (*p == 0) return false;
            ++p;
        } else if (*p == u'd') {
            const WCHAR* end = p + 1;
            while (*end == u'd') ++end;
            if (end - p <= 2) return true;
            p = end;
        } else {
            ++p;
        }
    }
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DayOfYear(int year, int month, int day) {
    // Months before the given one; a month outside 1 to 12 counts none or all twelve.
    const int before = month < 1 ? 0 : month > 12 ? 12 : month - 1;
    return day + kCumulativeDays[before] + (month > 2 && IsLeapYear(year) ? 1 : 0);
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
      m_pszText(m_szOutput), m_bGenitiveMonths(false) {
    m_szOutput[0] = 0;
    if (!g_bNamesLoaded) LoadDateNames();
}

CDateFormatter::~CDateFormatter() {}

void CDateFormatter::LoadDateNames() {
    // Entry 0 is Sunday: the platform numbers day names from Monday (1) to Sunday (7).
    for (int i = 0; i < 7; ++i) {
        const LCTYPE offset = static_cast<LCTYPE>(i == 0 ? 6 : i - 1);
        LoadName(LOCALE_SABBREVDAYNAME1 + offset, &g_abbrevDay[i]);
        LoadName(LOCALE_SDAYNAME1 + offset, &g_day[i]);
    }
    for (int i = 0; i < 13; ++i) {
        LoadName(i < 12 ? LOCALE_SABBREVMONTHNAME1 + i : LOCALE_SABBREVMONTHNAME13, &g_abbrevMonth[i]);
        LoadName(i < 12 ? LOCALE_SMONTHNAME1 + i : LOCALE_SMONTHNAME13, &g_month[i]);
        LoadName((i < 12 ? LOCALE_SABBREVMONTHNAME1 + i : LOCALE_SABBREVMONTHNAME13) | LOCALE_RETURN_GENITIVE_NAMES,
                 &g_genitiveAbbrevMonth[i]);
        LoadName((i < 12 ? LOCALE_SMONTHNAME1 + i : LOCALE_SMONTHNAME13) | LOCALE_RETURN_GENITIVE_NAMES,
                 &g_genitiveMonth[i]);
    }
    LoadName(LOCALE_S1159, &g_am);
    LoadName(LOCALE_S2359, &g_pm);
    g_bNamesLoaded = true;
}

bool CDateFormatter::SetDate(DATE date) {
    // Written as a range test that NaN fails too.
    if (!(date <= 2958465.0 && date >= -657434.0)) return false;
    // The platform's conversion rounds to the nearest second and then takes the calendar day, the
    // rule the date picker's value goes by as well, so that the row and the picker show one date.
    SYSTEMTIME st;
    if (!VariantTimeToSystemTime(date, &st)) return false;
    m_nYear = st.wYear;
    m_nMonth = st.wMonth;
    m_nDay = st.wDay;
    m_nHour = st.wHour;
    m_nMinute = st.wMinute;
    m_nSecond = st.wSecond;
    return true;
}

void CDateFormatter::Format(LPCWSTR pattern) {
    std::memset(m_nRun, 0, sizeof m_nRun);
    const WCHAR* p = pattern ? pattern : u"";
    m_bGenitiveMonths = HasDayNumber(p);
    DateText out(m_szOutput);
    Scan(*this, p, out);
    out.Finish();
}
