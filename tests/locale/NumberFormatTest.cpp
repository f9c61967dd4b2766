// GetNumberFormatW and GetCurrencyFormatW: input checks, rounding, grouping, orders and buffers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "locale/winnls.h"

namespace {

// Compares the text, returned length and last error of GetNumberFormatW and GetCurrencyFormatW
// with expected values. Many checks go through Number or Currency, which format into a local
// buffer and turn a zero return into "<fail>", so a refused call shows up as a text mismatch.
// Tests about lengths, short buffers and error codes call the two functions directly. No locale is
// selected here, so calls without an explicit format rely on the user default giving comma groups,
// two decimals and "$".
WCHAR kDot[] = u".";
WCHAR kComma[] = u",";
WCHAR kDollar[] = u"$";

// The struct keeps pointers, not text. They stay valid when the result is copied into a case table
// because both separators are arrays at namespace scope.
NUMBERFMTW Fmt(UINT digits, UINT leadingZero, UINT grouping, UINT negativeOrder) {
    return NUMBERFMTW{digits, leadingZero, grouping, kDot, kComma, negativeOrder};
}

// A null fmt asks for the locale's own format. The result must fit 128 units with its terminator,
// or the test sees "<fail>"; longer texts need their own buffer, as in LongNumbers.
std::u16string Number(const char16_t* value, const NUMBERFMTW* fmt) {
    WCHAR buf[128];
    if (GetNumberFormatW(LOCALE_USER_DEFAULT, 0, value, fmt, buf, 128) == 0) return u"<fail>";
    return buf;
}

std::u16string Currency(const char16_t* value, const CURRENCYFMTW* fmt) {
    WCHAR buf[128];
    if (GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, value, fmt, buf, 128) == 0) return u"<fail>";
    return buf;
}

// One row holds the input, four format fields and the expected text. For example 0.125 with 2, 0,
// 3, 1 means two decimals, no leading zero, groups of three and a minus in front, giving ".13".
struct NumberCase {
    const char16_t* value;
    UINT digits, leadingZero, grouping, negativeOrder;
    const char16_t* text;
};

TEST(NumberFormat, ExplicitFormats) {
    // Grouping is read digit by digit from the left, starting at the decimal point. The last size
    // repeats unless a 0 ends the list: 32 gives 12,34,56,789, while 320 stops after one three and
    // one two and gives 1234,56,789. The sign is decided after rounding, so -0.001 with order 0
    // gives "0.00" without parentheses.
    const NumberCase cases[] = {
        // Rounding half away from zero, with the carry running through every digit.
        {u"1234567.891", 2, 1, 3, 1, u"1,234,567.89"},
        {u"1234567.895", 2, 1, 3, 1, u"1,234,567.90"},
        {u"-1234567.895", 2, 1, 3, 1, u"-1,234,567.90"},
        {u"9.995", 2, 1, 3, 1, u"10.00"},
        {u"999999.9999", 2, 1, 3, 1, u"1,000,000.00"},
        {u"0.5", 0, 0, 0, 1, u"1"},
        {u"-0.5", 0, 0, 0, 1, u"-1"},
        {u"0.4999999", 0, 0, 0, 1, u"0"},
        {u"-0.4", 0, 0, 0, 1, u"0"},  // no negative zero
        {u"-0.001", 2, 1, 3, 0, u"0.00"},
        {u"1.123456789", 9, 1, 3, 1, u"1.123456789"},
        {u"2", 3, 1, 3, 1, u"2.000"},
        // Leading zero: dropped only when there are decimals.
        {u"0.125", 2, 0, 3, 1, u".13"},
        {u"0.125", 2, 1, 3, 1, u"0.13"},
        {u"-0.125", 2, 0, 3, 1, u"-.13"},
        {u"0", 0, 0, 3, 1, u"0"},
        {u"0.999", 2, 0, 3, 1, u"1.00"},
        // Forms of the input.
        {u"0000123", 2, 1, 3, 1, u"123.00"},
        {u".5", 2, 1, 3, 1, u"0.50"},
        {u"5.", 1, 1, 3, 1, u"5.0"},
        {u"-0", 2, 1, 3, 1, u"0.00"},
        // Grouping values.
        {u"123456789", 0, 1, 3, 1, u"123,456,789"},
        {u"123456789", 0, 1, 32, 1, u"12,34,56,789"},
        {u"123456789", 0, 1, 0, 1, u"123456789"},
        {u"123456789", 0, 1, 30, 1, u"123456,789"},
        {u"123456789", 0, 1, 320, 1, u"1234,56,789"},
        {u"123456789", 0, 1, 2, 1, u"1,23,45,67,89"},
        {u"123", 0, 1, 3, 1, u"123"},
        {u"1234", 0, 1, 3, 1, u"1,234"},
        {u"-1234", 0, 1, 3, 1, u"-1,234"},
        // Every negative order.
        {u"-1.5", 2, 1, 3, 0, u"(1.50)"},
        {u"-1.5", 2, 1, 3, 1, u"-1.50"},
        {u"-1.5", 2, 1, 3, 2, u"- 1.50"},
        {u"-1.5", 2, 1, 3, 3, u"1.50-"},
        {u"-1.5", 2, 1, 3, 4, u"1.50 -"},
        {u"1.5", 2, 1, 3, 0, u"1.50"},
    };
    for (const NumberCase& c : cases) {
        NUMBERFMTW f = Fmt(c.digits, c.leadingZero, c.grouping, c.negativeOrder);
        // The value is narrowed to char for the failure message, which loses nothing because the
        // inputs in the table are ASCII.
        EXPECT_EQ(Number(c.value, &f), c.text) << "value " << std::string(c.value, c.value + std::char_traits<char16_t>::length(c.value))
                                               << " grouping " << c.grouping;
    }
}

