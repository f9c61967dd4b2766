// Message maps: handler arguments, Default(), adopting existing windows, exceptions in handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "host/HeadlessDevice.h"

namespace {

// Records each handler call as text so a table of cases can compare them.
class CProbeWnd : public CWnd {
public:
    std::vector<std::string> calls;
    bool throwOnPaint = false;

    void Log(const std::string& s) { calls.push_back(s); }
    static std::string P(CPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        Log("create " + std::to_string(cs->cx) + "x" + std::to_string(cs->cy));
        // The entry is logged before the base runs, so it stays ahead of anything the base call
        // might cause.
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        Log("size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy));
        CWnd::OnSize(nType, cx, cy);
    }
    // The base handler is not called, so the message ends here and the default procedure does not
    // see it. The log holds the raw flags, then x,y: MK_LBUTTON at (12, 34) gives "down 1 12,34".
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Log("down " + std::to_string(nFlags) + " " + P(point)); }
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point) { Log("up " + std::to_string(nFlags) + " " + P(point)); }
    afx_msg void OnLButtonDblClk(UINT, CPoint point) { Log("dbl " + P(point)); }
    afx_msg void OnMouseMove(UINT, CPoint point) { Log("move " + P(point)); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
        Log("keydown " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags));
    }
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT) { Log("keyup " + std::to_string(nChar) + " " + std::to_string(nRepCnt)); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT) { Log("char " + std::to_string(nChar) + " " + std::to_string(nRepCnt)); }
    // A null pBar means that the window's own scroll bar sent the message, as when lParam is 0.
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) {
        Log("vscroll " + std::to_string(nSBCode) + " " + std::to_string(nPos) + (pBar ? " bar" : " nobar"));
    }
    afx_msg void OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized) {
        Log("activate " + std::to_string(nState) + (pOther ? " other" : " none") + " " + std::to_string(bMinimized));
    }
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
        Log("setting " + std::to_string(uFlags) + (lpszSection ? " section" : " null"));
    }
    afx_msg void OnTimer(UINT_PTR id) { Log("timer " + std::to_string(id)); }
    afx_msg void OnPaint() {
        // The paint DC must be a local created before the throw below: unwinding then runs its
        // destructor, which ends painting and leaves no area waiting to be repainted.
        CPaintDC dc(this);
        Log("paint");
        if (throwOnPaint) AfxThrowResourceException();
    }
    afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam) {
        Log("user " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 77;
    }
    afx_msg LRESULT OnThrow(WPARAM wParam, LPARAM) {
        Log("throw");
        // Two kinds of failure are covered: 1 raises the library's own memory exception, any other
        // value a standard C++ one. The message dispatch has to catch both.
        if (wParam == 1) AfxThrowMemoryException();
        throw std::bad_alloc();
    }
    afx_msg void OnRange(UINT nID) { Log("command " + std::to_string(nID)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_VSCROLL()
    ON_WM_ACTIVATE()
    ON_WM_SETTINGCHANGE()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_MESSAGE(WM_USER + 1, &CProbeWnd::OnUser)
    ON_MESSAGE(WM_USER + 2, &CProbeWnd::OnThrow)
    ON_COMMAND_RANGE(500, 510, &CProbeWnd::OnRange)
END_MESSAGE_MAP()

// A derived class whose own map comes first and whose base map still applies.
class CDerivedProbe : public CProbeWnd {
protected:
    // This is not a virtual override; the handler is chosen through the map. CDerivedProbe's map
    // is searched before CProbeWnd's, and the first entry for the message wins, so the base
    // version does not run as well.
    afx_msg void OnLButtonDown(UINT, CPoint point) { Log("derived down " + P(point)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedProbe, CProbeWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    plat::host::HeadlessDevice dev;
};

}  // namespace

TEST_F(MessageMapTest, HandlersGetCrackedArguments) {
    CProbeWnd wnd;
    // Width and height differ, so a handler that swapped them would show up in the log.
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"probe", WS_POPUP | WS_VISIBLE, 10, 40, 100, 80, nullptr, nullptr));
    ASSERT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    // Creation messages reach the map: the window's own class is the library's.
    ASSERT_GE(wnd.calls.size(), 2u);
    EXPECT_EQ(wnd.calls[0], "create 100x80");
    EXPECT_EQ(wnd.calls[1], "size 0 100x80");

    // A plain window without an object of its own. The activation case needs it to show that the
    // handler still receives a non-null CWnd for the other window.
    HWND other = CreateWindowExW(0, AfxRegisterWndClass(0), u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // Each row packs its arguments as Windows does and gives the text expected after unpacking.
    // MAKELPARAM(-3, 5) must come back as -3, not 65533, so coordinates are sign-extended. For the
    // left arrow key, low word 3 is the repeat count and high word 0x4000 the flags, giving
    // "keydown 37 3 16384".
    struct Case {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
        std::string expected;
    } cases[] = {
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(240, 268), "size 2 240x268"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34), "down 1 12,34"},
        {WM_LBUTTONUP, 0, MAKELPARAM(-3, 5), "up 0 -3,5"},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(7, 8), "dbl 7,8"},
        {WM_MOUSEMOVE, 0, MAKELPARAM(9, 10), "move 9,10"},
        {WM_KEYDOWN, VK_LEFT, MAKELPARAM(3, 0x4000), "keydown 37 3 16384"},
        {WM_KEYUP, VK_DOWN, MAKELPARAM(1, 0xC000), "keyup 40 1"},
        {WM_CHAR, u'x', 2, "char 120 2"},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 17), 0, "vscroll 4 17 nobar"},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), reinterpret_cast<LPARAM>(other), "activate 2 other 1"},
        {WM_SETTINGCHANGE, SPI_SETSIPINFO, 0, "setting 224 null"},
        {WM_TIMER, 9, 0, "timer 9"},
        {WM_COMMAND, 505, 0, "command 505"},
    };
    for (const Case& c : cases) {
        wnd.calls.clear();
        SendMessageW(wnd.m_hWnd, c.msg, c.wp, c.lp);
        // The log is emptied before each send, so a size of 1 shows that one handler ran once. A
        // fatal check is needed because the next line reads element 0.
        ASSERT_EQ(wnd.calls.size(), 1u) << c.expected;
        EXPECT_EQ(wnd.calls[0], c.expected);
    }
    wnd.calls.clear();
    // An ON_MESSAGE handler gets both parameters unchanged, including the negative lParam, and its
    // return value becomes the result of SendMessageW.
    EXPECT_EQ(SendMessageW(wnd.m_hWnd, WM_USER + 1, 4, -5), 77);
    EXPECT_EQ(wnd.calls.back(), "user 4 -5");
    // Outside the range nothing runs, and the command is left to the default procedure.
    wnd.calls.clear();
    // 511 lies just past the last id of the range 500 to 510, which includes both ends.
    SendMessageW(wnd.m_hWnd, WM_COMMAND, 511, 0);
    EXPECT_TRUE(wnd.calls.empty());
    // No object owns this window, so the test has to destroy it itself.
    DestroyWindow(other);
}

