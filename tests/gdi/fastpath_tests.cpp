// The quick paths of the rasteriser against pixel sets worked out here: glyph-mask blending (vector
// and scalar parts, rectangular and banded clips, rows at the surface's edge, runs of padded glyph
// masks), solid 1-pixel rectangle outlines and horizontal or vertical polyline segments, under mix
// modes that show a pixel painted twice or left out; and the quick paths of the drawing calls (frames
// and axis-aligned segments of pens of 1 to 4 pixels) against the general rasteriser (the plain paths).
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "gdi/GlyphBlend.h"
#include "gdi/Painter.h"
#include "gdi/PlainPaths.h"
#include "gdi/Raster.h"
#include "gdi/Region.h"

using gditest::Canvas;
using gditest::Noise;
using gditest::RoundedMix;
using plat::gdi::Painter;
using plat::gdi::Region;

namespace {

struct MaskCase {
    const char* name;
    std::vector<RECT> clip;  // union of these
};

class MaskBlend : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskBlend, EveryCoverageAndWidthMatchesTheRoundedMix) {
    constexpr int W = 64, H = 40;
    // Both blends: the baseline one and the widest the processor has (the same when there is none).
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide blend" : "baseline blend");
        plat::gdi::UsePlainPaths(!wide);
        std::vector<uint32_t> px = Noise(W, H, 7);
        const std::vector<uint32_t> before = px;
        plat::gdi::Surface s{px.data(), W, H, W};
        Region clip;
        for (const RECT& r : GetParam().clip) clip = Region::combine(clip, Region(r), RGN_OR);
        Painter p(s, clip);
        const uint32_t colour = 0x123456;

        // Masks of widths 1..21 (vector groups of four and eight plus every tail), coverage running
        // through 0..255 with runs of zeros and of full coverage, placed partly outside the clip.
        std::vector<std::vector<uint8_t>> masks;
        std::vector<POINT> at;
        int value = 0;
        for (int w = 1; w <= 21; ++w) {
            std::vector<uint8_t> m(size_t(w) * 3);
            for (size_t i = 0; i < m.size(); ++i) {
                m[i] = uint8_t(i % 5 == 0 ? 0 : i % 7 == 0 ? 255 : value);
                value = (value + 37) % 256;
            }
            if (w % 4 == 0) std::fill(m.begin(), m.begin() + 4, 0);  // a whole transparent group
            if (w % 3 == 0 && w >= 8) std::fill(m.begin() + w, m.begin() + w + 8, 255);  // a whole solid one
            masks.push_back(m);
            at.push_back({(w * 9) % (W - 8) - 3, (w * 3) % (H - 2) - 1});
        }
        std::vector<uint32_t> want = before;
        for (size_t k = 0; k < masks.size(); ++k) {
            const int w = int(k) + 1;
            p.mask(at[k].x, at[k].y, masks[k].data(), w, 3, w, colour);
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < w; ++i) {
                    int x = at[k].x + i, y = at[k].y + j;
                    if (x < 0 || y < 0 || x >= W || y >= H || !clip.contains(x, y)) continue;
                    uint32_t& d = want[size_t(y) * W + size_t(x)];
                    d = RoundedMix(d, masks[k][size_t(j) * size_t(w) + size_t(i)], colour);
                }
        }
        int bad = 0;
        for (size_t i = 0; i < px.size(); ++i) bad += px[i] != want[i];
        EXPECT_EQ(bad, 0);
    }
    plat::gdi::UsePlainPaths(false);
}

