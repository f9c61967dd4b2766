// Solid fills against pixel loops worked out here: row fills of every narrow width at every alignment
// (vector and baseline stores), and rectangle and span fills under a rectangular clip (cut to its box)
// and under banded clips (walked band by band), in every mix mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Canvas.h"
#include "gdi/Painter.h"
#include "gdi/Region.h"
#include "gdi/PlainPaths.h"
#include "gdi/RowFill.h"
#include "gdi/SpanSet.h"

using gditest::Noise;
using plat::gdi::Painter;
using plat::gdi::Region;

namespace {

// Every width up to 40 (each store pattern and its overlaps), the widths around the aligned loop's
// eight-block steps and the change to the library fill, at offsets 0..8 (every alignment of a 32-byte
// store), over one to three rows of a wider surface so that rows of other lengths follow.
TEST(RowFill, EveryWidthAndOffsetMatchesAPixelLoop) {
    std::vector<int> widths;
    for (int w = 0; w <= 40; ++w) widths.push_back(w);
    for (int w : {63, 64, 65, 71, 72, 73, 79, 80, 81, 88, 96, 97, 100, 127, 128, 129, 255, 256, 257, 480, 1023, 1024, 1030})
        widths.push_back(w);
    constexpr int Stride = 1040 + 11;
    for (bool wide : {false, true}) {
        plat::gdi::UsePlainPaths(!wide);
        for (int w : widths)
            for (int offset = 0; offset <= 8; ++offset)
                for (int rows : {1, 3}) {
                    std::vector<uint32_t> px = Noise(Stride, 5, unsigned(w * 31 + offset));
                    std::vector<uint32_t> want = px;
                    const uint32_t v = 0x00A1B2C3u + uint32_t(w);
                    for (int y = 1; y <= rows; ++y)
                        for (int x = offset; x < offset + w; ++x) want[size_t(y) * Stride + size_t(x)] = v;
                    uint32_t* const table[] = {px.data() + Stride, px.data() + 2 * Stride, px.data() + 3 * Stride};
                    plat::gdi::FillRows(table, offset, w, rows, v);
                    int bad = 0;
                    for (size_t i = 0; i < px.size(); ++i) bad += px[i] != want[i];
                    EXPECT_EQ(bad, 0) << "width " << w << " offset " << offset << " rows " << rows
                                      << (wide ? " wide" : " baseline");
                }
        // A run is one row of the same.
        for (int n : {1, 5, 17, 255, 256, 1023, 1024, 3000}) {
            std::vector<uint32_t> px = Noise(3010, 1, unsigned(n)), want = px;
            for (int i = 3; i < 3 + n; ++i) want[size_t(i)] = 0x123456;
            plat::gdi::FillRun(px.data() + 3, n, 0x123456);
            EXPECT_EQ(px, want) << "run of " << n << (wide ? " wide" : " baseline");
        }
    }
    plat::gdi::UsePlainPaths(false);
}

// d after mix mode rop2 with pen px, as the truth table defines it.
uint32_t Mix(uint32_t d, uint32_t px, int rop2) {
    const unsigned t = unsigned(rop2 - 1) & 15;
    uint32_t r = 0;
    if (t & 8) r |= px & d;
    if (t & 4) r |= px & ~d;
    if (t & 2) r |= ~px & d;
    if (t & 1) r |= ~px & ~d;
    return r & 0x00FFFFFF;
}

// Rectangles inside, across and beyond the clip and the surface (down to one pixel, and empty ones),
// and spans in rows inside and outside the clip, over noise, under the whole surface, a rectangle, a
// banded clip and an empty one: each pixel inside both the shape and the clip is mixed once, every
// other pixel keeps its value.
TEST(ClippedFill, RectanglesAndSpansMatchAPixelLoopInEveryMixMode) {
    constexpr int W = 61, H = 37;
    const std::pair<const char*, std::vector<RECT>> clips[] = {
        {"surface", {{0, 0, W, H}}},
        {"rectangle", {{4, 3, 50, 33}}},
        {"banded", {{0, 0, 25, 14}, {30, 0, 61, 14}, {6, 14, 40, 30}, {2, 33, 59, 37}}},
        {"empty", {}}};
    const RECT rects[] = {{0, 0, W, H},   {3, 2, 40, 20},  {-10, -5, 70, 50}, {10, 10, 11, 11}, {5, 30, 58, 31},
                          {20, -3, 21, 45}, {44, 8, 60, 36}, {7, 7, 7, 20},     {30, 12, 20, 18}, {1, 15, 33, 16},
                          {12, 0, 52, 3}};
    plat::gdi::SpanSet spans;
    for (int y = -2; y < H + 2; y += 3) spans.add(y, (y * 7) % 50 - 4, (y * 7) % 50 + 1 + (y % 13));
    for (const auto& [name, parts] : clips) {
        SCOPED_TRACE(name);
        Region clip;
        for (const RECT& r : parts) clip = Region::combine(clip, Region(r), RGN_OR);
        for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2) {
            for (int k = 0; k < int(std::size(rects)) + 1; ++k) {
                std::vector<uint32_t> px = Noise(W, H, unsigned(rop2 * 100 + k));
                for (uint32_t& p : px) p &= 0x00FFFFFF;
                std::vector<uint32_t> want = px;
                plat::gdi::Surface s{px.data(), W, H, W};
                Painter p(s, clip);
                const uint32_t pen = 0x3C5A96;
                const bool isSpans = k == int(std::size(rects));
                if (isSpans) {
                    const int dx = 2, dy = -1;
                    p.spans(spans, pen, rop2, dx, dy);
                    for (const plat::gdi::Span& sp : spans.spans())
                        for (int x = sp.x0 + dx; x < sp.x1 + dx; ++x) {
                            const int y = sp.y + dy;
                            if (x < 0 || y < 0 || x >= W || y >= H || !clip.contains(x, y)) continue;
                            uint32_t& d = want[size_t(y) * W + size_t(x)];
                            d = Mix(d, pen, rop2);
                        }
                } else {
                    const RECT& r = rects[k];
                    p.rect(r, pen, rop2);
                    for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, H); ++y)
                        for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, W); ++x) {
                            if (!clip.contains(x, y)) continue;
                            uint32_t& d = want[size_t(y) * W + size_t(x)];
                            d = Mix(d, pen, rop2);
                        }
                }
                int bad = 0;
                for (size_t i = 0; i < px.size(); ++i) bad += px[i] != want[i];
                EXPECT_EQ(bad, 0) << (isSpans ? std::string("spans") : "rectangle " + std::to_string(k)) << " mode "
                                  << rop2;
            }
        }
    }
}

}  // namespace
