// Drawing API: lines, polylines, polygons, rectangles, round rectangles, ellipses and rectangle fills.
#include <algorithm>
#include <vector>

#include "base/InlineVector.h"
#include "gdi/Raster.h"
#include "gdi/PlainPaths.h"
#include "gdi/internal.h"

using namespace plat::gdi;

namespace {

// Dash patterns of 1-pixel pens, alternating on and off lengths in pixels.
struct Pattern {
    const int* runs;
    int count;
    int period;
};
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

const Pattern* patternOf(int style) {
    static const Pattern dash{kDash, 2, 24}, dot{kDot, 2, 6}, dashDot{kDashDot, 4, 24},
        dashDotDot{kDashDotDot, 6, 24};
    switch (style) {
    case PS_DASH: return &dash;
    case PS_DOT: return &dot;
    case PS_DASHDOT: return &dashDot;
    case PS_DASHDOTDOT: return &dashDotDot;
    default: return nullptr;
    }
}

bool patternOn(const Pattern& p, long pos) {
    int t = int(pos % p.period);
    for (int k = 0; k < p.count; ++k) {
        if (t < p.runs[k]) return (k & 1) == 0;
        t -= p.runs[k];
    }
    return false;
}

// The pixels a pen puts down for one primitive: pen colour and, for dashed pens in opaque mode, the gaps.
struct Stroke {
    SpanSet on, off;
};

// The pixels of the segment a -> b of a polyline as a rectangle, for a solid 1-pixel pen (the end point
// left out) or a pen whose tip is a full square (both ends in), when the segment is horizontal or
// vertical; false otherwise. These are the pixels the general stroke gives such a segment; separators,
// underlines and box edges are all of this kind.
bool axisSegmentRect(const PenObject& pen, POINT a, POINT b, RECT* out) {
    const bool horizontal = a.y == b.y && a.x != b.x, vertical = a.x == b.x && a.y != b.y;
    if (!horizontal && !vertical) return false;
    if (pen.width <= 1) {
        if (patternOf(pen.style)) return false;
        // Covered coordinates along the segment: [start, end) going up, (end, start] going down.
        const LONG start = horizontal ? a.x : a.y, end = horizontal ? b.x : b.y;
        const LONG c0 = end > start ? start : end + 1, c1 = end > start ? end : start + 1;
        *out = horizontal ? RECT{c0, a.y, c1, a.y + 1} : RECT{a.x, c0, a.x + 1, c1};
        return true;
    }
    const PenTip& tip = PenTipFor(pen.width);
    if (!tip.square) return false;
    *out = {std::min(a.x, b.x) + tip.lo[0], std::min(a.y, b.y) + tip.dy0, std::max(a.x, b.x) + tip.hi[0] + 1,
            std::max(a.y, b.y) + tip.dy0 + LONG(tip.lo.size())};
    return true;
}

// Adds the rows of r inside box to set.
void addRows(const RECT& r, const RECT& box, SpanSet& set) {
    const LONG x0 = std::max(r.left, box.left), x1 = std::min(r.right, box.right);
    if (x0 >= x1) return;
    for (LONG y = std::max(r.top, box.top), y1 = std::min(r.bottom, box.bottom); y < y1; ++y)
        set.add(int(y), int(x0), int(x1));
}

// Outline of the polyline pts (surface coordinates); closed adds the segment back to the first point.
// A 1-pixel pen leaves out each segment's last pixel (so inner corners are painted once); a wider pen is a
// round tip swept along every segment, both end points included. Every pixel is in at most one set.
void buildStroke(const PenObject& pen, bool opaque, const POINT* pts, int n, bool closed, const RECT& clipBox,
                 Stroke& out) {
    int segs = closed ? n : n - 1;
    if (n < 1 || segs < 1) return;
    // The pixels of one segment at a time, in a buffer kept between calls (drawing is single-threaded
    // and never re-enters here) and for the whole process (static destructors may still draw).
    static std::vector<POINT>& px = *new std::vector<POINT>();
    if (pen.width <= 1) {
        const Pattern* pat = patternOf(pen.style);
        long pos = 0;
        for (int i = 0; i < segs; ++i) {
            RECT r;
            if (!PlainPaths() && axisSegmentRect(pen, pts[i], pts[(i + 1) % n], &r)) {
                addRows(r, clipBox, out.on);
                continue;
            }
            px.clear();
            int first = 0;
            int steps = LinePixels(pts[i], pts[(i + 1) % n], px, &clipBox, &first);
            for (size_t k = 0; k < px.size(); ++k) {
                if (!pat || patternOn(*pat, pos + first + long(k)))
                    out.on.addPixel(px[k].x, px[k].y);
                else if (opaque)
                    out.off.addPixel(px[k].x, px[k].y);
            }
            pos += steps;
        }
        out.on.normalize();
        out.off.subtract(out.on);
        return;
    }
    // Wide pens draw solid whatever their style.
    const PenTip& tip = PenTipFor(pen.width);
    RECT grown{clipBox.left - pen.width, clipBox.top - pen.width, clipBox.right + pen.width,
               clipBox.bottom + pen.width};
    SpanSet path;
    for (int i = 0; i < segs; ++i) {
        POINT a = pts[i], b = pts[(i + 1) % n];
        RECT r;
        if (!PlainPaths() && axisSegmentRect(pen, a, b, &r)) {
            // A square tip swept along a horizontal or vertical segment is one rectangle.
            addRows(r, grown, out.on);
            continue;
        }
        px.clear();
        LinePixels(a, b, px, &grown);
        px.push_back(b);
        for (const POINT& p : px)
            if (p.y >= grown.top && p.y < grown.bottom) path.addPixel(p.x, p.y);
    }
    path.normalize();
    out.on.stamp(path, tip.dy0, tip.lo, tip.hi);
    out.on.normalize();
}

void paintStroke(Painter& p, const DeviceContext& dc, COLORREF penColor, const Stroke& s) {
    p.spans(s.on, ToPixel(penColor), dc.state.rop2);
    if (!s.off.empty()) p.spans(s.off, ToPixel(dc.state.bkColor), dc.state.rop2);
}

struct Tools {
    DeviceContext* dc = nullptr;
    PenObject* pen = nullptr;     // null when the pen draws nothing
    COLORREF penColor = 0;
    bool fill = false;            // the brush paints
    COLORREF brushColor = 0;
};

inline bool tools(HDC hdc, Tools& t) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    if (!dc) return false;
    // A valid DC without pixels (an empty memory DC) draws nothing but succeeds.
    if (!HasPixels(*dc)) return true;
    t.dc = dc;
    PenObject* pen = dc->state.penObj;
    t.pen = pen && pen->style != PS_NULL ? pen : nullptr;
    if (t.pen) t.penColor = PenColor(*dc, *pen);
    t.fill = dc->state.brushObj && BrushColor(*dc, *dc->state.brushObj, &t.brushColor);
    return true;
}

