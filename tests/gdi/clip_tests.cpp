// Clipping: every primitive drawn through a clip equals the unclipped drawing masked by the clip, and
// nothing outside the clip changes. Covers the DC's own clip, the system clip and the viewport origin.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Canvas.h"
#include "gdi/GdiState.h"

using gditest::Canvas;

namespace {

// Checks clipping by drawing the same primitive on two canvases with equal backgrounds, one
// unclipped and one clipped, and building the expected picture from the first inside the region
// and the old background outside it. primitives supplies the drawing functions, background and
// complexClip the starting pixels and the region, and compareClipped joins them for one way of
// setting the clip. Two further tests use plain rectangles with known pixel counts, for a DC whose
// origin is offset and for the clip and viewport calls. The last also replays the primitives
// through an empty clip.
struct Primitive {
    const char* name;
    // Must put back the objects it selects, because one test runs the whole list on a single DC.
    std::function<void(HDC)> draw;
};

const std::vector<Primitive>& primitives() {
    static const std::vector<Primitive> list = {
        {"LineTo", [](HDC dc) { MoveToEx(dc, 1, 1, nullptr); LineTo(dc, 58, 37); }},
        {"Polyline wide", [](HDC dc) {
             POINT p[] = {{2, 30}, {30, 2}, {58, 30}};
             HPEN pen = CreatePen(PS_SOLID, 5, RGB(0, 0, 200));
             HGDIOBJ o = SelectObject(dc, pen);
             Polyline(dc, p, 3);
             SelectObject(dc, o);
             DeleteObject(pen);
         }},
        {"Polyline dashed", [](HDC dc) {
             POINT p[] = {{0, 20}, {60, 20}, {60, 0}};
             HPEN pen = CreatePen(PS_DASH, 1, RGB(0, 0, 200));
             HGDIOBJ o = SelectObject(dc, pen);
             // In the default opaque mode the gaps of a dashed pen are painted in this colour, so
             // gaps are tested as well as dashes.
             SetBkColor(dc, RGB(0, 200, 0));
             Polyline(dc, p, 3);
             SelectObject(dc, o);
             DeleteObject(pen);
         }},
        {"Rectangle", [](HDC dc) { Rectangle(dc, 3, 3, 57, 37); }},
        {"RoundRect", [](HDC dc) { RoundRect(dc, 3, 3, 57, 37, 16, 12); }},
        {"Ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 60, 40); }},
        {"Polygon", [](HDC dc) {
             POINT p[] = {{30, 0}, {60, 40}, {0, 40}};
             Polygon(dc, p, 3);
         }},
        {"FillRect", [](HDC dc) {
             // Reaches past the 60 by 40 canvas, so the surface edge and the clip cut it together.
             RECT r{-5, -5, 70, 50};
             FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
         }},
        {"FrameRect", [](HDC dc) {
             RECT r{1, 1, 59, 39};
             FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         }},
        {"InvertRect", [](HDC dc) {
             RECT r{0, 0, 60, 40};
             InvertRect(dc, &r);
         }},
        {"DrawFocusRect", [](HDC dc) {
             RECT r{1, 1, 59, 39};
             DrawFocusRect(dc, &r);
         }},
        {"PatBlt", [](HDC dc) { PatBlt(dc, -3, -3, 80, 80, DSTINVERT); }},
        {"SetPixel", [](HDC dc) {
             for (int i = 0; i < 60; ++i) SetPixel(dc, i, i % 40, RGB(9, 9, 9));
         }},
        {"FillRgn", [](HDC dc) {
             HRGN r = CreateRectRgn(0, 0, 60, 40);
             FillRgn(dc, r, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
             DeleteObject(r);
         }},
        {"TextOut", [](HDC dc) { TextOutW(dc, 0, 10, u"Clip me WWWW", 12); }},
        {"ExtTextOut opaque", [](HDC dc) {
             RECT r{-10, 5, 70, 30};
             ExtTextOutW(dc, 2, 8, ETO_OPAQUE, &r, u"Hello", 5, nullptr);
         }},
        {"DrawText", [](HDC dc) {
             RECT r{-10, -10, 70, 50};
             DrawTextW(dc, u"&Centre", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
         }},
        {"BitBlt", [](HDC dc) {
             HDC mem = CreateCompatibleDC(dc);
             HBITMAP bm = CreateCompatibleBitmap(dc, 80, 60);
             HGDIOBJ o = SelectObject(mem, bm);
             PatBlt(mem, 0, 0, 80, 60, WHITENESS);
             Ellipse(mem, 0, 0, 80, 60);
             // Placed at -10, the 80 by 60 bitmap covers the whole canvas with 10 pixels to spare
             // on each side.
             BitBlt(dc, -10, -10, 80, 60, mem, 0, 0, SRCCOPY);
             SelectObject(mem, o);
             DeleteObject(bm);
             DeleteDC(mem);
         }},
    };
    return list;
}

// x and y each go into a colour channel, so no two pixels of a canvas are alike and a shifted
// pixel shows. At 60 by 40 red runs from 250 down to 191 and green down to 211; a side longer than
// 251 would take a channel below 0.
void background(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, RGB(250 - x, 250 - y, 240));
}

// A clip with two separate parts and a hole.
HRGN complexClip(int dx, int dy) {
    // The parts span columns 5 to 29 and 38 to 54, so 30 to 37 belong to neither; the hole lies
    // within the first part. The caller owns the returned region and must delete it.
    HRGN a = CreateRectRgn(5 + dx, 5 + dy, 30 + dx, 35 + dy);
    HRGN b = CreateRectRgn(38 + dx, 0 + dy, 55 + dx, 25 + dy);
    HRGN hole = CreateRectRgn(12 + dx, 12 + dy, 20 + dx, 20 + dy);
    CombineRgn(a, a, b, RGN_OR);
    CombineRgn(a, a, hole, RGN_DIFF);
    DeleteObject(b);
    DeleteObject(hole);
    return a;
}

// The DC's own clip, the system clip set from a region object, or a DC made with the region itself.
enum class ClipKind { Own, System, SystemRegion };

void compareClipped(ClipKind kind) {
    for (const Primitive& p : primitives()) {
        Canvas full(60, 40), clipped(60, 40);
        background(full);
        background(clipped);
        // Taken after the background and before any clipped drawing, as it gives the expected
        // value for pixels outside the clip.
        std::vector<uint32_t> before = clipped.pixels();
        p.draw(full.dc());
        HRGN clip = complexClip(0, 0);
        if (kind == ClipKind::SystemRegion) {
            const auto* r = plat::gdi::GdiState::get().object<plat::gdi::RegionObject>(clip, OBJ_REGION);
            ASSERT_NE(r, nullptr);
            // A second DC on the same pixels, clipped by region data instead of a handle. r comes
            // from the object behind clip, so clip must outlive this use.
            HDC dc = plat::gdi::CreateSurfaceDCClipped(&clipped.surface(), POINT{0, 0}, r->rgn);
            p.draw(dc);
            plat::gdi::DeleteSurfaceDC(dc);
        } else {
            if (kind == ClipKind::Own)
                SelectClipRgn(clipped.dc(), clip);
            else
                plat::gdi::SetSurfaceDCClip(clipped.dc(), clip);
            p.draw(clipped.dc());
        }
        int diffs = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                bool in = PtInRegion(clip, x, y);
                // For example (10,10) must match the unclipped picture, while (15,15) in the hole
                // and (33,10) between the parts must still hold the background.
                uint32_t want = in ? full.pixels()[size_t(y * 60 + x)] : before[size_t(y * 60 + x)];
                if (clipped.pixels()[size_t(y * 60 + x)] != want) {
                    if (diffs < 3)
                        ADD_FAILURE() << p.name << ": pixel (" << x << "," << y << ") " << (in ? "inside" : "OUTSIDE")
                                      << " the clip differs";
                    ++diffs;
                }
            }
        EXPECT_EQ(diffs, 0) << p.name;
        // Without this, a primitive that draws nothing would pass the comparison.
        EXPECT_NE(full.pixels(), before) << p.name << " draws something";
        DeleteObject(clip);
    }
}

}  // namespace

TEST(Clip, OwnClipMasksEveryPrimitive) { compareClipped(ClipKind::Own); }
TEST(Clip, SystemClipMasksEveryPrimitive) { compareClipped(ClipKind::System); }
TEST(Clip, SystemClipGivenAsRegionMasksEveryPrimitive) { compareClipped(ClipKind::SystemRegion); }

TEST(Clip, SurfaceDcWithOriginAndSystemClip) {
    // A window-style DC: logical (0,0) at (20,10) on a larger surface, clipped to its part of the surface.
    Canvas screen(100, 60);
    HRGN vis = CreateRectRgn(20, 10, 80, 50);
    HDC dc = plat::gdi::CreateSurfaceDC(&screen.surface(), POINT{20, 10}, vis);
    // The handle is deleted at once, so the checks below also show that the DC's clip holds
    // without it.
    DeleteObject(vis);
    RECT r{-100, -100, 200, 200};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(screen.count(RGB(0, 0, 0)), 60 * 40);
    RECT want{20, 10, 80, 50};
    RECT got = screen.boundsNot(RGB(255, 255, 255));
    EXPECT_TRUE(EqualRect(&got, &want));
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 60) << "clip box in logical coordinates";
    // out starts past the last visible column, 59, while in shares the single pixel (59,39) with
    // the clip.
    RECT out{61, 0, 70, 5}, in{59, 39, 70, 45};
    EXPECT_FALSE(RectVisible(dc, &out));
    EXPECT_TRUE(RectVisible(dc, &in));
    EXPECT_TRUE(PtVisible(dc, 0, 0));
    // Logical -1 is surface column 19, which exists but lies outside the clip.
    EXPECT_FALSE(PtVisible(dc, -1, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, -1, 0), CLR_INVALID);

