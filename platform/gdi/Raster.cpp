// Rasteriser: lines, pen tips, round shapes and polygons.
#include "gdi/Raster.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "base/InlineVector.h"

namespace plat::gdi {

int LinePixels(POINT a, POINT b, std::vector<POINT>& out, const RECT* box, int* first) {
    long dx = long(b.x) - a.x, dy = long(b.y) - a.y;
    long adx = std::labs(dx), ady = std::labs(dy);
    int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    bool xMajor = adx >= ady;
    long steps = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    long i0 = 0, i1 = steps;  // produced steps [i0, i1)
    if (box) {
        // Restrict the major coordinate a + s*i to [lo, hi).
        long start = xMajor ? a.x : a.y, s = xMajor ? sx : sy;
        long lo = xMajor ? box->left : box->top, hi = xMajor ? box->right : box->bottom;
        long from = s > 0 ? lo - start : start - (hi - 1);
        long to = s > 0 ? hi - start : start - lo + 1;
        i0 = std::max(i0, from);
        i1 = std::min(i1, to);
    }
    if (first) *first = int(i0);
    for (long i = i0; i < i1; ++i) {
        // The minor coordinate is rounded to nearest; a tie goes to the smaller coordinate (the upper of
        // two pixels one above the other, the left of two side by side), whichever way the line runs, so a
        // line and its reverse light the same pixels but for their end points.
        const int s = xMajor ? sy : sx;
        long off = (2 * i * minor + steps - (s > 0 ? 1 : 0)) / (2 * steps);
        if (xMajor)
            out.push_back({LONG(a.x + sx * i), LONG(a.y + sy * off)});
        else
            out.push_back({LONG(a.x + sx * off), LONG(a.y + sy * i)});
    }
    return int(steps);
}

const PenTip& PenTipFor(int w) {
    // Every pen of a paint asks; the widths that occur are small and answered from a plain table.
    static const PenTip* small[64] = {};
    const bool isSmall = w >= 0 && w < 64;
    if (isSmall && small[w]) return *small[w];
    static std::map<int, std::unique_ptr<PenTip>> cache;
    auto& slot = cache[w];
    if (slot) return *slot;
    slot = std::make_unique<PenTip>();
    if (isSmall) small[w] = slot.get();
    PenTip& t = *slot;
    int lo = -(w / 2), hi = (w - 1) / 2;
    // A pixel belongs to the tip when its centre lies within sqrt(w*w - 1) / 2 of the tip's centre (which
    // lies between pixels for an even width): the round cap of the pen, in whole quarter pixels, so that
    // from width 3 on the corners of the square are cut off (a 3-pixel tip is a plus sign).
    const int c2 = (w % 2 == 0) ? -1 : 0;  // twice the centre's offset
    t.dy0 = lo;
    for (int dy = lo; dy <= hi; ++dy) {
        int a = hi + 1, b = lo - 1;
        for (int dx = lo; dx <= hi; ++dx) {
            const int ex = 2 * dx - c2, ey = 2 * dy - c2;
            if (ex * ex + ey * ey < w * w - 1 || (ex == 0 && ey == 0)) {
                a = std::min(a, dx);
                b = std::max(b, dx);
            }
        }
        t.lo.push_back(a);
        t.hi.push_back(b);
    }
    t.square = std::all_of(t.lo.begin(), t.lo.end(), [lo](int v) { return v == lo; }) &&
               std::all_of(t.hi.begin(), t.hi.end(), [hi](int v) { return v == hi; });
    return t;
}

namespace {

// The left inset of every row of an ellipse in a box w x h: the curve runs through the centres of the
// box's outermost pixels (centre ((w-1)/2, (h-1)/2), half axes (w-1)/2 and (h-1)/2). Where the curve is
// flat, each column takes the row nearest to it; where it is steep, each row takes the column nearest
// to it; a tie goes outwards. A row reaches out to the furthest outline pixel it holds (or below it).
// Computed for the upper left quarter and mirrored, so the shape is symmetric.
void ellipseInsets(int w, int h, std::vector<int>& inset) {
    inset.assign(size_t(h), (w - 1) / 2);
    const double a = (w - 1) / 2.0, b = (h - 1) / 2.0;
    const int half = (h + 1) / 2, cols = (w + 1) / 2;
    // Steep rows: the column nearest the curve.
    for (int i = 0; i < half; ++i) {
        const double v = b - i;  // the row's height above the centre
        const double u = b > 0 ? a * std::sqrt(std::max(0.0, 1.0 - (v * v) / (b * b))) : a;
        if (b * b * u >= a * a * v) inset[size_t(i)] = std::min(inset[size_t(i)], int(std::ceil(a - u - 0.5 - 1e-9)));
    }
    // Flat columns: the row nearest the curve; every row from it down reaches this column.
    for (int c = 0; c < cols; ++c) {
        const double u = a - c;  // the column's distance left of the centre
        const double v = a > 0 ? b * std::sqrt(std::max(0.0, 1.0 - (u * u) / (a * a))) : b;
        if (b * b * u > a * a * v) continue;
        for (int i = std::max(0, int(std::ceil(b - v - 0.5 - 1e-9))); i < half; ++i)
            inset[size_t(i)] = std::min(inset[size_t(i)], c);
    }
    // The curve reaches the box's left and right edges at its middle (between two rows for an even
    // height, where neither rule need pick the edge column): the middle rows always do.
    inset[size_t(half - 1)] = 0;
    for (int i = 0; i < half; ++i) inset[size_t(h - 1 - i)] = inset[size_t(i)];
}

}  // namespace

void ShapeRows(int l, int t, int r, int b, int ew, int eh, std::vector<RowRange>& rows) {
    rows.clear();
    int w = r - l, h = b - t;
    if (w <= 0 || h <= 0) return;
    ew = std::clamp(ew, 0, w);
    eh = std::clamp(eh, 0, h);
    if (ew < 2 || eh < 2) ew = eh = 0;
    rows.resize(size_t(h));
    int top = eh / 2, bottom = eh - eh / 2;  // corner rows taken from the ellipse's upper and lower parts
    std::vector<int> corner;
    if (eh) ellipseInsets(ew, eh, corner);
    for (int i = 0; i < h; ++i) {
        int inset = 0;
        if (eh) {
            if (i < top)
                inset = corner[size_t(i)];
            else if (i >= h - bottom)
                inset = corner[size_t(i - (h - eh))];
        }
        rows[size_t(i)] = {l + inset, r - 1 - inset};
    }
}

void ShapeBoundary(const std::vector<RowRange>& rows, int top, SpanSet& out) {
    size_t n = rows.size();
    for (size_t i = 0; i < n; ++i) {
        const RowRange& row = rows[i];
        int y = top + int(i);
        if (row.x0 > row.x1) continue;
        if (i == 0 || i + 1 == n) {
            out.add(y, row.x0, row.x1 + 1);
            continue;
        }
        int in0 = std::max({row.x0 + 1, rows[i - 1].x0, rows[i + 1].x0});
        int in1 = std::min({row.x1 - 1, rows[i - 1].x1, rows[i + 1].x1});
        if (in0 > in1) {
            out.add(y, row.x0, row.x1 + 1);
        } else {
            out.add(y, row.x0, in0);
            out.add(y, in1 + 1, row.x1 + 1);
        }
    }
}

void ShapeInterior(const std::vector<RowRange>& rows, int top, SpanSet& out) {
    size_t n = rows.size();
    for (size_t i = 1; i + 1 < n; ++i) {
        const RowRange& row = rows[i];
        int in0 = std::max({row.x0 + 1, rows[i - 1].x0, rows[i + 1].x0});
        int in1 = std::min({row.x1 - 1, rows[i - 1].x1, rows[i + 1].x1});
        if (in0 <= in1) out.add(top + int(i), in0, in1 + 1);
    }
}

void ShapeAll(const std::vector<RowRange>& rows, int top, SpanSet& out) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].x0 <= rows[i].x1) out.add(top + int(i), rows[i].x0, rows[i].x1 + 1);
}

