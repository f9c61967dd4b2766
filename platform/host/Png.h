// PNG files of framebuffers (libpng): writing screenshots and reading them back (library plat_png).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gdi/surface.h"

namespace plat::host {

// Writes the surface as an 8-bit RGB PNG, whole or not at all (an existing file stays as it was when
// the new one cannot be written whole). False (and a one-line reason in *error) on failure.
bool WritePng(const std::string& path, const plat::gdi::Surface& s, std::string* error = nullptr);

// Reads an 8-bit RGB or RGBA PNG into 0x00RRGGBB pixels, row by row.
bool ReadPng(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels);

}  // namespace plat::host
