// CWinApp: the application object, start-up (AfxWinMain) and the main message loop.
#include "afx/WinApp.h"

#include "controls/commctrl.h"

#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "afx/CmdUI.h"
#include "afx/DC.h"
#include "afx/GdiObject.h"
#include "afx/ImageList.h"
#include "afx/Menu.h"
#include "afx/Wnd.h"
#include "afx/afxres.h"
#include "base/Utf.h"
#include "shell/aygshell.h"

namespace {

CWinApp* g_pApp = nullptr;
HHOOK g_hMsgFilter = nullptr;
bool g_bInMsgFilter = false;

LRESULT CALLBACK AfxMsgFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    CWinApp* pApp = g_pApp;
    if (code < 0 || !pApp || g_bInMsgFilter) return ::CallNextHookEx(g_hMsgFilter, code, wParam, lParam);
    // A PreTranslateMessage may run a modal loop of its own; that loop's messages go their own way.
    g_bInMsgFilter = true;
    BOOL bHandled = pApp->ProcessMessageFilter(code, reinterpret_cast<LPMSG>(lParam));
    g_bInMsgFilter = false;
    return bHandled ? TRUE : ::CallNextHookEx(g_hMsgFilter, code, wParam, lParam);
}

// The executable's path as UTF-16 (UTF-8 decoded; invalid bytes map to U+FFFD).
std::u16string ExecutablePath() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return u"quorvex";
    return plat::base::FromUtf8(std::string_view(buf, static_cast<size_t>(n)));
}

WCHAR* CopyString(const std::u16string& s) {
    WCHAR* p = new WCHAR[s.size() + 1];
    std::memcpy(p, s.c_str(), (s.size() + 1) * sizeof(WCHAR));
    return p;
}

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(lpszAppName), m_pszExeName(nullptr), m_hInstance(nullptr), m_lpCmdLine(nullptr),
      m_nCmdShow(SW_SHOW), m_pMainWnd(nullptr), m_nExitCode(0), m_bMainWndClosed(FALSE), m_pszOwnedName(nullptr), m_pszOwnedExe(nullptr) {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) g_pApp = nullptr;
    delete[] m_pszOwnedName;
    delete[] m_pszOwnedExe;
}

void CWinApp::ResolveAppName() {
    // The module name comes first because the title below falls back to it.
    if (!m_pszExeName) {
        std::u16string path = ExecutablePath();
        size_t slash = path.find_last_of(u'/');
        std::u16string base = slash == std::u16string::npos ? path : path.substr(slash + 1);
        size_t dot = base.find_last_of(u'.');
        // "/opt/tool.bin" becomes "tool"; a leading dot is kept, so ".tool" stays whole.
        if (dot != std::u16string::npos && dot > 0) base.resize(dot);
        m_pszOwnedExe = CopyString(base);
        m_pszExeName = m_pszOwnedExe;
    }
    if (m_pszAppName) return;
    // The title from string AFX_IDS_APP_TITLE, else the module name.
    WCHAR buf[256];
    int n = ::LoadStringW(AfxGetResourceHandle(), AFX_IDS_APP_TITLE, buf, 256);
    m_pszOwnedName = CopyString(n > 0 ? std::u16string(buf, (size_t)n) : std::u16string(m_pszExeName));
    m_pszAppName = m_pszOwnedName;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return m_nExitCode; }

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount == 0) {
        // Command sources (soft keys) follow the routing once the messages of the moment are handled.
        if (m_pMainWnd && m_pMainWnd->m_hWnd && ::IsWindowVisible(m_pMainWnd->m_hWnd))
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        CWnd::DeleteTempMap();
        CDC::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CMenu::DeleteTempMap();
        CImageList::DeleteTempMap();
    }
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    // The target window and its parents first, then the main window if it was not among them.
    HWND h = pMsg->hwnd;
    bool sawMain = false;
    while (h) {
        CWnd* p = CWnd::FromHandlePermanent(h);
        if (p) {
            if (p->PreTranslateMessage(pMsg)) return TRUE;
            if (p == m_pMainWnd) sawMain = true;
        }
        // Stop at the first window that is not a child: for a popup, GetParent would go on to its
        // owner.
        if (!(::GetWindowLongW(h, GWL_STYLE) & WS_CHILD)) break;
        h = ::GetParent(h);
    }
    if (!sawMain && m_pMainWnd && m_pMainWnd->m_hWnd && pMsg->hwnd) {
        // Only for windows of the main window's own tree (not a dialog of its own).
        HWND root = ::GetAncestor(pMsg->hwnd, GA_ROOT);
        if (root == m_pMainWnd->m_hWnd) return m_pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinApp::ProcessMessageFilter(int code, LPMSG lpMsg) {
    // Keys in a dialog's modal loop: the target window and its parents (the dialog's own
    // IsDialogMessage among them) see them first, as in the application's own loop.
    if (code != MSGF_DIALOGBOX || !lpMsg) return FALSE;
    if (lpMsg->message < WM_KEYFIRST || lpMsg->message > WM_KEYLAST) return FALSE;
    return PreTranslateMessage(lpMsg);
}

BOOL CWinApp::PumpMessage() {
    MSG msg;
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
        m_nExitCode = (int)msg.wParam;
        return FALSE;
    }
    if (!PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}

int CWinApp::Run() {
    LONG lIdleCount = 0;
    for (;;) {
        MSG peek;
        while (!::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            // PostQuitMessage's WM_QUIT may have ended a nested loop; without this test Run would
            // wait for ever on an empty queue.
            if (m_bMainWndClosed) return ExitInstance();  // its WM_QUIT was taken elsewhere
            if (!OnIdle(lIdleCount++)) {
                ::WaitMessage();
                // The next quiet spell starts at count 0 again, which is what makes OnIdle free
                // the wrappers.
                lIdleCount = 0;
            }
        }
        if (!PumpMessage()) return ExitInstance();
        lIdleCount = 0;
    }
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

CWinApp* AfxGetApp() { return g_pApp; }

HINSTANCE AfxGetInstanceHandle() {
    if (g_pApp && g_pApp->m_hInstance) return g_pApp->m_hInstance;
    return ::GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return -1;
    pApp->m_hInstance = hInstance ? hInstance : ::GetModuleHandleW(nullptr);
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    pApp->ResolveAppName();

    // One instance per executable: a second start activates the first and ends.
    if (::SHActivatePreviousInstance(ExecutablePath().c_str())) return 0;

    // The library's dialogs and control wrappers use the common controls (list view, date picker).
    ::InitCommonControls();

    // Modal loops of the dialog manager give the library's windows their PreTranslateMessage.
    HHOOK hFilter = ::SetWindowsHookExW(WH_MSGFILTER, &AfxMsgFilterHook, nullptr, 0);
    g_hMsgFilter = hFilter;
    int nResult;
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd && pApp->m_pMainWnd->m_hWnd) pApp->m_pMainWnd->DestroyWindow();
        nResult = pApp->ExitInstance();
    } else {
        nResult = pApp->Run();
    }
    if (hFilter) ::UnhookWindowsHookEx(hFilter);
    g_hMsgFilter = nullptr;
    return nResult;
}
