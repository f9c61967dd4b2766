// wsprintfW: printf-style formatting into UTF-16 with the platform's 1024-unit limit.
#include "locale/wsprintf.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/Utf.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kMaxPrecision = 100;


// Collects output up to the limit; a surrogate pair is never cut in half.
class Output {
public:
    explicit Output(LPWSTR buf) : m_buf(buf) {}
    void Put(WCHAR c) {
        if (m_n < kLimit) m_buf[m_n++] = c;
        else m_full = true;
    }
    void Repeat(WCHAR c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
    // Copies a run at once, keeping the count in a register (an 8-bit source may alias it).
    template <typename C>
    void Write(const C* s, int len) {
        int n = m_n;
        const int room = kLimit - n;
        const int count = len < room ? len : room;
        for (int i = 0; i < count; ++i) m_buf[n + i] = static_cast<WCHAR>(s[i]);
        m_n = n + (count > 0 ? count : 0);
        if (count < len) m_full = true;
    }
    // A short run (at most 32 units) copied by whole blocks when it fits.
    void WriteShort(const WCHAR* s, int len);
    int Finish() {
        if (m_full && m_n > 0 && plat::base::IsHighSurrogate(m_buf[m_n - 1])) --m_n;
        m_buf[m_n] = 0;
        return m_n;
    }

private:
    static constexpr int kLimit = WSPRINTF_MAX_UNITS - 1;
    LPWSTR m_buf;
    int m_n = 0;
    bool m_full = false;
};

struct FieldFormat {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;
    int size = 0;  // -1 h, 0 default, 1 l, 2 ll/I64
};

// Writes prefix + body with the width: spaces outside, or zeros between prefix and body.
// The body is UTF-16 or ASCII.
template <typename C>
void PutPadded(Output& out, const FieldFormat& sp, const char* prefix, const C* body, int bodyLen, bool zeroPad) {
    int prefixLen = 0;
    while (prefix[prefixLen]) ++prefixLen;
    const int pad = sp.width - prefixLen - bodyLen;
    if (!sp.left && !zeroPad) out.Repeat(u' ', pad);
    for (const char* p = prefix; *p; ++p) out.Put(static_cast<WCHAR>(*p));
    if (!sp.left && zeroPad) out.Repeat(u'0', pad);
    out.Write(body, bodyLen);
    if (sp.left) out.Repeat(u' ', pad);
}

// Eight decimal digits of v < 10^8 as ASCII bytes, the first digit in the lowest byte: the halves,
// then the pairs, then the digits are split in parallel lanes by multiplying with reciprocals
// (exact for these ranges: x / 100 as x * 10486 >> 20 below 10^4, x / 10 as x * 103 >> 10 below 100).
uint64_t EightDigits(uint32_t v) {
    const uint64_t x = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    const uint64_t h = ((x * 10486) >> 20) & 0x0000007F0000007Full;
    const uint64_t y = h | ((x - h * 100) << 16);
    const uint64_t t = ((y * 103) >> 10) & 0x000F000F000F000Full;
    return t | ((y - t * 10) << 8) | 0x3030303030303030ull;
}

// Stores the eight ASCII digits of EightDigits as eight UTF-16 units.
void StoreDigits(WCHAR* dst, uint64_t ascii) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_cvtsi64_si128(static_cast<long long>(ascii));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
#else
    for (int i = 0; i < 8; ++i) dst[i] = static_cast<WCHAR>((ascii >> (8 * i)) & 0xFF);
#endif
}

// A fixed-point text built by overlapping stores from the right: the digits start at kMargin
// (leading zeros of the first store and a sign go to its left).
struct FixedText {
    static constexpr int kMargin = 8;
    WCHAR units[kMargin + 20 + 1 + 9 + 2];
    int end = 0;  // one past the last unit
};

