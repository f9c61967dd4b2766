// Internal helpers shared by the drawing, bitmap and text files of the graphics module.
#pragma once

#include "gdi/GdiState.h"
#include "gdi/Painter.h"

namespace plat::gdi {

// Resolves a brush, or a system colour index + 1 given in its place, to a solid colour; false for a hollow
// or invalid brush.
bool ResolveBrush(HBRUSH hbr, COLORREF* color);

// The DC behind hdc when it can be drawn on (valid handle and a surface with pixels), else null.
DeviceContext* DrawableDC(HDC hdc);

// Pixels of a logical rectangle translated to surface coordinates and ordered.
RECT ToSurface(const DeviceContext& dc, const RECT& r);

}  // namespace plat::gdi
