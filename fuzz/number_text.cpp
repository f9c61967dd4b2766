// Fuzz target: NumberText with any double, mode, buffer size and locale.
// Input: 8 bytes of the value (any bit pattern: infinities, NaN, denormals, +-1e308), a mode byte,
// a capacity byte, a locale byte (left-to-right and right-to-left locales; 0 or absent: en-US). The
// buffer is allocated at exactly the capacity, so a write past it is an AddressSanitizer report.
// Checks: the text is terminated inside the buffer; a mode outside 0..2 leaves the buffer alone; the
// fallback texts appear where they must; whole numbers are digits after at most a leading sign, and
// numbers carry no direction marks, in every locale.
#include <cmath>
#include <memory>

#include "format/NumberText.h"
#include "fuzz/FuzzInput.h"

using qvfuzz::FuzzInput;

namespace {

// Number texts need no per-process cache, so one run can go through every locale.
const char* const kLocales[] = {"en-US", "de-DE", "fr-FR", "ja-JP", "hi-IN",
                                "ar-SA", "he-IL", "fa-IR", "ar-EG", "ur-PK"};

void SelectLocale(size_t index) {
    static size_t selected = static_cast<size_t>(-1);
    if (index == selected) return;
    FUZZ_CHECK(plat::locale::SelectLocales(kLocales[index], nullptr));
    selected = index;
}

bool IsDirectionMark(char16_t c) { return c == 0x200E || c == 0x200F || c == 0x061C; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const double value = in.Take<double>();
    const int mode = static_cast<int>(in.Take<uint8_t>() % 4);
    const int capacity = in.Take<uint8_t>() % 80 + 1;
    SelectLocale(in.Take<uint8_t>() % (sizeof kLocales / sizeof kLocales[0]));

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
    // Mode 0 gives digits after at most a leading sign (or a scientific fallback).
    if (mode == 0 && std::fabs(value) < 1e23 && capacity >= 32)
        for (size_t i = 0; i < text.size(); ++i)
            FUZZ_CHECK((text[i] >= u'0' && text[i] <= u'9') || (i == 0 && (text[i] == u'-' || text[i] == u'\u2212')));
    if (mode != 2)
        for (char16_t c : text) FUZZ_CHECK(!IsDirectionMark(c));
    return 0;
}
