// wsprintfW: conversions, flags, width and precision, and the 1024-unit limit.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "locale/wsprintf.h"

namespace {

// Each byte becomes one UTF-16 unit, which suits the ASCII formats and number texts passed here;
// UTF-8 is not decoded. The step through unsigned char stops a byte such as 0xE9 from being
// sign-extended to 0xFFE9.
std::u16string Widen(const char* s) {
    std::u16string r;
    for (; *s; ++s) r += static_cast<char16_t>(static_cast<unsigned char>(*s));
    return r;
}

// Formats and also checks that the returned count equals the position of the terminator, so every
// test going through here covers both the text and the return value.
template <typename... Args>
std::u16string W(const char16_t* fmt, Args... args) {
    // wsprintfW is given no buffer size, so the buffer has to hold the full limit, terminator
    // included.
    WCHAR buf[WSPRINTF_MAX_UNITS];
    int n = wsprintfW(buf, fmt, args...);
    EXPECT_EQ(n, static_cast<int>(std::char_traits<char16_t>::length(buf)));
    return buf;
}

// Every table row passes an int, and the conversion decides how its bits are read: %u shows -1 as
// 4294967295, and %hd keeps the low 16 bits, so 65537 (0x10001) prints 1.
TEST(Wsprintf, Integers) {
    struct Case {
        const char16_t* fmt;
        int value;
        const char16_t* text;
    } cases[] = {
        {u"%d", 42, u"42"},      {u"%d", -42, u"-42"},     {u"%i", 0, u"0"},
        {u"%5d", 42, u"   42"},  {u"%-5d|", 42, u"42   |"}, {u"%05d", 42, u"00042"},
        {u"%05d", -42, u"-0042"}, {u"%+d", 42, u"+42"},    {u"% d", 42, u" 42"},
        {u"%.3d", 7, u"007"},    {u"%.0d", 0, u""},        {u"%x", 255, u"ff"},
        {u"%X", 255, u"FF"},     {u"%#x", 255, u"0xff"},   {u"%08X", 0xBEEF, u"0000BEEF"},
        {u"%u", -1, u"4294967295"}, {u"%o", 8, u"10"},     {u"%hd", 65537, u"1"},
        {u"%ld", -7, u"-7"},     {u"%lu", 7, u"7"},        {u"%d", std::numeric_limits<int>::min(), u"-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        EXPECT_EQ(W(c.fmt, c.value), c.text);
    }
    // Each '*' takes its width from the arguments ahead of the value: width 4 for 7, then
    // left-aligned width 3 for 8.
    EXPECT_EQ(W(u"%*d|%-*d|", 4, 7, 3, 8), u"   7|8  |");
    // Both values need more than 32 bits, so a conversion that truncated them would show.
    EXPECT_EQ(W(u"%I64d %lld", static_cast<long long>(-5000000000LL), 1LL << 40), u"-5000000000 1099511627776");
}

TEST(Wsprintf, FloatingPointMatchesTheCLibrary) {
    const char* formats[] = {"%f", "%.2f", "%10.3f", "%-12f|", "%+f", "%.0f", "%#.0f", "%010.2f",
                             "%e", "%E", "%g", "%.3g", "%G"};
    // 2.675 is stored slightly below its decimal form, so two decimals give 2.67, not 2.68. The
    // zeros differ only in their sign, which the text must keep.
    const double values[] = {0.0, -0.0, 1234.5, -1234.56, 0.1, 2.675, 9.9999995, 0.0000005, 1e-7,
                             123456789.123456789, 99999999999999991611392.0, 1e22, -1e23, 1e300,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const char* f : formats) {
        for (double v : values) {
            // The longest text is the largest double with %f: 309 integer digits, the point and
            // six decimals, well within 512.
            char expected[512];
            std::snprintf(expected, sizeof expected, f, v);
            EXPECT_EQ(W(Widen(f).c_str(), v), Widen(expected)) << f << " of " << v;
        }
    }
    // NaN is compared with a fixed text because C libraries may spell it differently, for example
    // with a sign.
    EXPECT_EQ(W(u"%f", std::nan("")), u"nan");
}

TEST(Wsprintf, StringsAndCharacters) {
    EXPECT_EQ(W(u"%s", u"abc"), u"abc");
    EXPECT_EQ(W(u"%ls", u"abc"), u"abc");
    EXPECT_EQ(W(u"[%5s]", u"abc"), u"[  abc]");
    EXPECT_EQ(W(u"[%-5s]", u"abc"), u"[abc  ]");
    EXPECT_EQ(W(u"%.2s", u"abc"), u"ab");
    EXPECT_EQ(W(u"%S", "narrow"), u"narrow");
    // The two bytes C3 A9 must come out as the single unit U+00E9, so narrow strings are decoded
    // as UTF-8.
    EXPECT_EQ(W(u"%hs", "caf\xc3\xa9"), u"caf\u00e9");
    EXPECT_EQ(W(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
    EXPECT_EQ(W(u"%c%c", u'x', 0x263A), u"x\u263A");
    EXPECT_EQ(W(u"%C", 'y'), u"y");
    // An unknown conversion loses its percent sign and keeps its letter.
    EXPECT_EQ(W(u"100%% %q"), u"100% q");
    EXPECT_EQ(W(u"tail %"), u"tail ");
    // 2.25 is an exact tie in binary and rounds to the even digit, 2.2.
    EXPECT_EQ(W(u"%d/%s/%.1f", 3, u"x", 2.25), u"3/x/2.2");
}

TEST(Wsprintf, NeverWritesMoreThan1024Units) {
    std::u16string longText(2000, u'a');
    WCHAR buf[WSPRINTF_MAX_UNITS + 8];
    // The eight units beyond the limit act as a guard: any write there replaces a '#'.
    for (WCHAR& c : buf) c = u'#';
    EXPECT_EQ(wsprintfW(buf, u"%s", longText.c_str()), WSPRINTF_MAX_UNITS - 1);
    EXPECT_EQ(buf[WSPRINTF_MAX_UNITS - 1], 0);
    for (int i = WSPRINTF_MAX_UNITS; i < WSPRINTF_MAX_UNITS + 8; ++i) EXPECT_EQ(buf[i], u'#');

    // A wide width and a long %f are cut the same way.
    EXPECT_EQ(wsprintfW(buf, u"%5000d", 1), WSPRINTF_MAX_UNITS - 1);
    // Each number takes 301 digits, the point and 100 decimals, 402 units; three make 1206, so the
    // cut falls inside the third.
    EXPECT_EQ(wsprintfW(buf, u"%.100f%.100f%.100f", 1e300, 1e300, 1e300), WSPRINTF_MAX_UNITS - 1);
    for (int i = WSPRINTF_MAX_UNITS; i < WSPRINTF_MAX_UNITS + 8; ++i) EXPECT_EQ(buf[i], u'#');

    // The cut never leaves half a surrogate pair.
    std::u16string pairAtEnd(1022, u'a');
    // The text is now 1024 units with room for 1023. Filling that room would store the high
    // surrogate alone at index 1022, so the terminator goes there instead.
    pairAtEnd += u"\U0001F600";
    EXPECT_EQ(wsprintfW(buf, u"%s", pairAtEnd.c_str()), 1022);
    EXPECT_EQ(buf[1022], 0);
}

}  // namespace

namespace {

// Fixed-point text of many doubles, exact halves among them, as the C library writes it.
TEST(Wsprintf, FixedPointOfManyValuesMatchesTheCLibrary) {
    uint64_t seed = 12345;
    // Unsigned arithmetic wraps modulo 2^64, and the fixed seed repeats the same values on every
    // run.
    auto next = [&]() { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; };
    for (int i = 0; i < 20000; ++i) {
        const uint64_t r = next();
        double v;
        switch (i % 3) {
        // The shift leaves 53 bits, which a double holds exactly before scaling.
        case 0: v = static_cast<double>(r >> 11) * std::pow(10.0, static_cast<int>(r % 40) - 30); break;
        // Dividing by a power of two is exact, so true ties occur: 5/8 is 0.625 and gives 0.62 at
        // two decimals.
        case 1: v = static_cast<double>(r % 100000000) / static_cast<double>(1ull << (r % 40)); break;  // binary fractions
        default: v = static_cast<double>(r % 2000001) / 2e6 * std::pow(10.0, static_cast<int>(r % 12)); break;
        }
        if (r & 1) v = -v;
        for (int precision : {0, 1, 2, 6, 9}) {
            char fmt[16], expected[512];
            std::snprintf(fmt, sizeof fmt, "%%.%df", precision);
            std::snprintf(expected, sizeof expected, fmt, v);
            ASSERT_EQ(W(Widen(fmt).c_str(), v), Widen(expected)) << fmt << " of " << v;
        }
    }
}

}  // namespace

namespace {

// The quick fixed-point conversion against std::to_chars for every precision it takes, over
// random bit patterns (tiny, subnormal, large, near 2^64 and exact halves among them), and with
// the sign flags, '#', and widths against the C library.
TEST(Wsprintf, FixedPointOfRandomBitPatternsMatchesToChars) {
    uint64_t seed = 987654321;
    auto next = [&]() { return seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; };
    for (int i = 0; i < 30000; ++i) {
        const uint64_t r = next();
        double v;
        switch (i % 4) {
        case 0: {
            // Exponents from 2^-80 to 2^66 around the ranges of the quick path.
            const uint64_t bits = (r & ((1ull << 52) - 1)) | (static_cast<uint64_t>(1023 - 80 + (r >> 56) % 147) << 52);
            std::memcpy(&v, &bits, sizeof v);
            break;
        }
        case 1: v = static_cast<double>(r >> (r % 64)); break;  // integers of every length
        case 2: v = static_cast<double>(r % 10000000) / 1e3 + 0.0005; break;  // near decimal halves
        default: {
            // Only 52 bits remain, so the exponent field is zero.
            const uint64_t bits = r >> 12;  // subnormals and tiny values
            std::memcpy(&v, &bits, sizeof v);
            break;
        }
        }
        if (r & 0x100) v = -v;
        for (int precision = 0; precision <= 9; ++precision) {
            char expected[512];
            // to_chars writes no terminator; the range ends one short to leave room for the one
            // added below.
            auto res = std::to_chars(expected, expected + sizeof expected - 1, v, std::chars_format::fixed, precision);
            *res.ptr = 0;
            ASSERT_EQ(W(u"%.*f", precision, v), Widen(expected)) << "precision " << precision << " of " << v;
        }
        for (const char* fmt : {"%f", "%+.3f", "% .2f", "%#.0f", "%14.4f", "%-14.1f", "%014.5f", "%+09.0f"}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, fmt, v);
            ASSERT_EQ(W(Widen(fmt).c_str(), v), Widen(expected)) << fmt << " of " << v;
        }
    }
}

// A text exactly as long as the buffer given for it: nothing is written past its terminator.
TEST(Wsprintf, FixedPointWritesOnlyItsText) {
    const struct {
        double value;
        const char16_t* text;
    } cases[] = {{0.0, u"0.000000"}, {-1.5, u"-1.500000"}, {1234.56, u"1234.560000"},
                 {123456789012.25, u"123456789012.250000"}, {-18446744073709549568.0, u"-18446744073709549568.000000"}};
    for (const auto& c : cases) {
        const int len = static_cast<int>(std::char_traits<char16_t>::length(c.text));
        // Far smaller than the 1024-unit limit, but the longest text here has 28 units.
        WCHAR buf[40];
        for (WCHAR& u : buf) u = u'x';
        EXPECT_EQ(wsprintfW(buf, u"%f", c.value), len);
        EXPECT_EQ(std::u16string(buf), c.text);
        // Starts after the terminator, which sits at index len.
        for (int i = len + 1; i < 40; ++i) EXPECT_EQ(buf[i], u'x') << "unit " << i << " of " << len;
    }
}

}  // namespace
