// CCommandBar: the soft-key menu bar created through the shell.
#include "afx/CommandBar.h"

#include "afx/CmdUI.h"
#include "afx/FrameWnd.h"
#include "afx/WinApp.h"
#include "shell/aygshell.h"

namespace {

// The update of one soft key: enabling it goes to the bar by the key's command.
class CSoftKeyCmdUI : public CCmdUI {
public:
    explicit CSoftKeyCmdUI(CCommandBar* pBar) : m_pBar(pBar) {}
    void Enable(BOOL bOn = TRUE) override {
        CCmdUI::Enable(bOn);
        m_pBar->SendMessage(TB_ENABLEBUTTON, m_nID, MAKELONG(bOn ? TRUE : FALSE, 0));
    }
    void SetCheck(int) override {}      // soft keys have no checked look
    void SetText(LPCWSTR) override {}   // nor a text of their own to change

private:
    CCommandBar* m_pBar;
};

}  // namespace

CCommandBar::CCommandBar() : m_dwStyle(0), m_pParentWnd(nullptr), m_pDockSite(nullptr), m_nID(AFX_IDW_TOOLBAR) {}

CCommandBar::~CCommandBar() {
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
}

BOOL CCommandBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->m_hWnd) return FALSE;
    m_pParentWnd = pParentWnd;
    m_dwStyle = dwStyle;
    m_nID = nID;
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (m_pDockSite) m_pDockSite->AddControlBar(this);
    return TRUE;
}

void CCommandBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    if (!m_hWnd || !pTarget) return;
    int nCount = (int)SendMessage(TB_BUTTONCOUNT);
    for (int i = 0; i < nCount; ++i) {
        TBBUTTON button{};
        if (!SendMessage(TB_GETBUTTON, (WPARAM)i, reinterpret_cast<LPARAM>(&button))) continue;
        if (button.fsStyle & (TBSTYLE_SEP | TBSTYLE_DROPDOWN)) continue;
        CSoftKeyCmdUI state(this);
        state.m_nID = (UINT)button.idCommand;
        state.m_nIndex = (UINT)i;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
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
