// Invalidation, WM_PAINT generation, erasing with the class brush, clipping of window DCs, scrolling.
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "gdi/surface.h"
#include "host/HeadlessDevice.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

class Paint : public qvtest::WithTopWindow {
protected:
    // Makes the window fill its paint area with a colour.
    static void PaintWith(HWND h, COLORREF c) {
        TestWindows::Handle(h, WM_PAINT, [h, c](WPARAM, LPARAM) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            RECT r;
            GetClientRect(h, &r);
            HBRUSH b = CreateSolidBrush(c);
            FillRect(dc, &r, b);
            DeleteObject(b);
            EndPaint(h, &ps);
            return 0;
        });
    }
};

TEST_F(Paint, SeveralInvalidationsGiveOneWmPaintWithTheUnionRegion) {
    RECT a{10, 10, 20, 20}, b{50, 60, 70, 80};
    HRGN seen = CreateRectRgn(0, 0, 0, 0);
    RECT paintBox{};
    TestWindows::Handle(top, WM_PAINT, [&](WPARAM, LPARAM) {
        GetUpdateRgn(top, seen, FALSE);
        PAINTSTRUCT ps;
        BeginPaint(top, &ps);
        paintBox = ps.rcPaint;
        EndPaint(top, &ps);
        return 0;
    });
    InvalidateRect(top, &a, FALSE);
    InvalidateRect(top, &b, TRUE);
    InvalidateRect(top, &a, FALSE);
    dev.Pump();
    EXPECT_EQ(TestWindows::Of(top, {WM_PAINT}).size(), 1u);
    EXPECT_EQ(TestWindows::Of(top, {WM_ERASEBKGND}).size(), 1u);
    HRGN want = CreateRectRgn(10, 10, 20, 20);
    HRGN other = CreateRectRgn(50, 60, 70, 80);
    CombineRgn(want, want, other, RGN_OR);
    EXPECT_TRUE(EqualRgn(seen, want));
    EXPECT_EQ(paintBox.left, 10);
    EXPECT_EQ(paintBox.bottom, 80);
    RECT u;
    EXPECT_FALSE(GetUpdateRect(top, &u, FALSE));  // validated by BeginPaint
    for (HRGN r : {seen, want, other}) DeleteObject(r);
}

// Invalidating the screen and generating WM_PAINT reach exactly the windows that are shown: visible
// themselves and below visible parents, at every depth.
TEST_F(Paint, ScreenInvalidationAndPaintReachOnlyShownWindows) {
    HWND shown = TestWindows::Child(top, 1, 0, 0, 100, 100);
    HWND shownKid = TestWindows::Child(shown, 2, 10, 10, 50, 50);
    HWND shownGrandkid = TestWindows::Child(shownKid, 3, 5, 5, 20, 20);
    HWND hidden = TestWindows::Child(top, 4, 120, 0, 100, 100, 0);
    HWND underHidden = TestWindows::Child(hidden, 5, 10, 10, 50, 50);
    HWND hiddenKid = TestWindows::Child(shown, 6, 70, 70, 20, 20, 0);
    HWND underHiddenKid = TestWindows::Child(hiddenKid, 7, 2, 2, 10, 10);
    const struct {
        HWND h;
        bool shown;
    } cases[] = {{top, true},         {shown, true},        {shownKid, true},  {shownGrandkid, true},
                 {hidden, false},     {underHidden, false}, {hiddenKid, false}, {underHiddenKid, false}};
    dev.Pump();
    TestWindows::Log().clear();
    InvalidateRect(nullptr, nullptr, TRUE);
    // Windows under a hidden parent that still ask for a paint of their own wait until they are shown.
    RedrawWindow(underHidden, nullptr, nullptr, RDW_INTERNALPAINT);
    RedrawWindow(underHiddenKid, nullptr, nullptr, RDW_INTERNALPAINT);
    for (const auto& c : cases) {
        RECT r;
        EXPECT_EQ(GetUpdateRect(c.h, &r, FALSE) != FALSE, c.shown) << GetDlgCtrlID(c.h);
    }
    dev.Pump();
    for (const auto& c : cases) EXPECT_EQ(TestWindows::Of(c.h, {WM_PAINT}).size(), c.shown ? 1u : 0u) << GetDlgCtrlID(c.h);
    // Shown at last, the hidden branch paints with everything below it.
    TestWindows::Log().clear();
    ShowWindow(hidden, SW_SHOW);
    dev.Pump();
    EXPECT_EQ(TestWindows::Of(hidden, {WM_PAINT}).size(), 1u);
    EXPECT_EQ(TestWindows::Of(underHidden, {WM_PAINT}).size(), 1u);
    EXPECT_TRUE(TestWindows::Of(underHiddenKid, {WM_PAINT}).empty());
}