// Numbers with more digits than the writer keeps on the stack: rounding carries through all of them and
// the groups stay in step; the size asked with an empty buffer is the length written, plus one.
TEST(NumberFormat, LongNumbers) {
    // Builds the expected grouping independently of the function under test. A comma goes before a
    // digit when the count of digits left is a multiple of three: in "1234" that happens at index
    // 1. The i > 0 check keeps "123" from starting with a comma.
    auto grouped = [](const std::u16string& digits) {
        std::u16string out;
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
            out += digits[i];
        }
        return out;
    };
    const std::u16string nines70(70, u'9'), ones60(60, u'1'), nines40(40, u'9');
    // Seventy nines and ".5" become a 1 with seventy zeros. In the second row .995 rounds to 1.00,
    // which turns only the last of the sixty ones into a 2. In the third the tenth decimal is a 9,
    // so the carry crosses the point. The last drops leading zeros and surplus decimals.
    struct {
        std::u16string value;
        UINT digits;
        std::u16string text;
    } cases[] = {
        {nines70 + u".5", 0, grouped(u"1" + std::u16string(70, u'0'))},
        {ones60 + u".995", 2, grouped(std::u16string(59, u'1') + u"2") + u".00"},
        {u"-" + nines40 + u"." + std::u16string(30, u'9') + u"4", 9,
         u"-" + grouped(u"1" + std::u16string(40, u'0')) + u".000000000"},
        {u"000" + ones60 + u"." + std::u16string(50, u'0'), 1, grouped(ones60) + u".0"},
    };
    for (const auto& c : cases) {
        NUMBERFMTW f = Fmt(c.digits, 1, 3, 1);
        // The longest text is 71 digits with 23 commas, 94 units, so 160 leaves room for the
        // terminator.
        WCHAR buf[160];
        const int n = GetNumberFormatW(LOCALE_USER_DEFAULT, 0, c.value.c_str(), &f, buf, 160);
        EXPECT_EQ(std::u16string(buf), c.text) << c.value.size() << " units";
        EXPECT_EQ(n, int(c.text.size()) + 1);
        EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, c.value.c_str(), &f, nullptr, 0), n);
    }
}

TEST(NumberFormat, LocaleOwnFormats) {
    EXPECT_EQ(Number(u"1234.567", nullptr), u"1,234.57");
    EXPECT_EQ(Number(u"-1234.567", nullptr), u"-1,234.57");
    EXPECT_EQ(Currency(u"1234.5", nullptr), u"$1,234.50");
    // The locale's currency format puts negative amounts in parentheses, while its number format
    // above uses a minus sign.
    EXPECT_EQ(Currency(u"-1234.5", nullptr), u"($1,234.50)");
    EXPECT_EQ(Currency(u"0.001", nullptr), u"$0.00");
}

