// Clipboard, system metrics at several resolutions, beeps, resources, accelerators, scroll bars, caret.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "TestWindow.h"
#include "host/HeadlessDevice.h"
#include "win/host.h"
#include "win/resources.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

// Exercises many small parts of the window system on a headless device: clipboard, metrics,
// colours, key lookup, beeps, resources, scroll bars and the caret. Tests typically create a
// device, act through Win32 calls, stylus input or virtual time, then check return values,
// recorded messages or screen pixels. The held scroll bar tests share a fixture whose Make has to
// run first, since it creates the window and installs the handler that moves the position and
// records the codes. Window messages and handlers live in shared static state, so tests that
// create windows reset it beforehand.
std::u16string ReadClipboard(UINT format) {
    std::u16string out;
    // A marker instead of an empty string, so that a clipboard left open by someone else is not
    // mistaken for one without text.
    if (!OpenClipboard(nullptr)) return u"<busy>";
    HANDLE h = GetClipboardData(format);
    if (h) {
        const void* p = GlobalLock(h);
        // The text is copied into out while the memory is still locked. CF_TEXT is widened byte by
        // byte, which is enough for the ASCII text used here.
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
    // The size is in bytes and includes the terminator, which readers rely on to find the end: 12
    // characters need 13 * 2 = 26 bytes.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
    std::memcpy(GlobalLock(h), text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    GlobalUnlock(h);
    // After a successful call the clipboard owns the memory, so the test does not free it.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), h);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    // Only Unicode text was stored; the plain text format is offered by conversion.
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

// One screen resolution with the scroll bar width expected at it. The width is 13 pixels at 96
// dpi, scaled and rounded to nearest: 13 * 131 / 96 = 17.7 gives 18, and 13 * 72 / 96 = 9.75 gives
// 10.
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

// COLOR_WINDOW is index 5 with the flag 0x40000000 added, which is why adding 1 gives 0x40000006.
// Lookups must accept both forms, since callers may pass either.
TEST(SystemColours, FlaggedAndPlainIndexesGiveTheSameColourAndBrush) {
    plat::host::HeadlessDevice dev;
    EXPECT_EQ(COLOR_WINDOW + 1, 0x40000006);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), GetSysColor(5));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(5));
}

// VkKeyScanW answers the key (and Shift) that types a character, the inverse of the characters
// TranslateMessage makes; -1 for a character no key types.
TEST(Keys, VkKeyScanGivesTheKeyThatTypesACharacter) {
    // The low byte of the result is the virtual key and 0x100 means Shift, so 'A' gives 0x141
    // while 'a' gives 0x41.
    struct Case {
        char16_t ch;
        SHORT scan;
    } cases[] = {
        {u'a', 'A'},           {u'A', 'A' | 0x100},         {u'7', '7'},
        {u'*', '8' | 0x100},   {u'-', VK_OEM_MINUS},        {u'_', VK_OEM_MINUS | 0x100},
        {u'\'', VK_OEM_7},     {u'"', VK_OEM_7 | 0x100},   {u'/', VK_OEM_2},
        {u' ', VK_SPACE},      {u'\r', VK_RETURN},          {u'\u00FC', -1},
        {u'\u20AC', -1},
    };
    for (const Case& c : cases) EXPECT_EQ(VkKeyScanW(c.ch), c.scan) << (int)c.ch;
}

TEST(Beeps, CountedByType) {
    plat::host::HeadlessDevice dev;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(MB_OK);
    plat::win::BeepCount c[4];
    // Two distinct types were used, so two entries come back, lowest type first: MB_OK is 0 and
    // MB_ICONEXCLAMATION is 0x30. The dump checked below lists them the other way round.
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
    // A string block is 16 entries, each a length word followed by that many characters without a
    // terminator. An unused id still needs its zero length, or the later strings would shift. Id
    // 115 is found in block 115 / 16 + 1 = 8 at entry 115 % 16 = 3.
    for (int i = 0; i < 16; ++i) {
        if (i == 3) {
            const char16_t* s = u"Quorvex";
            block.push_back(7);
            for (int k = 0; k < 7; ++k) block.push_back(s[k]);
        } else {
            block.push_back(0);
        }
    }
    // The size is passed in bytes: 23 words, 46 bytes.
    plat::win::RegisterResource(RT_STRING, MAKEINTRESOURCE(8), block.data(), block.size() * 2);
    WCHAR buf[16];
    EXPECT_EQ(LoadStringW(nullptr, 115, buf, 16), 7);
    EXPECT_EQ(std::u16string(buf), u"Quorvex");
    EXPECT_EQ(LoadStringW(nullptr, 115, buf, 4), 3);  // truncated, terminated
    EXPECT_EQ(std::u16string(buf), u"Quo");
    EXPECT_EQ(LoadStringW(nullptr, 116, buf, 16), 0);

    // Each entry is four words: flags, key, command and padding. 0x80 marks the last entry, so the
    // table holds CTRL+C and F1.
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
    // Exactly one command also shows that the refused 'C' key sent nothing.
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
    // Rows 0..9 with a page of 5 do not fit, so the bar stays and takes 13 pixels from the
    // client's width.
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
    // The page now equals the number of rows, 9 - 0 + 1 = 10. This removes WS_VSCROLL from the
    // style as well as giving the width back.
    si.nPage = 10;  // everything fits: the bar goes away
    SetScrollInfo(list, SB_VERT, &si, TRUE);
    GetClientRect(list, &c);
    EXPECT_EQ(c.right, 240);
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
}

