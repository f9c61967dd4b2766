// A paint DC skips fills over pixels it knows hold the fill's value already: whatever else writes the
// screen while it is open (a second DC, the caret, scrolling, its own text) must leave the same screen
// as the plain fills.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TestWindow.h"
#include "gdi/PlainPaths.h"
#include "gdi/surface.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

void Fill(HDC dc, RECT r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

// What happens inside the paint between the white fill of the client and the white fill of `again`.
struct Between {
    const char* name;
    std::function<void(plat::host::HeadlessDevice&, HWND, HDC)> write;
    RECT again;  // client coordinates
};

class SolidPaint : public qvtest::WithTopWindow {
protected:
    void TearDown() override { plat::gdi::UsePlainPaths(false); }

    // Paints the window once as `b` says (plain fills or not) and returns the screen as it was just before
    // EndPaint.
    std::vector<uint32_t> PaintOnce(const Between& b, bool plain) {
        plat::gdi::UsePlainPaths(plain);
        // The same screen to start from: the previous run's picture is painted over.
        HDC screen = GetDC(nullptr);
        Fill(screen, {0, 0, 240, 320}, RGB(0, 0, 255));
        ReleaseDC(nullptr, screen);
        std::vector<uint32_t> shot;
        TestWindows::Handle(top, WM_PAINT, [&](WPARAM, LPARAM) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(top, &ps);
            RECT client;
            GetClientRect(top, &client);
            Fill(dc, client, RGB(255, 255, 255));
            b.write(dev, top, dc);
            Fill(dc, b.again, RGB(255, 255, 255));
            const plat::gdi::Surface& s = *plat::gdi::ScreenSurface();
            for (int y = 0; y < s.height; ++y) shot.insert(shot.end(), s.row(y), s.row(y) + s.width);
            EndPaint(top, &ps);
            return 0;
        });
        InvalidateRect(top, nullptr, FALSE);
        UpdateWindow(top);
        DestroyCaret();
        return shot;
    }
};

const Between kBetween[] = {
    {"nothing", [](plat::host::HeadlessDevice&, HWND, HDC) {}, {10, 10, 200, 100}},
    {"a second DC on the window",
     [](plat::host::HeadlessDevice&, HWND h, HDC) {
         HDC other = GetDC(h);
         Fill(other, {20, 20, 60, 40}, RGB(0, 0, 0));
         ReleaseDC(h, other);
     },
     {0, 0, 240, 100}},
    {"the caret, drawn by a message loop run inside the paint",
     [](plat::host::HeadlessDevice& dev, HWND h, HDC) {
         CreateCaret(h, nullptr, 3, 20);
         SetCaretPos(30, 30);
         ShowCaret(h);
         dev.Pump();
     },
     {0, 0, 240, 100}},
    {"ScrollWindowEx moving a dark band into the white",
     [](plat::host::HeadlessDevice&, HWND h, HDC dc) {
         Fill(dc, {0, 0, 240, 10}, RGB(0, 0, 0));
         RECT area{0, 0, 240, 200};
         ScrollWindowEx(h, 0, 50, &area, &area, nullptr, nullptr, 0);
     },
     {0, 20, 240, 120}},
    {"text of the paint DC itself",
     [](plat::host::HeadlessDevice&, HWND, HDC dc) { TextOutW(dc, 12, 40, u"Filled", 6); },
     {0, 30, 240, 70}},
};

TEST_F(SolidPaint, TheScreenIsTheOneThePlainFillsGive) {
    for (const Between& b : kBetween) {
        SCOPED_TRACE(b.name);
        const std::vector<uint32_t> plain = PaintOnce(b, true);
        const std::vector<uint32_t> quick = PaintOnce(b, false);
        ASSERT_EQ(quick.size(), plain.size());
        EXPECT_TRUE(quick == plain);
        // The second fill covers its rectangle whatever was written before it.
        POINT o{0, 0};
        ClientToScreen(top, &o);
        const int width = plat::gdi::ScreenSurface()->width;
        int notWhite = 0;
        for (int y = b.again.top; y < b.again.bottom; ++y)
            for (int x = b.again.left; x < b.again.right; ++x)
                notWhite += quick[size_t(o.y + y) * size_t(width) + size_t(o.x + x)] != 0xFFFFFFu;
        EXPECT_EQ(notWhite, 0);
    }
}

}  // namespace
