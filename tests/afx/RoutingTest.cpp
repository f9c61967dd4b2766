// Command routing and notification reflection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxext.h"
#include "afx/afxwin.h"
#include "controls/commctrl.h"
#include "host/HeadlessDevice.h"
#include "shell/aygshell.h"
#include "win/resources.h"

namespace {

// Sends hand-built WM_NOTIFY and WM_COMMAND messages and checks which object's message map answers
// them. What ran, and in what order, is read from the shared g_log, which is cleared between
// steps. The first half pairs a parent window with a child control that gets its own notifications
// back before the parent sees them. The second half follows commands and their enabled state from
// a frame to the application, through direct calls, a soft-key bar and a popup menu.
std::vector<std::string> g_log;

// A control object whose notifications are reflected back to it.
class CReflectingCtrl : public CWnd {
public:
    bool forwardRouting = false;  // forwards OnCmdMsg elsewhere, as an item list does while editing
    // Return value of OnClick: TRUE ends the notification at the control, FALSE sends it on to the
    // parent's map.
    BOOL passToParent = FALSE;

    // Logs and refuses whatever is routed here while forwardRouting is set, so a reflected
    // notification that took this path would leave its line in g_log and miss its handler.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override {
        if (forwardRouting) {
            g_log.push_back("ctrl routing forwarded");
            return FALSE;
        }
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pInfo);
    }

protected:
    // The result differs from the parent's 99, so the value returned by the send tells which of
    // the two handlers answered.
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
        g_log.push_back("reflected customdraw from " + std::to_string(pNMHDR->idFrom));
        *pResult = CDRF_NOTIFYITEMDRAW;
    }
    afx_msg BOOL OnClick(NMHDR*, LRESULT*) {
        g_log.push_back("reflected click");
        return passToParent;
    }
    afx_msg void OnReflectedCommand() { g_log.push_back("reflected command"); }

    DECLARE_MESSAGE_MAP()
};

// The plain reflect entries take void handlers, which end the notification at the control; the _EX
// form takes a BOOL that can pass it on.
BEGIN_MESSAGE_MAP(CReflectingCtrl, CWnd)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CReflectingCtrl::OnCustomDraw)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, &CReflectingCtrl::OnClick)
    ON_CONTROL_REFLECT(EN_CHANGE, &CReflectingCtrl::OnReflectedCommand)
END_MESSAGE_MAP()

class CParentWnd : public CWnd {
protected:
    afx_msg void OnChildCustomDraw(NMHDR*, LRESULT* pResult) {
        g_log.push_back("parent customdraw");
        *pResult = 99;
    }
    afx_msg void OnChildClick(NMHDR*, LRESULT*) { g_log.push_back("parent click"); }
    afx_msg void OnChildChange() { g_log.push_back("parent change"); }
    DECLARE_MESSAGE_MAP()
};

// Entries match on the code and on id 1000, which SetUp gives the child and the tests put in their
// messages.
BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_NOTIFY(NM_CUSTOMDRAW, 1000, &CParentWnd::OnChildCustomDraw)
    ON_NOTIFY(NM_CLICK, 1000, &CParentWnd::OnChildClick)
    ON_CONTROL(EN_CHANGE, 1000, &CParentWnd::OnChildChange)
END_MESSAGE_MAP()

class RoutingTest : public ::testing::Test {
protected:
    // The log is global and may hold lines of an earlier test. The parent is created first because
    // the child needs its window.
    void SetUp() override {
        g_log.clear();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, 0, 30, 200, 200, nullptr, nullptr));
        ASSERT_TRUE(child.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 1000));
    }
    // Sends what a control would send to its parent and returns the *pResult of the handler that
    // ran. The header can live on the stack because SendMessageW returns only after the message is
    // handled.
    LRESULT Notify(UINT code) {
        NMHDR hdr{child.m_hWnd, 1000, code};
        return SendMessageW(parent.m_hWnd, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&hdr));
    }

    // Declared first, so it is constructed before the two windows and destroyed after them.
    plat::host::HeadlessDevice dev;
    CParentWnd parent;
    CReflectingCtrl child;
};

}  // namespace

TEST_F(RoutingTest, NotificationsGoToTheControlObjectFirst) {
    EXPECT_EQ(Notify(NM_CUSTOMDRAW), CDRF_NOTIFYITEMDRAW);
    EXPECT_EQ(g_log, (std::vector<std::string>{"reflected customdraw from 1000"}));
}

