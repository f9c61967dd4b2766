// Fills left out in paint DCs: the screen is the same with the skipping on and off when the window
// system itself writes the screen during a paint (scrolling, the caret) or the framebuffer is written
// between paints; a paint DC leaves out a fill repeated over its own pixels, a window DC does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWindow.h"
#include "gdi/SolidAreas.h"
#include "gdi/surface.h"
#include "host/HeadlessDevice.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(200, 0, 0);

void Fill(HDC dc, RECT r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

uint32_t& Framebuffer(plat::host::HeadlessDevice& dev, int x, int y) {
    auto& s = const_cast<plat::gdi::Surface&>(dev.Screen());
    return s.bits[ptrdiff_t(y) * s.stride + x];
}

// What the top window does in its first WM_PAINT, between BeginPaint and EndPaint (later paints only
// validate), and what happens after that first paint.
struct PaintCase {
    const char* name;
    std::function<void(HWND, HDC, plat::host::HeadlessDevice&)> paint;
    std::function<void(HWND, plat::host::HeadlessDevice&)> after;
};

const std::vector<PaintCase>& paintCases() {
    static const std::vector<PaintCase> list = {
        {"ScrollDuringPaint",
         [](HWND h, HDC dc, plat::host::HeadlessDevice&) {
             Fill(dc, {0, 0, 240, 10}, kRed);
             Fill(dc, {0, 10, 240, 100}, kWhite);
             // The red rows move into the white area without a drawing call.
             RECT area{0, 0, 240, 100};
             ScrollWindowEx(h, 0, 20, &area, &area, nullptr, nullptr, 0);
             Fill(dc, {0, 10, 240, 100}, kWhite);
         },
         nullptr},
        {"CaretShownDuringPaint",
         [](HWND h, HDC dc, plat::host::HeadlessDevice& dev) {
             Fill(dc, {0, 0, 240, 100}, kWhite);
             CreateCaret(h, nullptr, 3, 20);
             SetCaretPos(30, 40);
             ShowCaret(h);
             dev.Pump();  // a loop inside the paint goes idle: the caret is put on the screen
             Fill(dc, {0, 0, 240, 100}, kWhite);
             HideCaret(h);
             DestroyCaret();
         },
         nullptr},
        {"FramebufferWrittenBetweenPaints",
         [](HWND, HDC dc, plat::host::HeadlessDevice&) { Fill(dc, {0, 0, 240, 100}, kWhite); },
         [](HWND h, plat::host::HeadlessDevice& dev) {
             for (int x = 10; x < 50; ++x) Framebuffer(dev, x, 26 + 30) = 0x00123456;
             TestWindows::Handle(h, WM_PAINT, [h](WPARAM, LPARAM) {
                 PAINTSTRUCT ps;
                 HDC dc = BeginPaint(h, &ps);
                 Fill(dc, {0, 0, 240, 100}, kWhite);
                 EndPaint(h, &ps);
                 return 0;
             });
             InvalidateRect(h, nullptr, FALSE);
             dev.Pump();
         }},
    };
    return list;
}

class SolidPaint : public ::testing::TestWithParam<PaintCase> {};

TEST_P(SolidPaint, ScreenEqualsPaintingWithoutSkipping) {
    std::vector<uint32_t> screen[2];
    for (bool skip : {false, true}) {
        const bool was = plat::gdi::UseSolidAreas(skip);
        {
            plat::host::HeadlessDevice dev;
            TestWindows::Reset();
            HWND top = TestWindows::Top(u"Top", 0, 26, 240, 268);
            dev.Pump();
            bool first = true;
            TestWindows::Handle(top, WM_PAINT, [&](WPARAM, LPARAM) {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(top, &ps);
                if (first) {
                    first = false;
                    GetParam().paint(top, dc, dev);
                }
                EndPaint(top, &ps);
                return 0;
            });
            InvalidateRect(top, nullptr, FALSE);
            dev.Pump();
            if (GetParam().after) GetParam().after(top, dev);
            const plat::gdi::Surface& s = dev.Screen();
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) screen[skip].push_back(dev.Pixel(x, y));
            TestWindows::Reset();
        }
        plat::gdi::UseSolidAreas(was);
    }
    EXPECT_EQ(screen[0], screen[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolidPaint, ::testing::ValuesIn(paintCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A fill repeated in the same DC over pixels changed behind the graphics calls' back shows whether the
// repeat was left out: in a paint DC it is, in a window DC (drawing outside a paint) it is not.
class SolidDCs : public qvtest::WithTopWindow {};

TEST_F(SolidDCs, PaintDCsLeaveOutARepeatedFillAndWindowDCsDoNot) {
    const bool was = plat::gdi::UseSolidAreas(true);
    constexpr uint32_t kPoked = 0x00ABCDEF;
    auto fillPokeFill = [&](HDC dc) {
        Fill(dc, {0, 0, 240, 100}, kWhite);
        Framebuffer(dev, 20, 26 + 20) = kPoked;
        Fill(dc, {0, 0, 240, 100}, kWhite);
        return dev.Pixel(20, 26 + 20);
    };
    uint32_t inPaint = 0;
    TestWindows::Handle(top, WM_PAINT, [&](WPARAM, LPARAM) {
        PAINTSTRUCT ps;
        inPaint = fillPokeFill(BeginPaint(top, &ps));
        EndPaint(top, &ps);
        return 0;
    });
    InvalidateRect(top, nullptr, FALSE);
    dev.Pump();
    EXPECT_EQ(inPaint, kPoked);
    for (HWND h : {top, static_cast<HWND>(nullptr)}) {
        HDC dc = GetDC(h);
        EXPECT_EQ(fillPokeFill(dc), 0xFFFFFFu) << (h ? "window DC" : "screen DC");
        ReleaseDC(h, dc);
    }
    plat::gdi::UseSolidAreas(was);
}

}  // namespace
