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

// UTF-16 to UTF-8; a lone surrogate is written as its own three-byte form.
std::string Utf8(std::u16string_view s);
// UTF-8 to UTF-16; a byte that starts no sequence, or a sequence cut short by the end, gives U+FFFD.
std::u16string FromUtf8(std::string_view s);

}  // namespace plat::base