INSTANTIATE_TEST_SUITE_P(Clips, MaskBlend,
                         ::testing::Values(MaskCase{"Rectangle", {{2, 1, 60, 38}}},
                                           MaskCase{"Banded", {{0, 0, 20, 40}, {26, 5, 64, 30}, {5, 33, 50, 40}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pixels of a closed axis-parallel outline along left..right-1, top..bottom-1.
std::set<std::pair<int, int>> Border(const RECT& b) {
    std::set<std::pair<int, int>> out;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            if (x == b.left || x == b.right - 1 || y == b.top || y == b.bottom - 1) out.insert({x, y});
    return out;
}

uint32_t NotXor(uint32_t d, uint32_t pen) { return ~(d ^ pen) & 0xFFFFFF; }

struct OutlineCase {
    RECT box;
    bool brush;
};

class SolidOutline : public ::testing::TestWithParam<OutlineCase> {};

// Under R2_NOTXORPEN a pixel painted twice comes back and one left out keeps its colour, so the
// outline must cover its border exactly once; the brush mixes into the inside likewise.
TEST_P(SolidOutline, RectangleAndClosedPolylinePaintTheBorderOnce) {
    const OutlineCase& c = GetParam();
    for (bool polyline : {false, true}) {
        if (polyline && c.brush) continue;
        Canvas cv(32, 24);
        std::vector<uint32_t> noise = Noise(32, 24, 3);
        for (uint32_t& p : noise) p &= 0xFFFFFF;
        cv.load(noise);
        HRGN clip = CreateRectRgn(0, 0, 32, 24);
        HRGN hole = CreateRectRgn(10, 0, 13, 24);  // a banded clip that cuts through the shapes
        CombineRgn(clip, clip, hole, RGN_DIFF);
        SelectClipRgn(cv.dc(), clip);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0x10, 0x80, 0xF0));
        HBRUSH brush = CreateSolidBrush(RGB(0x55, 0x66, 0x77));
        HGDIOBJ op = SelectObject(cv.dc(), pen);
        HGDIOBJ ob = SelectObject(cv.dc(), c.brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
        SetROP2(cv.dc(), R2_NOTXORPEN);
        const RECT& b = c.box;
        if (polyline) {
            POINT path[5] = {{b.left, b.top}, {b.right - 1, b.top}, {b.right - 1, b.bottom - 1},
                             {b.left, b.bottom - 1}, {b.left, b.top}};
            Polyline(cv.dc(), path, 5);
        } else {
            Rectangle(cv.dc(), b.left, b.top, b.right, b.bottom);
        }
        SelectObject(cv.dc(), op);
        SelectObject(cv.dc(), ob);
        DeleteObject(pen);
        DeleteObject(brush);
        DeleteObject(clip);
        DeleteObject(hole);

        const std::set<std::pair<int, int>> border = Border(b);
        const bool degenerate = b.right - b.left == 1 || b.bottom - b.top == 1;
        int bad = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x) {
                uint32_t d = noise[size_t(y) * 32 + size_t(x)], want = d;
                const bool clipped = x >= 10 && x < 13;
                // A closed polyline over a one-pixel-wide box goes there and back: its pixels are
                // painted twice except the two ends, so only the rectangle is checked then.
                if (polyline && degenerate) continue;
                if (!clipped && border.count({x, y}))
                    want = NotXor(d, 0x1080F0);  // framebuffer order 0x00RRGGBB
                else if (!clipped && c.brush && x > b.left && x < b.right - 1 && y > b.top && y < b.bottom - 1)
                    want = NotXor(d, 0x556677);
                bad += cv.surface().row(y)[x] != want;
            }
        EXPECT_EQ(bad, 0) << (polyline ? "Polyline" : "Rectangle") << " " << b.left << "," << b.top << ","
                          << b.right << "," << b.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SolidOutline,
                         ::testing::Values(OutlineCase{{2, 3, 20, 15}, false}, OutlineCase{{2, 3, 20, 15}, true},
                                           OutlineCase{{5, 5, 6, 12}, true},     // one pixel wide
                                           OutlineCase{{4, 8, 18, 9}, true},     // one pixel high
                                           OutlineCase{{8, 2, 10, 4}, true},     // 2 x 2: no inside
                                           OutlineCase{{-4, -3, 40, 30}, true},  // beyond the surface
                                           OutlineCase{{11, 6, 14, 20}, false}), // across the clip hole
                         [](const auto& info) { return "Box" + std::to_string(info.index); });

// Horizontal and vertical segments in both directions leave out their end point and are cut to the
// clip, also where the clip starts or ends inside them.
TEST(AxisSegments, EachDirectionLeavesOutItsEndPoint) {
    struct Seg {
        POINT a, b;
    };
    const Seg segs[] = {{{2, 2}, {20, 2}}, {{20, 5}, {2, 5}}, {{4, 1}, {4, 18}}, {{7, 18}, {7, 1}},
                        {{-5, 8}, {40, 8}}, {{30, 10}, {-2, 10}}, {{15, -4}, {15, 30}}};
    for (const Seg& s : segs) {
        Canvas cv(24, 20, RGB(255, 255, 255));
        HRGN clip = CreateRectRgn(1, 0, 22, 19);
        SelectClipRgn(cv.dc(), clip);
        DeleteObject(clip);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        HGDIOBJ op = SelectObject(cv.dc(), pen);
        POINT pts[2] = {s.a, s.b};
        Polyline(cv.dc(), pts, 2);
        SelectObject(cv.dc(), op);
        DeleteObject(pen);
        int bad = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                bool on;
                if (s.a.y == s.b.y)
                    on = y == s.a.y && (s.b.x > s.a.x ? x >= s.a.x && x < s.b.x : x <= s.a.x && x > s.b.x);
                else
                    on = x == s.a.x && (s.b.y > s.a.y ? y >= s.a.y && y < s.b.y : y <= s.a.y && y > s.b.y);
                on = on && x >= 1 && x < 22 && y < 19;
                bad += (cv.at(x, y) == RGB(0, 0, 0)) != on;
            }
        EXPECT_EQ(bad, 0) << "segment " << s.a.x << "," << s.a.y << " -> " << s.b.x << "," << s.b.y;
    }
}

}  // namespace

namespace {

// Pens of 1 to 4 pixels (a 4-pixel tip has its corners cut off, so it keeps the general path), solid
// and dashed, under R2_NOTXORPEN over noise with a banded clip: every drawing call must give the same
// pixels with its quick paths as through the general rasteriser alone.
struct ShapeCall {
    const char* name;
    void (*draw)(HDC dc);
};

void DrawRectangles(HDC dc) {
    const RECT boxes[] = {{3, 4, 25, 18}, {30, 2, 31, 12}, {5, 22, 20, 23}, {26, 20, 28, 22},
                          {33, 14, 36, 17}, {-5, -4, 44, 40}, {9, 8, 15, 29}, {34, 24, 38, 29}};
    for (const RECT& b : boxes) Rectangle(dc, b.left, b.top, b.right, b.bottom);
}

void DrawPolylines(HDC dc) {
    const POINT frame[] = {{4, 4}, {24, 4}, {24, 16}, {4, 16}, {4, 4}};
    const POINT steps[] = {{30, 2}, {30, 10}, {36, 10}, {36, 10}, {36, 28}, {20, 28}};
    const POINT mixed[] = {{2, 20}, {14, 20}, {20, 26}, {20, 30}};  // one slanted segment
    const POINT across[] = {{-6, 12}, {50, 12}};
    const POINT down[] = {{11, 40}, {11, -3}};
    Polyline(dc, frame, 5);
    Polyline(dc, steps, 6);
    Polyline(dc, mixed, 4);
    Polyline(dc, across, 2);
    Polyline(dc, down, 2);
    const POINT tri[] = {{26, 18}, {38, 18}, {38, 30}};
    Polygon(dc, tri, 3);
}

class ShapeFastPaths : public ::testing::TestWithParam<ShapeCall> {};

TEST_P(ShapeFastPaths, MatchTheGeneralRasteriserForPensOfOneToFourPixels) {
    constexpr int W = 40, H = 32;
    std::vector<uint32_t> noise = Noise(W, H, 11);
    for (uint32_t& p : noise) p &= 0xFFFFFF;
    for (int width = 1; width <= 4; ++width)
        for (int style : {PS_SOLID, PS_DASH})
            // No brush, a brush of another colour, and one of the pen's colour (a cell's erase).
            for (COLORREF brush : {CLR_INVALID, RGB(0x55, 0x66, 0x77), RGB(0x10, 0x80, 0xF0)}) {
                std::vector<uint32_t> result[2];
                for (bool fast : {true, false}) {
                    const bool was = plat::gdi::UsePlainPaths(!fast);
                    Canvas cv(W, H);
                    cv.load(noise);
                    HRGN clip = CreateRectRgn(0, 0, W, H);
                    HRGN hole = CreateRectRgn(12, 0, 14, H);
                    CombineRgn(clip, clip, hole, RGN_DIFF);
                    SelectClipRgn(cv.dc(), clip);
                    HPEN pen = CreatePen(style, width, RGB(0x10, 0x80, 0xF0));
                    HBRUSH fill = CreateSolidBrush(brush);
                    HGDIOBJ op = SelectObject(cv.dc(), pen);
                    HGDIOBJ ob = SelectObject(cv.dc(), brush != CLR_INVALID ? static_cast<HGDIOBJ>(fill)
                                                                            : GetStockObject(NULL_BRUSH));
                    SetROP2(cv.dc(), R2_NOTXORPEN);
                    GetParam().draw(cv.dc());
                    SelectObject(cv.dc(), op);
                    SelectObject(cv.dc(), ob);
                    DeleteObject(pen);
                    DeleteObject(fill);
                    DeleteObject(clip);
                    DeleteObject(hole);
                    result[fast] = cv.pixels();
                    plat::gdi::UsePlainPaths(was);
                }
                int bad = 0, changed = 0;
                for (size_t i = 0; i < noise.size(); ++i) {
                    bad += result[0][i] != result[1][i];
                    changed += result[1][i] != noise[i];
                }
                EXPECT_EQ(bad, 0) << "width " << width << (style == PS_DASH ? " dashed" : " solid") << " brush "
                                  << std::hex << brush;
                EXPECT_GT(changed, 0) << "nothing was drawn";
            }
}

INSTANTIATE_TEST_SUITE_P(Calls, ShapeFastPaths,
                         ::testing::Values(ShapeCall{"Rectangle", DrawRectangles}, ShapeCall{"Polyline", DrawPolylines}),
                         [](const auto& info) { return std::string(info.param.name); });

// Narrow glyph rows ending at the right edge of the surface, where eight pixels are not there to
// load and store: the blend must stay inside the row (the pixels end with the last row, so the
// address checker sees a step past it) and match the rounded mix.
TEST(MaskBlendAtRightEdge, NarrowRowsStayInsideTheSurface) {
    constexpr int W = 12, H = 3, Stride = W;
    for (bool wide : {false, true}) {
        plat::gdi::UsePlainPaths(!wide);
        for (int w = 1; w <= 7; ++w) {
            std::vector<uint32_t> px = Noise(Stride, H, unsigned(w));
            const std::vector<uint32_t> before = px;
            plat::gdi::Surface s{px.data(), W, H, Stride};
            Region clip(RECT{0, 0, W, H});
            Painter p(s, clip);
            std::vector<uint8_t> m(size_t(w) * H);
            for (size_t i = 0; i < m.size(); ++i) m[i] = uint8_t(40 + 29 * i);
            p.mask(W - w, 0, m.data(), w, H, w, 0x345678);
            int bad = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < Stride; ++x) {
                    const size_t at = size_t(y) * Stride + size_t(x);
                    uint32_t want = before[at];
                    if (x >= W - w && x < W) want = RoundedMix(want, m[size_t(y) * size_t(w) + size_t(x - (W - w))], 0x345678);
                    bad += px[at] != want;
                }
            EXPECT_EQ(bad, 0) << "width " << w << (wide ? " wide" : " baseline");
        }
    }
    plat::gdi::UsePlainPaths(false);
}

}  // namespace

