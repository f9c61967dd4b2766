// Message loops (posting, quitting, nested modal loops) and timers on the virtual clock.
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "host/HeadlessDevice.h"
#include "win/host.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

// Runs message loops and timers against a headless device whose clock moves only when a test
// advances it, so each tick falls at a known time. Posted messages wait in a queue until
// GetMessageW or PeekMessageW takes them and DispatchMessageW hands them to the window's handler,
// and the shared test log shows what arrived. RunModal is the loop used for the nesting test,
// where idle callbacks stand in for user input.
class Loops : public qvtest::WithTopWindow {};

// A modal loop as dialogs run it: disable the owner, loop until told to stop, re-enable.
int RunModal(HWND owner, bool* done) {
    EnableWindow(owner, FALSE);
    MSG m;
    int n = 0;
    // The flag is tested only between messages. Whoever sets it must also post something, or the
    // loop stays waiting in GetMessageW. WM_QUIT ends the loop too, because GetMessageW then
    // returns 0.
    while (!*done && GetMessageW(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
        ++n;
    }
    EnableWindow(owner, TRUE);
    return n;
}

TEST_F(Loops, ModalLoopNestedInAnotherEndsInnerFirst) {
    bool outerDone = false, innerDone = false;
    std::vector<std::string> trace;
    HWND outerWnd = TestWindows::Top(u"Outer", 0, 26, 240, 268);
    HWND innerWnd = nullptr;
    // This handler runs inside the outer loop's DispatchMessageW, so the outer loop cannot test
    // its own flag until the inner RunModal has returned.
    TestWindows::Handle(outerWnd, WM_USER, [&](WPARAM, LPARAM) {
        trace.push_back("inner start");
        innerWnd = TestWindows::Top(u"Inner", 20, 60, 200, 100);
        RunModal(outerWnd, &innerDone);
        trace.push_back("inner end");
        DestroyWindow(innerWnd);
        return 0;
    });
    // While the loops wait for input: start the inner loop, then end it, then end the outer one.
    dev.OnIdle([&] { PostMessageW(outerWnd, WM_USER, 0, 0); });
    // Both loops are on the stack by now, so both owners are disabled: top by the outer loop,
    // outerWnd by the inner one. The WM_NULL has no target and only wakes the inner loop to see
    // its flag.
    dev.OnIdle([&] {
        EXPECT_FALSE(IsWindowEnabled(outerWnd));
        EXPECT_FALSE(IsWindowEnabled(top));
        innerDone = true;
        PostMessageW(nullptr, WM_NULL, 0, 0);
    });
    dev.OnIdle([&] {
        outerDone = true;
        PostMessageW(nullptr, WM_NULL, 0, 0);
    });
    trace.push_back("outer start");
    RunModal(top, &outerDone);
    trace.push_back("outer end");
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_TRUE(IsWindowEnabled(top));
    EXPECT_FALSE(IsWindow(innerWnd));
}

TEST_F(Loops, PostedMessagesArriveInOrderAndQuitEndsGetMessage) {
    PostMessageW(top, WM_USER + 1, 1, 0);
    PostMessageW(top, WM_USER + 2, 2, 0);
    PostQuitMessage(7);
    MSG m;
    std::vector<UINT> got;
    // GetMessageW returns 0 for WM_QUIT but still fills m, which is why the exit code can be read
    // from it after the loop.
    while (GetMessageW(&m, nullptr, 0, 0)) {
        got.push_back(m.message);
        DispatchMessageW(&m);
    }
    EXPECT_EQ(got, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 7u);
}

TEST_F(Loops, PeekWithoutRemovingLeavesTheMessageAndFiltersApply) {
    PostMessageW(top, WM_USER + 5, 0, 0);
    PostMessageW(top, WM_USER + 6, 0, 0);
    MSG m;
    // The range admits only WM_USER + 6 and so looks past the older message. As nothing is
    // removed, the unfiltered peeks below still get both in posting order.
    ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_USER + 6, WM_USER + 6, PM_NOREMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 6));
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 5));
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 6));
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Loops, TimersFireOnTheVirtualClockOnly) {
    SetTimer(top, 5, 100, nullptr);
    dev.Pump();
    EXPECT_TRUE(TestWindows::Of(top, {WM_TIMER}).empty());  // no time has passed
    dev.Advance(99);
    EXPECT_TRUE(TestWindows::Of(top, {WM_TIMER}).empty());
    dev.Advance(1);
    EXPECT_EQ(TestWindows::Of(top, {WM_TIMER}).size(), 1u);
    // The clock goes from 100 to 450, and each missed period gives its own message: 1 + 3 = 4.
    dev.Advance(350);  // due at 200, 300, 400
    EXPECT_EQ(TestWindows::Of(top, {WM_TIMER}).size(), 4u);
    EXPECT_EQ(GetTickCount(), 450u);
    EXPECT_TRUE(KillTimer(top, 5));
    EXPECT_FALSE(KillTimer(top, 5));
    dev.Advance(1000);
    EXPECT_EQ(TestWindows::Of(top, {WM_TIMER}).size(), 4u);
    for (auto& l : TestWindows::Log()) {
        if (l.msg == WM_TIMER) {
            EXPECT_EQ(l.wp, 5u);
        }
    }
}

// A timer procedure is a plain function pointer and cannot capture, so it counts in a global that
// the test resets first.
int g_threadTicks;
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { ++g_threadTicks; }

TEST_F(Loops, TimerProcedureIsCalledByDispatchAndDestroyingTheWindowKillsItsTimers) {
    g_threadTicks = 0;
    // Without a window the requested id is ignored and a new one is returned, which KillTimer
    // needs later.
    UINT_PTR id = SetTimer(nullptr, 0, 50, Tick);
    EXPECT_NE(id, 0u);
    SetTimer(top, 1, 50, nullptr);
    dev.Advance(50);
    EXPECT_EQ(g_threadTicks, 1);
    DestroyWindow(top);
    dev.Advance(50);
    EXPECT_EQ(g_threadTicks, 2);
    KillTimer(nullptr, id);
    // With the thread timer killed, a deadline could only come from a timer left behind by the
    // destroyed window.
    EXPECT_EQ(plat::win::NextTimerDeadline(), plat::win::Host::kNoDeadline);
}

TEST_F(Loops, SendToADestroyedWindowFailsQuietly) {
    HWND c = TestWindows::Child(top, 1, 0, 0, 10, 10);
    PostMessageW(c, WM_USER, 0, 0);
    DestroyWindow(c);
    EXPECT_EQ(SendMessageW(c, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    MSG m;
    EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));  // its posted message went with it
}

}  // namespace
