// The main frame: builds its client window and soft-key bar, routes commands through the client first.
#include "app/MainFrame.h"

#include "app/DemoItemList.h"
#include "app/FormDlg.h"
#include "forms/FormSession.h"
#include "res/resource.h"

// Builds the frame's children in OnCreate, passes keyboard focus on to the client window and
// offers it each command before the frame's own handlers run.
BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_COMMAND(ID_SHOWFORM, &CMainFrame::OnShowForm)
    ON_COMMAND(ID_EXIT, &CMainFrame::OnAppExit)
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;

    // No background brush: the frame erases nothing itself and leaves that to its child windows.
    cs.lpszClass = AfxRegisterWndClass(0, nullptr, nullptr, nullptr);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;

    // The empty rectangle is temporary, since the frame's layout gives the AFX_IDW_PANE_FIRST
    // child the space left by the bars. CClientWnd::PreCreateWindow strips WS_BORDER again.
    if (!m_wndView.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                          AFX_IDW_PANE_FIRST, nullptr))
        return -1;

    if (!m_wndCommandBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndCommandBar.InsertMenuBar(IDR_MAINFRAME) || !m_wndCommandBar.AddAdornments(0))
        return -1;

    m_wndCommandBar.SetBarStyle(m_wndCommandBar.GetBarStyle() | CBRS_SIZE_FIXED);
    return 0;
}

void CMainFrame::OnSetFocus(CWnd* /*pOldWnd*/)
{
    m_wndView.SetFocus();
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_wndView.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::OnShowForm()
{
    // A form file named on the command line replaces the demo's rows.
    if (CFormSession* pSession = CFormSession::GetActive()) {
        pSession->ShowForm(this);
        return;
    }
    CFormDlg dlg(nullptr);
    CDemoItemList list;
    dlg.m_pList = &list;
    dlg.DoModal();
    // list, then dlg, are destroyed here in reverse order of construction
}

void CMainFrame::OnAppExit()
{
    // Goes through the normal WM_CLOSE handling instead of destroying the window directly.
    SendMessage(WM_CLOSE);
}
