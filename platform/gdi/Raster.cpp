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

namespace {

// Adds the runs of set bits of m (bit i: column x0 + i) in row y to out, left to right.
void addRuns(uint64_t m, int y, int x0, SpanSet& out) {
    while (m) {
        const int a = std::countr_zero(m);
        const uint64_t rest = m + (m & -m);  // the lowest run of ones carried away
        const int b = rest ? std::countr_zero(rest) : 64;
        out.add(y, x0 + a, x0 + b);
        m &= rest;
    }
}

}  // namespace

bool SmallPolygon(const POINT* pts, int n, int top, int bottom, bool outline, bool fill, bool merge, SpanSet& on,
                  SpanSet& inside) {
    constexpr int kRows = 64;
    if (n < 2 || n > kSmallPolygonPoints) return false;
    long long x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min<long long>(x0, pts[i].x);
        x1 = std::max<long long>(x1, pts[i].x);
        y0 = std::min<long long>(y0, pts[i].y);
        y1 = std::max<long long>(y1, pts[i].y);
    }
    // Columns x0 .. x1 are bits 0 .. 62, rows y0 .. y1 entries 0 .. 63.
    if (x1 - x0 >= 63 || y1 - y0 >= kRows) return false;
    const int left = int(x0), first = int(y0), rows = int(y1 - y0) + 1;
    uint64_t lineBits[kRows], fillBits[kRows];
    std::fill_n(lineBits, rows, 0);
    std::fill_n(fillBits, rows, 0);
    if (outline) {
        // Each segment's pixels as LinePixels gives them (end point left out): the minor coordinate at
        // step i is (2 i minor + steps) / (2 steps), kept as a quotient and a remainder.
        for (int k = 0; k < n; ++k) {
            const POINT a = pts[k], b = pts[k + 1 < n ? k + 1 : 0];
            const long dx = long(b.x) - a.x, dy = long(b.y) - a.y;
            const long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
            const bool xMajor = adx >= ady;
            const long steps = xMajor ? adx : ady, twoMinor = 2 * (xMajor ? ady : adx), twoSteps = 2 * steps;
            const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
            int x = int(a.x) - left, y = int(a.y) - first;
            long r = steps;
            for (long i = 0; i < steps; ++i) {
                lineBits[y] |= uint64_t(1) << x;
                if (xMajor) x += sx; else y += sy;
                r += twoMinor;
                if (r >= twoSteps) {
                    r -= twoSteps;
                    if (xMajor) y += sy; else x += sx;
                }
            }
        }
    }
    if (fill && n >= 3) {
        const long from = std::max<long>(first, top), to = std::min<long>(long(y1), bottom);
        for (long y = from; y < to; ++y) {
            long long xs[kSmallPolygonPoints];
            int count = 0;
            for (int k = 0; k < n; ++k) {
                POINT p = pts[k], q = pts[k + 1 < n ? k + 1 : 0];
                if (p.y == q.y) continue;
                if (p.y > q.y) std::swap(p, q);
                if (y < p.y || y >= q.y) continue;
                const long long x = p.x + ceilDiv((long long)(y - p.y) * (q.x - p.x), q.y - p.y);
                int j = count++;
                for (; j > 0 && xs[j - 1] > x; --j) xs[j] = xs[j - 1];
                xs[j] = x;
            }
            uint64_t m = 0;
            for (int k = 0; k + 1 < count; k += 2)
                if (xs[k] < xs[k + 1])
                    m |= ((uint64_t(1) << (xs[k + 1] - left)) - 1) & ~((uint64_t(1) << (xs[k] - left)) - 1);
            fillBits[y - first] = m;
        }
    }
    for (int j = 0; j < rows; ++j) {
        const int y = first + j;
        if (merge) {
            addRuns(fillBits[j] | lineBits[j], y, left, inside);
            continue;
        }
        addRuns(lineBits[j], y, left, on);
        addRuns(fillBits[j] & ~lineBits[j], y, left, inside);
    }
    return true;
}

}  // namespace plat::gdi