// The exact fixed-point text of a finite non-negative double below 2^64 with at most 9
// decimals, ties to even as printf rounds, a '.' after a precision of 0 when `point`; false
// outside that range (the caller then uses the general conversion).
bool FastFixed(double mag, int precision, bool point, FixedText& ft) {
    static const uint64_t kPow10[20] = {1ull,
                                        10ull,
                                        100ull,
                                        1000ull,
                                        10000ull,
                                        100000ull,
                                        1000000ull,
                                        10000000ull,
                                        100000000ull,
                                        1000000000ull,
                                        10000000000ull,
                                        100000000000ull,
                                        1000000000000ull,
                                        10000000000000ull,
                                        100000000000000ull,
                                        1000000000000000ull,
                                        10000000000000000ull,
                                        100000000000000000ull,
                                        1000000000000000000ull,
                                        10000000000000000000ull};
    if (!(mag < 18446744073709551616.0) || precision > 9) return false;
    uint64_t bits;
    std::memcpy(&bits, &mag, sizeof bits);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    uint64_t m = bits & ((1ull << 52) - 1);
    if (biased != 0) m |= 1ull << 52;
    const int e = (biased == 0 ? 1 : biased) - 1075;  // mag = m * 2^e
    const uint64_t scale = kPow10[precision];
    uint64_t ipart = 0, frac = 0;
    if (e >= 0) {
        ipart = m << e;  // e <= 11 below 2^64
    } else {
        const int k = -e;
        uint64_t q, rem, half;
        if (k < 64) {
            // fracBits * scale has at most 83 bits; the quotient by 2^k is below scale.
            ipart = m >> k;
            const uint64_t mask = (1ull << k) - 1;
            const unsigned __int128 p = static_cast<unsigned __int128>(m & mask) * scale;
            const uint64_t lo = static_cast<uint64_t>(p), hi = static_cast<uint64_t>(p >> 64);
            q = (lo >> k) | (hi << (64 - k));
            rem = lo & mask;
            half = 1ull << (k - 1);
        } else if (k < 128) {
            const unsigned __int128 p = static_cast<unsigned __int128>(m) * scale;
            const unsigned __int128 q128 = p >> k;
            const unsigned __int128 r128 = p - (q128 << k);
            const unsigned __int128 h128 = static_cast<unsigned __int128>(1) << (k - 1);
            q = static_cast<uint64_t>(q128);
            // Compared as two halves relative to half: only the order matters.
            rem = r128 > h128 ? 2 : r128 == h128 ? 1 : 0;
            half = 1;
        } else {
            q = 0, rem = 0, half = 1;  // below 2^-75: rounds to zero
        }
        const bool odd = ((ipart & 1) * (scale & 1) + q) & 1;
        if (rem > half || (rem == half && odd)) ++q;
        frac = q;
        if (frac == scale) {
            frac = 0;
            ++ipart;
        }
    }
    const int t = (std::bit_width(ipart | 1) * 1233) >> 12;
    const int len = t + ((ipart | 1) >= kPow10[t]);
    WCHAR* const digits = ft.units + FixedText::kMargin;
    int end = len;
    // The decimals first: their store may reach left over the point and the integer digits.
    if (precision > 0) {
        end = len + 1 + precision;
        if (precision == 9) {
            StoreDigits(digits + len + 1, EightDigits(static_cast<uint32_t>(frac / 10)));
            digits[len + 9] = static_cast<WCHAR>(u'0' + frac % 10);
        } else {
            StoreDigits(digits + end - 8, EightDigits(static_cast<uint32_t>(frac)));
        }
        digits[len] = u'.';
    } else if (point) {
        digits[len] = u'.';
        end = len + 1;
    }
    // The integer digits in blocks of eight from the right; the first block's leading zeros
    // fall into the margin.
    if (ipart < 100000000) {
        StoreDigits(digits + len - 8, EightDigits(static_cast<uint32_t>(ipart)));
    } else {
        StoreDigits(digits + len - 8, EightDigits(static_cast<uint32_t>(ipart % 100000000)));
        const uint64_t rest = ipart / 100000000;
        if (rest < 100000000) {
            StoreDigits(digits + len - 16, EightDigits(static_cast<uint32_t>(rest)));
        } else {
            StoreDigits(digits + len - 16, EightDigits(static_cast<uint32_t>(rest % 100000000)));
            StoreDigits(digits + len - 24, EightDigits(static_cast<uint32_t>(rest / 100000000)));
        }
    }
    ft.end = FixedText::kMargin + end;
    return true;
}

