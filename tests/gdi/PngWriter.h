// WritePng: saves a 0x00RRGGBB surface as an RGB PNG file.
#pragma once

#include <string>

#include "gdi/surface.h"

namespace gditest {

bool WritePng(const plat::gdi::Surface& s, const std::string& path);

}  // namespace gditest