// Draws the polyline in logical coordinates with the DC's pen.
BOOL strokeLogical(HDC hdc, const POINT* apt, int n, bool closed) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    if (!dc) return FALSE;
    // A valid DC without pixels (an empty memory DC) draws nothing but succeeds.
    const PenObject* pen = dc->state.penObj;
    if (!HasPixels(*dc) || !pen || pen->style == PS_NULL) return TRUE;
    const Region& clip = dc->clip();
    if (clip.empty()) return TRUE;
    const LONG dx = dc->dx(), dy = dc->dy();
    InlineVector<POINT, 16> pts;
    pts.reserve(size_t(n));
    for (int i = 0; i < n; ++i) pts.push_back({apt[i].x + dx, apt[i].y + dy});
    Stroke s;
    buildStroke(*pen, dc->state.bkMode == OPAQUE, pts.data(), n, closed, clip.box(), s);
    Painter p(*dc->surface, clip);
    paintStroke(p, *dc, PenColor(*dc, *pen), s);
    return TRUE;
}

// The parts of drawShape below, kept out of line so that the frame of a plain rectangle (every cell)
// needs neither their stack nor their registers.

// A shape without an outline: the filled area is one pixel smaller on the right and at the bottom.
[[gnu::noinline]] void fillShape(Painter& p, const Tools& t, const RECT& box, int ew, int eh, bool ellipse, int rop) {
    if (ew == 0 || eh == 0) {
        p.rect({box.left, box.top, box.right - 1, box.bottom - 1}, ToPixel(t.brushColor), rop);
        return;
    }
    std::vector<RowRange> rows;
    ShapeRows(box.left, box.top, box.right - 1, box.bottom - 1, ew - (ellipse ? 1 : 0), eh - (ellipse ? 1 : 0),
              rows);
    SpanSet all;
    ShapeAll(rows, box.top, all);
    p.spans(all, ToPixel(t.brushColor), rop);
}

