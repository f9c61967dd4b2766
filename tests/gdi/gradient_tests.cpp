// GradientFill against the row-by-row blend it replaces (one FillRect per row or column in the colour of
// the integer mix), over noise, for a table of sizes and colour pairs, down and across; through banded
// clips and a moved viewport; corners given in either order; several rectangles in one call; and the
// calls that fill nothing or fail.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Canvas.h"
#include "gdi/wingdi.h"

using gditest::Canvas;
using gditest::Noise;

namespace {

TRIVERTEX Vertex(LONG x, LONG y, COLORREF c) {
    return TRIVERTEX{x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8), 0};
}

// The blend as painted before GradientFill: band i of n in a + (b - a) * i / (n - 1) per channel, one
// FillRect per band.
void RowByRow(HDC dc, const RECT& rc, COLORREF a, COLORREF b, bool vertical) {
    const int n = vertical ? rc.bottom - rc.top : rc.right - rc.left;
    for (int i = 0; i < n; ++i) {
        auto mix = [&](int p, int q) { return n > 1 ? p + (q - p) * i / (n - 1) : p; };
        const COLORREF c =
            RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
        const RECT band = vertical ? RECT{rc.left, rc.top + i, rc.right, rc.top + i + 1}
                                   : RECT{rc.left + i, rc.top, rc.left + i + 1, rc.bottom};
        HBRUSH brush = CreateSolidBrush(c);
        FillRect(dc, &band, brush);
        DeleteObject(brush);
    }
}

