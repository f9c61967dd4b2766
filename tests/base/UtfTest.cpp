// The UTF-8 <-> UTF-16 converter and the surrogate-pair reader.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/Utf.h"

using plat::base::CodePointAt;
using plat::base::FromUtf8;
using plat::base::Utf8;

namespace {

struct Pair {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Texts that convert both ways: one to four bytes a character, pairs at the ends and side by side.
TEST(Utf, ConvertsBothWays) {
    const Pair cases[] = {
        {"empty", "", u""},
        {"ascii", "Smith", u"Smith"},
        {"two bytes", "caf\xC3\xA9", u"caf\u00E9"},
        {"three bytes", "1\xE2\x80\xAF" "234\xC2\xA0\xE2\x82\xAC", u"1\u202F234\u00A0\u20AC"},
        {"cjk", "\xE5\xB9\xB4", u"\u5E74"},
        {"pair alone", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"pairs side by side", "\xF0\x9F\x98\x80\xF0\x90\x80\x80", u"\U0001F600\U00010000"},
        {"last plane", "a\xF4\x8F\xBF\xBF", u"a\U0010FFFF"},
    };
    for (const Pair& c : cases) {
        EXPECT_EQ(Utf8(c.utf16), c.utf8) << c.name;
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.name;
    }
}

// Lone surrogates are characters of their own on the way out; bytes that start nothing and sequences
// cut short by the end give U+FFFD on the way in.
TEST(Utf, KeepsWhatIsNotAPair) {
    EXPECT_EQ(Utf8(std::u16string(1, char16_t(0xD83D))), "\xED\xA0\xBD");
    EXPECT_EQ(Utf8(std::u16string{char16_t(0xDE00), u'a'}), "\xED\xB8\x80" "a");
    EXPECT_EQ(Utf8(std::u16string{u'a', char16_t(0xD83D)}), "a\xED\xA0\xBD");
    EXPECT_EQ(FromUtf8("\x80" "a"), u"\uFFFDa");
    EXPECT_EQ(FromUtf8("a\xFF"), u"a\uFFFD");
    EXPECT_EQ(FromUtf8("a\xE2\x82"), u"a\uFFFD\uFFFD");
}

// The unit classes at the edges of both surrogate ranges, on which every cut that keeps pairs whole
// relies (text fitting, edit limits, wsprintf and date texts).
TEST(Utf, SurrogateUnitsAtTheEdgesOfTheirRanges) {
    struct { char32_t c; bool high, low; } cases[] = {
        {0xD7FF, false, false}, {0xD800, true, false}, {0xDBFF, true, false}, {0xDC00, false, true},
        {0xDFFF, false, true},  {0xE000, false, false}, {u'a', false, false}, {0x1F600, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::base::IsHighSurrogate(c.c), c.high) << std::hex << uint32_t(c.c);
        EXPECT_EQ(plat::base::IsLowSurrogate(c.c), c.low) << std::hex << uint32_t(c.c);
    }
}

TEST(Utf, CodePointAtReadsWholePairsOnly) {
    const std::u16string s = {u'a', char16_t(0xD83D), char16_t(0xDE00), char16_t(0xDE00), char16_t(0xD83D)};
    struct { size_t at; char32_t c; int units; } cases[] = {
        {0, u'a', 1}, {1, 0x1F600, 2}, {2, 0xDE00, 1}, {3, 0xDE00, 1}, {4, 0xD83D, 1},
    };
    for (const auto& c : cases) {
        int units = 0;
        EXPECT_EQ(CodePointAt(s.data(), s.size(), c.at, &units), c.c) << c.at;
        EXPECT_EQ(units, c.units) << c.at;
    }
}

}  // namespace