// A rectangle whose outline is the closed path along left..right-1, top..bottom-1, stroked as a path. The
// path starts at the top right corner and runs counter-clockwise (left along the top, down the left side,
// right along the bottom, up the right side), where a dash pattern starts and the way it runs.
[[gnu::noinline]] void strokeRect(Painter& p, const Tools& t, const Region& clip, const RECT& box, int rop) {
    const PenObject& pen = *t.pen;
    const DeviceContext& dc = *t.dc;
    POINT path[4] = {
        {box.right - 1, box.top}, {box.left, box.top}, {box.left, box.bottom - 1}, {box.right - 1, box.bottom - 1}};
    Stroke s;
    buildStroke(pen, dc.state.bkMode == OPAQUE, path, 4, true, clip.box(), s);
    if (box.right - box.left == 1 || box.bottom - box.top == 1) s.on.add(box.top, box.left, box.left + 1);
    s.on.normalize();
    s.off.subtract(s.on);
    if (t.fill) {
        int w = pen.width;
        RECT in{box.left + (w - 1) / 2 + 1, box.top + (w - 1) / 2 + 1, box.right - 1 - w / 2, box.bottom - 1 - w / 2};
        if (in.left < in.right && in.top < in.bottom) p.rect(in, ToPixel(t.brushColor), rop);
    }
    paintStroke(p, dc, t.penColor, s);
}

// The boundary pixels of a round shape (rows from ShapeRows, the first at top) in drawing order: from the
// right side at row start (relative to top) counter-clockwise, up the right side, left along the top,
// down the left side, right along the bottom and up the right side again; each pixel once.
void boundaryInOrder(const std::vector<RowRange>& rows, int top, int start, std::vector<POINT>& out) {
    const int n = int(rows.size());
    // Row i's boundary pixels at its left end [x0, left) and at its right end (right, x1]; a row that is
    // all boundary has only a left part.
    auto ends = [&](int i, int* left, int* right) {
        const RowRange& r = rows[size_t(i)];
        if (i == 0 || i + 1 == n) {
            *left = r.x1 + 1;
            *right = r.x1;
            return;
        }
        const int in0 = std::max({r.x0 + 1, rows[size_t(i - 1)].x0, rows[size_t(i + 1)].x0});
        const int in1 = std::min({r.x1 - 1, rows[size_t(i - 1)].x1, rows[size_t(i + 1)].x1});
        if (in0 > in1) {
            *left = r.x1 + 1;
            *right = r.x1;
        } else {
            *left = in0;
            *right = in1;
        }
    };
    // The right part of row i going up: leftwards where the row above is narrower, else rightwards.
    auto rightUp = [&](int i) {
        int left, right;
        ends(i, &left, &right);
        const RowRange& r = rows[size_t(i)];
        const int y = top + i;
        if (i > 0 && rows[size_t(i - 1)].x1 < r.x1)
            for (int x = r.x1; x > right; --x) out.push_back({x, y});
        else
            for (int x = right + 1; x <= r.x1; ++x) out.push_back({x, y});
    };
    for (int i = start; i > 0; --i) rightUp(i);
    for (int x = rows[0].x1; x >= rows[0].x0; --x) out.push_back({x, top});
    for (int i = 1; i < n; ++i) {
        int left, right;
        ends(i, &left, &right);
        const RowRange& r = rows[size_t(i)];
        const int y = top + i, end = i + 1 == n ? r.x1 + 1 : left;
        // The left part going down: leftwards where the row above is narrower, else rightwards (the
        // last row, all of it, rightwards).
        if (i + 1 < n && rows[size_t(i - 1)].x0 > r.x0)
            for (int x = end - 1; x >= r.x0; --x) out.push_back({x, y});
        else
            for (int x = r.x0; x < end; ++x) out.push_back({x, y});
    }
    for (int i = n - 2; i > start; --i) rightUp(i);
}

