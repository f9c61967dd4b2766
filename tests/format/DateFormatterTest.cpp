// CDateFormatter with the built-in en-US names: the picture table, ranges, limits and the calendar.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "format/DateFormatter.h"
#include "locale/oleauto.h"
#include "locale/winnls.h"

namespace {

using namespace std::chrono;

// Concatenation that avoids a false restrict warning of g++ 12 on literal + string at -O3.
std::u16string Cat(std::initializer_list<std::u16string> parts) {
    std::u16string r;
    for (const std::u16string& p : parts) r += p;
    return r;
}

// Formats with a new CDateFormatter each time, so no state passes between cases. The text is
// returned as a copy because m_pszText can point into the formatter, which ends with this call. A
// rejected date is reported, but formatting still goes on.
std::u16string Text(double date, const char16_t* pattern) {
    CDateFormatter f;
    EXPECT_TRUE(f.SetDate(date)) << date;
    f.Format(pattern);
    return f.m_pszText;
}

struct PictureCase {
    double date;
    const char16_t* pattern;
    const char16_t* text;
};

TEST(DateFormatter, Pictures) {
    const PictureCase cases[] = {
        {38416.0, u"M/d/yyyy", u"3/5/2005"},
        {38416.0, u"dd.MM.yyyy", u"05.03.2005"},
        {38416.0, u"dd-MMM-yy", u"05-Mar-05"},
        {38416.0, u"dddd, MMMM dd, yyyy", u"Saturday, March 05, 2005"},
        {38416.0, u"yyyy. MM. dd.", u"2005. 03. 05."},
        {38416.0, u"yyyy'\u5E74'M'\u6708'd'\u65E5'", u"2005\u5E743\u67085\u65E5"},
        {38416.0, u"y", u"2005"},
        {38416.0, u"yyy", u"???"},
        {38416.0, u"yyyyy", u"???"},
        {38416.0, u"ddddd", u"???"},
        {38416.0, u"MMMMM", u"???"},
        {38416.0, u"gg yyyy", u" 2005"},
        {38416.0, u"d''d", u"55"},
        {38416.0, u"ddd MMM", u"Sat Mar"},
        {38416.0, u"'d'''M", u"d3"},
        {38416.0, u"d'M", u"5M"},          // an unclosed quote makes the rest literal
        {38416.0, u"D Y", u"D Y"},         // capital D and Y are plain text
        {38416.0, u"yy", u"05"},
        {0.0, u"M/d/yyyy", u"12/30/1899"},
        {60.0, u"M/d/yyyy", u"2/28/1900"},
        {61.0, u"M/d/yyyy", u"3/1/1900"},
        {36585.0, u"M/d/yyyy", u"2/29/2000"},
        {-1.25, u"H:mm", u"6:00"},
        {36526.5, u"h:mm tt", u"12:00 PM"},
        {0.0, u"h:mm tt", u"0:00 AM"},
        {0.99999999, u"M/d/yyyy H:mm:ss", u"12/31/1899 0:00:00"},
        {-657434.0, u"yyyy-MM-dd", u"0100-01-01"},
        {38353.0, u"w ww q", u"1 01 1"},
        {38358.0, u"w", u"2"},               // 6 January
        {38717.0, u"w", u"53"},              // 31 December 2005
        {38443.0, u"q", u"2"},               // 1 April
        {38416.0, u"qq www", u"??? ???"},
        {38416.0 + 13.0 / 24 + 7.0 / 1440 + 9.0 / 86400, u"h hh H HH m mm mmm s ss sss", u"1 01 13 13 7 07 07 9 09 09"},
        {38416.0 + 23.0 / 24, u"h t tt ttt", u"11 PM PM ???"},
        {38416.0 + 9.0 / 24, u"hh:mm tt hhh HHH", u"09:00 AM ??? ???"},
        {38416.0 + 12.0 / 24, u"h", u"12"},
        {38416.0, u"", u""},
        {38416.0, u"No fie: , / . - \u00E9", u"No fie: , / . - \u00E9"},
        {2958465.0, u"dddd, M/d/yyyy", u"Friday, 12/31/9999"},
    };
    for (const PictureCase& c : cases) {
        // The rows share one source line in a failure report, so the trace names the date.
        SCOPED_TRACE(testing::Message() << "date " << c.date);
        EXPECT_EQ(Text(c.date, c.pattern), c.text);
    }
}

// The row rounds a date as the picker's conversion does: to the nearest second, then the calendar
// day, the fraction of a negative date counting forward from the midnight of its truncated day.
TEST(DateFormatter, RoundsAsThePickersConversion) {
    // -36526.999995 lies on truncated day -36526, 28 December 1799. Its fraction is 86399.568
    // seconds, which rounds to a full day and carries to the 29th. With .000005 the fraction is
    // 0.432 seconds and the 28th stays.
    struct Case {
        double date;
        const char16_t* text;
    } cases[] = {
        {0.99999999, u"1899-12-31 00:00:00"},
        {-0.99999999, u"1899-12-31 00:00:00"},
        {-0.000001, u"1899-12-30 00:00:00"},
        {-36526.999995, u"1799-12-29 00:00:00"},
        {-36526.000005, u"1799-12-28 00:00:00"},
        {-1.99999, u"1899-12-29 23:59:59"},
        {-1.0 - 86399.6 / 86400, u"1899-12-30 00:00:00"},
        {1.5 + 0.4 / 86400, u"1899-12-31 12:00:00"},
        {1.5 + 0.6 / 86400, u"1899-12-31 12:00:01"},
        {38416.999999, u"2005-03-06 00:00:00"},
        {2958464.999999, u"9999-12-31 00:00:00"},
        {-657433.9999999, u"0100-01-03 00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "date " << c.date);
        EXPECT_EQ(Text(c.date, u"yyyy-MM-dd HH:mm:ss"), c.text);
        SYSTEMTIME st{};
        // The same expected text is checked against the conversion function, so the formatter and
        // the conversion cannot drift apart unnoticed.
        ASSERT_TRUE(VariantTimeToSystemTime(c.date, &st));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", st.wYear, st.wMonth, st.wDay, st.wHour,
                      st.wMinute, st.wSecond);
        // The digits and punctuation are ASCII, so widening char by char gives the same text in
        // UTF-16.
        EXPECT_EQ(std::u16string(buf, buf + std::strlen(buf)), c.text);
    }
}

// Both end days are accepted as whole days, but half a day beyond either is refused. NaN needs its
// own case because every ordered comparison with it is false, so a check for "too low or too high"
// alone would let it pass.
TEST(DateFormatter, RangeLimits) {
    CDateFormatter f;
    EXPECT_TRUE(f.SetDate(2958465.0));
    EXPECT_TRUE(f.SetDate(-657434.0));
    const double outside[] = {2958465.5, -657434.5, 1e300, -1e300, std::nan(""),
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double v : outside) EXPECT_FALSE(f.SetDate(v)) << v;
}

// A refused date must leave the earlier one in place: 38416.75 is 18:00 on 5 March 2005 and still
// formats so after two failures.
TEST(DateFormatter, FailedSetDateKeepsTheFields) {
    CDateFormatter f;
    ASSERT_TRUE(f.SetDate(38416.75));
    EXPECT_FALSE(f.SetDate(3e6));
    EXPECT_FALSE(f.SetDate(std::nan("")));
    f.Format(u"yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(std::u16string(f.m_pszText), u"2005-03-05 18:00:00");
}

// A formatter is usable before any SetDate: its text is empty and its fields stand for day 0, a
// Saturday.
TEST(DateFormatter, NewFormatterHoldsDayZero) {
    CDateFormatter f;
    EXPECT_EQ(f.m_pszText, f.m_szOutput);
    EXPECT_EQ(std::u16string(f.m_pszText), u"");
    for (int run : f.m_nRun) EXPECT_EQ(run, 0);
    f.Format(u"dddd M/d/yyyy H:mm:ss");
    EXPECT_EQ(std::u16string(f.m_pszText), u"Saturday 12/30/1899 0:00:00");
}

// Each Format call replaces the previous text instead of adding to it, and a null picture gives
// empty text. The run counters must be back at 0 after a call, or the next picture would start
// with a field half counted.
TEST(DateFormatter, FormatRebuildsAndResetsRunCounters) {
    CDateFormatter f;
    ASSERT_TRUE(f.SetDate(38416.0));
    f.Format(u"dddd");
    f.Format(u"M");
    EXPECT_EQ(std::u16string(f.m_pszText), u"3");
    for (int run : f.m_nRun) EXPECT_EQ(run, 0);
    f.Format(nullptr);
    EXPECT_EQ(std::u16string(f.m_pszText), u"");
}

// Output is cut at 127 units, wherever the text comes from.
TEST(DateFormatter, LongTextsStopAt127Units) {
    struct Case {
        const char* what;
        std::u16string pattern;
        std::u16string expectedStart;
    } cases[] = {
        {"literal run", std::u16string(300, u'-'), std::u16string(127, u'-')},
        {"quoted literal", Cat({u"'", std::u16string(200, u'x'), u"'"}), std::u16string(127, u'x')},
        {"literal then field", Cat({std::u16string(130, u'-'), u"yyyy"}), std::u16string(127, u'-')},
        {"fields", u"", u"Saturday Saturday "},
    };
    // Each "Saturday " is 9 units, so 20 of them make 180, well beyond the cut.
    for (int i = 0; i < 20; ++i) cases[3].pattern += u"dddd ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDateFormatter f;
        ASSERT_TRUE(f.SetDate(38416.0));
        f.Format(c.pattern.c_str());
        std::u16string out = f.m_pszText;
        EXPECT_EQ(out.size(), 127u);
        EXPECT_EQ(out.substr(0, c.expectedStart.size()), c.expectedStart);
        // The 127 units fill indexes 0 to 126, leaving the last one for the terminator.
        EXPECT_EQ(f.m_szOutput[127], 0);
    }
    // A literal that fills the literal buffer exactly still comes out whole and in order.
    CDateFormatter f;
    ASSERT_TRUE(f.SetDate(38416.0));
    // The day takes one unit, so 126 of the 127 dots fit and the month finds no room.
    std::u16string pattern = Cat({u"d", std::u16string(127, u'.'), u"M"});
    f.Format(pattern.c_str());
    EXPECT_EQ(std::u16string(f.m_pszText), Cat({u"5", std::u16string(126, u'.')}));
    // 100 + 1 + 20 + 1 = 122 units stay under the limit, so here nothing may be lost or change
    // places.
    f.Format(Cat({std::u16string(100, u'.'), u"d", std::u16string(20, u'.'), u"M"}).c_str());
    EXPECT_EQ(std::u16string(f.m_pszText), Cat({std::u16string(100, u'.'), u"5", std::u16string(20, u'.'), u"3"}));
    // A surrogate pair is never split by the cut.
    f.Format(Cat({std::u16string(126, u'a'), u"'\U0001F600'"}).c_str());
    // The pair would need units 127 and 128. Keeping its first half alone would leave broken text,
    // so the output ends at 126.
    EXPECT_EQ(std::u16string(f.m_pszText), std::u16string(126, u'a'));
}

// The picture scanner written plainly: character by character, with a literal buffer that goes
// out before each field, at a closing quote and when it holds 127 units, a pending field written
// when the next character differs, and every piece appended with the cut at 127 units (less a
// high surrogate left at the cut). The formatter must give the same text for every picture.
class PlainPicture {
public:
    // Holds a reference, so the formatter must outlive this object. Its date fields are read at
    // the time a field is written.
    explicit PlainPicture(const CDateFormatter& f) : m_f(f) {}

