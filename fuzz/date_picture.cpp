// Fuzz target: an automation date and a date/time picture through CDateFormatter.
// Input: 8 bytes of the date (a double, any bit pattern), then the picture as UTF-16 units.
// Checks: SetDate accepts exactly the supported range, its fields agree with the platform's own
// date conversion, and the text stays inside the output array, terminated, never ending on half
// of a surrogate pair that the picture did not end on itself.
#include <cmath>

#include "base/Utf.h"
#include "format/DateFormatter.h"
#include "fuzz/FuzzInput.h"
#include "locale/oleauto.h"

using qvfuzz::FuzzInput;

namespace {

// Seconds since 1 January of year 1 of calendar fields.
long long Seconds(int y, int m, int d, int hh, int mm, int ss) {
    const long long p = y - 1;
    const long long days = p * 365 + p / 4 - p / 100 + p / 400 + DayOfYear(y, m, d);
    return days * 86400 + hh * 3600 + mm * 60 + ss;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qvfuzz::SelectFuzzLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const double date = in.Take<double>();
    const std::u16string picture = in.Text(4096);

    CDateFormatter f;
    const bool inRange = date >= -657434.0 && date <= 2958465.0;
    FUZZ_CHECK(f.SetDate(date) == inRange);
    // Negative dates count their fraction forward from the truncated day, so one within half a
    // second below a whole day (-1.9999999) is late on the day after it by the calendar (29
    // December 23:59:59.99) but rounds to that whole day (28 December 00:00) by the formatter's
    // own rule; there the two conversions are not expected to agree.
    const bool negativeEdge = date < 0 && std::fabs(date - std::trunc(date)) > 1.0 - 1.0 / 172800.0;
    if (inRange && !negativeEdge) {
        // Both round to the nearest second; at an exact half second the two ways of rounding may
        // land on either side, so there they may differ by that one second.
        SYSTEMTIME st{};
        FUZZ_CHECK(VariantTimeToSystemTime(date, &st));
        const double seconds = std::fabs(date - std::trunc(date)) * 86400.0;
        const bool tie = std::fabs(seconds - std::floor(seconds) - 0.5) < 1e-3;
        const long long diff = Seconds(f.m_nYear, f.m_nMonth, f.m_nDay, f.m_nHour, f.m_nMinute, f.m_nSecond) -
                               Seconds(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
        FUZZ_CHECK(diff == 0 || (tie && (diff == 1 || diff == -1)));
    }

    f.Format(picture.c_str());
    FUZZ_CHECK(f.m_pszText == f.m_szOutput);
    size_t len = 0;
    while (len < CDateFormatter::OUTPUT_UNITS && f.m_szOutput[len]) ++len;
    FUZZ_CHECK(len < CDateFormatter::OUTPUT_UNITS);
    // A full text was cut; it must not end on a high surrogate unless the picture holds lone ones.
    bool loneHigh = false;
    for (size_t i = 0; i < picture.size(); ++i)
        if (plat::base::IsHighSurrogate(picture[i]) &&
            (i + 1 == picture.size() || !plat::base::IsLowSurrogate(picture[i + 1])))
            loneHigh = true;
    if (len == CDateFormatter::OUTPUT_UNITS - 1 && !loneHigh)
        FUZZ_CHECK(!plat::base::IsHighSurrogate(f.m_szOutput[len - 1]));
    // Formatting the same picture again gives the same text.
    const std::u16string first(f.m_szOutput, len);
    f.Format(picture.c_str());
    FUZZ_CHECK(first == f.m_szOutput);
    return 0;
}
