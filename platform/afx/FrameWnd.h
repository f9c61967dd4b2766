// CFrameWnd: a top-level frame loaded from a resource id (title, menu, icon, accelerators).
#pragma once

#include <vector>

#include "afx/Wnd.h"

#define FWS_ADDTOTITLE 0x00008000L

class CCommandBar;
class CMenu;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame: title from string nIDResource, its menu, icon and accelerator table.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Frame's own map, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Sizes the command bar and the AFX_IDW_PANE_FIRST child to the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void PostNcDestroy() override;

    // The command bars whose buttons take their state from this frame's routing (a bar created with
    // the frame as parent adds itself).
    void AddControlBar(CCommandBar* pBar);
    void RemoveControlBar(CCommandBar* pBar);

    HACCEL m_hAccelTable;
    UINT m_nIDHelp;
    // TRUE (the default): a menu entry or soft key whose command has neither an update handler nor a
    // command handler on the frame's route is disabled; FALSE leaves such sources as they are.
    BOOL m_bAutoMenuEnable;
    static const CRect rectDefault;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // Each entry of a popup about to open is updated through the frame's routing.
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // The idle update: the command bars' buttons are updated through the frame's routing.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    std::vector<CCommandBar*> m_listControlBars;

    DECLARE_MESSAGE_MAP()
};