namespace {

// ceil(p / q) for q > 0.
long long ceilDiv(long long p, long long q) {
    return p >= 0 ? (p + q - 1) / q : -((-p) / q);
}

}  // namespace

void PolygonFill(const POINT* pts, int n, int top, int bottom, SpanSet& out) {
    if (n < 3) return;
    long ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < n; ++i) {
        ymin = std::min<long>(ymin, pts[i].y);
        ymax = std::max<long>(ymax, pts[i].y);
    }
    ymin = std::max<long>(ymin, top);
    ymax = std::min<long>(ymax, bottom);
    InlineVector<long long, 16> xs;  // the crossings of one row; a few for the usual polygon
    for (long y = ymin; y < ymax; ++y) {
        xs.clear();
        for (int i = 0; i < n; ++i) {
            POINT p = pts[i], q = pts[(i + 1) % n];
            if (p.y == q.y) continue;
            if (p.y > q.y) std::swap(p, q);
            if (y < p.y || y >= q.y) continue;
            // Crossing at x = p.x + (y - p.y)(q.x - p.x)/(q.y - p.y); the first covered pixel is its ceiling.
            long long num = (long long)(y - p.y) * (q.x - p.x);
            long long den = q.y - p.y;
            xs.push_back(p.x + ceilDiv(num, den));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            if (xs[k] < xs[k + 1]) out.add(int(y), int(xs[k]), int(xs[k + 1]));
    }
}

}  // namespace plat::gdi
