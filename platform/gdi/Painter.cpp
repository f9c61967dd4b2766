// Painter: clipped span writes with mix modes and coverage blending.
#include "gdi/Painter.h"

#include <algorithm>
#include <cstring>

#include "gdi/GlyphBlend.h"

#include "gdi/PlainPaths.h"
#include "gdi/RowFill.h"

namespace plat::gdi {

void MixRun(uint32_t* d, int n, uint32_t px, int rop2) {
    constexpr uint32_t M = 0x00FFFFFF;
    switch (rop2) {
    case R2_COPYPEN: FillRun(d, n, px); return;
    case R2_NOP: return;
    case R2_BLACK: FillRun(d, n, 0u); return;
    case R2_WHITE: FillRun(d, n, M); return;
    case R2_NOT:
        for (int i = 0; i < n; ++i) d[i] = ~d[i] & M;
        return;
    case R2_XORPEN:
        for (int i = 0; i < n; ++i) d[i] = (d[i] ^ px) & M;
        return;
    case R2_NOTXORPEN:
        for (int i = 0; i < n; ++i) d[i] = ~(d[i] ^ px) & M;
        return;
    default: break;
    }
    // Any other mode: rop2 - 1 is the truth table over (pen, destination) bits, indexed P*2 + D.
    unsigned t = unsigned(rop2 - 1) & 15;
    for (int i = 0; i < n; ++i) {
        uint32_t D = d[i], P = px, r = 0;
        if (t & 8) r |= P & D;
        if (t & 4) r |= P & ~D;
        if (t & 2) r |= ~P & D;
        if (t & 1) r |= ~P & ~D;
        d[i] = r & M;
    }
}

void Painter::span(int y, int x0, int x1, uint32_t px, int rop2) {
    if (x0 >= x1) return;
    writes({x0, y, x1, y + 1});
    // The row is looked up only for pieces inside the clip (y may lie outside the surface).
    clipped(y, x0, x1, [&](int a, int b) { MixRun(row(y) + a, b - a, px, rop2); });
}

namespace {
// The value a mix mode stores whatever the destination, or false when it reads the destination.
bool StoredValue(int rop2, uint32_t px, uint32_t* v) {
    switch (rop2) {
    case R2_COPYPEN: *v = px; return true;
    case R2_BLACK: *v = 0; return true;
    case R2_WHITE: *v = 0x00FFFFFF; return true;
    default: return false;
    }
}
}  // namespace

void Painter::block(int a, int y0, int b, int y1, uint32_t px, int rop2) {
    uint32_t v;
    if (StoredValue(rop2, px, &v)) {
        // Plain fills (nearly every rectangle) without the mode switch per row.
        FillRows(rows_ + y0, a, b - a, y1 - y0, v);
        return;
    }
    mixBlock(a, y0, b, y1, px, rop2);
}

void Painter::mixBlock(int a, int y0, int b, int y1, uint32_t px, int rop2) {
    for (int y = y0; y < y1; ++y) MixRun(row(y) + a, b - a, px, rop2);
}

void Painter::frame(const RECT& out, const RECT& in, uint32_t px, const uint32_t* inside, int rop2) {
    if (inside) rect(in, *inside, rop2);
    rect({out.left, out.top, out.right, in.top}, px, rop2);
    rect({out.left, in.bottom, out.right, out.bottom}, px, rop2);
    rect({out.left, in.top, in.left, in.bottom}, px, rop2);
    rect({in.right, in.top, out.right, in.bottom}, px, rop2);
}

void Painter::rect(const RECT& rc, uint32_t px, int rop2) {
    const RECT& box = clip_.box();
    const int top = std::max<int>(rc.top, box.top), bottom = std::min<int>(rc.bottom, box.bottom);
    if (rc.left >= rc.right || top >= bottom) return;
    if (clip_.rects().size() == 1) {
        // A rectangular clip is its box: one intersection, no bands to walk.
        const int a = std::max<int>(rc.left, box.left), b = std::min<int>(rc.right, box.right);
        if (a >= b) return;
        const RECT area{a, top, b, bottom};
        uint32_t v;
        if (s_.solids && !PlainPaths() && StoredValue(rop2, px, &v)) {
            // Only the pieces not known to hold v already are stored; none, and nothing is written.
            RECT pending[SolidAreas::kMaxPieces];
            const int n = s_.solids->pending(area, v, pending);
            if (n == 0) return;
            writes(area);
            for (int i = 0; i < n; ++i) {
                const RECT& p = pending[i];
                block(p.left, p.top, p.right, p.bottom, v, R2_COPYPEN);
            }
            s_.solids->filled(area, v);
            return;
        }
        writes(area);
        if (rop2 == R2_COPYPEN) {
            // Nearly every fill: a block of rows in the pen's value, stored at once.
            FillRows(rows_ + top, a, b - a, bottom - top, px);
            return;
        }
        block(a, top, b, bottom, px, rop2);
        return;
    }
    writes({rc.left, top, rc.right, bottom});
    bandedRect(rc, top, bottom, px, rop2);
}

void Painter::bandedRect(const RECT& rc, int top, int bottom, uint32_t px, int rop2) {
    // Bottoms never decrease along the clip's rectangles: start at the first band reaching below top.
    const RectList& rects = clip_.rects();
    const RECT* first =
        std::partition_point(rects.begin(), rects.end(), [top](const RECT& c) { return c.bottom <= top; });
    for (const RECT* it = first; it != rects.end(); ++it) {
        const RECT& c = *it;
        if (c.top >= bottom) break;
        int a = std::max<int>(rc.left, c.left), b = std::min<int>(rc.right, c.right);
        if (a >= b) continue;
        block(a, std::max<int>(top, c.top), b, std::min<int>(bottom, c.bottom), px, rop2);
    }
}

void Painter::spans(const SpanSet& set, uint32_t px, int rop2, int dx, int dy) {
    if (set.empty()) return;
    const RECT sb = set.bounds();
    const RECT moved{sb.left + dx, sb.top + dy, sb.right + dx, sb.bottom + dy};
    writes(moved);
    if (clip_.rects().size() == 1) {
        const RECT& box = clip_.box();
        uint32_t v = 0;
        const bool store = StoredValue(rop2, px, &v);
        auto put = [&](uint32_t* d, int n) {
            if (!store) {
                MixRun(d, n, px, rop2);
            } else if (n <= 4) {
                // Outlines of round shapes are runs of a pixel or a few.
                for (int i = 0; i < n; ++i) d[i] = v;
            } else {
                FillRun(d, n, v);
            }
        };
        if (moved.left >= box.left && moved.top >= box.top && moved.right <= box.right && moved.bottom <= box.bottom) {
            // The whole set inside the clip (a button, a mark): no span needs cutting.
            for (const Span& s : set.spans()) put(row(s.y + dy) + s.x0 + dx, s.x1 - s.x0);
            return;
        }
        // A rectangular clip: each span is cut to the box, without looking up its band.
        for (const Span& s : set.spans()) {
            const int y = s.y + dy;
            if (y < box.top || y >= box.bottom) continue;
            const int a = std::max<int>(s.x0 + dx, box.left), b = std::min<int>(s.x1 + dx, box.right);
            if (a < b) put(row(y) + a, b - a);
        }
        return;
    }
    // A clip of several rectangles: each span is cut by its band (the set's box is written above).
    for (const Span& s : set.spans()) {
        const int y = s.y + dy;
        clipped(y, s.x0 + dx, s.x1 + dx, [&](int a, int b) { MixRun(row(y) + a, b - a, px, rop2); });
    }
}

void Painter::mask(int x, int y, const uint8_t* bits, int w, int h, int pitch, uint32_t px) {
    const RECT& box = clip_.box();
    if (x >= box.right || x + w <= box.left || y >= box.bottom || y + h <= box.top) return;
    writes({x, y, x + w, y + h});
    if (clip_.rects().size() == 1) {
        // A rectangular clip (the usual case for text): cut the mask to it once.
        BlendMaskInRect(s_, box, x, y, bits, w, h, pitch, px);
        return;
    }
    for (int j = 0; j < h; ++j) {
        int yy = y + j;
        if (yy < box.top || yy >= box.bottom) continue;
        const uint8_t* m = bits + ptrdiff_t(j) * pitch;
        uint32_t* d = row(yy);
        clipped(yy, x, x + w,
                [&](int a, int b) { BlendMaskRows(&d, a, m + (a - x), 0, b - a, 1, px, a + 8 <= s_.width); });
    }
}

}  // namespace plat::gdi
