// SolidRects against one FillRect per rectangle in the same order: overlapping rectangles, more than one
// call's worth, empty and inverted ones, through a clip and a moved viewport.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gdi/surface.h"
#include "gdi/wingdi.h"
#include "shell/SolidRects.h"

namespace {

constexpr int W = 48, H = 40;

// A surface DC drawing straight into px. The destructor deletes the DC while px and s still exist.
struct Screen {
    explicit Screen(unsigned seed) : px(size_t(W) * H) {
        std::mt19937 rng(seed);
        // The same seed gives the same background, so two screens start out equal pixel for pixel.
        for (uint32_t& p : px) p = rng() & 0x00FFFFFF;
        s = {px.data(), W, H, W};
        dc = plat::gdi::CreateSurfaceDC(&s, POINT{0, 0}, nullptr);
    }
    ~Screen() { plat::gdi::DeleteSurfaceDC(dc); }
    std::vector<uint32_t> px;
    plat::gdi::Surface s{};
    HDC dc = nullptr;
};

struct Fill {
    RECT rc;
    COLORREF color;
};

std::vector<Fill> RandomFills(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<Fill> fills;
    for (int i = 0; i < n; ++i) {
        // Left runs from -2 to 47 and top from -2 to 39, so some rectangles reach past the edges
        // of the 48 by 40 screen.
        const int l = int(rng() % 50) - 2, t = int(rng() % 42) - 2;
        // Widths and heights from -2 (inverted) to 13, so some are empty.
        const int w = int(rng() % 16) - 2, h = int(rng() % 16) - 2;
        fills.push_back({RECT{l, t, l + w, t + h}, COLORREF(rng() & 0xFFFFFF)});
    }
    return fills;
}

TEST(SolidRects, PaintLikeOneFillRectEachInOrder) {
    struct Case {
        const char* name;
        int count;
        bool clip;
        POINT viewport;
    };
    const Case cases[] = {
        {"one", 1, false, {0, 0}},   {"a few", 7, false, {0, 0}},       {"more than one call", 60, false, {0, 0}},
        {"clipped", 30, true, {0, 0}}, {"viewport", 30, false, {5, -3}},
    };
    for (const Case& c : cases) {
        // The seed differs per case: the clipped one uses 90, the one with the moved viewport 95,
        // although both have 30 rectangles.
        const std::vector<Fill> fills = RandomFills(c.count, unsigned(c.count * 3 + c.viewport.x));
        Screen want(7), got(7);
        for (Screen* s : {&want, &got}) {
            SetViewportOrgEx(s->dc, c.viewport.x, c.viewport.y, nullptr);
            if (c.clip) IntersectClipRect(s->dc, 6, 4, 30, 33);
        }
        for (const Fill& f : fills) {
            HBRUSH b = CreateSolidBrush(f.color);
            FillRect(want.dc, &f.rc, b);
            DeleteObject(b);
        }
        {
            // The block ends the batch's life before the pixels are compared, so whatever its
            // destructor paints is included.
            plat::shell::SolidRects batch(got.dc);
            for (const Fill& f : fills) batch.Add(f.rc, f.color);
        }
        // Looks at the whole surface, so paint outside the clip or the rectangles counts as a
        // difference too.
        int bad = 0;
        for (size_t i = 0; i < want.px.size(); ++i) bad += want.px[i] != got.px[i];
        EXPECT_EQ(bad, 0) << c.name;
    }
}

}  // namespace
