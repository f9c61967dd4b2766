// GetNumberFormatW and GetCurrencyFormatW: rounding, grouping and the negative and currency orders.
#include "locale/LocaleRegistry.h"
#include "locale/NumberOrders.h"
#include "locale/winnls.h"

#include <cstring>
#include <memory>

namespace plat::locale {
namespace {

bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

// The group boundaries below `limit` digits, ascending; returns their count (less than limit).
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

// Room for the rounded digits, and for the group boundaries, of the usual number on the stack.
constexpr int kShortDigits = 62;

// Copies n units and advances the target.
inline void CopyText(WCHAR*& o, const WCHAR* s, int n) {
    std::memcpy(o, s, size_t(n) * sizeof(WCHAR));
    o += n;
}

// The text of a plain decimal number (an optional '-', digits, optionally '.' and digits, at least one
// digit in all), read and rounded half away from zero in one pass into a buffer (on the stack for up to
// kShortDigits integer digits plus decimals), its exact length known before anything is written, so a
// short buffer is left untouched.
int WriteNumber(const LocaleData* data, LPCWSTR value, const NumberStyle& st, bool currency, LPWSTR out,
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
    const bool small = intLen + fd < kShortDigits;
    WCHAR stackDigits[kShortDigits + 1];
    int stackBounds[kShortDigits];
    std::unique_ptr<WCHAR[]> heapDigits;
    std::unique_ptr<int[]> heapBounds;
    if (!small) {
        heapDigits = std::make_unique<WCHAR[]>(size_t(intLen + fd) + 2);
        heapBounds = std::make_unique<int[]>(size_t(intLen) + 2);
    }
    WCHAR* dig = (small ? stackDigits : heapDigits.get()) + 1;  // the unit before takes the carry out of the first digit
    int* bounds = small ? stackBounds : heapBounds.get();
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
    if (*p != 0 || !anyDigit) return Fail(ERROR_INVALID_PARAMETER);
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
    return WriteNumber(data, value, st, currency, out, cch);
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

}  // namespace plat::locale

int WINAPI GetNumberFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const NUMBERFMTW* lpFormat,
                            LPWSTR lpNumberStr, int cchNumber) {
    return plat::locale::FormatCall(Locale, dwFlags, lpValue, lpFormat, false, lpNumberStr, cchNumber);
}

int WINAPI GetCurrencyFormatW(LCID Locale, DWORD dwFlags, LPCWSTR lpValue, const CURRENCYFMTW* lpFormat,
                              LPWSTR lpCurrencyStr, int cchCurrency) {
    return plat::locale::FormatCall(Locale, dwFlags, lpValue, lpFormat, true, lpCurrencyStr, cchCurrency);
}