TEST_F(Paint, EraseUsesTheClassBrushInBothSystemColourForms) {
    for (ULONG_PTR brush : {static_cast<ULONG_PTR>(COLOR_BTNSHADOW + 1), static_cast<ULONG_PTR>(17)}) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(brush);
        wc.lpszClassName = u"QvBrush";
        UnregisterClassW(u"QvBrush", nullptr);
        ASSERT_TRUE(RegisterClassW(&wc));
        HWND c = CreateWindowExW(0, u"QvBrush", u"", WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, top, nullptr, nullptr,
                                 nullptr);
        dev.Pump();
        EXPECT_EQ(dev.Pixel(10, 40), 0x808080u) << std::hex << brush;
        DestroyWindow(c);
        dev.Pump();
        EXPECT_EQ(dev.Pixel(10, 40), 0xFFFFFFu);  // the parent repainted what the child covered
    }
}

TEST_F(Paint, WindowPaintNeverDrawsOverWindowsInFront) {
    HWND back = TestWindows::Child(top, 1, 0, 0, 100, 100);
    HWND front = TestWindows::Child(top, 2, 50, 50, 100, 100);
    SetWindowPos(front, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    PaintWith(back, RGB(255, 0, 0));
    PaintWith(front, RGB(0, 0, 255));
    dev.Pump();
    EXPECT_EQ(dev.Pixel(60, 26 + 60), 0x0000FFu);
    InvalidateRect(back, nullptr, TRUE);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(60, 26 + 60), 0x0000FFu);  // still the front window's colour
    EXPECT_EQ(dev.Pixel(10, 26 + 10), 0xFF0000u);
    // A window DC of the back window is clipped the same way.
    HDC dc = GetDC(back);
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(back, dc);
    EXPECT_EQ(dev.Pixel(10, 36), 0x000000u);
    EXPECT_EQ(dev.Pixel(60, 86), 0x0000FFu);
}

TEST_F(Paint, HidingAWindowRepaintsWhatItCovered) {
    HWND popup = TestWindows::Top(u"Popup", 40, 100, 100, 50, WS_POPUP | WS_VISIBLE);
    PaintWith(popup, RGB(0, 128, 0));
    PaintWith(top, RGB(200, 200, 0));
    InvalidateRect(top, nullptr, TRUE);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(50, 110), 0x008000u);
    TestWindows::Log().clear();
    ShowWindow(popup, SW_HIDE);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(50, 110), 0xC8C800u);
    EXPECT_EQ(TestWindows::Of(top, {WM_PAINT}).size(), 1u);
}

// A parent that repaints and moves a child without redrawing (as a list moves its in-place editor while
// it scrolls): the parent paints what the child left, the child paints itself at its new place.
TEST_F(Paint, ChildMovedWithoutRedrawWhileItsParentRepaints) {
    HWND child = TestWindows::Child(top, 1201, 10, 50, 60, 20);
    PaintWith(top, RGB(200, 200, 0));
    PaintWith(child, RGB(0, 128, 0));
    InvalidateRect(top, nullptr, TRUE);
    dev.Pump();
    ASSERT_EQ(dev.Pixel(20, 26 + 55), 0x008000u);
    InvalidateRect(top, nullptr, TRUE);
    MoveWindow(child, 10, 10, 60, 20, FALSE);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(20, 26 + 55), 0xC8C800u);  // where the child was
    EXPECT_EQ(dev.Pixel(20, 26 + 15), 0x008000u);  // where it is
}

