// Fuzz target: NumberText with any double, mode and buffer size.
// Input: 8 bytes of the value (any bit pattern: infinities, NaN, denormals, +-1e308), a mode byte,
// a capacity byte. The buffer is allocated at exactly the capacity, so a write past it is an
// AddressSanitizer report. Checks: the text is terminated inside the buffer; a mode outside 0..2
// leaves the buffer alone; the fallback texts appear where they must.
#include <cmath>
#include <memory>

#include "format/NumberText.h"
#include "fuzz/FuzzInput.h"

using qvfuzz::FuzzInput;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qvfuzz::SelectFuzzLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const double value = in.Take<double>();
    const int mode = static_cast<int>(in.Take<uint8_t>() % 4);
    const int capacity = in.Take<uint8_t>() % 80 + 1;

    std::unique_ptr<WCHAR[]> buffer(new WCHAR[capacity]);
    for (int i = 0; i < capacity; ++i) buffer[i] = u'~';
    FUZZ_CHECK(NumberText(value, buffer.get(), capacity, mode) == buffer.get());
    if (mode == 3) {
        for (int i = 0; i < capacity; ++i) FUZZ_CHECK(buffer[i] == u'~');
        return 0;
    }
    int len = 0;
    while (len < capacity && buffer[len]) ++len;
    FUZZ_CHECK(len < capacity);
    const std::u16string text(buffer.get(), len);
    if (capacity >= 4 && std::isnan(value)) FUZZ_CHECK(text == u"NaN");
    if (capacity >= 3 && std::isinf(value)) FUZZ_CHECK(text == (value < 0 ? u"-\u221E" : u"\u221E"));
    // Every finite value has a text of at most 31 units, so a buffer of 32 never shows "#".
    if (capacity >= 32 && std::isfinite(value)) FUZZ_CHECK(text.find(u'#') == std::u16string::npos);
    if (capacity >= 2) FUZZ_CHECK(len > 0);
    // Mode 0 gives digits with at most a leading sign (or a scientific fallback).
    if (mode == 0 && std::fabs(value) < 1e23 && capacity >= 32)
        for (char16_t c : text) FUZZ_CHECK((c >= u'0' && c <= u'9') || c == u'-' || c == u'\u2212');
    return 0;
}
