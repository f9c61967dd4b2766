// Painter: writes spans, rectangles and glyph masks into a surface through a clip region and a mix mode.
#pragma once

#include <cstdint>

#include "gdi/Region.h"
#include "gdi/SpanSet.h"
#include "gdi/surface.h"

namespace plat::gdi {

// COLORREF (0x00BBGGRR) to a framebuffer pixel (0x00RRGGBB) and back.
inline uint32_t ToPixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
inline COLORREF ToColorRef(uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }

// Applies the binary mix mode rop2 (R2_*) of pen pixel px to n destination pixels.
void MixRun(uint32_t* d, int n, uint32_t px, int rop2);

class Painter {
public:
    // All coordinates are surface coordinates; clip must lie inside the surface.
    Painter(const Surface& s, const Region& clip) : s_(s), clip_(clip) {}

    void span(int y, int x0, int x1, uint32_t px, int rop2);
    void rect(const RECT& r, uint32_t px, int rop2);
    // The frame out less in (in inside out and not empty) in px and, when inside is given, in in that
    // value, each pixel once: the inside is filled and the four strips around it are painted.
    void frame(const RECT& out, const RECT& in, uint32_t px, const uint32_t* inside, int rop2);
    // The set's pixels moved by dx, dy.
    void spans(const SpanSet& set, uint32_t px, int rop2, int dx = 0, int dy = 0);
    // Blends an 8-bit coverage mask (w x h, pitch bytes per row) at (x, y) in colour px.
    void mask(int x, int y, const uint8_t* bits, int w, int h, int pitch, uint32_t px);

    // Calls fn(y, x0, x1) for each clipped piece of the span [x0, x1) of row y.
    template <class Fn>
    void clipped(int y, int x0, int x1, Fn&& fn) {
        const RECT *f, *l;
        clip_.row(y, hint_, &f, &l);
        for (; f != l; ++f) {
            if (f->left >= x1) break;
            int a = x0 > f->left ? x0 : int(f->left);
            int b = x1 < f->right ? x1 : int(f->right);
            if (a < b) fn(a, b);
        }
    }

private:
    // Each entry reports the area it writes to the surface first, which hands back the pixels.
    void writes(const RECT& area) { rows_ = s_.write(area); }
    uint32_t* row(int y) const { return rows_[y]; }

    // Fills columns [a, b) of rows [y0, y1), already clipped; mixBlock for the modes that read the
    // destination.
    void block(int a, int y0, int b, int y1, uint32_t px, int rop2);
    [[gnu::noinline]] void mixBlock(int a, int y0, int b, int y1, uint32_t px, int rop2);
    // rect under a clip of several rectangles, rows [top, bottom) already cut to its box.
    [[gnu::noinline]] void bandedRect(const RECT& rc, int top, int bottom, uint32_t px, int rop2);

    const Surface& s_;
    const Region& clip_;
    uint32_t* const* rows_ = nullptr;
    size_t hint_ = 0;
};

}  // namespace plat::gdi
