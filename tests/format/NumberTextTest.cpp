// NumberText in the built-in en-US locale and in ICU's de-DE, fr-FR and ja-JP, and its fallbacks.
#include <gtest/gtest.h>

#include <unicode/unum.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "format/NumberText.h"
#include "tests/locale/LocaleTestUtil.h"

using qvtest::ScopedLocales;

namespace {

// Calls NumberText on a buffer prefilled with '#' and returns what it wrote up to the terminator.
// The last unit must still be '#', which catches a write past the capacity, so capacity has to
// stay at 65 or below. Use it with modes 0 to 2: another mode writes no terminator, and building
// the returned string would run off the array.
std::u16string Text(double v, int mode, int capacity = 64) {
    WCHAR buf[66];
    for (WCHAR& c : buf) c = u'#';
    EXPECT_EQ(NumberText(v, buf, capacity, mode), buf);
    EXPECT_EQ(buf[65], u'#');
    return buf;
}

// One expected text, compared whole. In en-US mode 0 gives a plain whole number, mode 1 groups
// with two decimals and mode 2 writes currency.
struct Case {
    double value;
    int mode;
    const char16_t* text;
};

TEST(NumberText, UnitedStates) {
    const Case cases[] = {
        {1234.56, 0, u"1235"},      {1234.56, 1, u"1,234.56"},     {1234.56, 2, u"$1,234.56"},
        {-1234.56, 0, u"-1235"},    {-1234.56, 1, u"-1,234.56"},   {-1234.56, 2, u"($1,234.56)"},
        {7.0, 0, u"7"},             {1234567.0, 0, u"1234567"},    {0.0, 0, u"0"},
        {0.0, 1, u"0.00"},          {0.0, 2, u"$0.00"},            {-0.0, 0, u"0"},
        {-0.4, 0, u"0"},            {0.5, 0, u"1"},                {-2.5, 0, u"-3"},
        {0.0000005, 1, u"0.00"},    {0.005, 1, u"0.01"},           {99999999999999.0, 1, u"99,999,999,999,999.00"},
        {1e22, 0, u"10000000000000000000000"},
        {-9.9e22, 2, u"($99,000,000,000,000,002,097,152.00)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.mode), c.text) << c.value << " mode " << c.mode;
}

// A value rounded to the mode's digits has the value's own text, and rounds half away from zero on
// the decimal text (1.005 is 1.00499999999999989... in binary, yet shown and rounded as 1.01).
TEST(NumberText, RoundNumberGivesTheValueItsTextShows) {
    struct Round {
        double value;
        int digits;
        double rounded;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Round cases[] = {
        {2.675, 2, 2.68},     {1.005, 2, 1.01},        {-1.005, 2, -1.01},   {0.125, 2, 0.13},
        {-2.5, 0, -3.0},      {0.5, 0, 1.0},           {0.49, 0, 0.0},       {999.996, 2, 1000.0},
        {-999.5, 0, -1000.0}, {1234.5678, 3, 1234.568}, {7.0, 2, 7.0},        {0.0000004, 6, 0.0},
        {123456789012345.5, 0, 123456789012346.0},      {1e23, 0, 1e23},      {-inf, 2, -inf},
    };
    // The comparison has no tolerance: 2.675 at two digits must give the very double that the
    // literal 2.68 stands for.
    for (const Round& c : cases) EXPECT_EQ(RoundNumber(c.value, c.digits), c.rounded) << c.value << " " << c.digits;
    // NaN is unequal to itself, so it cannot sit in the table above.
    EXPECT_TRUE(std::isnan(RoundNumber(std::nan(""), 2)));
    EXPECT_TRUE(std::signbit(RoundNumber(-0.004, 2)));  // the sign of a number rounded to zero stays

    // Rounding first must not change the text. The yen has no decimals, so in ja-JP mode 2 rounds
    // -1234.5 to -1235, while en-US and de-DE keep two digits.
    for (const char* locale : {"en-US", "de-DE", "ja-JP"}) {
        ScopedLocales scope(locale, "en-US");
        ASSERT_TRUE(scope.ok);
        for (int mode : {0, 1, 2})
            for (double v : {2.675, 1.005, -1234.5, 0.125, 98765.4321, -0.5, 1e14 + 0.5})
                EXPECT_EQ(Text(RoundNumber(v, NumberDigits(mode)), mode), Text(v, mode)) << locale << " " << mode << " " << v;
    }
}

// The digit count depends on the locale just for currency here: two for dollar and euro, none for
// the yen. The unknown mode 3 reports 0 digits.
TEST(NumberText, DigitsOfTheModes) {
    struct Digits {
        const char* locale;
        int whole, number, currency;
    };
    for (const Digits& c : {Digits{"en-US", 0, 2, 2}, Digits{"de-DE", 0, 2, 2}, Digits{"ja-JP", 0, 2, 0}}) {
        ScopedLocales scope(c.locale, "en-US");
        ASSERT_TRUE(scope.ok);
        EXPECT_EQ(NumberDigits(0), c.whole) << c.locale;
        EXPECT_EQ(NumberDigits(1), c.number) << c.locale;
        EXPECT_EQ(NumberDigits(2), c.currency) << c.locale;
        EXPECT_EQ(NumberDigits(3), 0) << c.locale;
    }
}

// The exponent form keeps what the mode writes around the digits: sign, currency symbol, brackets.
TEST(NumberText, ExponentForms) {
    // The precision counts significant digits, not decimals. 999999999999999 keeps its fifteen
    // nines at 15 but carries over to 1E+15 at 14. Trailing zeros are dropped and the exponent has
    // at least two digits, as in 1.2E-04.
    struct Exponent {
        const char* locale;
        double value;
        int precision;
        int mode;
        const char16_t* text;
    };
    const Exponent cases[] = {
        {"en-US", 1234567890123.0, 15, 2, u"$1.234567890123E+12"},
        {"en-US", -999999999999999.0, 15, 2, u"($9.99999999999999E+14)"},
        {"en-US", -999999999999999.0, 14, 2, u"($1E+15)"},
        {"en-US", 1e20, 15, 1, u"1E+20"},
        {"en-US", -1.5e20, 3, 0, u"-1.5E+20"},
        {"en-US", 0.000123, 2, 1, u"1.2E-04"},
        {"de-DE", 1234567.0, 4, 2, u"1,235E+06\u00A0\u20AC"},
        {"de-DE", -1234567.0, 2, 1, u"-1,2E+06"},
        {"ja-JP", -1e20, 2, 2, u"-\uFFE51E+20"},
    };
    for (const Exponent& c : cases) {
        ScopedLocales scope(c.locale, "en-US");
        ASSERT_TRUE(scope.ok);
        WCHAR buf[64];
        EXPECT_EQ(NumberTextExponent(c.value, c.precision, buf, 64, c.mode), buf);
        EXPECT_EQ(std::u16string(buf), c.text) << c.locale << " " << c.value;
    }
    // Values without digits, unknown modes and a buffer too small leave the buffer alone.
    const double inf = std::numeric_limits<double>::infinity();
    // The last case is one unit short: "$1.234567890123E+12" has 19 units and needs a twentieth
    // for the terminator.
    for (auto [value, mode, capacity] : {std::tuple{inf, 1, 64}, std::tuple{std::nan(""), 2, 64}, std::tuple{1e20, 3, 64},
                                         std::tuple{1234567890123.0, 2, 19}}) {
        WCHAR buf[64] = u"unchanged";
        NumberTextExponent(value, 15, buf, capacity, mode);
        EXPECT_EQ(std::u16string(buf), u"unchanged") << value << " " << mode;
    }
}

// Does not go through Text, because an untouched buffer has no terminator to stop at. The letter
// pattern shows a change in any of the 64 units, and the buffer pointer is still returned.
TEST(NumberText, OtherModesLeaveTheBufferAlone) {
    for (int mode : {3, -1, 100}) {
        WCHAR buf[64];
        for (int i = 0; i < 64; ++i) buf[i] = static_cast<WCHAR>(u'A' + i % 26);
        EXPECT_EQ(NumberText(1.0, buf, 64, mode), buf);
        for (int i = 0; i < 64; ++i) EXPECT_EQ(buf[i], static_cast<WCHAR>(u'A' + i % 26));
    }
}

// Values without a 31-unit six-decimal text, and texts that do not fit, get a defined fallback.
TEST(NumberText, FallbackTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1e23, 0, u"1E+23"},          {-1e23, 1, u"-1E+23"},       {1.5e300, 2, u"1.5E+300"},
        {inf, 0, u"\u221E"},          {-inf, 2, u"-\u221E"},        {std::nan(""), 1, u"NaN"},
        {-std::numeric_limits<double>::max(), 0, u"-1.7976931348623157E+308"},
    };
    // The fallback drops the mode's dressing: 1.5e300 in currency mode has no dollar sign, and
    // negative infinity gets a minus instead of brackets.
    for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.mode), c.text) << c.value << " mode " << c.mode;
    // Too small a buffer for the formatted text: the fallback, and "#" when even that does not fit.
    EXPECT_EQ(Text(1234567.0, 2, 13), u"1.234567E+06");
    // Capacity 6 holds neither "1,234,567.00" nor the exponent form, so it is filled with five '#'
    // and a terminator.
    EXPECT_EQ(Text(1234567.0, 1, 6), u"#####");
    EXPECT_EQ(Text(1e23, 0, 4), u"###");
    // An exact fit: four digits and the terminator take all five units, so no fallback is used.
    EXPECT_EQ(Text(1234.0, 0, 5), u"1234");
}

