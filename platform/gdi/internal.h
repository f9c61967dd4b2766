// Internal helpers shared by the drawing, bitmap and text files of the graphics module.
#pragma once

#include "gdi/GdiState.h"
#include "gdi/Painter.h"

namespace plat::gdi {

// The colour a brush paints with in dc (DC_BRUSH: the DC's brush colour); false for a hollow brush.
inline bool BrushColor(const DeviceContext& dc, const BrushObject& b, COLORREF* color) {
    if (b.style != BS_SOLID) return false;
    *color = b.dcColor ? dc.state.dcBrushColor : b.color;
    return true;
}

// The colour a pen draws with in dc (DC_PEN: the DC's pen colour).
inline COLORREF PenColor(const DeviceContext& dc, const PenObject& p) {
    return p.dcColor ? dc.state.dcPenColor : p.color;
}

// ResolveBrush for a value that is not a live brush: a system colour index + 1 (false when it is not).
bool ResolveSysColorBrush(HBRUSH hbr, COLORREF* color);

// Resolves a brush, or a system colour index + 1 given in its place, to the solid colour it paints with
// in dc; false for a hollow or invalid brush. No handle is ever a system colour value (those carry no
// generation, and the generation of a stock slot never changes), so the brush is looked up first.
inline bool ResolveBrush(const DeviceContext& dc, HBRUSH hbr, COLORREF* color) {
    // The selected brush is the one passed most of the time: its record is at hand.
    if (hbr == dc.state.brush) return BrushColor(dc, *dc.state.brushObj, color);
    if (const BrushObject* b = GdiState::get().object<BrushObject>(hbr, OBJ_BRUSH)) return BrushColor(dc, *b, color);
    return ResolveSysColorBrush(hbr, color);
}

// Whether dc has pixels to draw on (an empty memory DC has none).
inline bool HasPixels(const DeviceContext& dc) { return dc.surface && dc.surface->hasPixels(); }

// The DC behind hdc when it can be drawn on (valid handle and a surface with pixels), else null.
inline DeviceContext* DrawableDC(HDC hdc) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    return dc && HasPixels(*dc) ? dc : nullptr;
}

// Pixels of a logical rectangle translated to surface coordinates and ordered.
inline RECT ToSurface(const DeviceContext& dc, const RECT& r) {
    const LONG dx = dc.dx(), dy = dc.dy();
    return {(r.left < r.right ? r.left : r.right) + dx, (r.top < r.bottom ? r.top : r.bottom) + dy,
            (r.left < r.right ? r.right : r.left) + dx, (r.top < r.bottom ? r.bottom : r.top) + dy};
}

}  // namespace plat::gdi
