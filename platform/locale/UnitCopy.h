// Short copies of UTF-16 units by a few overlapping block moves (locale module internal).
#pragma once

#include <cstdint>
#include <cstring>

#include "base/wintypes.h"

namespace plat::locale {

// Copies n units between buffers that do not overlap: blocks of eight, the last one overlapping
// the one before, so a text of any length up to 16 units is at most two moves.
[[gnu::always_inline]] inline void CopyUnits(WCHAR* dst, const WCHAR* src, int n) {
    if (n >= 8) {
        unsigned char a[16], b[16];
        for (int i = 0; i + 16 < n; i += 8) {
            std::memcpy(a, src + i, 16);
            std::memcpy(dst + i, a, 16);
        }
        const int head = n > 16 ? n - 16 : 0;
        std::memcpy(a, src + head, 16);
        std::memcpy(b, src + n - 8, 16);
        std::memcpy(dst + head, a, 16);
        std::memcpy(dst + n - 8, b, 16);
    } else if (n >= 4) {
        uint64_t a, b;
        std::memcpy(&a, src, 8);
        std::memcpy(&b, src + n - 4, 8);
        std::memcpy(dst, &a, 8);
        std::memcpy(dst + n - 4, &b, 8);
    } else if (n >= 2) {
        uint32_t a, b;
        std::memcpy(&a, src, 4);
        std::memcpy(&b, src + n - 2, 4);
        std::memcpy(dst, &a, 4);
        std::memcpy(dst + n - 2, &b, 4);
    } else if (n == 1) {
        *dst = *src;
    }
}

}  // namespace plat::locale
