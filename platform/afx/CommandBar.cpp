// CCommandBar: the soft-key menu bar created through the shell.
#include "afx/CommandBar.h"

#include "afx/WinApp.h"
#include "shell/aygshell.h"

CCommandBar::CCommandBar() : m_dwStyle(0), m_pParentWnd(nullptr), m_nID(AFX_IDW_TOOLBAR) {}

CCommandBar::~CCommandBar() = default;

BOOL CCommandBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->m_hWnd) return FALSE;
    m_pParentWnd = pParentWnd;
    m_dwStyle = dwStyle;
    m_nID = nID;
    return TRUE;
}

BOOL CCommandBar::InsertMenuBar(UINT nMenuBarID, int) {
    if (!m_pParentWnd || !m_pParentWnd->m_hWnd || m_hWnd) return FALSE;
    SHMENUBARINFO mbi{};
    mbi.cbSize = sizeof(mbi);
    mbi.hwndParent = m_pParentWnd->m_hWnd;
    mbi.nToolBarId = nMenuBarID;
    mbi.hInstRes = AfxGetResourceHandle();
    if (!::SHCreateMenuBar(&mbi) || !mbi.hwndMB) return FALSE;
    // Subclassed, so that the object lets go of the bar when the shell destroys it.
    return SubclassWindow(mbi.hwndMB);
}

BOOL CCommandBar::AddAdornments(DWORD) { return m_hWnd != nullptr; }
