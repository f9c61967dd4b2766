// CSize: a SIZE with the class library's helpers.
#pragma once

#include "base/wintypes.h"

// Gives SIZE by-value arithmetic and comparison without adding data; differences are not clamped,
// so (3, 4) - (5, 1) gives (-2, 3).
class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}
    CSize(SIZE sz) : SIZE(sz) {}
    CSize(POINT pt) : SIZE{pt.x, pt.y} {}

    bool operator==(SIZE s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(SIZE s) const { return !(*this == s); }
    CSize operator+(SIZE s) const { return CSize(cx + s.cx, cy + s.cy); }
    CSize operator-(SIZE s) const { return CSize(cx - s.cx, cy - s.cy); }
};
