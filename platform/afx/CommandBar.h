// CCommandBar: the frame's command bar; on this device the shell's soft-key menu bar.
#pragma once

#include "afx/Wnd.h"

class CFrameWnd;

// Control bar styles.
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_ALL 0x0040FFFFL

class CCommandBar : public CWnd {
public:
    CCommandBar();
    ~CCommandBar() override;

    // Records the parent, style and id; the window itself comes with InsertMenuBar. A frame parent
    // keeps the bar's buttons up to date (CFrameWnd::AddControlBar).
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // Builds the soft keys from soft-key bar resource nMenuBarID (SHCreateMenuBar).
    BOOL InsertMenuBar(UINT nMenuBarID, int nButton = 0);
    // Adornment buttons (help, OK, close); the soft-key bar has none, so flags 0 succeed.
    BOOL AddAdornments(DWORD dwFlags = 0);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    // Asks pTarget's routing for the state of each command button; a button whose command has no
    // handler is disabled when bDisableIfNoHndler. Buttons that open a menu are not commands.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    DWORD m_dwStyle;
    CWnd* m_pParentWnd;
    CFrameWnd* m_pDockSite;  // the frame that updates the bar, or null
    UINT m_nID;
};
