// Solid fills against pixel loops worked out here: row fills of every narrow width at every alignment
// (vector and baseline stores), and rectangle and span fills under a rectangular clip (cut to its box)
// and under banded clips (walked band by band), in every mix mode; and Rectangle with a brush of its
// pen's colour (one fill for frame and inside) against the general rasteriser.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Canvas.h"
#include "gdi/Painter.h"
#include "gdi/Raster.h"
#include "gdi/Region.h"
#include "gdi/RowFill.h"
#include "gdi/SpanSet.h"

using plat::gdi::Painter;
using plat::gdi::Region;

namespace {

std::vector<uint32_t> Noise(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(n);
    for (uint32_t& p : px) p = rng();
    return px;
}

// Every width up to 40 (each store pattern and its overlaps), the widths around the aligned loop's
// four-store steps and the change to the library fill, at offsets 0..8 (every alignment of a 32-byte
// store), over one to three rows of a wider surface so that rows of other lengths follow.
TEST(RowFill, EveryWidthAndOffsetMatchesAPixelLoop) {
    std::vector<int> widths;
    for (int w = 0; w <= 40; ++w) widths.push_back(w);
    for (int w : {63, 64, 65, 71, 72, 73, 100, 127, 128, 129, 255, 256, 257, 480, 1023, 1024, 1030})
        widths.push_back(w);
    constexpr int Stride = 1040 + 11;
    for (bool wide : {false, true}) {
        plat::gdi::UseWideFill(wide);
        for (int w : widths)
            for (int offset = 0; offset <= 8; ++offset)
                for (int rows : {1, 3}) {
                    std::vector<uint32_t> px = Noise(size_t(Stride) * 5, unsigned(w * 31 + offset));
                    std::vector<uint32_t> want = px;
                    const uint32_t v = 0x00A1B2C3u + uint32_t(w);
                    for (int y = 1; y <= rows; ++y)
                        for (int x = offset; x < offset + w; ++x) want[size_t(y) * Stride + size_t(x)] = v;
                    plat::gdi::FillRows(px.data() + Stride + offset, Stride, w, rows, v);
                    int bad = 0;
                    for (size_t i = 0; i < px.size(); ++i) bad += px[i] != want[i];
                    EXPECT_EQ(bad, 0) << "width " << w << " offset " << offset << " rows " << rows
                                      << (wide ? " wide" : " baseline");
                }
        // A run is one row of the same.
        for (int n : {1, 5, 17, 255, 256, 1023, 1024, 3000}) {
            std::vector<uint32_t> px = Noise(3010, unsigned(n)), want = px;
            for (int i = 3; i < 3 + n; ++i) want[size_t(i)] = 0x123456;
            plat::gdi::FillRun(px.data() + 3, n, 0x123456);
            EXPECT_EQ(px, want) << "run of " << n << (wide ? " wide" : " baseline");
        }
    }
    plat::gdi::UseWideFill(true);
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

struct ClipCase {
    const char* name;
    std::vector<RECT> clip;  // union of these
};

class ClippedFill : public ::testing::TestWithParam<ClipCase> {};

// Rectangles inside, across and beyond the clip and the surface (down to one pixel, and empty ones),
// and spans in rows inside and outside the clip, over noise: each pixel inside both the shape and the
// clip is mixed once, every other pixel keeps its value.
TEST_P(ClippedFill, RectanglesAndSpansMatchAPixelLoopInEveryMixMode) {
    constexpr int W = 61, H = 37;
    Region clip;
    for (const RECT& r : GetParam().clip) clip = Region::combine(clip, Region(r), RGN_OR);
    const RECT rects[] = {{0, 0, W, H},   {3, 2, 40, 20},  {-10, -5, 70, 50}, {10, 10, 11, 11}, {5, 30, 58, 31},
                          {20, -3, 21, 45}, {44, 8, 60, 36}, {7, 7, 7, 20},     {30, 12, 20, 18}, {1, 15, 33, 16},
                          {12, 0, 52, 3}};
    plat::gdi::SpanSet spans;
    for (int y = -2; y < H + 2; y += 3) spans.add(y, (y * 7) % 50 - 4, (y * 7) % 50 + 1 + (y % 13));
    for (int rop2 = R2_BLACK; rop2 <= R2_WHITE; ++rop2) {
        for (int k = 0; k < int(std::size(rects)) + 1; ++k) {
            std::vector<uint32_t> px = Noise(size_t(W) * H, unsigned(rop2 * 100 + k));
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

INSTANTIATE_TEST_SUITE_P(Clips, ClippedFill,
                         ::testing::Values(ClipCase{"Surface", {{0, 0, 61, 37}}},
                                           ClipCase{"Rectangle", {{4, 3, 50, 33}}},
                                           ClipCase{"Banded", {{0, 0, 25, 14}, {30, 0, 61, 14}, {6, 14, 40, 30},
                                                               {2, 33, 59, 37}}},
                                           ClipCase{"Empty", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell erased with a pen and a brush of one colour: the frame and the inside are one fill. Under
// R2_NOTXORPEN over noise, with a banded clip, any pixel painted twice or left out differs from the
// general rasteriser's pixels.
TEST(RectangleInThePensColour, MatchesTheGeneralRasteriser) {
    constexpr int W = 40, H = 32;
    const std::vector<uint32_t> noise = [] {
        std::vector<uint32_t> px = Noise(size_t(W) * H, 5);
        for (uint32_t& p : px) p &= 0x00FFFFFF;
        return px;
    }();
    const RECT boxes[] = {{3, 4, 25, 18}, {30, 2, 31, 12}, {5, 22, 20, 23}, {26, 20, 29, 23},
                          {-5, -4, 44, 40}, {9, 8, 15, 29}, {33, 14, 37, 18}};
    for (int rop2 : {R2_COPYPEN, R2_NOTXORPEN})
        for (int width = 1; width <= 4; ++width)
            for (int style : {PS_SOLID, PS_DASH}) {
                std::vector<uint32_t> result[2];
                for (bool fast : {false, true}) {
                    const bool was = plat::gdi::UseShapeFastPaths(fast);
                    gditest::Canvas cv(W, H);
                    std::copy(noise.begin(), noise.end(), cv.surface().bits);
                    HRGN clip = CreateRectRgn(0, 0, W, H);
                    HRGN hole = CreateRectRgn(12, 0, 14, H);
                    CombineRgn(clip, clip, hole, RGN_DIFF);
                    SelectClipRgn(cv.dc(), clip);
                    HPEN pen = CreatePen(style, width, RGB(0x20, 0x90, 0xE0));
                    HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x90, 0xE0));
                    HGDIOBJ op = SelectObject(cv.dc(), pen), ob = SelectObject(cv.dc(), brush);
                    SetROP2(cv.dc(), rop2);
                    for (const RECT& b : boxes) Rectangle(cv.dc(), b.left, b.top, b.right, b.bottom);
                    SelectObject(cv.dc(), op);
                    SelectObject(cv.dc(), ob);
                    DeleteObject(pen);
                    DeleteObject(brush);
                    DeleteObject(clip);
                    DeleteObject(hole);
                    result[fast] = cv.pixels();
                    plat::gdi::UseShapeFastPaths(was);
                }
                int bad = 0;
                for (size_t i = 0; i < noise.size(); ++i) bad += result[0][i] != result[1][i];
                EXPECT_EQ(bad, 0) << "width " << width << (style == PS_DASH ? " dashed" : " solid") << " mode "
                                  << rop2;
                EXPECT_NE(result[1], noise) << "nothing was drawn";
            }
}

}  // namespace
