// Canvas test surface.
#include "Canvas.h"

#include <algorithm>
#include <random>

namespace gditest {

namespace {
// Swaps red and blue: a COLORREF keeps red in the low byte, a pixel keeps it in bits 16 to 23. The
// top byte becomes 0.
uint32_t toPixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
}  // namespace

Canvas::Canvas(int w, int h, COLORREF fill) : w_(w), h_(h), px_(size_t(w) * size_t(h), toPixel(fill)) {
    // The surface points into px_'s buffer, so px_ must keep its size for the canvas's lifetime.
    s_ = {px_.data(), w, h, w};
    dc_ = plat::gdi::CreateSurfaceDC(&s_, POINT{0, 0}, nullptr);
}

Canvas::~Canvas() { plat::gdi::DeleteSurfaceDC(dc_); }

COLORREF Canvas::at(int x, int y) const {
    // No bounds check, so callers must stay inside the canvas. The pixel's top byte is ignored.
    uint32_t p = px_[size_t(y) * size_t(w_) + size_t(x)];
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

void Canvas::clear(COLORREF c) {
    s_.write({0, 0, w_, h_});
    std::fill(px_.begin(), px_.end(), toPixel(c));
}

void Canvas::load(const std::vector<uint32_t>& px) {
    s_.write({0, 0, w_, h_});
    // A shorter px leaves the remaining pixels as they were; extra ones are ignored. Top bytes are
    // kept.
    std::copy_n(px.begin(), std::min(px.size(), px_.size()), px_.begin());
}

int Canvas::count(COLORREF c, const RECT* r) const {
    RECT a = r ? *r : RECT{0, 0, w_, h_};
    int n = 0;
    // Clamped because at() does not check its coordinates.
    for (int y = std::max<int>(0, a.top); y < std::min<int>(h_, a.bottom); ++y)
        for (int x = std::max<int>(0, a.left); x < std::min<int>(w_, a.right); ++x)
            if (at(x, y) == c) ++n;
    return n;
}

RECT Canvas::boundsNot(COLORREF c) const {
    // Starts inside out, so the first differing pixel sets all four edges; with none, left stays
    // at or beyond right.
    RECT b{w_, h_, 0, 0};
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y) != c) {
                b.left = std::min<LONG>(b.left, x);
                b.top = std::min<LONG>(b.top, y);
                b.right = std::max<LONG>(b.right, x + 1);
                b.bottom = std::max<LONG>(b.bottom, y + 1);
            }
    if (b.left >= b.right) b = {0, 0, 0, 0};
    return b;
}

std::string Canvas::ascii(COLORREF background, RECT r) const {
    std::string s;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) s += at(x, y) == background ? '.' : '#';
        s += '\n';
    }
    return s;
}

std::vector<uint32_t> Noise(int w, int h, unsigned seed) {
    // The same seed gives the same pixels on every run.
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (uint32_t& p : px) p = rng();
    return px;
}

uint32_t RoundedMix(uint32_t d, int c, uint32_t s) {
    if (c == 0) return d;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t x = ((d >> shift) & 0xFF) * uint32_t(255 - c) + ((s >> shift) & 0xFF) * uint32_t(c);
        // Rounds x / 255 to the nearest integer: d 0, s 3, c 128 give x = 384 and 1023 / 510 = 2,
        // where 384 / 255 would truncate to 1.
        out |= ((2 * x + 255) / 510) << shift;
    }
    return out;
}

}  // namespace gditest