    // Reads the picture once, holding back a literal and a run of one letter. For "d/M", the slash
    // ends the run and writes the day, then the slash waits in the literal; M starts a new run,
    // and the end of the picture writes the slash, then the month.
    std::u16string Format(const std::u16string& pattern) {
        m_length = 0;
        m_out[0] = 0;
        std::u16string literal;
        int letter = -1, run = 0;
        bool quoted = false;
        char16_t prev = 0;
        for (char16_t c : pattern) {
            // Any different character ends the run, a quote included, which is why "d''d" gives
            // the day twice and not a two-digit day. Literal text held here came before the run,
            // so it goes out first.
            if (run > 0 && c != prev) {
                if (!literal.empty()) Append(literal);
                literal.clear();
                Emit(letter, run);
                run = 0;
            }
            prev = c;
            const int l = LetterOf(c);
            // Checked before the letters, because inside quotes a letter is plain text.
            if (quoted) {
                if (c == u'\'') {
                    Append(literal);
                    literal.clear();
                    quoted = false;
                } else {
                    AddLiteral(literal, c);
                }
            } else if (c == u'\'') {
                quoted = true;
            } else if (l >= 0) {
                letter = l;
                ++run;
            } else {
                AddLiteral(literal, c);
            }
        }
        // Also writes the text of a quote that was never closed, so "d'M" gives "5M". A run still
        // pending began after this literal and therefore follows it.
        if (!literal.empty()) Append(literal);
        if (run > 0) Emit(letter, run);
        return std::u16string(m_out, static_cast<size_t>(m_length));
    }

private:
    static int LetterOf(char16_t c) {
        // The position in this string is used as the RUN_ value in Emit, so the order must match
        // CDateFormatter's constants. Capital D and Y are absent and count as text.
        static const char16_t kLetters[] = u"dMywqghHmst";  // the run counters' order
        for (int i = 0; i < CDateFormatter::RUN_COUNT; ++i)
            if (kLetters[i] == c) return i;
        return -1;
    }

