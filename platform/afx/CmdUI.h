// CCmdUI: one command-UI update query (enable a menu entry, soft key or other command source).
#pragma once

#include "base/wintypes.h"

// Sent by the application's idle time to its main window (wParam TRUE): command sources such as the
// soft keys take their enabled state from the command routing.
#define WM_IDLEUPDATECMDUI 0x0363

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCWSTR lpszText);

    // Asks pTarget's routing for an update handler; without one the source is disabled when
    // bDisableIfNoHndler. Returns TRUE when a handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;
    UINT m_nIndex;       // menu position when m_pMenu is set
    CMenu* m_pMenu;      // the menu being updated, or null
    CWnd* m_pOther;      // the control being updated, or null
    BOOL m_bEnableChanged;  // a handler called Enable
    BOOL m_bEnabled;        // the last state given to Enable (TRUE until told otherwise)
    BOOL m_bContinueRouting;
};