// A window with a standard vertical bar over rows 0..max, a page of 10, that moves its position as a
// scrolling window does and records the codes it receives.
class HeldScrollBar : public ::testing::Test {
protected:
    // Builds the window and bar for rows 0..max and starts at position 0. With a page of 10 the
    // highest position is max - 9, so Make(99) scrolls over 0..90.
    void Make(int max) {
        TestWindows::Reset();
        HWND top = TestWindows::Top(u"", 0, 26, 240, 268);
        list = TestWindows::Child(top, 1000, 0, 0, 240, 268, WS_VISIBLE | WS_VSCROLL);
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, max, 10, 0, 0};
        SetScrollInfo(list, SB_VERT, &si, TRUE);
        TestWindows::Handle(list, WM_VSCROLL, [this](WPARAM wp, LPARAM) {
            int code = LOWORD(wp), pos = GetScrollPos(list, SB_VERT);
            codes.push_back(code);
            // The position is asked for through SIF_TRACKPOS because the message has only 16 bits
            // for it, too few for the large range used in the drag test.
            SCROLLINFO track{sizeof track, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(list, SB_VERT, &track);
            if (code == SB_THUMBTRACK) trackPositions.push_back(track.nTrackPos);
            // SB_THUMBTRACK and SB_ENDSCROLL give a step of 0, so a drag leaves the position alone
            // until SB_THUMBPOSITION commits it.
            int step = code == SB_LINEDOWN ? 1 : code == SB_LINEUP ? -1 : code == SB_PAGEDOWN ? 10 : code == SB_PAGEUP ? -10 : 0;
            SetScrollPos(list, SB_VERT, code == SB_THUMBPOSITION ? track.nTrackPos : pos + step, TRUE);
            return 0;
        });
        dev.Pump();
    }
    size_t Count(int code) const { return (size_t)std::count(codes.begin(), codes.end(), code); }
    // COLORREF keeps red in the low byte, while the device's pixels have it in the high one; this
    // reorders a system colour for comparison with Pixel.
    static uint32_t Rgb(int sysColor) {
        COLORREF c = GetSysColor(sysColor);
        return (uint32_t)GetRValue(c) << 16 | (uint32_t)GetGValue(c) << 8 | GetBValue(c);
    }

    plat::host::HeadlessDevice dev;
    HWND list{};
    std::vector<int> codes, trackPositions;
    // Screen points on the bar (x 227..239, y 26..293; arrows 13 high).
    static constexpr int kX = 233, kDownArrowY = 26 + 268 - 5;
    static constexpr int kArrowFaceX = 229, kArrowFaceY = 26 + 268 - 11;  // inside the lower arrow box, off its glyph
};

TEST_F(HeldScrollBar, HeldArrowRepeatsWhileTheStylusStaysOnIt) {
    Make(99);
    dev.Down(kX, kDownArrowY);
    EXPECT_EQ(codes, (std::vector<int>{SB_LINEDOWN}));
    EXPECT_EQ(dev.Pixel(kArrowFaceX, kArrowFaceY), Rgb(COLOR_BTNSHADOW));  // shown pressed
    // The first repeat comes 300 ms after the press and later ones every 60 ms. That makes 2 steps
    // at 300 ms and 5 after another 180 ms.
    dev.Advance(299);
    EXPECT_EQ(Count(SB_LINEDOWN), 1u);
    dev.Advance(1);
    EXPECT_EQ(Count(SB_LINEDOWN), 2u);
    dev.Advance(3 * 60);
    EXPECT_EQ(Count(SB_LINEDOWN), 5u);
    // Off the arrow nothing repeats and the arrow shows released; back on it, the repeat goes on.
    dev.Move(kX, 26 + 40);
    dev.Advance(120);
    EXPECT_EQ(Count(SB_LINEDOWN), 5u);
    EXPECT_EQ(dev.Pixel(kArrowFaceX, kArrowFaceY), Rgb(COLOR_SCROLLBAR));
    dev.Move(kX, kDownArrowY);
    dev.Advance(60);
    EXPECT_EQ(Count(SB_LINEDOWN), 6u);
    dev.Up(kX, kDownArrowY);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    dev.Advance(500);
    EXPECT_EQ(Count(SB_LINEDOWN), 6u);
    // One row for each of the six SB_LINEDOWN codes.
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 6);
    EXPECT_EQ(dev.Pixel(kArrowFaceX, kArrowFaceY), Rgb(COLOR_SCROLLBAR));
}

