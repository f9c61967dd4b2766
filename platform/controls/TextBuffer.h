// Copying texts into caller buffers with a stated capacity, the way the window API answers.
#pragma once

#include <algorithm>
#include <string_view>

#include "base/wintypes.h"

namespace plat::controls {

// Copies at most capacity - 1 characters and a terminator; returns the number copied. With no
// buffer (or no capacity) nothing is written and the full length is returned.
inline int CopyToBuffer(std::u16string_view text, LPWSTR buffer, int capacity) {
    if (!buffer || capacity <= 0) return (int)text.size();
    int n = std::min((int)text.size(), capacity - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
    return n;
}

}  // namespace plat::controls
