// The bars' drawing helpers on a screen of noise: SolidRects against one FillRect per rectangle in the
// same order (overlapping rectangles, more than one call's worth, empty and inverted ones, through a clip
// and a moved viewport); ShellPicture puts the same pixels as the drawing made directly, is drawn again
// exactly when its key changes, and leaves no graphics object behind.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gdi/surface.h"
#include "gdi/wingdi.h"
#include "shell/ShellPicture.h"
#include "shell/SolidRects.h"

namespace {

constexpr int W = 64, H = 40;

struct Screen {
    explicit Screen(unsigned seed = 5) : px(size_t(W) * H) {
        std::mt19937 rng(seed);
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
            plat::shell::SolidRects batch(got.dc);
            for (const Fill& f : fills) batch.Add(f.rc, f.color);
        }
        int bad = 0;
        for (size_t i = 0; i < want.px.size(); ++i) bad += want.px[i] != got.px[i];
        EXPECT_EQ(bad, 0) << c.name;
    }
}

// A picture of w x h in picture coordinates: a background, a round outline with a 2-pixel pen reaching
// its edge, and a text, all in colours that follow `look`.
void Render(HDC dc, int w, int h, int look) {
    HBRUSH back = CreateSolidBrush(RGB(20, 60 + look * 40, 150));
    RECT all{0, 0, w, h};
    FillRect(dc, &all, back);
    DeleteObject(back);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
    HBRUSH face = CreateSolidBrush(RGB(200, look * 90, 30));
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, face);
    Ellipse(dc, 1, 1, w - 1, h - 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(face);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, look * 100));
    RECT text{0, 0, w, h};
    DrawTextW(dc, u"ok", 2, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    SetBkMode(dc, OPAQUE);
}

TEST(ShellPicture, PutsTheSamePixelsAsDrawingDirectly) {
    for (int look : {0, 1, 2}) {
        const int x = 9 + look, y = 5, w = 24 + look, h = 22;
        Screen direct, picture;
        SetViewportOrgEx(direct.dc, x, y, nullptr);
        Render(direct.dc, w, h, look);
        plat::shell::ShellPicture p;
        p.Draw(picture.dc, x, y, {w, h, 96, 96, look, 0}, [&](HDC mem) { Render(mem, w, h, look); });
        int bad = 0;
        for (size_t i = 0; i < direct.px.size(); ++i) bad += direct.px[i] != picture.px[i];
        EXPECT_EQ(bad, 0) << "look " << look;
    }
}

TEST(ShellPicture, DrawsAgainOnlyWhenItsKeyChanges) {
    Screen screen;
    const plat::gdi::ObjectCounts before = plat::gdi::LiveObjects();
    plat::shell::ShellPicture p;
    int renders = 0;
    auto draw = [&](int look, int w) {
        p.Draw(screen.dc, 4, 4, {w, 20, 96, 96, look, 0}, [&](HDC mem) {
            ++renders;
            Render(mem, w, 20, look);
        });
    };
    const std::pair<int, int> steps[] = {{0, 20}, {0, 20}, {1, 20}, {1, 20}, {0, 20}, {0, 26}, {0, 26}};
    const int rendersAfter[] = {1, 1, 2, 2, 3, 4, 4};
    for (size_t i = 0; i < std::size(steps); ++i) {
        draw(steps[i].first, steps[i].second);
        EXPECT_EQ(renders, rendersAfter[i]) << "step " << i;
        // What is on the screen is the picture of the current look.
        Screen want;
        SetViewportOrgEx(want.dc, 4, 4, nullptr);
        Render(want.dc, steps[i].second, 20, steps[i].first);
        int bad = 0;
        for (int yy = 4; yy < 24; ++yy)
            for (int xx = 4; xx < 4 + steps[i].second; ++xx)
                bad += want.px[size_t(yy) * W + size_t(xx)] != screen.px[size_t(yy) * W + size_t(xx)];
        EXPECT_EQ(bad, 0) << "step " << i;
    }
    // An empty picture puts nothing and draws nothing.
    const std::vector<uint32_t> kept = screen.px;
    p.Draw(screen.dc, 4, 4, {0, 20, 96, 96, 0, 0}, [&](HDC) { ++renders; });
    EXPECT_EQ(renders, 4);
    EXPECT_EQ(screen.px, kept);
    const plat::gdi::ObjectCounts after = plat::gdi::LiveObjects();
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(after.dcs, before.dcs);
}

}  // namespace
