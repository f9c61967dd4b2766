// CFrameWnd: loading from a resource id, accelerators, frame-then-application routing, layout.
#include "afx/FrameWnd.h"

#include <algorithm>

#include "afx/CmdUI.h"
#include "afx/CommandBar.h"
#include "afx/Menu.h"
#include "afx/WinApp.h"

#ifndef ICON_BIG
#define ICON_BIG 1
#endif

// Creates a top-level frame from one resource id and keeps its commands, bars and child pane in
// step. LoadFrame gathers title and accelerators, then goes through Create, with PreCreateWindow
// supplying a window class when none is named. Keys become commands in PreTranslateMessage, and
// commands and state updates alike travel through OnCmdMsg, the frame's map first and then the
// application. Popups are updated as they open, command bars at idle time. The object deletes
// itself after its window is gone, so it has to live on the heap.
const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() : m_hAccelTable(nullptr), m_nIDHelp(0), m_bAutoMenuEnable(TRUE) {}

CFrameWnd::~CFrameWnd() {
    // Bars may outlive the frame, so their back pointers are cleared before they dangle.
    for (CCommandBar* pBar : m_listControlBars) pBar->m_pDockSite = nullptr;
}

void CFrameWnd::AddControlBar(CCommandBar* pBar) {
    // Adding a bar twice has no effect, so it is updated once per idle pass.
    if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) == m_listControlBars.end())
        m_listControlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CCommandBar* pBar) {
    std::erase(m_listControlBars, pBar);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    if (bSysMenu || !pPopupMenu || !pPopupMenu->m_hMenu) return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    UINT nCount = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < nCount; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID((int)state.m_nIndex);
        // Separators (0) and cascading entries (-1) carry no command; system commands are left alone.
        if (state.m_nID == 0 || state.m_nID == (UINT)-1) continue;
        // Only identifiers below 0xF000 can be disabled for lack of a handler. SC_CLOSE (0xF060),
        // for instance, is still offered to the update handlers but keeps its state if none
        // answers.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    // Iterates over a copy, since an update handler may add or remove bars and so invalidate
    // iterators into the member list.
    for (CCommandBar* pBar : std::vector<CCommandBar*>(m_listControlBars))
        if (pBar->m_hWnd) pBar->OnUpdateCmdUI(this, wParam && m_bAutoMenuEnable);
    return 0;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    (void)lpszMenuName;  // menus live in the soft-key bar on this device
    // rectDefault holds CW_USEDEFAULT corners: only a real rectangle has a width and height.
    int cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
    // A rectangle of (10, 20, 110, 70) gives cx 100 and cy 50. For rectDefault the subtraction
    // would overflow, as CW_USEDEFAULT is the smallest int.
    if (rect.left != CW_USEDEFAULT) {
        cx = rect.right - rect.left;
        cy = rect.bottom - rect.top;
    }
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, cx, cy,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr, nullptr, pContext);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString strTitle;
    strTitle.LoadString(nIDResource);
    // For "Notes\nDoc" Find returns 5 and Left(5) leaves "Notes"; without a line break Find
    // returns -1 and the whole string is the title.
    int nl = strTitle.Find(u'\n');  // the first part of a "title\nother" string
    if (nl >= 0) strTitle = strTitle.Left(nl);

    HINSTANCE hInst = AfxGetResourceHandle();
    // Loaded before Create because members must not be touched after a failed creation. A missing
    // table leaves null, and PreTranslateMessage then ignores keys.
    m_hAccelTable = ::LoadAcceleratorsW(hInst, MAKEINTRESOURCE(nIDResource));
    if (!Create(nullptr, strTitle, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0,
                pContext))
        return FALSE;  // the object may be gone now (PostNcDestroy)
    if (HICON hIcon = ::LoadIconW(hInst, MAKEINTRESOURCE(nIDResource)))
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // LoadFrame passes no class name and so ends up here. A class brush given as a system colour
    // must be the colour index plus one, so that index 0 differs from no brush.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>((INT_PTR)(COLOR_WINDOW + 1)));
    cs.style &= ~(LONG)FWS_ADDTOTITLE;  // a frame flag, not a window style
    return TRUE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // A nonzero result means the key was turned into a command and must not be dispatched again as
    // a keystroke.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable && m_hWnd)
        return ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg) != 0;
    return FALSE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd) return;
    CRect rc;
    GetClientRect(&rc);
    // A command bar that is our child takes its height from the top; the shell's soft-key bar is
    // a window of its own at the bottom of the screen and takes nothing.
    HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_TOOLBAR);
    // A hidden bar reserves no space, so the pane then fills the client area.
    if (hBar && ::GetParent(hBar) == m_hWnd && ::IsWindowVisible(hBar)) {
        RECT rb;
        ::GetWindowRect(hBar, &rb);
        int h = rb.bottom - rb.top;
        ::MoveWindow(hBar, rc.left, rc.top, rc.Width(), h, TRUE);
        // In a 240 by 320 client area with a bar 26 high, the pane starts at 26 and is 294 high.
        rc.top += h;
    }
    if (HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::MoveWindow(hPane, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
}

// Last step of the window's life. Frames must be created with new, and no code may use the pointer
// after DestroyWindow.
void CFrameWnd::PostNcDestroy() { delete this; }

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CWnd::OnCreate(lpCreateStruct); }

void CFrameWnd::OnClose() { DestroyWindow(); }

void CFrameWnd::OnDestroy() { CWnd::OnDestroy(); }

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    // Hands the keyboard on to the pane, as the frame itself has no use for typed input; without a
    // pane the default handling applies.
    if (HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::SetFocus(hPane);
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, and laying out would squeeze the pane to
    // nothing.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}