    void AddLiteral(std::u16string& literal, char16_t c) {
        // Where a long text is split affects the result, because each part is cut on its own in
        // Append.
        if (literal.size() == 127) {
            Append(literal);
            literal.clear();
        }
        literal += c;
    }

    // Copies what fits and drops the rest. m_length never passes 127, so the terminator stays
    // inside the 128 units.
    void Append(const std::u16string& text) {
        size_t i = 0;
        while (i < text.size() && m_length < 127) m_out[m_length++] = text[i++];
        // Text is left over only when m_length has reached 127, so the index here is 126 and never
        // negative. Dropping the surrogate frees one unit, which a later Append may fill.
        if (i < text.size() && plat::base::IsHighSurrogate(m_out[m_length - 1])) --m_length;
        m_out[m_length] = 0;
    }

    void Number(int value, int minDigits) {
        // Room for 7 characters and the terminator, enough for the four-digit years in range.
        WCHAR buf[8];
        Append(IntToText(value, buf, 8, minDigits));
    }

    static std::u16string Name(LCTYPE type) {
        // Zero-filled and one unit longer than the size passed on, so the text is terminated
        // whatever the call writes.
        WCHAR buf[128] = {};
        GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, type, buf, 127);
        return buf;
    }

    void Emit(int letter, int run) {
        const CDateFormatter& f = m_f;
        const int dow = DayOfWeek(f.m_nYear, f.m_nMonth, f.m_nDay);
        // DayOfWeek counts from Sunday = 0, while the locale's day names start at Monday.
        // Saturday, 6, becomes 5 and Sunday becomes 6.
        const LCTYPE dayItem = static_cast<LCTYPE>(dow == 0 ? 6 : dow - 1);
        switch (letter) {
        case CDateFormatter::RUN_d:
            if (run <= 2) Number(f.m_nDay, run == 2 ? 2 : 0);
            else if (run <= 4) Append(Name((run == 3 ? LOCALE_SABBREVDAYNAME1 : LOCALE_SDAYNAME1) + dayItem));
            else Append(u"???");
            break;
        case CDateFormatter::RUN_M:
            if (run <= 2) Number(f.m_nMonth, run == 2 ? 2 : 0);
            else if (run <= 4) Append(Name((run == 3 ? LOCALE_SABBREVMONTHNAME1 : LOCALE_SMONTHNAME1) + f.m_nMonth - 1));
            else Append(u"???");
            break;
        // Three letters, or five and more, are refused. Two give the year within its century, so
        // 2005 becomes "05".
        case CDateFormatter::RUN_y:
            if (run == 1) Number(f.m_nYear, 0);
            else if (run == 2) Number(f.m_nYear % 100, 2);
            else if (run == 4) Number(f.m_nYear, 4);
            else Append(u"???");
            break;
        case CDateFormatter::RUN_q:
            if (run == 1) Number((f.m_nMonth - 1) / 3 + 1, 0);
            else Append(u"???");
            break;
        case CDateFormatter::RUN_w:
            // The week depends on the day of the year alone, not on the weekday. 1 January gives 2
            // / 7 + 1 = 1, 6 January 7 / 7 + 1 = 2, and day 365 gives 366 / 7 + 1 = 53.
            if (run <= 2) Number((DayOfYear(f.m_nYear, f.m_nMonth, f.m_nDay) + 1) / 7 + 1, run == 2 ? 2 : 0);
            else Append(u"???");
            break;
        // The field is consumed but writes nothing, so "gg yyyy" leaves the space in front of the
        // year.
        case CDateFormatter::RUN_g:
            break;
        case CDateFormatter::RUN_h:
            // Hours above 12 lose 12, so 13 gives 1, while 0 and 12 stay as they are.
            if (run <= 2) Number(f.m_nHour > 12 ? f.m_nHour - 12 : f.m_nHour, run == 2 ? 2 : 0);
            else Append(u"???");
            break;
        case CDateFormatter::RUN_H:
            if (run <= 2) Number(f.m_nHour, run == 2 ? 2 : 0);
            else Append(u"???");
            break;
        // Unlike the hour, minutes and seconds accept runs of any length: from two letters on,
        // they give two digits.
        case CDateFormatter::RUN_m: Number(f.m_nMinute, run == 1 ? 0 : 2); break;
        case CDateFormatter::RUN_s: Number(f.m_nSecond, run == 1 ? 0 : 2); break;
        case CDateFormatter::RUN_t:
            // One and two letters both write the whole marker, so "t" gives "PM" and not "P".
            if (run <= 2) Append(Name(f.m_nHour < 12 ? LOCALE_S1159 : LOCALE_S2359));
            else Append(u"???");
            break;
        }
    }

