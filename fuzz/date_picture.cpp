// Fuzz target: an automation date and a date/time picture through CDateFormatter.
// Input: 8 bytes of the date (a double, any bit pattern), then the picture as UTF-16 units.
// Checks: SetDate accepts exactly the supported range, its fields agree with the platform's own
// date conversion, and the text stays inside the output array, terminated, never ending on half
// of a surrogate pair that the picture did not end on itself.
#include <cmath>

#include "format/DateFormatter.h"
#include "fuzz/FuzzInput.h"
#include "locale/oleauto.h"

using qvfuzz::FuzzInput;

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
    if (inRange) {
        SYSTEMTIME st{};
        FUZZ_CHECK(VariantTimeToSystemTime(date, &st));
        FUZZ_CHECK(f.m_nYear == st.wYear && f.m_nMonth == st.wMonth && f.m_nDay == st.wDay);
        FUZZ_CHECK(f.m_nHour == st.wHour && f.m_nMinute == st.wMinute && f.m_nSecond == st.wSecond);
    }

    f.Format(picture.c_str());
    FUZZ_CHECK(f.m_pszText == f.m_szOutput);
    size_t len = 0;
    while (len < CDateFormatter::OUTPUT_UNITS && f.m_szOutput[len]) ++len;
    FUZZ_CHECK(len < CDateFormatter::OUTPUT_UNITS);
    // A full text was cut; it must not end on a high surrogate unless the picture holds lone ones.
    bool loneHigh = false;
    for (size_t i = 0; i < picture.size(); ++i)
        if (picture[i] >= 0xD800 && picture[i] <= 0xDBFF &&
            (i + 1 == picture.size() || picture[i + 1] < 0xDC00 || picture[i + 1] > 0xDFFF))
            loneHigh = true;
    if (len == CDateFormatter::OUTPUT_UNITS - 1 && !loneHigh)
        FUZZ_CHECK(!(f.m_szOutput[len - 1] >= 0xD800 && f.m_szOutput[len - 1] <= 0xDBFF));
    // Formatting the same picture again gives the same text.
    const std::u16string first(f.m_szOutput, len);
    f.Format(picture.c_str());
    FUZZ_CHECK(first == f.m_szOutput);
    return 0;
}
