// CCmdUI: enabling a command source and asking a target for its update handler.
#include "afx/CmdUI.h"

#include "afx/CmdTarget.h"
#include "afx/Menu.h"
#include "afx/Wnd.h"

// Carries one state query from a command source to its handler. DoUpdate sends this object through
// the target's OnCmdMsg, and a handler answers by calling Enable, SetCheck or SetText, which act
// on the menu entry if m_pMenu has a handle and otherwise on the control in m_pOther.
CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(nullptr), m_pOther(nullptr), m_bEnableChanged(FALSE), m_bEnabled(TRUE),
      m_bContinueRouting(FALSE) {}

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu && m_pMenu->m_hMenu)
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    else if (m_pOther && m_pOther->m_hWnd)
        ::EnableWindow(m_pOther->m_hWnd, bOn);
    m_bEnabled = bOn ? TRUE : FALSE;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu && m_pMenu->m_hMenu)
        ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    else if (m_pOther && m_pOther->m_hWnd)
        ::SendMessageW(m_pOther->m_hWnd, BM_SETCHECK, (WPARAM)nCheck, 0);
}

void CCmdUI::SetText(LPCWSTR lpszText) {
    if (m_pMenu && m_pMenu->m_hMenu) {
        // ModifyMenuW replaces the entry's flags as well as its text, so the current grey and
        // check state is read first and passed back in.
        UINT state = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION);
        ::ModifyMenuW(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_CHECKED)),
                      m_nID, lpszText);
    } else if (m_pOther && m_pOther->m_hWnd) {
        ::SetWindowTextW(m_pOther->m_hWnd, lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    // Cleared first, because a reused object may still hold TRUE from the previous command.
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        // No update handler: the source is enabled exactly when some command handler exists.
        AFX_CMDHANDLERINFO info{nullptr, nullptr};
        // Passing &info makes the search report a handler without running the command.
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    return bResult;
}