// The same values in other regions, as ICU's own number and currency formatters write them.
class RegionNumberText : public testing::TestWithParam<const char*> {};

// Builds the expected text with ICU. A negative fractionDigits keeps the style's own number of
// decimals, which currency needs because the yen has none.
std::u16string Icu(const char* loc, UNumberFormatStyle style, double v, int fractionDigits, bool grouping) {
    UErrorCode err = U_ZERO_ERROR;
    UNumberFormat* f = unum_open(style, nullptr, 0, loc, nullptr, &err);
    if (fractionDigits >= 0) {
        unum_setAttribute(f, UNUM_MIN_FRACTION_DIGITS, fractionDigits);
        unum_setAttribute(f, UNUM_MAX_FRACTION_DIGITS, fractionDigits);
    }
    unum_setAttribute(f, UNUM_GROUPING_USED, grouping);
    // ICU rounds half to even by default, whereas NumberText rounds halves away from zero, so the
    // two would differ on ties.
    unum_setAttribute(f, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
    UChar buf[128];
    int32_t n = unum_formatDouble(f, v, buf, 128, nullptr, &err);
    unum_close(f);
    EXPECT_TRUE(U_SUCCESS(err));
    return std::u16string(buf, static_cast<size_t>(n));
}

TEST_P(RegionNumberText, MatchesIcu) {
    ScopedLocales scope(GetParam(), "en-US");
    ASSERT_TRUE(scope.ok);
    // Pins Latin digits, so the comparison does not depend on a region's default numbering system.
    std::string loc = std::string(GetParam()) + "@numbers=latn";
    for (double v : {1234.56, -1234.56, 7.0, 0.0, 1234567.891, -0.75, 98765432.1}) {
        SCOPED_TRACE(testing::Message() << GetParam() << " " << v);
        EXPECT_EQ(Text(v, 0), Icu(loc.c_str(), UNUM_DECIMAL, v, 0, false));
        EXPECT_EQ(Text(v, 1), Icu(loc.c_str(), UNUM_DECIMAL, v, 2, true));
        EXPECT_EQ(Text(v, 2), Icu(loc.c_str(), UNUM_CURRENCY, v, -1, true));
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionNumberText, testing::Values("de-DE", "fr-FR", "ja-JP"));

}  // namespace
