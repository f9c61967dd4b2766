// NumberText: "%f" text of the value handed to the locale's number or currency formatting.
#include "format/NumberText.h"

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

}  // namespace

LPWSTR NumberText(double value, LPWSTR buffer, int capacity, int mode) {
    if (mode < 0 || mode > 2) return buffer;
    if (!(std::fabs(value) < kPlainLimit)) {
        WriteFallback(value, buffer, capacity);
        return buffer;
    }
    WCHAR work[32];
    wsprintfW(work, u"%f", value);

    static const NUMBERFMTW kWholeNumber = {0, 0, 0, const_cast<LPWSTR>(u""), const_cast<LPWSTR>(u""), 1};
    int written;
    if (mode == 0) written = GetNumberFormatW(LOCALE_USER_DEFAULT, 0, work, &kWholeNumber, buffer, capacity);
    else if (mode == 1) written = GetNumberFormatW(LOCALE_USER_DEFAULT, 0, work, nullptr, buffer, capacity);
    else written = GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, work, nullptr, buffer, capacity);
    // A failed call leaves nothing defined in the buffer; show the value rather than stale text.
    if (written == 0) WriteFallback(value, buffer, capacity);
    return buffer;
}