BOOL Gradient(HDC dc, const RECT& rc, COLORREF a, COLORREF b, bool vertical) {
    TRIVERTEX v[2] = {Vertex(rc.left, rc.top, a), Vertex(rc.right, rc.bottom, b)};
    GRADIENT_RECT r{0, 1};
    return GradientFill(dc, v, 2, &r, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

// Two canvases of the same noise.
struct Pair {
    Pair(int w, int h, unsigned seed) : want(w, h), got(w, h) {
        const std::vector<uint32_t> noise = Noise(w, h, seed);
        want.load(noise);
        got.load(noise);
    }
    int differences() const {
        int bad = 0;
        for (size_t i = 0; i < want.pixels().size(); ++i) bad += want.pixels()[i] != got.pixels()[i];
        return bad;
    }
    Canvas want, got;
};

struct ColourPair {
    COLORREF a, b;
};

const ColourPair kColours[] = {
    {RGB(16, 72, 168), RGB(0, 32, 104)},   // falling channels (the title bar)
    {RGB(0, 32, 104), RGB(16, 72, 168)},   // rising
    {RGB(0, 0, 0), RGB(255, 255, 255)},    // the whole range
    {RGB(255, 0, 128), RGB(0, 255, 127)},  // mixed directions
    {RGB(90, 90, 90), RGB(90, 90, 90)},    // one colour
};

// Heights (or widths) 1 to 3, the bar at 96 and 192 DPI, more rows than channel steps, and, across, a
// row longer than the blend's run of columns worked out at once.
const int kSizes[] = {1, 2, 3, 7, 26, 52, 255, 256, 300, 600};

TEST(GradientFill, EqualsTheRowByRowBlendForEverySizeAndColourPair) {
    for (bool vertical : {true, false})
        for (int n : kSizes)
            for (const ColourPair& c : kColours) {
                const int w = vertical ? 9 : n + 5, h = vertical ? n + 5 : 9;
                Pair p(w, h, unsigned(n * 7 + (vertical ? 1 : 0)));
                const RECT rc = vertical ? RECT{2, 3, 7, 3 + n} : RECT{3, 2, 3 + n, 7};
                RowByRow(p.want.dc(), rc, c.a, c.b, vertical);
                EXPECT_TRUE(Gradient(p.got.dc(), rc, c.a, c.b, vertical));
                EXPECT_EQ(p.differences(), 0) << (vertical ? "down " : "across ") << n << " colours " << std::hex
                                              << c.a << " " << c.b;
            }
}

// Clipped to the DC's clip (banded, beyond the surface, a moved viewport): the same pixels as the bands
// through the same clip, and none outside it.
TEST(GradientFill, KeepsToTheClipAndTheViewport) {
    struct Case {
        const char* name;
        std::vector<RECT> clip;  // union of these as the DC's own clip; none: no own clip
        POINT viewport;
        RECT rc;  // logical
    };
    const Case cases[] = {
        {"beyond the surface", {}, {0, 0}, {-5, -4, 50, 40}},
        {"banded clip", {{0, 0, 10, 6}, {14, 0, 30, 6}, {5, 9, 25, 20}, {0, 22, 40, 23}}, {0, 0}, {2, 1, 36, 28}},
        {"empty clip part", {{30, 0, 40, 30}}, {0, 0}, {2, 1, 20, 28}},
        {"viewport", {{3, 3, 20, 20}}, {6, -2}, {0, 0, 20, 26}},
    };
    for (const Case& k : cases)
        for (bool vertical : {true, false}) {
            Pair p(40, 30, 5);
            for (HDC dc : {p.want.dc(), p.got.dc()}) {
                SetViewportOrgEx(dc, k.viewport.x, k.viewport.y, nullptr);
                if (k.clip.empty()) continue;
                HRGN all = CreateRectRgn(0, 0, 0, 0);
                for (const RECT& r : k.clip) {
                    HRGN one = CreateRectRgnIndirect(&r);
                    CombineRgn(all, all, one, RGN_OR);
                    DeleteObject(one);
                }
                SelectClipRgn(dc, all);
                DeleteObject(all);
            }
            RowByRow(p.want.dc(), k.rc, RGB(250, 10, 30), RGB(5, 200, 90), vertical);
            EXPECT_TRUE(Gradient(p.got.dc(), k.rc, RGB(250, 10, 30), RGB(5, 200, 90), vertical));
            EXPECT_EQ(p.differences(), 0) << k.name << (vertical ? " down" : " across");
        }
}

// The blend runs from the left (across) or top (down) vertex whichever corner comes first; several
// rectangles in one call paint as one call each; only the high byte of a channel counts.
TEST(GradientFill, CornersInEitherOrderAndSeveralRectangles) {
    for (ULONG mode : {ULONG(GRADIENT_FILL_RECT_H), ULONG(GRADIENT_FILL_RECT_V)}) {
        const bool vertical = mode == GRADIENT_FILL_RECT_V;
        Pair p(40, 30, 9);
        Gradient(p.want.dc(), RECT{2, 2, 20, 14}, RGB(10, 20, 30), RGB(200, 150, 100), vertical);
        Gradient(p.want.dc(), RECT{22, 16, 38, 29}, RGB(0, 255, 0), RGB(255, 0, 255), vertical);
        TRIVERTEX v[4] = {Vertex(20, 14, RGB(200, 150, 100)), Vertex(2, 2, RGB(10, 20, 30)),
                          Vertex(22, 16, RGB(0, 255, 0)), Vertex(38, 29, RGB(255, 0, 255))};
        v[1].Red |= 0xFF;  // the low byte is below what a pixel holds
        GRADIENT_RECT r[2] = {{0, 1}, {2, 3}};
        EXPECT_TRUE(GradientFill(p.got.dc(), v, 4, r, 2, mode));
        EXPECT_EQ(p.differences(), 0) << (vertical ? "down" : "across");
    }
}

TEST(GradientFill, EmptyRectanglesPaintNothingAndBadArgumentsFail) {
    Pair p(20, 20, 3);
    HDC dc = p.got.dc();
    TRIVERTEX v[2] = {Vertex(2, 5, RGB(255, 0, 0)), Vertex(12, 5, RGB(0, 0, 255))};
    GRADIENT_RECT r{0, 1};
    EXPECT_TRUE(GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V));  // no height
    EXPECT_TRUE(GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H));
    v[1] = Vertex(2, 15, RGB(0, 0, 255));
    EXPECT_TRUE(GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H));  // no width
    EXPECT_TRUE(GradientFill(dc, v, 2, &r, 0, GRADIENT_FILL_RECT_V));  // no rectangles
    EXPECT_EQ(p.differences(), 0);

    v[1] = Vertex(12, 15, RGB(0, 0, 255));
    GRADIENT_RECT outside{0, 2};
    EXPECT_FALSE(GradientFill(dc, v, 2, &outside, 1, GRADIENT_FILL_RECT_V));
    EXPECT_FALSE(GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_TRIANGLE));
    EXPECT_FALSE(GradientFill(dc, v, 2, &r, 1, 7));
    EXPECT_FALSE(GradientFill(dc, nullptr, 2, &r, 1, GRADIENT_FILL_RECT_V));
    EXPECT_FALSE(GradientFill(dc, v, 2, nullptr, 1, GRADIENT_FILL_RECT_V));
    EXPECT_FALSE(GradientFill(nullptr, v, 2, &r, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(p.differences(), 0);

    // A memory DC without a bitmap has nothing to paint: done.
    HDC mem = CreateCompatibleDC(dc);
    EXPECT_TRUE(GradientFill(mem, v, 2, &r, 1, GRADIENT_FILL_RECT_V));
    DeleteDC(mem);
}

}  // namespace