// RoundRect and Ellipse with a pen: the outline (the boundary, with the pen's tip stamped along it for a
// wider pen; a dashed 1-pixel pen's pattern runs along it from the right side where the top right corner
// ends, counter-clockwise) and the inside less the outline.
[[gnu::noinline]] void roundShape(Painter& p, const Tools& t, const RECT& box, int ew, int eh, int rop) {
    std::vector<RowRange> rows;
    ShapeRows(box.left, box.top, box.right, box.bottom, ew, eh, rows);
    SpanSet outline, gaps, skipped;  // skipped: the gaps of a transparent dashed pen, left alone
    const Pattern* pat = t.pen->width <= 1 ? patternOf(t.pen->style) : nullptr;
    if (pat && !rows.empty()) {
        std::vector<POINT> px;
        boundaryInOrder(rows, box.top, std::min(int(rows.size()) - 1, std::max(0, eh / 2)), px);
        const bool opaque = t.dc->state.bkMode == OPAQUE;
        for (size_t k = 0; k < px.size(); ++k) {
            if (patternOn(*pat, long(k)))
                outline.addPixel(px[k].x, px[k].y);
            else if (opaque)
                gaps.addPixel(px[k].x, px[k].y);
            else
                skipped.addPixel(px[k].x, px[k].y);
        }
    } else if (t.pen->width <= 1) {
        ShapeBoundary(rows, box.top, outline);
    } else {
        SpanSet edge;
        ShapeBoundary(rows, box.top, edge);
        edge.normalize();
        const PenTip& tip = PenTipFor(t.pen->width);
        outline.stamp(edge, tip.dy0, tip.lo, tip.hi);
    }
    outline.normalize();
    if (t.fill) {
        SpanSet all;
        ShapeAll(rows, box.top, all);
        all.subtract(outline);
        all.subtract(gaps);
        all.subtract(skipped);
        p.spans(all, ToPixel(t.brushColor), rop);
    }
    p.spans(outline, ToPixel(t.penColor), rop);
    if (!gaps.empty()) {
        gaps.normalize();
        p.spans(gaps, ToPixel(t.dc->state.bkColor), rop);
    }
}

// A solid outline whose pen tip is a full square (1 to 3 pixels; lo .. hi about the outline's pixel) is a
// frame: the box grown by the tip less the box shrunk by it, painted as four disjoint strips around the
// inside, the inside once with the brush (when fill). Every cell of a list erases itself this way, so it
// is kept cheap.
inline void squareFrame(Painter& p, const RECT& box, int lo, int hi, COLORREF penColor, bool fill,
                        COLORREF brushColor, int rop) {
    const RECT out{box.left + lo, box.top + lo, box.right + hi, box.bottom + hi};
    const RECT in{box.left + hi + 1, box.top + hi + 1, box.right - 1 + lo, box.bottom - 1 + lo};
    const uint32_t px = ToPixel(penColor);
    // The frame and the inside make up the grown box; in the brush's colour (a cell erased with a
    // white pen and a white brush) it is one rectangle, each pixel still mixed once.
    if (in.left >= in.right || in.top >= in.bottom || (fill && brushColor == penColor)) {
        p.rect(out, px, rop);
        return;
    }
    const uint32_t inside = ToPixel(brushColor);
    p.frame(out, in, px, fill ? &inside : nullptr, rop);
}

// Rectangle, RoundRect and Ellipse: the outline with the pen, the inside with the brush, each pixel once.
BOOL drawShape(HDC hdc, int l, int t_, int r, int b, int ew, int eh, bool ellipse) {
    Tools t;
    if (!tools(hdc, t)) return FALSE;
    if (!t.dc) return TRUE;
    DeviceContext& dc = *t.dc;
    RECT box = ToSurface(dc, {l, t_, r, b});
    if (t.pen && t.pen->style == PS_INSIDEFRAME && t.pen->width > 1) {
        // The pen's whole width stays inside the box: the path moves in by the part of the tip on each
        // side of it (w/2 left and above, (w-1)/2 right and below).
        const int w = t.pen->width;
        box = {box.left + w / 2, box.top + w / 2, box.right - (w - 1) / 2, box.bottom - (w - 1) / 2};
        if (box.right <= box.left) box.right = box.left + 1;
        if (box.bottom <= box.top) box.bottom = box.top + 1;
    }
    if (ellipse) {
        ew = box.right - box.left;
        eh = box.bottom - box.top;
    }
    const Region& clip = dc.clip();
    if (clip.empty()) return TRUE;
    Painter p(*dc.surface, clip);
    int rop = dc.state.rop2;
    if (!t.pen) {
        if (t.fill) fillShape(p, t, box, ew, eh, ellipse, rop);
        return TRUE;
    }
    if (ew >= 2 && eh >= 2) {
        roundShape(p, t, box, ew, eh, rop);
        return TRUE;
    }
    // Plain rectangle.
    if (box.right - box.left < 1 || box.bottom - box.top < 1) return TRUE;
    const PenObject& pen = *t.pen;
    const PenTip* tip = pen.width > 1 ? &PenTipFor(pen.width) : nullptr;
    if (PlainPaths() || !(tip ? tip->square : !patternOf(pen.style))) {
        strokeRect(p, t, clip, box, rop);
        return TRUE;
    }
    squareFrame(p, box, tip ? tip->dy0 : 0, tip ? tip->hi[0] : 0, t.penColor, t.fill, t.brushColor, rop);
    return TRUE;
}

}  // namespace

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    if (!dc) return FALSE;
    POINT pts[2] = {dc->state.pos, {x, y}};
    dc->state.pos = {x, y};
    return strokeLogical(hdc, pts, 2, false);
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
    if (!apt || cpt < 2) return FALSE;
    return strokeLogical(hdc, apt, cpt, false);
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
    if (!apt || cpt < 2) return FALSE;
    Tools t;
    if (!tools(hdc, t)) return FALSE;
    if (!t.dc) return TRUE;
    DeviceContext& dc = *t.dc;
    const Region& clip = dc.clip();
    if (clip.empty()) return TRUE;
    InlineVector<POINT, 16> pts;
    pts.reserve(size_t(cpt));
    for (int i = 0; i < cpt; ++i) pts.push_back({apt[i].x + dc.dx(), apt[i].y + dc.dy()});
    Painter p(*dc.surface, clip);
    Stroke s;
    if (t.pen) buildStroke(*t.pen, dc.state.bkMode == OPAQUE, pts.data(), cpt, true, clip.box(), s);
    if (t.fill) {
        SpanSet inside;
        PolygonFill(pts.data(), cpt, clip.box().top, clip.box().bottom, inside);
        inside.subtract(s.on);
        inside.subtract(s.off);
        p.spans(inside, ToPixel(t.brushColor), dc.state.rop2);
    }
    if (t.pen) paintStroke(p, dc, t.penColor, s);
    return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return drawShape(hdc, left, top, right, bottom, 0, 0, false);
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    return drawShape(hdc, left, top, right, bottom, width, height, false);
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return drawShape(hdc, left, top, right, bottom, 0, 0, true);
}

