// GetNumberFormatW and GetCurrencyFormatW: rounding, grouping and the negative and currency orders.
#include "locale/LocaleRegistry.h"
#include "locale/NumberFastPath.h"
#include "locale/NumberOrders.h"
#include "locale/UnitCopy.h"
#include "locale/winnls.h"

namespace plat::locale {
namespace {

// A plain decimal number text split into its parts; leading zeros of the integer part dropped.
struct DecimalText {
    bool negative = false;
    const WCHAR* intDigits = nullptr;
    int intLen = 0;
    const WCHAR* fracDigits = nullptr;
    int fracLen = 0;
};

bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

// Accepts an optional '-', digits, and optionally '.' with digits; at least one digit in all.
bool ParseDecimal(LPCWSTR s, DecimalText* d) {
    const WCHAR* p = s;
    if (*p == u'-') {
        d->negative = true;
        ++p;
    }
    while (*p == u'0' && IsDigit(p[1])) ++p;
    d->intDigits = p;
    while (IsDigit(*p)) ++p;
    d->intLen = static_cast<int>(p - d->intDigits);
    if (d->intLen == 1 && *d->intDigits == u'0') d->intLen = 0;
    bool anyDigit = p != d->intDigits;
    if (*p == u'.') {
        d->fracDigits = ++p;
        while (IsDigit(*p)) ++p;
        d->fracLen = static_cast<int>(p - d->fracDigits);
        anyDigit = anyDigit || d->fracLen > 0;
    }
    return *p == 0 && anyDigit;
}

// The digits of a number rounded half away from zero to `fd` decimals, read one at a time.
// Position 0 is the first integer digit; there are IntLen() integer digits, then fd decimals.
class RoundedDigits {
public:
    RoundedDigits(const DecimalText& d, int fd) : m_d(d), m_fd(fd) {
        const int len = d.intLen + fd;
        m_bump = len;  // no rounding up
        if (d.fracLen > fd && d.fracDigits[fd] >= u'5') {
            m_bump = -1;  // every digit is 9: a new leading 1
            for (int i = len - 1; i >= 0; --i) {
                if (Source(i) != u'9') {
                    m_bump = i;
                    break;
                }
            }
        }
        m_carry = m_bump < 0 ? 1 : 0;
    }

    int IntLen() const { return m_d.intLen + m_carry; }

    WCHAR Digit(int pos) const {
        if (m_carry) return pos == 0 ? u'1' : u'0';
        if (pos < m_bump) return Source(pos);
        if (pos == m_bump) return static_cast<WCHAR>(Source(pos) + 1);
        return u'0';
    }

    // Rounding up always leaves a non-zero digit; integer digits start with a non-zero one.
    bool IsZero() const {
        if (m_bump != m_d.intLen + m_fd || m_d.intLen != 0) return false;
        for (int i = 0; i < m_fd; ++i)
            if (Source(i) != u'0') return false;
        return true;
    }

private:
    // The digit of the unrounded text at a position of the integer digits plus fd decimals.
    WCHAR Source(int pos) const {
        if (pos < m_d.intLen) return m_d.intDigits[pos];
        int f = pos - m_d.intLen;
        return f < m_d.fracLen ? m_d.fracDigits[f] : u'0';
    }

