// MoveBlock: moves pixels on a surface as a copy would, or, for rows moved straight up or down on a
// surface whose rows may move, by rotating the row table.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "gdi/PlainPaths.h"
#include "gdi/Region.h"
#include "gdi/surface.h"

namespace plat::gdi {

namespace {

void CopyPixels(uint32_t* to, const uint32_t* from, int n) { std::memcpy(to, from, size_t(n) * sizeof(uint32_t)); }

// Row by row, in the order that reads each source row before it is written (bottom up when the pixels
// move down). A move within the rows (dy == 0) takes each source row whole first, so that one span's
// writes cannot reach another's source.
void CopyBlock(uint32_t* const* rows, const Region& dst, int dx, int dy) {
    const RECT b = dst.box();
    const int bw = b.right - b.left;
    std::vector<uint32_t> line(dy == 0 ? size_t(bw) : 0);
    for (int i = 0; i < b.bottom - b.top; ++i) {
        const int y = dy > 0 ? b.bottom - 1 - i : b.top + i;
        const uint32_t* src = rows[y - dy] + (b.left - dx);
        bool read = false;
        for (const RECT& r : dst.rects()) {
            if (y < r.top || y >= r.bottom) continue;
            if (dy == 0 && !read) {
                CopyPixels(line.data(), src, bw);
                read = true;
            }
            CopyPixels(rows[y] + r.left, (dy == 0 ? line.data() : src) + (r.left - b.left), int(r.right - r.left));
        }
    }
}

// The rows of block r take the rows dy below (dy < 0) or above them, by rotating the row pointers of the
// band the move spans (the block's rows and its source rows, n = |dy| more) by dy: whole rows move, at
// the cost of one pointer each. Then the pixels that must keep their place are put back: the band's
// pixels left and right of the block, and the n uncovered rows (sources that are no destination).
// Needs n < the block's height.
//
// Band row i counts from the uncovered end (i < n: uncovered; i >= n: the block, taking row i - n). After
// the rotation row i holds what was row i - n (wrapping round), so row i's own old pixels are in row
// i + n; those of the last n rows went round to the uncovered rows, which are written first, so they are
// kept aside before the rotation.
void RotateRows(uint32_t** table, int width, const RECT& r, int dy) {
    const int n = std::abs(dy), band = int(r.bottom - r.top) + n;
    const int top = dy > 0 ? int(r.top) - n : int(r.top);
    auto row = [&](int i) { return dy > 0 ? table[top + i] : table[top + band - 1 - i]; };
    // A row's pixels left and right of the block (its strip): the left part of `left` pixels, the right
    // one of width - right; kept aside, the two parts lie end to end.
    const int left = int(r.left), right = int(r.right), outside = width - (right - left);
    auto strip = [&](uint32_t* toLeft, uint32_t* toRight, const uint32_t* fromLeft, const uint32_t* fromRight) {
        if (left > 0) CopyPixels(toLeft, fromLeft, left);
        if (right < width) CopyPixels(toRight, fromRight, width - right);
    };
    std::unique_ptr<uint32_t[]> kept(new uint32_t[size_t(n) * size_t(outside)]);
    for (int k = 0; k < n; ++k) {
        uint32_t* to = &kept[size_t(k) * size_t(outside)];
        const uint32_t* from = row(band - n + k);
        strip(to, to + left, from, from + right);
    }
    if (dy > 0)
        std::rotate(table + top, table + top + band - n, table + top + band);
    else
        std::rotate(table + top, table + top + n, table + top + band);
    for (int i = 0; i < n; ++i) CopyPixels(row(i), row(i + n), width);
    for (int i = n; i < band - n; ++i) strip(row(i), row(i) + right, row(i + n), row(i + n) + right);
    for (int i = band - n; i < band; ++i) {
        const uint32_t* from = &kept[size_t(i - (band - n)) * size_t(outside)];
        strip(row(i), row(i) + right, from, from + left);
    }
}

}  // namespace

void MoveBlock(Surface& s, const Region& dst, int dx, int dy) {
    if (dst.empty() || (dx == 0 && dy == 0)) return;
    uint32_t* const* rows = s.write(dst.box());
    if (dx == 0 && s.movable_ && !PlainPaths() && dst.rects().size() == 1) {
        // Rotating touches the band's pixels outside the block (n rows of them twice: kept aside), the n
        // uncovered rows and one pointer per row; the copy touches the block. A short move of a wide block
        // (a list scrolled by a row) rotates; a long one (a page) copies.
        const RECT& r = dst.box();
        const long long n = std::abs(dy), h = r.bottom - r.top, w = r.right - r.left;
        const long long rotation = (s.width - w) * (h + 2 * n) + n * s.width + h + n;
        if (n < h && rotation < w * h) {
            RotateRows(s.rows_.data(), s.width, r, dy);
            return;
        }
    }
    CopyBlock(rows, dst, dx, dy);
}

}  // namespace plat::gdi