// ---------------------------------------------------------------------------------------------------------
// Rectangle fills (brush copy, independent of the mix mode)
// ---------------------------------------------------------------------------------------------------------
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc = GdiState::get().dc(hDC);
    COLORREF c;
    if (!lprc || !dc || !ResolveBrush(*dc, hbr, &c)) return FALSE;
    if (!HasPixels(*dc)) return TRUE;
    // FillRect does not reorder an inverted rectangle: it fills nothing. An ordered one only moves.
    const RECT& r = *lprc;
    if (r.right <= r.left || r.bottom <= r.top) return TRUE;
    const LONG dx = dc->dx(), dy = dc->dy();
    Painter p(*dc->surface, dc->clip());
    p.rect({r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}, ToPixel(c), R2_COPYPEN);
    return TRUE;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc = GdiState::get().dc(hDC);
    COLORREF c;
    if (!lprc || !dc || !ResolveBrush(*dc, hbr, &c)) return FALSE;
    if (!HasPixels(*dc)) return TRUE;
    if (lprc->right <= lprc->left || lprc->bottom <= lprc->top) return TRUE;
    RECT r = ToSurface(*dc, *lprc);
    Painter p(*dc->surface, dc->clip());
    uint32_t px = ToPixel(c);
    p.rect({r.left, r.top, r.right, r.top + 1}, px, R2_COPYPEN);
    if (r.bottom - r.top > 1) p.rect({r.left, r.bottom - 1, r.right, r.bottom}, px, R2_COPYPEN);
    p.rect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, px, R2_COPYPEN);
    if (r.right - r.left > 1) p.rect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, px, R2_COPYPEN);
    return TRUE;
}

BOOL WINAPI InvertRect(HDC hDC, const RECT* lprc) {
    DeviceContext* dc = DrawableDC(hDC);
    if (!lprc || !GdiState::get().dc(hDC)) return FALSE;
    if (!dc) return TRUE;
    Painter p(*dc->surface, dc->clip());
    p.rect(ToSurface(*dc, *lprc), 0, R2_NOT);
    return TRUE;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
    // A dotted frame (every other pixel) drawn by inverting, so a second call removes it.
    DeviceContext* dc = DrawableDC(hDC);
    if (!lprc || !GdiState::get().dc(hDC)) return FALSE;
    if (!dc) return TRUE;
    RECT r = ToSurface(*dc, *lprc);
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return TRUE;
    SpanSet dots;
    auto dot = [&](int x, int y) {
        if (((x - r.left) + (y - r.top)) % 2 == 0) dots.add(y, x, x + 1);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
    dots.normalize();
    Painter p(*dc->surface, dc->clip());
    p.spans(dots, 0xFFFFFF, R2_XORPEN);
    return TRUE;
}
