// The UTF-8 <-> UTF-16 converter.
#include "base/Utf.h"

#include <cstdint>

namespace plat::base {

std::string Utf8(std::u16string_view s) {
    std::string o;
    o.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        int units = 1;
        const uint32_t c = CodePointAt(s.data(), s.size(), i, &units);
        i += static_cast<size_t>(units);
        if (c < 0x80) {
            o += static_cast<char>(c);
        } else if (c < 0x800) {
            o += static_cast<char>(0xC0 | (c >> 6));
            o += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            o += static_cast<char>(0xE0 | (c >> 12));
            o += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            o += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            o += static_cast<char>(0xF0 | (c >> 18));
            o += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            o += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            o += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return o;
}

std::u16string FromUtf8(std::string_view s) {
    std::u16string o;
    o.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        uint32_t c = 0xFFFD;
        if (n == 0 || i + n > s.size()) {
            ++i;
        } else {
            c = n == 1 ? b : b & (0x7F >> n);
            for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            i += n;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            o += static_cast<char16_t>(0xD800 + (c >> 10));
            o += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            o += static_cast<char16_t>(c);
        }
    }
    return o;
}

}  // namespace plat::base