TEST_F(Paint, PaintAndWindowDcsLeaveNoGraphicsObjectsBehind) {
    auto before = plat::gdi::LiveObjects();
    PaintWith(top, RGB(1, 2, 3));
    InvalidateRect(top, nullptr, TRUE);
    dev.Pump();
    ReleaseDC(top, GetDC(top));
    ReleaseDC(nullptr, GetDC(nullptr));
    auto after = plat::gdi::LiveObjects();
    EXPECT_EQ(after.dcs, before.dcs);
    EXPECT_EQ(after.regions, before.regions);
    EXPECT_EQ(after.brushes, before.brushes);
}

TEST_F(Paint, ScrollWindowExMovesPixelsAndInvalidatesTheUncoveredStrip) {
    // Stripes: row y of the client gets colour y.
    HDC dc = GetDC(top);
    for (int y = 0; y < 100; ++y) {
        RECT r{0, y, 240, y + 1};
        HBRUSH b = CreateSolidBrush(RGB(y, 0, 0));
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    ReleaseDC(top, dc);
    RECT area{0, 0, 240, 100}, upd{};
    ScrollWindowEx(top, 0, -10, &area, &area, nullptr, &upd, SW_INVALIDATE);
    EXPECT_EQ(dev.Pixel(5, 26 + 0), 0x0A0000u);  // row 10 moved to row 0
    EXPECT_EQ(dev.Pixel(5, 26 + 50), 0x3C0000u);
    EXPECT_EQ(upd.top, 90);
    EXPECT_EQ(upd.bottom, 100);
    RECT u;
    ASSERT_TRUE(GetUpdateRect(top, &u, FALSE));
    EXPECT_EQ(u.top, 90);
}

// Every direction, the pixels moved in place: each destination pixel is its source's, read before any
// write reached it; pixels whose source lies outside the area stay as they were (to be painted).
TEST_F(Paint, ScrollWindowExMovesEveryPixelOfTheAreaInEveryDirection) {
    const RECT area{20, 10, 80, 50};
    auto colour = [](int x, int y) { return RGB(x * 3, y * 4, 0x40); };
    const POINT moves[] = {{0, -7}, {0, 7}, {9, 0}, {-9, 0}, {5, 8}, {-6, -3}, {4, -5}};
    for (const POINT& m : moves) {
        SCOPED_TRACE(testing::Message() << "dx " << m.x << " dy " << m.y);
        HDC dc = GetDC(top);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) SetPixel(dc, x, y, colour(x, y));
        ReleaseDC(top, dc);
        ScrollWindowEx(top, m.x, m.y, &area, &area, nullptr, nullptr, 0);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                const POINT from{x - m.x, y - m.y};
                const POINT at{x, y};
                const bool moved = PtInRect(&area, at) && PtInRect(&area, from);
                const COLORREF want = moved ? colour(from.x, from.y) : colour(x, y);
                ASSERT_EQ(dev.Pixel(x, 26 + y), (uint32_t)(GetRValue(want) << 16 | GetGValue(want) << 8 | GetBValue(want)))
                    << "at " << x << "," << y;
            }
    }
}

TEST_F(Paint, UpdateWindowPaintsAtOnceAndValidateRectCancels) {
    InvalidateRect(top, nullptr, FALSE);
    UpdateWindow(top);
    EXPECT_EQ(TestWindows::Of(top, {WM_PAINT}).size(), 1u);
    InvalidateRect(top, nullptr, FALSE);
    ValidateRect(top, nullptr);
    dev.Pump();
    EXPECT_EQ(TestWindows::Of(top, {WM_PAINT}).size(), 1u);
}

}  // namespace
