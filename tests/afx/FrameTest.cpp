// CWinApp and CFrameWnd: start-up through AfxWinMain, LoadFrame, accelerators, closing the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxext.h"
#include "afx/afxwin.h"
#include "host/HeadlessDevice.h"
#include "win/host.h"
#include "win/resources.h"

namespace {

// Runs an application from AfxWinMain to exit on a headless device and compares the order of its
// events with a fixed list. The application and the frame both append to the shared g_events, so
// each test clears it before creating a frame. In the first test InitInstance loads the frame,
// idle callbacks feed in keys and then a close message, and ExitInstance logs last. The second
// calls LoadFrame directly with creation made to fail. Both register the string and accelerator
// resources first, because LoadFrame(128) looks them up by that id.
std::vector<std::string> g_events;

class CAppFrame : public CFrameWnd {
public:
    // The tests create frames with new and contain no delete, so this event shows that the
    // framework freed the frame.
    ~CAppFrame() override { g_events.push_back("frame deleted"); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CFrameWnd::OnCreate(cs) == -1) return -1;
        RECT none{0, 0, 0, 0};
        if (!m_client.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, none, this, AFX_IDW_PANE_FIRST)) return -1;
        // Failing only here makes creation break off late, when the base part and the client
        // window already exist.
        return failCreate ? -1 : 0;
    }
    afx_msg void OnNew() { g_events.push_back("new"); }
    DECLARE_MESSAGE_MAP()

public:
    static bool failCreate;
    CWnd m_client;
};

bool CAppFrame::failCreate = false;

BEGIN_MESSAGE_MAP(CAppFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_NEW, &CAppFrame::OnNew)
END_MESSAGE_MAP()

class CStartApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CAppFrame* frame = new CAppFrame;
        m_pMainWnd = frame;
        if (!frame->LoadFrame(128, WS_OVERLAPPED | WS_CAPTION | FWS_ADDTOTITLE)) {
            // A failed LoadFrame has already deleted the frame, so the pointer would dangle when
            // ExitInstance reads it.
            m_pMainWnd = nullptr;
            g_events.push_back("load failed");
            return FALSE;
        }
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        CString title;
        frame->GetWindowText(title);
        g_events.push_back("title " + std::string(title.GetLength() == 7 && title == u"Quorvex" ? "ok" : "wrong"));
        return TRUE;
    }
    int ExitInstance() override {
        g_events.push_back(std::string("exit, main window ") + (m_pMainWnd ? "set" : "gone"));
        return CWinApp::ExitInstance();
    }
};

void RegisterFrameResources() {
    // String 128 "Quorvex" (block 9, index 0) and accelerators 128 with Ctrl+N.
    char16_t block[16 + 7] = {7, u'Q', u'u', u'o', u'r', u'v', u'e', u'x'};
    // Strings are stored 16 to a block, with blocks numbered from 1: 128 / 16 + 1 = 9 and 128 % 16
    // = 0. The array holds 16 length words plus 7 letters; the 15 zero lengths are empty strings.
    plat::win::RegisterResource(RT_STRING, MAKEINTRESOURCE(9), block, sizeof(block));
    const WORD accel[4] = {FVIRTKEY | FCONTROL | 0x80, 'N', ID_FILE_NEW, 0};
    plat::win::RegisterResource(RT_ACCELERATOR, MAKEINTRESOURCE(128), accel, sizeof(accel));
}

}  // namespace

TEST(FrameStartUp, LoadsTheFrameRunsTheLoopAndEndsWhenTheFrameCloses) {
    plat::host::HeadlessDevice dev;
    RegisterFrameResources();
    g_events.clear();
    CStartApp app;
    // While the application's loop waits: N alone, then Ctrl+N (the accelerator), then closing.
    dev.OnIdle([] {
        // N without Ctrl must not match the accelerator: the expected list holds a single "new",
        // which comes from the next callback.
        plat::win::InjectKeyDown('N');
        plat::win::InjectKeyUp('N');
    });
    dev.OnIdle([] {
        plat::win::InjectKeyDown(VK_CONTROL);
        plat::win::InjectKeyDown('N');
        plat::win::InjectKeyUp('N');
        plat::win::InjectKeyUp(VK_CONTROL);
    });
    // The main window is looked up when the callback runs, since it does not exist yet when the
    // callback is registered.
    dev.OnIdle([] { PostMessageW(AfxGetMainWnd()->m_hWnd, WM_CLOSE, 0, 0); });
    int code = AfxWinMain(nullptr, nullptr, nullptr, SW_SHOW);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(g_events, (std::vector<std::string>{"title ok", "new", "frame deleted", "exit, main window gone"}));
    // Without string 57344 the application takes the module's name.
    ASSERT_NE(app.m_pszAppName, nullptr);
    EXPECT_FALSE(CString(app.m_pszAppName).IsEmpty());
    EXPECT_EQ(CString(app.m_pszAppName), CString(app.m_pszExeName));
    plat::win::ClearResources();
}

TEST(FrameStartUp, AFrameWhoseCreationFailsIsDeleted) {
    plat::host::HeadlessDevice dev;
    RegisterFrameResources();
    g_events.clear();
    CAppFrame::failCreate = true;
    CAppFrame* frame = new CAppFrame;
    // The frame pointer is dead after this call and must not be used again.
    EXPECT_FALSE(frame->LoadFrame(128));
    // The flag is static, so leaving it set would make later frames fail too.
    CAppFrame::failCreate = false;
    EXPECT_EQ(g_events, (std::vector<std::string>{"frame deleted"}));
    plat::win::ClearResources();
}