TEST_F(HeldScrollBar, HeldPageAreaStopsWhenTheThumbReachesTheStylus) {
    Make(99);
    const int y = 26 + 200;
    dev.Down(kX, y);
    // Much longer than reaching the end would take at the arrow's pace: nine pages lead to 90, the
    // ninth coming at 300 + 7 * 60 = 720 ms. A position below 90 therefore means that paging
    // stopped at the stylus.
    dev.Advance(3000);
    dev.Up(kX, y);
    int pos = GetScrollPos(list, SB_VERT);
    EXPECT_GT(Count(SB_PAGEDOWN), 2u);
    EXPECT_GT(pos, 0);
    EXPECT_LT(pos, 90);  // the last page was not reached
    // The thumb is under the stylus now: a tap there takes the thumb instead of paging.
    codes.clear();
    dev.Tap(kX, y);
    EXPECT_EQ(codes, (std::vector<int>{SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(list, SB_VERT), pos);
}

TEST_F(HeldScrollBar, DraggedThumbReportsTheFullPositionThroughTrackPos) {
    Make(199999);
    // Presses 3 pixels below the upper arrow, where the thumb lies at position 0.
    dev.Down(kX, 26 + 13 + 3);
    dev.Move(kX, 26 + 13 + 150);
    ASSERT_FALSE(trackPositions.empty());
    // Beyond what 16 bits hold, so the value cannot have come through the message's own position
    // field.
    EXPECT_GT(trackPositions.back(), 0xFFFF);
    dev.Up(kX, 26 + 13 + 150);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), trackPositions.back());
    // Outside a drag the track position is the position.
    SetScrollPos(list, SB_VERT, 5, TRUE);
    SCROLLINFO si{sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(list, SB_VERT, &si);
    EXPECT_EQ(si.nTrackPos, 5);
}

TEST_F(HeldScrollBar, CancelModeEndsAHeldBar) {
    Make(99);
    dev.Down(kX, kDownArrowY);
    EnableWindow(list, FALSE);  // sends WM_CANCELMODE
    EXPECT_EQ(codes, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}));
    // Well past the 300 ms delay, so a repeat still running would add codes. The release must not
    // send a second SB_ENDSCROLL either.
    dev.Advance(1000);
    dev.Up(kX, kDownArrowY);
    EXPECT_EQ(codes, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}));
}

// A position step that leaves the thumb where it is does not paint the bar again; every step leaves the
// bar's pixels as a full frame paint at that position draws them.
TEST_F(HeldScrollBar, BarIsPaintedAgainOnlyWhenItsThumbMoves) {
    Make(999);
    auto bar = [&] {
        std::vector<uint32_t> px;
        for (int y = 26; y < 26 + 268; ++y)
            for (int x = 227; x < 240; ++x) px.push_back(dev.Pixel(x, y));
        return px;
    };
    int paints = 0, moves = 0;
    std::vector<uint32_t> last = bar();
    for (int pos = 1; pos <= 40; ++pos) {
        // Also drops the WM_NCPAINT that the forced redraw of the previous step may have logged,
        // which would otherwise count as a paint here.
        TestWindows::Log().clear();
        SetScrollPos(list, SB_VERT, pos, TRUE);
        dev.Pump();
        paints += !TestWindows::Of(list, {WM_NCPAINT}).empty();
        const std::vector<uint32_t> shown = bar();
        moves += shown != last;
        last = shown;
        // Forces a complete frame paint at the same position, to compare with what the step itself
        // left on the screen.
        RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_EQ(bar(), shown) << "position " << pos;
    }
    // 240 track pixels for 990 positions: the thumb moves about every fourth step.
    EXPECT_GT(moves, 5);
    EXPECT_LT(moves, 20);
    // Equal counts rule out both a needless repaint and a thumb that moves without one; the bounds
    // above make sure that the thumb did move, but not on every step.
    EXPECT_EQ(paints, moves);
}

TEST(Caret, ShownCaretInvertsItsPixelsWhileIdleOnly) {
    plat::host::HeadlessDevice dev;
    TestWindows::Reset();
    HWND top = TestWindows::Top(u"", 0, 26, 240, 268);
    dev.Pump();
    CreateCaret(top, nullptr, 2, 10);
    SetCaretPos(5, 5);
    dev.Pump();
    // The window starts at screen y 26, so client point (5, 5) is pixel (5, 31). The caret is 2
    // wide and covers x 5 and 6, which leaves x 7 white below.
    EXPECT_EQ(dev.Pixel(5, 31), 0xFFFFFFu);  // created hidden
    ShowCaret(top);
    dev.Pump();
    EXPECT_EQ(dev.Pixel(5, 31), 0x000000u);
    EXPECT_EQ(dev.Pixel(7, 31), 0xFFFFFFu);
    InvalidateRect(top, nullptr, TRUE);  // a repaint does not leave a stale caret behind
    dev.Pump();
    EXPECT_EQ(dev.Pixel(5, 31), 0x000000u);
    DestroyCaret();
    // Read without another Pump: destroying the caret has to restore its pixels at once.
    EXPECT_EQ(dev.Pixel(5, 31), 0xFFFFFFu);
}

}  // namespace
