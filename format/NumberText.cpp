// NumberText: "%f" text of the value handed to the locale's number or currency formatting; the
// rounding that text implies, the digits of each mode and the exponent form of a value.
#include "format/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "locale/winnls.h"
#include "locale/wsprintf.h"

namespace {

// Below this magnitude "%f" needs at most 30 units ("-" + 23 digits + "." + 6 decimals = 31).
constexpr double kPlainLimit = 1e23;

// The text for values the locale services cannot take, or "#"s when it does not fit.
void WriteFallback(double value, LPWSTR buffer, int capacity) {
    if (capacity <= 0) return;
    WCHAR text[40];
    int len = 0;
    if (std::isnan(value)) {
        for (const WCHAR* p = u"NaN"; *p; ++p) text[len++] = *p;
    } else if (std::isinf(value)) {
        if (value < 0) text[len++] = u'-';
        text[len++] = u'\u221E';
    } else {
        char digits[32];
        auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific);
        for (const char* p = digits; p < r.ptr; ++p) text[len++] = *p == 'e' ? u'E' : static_cast<WCHAR>(*p);
    }
    // When even this does not fit, say so as a spreadsheet cell does rather than show a cut number.
    const bool fits = len < capacity;
    int n = 0;
    for (; n < (fits ? len : capacity - 1); ++n) buffer[n] = fits ? text[n] : u'#';
    buffer[n] = 0;
}

// The locale's number or currency text of a plain decimal text in the mode (0, 1 or 2).
int FormatPlain(LPCWSTR plain, LPWSTR buffer, int capacity, int mode) {
    static const NUMBERFMTW kWholeNumber = {0, 0, 0, const_cast<LPWSTR>(u""), const_cast<LPWSTR>(u""), 1};
    if (mode == 0) return GetNumberFormatW(LOCALE_USER_DEFAULT, 0, plain, &kWholeNumber, buffer, capacity);
    if (mode == 1) return GetNumberFormatW(LOCALE_USER_DEFAULT, 0, plain, nullptr, buffer, capacity);
    return GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, plain, nullptr, buffer, capacity);
}

bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

}  // namespace

LPWSTR NumberText(double value, LPWSTR buffer, int capacity, int mode) {
    if (mode < 0 || mode > 2) return buffer;
    if (!(std::fabs(value) < kPlainLimit)) {
        WriteFallback(value, buffer, capacity);
        return buffer;
    }
    WCHAR work[32];
    wsprintfW(work, u"%f", value);
    // A failed call leaves nothing defined in the buffer; show the value rather than stale text.
    if (FormatPlain(work, buffer, capacity, mode) == 0) WriteFallback(value, buffer, capacity);
    return buffer;
}

int NumberDigits(int mode) {
    if (mode != 1 && mode != 2) return 0;
    DWORD digits = 0;
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, (mode == 1 ? LOCALE_IDIGITS : LOCALE_ICURRDIGITS) | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&digits), sizeof(digits) / sizeof(WCHAR)) == 0)
        return 2;
    return static_cast<int>(digits);
}

double RoundNumber(double value, int digits) {
    if (!(std::fabs(value) < kPlainLimit)) return value;
    if (digits < 0) digits = 0;
    if (digits > 6) digits = 6;
    // The same six-decimal working text the number text starts from, rounded on its digits.
    WCHAR work[32];
    const int len = wsprintfW(work, u"%f", value);
    char text[34];
    int point = -1;
    for (int i = 0; i < len; ++i) {
        text[i + 1] = static_cast<char>(work[i]);
        if (work[i] == u'.') point = i + 1;
    }
    text[len + 1] = 0;
    text[0] = '0';  // room for a carry out of the first digit ("-0999.6" becomes "-1000")
    const bool negative = text[1] == '-';
    if (negative) {
        text[0] = '-';
        text[1] = '0';
    }
    int end = point + (digits > 0 ? digits + 1 : 0);  // one past the last digit kept
    if (text[point + digits + 1] >= '5') {
        int i = end - 1;
        for (;; --i) {
            if (text[i] == '.') continue;
            if (text[i] != '9') break;
            text[i] = '0';
        }
        ++text[i];
    }
    double rounded = 0.0;
    std::from_chars(text, text + end, rounded);
    return rounded;
}

LPWSTR NumberTextExponent(double value, int precision, LPWSTR buffer, int capacity, int mode) {
    if (mode < 0 || mode > 2 || !std::isfinite(value)) return buffer;
    if (precision < 0) precision = 0;
    if (precision > 17) precision = 17;
    char sci[40];
    const auto r = precision == 0
                       ? std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific)
                       : std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, precision - 1);
    const char* e = std::find(static_cast<const char*>(sci), static_cast<const char*>(r.ptr), 'e');
    const char* mantissaEnd = e;
    if (std::find(static_cast<const char*>(sci), e, '.') != e) {
        while (mantissaEnd[-1] == '0') --mantissaEnd;
        if (mantissaEnd[-1] == '.') --mantissaEnd;
    }

    // The mode's own text of a one-digit number of the value's sign shows where the digits go.
    WCHAR probe[64];
    if (FormatPlain(value < 0 ? u"-1" : u"1", probe, 64, mode) == 0) return buffer;
    int first = 0, last = -1, n = 0;
    for (; probe[n] != 0; ++n)
        if (IsDigit(probe[n])) {
            if (last < 0) first = n;
            last = n;
        }
    if (last < 0) return buffer;

    WCHAR sep[8] = u".";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, mode == 2 ? LOCALE_SMONDECIMALSEP : LOCALE_SDECIMAL, sep, 8);
    WCHAR text[96];
    int len = 0;
    for (int i = 0; i < first; ++i) text[len++] = probe[i];
    for (const char* p = sci; p < mantissaEnd; ++p)
        if (*p == '.')
            for (const WCHAR* s = sep; *s; ++s) text[len++] = *s;
        else
            text[len++] = static_cast<WCHAR>(*p);
    text[len++] = u'E';
    for (const char* p = e + 1; p < r.ptr; ++p) text[len++] = static_cast<WCHAR>(*p);
    for (int i = last + 1; i < n; ++i) text[len++] = probe[i];
    if (len >= capacity) return buffer;
    std::copy(text, text + len, buffer);
    buffer[len] = 0;
    return buffer;
}