    const CDateFormatter& m_f;
    char16_t m_out[128];
    int m_length = 0;
};

// Pictures made of random pieces (fields of every run length, quotes, text, surrogates, long
// runs that fill the output), for dates across the range and the day.
TEST(DateFormatter, PicturesAgreeWithThePlainScanner) {
    // The two lone surrogate halves may end up side by side as a pair or stay single, and the
    // single quote turns the pieces after it into text until another quote comes.
    const std::u16string pieces[] = {
        u"d", u"dd", u"ddd", u"dddd", u"ddddd", u"M", u"MM", u"MMM", u"MMMM", u"MMMMM", u"y", u"yy",
        u"yyy", u"yyyy", u"yyyyy", u"w", u"ww", u"www", u"q", u"qq", u"g", u"gg", u"h", u"hh", u"hhh",
        u"H", u"HH", u"HHH", u"m", u"mm", u"mmm", u"s", u"ss", u"sss", u"t", u"tt", u"ttt", u"'",
        u"''", u"'d M'", u"/", u" ", u". ", u"\u00E9", u"\u5E74", u"\U0001F600", u"\xD83D", u"\xDE00",
        u"D", u"Y", std::u16string(40, u'-'), std::u16string(63, u'a'), std::u16string(125, u'.'),
    };
    const double dates[] = {38416.0, 38416.0 + 13.5 / 24 + 7.0 / 1440, 0.0, -1.25, 36526.5,
                            36891.0 + 23.0 / 24 + 59.0 / 1440 + 59.0 / 86400, 2958465.0, -657434.0, 12345.678};
    // Cuts where the pieces matter: a text run longer than 127 units goes out in parts, so after
    // a cut that dropped a high surrogate the next part may take the freed unit.
    const std::u16string edges[] = {
        Cat({u"d", std::u16string(125, u'a'), u"\U0001F600", std::u16string(10, u'b')}),
        Cat({u"'", std::u16string(126, u'a'), u"\U0001F600", std::u16string(140, u'b'), u"'"}),
        Cat({std::u16string(126, u'a'), u"'\U0001F600'b"}),
        Cat({std::u16string(126, u'a'), u"dddd"}),
        Cat({std::u16string(120, u'a'), u"\xD83D", u"dddd MMMM"}),
    };
    CDateFormatter f;
    ASSERT_TRUE(f.SetDate(38416.0));
    for (const std::u16string& pattern : edges) {
        f.Format(pattern.c_str());
        // PlainPicture reads the fields of the same formatter, so both sides work from one date
        // and differ in the scanning alone.
        EXPECT_EQ(std::u16string(f.m_pszText), PlainPicture(f).Format(pattern)) << pattern.size() << " units";
    }
    // The day and 125 letters make 126 units, and the first half of the emoji would be unit 127.
    // It is dropped at the cut, and the next part of the literal puts its first b in the freed
    // place.
    f.Format(edges[0].c_str());
    EXPECT_EQ(std::u16string(f.m_pszText), Cat({u"5", std::u16string(125, u'a'), u"b"}));

    // A fixed seed makes the run repeatable with the same standard library, so a reported picture
    // number can be found again.
    std::mt19937 random(20050305);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    // Zero pieces is allowed, which tests the empty picture too.
    std::uniform_int_distribution<int> count(0, 24);
    for (int i = 0; i < 4000; ++i) {
        std::u16string pattern;
        for (int n = count(random); n > 0; --n) pattern += pieces[pick(random)];
        // Steps through the dates in turn while f is reused, so anything left over from the
        // previous picture would show up as a difference.
        const double date = dates[static_cast<size_t>(i) % std::size(dates)];
        ASSERT_TRUE(f.SetDate(date));
        f.Format(pattern.c_str());
        // Stops at the first difference and reports the picture's number, length and date.
        ASSERT_EQ(std::u16string(f.m_pszText), PlainPicture(f).Format(pattern))
            << "picture " << i << " of " << pattern.size() << " units, date " << date;
        for (int run : f.m_nRun) ASSERT_EQ(run, 0);
    }
}

