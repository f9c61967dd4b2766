// Fuzz target: the dialog template parser with any bytes, bounded by the input's size.
// Checks: a parse that succeeds stays inside the bytes, holds the item count of the header and
// parses the same way again; the unbounded parse agrees on inputs whose fields all lie inside.
#include <cstring>
#include <vector>

#include "controls/DialogTemplate.h"
#include "fuzz/FuzzInput.h"

using plat::controls::DialogTemplate;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so a read past it is an AddressSanitizer report.
    std::vector<uint8_t> bytes(data, data + size);
    DialogTemplate t;
    if (!t.Parse(bytes.data(), bytes.size())) return 0;
    FUZZ_CHECK(t.byteSize <= size);
    WORD count = 0;
    std::memcpy(&count, bytes.data() + 8, sizeof count);
    FUZZ_CHECK(t.items.size() == count);
    FUZZ_CHECK(t.hasFont == ((t.style & DS_SETFONT) != 0));

    // The unbounded form reads only what the bounded one read, so it must give the same result.
    DialogTemplate again;
    FUZZ_CHECK(again.Parse(bytes.data()));
    FUZZ_CHECK(again.byteSize == t.byteSize && again.items.size() == t.items.size());
    FUZZ_CHECK(again.title == t.title && again.faceName == t.faceName);
    for (size_t i = 0; i < t.items.size(); ++i) {
        FUZZ_CHECK(again.items[i].className == t.items[i].className);
        FUZZ_CHECK(again.items[i].creationData == t.items[i].creationData);
    }
    return 0;
}
