// Rasterisation of lines, pen shapes, rounded rectangles, ellipses and polygons into pixel spans.
#pragma once

#include <vector>

#include "gdi/SpanSet.h"
#include "base/wintypes.h"

namespace plat::gdi {

// The pixels of the 1-pixel line from a to b in drawing order, b itself left out. Only the steps whose
// major-axis coordinate lies inside box (when given) are produced; *first receives the index of the first
// produced step. Returns the line's total number of steps (its length along the major axis).
int LinePixels(POINT a, POINT b, std::vector<POINT>& out, const RECT* box = nullptr, int* first = nullptr);

// The round pen tip of width w as per-row extents (inclusive offsets from the line pixel), rows starting
// at offset dy0 = -(w/2). The tip covers c - w/2 .. c + (w-1)/2 along both axes at its centre.
struct PenTip {
    int dy0 = 0;
    std::vector<int> lo, hi;
    // The tip is the full square c - w/2 .. c + (w-1)/2 in both axes (widths 1 and 2; from 3 on its
    // corners are cut off). Such a tip swept along axis-aligned segments gives plain rectangles.
    bool square = false;
};
const PenTip& PenTipFor(int w);

// The area of RoundRect(l, t, r, b, ew, eh) as one inclusive x range per row, rows t .. b-1.
// ew/eh of 0 gives a rectangle; ew = r-l and eh = b-t give an ellipse.
struct RowRange {
    int x0, x1;  // inclusive; x0 > x1 for an empty row
};
void ShapeRows(int l, int t, int r, int b, int ew, int eh, std::vector<RowRange>& rows);
// The shape's boundary: its pixels that have a 4-neighbour outside it (a 1-pixel outline).
void ShapeBoundary(const std::vector<RowRange>& rows, int top, SpanSet& out);
// The shape's interior (all pixels not on the boundary).
void ShapeInterior(const std::vector<RowRange>& rows, int top, SpanSet& out);
void ShapeAll(const std::vector<RowRange>& rows, int top, SpanSet& out);

// Alternate-rule fill of a closed polygon; pixel (x, y) is inside when the point (x, y) is, with edges on
// the right and bottom left out (the same pixels as Rectangle for an axis-aligned box).
// Only rows top .. bottom-1 are produced.
void PolygonFill(const POINT* pts, int n, int top, int bottom, SpanSet& out);

}  // namespace plat::gdi