// The capacity includes the terminator, and the text sits at the end of the buffer, so callers
// must use the returned pointer. Padding stops at the room available: 7 with 20 digits in 8 units
// gives "0000007". The sign is not counted as a digit, so -42 with 4 digits gives "-0042".
// INT32_MIN is there because its positive value does not fit in 32 bits.
TEST(DateFormatter, IntToText) {
    struct Case {
        int32_t value;
        int capacity, minDigits;
        const char16_t* text;
    } cases[] = {
        {0, 8, 0, u"0"},           {5, 8, 2, u"05"},          {2005, 8, 4, u"2005"},
        {100, 8, 4, u"0100"},      {12345, 8, 2, u"12345"},   {-42, 8, 0, u"-42"},
        {-42, 8, 4, u"-0042"},     {7, 8, 20, u"0000007"},    {INT32_MIN, 12, 0, u"-2147483648"},
        {123456789, 8, 0, u"3456789"},  // digits that do not fit are dropped from the front
        {5, 1, 0, u""},
    };
    for (const Case& c : cases) {
        WCHAR buf[16];
        // The filler shows whether anything is written past the given capacity; the unit just
        // after it must still be '#'.
        for (WCHAR& w : buf) w = u'#';
        LPWSTR p = IntToText(c.value, buf, c.capacity, c.minDigits);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::u16string(p), c.text) << c.value;
        EXPECT_EQ(buf[c.capacity - 1], 0);
        EXPECT_EQ(buf[c.capacity], u'#');
        EXPECT_GE(p, buf);
    }
    WCHAR none[1];
    // With no capacity there is no place even for a terminator, so null is returned.
    EXPECT_EQ(IntToText(5, none, 0, 0), nullptr);
}