// With OnCmdMsg refusing everything, the log must still hold the handler's line and no "ctrl
// routing forwarded": reflection may not go through that override.
TEST_F(RoutingTest, ReflectionDoesNotDependOnTheControlsCommandRouting) {
    child.forwardRouting = true;
    EXPECT_EQ(Notify(NM_CUSTOMDRAW), CDRF_NOTIFYITEMDRAW);
    EXPECT_EQ(g_log, (std::vector<std::string>{"reflected customdraw from 1000"}));
}

// Runs NM_CLICK with both return values of OnClick: after TRUE the parent stays silent, after
// FALSE its ON_NOTIFY entry runs second.
TEST_F(RoutingTest, ReflectExLetsTheParentSeeTheNotificationWhenItDeclines) {
    child.passToParent = TRUE;
    Notify(NM_CLICK);
    EXPECT_EQ(g_log, (std::vector<std::string>{"reflected click"}));
    g_log.clear();
    child.passToParent = FALSE;
    Notify(NM_CLICK);
    EXPECT_EQ(g_log, (std::vector<std::string>{"reflected click", "parent click"}));
}

TEST_F(RoutingTest, ControlCommandsAreReflectedAndNotificationsWithoutReflectionReachTheParent) {
    // The low word carries the control id, the high word the code, and lParam the child window
    // whose object gets the command back.
    SendMessageW(parent.m_hWnd, WM_COMMAND, MAKEWPARAM(1000, EN_CHANGE), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(g_log, (std::vector<std::string>{"reflected command"}));
    // A notification from a window without object goes to the parent's map.
    g_log.clear();
    // Has the same id 1000 but no CWnd attached, so there is nothing to reflect to. For a child
    // window the HMENU argument carries the id.
    HWND plain = CreateWindowExW(0, AfxRegisterWndClass(0), u"", WS_CHILD, 0, 0, 5, 5, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    NMHDR hdr{plain, 1000, NM_CUSTOMDRAW};
    EXPECT_EQ(SendMessageW(parent.m_hWnd, WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&hdr)), 99);
    SendMessageW(parent.m_hWnd, WM_COMMAND, MAKEWPARAM(1000, EN_CHANGE), reinterpret_cast<LPARAM>(plain));
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent customdraw", "parent change"}));
}

// ---------------------------------------------------------------------------------------------
// Frame, then application; command-UI queries
// ---------------------------------------------------------------------------------------------

namespace {

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp(u"Routing") {}

protected:
    afx_msg void OnAbout() { g_log.push_back("app about"); }
    afx_msg void OnShared() { g_log.push_back("app shared"); }
    // Leaves a log line as well as disabling, so a query can be seen; the frame's OnUpdateShared
    // is silent.
    afx_msg void OnUpdateAbout(CCmdUI* pCmdUI) {
        g_log.push_back("app update");
        pCmdUI->Enable(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};

// Command 100 has a handler here and in the frame, to show which one wins; ID_APP_ABOUT is handled
// here alone.
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CTestApp::OnAbout)
    ON_COMMAND(100, &CTestApp::OnShared)
    ON_UPDATE_COMMAND_UI(ID_APP_ABOUT, &CTestApp::OnUpdateAbout)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd {
public:
    BOOL m_bEnableShared = TRUE;

protected:
    afx_msg void OnShared() { g_log.push_back("frame shared"); }
    afx_msg void OnUpdateShared(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bEnableShared); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(100, &CTestFrame::OnShared)
    ON_UPDATE_COMMAND_UI(100, &CTestFrame::OnUpdateShared)
END_MESSAGE_MAP()

}  // namespace

TEST(FrameRouting, FrameFirstThenApplicationWithCommandUI) {
    plat::host::HeadlessDevice dev;
    g_log.clear();
    CTestApp app;
    // Allocated with new because destroying its window deletes the object.
    CTestFrame* frame = new CTestFrame;
    ASSERT_TRUE(frame->Create(nullptr, u"Frame"));

    // The frame's handler wins over the application's.
    SendMessageW(frame->m_hWnd, WM_COMMAND, 100, 0);
    // Only the application handles the about command.
    EXPECT_TRUE(frame->OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr));
    // The direct OnCmdMsg call did not ask the update handler: "app update" is missing and OnAbout
    // ran although OnUpdateAbout disables the command.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame shared", "app about"}));

    // Update queries run the first update handler along the same route.
    g_log.clear();
    CCmdUI ui;
    ui.m_nID = ID_APP_ABOUT;
    EXPECT_TRUE(ui.DoUpdate(frame, TRUE));
    EXPECT_FALSE(ui.m_bEnabled);
    EXPECT_EQ(g_log, (std::vector<std::string>{"app update"}));

    // Without an update handler a command is enabled when some handler exists, else disabled.
    struct Case {
        UINT id;
        BOOL enabled;
    } cases[] = {{100, TRUE}, {ID_FILE_NEW, FALSE}};
    // TRUE asks DoUpdate to disable a command that has no handler. That hits ID_FILE_NEW, while
    // 100 is enabled by OnUpdateShared.
    for (const Case& c : cases) {
        CCmdUI q;
        q.m_nID = c.id;
        frame->m_bEnableShared = TRUE;
        q.DoUpdate(frame, TRUE);
        EXPECT_EQ(q.m_bEnabled, c.enabled) << c.id;
    }
    // A handler info only looks: it finds the target and runs nothing.
    g_log.clear();
    // Both fields start null, so the target checked below was filled in by the routing.
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    EXPECT_TRUE(frame->OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &app);
    EXPECT_TRUE(g_log.empty());

    // A menu command disabled by its update handler is not run.
    frame->m_bEnableShared = FALSE;
    // WM_COMMAND asks the update handler first, so neither OnShared nor OnAbout runs; the about
    // command leaves just its query in the log.
    SendMessageW(frame->m_hWnd, WM_COMMAND, 100, 0);
    SendMessageW(frame->m_hWnd, WM_COMMAND, ID_APP_ABOUT, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"app update"}));
    frame->DestroyWindow();  // deletes the frame
}

