// The probe registry through the HeadlessDevice: class dump lines, targets, cells, sections.
#include <gtest/gtest.h>

#include "host/HeadlessDevice.h"
#include "host/Png.h"
#include "win/probe.h"
#include "win/winuser.h"

namespace {

// Builds small window trees on a headless device and checks what the probe functions report: the
// text dump, the place of a grid cell and the place of a visible text. The windows leave their
// messages to the default procedure, so what sets the grid class apart is the probe registered for
// it. A probe test creates the device, registers the classes, creates windows and pumps once
// before it asks. The last test paints on the screen and reads the colours back, both from a saved
// PNG and from the device.
LRESULT CALLBACK Plain(HWND h, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcW(h, m, wp, lp); }

void RegisterClasses() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Plain;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    for (const char16_t* n : {u"QvFrame", u"QvGrid", u"QvBar"}) {
        wc.lpszClassName = n;
        // Each probe test calls this function, so a class that is already known is skipped.
        if (!GetClassInfoW(nullptr, n, nullptr)) RegisterClassW(&wc);
    }
    // A grid of 20x10 cells, three rows of two columns, answering texts and cells.
    plat::win::ClassProbe grid;
    grid.dump = [](HWND h, plat::win::DumpWriter& out, int indent) {
        out.Line(indent, "grid id=" + std::to_string(GetDlgCtrlID(h)) + " rect=" + plat::win::RectText(plat::win::RectInParent(h)));
        for (int r = 0; r < 3; ++r) out.Line(indent + 1, "row " + std::to_string(r));
    };
    // Keeps the window created inside the grid out of the expected dump.
    grid.dumpChildren = false;
    grid.cell = [](HWND h, int row, int col, RECT* rc) {
        // A cell outside the grid is refused and rc is left as it was.
        if (row >= 3 || col >= 2) return false;
        // Cells are answered in screen coordinates: for a grid at 110,210, row 2 and column 1
        // start at 110 + 20 = 130 and 210 + 20 = 230.
        RECT s = plat::win::ScreenRectOf(h);
        *rc = RECT{s.left + col * 20, s.top + row * 10, s.left + col * 20 + 20, s.top + row * 10 + 10};
        return true;
    };
    grid.targets = [](HWND h, std::vector<plat::win::TextTarget>& out) {
        RECT s = plat::win::ScreenRectOf(h);
        out.push_back({u"&Cell", RECT{s.left, s.top, s.left + 20, s.top + 10}});
    };
    // The name is in lower case although the class is QvGrid; the grid lines in the dump show that
    // the two still match.
    plat::win::RegisterClassProbe(u"qvgrid", grid);
}

