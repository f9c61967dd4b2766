// wsprintfW: printf-style formatting into UTF-16 with the platform's 1024-unit limit.
#include "locale/wsprintf.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr int kMaxPrecision = 100;

// "00" to "99", for writing digits two at a time.
const char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

bool IsHighSurrogate(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }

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
    // Room for `units` written straight into the buffer, or null; Commit then takes them.
    WCHAR* Reserve(int units) { return kLimit - m_n >= units ? m_buf + m_n : nullptr; }
    void Commit(int units) { m_n += units; }
    int Finish() {
        if (m_full && m_n > 0 && IsHighSurrogate(m_buf[m_n - 1])) --m_n;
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

// The exact fixed-point text of a finite non-negative double below 2^64 with at most 9
// decimals, ties to even as printf rounds; -1 outside that range (the caller then uses
// the general conversion).
template <typename C>
int FastFixed(double mag, int precision, C* out) {
    static const uint64_t kPow10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    if (!(mag < 18446744073709551616.0) || precision > 9) return -1;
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
        const uint64_t fracBits = k >= 64 ? m : m & ((1ull << k) - 1);
        ipart = k >= 64 ? 0 : m >> k;
        if (k < 128) {
            const unsigned __int128 p = static_cast<unsigned __int128>(fracBits) * scale;
            unsigned __int128 q = p >> k;
            const unsigned __int128 rem = p - (q << k);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (k - 1);
            const bool odd = ((ipart & 1) * (scale & 1) + static_cast<uint64_t>(q)) & 1;
            if (rem > half || (rem == half && odd)) ++q;
            frac = static_cast<uint64_t>(q);
            if (frac == scale) {
                frac = 0;
                ++ipart;
            }
        }
    }
    // Digits two at a time from the right, the integer part's length counted first.
    int len = 1;
    for (uint64_t p = ipart; p >= 10; p /= 10) ++len;
    int at = len;
    auto pair = [&](int pos, unsigned v) {
        out[pos] = static_cast<C>(kPairs[2 * v]);
        out[pos + 1] = static_cast<C>(kPairs[2 * v + 1]);
    };
    for (; ipart >= 100; ipart /= 100) pair(at -= 2, static_cast<unsigned>(ipart % 100));
    if (ipart >= 10) pair(at -= 2, static_cast<unsigned>(ipart));
    else out[--at] = static_cast<C>('0' + ipart);
    if (precision > 0) {
        out[len++] = '.';
        uint32_t f = static_cast<uint32_t>(frac);  // below 10^9
        int i = precision;
        for (; i >= 2; i -= 2, f /= 100) pair(len + i - 2, f % 100);
        if (i == 1) out[len] = static_cast<C>('0' + f % 10);
        len += precision;
    }
    return len;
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

void PutDouble(Output& out, const FieldFormat& sp, double v, char type) {
    char body[512];
    const int precision = sp.precision < 0 ? 6 : (sp.precision > kMaxPrecision ? kMaxPrecision : sp.precision);
    const bool negative = std::signbit(v);
    const double mag = negative ? -v : v;
    const bool finite = mag - mag == 0;
    const char* prefix = negative ? "-" : sp.plus ? "+" : sp.space ? " " : "";
    // Without a width the digits go straight into the output: no copy of freshly written bytes.
    if (type == 'f' && finite && sp.width == 0) {
        if (WCHAR* dst = out.Reserve(40)) {
            int n = 0;
            if (*prefix) dst[n++] = static_cast<WCHAR>(*prefix);
            const int digits = FastFixed(mag, precision, dst + n);
            if (digits >= 0) {
                n += digits;
                if (sp.alt && precision == 0) dst[n++] = u'.';
                out.Commit(n);
                return;
            }
        }
    }
    int len = type == 'f' && finite ? FastFixed(mag, precision, body) : -1;
    if (len < 0) {
        std::chars_format fmt = type == 'f' ? std::chars_format::fixed
                              : (type == 'e' || type == 'E') ? std::chars_format::scientific
                                                             : std::chars_format::general;
        auto r = std::to_chars(body, body + sizeof body - 1, mag, fmt, precision);
        len = r.ec == std::errc() ? static_cast<int>(r.ptr - body) : 0;
    }
    if (sp.alt && finite && precision == 0 && type == 'f') body[len++] = '.';
    if (type == 'E' || type == 'G')
        for (int i = 0; i < len; ++i)
            if (body[i] >= 'a' && body[i] <= 'z') body[i] = static_cast<char>(body[i] - 'a' + 'A');
    PutPadded(out, sp, prefix, body, len, sp.zero && finite);
}

// Decodes UTF-8 into UTF-16 units, at most `max` bytes of input.
int WidenUtf8(const char* s, int max, WCHAR* outBuf, int cap) {
    int n = 0;
    for (int i = 0; i < max && s[i] && n < cap - 1;) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        ++i;
        for (int k = 0; k < extra && i < max && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            outBuf[n++] = static_cast<WCHAR>(0xD800 + (cp >> 10));
            outBuf[n++] = static_cast<WCHAR>(0xDC00 + (cp & 0x3FF));
        } else {
            outBuf[n++] = static_cast<WCHAR>(cp);
        }
    }
    return n;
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
        for (++p;; ++p) {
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
            WCHAR buf[WSPRINTF_MAX_UNITS];
            int len = 0;
            if (narrow) {
                const char* s = va_arg(ap, const char*);
                len = WidenUtf8(s ? s : "(null)", WSPRINTF_MAX_UNITS, buf, WSPRINTF_MAX_UNITS);
                if (len > max) len = max;
                PutPadded(out, sp, "", buf, len, false);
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
