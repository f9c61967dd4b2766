// The application icon (resource 128): our own picture, a form sheet with two rows and a check
// mark on a blue tile, rendered at 16, 32 and 48 pixels in 16 colours, 256 colours and 24-bit.
#pragma once

#include <vector>

#include "base/wintypes.h"

// The sizes and colour depths of icon 128, in the order of its images 1..9 (every depth of a size).
inline constexpr int kAppIconSizes[] = {48, 32, 16};
inline constexpr int kAppIconDepths[] = {4, 8, 24};

// Colour of pixel (x, y) of the size x size picture, or false where it is transparent.
bool AppIconPixel(int size, int x, int y, COLORREF* color);

// One icon image in the icon resource layout: a BITMAPINFOHEADER (height doubled), the palette
// for 4 and 8 bits, the colour rows bottom-up and the 1-bit transparency mask.
std::vector<BYTE> AppIconImage(int size, int bitCount);