// Runs of padded glyph masks (rows of a multiple of eight bytes, zero past the width) against the
// rounded mix: widths 1 to 20 at every place that matters for the run blend, wholly inside the clip
// rectangle, across each of its edges, and against the surface's right edge (no room for a group of
// eight) on a middle row and on the last one, where the pixels end (the address checker sees a step
// past them). The places do not overlap, so a pixel missed or blended twice shows.
TEST(GlyphRunBlend, PaddedMasksMatchTheRoundedMixEverywhere) {
    constexpr int W = 70, H = 40, Stride = W;
    const RECT clips[] = {{0, 0, W, H}, {5, 6, 52, 34}};
    const uint32_t colour = 0x3C9A11;
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide blend" : "baseline blend");
        plat::gdi::UsePlainPaths(!wide);
        for (const RECT& clip : clips)
            for (int w = 1; w <= 20; ++w) {
                const int h = 1 + w % 4, pitch = (w + 7) & ~7;
                std::vector<uint8_t> bits(size_t(pitch) * size_t(h), 0);
                for (int j = 0; j < h; ++j)
                    for (int i = 0; i < w; ++i) {
                        const int v = (w * 31 + j * 17 + i * 53) % 256;
                        bits[size_t(j * pitch + i)] = uint8_t((i + j) % 6 == 0 ? 0 : (i + j) % 5 == 0 ? 255 : v);
                    }
                const plat::gdi::GlyphMask mask{w, h, pitch, bits.data()};
                const int l = clip.left, t = clip.top, r = clip.right, b = clip.bottom;
                const plat::gdi::PlacedGlyph run[] = {
                    {l + 4, t - 1, &mask},          {W - w, t + 4, &mask},     {l + 2, t + 10, &mask},
                    {l - w / 2, t + 16, &mask},     {r - w / 2 - 1, t + 22, &mask},
                    {l + 7, b - 1, &mask},          {W - w, H - h, &mask},
                };
                std::vector<uint32_t> px = Noise(Stride, H, unsigned(w));
                std::vector<uint32_t> want = px;
                plat::gdi::Surface s{px.data(), W, H, Stride};
                // One glyph, then the rest as one run.
                plat::gdi::BlendGlyphRun(s, clip, run, 1, colour);
                plat::gdi::BlendGlyphRun(s, clip, run + 1, 6, colour);
                for (const plat::gdi::PlacedGlyph& g : run)
                    for (int j = 0; j < h; ++j)
                        for (int i = 0; i < w; ++i) {
                            const int x = g.x + i, y = g.y + j;
                            if (x < l || y < t || x >= r || y >= b) continue;
                            uint32_t& d = want[size_t(y) * Stride + size_t(x)];
                            d = RoundedMix(d, bits[size_t(j * pitch + i)], colour);
                        }
                int bad = 0;
                for (size_t i = 0; i < px.size(); ++i) bad += px[i] != want[i];
                EXPECT_EQ(bad, 0) << "width " << w << ", clip from " << l << "," << t;
            }
    }
    plat::gdi::UsePlainPaths(false);
}
