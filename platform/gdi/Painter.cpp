// Painter: clipped span writes with mix modes and coverage blending.
#include "gdi/Painter.h"

#include <algorithm>
#include <cwchar>

namespace plat::gdi {

namespace {

// 32-bit fill at the C library's memset speed: wmemset stores 4-byte units on this platform.
static_assert(sizeof(wchar_t) == 4, "wide characters are 32-bit here");
inline void fill32(uint32_t* d, int n, uint32_t v) {
    if (n >= 16)
        std::wmemset(reinterpret_cast<wchar_t*>(d), static_cast<wchar_t>(v), size_t(n));
    else
        std::fill_n(d, n, v);
}

// d + (px - d) * c / 255 for each of n pixels with coverage c, rounded; red and blue side by side in
// one word. Exact at c = 0 (d stays) and c = 255 (px), so it needs no branches and vectorises.
inline void BlendRun(uint32_t* d, const uint8_t* cov, int n, uint32_t px) {
    const uint32_t srb = px & 0x00FF00FF, sg = (px >> 8) & 0xFF;
    for (int i = 0; i < n; ++i) {
        const uint32_t c = cov[i], k = 255 - c, v = d[i];
        uint32_t rb = (v & 0x00FF00FF) * k + srb * c + 0x00800080;
        uint32_t g = ((v >> 8) & 0xFF) * k + sg * c + 0x80;
        rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
        g = ((g + (g >> 8)) >> 8) & 0xFF;
        d[i] = rb | (g << 8);
    }
}

}  // namespace

void MixRun(uint32_t* d, int n, uint32_t px, int rop2) {
    constexpr uint32_t M = 0x00FFFFFF;
    switch (rop2) {
    case R2_COPYPEN: fill32(d, n, px); return;
    case R2_NOP: return;
    case R2_BLACK: fill32(d, n, 0u); return;
    case R2_WHITE: fill32(d, n, M); return;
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
    uint32_t* r = row(y);
    clipped(y, x0, x1, [&](int a, int b) { MixRun(r + a, b - a, px, rop2); });
}

void Painter::rect(const RECT& rc, uint32_t px, int rop2) {
    const RECT& box = clip_.box();
    int top = std::max<int>(rc.top, box.top), bottom = std::min<int>(rc.bottom, box.bottom);
    if (rc.left >= rc.right || top >= bottom) return;
    for (const RECT& c : clip_.rects()) {
        if (c.bottom <= top) continue;
        if (c.top >= bottom) break;
        int a = std::max<int>(rc.left, c.left), b = std::min<int>(rc.right, c.right);
        if (a >= b) continue;
        int y0 = std::max<int>(top, c.top), y1 = std::min<int>(bottom, c.bottom);
        if (a == 0 && b == s_.width && s_.stride == s_.width) {
            // Whole rows of a packed surface are one run.
            MixRun(row(y0), (y1 - y0) * s_.width, px, rop2);
            continue;
        }
        for (int y = y0; y < y1; ++y) MixRun(row(y) + a, b - a, px, rop2);
    }
}

void Painter::spans(const SpanSet& set, uint32_t px, int rop2) {
    for (const Span& s : set.spans()) span(s.y, s.x0, s.x1, px, rop2);
}

void Painter::mask(int x, int y, const uint8_t* bits, int w, int h, int pitch, uint32_t px) {
    const RECT& box = clip_.box();
    if (x >= box.right || x + w <= box.left || y >= box.bottom || y + h <= box.top) return;
    if (clip_.rects().size() == 1) {
        // A rectangular clip (the usual case for text): cut the mask to it once.
        const int x0 = std::max<int>(x, box.left), x1 = std::min<int>(x + w, box.right);
        const int y0 = std::max<int>(y, box.top), y1 = std::min<int>(y + h, box.bottom);
        for (int yy = y0; yy < y1; ++yy)
            BlendRun(row(yy) + x0, bits + ptrdiff_t(yy - y) * pitch + (x0 - x), x1 - x0, px);
        return;
    }
    for (int j = 0; j < h; ++j) {
        int yy = y + j;
        if (yy < box.top || yy >= box.bottom) continue;
        const uint8_t* m = bits + ptrdiff_t(j) * pitch;
        uint32_t* d = row(yy);
        clipped(yy, x, x + w, [&](int a, int b) { BlendRun(d + a, m + (a - x), b - a, px); });
    }
}

}  // namespace plat::gdi