TEST(Probe, DumpListsWindowsFrontFirstWithChildrenIndented) {
    plat::host::HeadlessDevice dev;
    RegisterClasses();
    HWND back = CreateWindowExW(0, u"QvFrame", u"Back", WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr, nullptr, nullptr);
    // Created after the other frame, so it lies in front, has the focus and is listed first. The
    // quote in its text must come out escaped.
    HWND front = CreateWindowExW(0, u"QvFrame", u"Fr\"ont", WS_VISIBLE, 10, 50, 100, 100, nullptr, nullptr, nullptr, nullptr);
    HWND grid = CreateWindowExW(0, u"QvGrid", u"", WS_CHILD | WS_VISIBLE, 5, 5, 40, 30, front,
                                reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    CreateWindowExW(0, u"QvFrame", u"inside grid", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, grid, nullptr, nullptr, nullptr);
    CreateWindowExW(0, u"QvFrame", u"hidden", WS_CHILD, 0, 0, 5, 5, back, nullptr, nullptr, nullptr);
    HWND bar = CreateWindowExW(WS_EX_TOPMOST, u"QvBar", u"bar", WS_VISIBLE, 0, 0, 240, 26, nullptr, nullptr, nullptr,
                               nullptr);
    // As the shell window, the bar does not appear in the expected dump, though it is visible and
    // topmost.
    plat::win::SetShellWindow(bar, true);
    // Registered before the menu section but printed after it: the number sets the order, 10
    // before 30.
    plat::win::RegisterDumpSection("titlebar", 30, [](plat::win::DumpWriter& o) { o.Line(0, "titlebar \"T\" ok=no"); });
    plat::win::RegisterDumpSection("menu", 10, [](plat::win::DumpWriter& o) { o.Line(0, "menu \"&Add\" grayed="); });
    dev.Pump();
    (void)back;
    // Window rectangles are left, top, right, bottom, so 100 by 100 at 10,50 reads 10,50,110,150.
    // The hidden child is not listed.
    std::string want =
        "screen 240x320 dpi 96 locale en-US system-locale en-US\n"
        "window class=\"QvFrame\" id=0 text=\"Fr\\\"ont\" rect=10,50,110,150 focus=yes enabled=yes\n"
        "  grid id=1000 rect=5,5,45,35\n"
        "    row 0\n    row 1\n    row 2\n"
        "window class=\"QvFrame\" id=0 text=\"Back\" rect=0,26,240,294 focus=no enabled=yes\n"
        "menu \"&Add\" grayed=\n"
        "titlebar \"T\" ok=no\n"
        "beeps 0x30=0 0x0=0\n";
    EXPECT_EQ(dev.Dump(), want);
    // Sections stay registered after the test. Registering the same names with empty writers keeps
    // these lines out of later dumps.
    plat::win::RegisterDumpSection("menu", 10, [](plat::win::DumpWriter&) {});
    plat::win::RegisterDumpSection("titlebar", 30, [](plat::win::DumpWriter&) {});
}

TEST(Probe, TargetsAndCellsComeFromTheFrontMostWindow) {
    plat::host::HeadlessDevice dev;
    RegisterClasses();
    HWND top = CreateWindowExW(0, u"QvFrame", u"", WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr, nullptr, nullptr);
    HWND g1 = CreateWindowExW(0, u"QvGrid", u"", WS_CHILD | WS_VISIBLE, 0, 0, 40, 30, top, nullptr, nullptr, nullptr);
    CreateWindowExW(0, u"QvFrame", u"OK", WS_CHILD | WS_VISIBLE, 100, 100, 40, 20, top, nullptr, nullptr, nullptr);
    HWND pop = CreateWindowExW(0, u"QvFrame", u"", WS_POPUP | WS_VISIBLE, 100, 200, 100, 60, nullptr, nullptr, nullptr, nullptr);
    CreateWindowExW(0, u"QvGrid", u"", WS_CHILD | WS_VISIBLE, 10, 10, 40, 30, pop, nullptr, nullptr, nullptr);
    dev.Pump();
    RECT r;
    // The popup at 100,200 holds its grid at 10,10, which gives the 130,230 expected below.
    ASSERT_TRUE(plat::win::FindCell(2, 1, &r));  // the popup's grid is in front
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 230);
    EXPECT_FALSE(plat::win::FindCell(3, 0, &r));  // the front grid decides, even without that row
    ASSERT_TRUE(plat::win::FindTextTarget(u"Cell", &r));  // compared without '&'
    EXPECT_EQ(r.left, 110);
    ASSERT_TRUE(plat::win::FindTextTarget(u"OK", &r));  // a plain child window shows its text
    EXPECT_EQ(r.left, 100);
    // The child's 100 is counted from its parent, which starts at y = 26.
    EXPECT_EQ(r.top, 126);
    EXPECT_FALSE(plat::win::FindTextTarget(u"Missing", &r));
    // With the popup gone, the search reaches the grid in the window behind it, at 0,26.
    DestroyWindow(pop);
    ASSERT_TRUE(plat::win::FindCell(0, 0, &r));
    EXPECT_EQ(r, (RECT{0, 26, 20, 36}));
    (void)g1;
}

TEST(Device, ScreenshotMatchesTheFramebuffer) {
    plat::host::HeadlessDevice dev(120, 90, 96);
    HDC dc = GetDC(nullptr);
    RECT r{10, 20, 30, 40};
    // RGB puts red in the lowest byte, while the pixels read back have it highest, so this colour
    // must come out as 0x123456.
    HBRUSH b = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    FillRect(dc, &r, b);
    DeleteObject(b);
    ReleaseDC(nullptr, dc);
    std::string path = ::testing::TempDir() + "qv_device.png";
    ASSERT_TRUE(dev.Screenshot(path));
    int w, h;
    std::vector<uint32_t> px;
    ASSERT_TRUE(plat::host::ReadPng(path, &w, &h, &px));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 90);
    EXPECT_EQ(px[25 * 120 + 15], 0x123456u);
    // Column 30 is the first outside the rectangle, as FillRect leaves out the right edge; it
    // still has the white background.
    EXPECT_EQ(px[25 * 120 + 30], 0xFFFFFFu);
    EXPECT_EQ(dev.Pixel(15, 25), 0x123456u);
}

}  // namespace

// Compares the edges exactly, so two empty rectangles at different places are not equal.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
