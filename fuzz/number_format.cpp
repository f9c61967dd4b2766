// Fuzz target: GetNumberFormatW and GetCurrencyFormatW with any value text and any format.
// Input: a control byte (number or currency, explicit format or the locale's, flags), the format's
// numbers, its separator and symbol strings, then the value text.
// Checks the buffer conventions against each other: the size asked with a zero buffer is what a
// large buffer receives; a buffer of exactly that size gets the same text; one unit less fails with
// ERROR_INSUFFICIENT_BUFFER and leaves the buffer untouched; a failure fails the same way each time.
#include <memory>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "locale/winnls.h"
#include "base/wintypes.h"

using qvfuzz::FuzzInput;

namespace {

struct Call {
    bool currency;
    DWORD flags;
    const NUMBERFMTW* number;
    const CURRENCYFMTW* money;
    LPCWSTR value;

    int operator()(LPWSTR out, int cch) const {
        return currency ? GetCurrencyFormatW(LOCALE_USER_DEFAULT, flags, value, money, out, cch)
                        : GetNumberFormatW(LOCALE_USER_DEFAULT, flags, value, number, out, cch);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qvfuzz::SelectFuzzLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t control = in.Take<uint8_t>();
    const bool currency = control & 1;
    const bool explicitFormat = control & 2;
    const DWORD flags = (control & 4) ? in.Take<DWORD>() : 0;
    const UINT digits = in.Take<uint8_t>() % 12;
    const UINT leadingZero = in.Take<uint8_t>() % 3;
    const UINT grouping = in.Take<uint32_t>() % 100000;
    const UINT negOrder = in.Take<uint8_t>() % 18;
    const UINT posOrder = in.Take<uint8_t>() % 5;
    std::u16string dec = in.Text(8), thou = in.Text(8), symbol = in.Text(8);
    const std::u16string value = in.Text(400);

    NUMBERFMTW nf{digits, leadingZero, grouping, dec.data(), thou.data(), negOrder};
    CURRENCYFMTW cf{digits, leadingZero, grouping, dec.data(), thou.data(), negOrder, posOrder, symbol.data()};
    const Call call{currency, flags, explicitFormat ? &nf : nullptr, explicitFormat ? &cf : nullptr, value.c_str()};

    SetLastError(0);
    const int needed = call(nullptr, 0);
    const DWORD sizeError = GetLastError();

    // Larger than any text these inputs can give.
    const int big = 8192;
    std::vector<WCHAR> large(big, u'~');
    SetLastError(0);
    const int written = call(large.data(), big);
    FUZZ_CHECK(written == needed);
    if (needed == 0) {
        FUZZ_CHECK(GetLastError() == sizeError && sizeError != 0);
        return 0;
    }
    FUZZ_CHECK(needed < big && large[needed - 1] == 0);
    for (int i = 0; i < needed - 1; ++i) FUZZ_CHECK(large[i] != 0);

    // Exactly the size needed: the same text; allocated at that size so an overrun is reported.
    std::unique_ptr<WCHAR[]> exact(new WCHAR[needed]);
    FUZZ_CHECK(call(exact.get(), needed) == needed);
    FUZZ_CHECK(std::u16string(exact.get()) == std::u16string(large.data()));

    // One unit short: fails, nothing written.
    if (needed > 1) {
        std::unique_ptr<WCHAR[]> shortBuf(new WCHAR[needed - 1]);
        for (int i = 0; i < needed - 1; ++i) shortBuf[i] = u'~';
        SetLastError(0);
        FUZZ_CHECK(call(shortBuf.get(), needed - 1) == 0);
        FUZZ_CHECK(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
        for (int i = 0; i < needed - 1; ++i) FUZZ_CHECK(shortBuf[i] == u'~');
    }
    return 0;
}
