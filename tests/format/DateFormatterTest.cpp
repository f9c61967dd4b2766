// CDateFormatter with the built-in en-US names: the picture table, ranges, limits and the calendar.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "format/DateFormatter.h"

namespace {

using namespace std::chrono;

// Concatenation that avoids a false restrict warning of g++ 12 on literal + string at -O3.
std::u16string Cat(std::initializer_list<std::u16string> parts) {
    std::u16string r;
    for (const std::u16string& p : parts) r += p;
    return r;
}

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
        SCOPED_TRACE(testing::Message() << "date " << c.date);
        EXPECT_EQ(Text(c.date, c.pattern), c.text);
    }
}

TEST(DateFormatter, RangeLimits) {
    CDateFormatter f;
    EXPECT_TRUE(f.SetDate(2958465.0));
    EXPECT_TRUE(f.SetDate(-657434.0));
    const double outside[] = {2958465.5, -657434.5, 1e300, -1e300, std::nan(""),
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double v : outside) EXPECT_FALSE(f.SetDate(v)) << v;
}

TEST(DateFormatter, FailedSetDateKeepsTheFields) {
    CDateFormatter f;
    ASSERT_TRUE(f.SetDate(38416.75));
    EXPECT_FALSE(f.SetDate(3e6));
    EXPECT_FALSE(f.SetDate(std::nan("")));
    f.Format(u"yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(std::u16string(f.m_pszText), u"2005-03-05 18:00:00");
}

TEST(DateFormatter, NewFormatterHoldsDayZero) {
    CDateFormatter f;
    EXPECT_EQ(f.m_pszText, f.m_szOutput);
    EXPECT_EQ(std::u16string(f.m_pszText), u"");
    for (int run : f.m_nRun) EXPECT_EQ(run, 0);
    f.Format(u"dddd M/d/yyyy H:mm:ss");
    EXPECT_EQ(std::u16string(f.m_pszText), u"Saturday 12/30/1899 0:00:00");
}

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
    for (int i = 0; i < 20; ++i) cases[3].pattern += u"dddd ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDateFormatter f;
        ASSERT_TRUE(f.SetDate(38416.0));
        f.Format(c.pattern.c_str());
        std::u16string out = f.m_pszText;
        EXPECT_EQ(out.size(), 127u);
        EXPECT_EQ(out.substr(0, c.expectedStart.size()), c.expectedStart);
        EXPECT_EQ(f.m_szOutput[127], 0);
    }
    // A literal that fills the literal buffer exactly still comes out whole and in order.
    CDateFormatter f;
    ASSERT_TRUE(f.SetDate(38416.0));
    std::u16string pattern = Cat({u"d", std::u16string(127, u'.'), u"M"});
    f.Format(pattern.c_str());
    EXPECT_EQ(std::u16string(f.m_pszText), Cat({u"5", std::u16string(126, u'.')}));
    f.Format(Cat({std::u16string(100, u'.'), u"d", std::u16string(20, u'.'), u"M"}).c_str());
    EXPECT_EQ(std::u16string(f.m_pszText), Cat({std::u16string(100, u'.'), u"5", std::u16string(20, u'.'), u"3"}));
    // A surrogate pair is never split by the cut.
    f.Format(Cat({std::u16string(126, u'a'), u"'\U0001F600'"}).c_str());
    EXPECT_EQ(std::u16string(f.m_pszText), std::u16string(126, u'a'));
}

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
        for (WCHAR& w : buf) w = u'#';
        LPWSTR p = IntToText(c.value, buf, c.capacity, c.minDigits);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::u16string(p), c.text) << c.value;
        EXPECT_EQ(buf[c.capacity - 1], 0);
        EXPECT_EQ(buf[c.capacity], u'#');
        EXPECT_GE(p, buf);
    }
    WCHAR none[1];
    EXPECT_EQ(IntToText(5, none, 0, 0), nullptr);
}

TEST(Calendar, LeapYearsAndDaysOfYear) {
    for (int y = 100; y <= 9999; ++y) {
        ASSERT_EQ(IsLeapYear(y), year{y}.is_leap()) << y;
        const sys_days jan1{year{y} / January / 1};
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month_day last{year{y} / month{m} / std::chrono::last};
            const int expected = static_cast<int>((sys_days{last} - jan1).count()) + 1;
            ASSERT_EQ(DayOfYear(y, static_cast<int>(m), static_cast<int>(static_cast<unsigned>(last.day()))), expected);
        }
    }
    EXPECT_EQ(DayOfWeek(2005, 3, 5), 6);
    EXPECT_EQ(DayOfWeek(1899, 12, 30), 6);
    EXPECT_EQ(DayOfWeek(1900, 1, 1), 1);
}

// Every day of the supported range, each with its own time of day.
TEST(Calendar, SetDateAndDayOfWeekAgreeWithCivilDays) {
    const sys_days dayZero{1899y / December / 30};
    CDateFormatter f;
    for (int serial = -657434; serial <= 2958465; ++serial) {
        // The range ends are whole days: a time of day would take them outside.
        const bool end = serial == -657434 || serial == 2958465;
        const int secs = end ? 0 : static_cast<int>((serial * 7919L % 86400 + 86400) % 86400);
        const double frac = secs / 86400.0;
        const double date = serial < 0 ? serial - frac : serial + frac;
        ASSERT_TRUE(f.SetDate(date)) << serial;
        const sys_days day = dayZero + days{serial};
        const year_month_day ymd{day};
        ASSERT_EQ(f.m_nYear, static_cast<int>(ymd.year())) << serial;
        ASSERT_EQ(f.m_nMonth, static_cast<int>(static_cast<unsigned>(ymd.month()))) << serial;
        ASSERT_EQ(f.m_nDay, static_cast<int>(static_cast<unsigned>(ymd.day()))) << serial;
        ASSERT_EQ(f.m_nHour * 3600 + f.m_nMinute * 60 + f.m_nSecond, secs) << serial;
        ASSERT_EQ(DayOfWeek(f.m_nYear, f.m_nMonth, f.m_nDay), static_cast<int>(weekday{day}.c_encoding())) << serial;
    }
}

}  // namespace