TEST(NumberFormat, MalformedNumbersAreRefused) {
    // A valid number is an optional leading minus, digits and at most one point, with at least one
    // digit somewhere. So "5." and ".5" pass in ExplicitFormats, but "." and "-." do not, and
    // separators, blanks or exponents are refused.
    const char16_t* bad[] = {u"", u"-", u".", u"-.", u"1e5", u"1,000", u"+1", u" 1", u"1 ", u"1.2.3",
                             u"abc", u"--1", u"1-", u"0x10", u"1.5e"};
    NUMBERFMTW f = Fmt(2, 1, 3, 1);
    for (const char16_t* v : bad) {
        WCHAR buf[64];
        // Cleared before each call so that an error left by the previous one cannot satisfy the
        // check.
        SetLastError(0);
        EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, v, &f, buf, 64), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        SetLastError(0);
        EXPECT_EQ(GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, v, nullptr, buf, 64), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

TEST(NumberFormat, BadFormatsFlagsAndLocales) {
    WCHAR buf[64];
    struct Case {
        const char* what;
        LCID lcid;
        DWORD flags;
        NUMBERFMTW fmt;
        // When false, a null format is passed and fmt is just a filler.
        bool useFmt;
        DWORD error;
    } cases[] = {
        {"negative order 5", LOCALE_USER_DEFAULT, 0, Fmt(2, 1, 3, 5), true, ERROR_INVALID_PARAMETER},
        {"ten digits", LOCALE_USER_DEFAULT, 0, Fmt(10, 1, 3, 1), true, ERROR_INVALID_PARAMETER},
        {"no decimal separator", LOCALE_USER_DEFAULT, 0, NUMBERFMTW{2, 1, 3, nullptr, kComma, 1}, true, ERROR_INVALID_PARAMETER},
        {"no thousands separator", LOCALE_USER_DEFAULT, 0, NUMBERFMTW{2, 1, 3, kDot, nullptr, 1}, true, ERROR_INVALID_PARAMETER},
        {"flags with a format", LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, Fmt(2, 1, 3, 1), true, ERROR_INVALID_FLAGS},
        {"unknown flag", LOCALE_USER_DEFAULT, 0x10, {}, false, ERROR_INVALID_FLAGS},
        {"unknown locale", 0x1234, 0, {}, false, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLastError(0);
        EXPECT_EQ(GetNumberFormatW(c.lcid, c.flags, u"1.5", c.useFmt ? &c.fmt : nullptr, buf, 64), 0);
        EXPECT_EQ(GetLastError(), c.error);
    }
    // The flag refused together with a format is accepted without one. The 5 is "1.50" plus the
    // terminator.
    EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, u"1.5", nullptr, buf, 64), 5);
    EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, buf, 64), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // Negative orders run from 0 to 15 and positive ones from 0 to 3, so 16 and 4 are the first
    // values out of range. Each step below repairs the previous field before spoiling the next,
    // leaving one bad field per call.
    CURRENCYFMTW cf{2, 1, 3, kDot, kComma, 16, 0, kDollar};
    EXPECT_EQ(GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, u"1", &cf, buf, 64), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    cf.NegativeOrder = 0;
    cf.PositiveOrder = 4;
    EXPECT_EQ(GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, u"1", &cf, buf, 64), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    cf.PositiveOrder = 0;
    cf.lpCurrencySymbol = nullptr;
    EXPECT_EQ(GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, u"1", &cf, buf, 64), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(NumberFormat, BufferConventions) {
    // "1,234.50" is 8 units plus the terminator.
    EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, u"1234.5", nullptr, nullptr, 0), 9);
    WCHAR exact[9];
    EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, u"1234.5", nullptr, exact, 9), 9);
    EXPECT_EQ(std::u16string(exact), u"1,234.50");
    // Room for the eight units of text but not for the terminator, the closest size that must
    // fail.
    WCHAR shortBuf[8];
    // The filler makes even a partial write visible after the refused call.
    for (WCHAR& c : shortBuf) c = u'x';
    SetLastError(0);
    EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, u"1234.5", nullptr, shortBuf, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    for (WCHAR c : shortBuf) EXPECT_EQ(c, u'x');
    // "($1,234.50)" is 11 units.
    EXPECT_EQ(GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, u"-1234.5", nullptr, nullptr, 0), 12);
    EXPECT_EQ(GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, u"-1234.5", nullptr, shortBuf, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, u"1", nullptr, exact, -1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A long input is measured and refused without touching the buffer.
    std::u16string longValue(300, u'9');
    // 300 digits, 99 commas, ".00" and the terminator.
    EXPECT_EQ(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, longValue.c_str(), nullptr, nullptr, 0), 300 + 99 + 3 + 1);
}

TEST(CurrencyFormat, EveryOrder) {
    // The index in each array is the order value itself, so the entries must not be rearranged.
    const char16_t* positive[] = {u"$1.50", u"1.50$", u"$ 1.50", u"1.50 $"};
    const char16_t* negative[] = {u"($1.50)", u"-$1.50", u"$-1.50", u"$1.50-", u"(1.50$)", u"-1.50$",
                                  u"1.50-$", u"1.50$-", u"-1.50 $", u"-$ 1.50", u"1.50 $-", u"$ 1.50-",
                                  u"$ -1.50", u"1.50- $", u"($ 1.50)", u"(1.50 $)"};
    for (UINT p = 0; p < 4; ++p) {
        CURRENCYFMTW f{2, 1, 3, kDot, kComma, 0, p, kDollar};
        EXPECT_EQ(Currency(u"1.5", &f), positive[p]) << "positive order " << p;
    }
    for (UINT n = 0; n < 16; ++n) {
        // The positive order stays 0 here, as the negative order alone shapes a negative amount: 5
        // gives "-1.50$" and 8 the same with a space before the symbol.
        CURRENCYFMTW f{2, 1, 3, kDot, kComma, n, 0, kDollar};
        EXPECT_EQ(Currency(u"-1.5", &f), negative[n]) << "negative order " << n;
    }
}

TEST(CurrencyFormat, DigitsAndGrouping) {
    // With no decimals 1234567.5 rounds up to 1234568, and grouping 32 then splits it as
    // 12,34,568.
    CURRENCYFMTW f{0, 1, 32, kDot, kComma, 1, 0, kDollar};
    EXPECT_EQ(Currency(u"1234567.5", &f), u"$12,34,568");
    f.NumDigits = 3;
    f.Grouping = 3;
    // The fourth decimal is a 5, so .0005 rounds away from zero to .001 and the amount grows in
    // size although it is negative.
    EXPECT_EQ(Currency(u"-1234567.0005", &f), u"-$1,234,567.001");
    f.LeadingZero = 0;
    EXPECT_EQ(Currency(u"0.5", &f), u"$.500");
}

}  // namespace

