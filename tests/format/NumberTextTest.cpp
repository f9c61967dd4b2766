// NumberText in the built-in en-US locale and in ICU's de-DE, fr-FR and ja-JP, and its fallbacks.
#include <gtest/gtest.h>

#include <unicode/unum.h>

#include <cmath>
#include <limits>
#include <string>

#include "format/NumberText.h"
#include "tests/locale/LocaleTestUtil.h"

using qvtest::ScopedLocales;

namespace {

// Checks the strings NumberText writes for its three modes, for values or buffers that need a
// fallback, and for regions compared with ICU. The table tests and the region test go through
// Text, which fills a buffer with # marks, expects the same pointer back and a filler still in the
// last cell, and returns what stands before the terminator. The test of other modes calls
// NumberText directly, as no terminated string can be expected there. The region test selects a
// locale and compares each mode with an ICU formatter set up alike.
std::u16string Text(double v, int mode, int capacity = 64) {
    WCHAR buf[66];
    for (WCHAR& c : buf) c = u'#';
    EXPECT_EQ(NumberText(v, buf, capacity, mode), buf);
    EXPECT_EQ(buf[65], u'#');
    return buf;
}

struct Case {
    double value;
    // 0 is a whole number without grouping, 1 has grouping and two decimals, 2 is currency.
    int mode;
    const char16_t* text;
};

TEST(NumberText, UnitedStates) {
    // Halves round away from zero (0.5 gives 1, -2.5 gives -3), and a result of zero carries no
    // minus sign, so -0.4 gives 0.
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
    for (const Case& c : cases) EXPECT_EQ(Text(c.value, c.mode), c.text) << c.value << " mode " << c.mode;
    // Too small a buffer for the formatted text: the fallback, and "#" when even that does not fit.
    EXPECT_EQ(Text(1234567.0, 2, 13), u"1.234567E+06");
    // The grouped text 1,234,567.00 takes 12 units and so does the fallback 1.234567E+06; neither
    // fits in 6 with its terminator, so five marks fill the space.
    EXPECT_EQ(Text(1234567.0, 1, 6), u"#####");
    EXPECT_EQ(Text(1e23, 0, 4), u"###");
    // Four digits and the terminator fill a capacity of 5 exactly, so no fallback is used.
    EXPECT_EQ(Text(1234.0, 0, 5), u"1234");
}

// The same values in other regions, as ICU's own number and currency formatters write them.
class RegionNumberText : public testing::TestWithParam<const char*> {};

std::u16string Icu(const char* loc, UNumberFormatStyle style, double v, int fractionDigits, bool grouping) {
    UErrorCode err = U_ZERO_ERROR;
    UNumberFormat* f = unum_open(style, nullptr, 0, loc, nullptr, &err);
    // A negative count keeps the currency's own number of decimals, which is two for the euro and
    // none for the yen.
    if (fractionDigits >= 0) {
        unum_setAttribute(f, UNUM_MIN_FRACTION_DIGITS, fractionDigits);
        unum_setAttribute(f, UNUM_MAX_FRACTION_DIGITS, fractionDigits);
    }
    unum_setAttribute(f, UNUM_GROUPING_USED, grouping);
    // ICU's default rounds ties to the even digit, which would turn 0.5 into 0 where NumberText
    // gives 1.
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
