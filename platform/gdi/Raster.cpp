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
        // The minor coordinate is rounded to nearest, halves away from a.
        long off = (2 * i * minor + steps) / (2 * steps);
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
    double c = (w % 2 == 0) ? -0.5 : 0.0;  // centre of an even tip lies between pixels
    double r2 = (w / 2.0) * (w / 2.0) + 1e-9;
    t.dy0 = lo;
    for (int dy = lo; dy <= hi; ++dy) {
        int a = hi + 1, b = lo - 1;
        for (int dx = lo; dx <= hi; ++dx) {
            double ex = dx - c, ey = dy - c;
            if (ex * ex + ey * ey <= r2) {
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

// Left x of row i of an ellipse filling a box w x h (pixel-centre test), never empty.
int ellipseRowLeft(int w, int h, int i) {
    double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
    double rx = w / 2.0, ry = h / 2.0;
    double d = (i - cy) / ry;
    double hw = rx * std::sqrt(std::max(0.0, 1.0 - d * d));
    int x0 = int(std::ceil(cx - hw - 1e-9));
    return std::min(std::max(x0, 0), (w - 1) / 2);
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
    for (int i = 0; i < h; ++i) {
        int inset = 0;
        if (eh) {
            if (i < top)
                inset = ellipseRowLeft(ew, eh, i);
            else if (i >= h - bottom)
                inset = ellipseRowLeft(ew, eh, i - (h - eh));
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