// Compares leap years and days of the year with std::chrono for every year from 100 to 9999.
// Testing the last day of each month checks every month offset, with and without 29 February.
TEST(Calendar, LeapYearsAndDaysOfYear) {
    for (int y = 100; y <= 9999; ++y) {
        ASSERT_EQ(IsLeapYear(y), year{y}.is_leap()) << y;
        const sys_days jan1{year{y} / January / 1};
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month_day last{year{y} / month{m} / std::chrono::last};
            // The difference counts from 0 at 1 January, while DayOfYear starts at 1.
            const int expected = static_cast<int>((sys_days{last} - jan1).count()) + 1;
            ASSERT_EQ(DayOfYear(y, static_cast<int>(m), static_cast<int>(static_cast<unsigned>(last.day()))), expected);
        }
    }
    // Three known dates fix the numbering: Saturday is 6 and Monday is 1.
    EXPECT_EQ(DayOfWeek(2005, 3, 5), 6);
    EXPECT_EQ(DayOfWeek(1899, 12, 30), 6);
    EXPECT_EQ(DayOfWeek(1900, 1, 1), 1);
}

// Every day of the supported range, each with its own time of day.
TEST(Calendar, SetDateAndDayOfWeekAgreeWithCivilDays) {
    // The civil date of serial 0, from which each expected day is counted.
    const sys_days dayZero{1899y / December / 30};
    CDateFormatter f;
    for (int serial = -657434; serial <= 2958465; ++serial) {
        // The range ends are whole days: a time of day would take them outside.
        const bool end = serial == -657434 || serial == 2958465;
        // Spreads the times over the day. The remainder of a negative number is negative in C++,
        // so 86400 is added: serial -1 gives -7919 + 86400 = 78481, or 21:48:01, and serial 1
        // gives 7919, or 02:11:59.
        const int secs = end ? 0 : static_cast<int>((serial * 7919L % 86400 + 86400) % 86400);
        const double frac = secs / 86400.0;
        // For negative dates the fraction still counts forward in time but is written away from
        // zero, so 06:00 on day -2 is -2.25 and not -1.75.
        const double date = serial < 0 ? serial - frac : serial + frac;
        ASSERT_TRUE(f.SetDate(date)) << serial;
        const sys_days day = dayZero + days{serial};
        const year_month_day ymd{day};
        ASSERT_EQ(f.m_nYear, static_cast<int>(ymd.year())) << serial;
        ASSERT_EQ(f.m_nMonth, static_cast<int>(static_cast<unsigned>(ymd.month()))) << serial;
        ASSERT_EQ(f.m_nDay, static_cast<int>(static_cast<unsigned>(ymd.day()))) << serial;
        // A second is not an exact fraction in binary, so getting the same count back relies on
        // SetDate rounding to the nearest second.
        ASSERT_EQ(f.m_nHour * 3600 + f.m_nMinute * 60 + f.m_nSecond, secs) << serial;
        // c_encoding counts from Sunday = 0, the same numbering as DayOfWeek.
        ASSERT_EQ(DayOfWeek(f.m_nYear, f.m_nMonth, f.m_nDay), static_cast<int>(weekday{day}.c_encoding())) << serial;
    }
}

}  // namespace
