// CMainFrame: the top-level "Quorvex" frame with its soft-key bar and client window.
#pragma once

#include "afx/afxext.h"
#include "afx/afxwin.h"
#include "app/ClientWnd.h"

class CMainFrame : public CFrameWnd {
public:
    CMainFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnShowForm();
    afx_msg void OnAppExit();

    CCommandBar m_wndCommandBar;
    CClientWnd m_wndView;

    DECLARE_MESSAGE_MAP()
};