    // Replacing the system clip (a new update region) takes effect at once.
    HRGN upd = CreateRectRgn(30, 20, 40, 30);
    plat::gdi::SetSurfaceDCClip(dc, upd);
    DeleteObject(upd);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The 3600 pixels the black fill left white, plus the 100 of the new clip, which is given in
    // surface coordinates.
    EXPECT_EQ(screen.count(RGB(255, 255, 255)), 100 * 60 - 60 * 40 + 100);
    plat::gdi::DeleteSurfaceDC(dc);
    EXPECT_FALSE(plat::gdi::IsSurfaceDC(dc));
}

TEST(Clip, ClipRectanglesAndViewport) {
    Canvas c(40, 40);
    HDC dc = c.dc();
    EXPECT_EQ(IntersectClipRect(dc, 5, 5, 35, 35), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(dc, 10, 10, 20, 20), COMPLEXREGION);
    RECT all{0, 0, 40, 40};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(c.count(RGB(0, 0, 0)), 30 * 30 - 100);
    HRGN got = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(dc, got), 1);
    EXPECT_TRUE(PtInRegion(got, 5, 5));
    EXPECT_FALSE(PtInRegion(got, 15, 15));
    EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
    EXPECT_EQ(GetClipRgn(dc, got), 0) << "no clip of its own any more";
    DeleteObject(got);

    // The viewport origin moves drawing; clip rectangles given afterwards are in logical coordinates.
    c.clear(RGB(255, 255, 255));
    SetViewportOrgEx(dc, 10, 10, nullptr);
    IntersectClipRect(dc, 0, 0, 5, 5);
    // With the origin at 10 this fill would run from (10,10) to the surface's far edges; the
    // logical clip 0 to 5 limits it to 10 to 14.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT b = c.boundsNot(RGB(255, 255, 255));
    RECT want{10, 10, 15, 15};
    EXPECT_TRUE(EqualRect(&b, &want));
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SelectClipRgn(dc, nullptr);

    // An empty clip draws nothing at all.
    c.clear(RGB(255, 255, 255));
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    // An empty region shuts out all drawing, unlike a null one, which removes the clip.
    EXPECT_EQ(SelectClipRgn(dc, none), NULLREGION);
    DeleteObject(none);
    for (const auto& p : primitives()) p.draw(dc);
    EXPECT_EQ(c.count(RGB(255, 255, 255)), 40 * 40);
    SelectClipRgn(dc, nullptr);
}
