// Strict UTF-8 decoding of one character, and the quoting built on it.
#include "host/QuoteText.h"

#include <cstdint>
#include <cstdio>

namespace plat::host {
namespace {

// Decodes the character at s[i]; returns its length in bytes, 0 when the bytes there are not UTF-8.
size_t DecodeAt(std::string_view s, size_t i, uint32_t* cp) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) {
        *cp = lead;
        return 1;
    }
    size_t n;
    uint32_t c, min;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2, c = lead & 0x1F, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3, c = lead & 0x0F, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4, c = lead & 0x07, min = 0x10000;
    else return 0;  // a continuation byte, an overlong two-byte lead (C0, C1) or beyond U+10FFFF
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    *cp = c;
    return n;
}

bool EscapedAsUnicode(uint32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::string Hex(const char* format, unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

}  // namespace

size_t InvalidUtf8At(std::string_view s) {
    uint32_t c;
    for (size_t i = 0; i < s.size();) {
        size_t n = DecodeAt(s, i, &c);
        if (n == 0) return i;
        i += n;
    }
    return std::string_view::npos;
}

std::string QuoteText(std::string_view s, size_t maxBytes) {
    std::string q = "\"";
    size_t i = 0;
    while (i < s.size() && i < maxBytes) {
        uint32_t c;
        size_t n = DecodeAt(s, i, &c);
        if (n == 0) {
            q += Hex("\\x%02X", static_cast<unsigned char>(s[i]));
            ++i;
            continue;
        }
        switch (c) {
        case '"': q += "\\\""; break;
        case '\\': q += "\\\\"; break;
        case '\n': q += "\\n"; break;
        case '\r': q += "\\r"; break;
        case '\t': q += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F || EscapedAsUnicode(c)) q += Hex("\\u%04X", c);
            else q.append(s.substr(i, n));
        }
        i += n;
    }
    q += '"';
    if (i < s.size()) q += "...";
    return q;
}

}  // namespace plat::host
