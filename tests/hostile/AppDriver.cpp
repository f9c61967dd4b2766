// The in-process application driver of the hostile-input and nothing-lost tests.
#include "tests/hostile/AppDriver.h"

#include <gtest/gtest.h>

#include "app/DemoApp.h"
#include "host/Shutdown.h"
#include "res/Resources.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/winbase.h"

namespace qvhostile {
namespace {

// Plays user input into the application inside the test process. Taps, keys, text and waits do
// nothing when called: each is queued on the headless device as idle work, so a test queues its
// steps first and then calls Run, which enters the application's main function. Run adds closing
// rounds behind those steps so that the application comes to an end. The lookups at the bottom
// walk the live windows to find the list, the frame and the editors.
BOOL CALLBACK FindDemoList(HWND h, LPARAM lp) {
    auto** out = reinterpret_cast<CDemoItemList**>(lp);
    // Windows without a permanent object give null, which dynamic_cast passes through, so they are
    // skipped. The first match is kept although the enumeration goes on.
    if (!*out) *out = dynamic_cast<CDemoItemList*>(CWnd::FromHandlePermanent(h));
    return TRUE;
}

BOOL CALLBACK FindInTop(HWND h, LPARAM lp) {
    EnumChildWindows(h, FindDemoList, lp);
    return TRUE;
}

BOOL CALLBACK FindFrame(HWND h, LPARAM lp) {
    auto* out = reinterpret_cast<HWND*>(lp);
    if (!*out && dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(h))) *out = h;
    return TRUE;
}

BOOL CALLBACK CountEditor(HWND h, LPARAM lp) {
    if (::GetDlgCtrlID(h) == 1201) ++*reinterpret_cast<int*>(lp);
    return TRUE;
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

AppDriver::AppDriver(int width, int height, int dpi)
    : m_dev(std::make_unique<plat::host::HeadlessDevice>(width, height, dpi)) {}

AppDriver::~AppDriver() = default;

void AppDriver::Step(std::function<void()> fn) { m_dev->OnIdle(std::move(fn)); }

void AppDriver::TapAt(int x, int y) {
    Step([x, y] { plat::win::InjectStylusDown(x, y); });
    Step([x, y] { plat::win::InjectStylusUp(x, y); });
}

void AppDriver::TapOn(const std::u16string& text) {
    // The position is known only once the press runs, after this function has returned. Both steps
    // share the point, so the release lands where the press did even if the text has moved or
    // changed.
    auto p = std::make_shared<POINT>();
    Step([text, p] {
        RECT r{};
        EXPECT_TRUE(plat::win::FindTextTarget(text, &r)) << "no target " << plat::win::Utf8(text);
        *p = Centre(r);
        plat::win::InjectStylusDown(p->x, p->y);
    });
    Step([p] { plat::win::InjectStylusUp(p->x, p->y); });
}

void AppDriver::TapCell(int row, int col) {
    auto p = std::make_shared<POINT>();
    // The cell is looked up when the step runs, so it may be one that an earlier step brought into
    // view.
    Step([row, col, p] {
        RECT r{};
        EXPECT_TRUE(plat::win::FindCell(row, col, &r)) << "no cell " << row << "," << col;
        *p = Centre(r);
        plat::win::InjectStylusDown(p->x, p->y);
    });
    Step([p] { plat::win::InjectStylusUp(p->x, p->y); });
}

void AppDriver::Key(UINT vk) {
    Step([vk] { plat::win::InjectKeyDown(vk, 1); });
    Step([vk] { plat::win::InjectKeyUp(vk); });
}

void AppDriver::Type(const std::u16string& text) {
    Step([text] {
        for (char16_t c : text) plat::win::InjectChar(c);
    });
}

void AppDriver::Wait(uint64_t ms) {
    Step([this, ms] { m_dev->Advance(ms); });
}

void AppDriver::OpenForm() {
    TapOn(u"Menu");
    // Searched for in a step of its own, after the tap on the menu.
    TapOn(u"Show Form");
}

int AppDriver::Run() {
    // Close everything the way the automation does at the end of a script, round by round. A round
    // left over when the application has ended belongs to this run and does nothing in a later one.
    plat::host::ResetCloseRounds();
    const int run = ++m_run;
    // Queued behind the steps the test added before Run, so closing starts after them.
    Step([this, run] { CloseRoundOf(run); });
    RegisterAppResources();
    // One application object serves every run of the process: clear the closed main window of the
    // previous run.
    theApp.m_bMainWndClosed = FALSE;
    // AfxWinMain takes a non-const string, so it gets a writable empty array.
    static WCHAR emptyCommandLine[1] = {0};
    return AfxWinMain(GetModuleHandleW(nullptr), nullptr, emptyCommandLine, SW_SHOW);
}

void AppDriver::CloseRoundOf(int run) {
    // A round left from run 1 finds m_run at 2 and returns without queuing another, which ends the
    // old chain.
    if (run != m_run) return;
    plat::host::CloseRound();
    // Each round queues the next, so closing goes on for as long as the application handles idle
    // work.
    Step([this, run] { CloseRoundOf(run); });
}

CDemoItemList* AppDriver::FormList() {
    CDemoItemList* list = nullptr;
    EnumWindows(FindInTop, reinterpret_cast<LPARAM>(&list));
    return list;
}

HWND AppDriver::MainFrame() {
    HWND frame = nullptr;
    EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&frame));
    return frame;
}

int AppDriver::EditorCount(HWND list) {
    int n = 0;
    EnumChildWindows(list, CountEditor, reinterpret_cast<LPARAM>(&n));
    return n;
}

}  // namespace qvhostile