void PutInteger(Output& out, const FieldFormat& sp, unsigned long long magnitude, bool negative, int base, bool upper,
                bool isSigned) {
    char digits[72];
    int n = 0;
    if (!(sp.precision == 0 && magnitude == 0)) {
        auto r = std::to_chars(digits, digits + 64, magnitude, base);
        n = static_cast<int>(r.ptr - digits);
    }
    if (upper)
        for (int i = 0; i < n; ++i)
            if (digits[i] >= 'a') digits[i] = static_cast<char>(digits[i] - 'a' + 'A');
    char body[160];
    int len = 0;
    for (int i = n; i < sp.precision && len < 100; ++i) body[len++] = '0';
    std::memcpy(body + len, digits, static_cast<size_t>(n));
    len += n;
    const char* prefix = "";
    if (isSigned) prefix = negative ? "-" : sp.plus ? "+" : sp.space ? " " : "";
    else if (sp.alt && magnitude != 0 && base == 16) prefix = upper ? "0X" : "0x";
    else if (sp.alt && base == 8 && (len == 0 || body[0] != '0')) prefix = "0";
    PutPadded(out, sp, prefix, body, len, sp.zero && sp.precision < 0);
}

void Output::WriteShort(const WCHAR* s, int len) {
    if (kLimit - m_n >= len) {
        std::memcpy(m_buf + m_n, s, size_t(len) * sizeof(WCHAR));
        m_n += len;
    } else {
        Write(s, len);
    }
}

void PutDouble(Output& out, const FieldFormat& sp, double v, char type) {
    const int precision = sp.precision < 0 ? 6 : (sp.precision > kMaxPrecision ? kMaxPrecision : sp.precision);
    const bool negative = std::signbit(v);
    const double mag = negative ? -v : v;
    if (type == 'f') {
        FixedText ft;
        if (FastFixed(mag, precision, sp.alt, ft)) {
            int start = FixedText::kMargin;
            const char sign = negative ? '-' : sp.plus ? '+' : sp.space ? ' ' : 0;
            if (sp.width == 0) {
                // Without a width the sign goes in front of the digits and the text is copied once.
                if (sign) ft.units[--start] = static_cast<WCHAR>(sign);
                out.WriteShort(ft.units + start, ft.end - start);
            } else {
                const char prefix[2] = {sign, 0};
                PutPadded(out, sp, prefix, ft.units + start, ft.end - start, sp.zero);
            }
            return;
        }
    }
    const bool finite = mag - mag == 0;
    const char* prefix = negative ? "-" : sp.plus ? "+" : sp.space ? " " : "";
    char body[512];
    std::chars_format fmt = type == 'f' ? std::chars_format::fixed
                          : (type == 'e' || type == 'E') ? std::chars_format::scientific
                                                         : std::chars_format::general;
    auto r = std::to_chars(body, body + sizeof body - 1, mag, fmt, precision);
    int len = r.ec == std::errc() ? static_cast<int>(r.ptr - body) : 0;
    if (sp.alt && finite && precision == 0 && type == 'f') body[len++] = '.';
    if (type == 'E' || type == 'G')
        for (int i = 0; i < len; ++i)
            if (body[i] >= 'a' && body[i] <= 'z') body[i] = static_cast<char>(body[i] - 'a' + 'A');
    PutPadded(out, sp, prefix, body, len, sp.zero && finite);
}


}  // namespace

int wvsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, va_list ap) {
    Output out(lpOut);
    if (lpFmt == nullptr) return out.Finish();
    for (const WCHAR* p = lpFmt; *p; ++p) {
        if (*p != u'%') {
            out.Put(*p);
            continue;
        }
        FieldFormat sp;
        ++p;
        // A conversion letter right after '%' (not h, l or I) has no flags, width, precision or size.
        if (*p <= u'9' || *p == u'h' || *p == u'l' || *p == u'I') {
            for (;; ++p) {
                if (*p == u'-') sp.left = true;
                else if (*p == u'+') sp.plus = true;
                else if (*p == u' ') sp.space = true;
                else if (*p == u'0') sp.zero = true;
                else if (*p == u'#') sp.alt = true;
                else break;
            }
            if (*p == u'*') {
                sp.width = va_arg(ap, int);
                if (sp.width < 0) {
                    sp.left = true;
                    sp.width = -sp.width;
                }
                ++p;
            } else {
                for (; *p >= u'0' && *p <= u'9'; ++p) sp.width = sp.width < 10000 ? sp.width * 10 + (*p - u'0') : sp.width;
            }
            if (*p == u'.') {
                ++p;
                sp.precision = 0;
                if (*p == u'*') {
                    sp.precision = va_arg(ap, int);
                    ++p;
                } else {
                    for (; *p >= u'0' && *p <= u'9'; ++p)
                        sp.precision = sp.precision < 10000 ? sp.precision * 10 + (*p - u'0') : sp.precision;
                }
            }
            if (*p == u'h') { sp.size = -1; ++p; }
            else if (*p == u'l') { sp.size = 1; ++p; if (*p == u'l') { sp.size = 2; ++p; } }
            else if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') { sp.size = 2; p += 3; }
            else if (p[0] == u'I' && p[1] == u'3' && p[2] == u'2') { sp.size = 1; p += 3; }
            if (sp.width > WSPRINTF_MAX_UNITS) sp.width = WSPRINTF_MAX_UNITS;
        }

        const WCHAR type = *p;
        switch (type) {
        case u'd': case u'i': {
            long long v = sp.size == 2 ? va_arg(ap, long long) : va_arg(ap, int);
            if (sp.size == -1) v = static_cast<short>(v);
            unsigned long long mag = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            PutInteger(out, sp, mag, v < 0, 10, false, true);
            break;
        }
        case u'u': case u'x': case u'X': case u'o': {
            unsigned long long v = sp.size == 2 ? va_arg(ap, unsigned long long) : va_arg(ap, unsigned int);
            if (sp.size == -1) v = static_cast<unsigned short>(v);
            PutInteger(out, sp, v, false, type == u'u' ? 10 : type == u'o' ? 8 : 16, type == u'X', false);
            break;
        }
        case u'p': {
            FieldFormat ps = sp;
            ps.precision = static_cast<int>(2 * sizeof(void*));
            PutInteger(out, ps, reinterpret_cast<uintptr_t>(va_arg(ap, void*)), false, 16, true, false);
            break;
        }
        case u'c': case u'C': {
            int v = va_arg(ap, int);
            WCHAR c = (type == u'C' || sp.size == -1) ? static_cast<WCHAR>(static_cast<unsigned char>(v)) : static_cast<WCHAR>(v);
            PutPadded(out, sp, "", &c, 1, false);
            break;
        }
        case u's': case u'S': {
            const bool narrow = type == u'S' ? sp.size != 1 : sp.size == -1;
            const int max = sp.precision < 0 ? WSPRINTF_MAX_UNITS : sp.precision;
            int len = 0;
            if (narrow) {
                const char* s = va_arg(ap, const char*);
                if (s == nullptr) s = "(null)";
                const std::u16string wide = plat::base::FromUtf8(std::string_view(s, strnlen(s, WSPRINTF_MAX_UNITS)));
                len = static_cast<int>(std::min<size_t>(wide.size(), WSPRINTF_MAX_UNITS - 1));
                if (len > max) len = max;
                PutPadded(out, sp, "", wide.data(), len, false);
            } else {
                const WCHAR* s = va_arg(ap, const WCHAR*);
                if (s == nullptr) s = u"(null)";
                while (len < max && s[len]) ++len;
                if (len > WSPRINTF_MAX_UNITS) len = WSPRINTF_MAX_UNITS;
                PutPadded(out, sp, "", s, len, false);
            }
            break;
        }
        case u'f': case u'e': case u'E': case u'g': case u'G':
            PutDouble(out, sp, va_arg(ap, double), static_cast<char>(type));
            break;
        case 0:
            return out.Finish();  // a lone '%' at the end
        default:
            out.Put(type);  // "%%" and unknown conversions give the character itself
            break;
        }
    }
    return out.Finish();
}

int wsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, ...) {
    va_list ap;
    va_start(ap, lpFmt);
    int n = wvsprintfW(lpOut, lpFmt, ap);
    va_end(ap);
    return n;
}
