// The images of the application icon as the build drew them: res/tools/MakeAppIconImages.cpp runs
// AppIconImage for every size and depth into a generated source, so a run registers them as data.
#pragma once

#include <cstddef>

#include "base/wintypes.h"

struct AppIconBytes {
    const BYTE* data;
    size_t size;
};

// The image of one size and depth in the icon resource layout (as AppIconImage makes it); null and 0
// for a size or depth the icon does not have.
AppIconBytes AppIconImageBytes(int size, int bitCount);
