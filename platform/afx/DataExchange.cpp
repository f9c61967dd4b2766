// CDataExchange and the DDX routines.
#include "afx/DataExchange.h"

#include "afx/Wnd.h"

// Moves values between dialog controls and members, with one context object per pass carrying the
// direction, the dialog and a failure flag that stays set once raised.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_bFailed(FALSE) {}

void CDataExchange::Fail() { m_bFailed = TRUE; }

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd) return;  // bound by an earlier exchange
    HWND hCtl = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    if (!hCtl || !rControl.SubclassWindow(hCtl)) pDX->Fail();
}

// A missing control fails the pass and leaves value unchanged.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hCtl = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    if (!hCtl) {
        pDX->Fail();
        return;
    }
    if (pDX->m_bSaveAndValidate)
        CWnd::FromHandle(hCtl)->GetWindowText(value);
    else
        ::SetWindowTextW(hCtl, value);
}