// Soft-key bar 128: "New" (ID_FILE_NEW, which nothing on the route handles) and a key for command 100.
void RegisterTwoKeyBar() {
    // The second word is the button count. Seven words follow for each button: image, command,
    // state, style, label id, 0 and NOMENU. Both start enabled, so a disabled key was changed
    // later.
    const WORD words[] = {0,   2,       (WORD)I_IMAGENONE, ID_FILE_NEW, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 301, 0, NOMENU,
                          (WORD)I_IMAGENONE, 100, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 302,  0, NOMENU};
    plat::win::RegisterResource(RT_RCDATA, MAKEINTRESOURCE(128), words, sizeof words);
}

// m_bAutoMenuEnable decides just the fate of ID_FILE_NEW, which has no handler; command 100
// follows its update handler in all four rows.
TEST(FrameRouting, SourcesOfCommandsWithoutHandlerAreDisabledUnlessTheFrameTurnsTheRuleOff) {
    plat::host::HeadlessDevice dev;
    RegisterTwoKeyBar();
    struct Case {
        const char* name;
        BOOL autoEnable, enableShared;
        bool newEnabled, sharedEnabled;
    } cases[] = {
        {"the rule on", TRUE, TRUE, false, true},
        {"an update handler disables", TRUE, FALSE, false, false},
        {"the rule off", FALSE, TRUE, true, true},
        {"the rule off, the update handler still counts", FALSE, FALSE, true, false},
    };
    for (const Case& c : cases) {
        CTestApp app;
        CTestFrame* frame = new CTestFrame;
        ASSERT_TRUE(frame->Create(nullptr, u"Frame"));
        frame->m_bAutoMenuEnable = c.autoEnable;
        frame->m_bEnableShared = c.enableShared;
        CCommandBar bar;
        ASSERT_TRUE(bar.Create(frame) && bar.InsertMenuBar(128)) << c.name;
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        dev.Pump();
        // Called by hand in place of a message loop's idle phase; the button states are read after
        // it.
        app.OnIdle(0);
        EXPECT_EQ(bar.SendMessage(TB_ISBUTTONENABLED, ID_FILE_NEW) != 0, c.newEnabled) << c.name;
        EXPECT_EQ(bar.SendMessage(TB_ISBUTTONENABLED, 100) != 0, c.sharedEnabled) << c.name;

        // The entries of a popup opening for the frame follow the same rule.
        CMenu popup;
        ASSERT_TRUE(popup.CreatePopupMenu());
        popup.AppendMenu(MF_STRING, ID_FILE_NEW, u"New");
        popup.AppendMenu(MF_SEPARATOR);
        popup.AppendMenu(MF_STRING, 100, u"Shared");
        // Announces the popup without showing it, so the frame sets the entries' gray state that
        // is read back next.
        frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup.m_hMenu, 0);
        EXPECT_EQ((popup.GetMenuState(ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED) == 0, c.newEnabled) << c.name;
        EXPECT_EQ((popup.GetMenuState(100, MF_BYCOMMAND) & MF_GRAYED) == 0, c.sharedEnabled) << c.name;

        frame->DestroyWindow();  // deletes the frame; the bar goes with it
        // The frame object is gone, so the application must not keep its pointer until its own
        // destruction at the end of the pass.
        app.m_pMainWnd = nullptr;
    }
    // Keeps bar 128 from staying registered for later tests.
    plat::win::ClearResources();
}