    const DecimalText& m_d;
    int m_fd;
    int m_bump;
    int m_carry;
};

// Counts what is written and stores it while there is room (no buffer: only counts).
struct Writer {
    WCHAR* buf;
    int cap;
    int n = 0;
    void Put(WCHAR c) {
        if (buf && n < cap) buf[n] = c;
        ++n;
    }
    void Put(const WCHAR* s) {
        for (; *s; ++s) Put(*s);
    }
};

// Writes into a buffer known to be large enough.
struct DirectWriter {
    WCHAR* p;
    void Put(WCHAR c) { *p++ = c; }
    void Put(const WCHAR* s) {
        while (*s) *p++ = *s++;
    }
};

// Whether a group separator follows an integer digit with `right` integer digits to its right.
bool IsGroupBoundary(const Grouping& g, int right) {
    if (right <= 0 || g.count == 0) return false;
    int acc = 0;
    for (int i = 0; i < g.count; ++i) {
        acc += g.size[i];
        if (acc == right) return true;
        if (acc > right) return false;
    }
    return g.repeat && (right - acc) % g.size[g.count - 1] == 0;
}

// The group boundaries below `limit` digits, ascending; returns their count (at most 63).
int GroupBounds(const Grouping& g, int limit, int* bounds) {
    int n = 0, acc = 0;
    for (int i = 0; i < g.count; ++i) {
        acc += g.size[i];
        if (acc >= limit) return n;
        bounds[n++] = acc;
    }
    if (g.repeat && g.count > 0)
        for (acc += g.size[g.count - 1]; acc < limit; acc += g.size[g.count - 1]) bounds[n++] = acc;
    return n;
}

template <typename W>
void PutBody(W& w, const RoundedDigits& r, const NumberStyle& st) {
    const int intLen = r.IntLen();
    if (intLen == 0) {
        if (st.leadingZero || st.digits == 0) w.Put(u'0');
    }
    // Up to 64 integer digits the boundaries are listed once; longer numbers test each digit.
    int bounds[64];
    int next = intLen <= 64 ? GroupBounds(st.grouping, intLen, bounds) - 1 : -1;
    for (int i = 0; i < intLen; ++i) {
        w.Put(r.Digit(i));
        const int right = intLen - 1 - i;
        if (intLen <= 64 ? (next >= 0 && bounds[next] == right) : IsGroupBoundary(st.grouping, right)) {
            w.Put(st.thousandSep);
            --next;
        }
    }
    if (st.digits > 0) {
        w.Put(st.decimalSep);
        for (int i = 0; i < static_cast<int>(st.digits); ++i) w.Put(r.Digit(intLen + i));
    }
}

// Writes the shape with its placeholders: N number, $ symbol, - sign, ' ' the space string.
template <typename W>
void PutShape(W& w, const char16_t* shape, const RoundedDigits& r, const NumberStyle& st,
              const WCHAR* sign, const WCHAR* space) {
    for (const char16_t* p = shape; *p; ++p) {
        switch (*p) {
        case u'N': PutBody(w, r, st); break;
        case u'$': w.Put(st.symbol); break;
        case u'-': w.Put(sign); break;
        case u' ': w.Put(space); break;
        default: w.Put(*p); break;
        }
    }
}

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

// The length of a shape whose number takes `body` units.
int ShapeLength(const char16_t* shape, int body, const NumberStyle& st, int signLen) {
    int n = 0;
    for (const char16_t* p = shape; *p; ++p) {
        switch (*p) {
        case u'N': n += body; break;
        case u'$': n += st.symbolLen; break;
        case u'-': n += signLen; break;
        case u' ': n += st.spaceLen; break;
        default: ++n; break;
        }
    }
    return n;
}

// A bound on the length of the text: a carry digit, a separator after every integer digit,
// and every placeholder of the shape at its longest.
int UpperBound(const DecimalText& d, const NumberStyle& st, const char16_t* shape, int signLen) {
    const int body = (d.intLen + 1) * (1 + st.thousandLen) + st.decimalLen + static_cast<int>(st.digits);
    return ShapeLength(shape, body, st, signLen);
}

bool g_fastPath = true;

// The quick path holds the rounded digits of a number of up to this many digits in a small buffer.
constexpr int kShortDigits = 62;

// Copies n units and advances the target.
[[gnu::always_inline]] inline void CopyText(WCHAR*& o, const WCHAR* s, int n) {
    CopyUnits(o, s, n);
    o += n;
}

// The text of a plain decimal number with fewer than kShortDigits integer digits plus decimals,
// read and rounded in one pass into a small buffer, its exact length known before anything is
// written; -1 for any other text (the general path then reads it, or refuses it).
int FormatShort(const LocaleData* data, LPCWSTR value, const NumberStyle& st, bool currency, LPWSTR out,
                int cch) {
    const int fd = static_cast<int>(st.digits);
    const WCHAR* p = value;
    const bool minus = *p == u'-';
    p += minus;
    while (*p == u'0' && IsDigit(p[1])) ++p;
    const WCHAR* const intDigits = p;
    while (IsDigit(*p)) ++p;
    int intLen = static_cast<int>(p - intDigits);
    bool anyDigit = intLen > 0;
    if (intLen == 1 && *intDigits == u'0') intLen = 0;
    if (intLen + fd >= kShortDigits) return -1;

    WCHAR buf[kShortDigits + 1];
    WCHAR* dig = buf + 1;  // buf[0] takes the carry out of the first digit
    WCHAR* o = dig;
    CopyText(o, intDigits, intLen);
    bool up = false;  // the first dropped decimal is 5 or more
    int i = 0;
    if (*p == u'.') {
        const WCHAR* const fracDigits = ++p;
        for (; i < fd && IsDigit(*p); ++i) *o++ = *p++;
        up = *p >= u'5' && *p <= u'9';
        while (IsDigit(*p)) ++p;
        anyDigit = anyDigit || p != fracDigits;
    }
    if (*p != 0 || !anyDigit) return -1;
    for (; i < fd; ++i) *o++ = u'0';
    // Half away from zero: one more in the last kept digit, carried over the nines.
    if (up) {
        int k = intLen + fd - 1;
        for (; k >= 0 && dig[k] == u'9'; --k) dig[k] = u'0';
        if (k >= 0) {
            ++dig[k];
        } else {
            *--dig = u'1';
            ++intLen;
        }
    }
    // The integer digits start with a non-zero one, so only a number without them can be zero.
    bool zero = intLen == 0;
    for (int i = 0; zero && i < fd; ++i) zero = dig[i] == u'0';
    const bool negative = minus && !zero;
    const char16_t* shape = currency ? (negative ? kNegativeCurrencyShapes[st.negativeOrder]
                                                 : kPositiveCurrencyShapes[st.positiveOrder])
                                     : (negative ? kNegativeNumberShapes[st.negativeOrder] : u"N");
    const std::u16string& signText = data->text[kNegativeSign];
    const int signLen = static_cast<int>(signText.size());

    int bounds[kShortDigits];
    const int groups = st.grouping.count == 0 ? 0 : GroupBounds(st.grouping, intLen, bounds);
    const bool leadZero = intLen == 0 && (st.leadingZero || fd == 0);
    const int body = intLen + leadZero + groups * st.thousandLen + (fd > 0 ? st.decimalLen + fd : 0);
    const int needed = ShapeLength(shape, body, st, signLen) + 1;
    if (cch == 0) return needed;
    if (cch < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);

    o = out;
    for (const char16_t* p = shape; *p; ++p) {
        switch (*p) {
        case u'N': {
            if (leadZero) *o++ = u'0';
            // Integer digits in runs between the group separators, the highest group first.
            int from = 0;
            for (int j = groups - 1; j >= 0; --j) {
                const int to = intLen - bounds[j];
                CopyText(o, dig + from, to - from);
                CopyText(o, st.thousandSep, st.thousandLen);
                from = to;
            }
            CopyText(o, dig + from, intLen - from);
            if (fd > 0) {
                CopyText(o, st.decimalSep, st.decimalLen);
                CopyText(o, dig + intLen, fd);
            }
            break;
        }
        case u'$': CopyText(o, st.symbol, st.symbolLen); break;
        case u'-': CopyText(o, signText.data(), signLen); break;
        case u' ': CopyText(o, st.space, st.spaceLen); break;
        default: *o++ = *p; break;
        }
    }
    *o = 0;
    return needed;
}

// The common part of both calls: checks, then measures and writes the text.
int FormatValue(const LocaleData* data, LPCWSTR value, const NumberStyle& st, bool currency,
                LPWSTR out, int cch) {
    if (value == nullptr || cch < 0 || (cch > 0 && out == nullptr)) return Fail(ERROR_INVALID_PARAMETER);
    if (st.digits > 9 || st.decimalSep == nullptr || st.thousandSep == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    if (currency && (st.symbol == nullptr || st.positiveOrder >= kPositiveCurrencyOrders ||
                     st.negativeOrder >= kNegativeCurrencyOrders))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!currency && st.negativeOrder >= kNegativeNumberOrders) return Fail(ERROR_INVALID_PARAMETER);
    if (g_fastPath) {
        const int n = FormatShort(data, value, st, currency, out, cch);
        if (n >= 0) return n;
    }
    DecimalText d;
    if (!ParseDecimal(value, &d)) return Fail(ERROR_INVALID_PARAMETER);

    RoundedDigits r(d, static_cast<int>(st.digits));
    const bool negative = d.negative && !r.IsZero();
    const char16_t* shape = currency ? (negative ? kNegativeCurrencyShapes[st.negativeOrder]
                                                 : kPositiveCurrencyShapes[st.positiveOrder])
                                     : (negative ? kNegativeNumberShapes[st.negativeOrder] : u"N");
    const std::u16string& signText = data->text[kNegativeSign];
    const WCHAR* sign = signText.c_str();
    const WCHAR* space = st.space;

    // When the buffer holds the longest text this number could give, write it there at once;
    // otherwise measure first, so that a short buffer is left untouched.
    if (cch > UpperBound(d, st, shape, static_cast<int>(signText.size()))) {
        DirectWriter w{out};
        PutShape(w, shape, r, st, sign, space);
        *w.p = 0;
        return static_cast<int>(w.p - out) + 1;
    }
    Writer measure{nullptr, 0};
    PutShape(measure, shape, r, st, sign, space);
    const int needed = measure.n + 1;
    if (cch == 0) return needed;
    if (cch < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);
    Writer w{out, cch};
    PutShape(w, shape, r, st, sign, space);
    w.Put(u'\0');
    return needed;
}

int TextLength(const WCHAR* t) {
    int n = 0;
    if (t)
        while (t[n]) ++n;
    return n;
}

// The style of an explicit format; the explicit format's own space is a plain space (the
// defaults of the style give the space and its length).
NumberStyle StyleOf(const NUMBERFMTW& f) {
    NumberStyle st;
    st.digits = f.NumDigits;
    st.leadingZero = f.LeadingZero;
    st.grouping.SetValue(f.Grouping);
    st.decimalSep = f.lpDecimalSep;
    st.thousandSep = f.lpThousandSep;
    st.negativeOrder = f.NegativeOrder;
    st.decimalLen = TextLength(f.lpDecimalSep);
    st.thousandLen = TextLength(f.lpThousandSep);
    return st;
}

NumberStyle StyleOf(const CURRENCYFMTW& f) {
    NumberStyle st = StyleOf(NUMBERFMTW{f.NumDigits, f.LeadingZero, f.Grouping, f.lpDecimalSep,
                                        f.lpThousandSep, f.NegativeOrder});
    st.positiveOrder = f.PositiveOrder;
    st.symbol = f.lpCurrencySymbol;
    st.symbolLen = TextLength(f.lpCurrencySymbol);
    return st;
}

// Both calls: the locale, the flags (only LOCALE_NOUSEROVERRIDE, and only with the locale's own
// format), then the text by the explicit format or the locale's.
template <typename Fmt>
int FormatCall(LCID lcid, DWORD flags, LPCWSTR value, const Fmt* fmt, bool currency, LPWSTR out, int cch) {
    const LocaleData* data = ResolveLocale(lcid);
    if (data == nullptr) return Fail(ERROR_INVALID_PARAMETER);
    const DWORD allowed = fmt ? 0 : static_cast<DWORD>(LOCALE_NOUSEROVERRIDE);
    if (flags & ~allowed) return Fail(ERROR_INVALID_FLAGS);
    if (fmt == nullptr) return FormatValue(data, value, currency ? data->currency : data->number, currency, out, cch);
    return FormatValue(data, value, StyleOf(*fmt), currency, out, cch);
}

}  // namespace

bool UseNumberFastPath(bool on) {
    const bool was = g_fastPath;
    g_fastPath = on;
    return was;
}

}  // namespace plat::locale

int WINAPI GetNumberFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const NUMBERFMTW* lpFormat,
                            LPWSTR lpNumberStr, int cchNumber) {
    return plat::locale::FormatCall(Locale, dwFlags, lpValue, lpFormat, false, lpNumberStr, cchNumber);
}

int WINAPI GetCurrencyFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const CURRENCYFMTW* lpFormat,
                              LPWSTR lpCurrencyStr, int cchCurrency) {
    return plat::locale::FormatCall(Locale, dwFlags, lpValue, lpFormat, true, lpCurrencyStr, cchCurrency);
}
