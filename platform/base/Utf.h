// UTF-16 surrogate pairs and the one UTF-8 <-> UTF-16 converter every layer uses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::base {

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }

// The character starting at s[i] of s[0..n) and its length in UTF-16 units (1, or 2 for a whole pair;
// a lone surrogate is a character of its own).
inline char32_t CodePointAt(const char16_t* s, size_t n, size_t i, int* units) {
    const char16_t c = s[i];
    if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(s[i + 1])) {
        *units = 2;
        return 0x10000 + ((char32_t(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00);
    }
    *units = 1;
    return c;
}

// A mark that belongs to the character before it: the combining marks of the common scripts (Latin,
// Greek, Cyrillic, Hebrew, Arabic, Devanagari, Thai, the kana voicing marks), combining marks for symbols,
// variation selectors and the emoji skin-tone modifiers.
constexpr bool IsCombiningMark(char32_t c) {
    constexpr char32_t kRanges[][2] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
        {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
        {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0903},
        {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31},
        {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF},
        {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF},
        {0xE0100, 0xE01EF}};
    for (const auto& r : kRanges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

// The last place at or before k (0 <= k <= n) of s[0..n) where s may be cut: never between the two halves
// of a surrogate pair, nor before a combining mark (which stays with the character it follows).
inline size_t CutBefore(const char16_t* s, size_t n, size_t k) {
    while (k > 0 && k < n) {
        int units;
        if (IsLowSurrogate(s[k]) && IsHighSurrogate(s[k - 1])) {
            --k;
            continue;
        }
        if (!IsCombiningMark(CodePointAt(s, n, k, &units))) break;
        --k;
    }
    return k;
}

// UTF-16 to UTF-8; a lone surrogate is written as its own three-byte form.
std::string Utf8(std::u16string_view s);
// UTF-8 to UTF-16; a byte that starts no sequence, or a sequence cut short by the end, gives U+FFFD.
std::u16string FromUtf8(std::string_view s);

}  // namespace plat::base
