// Clipboard, system metrics at several resolutions, beeps, resources, accelerators, scroll bars, caret.
#include <gtest/gtest.h>

#include <cstring>

#include "TestWindow.h"
#include "host/HeadlessDevice.h"
#include "win/host.h"
#include "win/resources.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

std::u16string ReadClipboard(UINT format) {
    std::u16string out;
    if (!OpenClipboard(nullptr)) return u"<busy>";
    HANDLE h = GetClipboardData(format);
    if (h) {
        const void* p = GlobalLock(h);
        if (format == CF_UNICODETEXT)
            out = static_cast<const WCHAR*>(p);
        else
            for (const char* a = static_cast<const char*>(p); *a; ++a) out += static_cast<char16_t>(*a);
        GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
}

TEST(Clipboard, UnicodeTextRoundTripAndTextConversion) {
    plat::host::HeadlessDevice dev;
    const std::u16string text = u"Smith & Sons";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // one opener at a time
    EXPECT_TRUE(EmptyClipboard());
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
    std::memcpy(GlobalLock(h), text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    GlobalUnlock(h);
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), h);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(ReadClipboard(CF_UNICODETEXT), text);
    EXPECT_EQ(ReadClipboard(CF_TEXT), text);
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);  // closed
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

struct MetricCase {
    int dpi;
    int width, height, vscroll;
};

class Metrics : public ::testing::TestWithParam<MetricCase> {};

TEST_P(Metrics, ScreenAndScrollBarSizesFollowTheResolution) {
    const MetricCase& c = GetParam();
    plat::host::HeadlessDevice dev(c.width, c.height, c.dpi);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), c.width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), c.height);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), c.vscroll);
    HDC dc = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), c.dpi);
    ReleaseDC(nullptr, dc);
}

INSTANTIATE_TEST_SUITE_P(Dpi, Metrics,
                         ::testing::Values(MetricCase{96, 240, 320, 13}, MetricCase{192, 480, 640, 26},
                                           MetricCase{131, 328, 437, 18}, MetricCase{72, 180, 240, 10}));

TEST(SystemColours, FlaggedAndPlainIndexesGiveTheSameColourAndBrush) {
    plat::host::HeadlessDevice dev;
    EXPECT_EQ(COLOR_WINDOW + 1, 0x40000006);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), GetSysColor(5));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(5));
}

TEST(Beeps, CountedByType) {
    plat::host::HeadlessDevice dev;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(MB_OK);
    plat::win::BeepCount c[4];
    ASSERT_EQ(plat::win::BeepCounts(c, 4), 2);
    EXPECT_EQ(c[0].type, 0u);
    EXPECT_EQ(c[0].count, 1);
    EXPECT_EQ(c[1].type, 0x30u);
    EXPECT_EQ(c[1].count, 2);
    EXPECT_NE(dev.Dump().find("beeps 0x30=2 0x0=1"), std::string::npos);
}

TEST(Resources, StringTablesAndAcceleratorsFromRegisteredBlocks) {
    plat::host::HeadlessDevice dev;
    // Block 8 holds ids 112..127; id 115 is its fourth string.
    std::vector<WORD> block;
    for (int i = 0; i < 16; ++i) {
        if (i == 3) {
            const char16_t* s = u"Quorvex";
            block.push_back(7);
            for (int k = 0; k < 7; ++k) block.push_back(s[k]);
        } else {
            block.push_back(0);
        }
    }
    plat::win::RegisterResource(RT_STRING, MAKEINTRESOURCE(8), block.data(), block.size() * 2);
    WCHAR buf[16];
    EXPECT_EQ(LoadStringW(nullptr, 115, buf, 16), 7);
    EXPECT_EQ(std::u16string(buf), u"Quorvex");
    EXPECT_EQ(LoadStringW(nullptr, 115, buf, 4), 3);  // truncated, terminated
    EXPECT_EQ(std::u16string(buf), u"Quo");
    EXPECT_EQ(LoadStringW(nullptr, 116, buf, 16), 0);

    WORD acc[] = {FVIRTKEY | FCONTROL, 'C', 57634, 0, 0x80 | FVIRTKEY, VK_F1, 57664, 0};
    plat::win::RegisterResource(RT_ACCELERATOR, MAKEINTRESOURCE(128), acc, sizeof acc);
    HACCEL h = LoadAcceleratorsW(nullptr, MAKEINTRESOURCE(128));
    ASSERT_TRUE(h);
    TestWindows::Reset();
    HWND top = TestWindows::Top(u"", 0, 0, 10, 10);
    MSG m{top, WM_KEYDOWN, 'C', 0, 0, {0, 0}};
    EXPECT_EQ(TranslateAcceleratorW(top, h, &m), 0);  // no CTRL held
    m.wParam = VK_F1;
    EXPECT_EQ(TranslateAcceleratorW(top, h, &m), 1);
    auto cmds = TestWindows::Of(top, {WM_COMMAND});
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(LOWORD(TestWindows::Log().back().wp), 57664);
    plat::win::ClearResources();
}

TEST(ScrollBars, ShownScrollBarNarrowsTheClientAndTapsSendScrollCodes) {
    plat::host::HeadlessDevice dev;
    TestWindows::Reset();
    HWND top = TestWindows::Top(u"", 0, 26, 240, 268);
    HWND list = TestWindows::Child(top, 1000, 0, 0, 240, 268, WS_VISIBLE | WS_VSCROLL);
    dev.Pump();
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 9, 5, 0, 0};
    SetScrollInfo(list, SB_VERT, &si, TRUE);
    RECT c;
    GetClientRect(list, &c);
    EXPECT_EQ(c.right, 240 - 13);
    std::vector<WPARAM> codes;
    TestWindows::Handle(list, WM_VSCROLL, [&](WPARAM wp, LPARAM) {
        codes.push_back(LOWORD(wp));
        return 0;
    });
    dev.Tap(233, 26 + 268 - 5);  // lower arrow
    EXPECT_EQ(codes, (std::vector<WPARAM>{SB_LINEDOWN, SB_ENDSCROLL}));
    si.nPage = 10;  // everything fits: the bar goes away
    SetScrollInfo(list, SB_VERT, &si, TRUE);
    GetClientRect(list, &c);
    EXPECT_EQ(c.right, 240);
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
}

TEST(Caret, ShownCaretInvertsItsPixelsWhileIdleOnly) {
    plat::host::HeadlessDevice dev;
    TestWindows::Reset();
    HWND top = TestWindows::Top(u"", 0, 26, 240, 268);
    dev.Pump();
    CreateCaret(top, nullptr, 2, 10);
    SetCaretPos(5, 5);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(5, 31), 0xFFFFFFu);  // created hidden
    ShowCaret(top);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(5, 31), 0x000000u);
    EXPECT_EQ(dev.Pixel(7, 31), 0xFFFFFFu);
    InvalidateRect(top, nullptr, TRUE);  // a repaint does not leave a stale caret behind
    dev.Pump();
    EXPECT_EQ(dev.Pixel(5, 31), 0x000000u);
    DestroyCaret();
    EXPECT_EQ(dev.Pixel(5, 31), 0xFFFFFFu);
}

}  // namespace