TEST_F(MessageMapTest, DerivedMapComesFirstAndBaseEntriesStillApply) {
    CDerivedProbe wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    wnd.calls.clear();
    // The button-down goes to the derived entry, whose text has no flags. The button-up has no
    // entry there and falls through to the base map, which logs flags 0 as well.
    SendMessageW(wnd.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(1, 2));
    SendMessageW(wnd.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(1, 2));
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"derived down 1,2", "up 0 1,2"}));
}

TEST_F(MessageMapTest, DestroyingTheWindowDetachesTheObject) {
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    // The handle is kept in a local because destroying the window sets m_hWnd to null, and the
    // checks below still need the old value.
    HWND h = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    EXPECT_FALSE(IsWindow(h));
}

// ---------------------------------------------------------------------------------------------
// Adopting a window of a class with its own procedure
// ---------------------------------------------------------------------------------------------

namespace {

int g_ownClicks = 0;

// The answers 1234 and DLGC_WANTARROWS and the click counter act as markers: they show that a
// message reached this procedure rather than stopping in an object's map.
LRESULT CALLBACK OwnProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_LBUTTONDOWN: ++g_ownClicks; return 0;
    case WM_USER + 7: return 1234;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return DefWindowProcW(h, msg, wp, lp);
    }
}

class CBinder : public CWnd {
public:
    int clicks = 0;
    bool passOn = false;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) {
        ++clicks;
        // With passOn false the click ends in this handler. With it true, both counters go up for
        // one click.
        if (passOn) CWnd::OnLButtonDown(nFlags, point);  // Default(): the window's own procedure
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBinder, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

}  // namespace

