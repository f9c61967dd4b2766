// GradientFill: rectangles blended from one colour to another across or down, stored row by row.
#include <algorithm>
#include <cstring>

#include "gdi/RowFill.h"
#include "gdi/internal.h"

using namespace plat::gdi;

namespace {

// The pixels of a blend over n columns or rows: the first has colour a, the last colour b.
class Blend {
public:
    Blend(const TRIVERTEX& a, const TRIVERTEX& b, int n) : n_(n) {
        const int from[3] = {a.Red >> 8, a.Green >> 8, a.Blue >> 8};
        const int to[3] = {b.Red >> 8, b.Green >> 8, b.Blue >> 8};
        for (int c = 0; c < 3; ++c) {
            c0_[c] = from[c];
            d_[c] = to[c] - from[c];
        }
    }

    // Whether every pixel has the first colour.
    bool constant() const { return n_ <= 1 || (d_[0] == 0 && d_[1] == 0 && d_[2] == 0); }

    // Pixel i (0 <= i < n); the offset from the first colour is rounded towards zero.
    uint32_t at(int i) const {
        int v[3];
        for (int c = 0; c < 3; ++c) v[c] = n_ > 1 ? c0_[c] + d_[c] * i / (n_ - 1) : c0_[c];
        return uint32_t(v[0]) << 16 | uint32_t(v[1]) << 8 | uint32_t(v[2]);
    }

private:
    int c0_[3], d_[3];
    int n_;
};

// One rectangle, r in surface coordinates (ordered, not empty), first the colour of its left or top edge.
void FillGradientRect(const Surface& s, const Region& clip, const RECT& r, const TRIVERTEX& first,
                      const TRIVERTEX& last, bool vertical) {
    const RECT& box = clip.box();
    const RECT cut{std::max(r.left, box.left), std::max(r.top, box.top), std::min(r.right, box.right),
                   std::min(r.bottom, box.bottom)};
    if (cut.left >= cut.right || cut.top >= cut.bottom) return;
    const Blend blend(first, last, vertical ? r.bottom - r.top : r.right - r.left);
    constexpr int kChunk = 256;
    uint32_t across[kChunk];
    for (const RECT& c : clip.rects()) {
        if (c.top >= cut.bottom) break;
        const int a = std::max(cut.left, c.left), b = std::min(cut.right, c.right);
        const int y0 = std::max(cut.top, c.top), y1 = std::min(cut.bottom, c.bottom);
        if (a >= b || y0 >= y1) continue;
        uint32_t* const* const rows = s.write({a, y0, b, y1});
        if (blend.constant()) {
            // One colour (a single row or column, or both corners alike): a plain block.
            FillRows(rows + y0, a, b - a, y1 - y0, blend.at(0));
            continue;
        }
        if (vertical) {
            // One colour per row.
            for (int y = y0; y < y1; ++y) FillRun(rows[y] + a, b - a, blend.at(y - r.top));
            continue;
        }
        // One colour per column: a run of columns worked out once, copied into every row.
        for (int x = a; x < b; x += kChunk) {
            const int n = std::min(kChunk, b - x);
            for (int i = 0; i < n; ++i) across[i] = blend.at(x + i - r.left);
            for (int y = y0; y < y1; ++y)
                std::memcpy(rows[y] + x, across, size_t(n) * sizeof(uint32_t));
        }
    }
}

}  // namespace

BOOL WINAPI GradientFill(HDC hdc, PTRIVERTEX pVertex, ULONG nVertex, PVOID pMesh, ULONG nMesh, ULONG ulMode) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    if (!dc || (ulMode != GRADIENT_FILL_RECT_H && ulMode != GRADIENT_FILL_RECT_V)) return FALSE;
    if (nMesh > 0 && (!pVertex || !pMesh)) return FALSE;
    const auto* rects = static_cast<const GRADIENT_RECT*>(pMesh);
    for (ULONG i = 0; i < nMesh; ++i)
        if (rects[i].UpperLeft >= nVertex || rects[i].LowerRight >= nVertex) return FALSE;
    if (!HasPixels(*dc)) return TRUE;
    const bool vertical = ulMode == GRADIENT_FILL_RECT_V;
    const Region& clip = dc->clip();
    for (ULONG i = 0; i < nMesh; ++i) {
        const TRIVERTEX& u = pVertex[rects[i].UpperLeft];
        const TRIVERTEX& l = pVertex[rects[i].LowerRight];
        const RECT r = ToSurface(*dc, RECT{u.x, u.y, l.x, l.y});
        if (r.left >= r.right || r.top >= r.bottom) continue;
        // The blend runs from the vertex on the left (or top) whichever corner it was given as.
        const bool swap = vertical ? l.y < u.y : l.x < u.x;
        FillGradientRect(*dc->surface, clip, r, swap ? l : u, swap ? u : l, vertical);
    }
    return TRUE;
}