TEST_F(MessageMapTest, BindingKeepsTheWindowsOwnBehaviourForUnhandledMessages) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnProc;
    wc.lpszClassName = u"OwnBehaviour";
    RegisterClassW(&wc);
    HWND h = CreateWindowExW(0, u"OwnBehaviour", u"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    // The counter is global and shared with the window procedure, so it is reset before clicks are
    // counted.
    g_ownClicks = 0;

    CBinder obj;
    ASSERT_TRUE(obj.SubclassWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), &obj);
    // The refused temporary is destroyed at the end of this statement. The checks that follow also
    // show that its destruction leaves the window bound to obj.
    EXPECT_FALSE(CBinder().SubclassWindow(h));  // one object per window

    // CBinder has no entry for this message, so it passes through the map to OwnProc, which
    // answers 1234.
    EXPECT_EQ(SendMessageW(h, WM_USER + 7, 0, 0), 1234);
    EXPECT_EQ(SendMessageW(h, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    SendMessageW(h, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(obj.clicks, 1);
    EXPECT_EQ(g_ownClicks, 0);  // handled by the map
    obj.passOn = true;
    SendMessageW(h, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(obj.clicks, 2);
    EXPECT_EQ(g_ownClicks, 1);  // Default() reached the class procedure

    // Unbinding returns the handle and leaves the window alive. The next click reaches only
    // OwnProc: obj.clicks stays at 2 while g_ownClicks goes from 1 to 2.
    EXPECT_EQ(obj.UnsubclassWindow(), h);
    SendMessageW(h, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(obj.clicks, 2);
    EXPECT_EQ(g_ownClicks, 2);
    DestroyWindow(h);
}

// The object of a window is found exactly while it is attached, with enough windows that later
// handles share the low bits of earlier ones, objects attached and detached in turn.
TEST_F(MessageMapTest, AttachedObjectsAreFoundExactlyWhileAttached) {
    LPCTSTR cls = AfxRegisterWndClass(0);
    constexpr int kCount = 600;
    std::vector<HWND> windows;
    // The vector gets its full size at once and never grows, because lookups return the addresses
    // of these objects and a reallocation would move them.
    std::vector<CWnd> objects(kCount);
    for (int i = 0; i < kCount; ++i)
        windows.push_back(CreateWindowExW(0, cls, u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(objects[(size_t)i].Attach(windows[(size_t)i]));
    // Takes a predicate that tells which indices should be attached. It looks up all 600 windows
    // each time, so a change to one entry that loses or revives another is noticed.
    auto check = [&](auto attached) {
        for (int i = 0; i < kCount; ++i)
            EXPECT_EQ(CWnd::FromHandlePermanent(windows[(size_t)i]), attached(i) ? &objects[(size_t)i] : nullptr) << i;
    };
    check([](int) { return true; });
    // Removing every second entry leaves gaps between the remaining ones; the odd windows must
    // still be found across them.
    for (int i = 0; i < kCount; i += 2) EXPECT_EQ(objects[(size_t)i].Detach(), windows[(size_t)i]);
    check([](int i) { return i % 2 == 1; });
    // Another object takes a detached window over.
    CWnd other;
    ASSERT_TRUE(other.Attach(windows[0]));
    EXPECT_EQ(CWnd::FromHandlePermanent(windows[0]), &other);
    // objects[0] is free, but the window now belongs to other, so attaching is refused. The rule
    // applies to the window as well as to the object.
    EXPECT_FALSE(objects[0].Attach(windows[0]));
    EXPECT_EQ(other.Detach(), windows[0]);
    for (int i = 1; i < kCount; i += 2) objects[(size_t)i].Detach();
    check([](int) { return false; });
    // Detaching only ends the link, so the windows still exist here and have to be destroyed
    // explicitly.
    for (HWND h : windows) DestroyWindow(h);
}

TEST_F(MessageMapTest, TemporaryWrappersAreNotPermanent) {
    HWND h = CreateWindowExW(0, AfxRegisterWndClass(0), u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // The window has no object, so FromHandle makes a temporary wrapper. A second call returns the
    // same one, while FromHandlePermanent goes on answering null.
    CWnd* temp = CWnd::FromHandle(h);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, h);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    EXPECT_EQ(CWnd::FromHandle(h), temp);
    // This frees the wrapper, so temp is not used after this point.
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(h));  // freeing a wrapper never destroys its window
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    DestroyWindow(h);
}

TEST_F(MessageMapTest, AnExceptionEndsItsMessageOnlyAndTheLoopGoesOn) {
    CProbeWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 30, 60, 60, nullptr, nullptr));
    // Handles the first paint of the new visible window now, so that its "paint" entry does not
    // mix with those counted below.
    dev.Pump();
    wnd.calls.clear();
    // Library exceptions and failed allocations alike: the message answers 0.
    EXPECT_EQ(SendMessageW(wnd.m_hWnd, WM_USER + 2, 1, 0), 0);
    EXPECT_EQ(SendMessageW(wnd.m_hWnd, WM_USER + 2, 2, 0), 0);
    // Posted: the one that throws and the next one are both taken by the loop.
    PostMessageW(wnd.m_hWnd, WM_USER + 2, 1, 0);
    PostMessageW(wnd.m_hWnd, WM_USER + 1, 1, 2);
    wnd.throwOnPaint = true;
    wnd.Invalidate();
    EXPECT_TRUE(dev.Pump());
    // Two sent and one posted message give three "throw" entries. "paint" comes last because
    // WM_PAINT is produced only once the posted messages have been taken.
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"throw", "throw", "throw", "user 1 2", "paint"}));
    // The paint that threw still ended painting (CPaintDC's destructor): no repaint loop.
    wnd.throwOnPaint = false;
    wnd.calls.clear();
    dev.Pump();
    EXPECT_TRUE(wnd.calls.empty());
    // The window must still dispatch normally after the four exceptions.
    SendMessageW(wnd.m_hWnd, WM_USER + 1, 0, 0);
    EXPECT_EQ(wnd.calls.size(), 1u);
}
