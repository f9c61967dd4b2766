// CSubWndCont: the key container window (class "SubWndCont") that holds, paints and hit-tests the
// keypad's light-weight keys and turns stylus events into key events.
#pragma once

#include <vector>

#include "afx/afxwin.h"

class CPadKey;

#define SUBWNDCONT_CLASSNAME u"SubWndCont"

// Stylus messages (client coordinates):
//
//   message            action
//   WM_LBUTTONDOWN     m_pCapturedKey = HitTest(point); that key gets KEY_PRESS; the stylus is captured
//   WM_LBUTTONDBLCLK   the same with KEY_PRESS | KEY_DBLCLK (the second tap of a double tap)
//   WM_LBUTTONUP       m_pCapturedKey (kept as it is) gets KEY_RELEASE at the release point, wherever
//                      it is (over another window too); then the capture is released
//   WM_CAPTURECHANGED  capture taken away during a press: m_pCapturedKey gets a release outside
//                      itself, so the press is cancelled (drawn released, no command)
//
// Stylus movement is not tracked: a key slid off stays drawn pressed until the release.
class CSubWndCont : public CWnd {
public:
    // Registers the window class if needed; throws CResourceException when that fails.
    CSubWndCont();
    // Deletes every key, then destroys the window if it still exists.
    ~CSubWndCont() override;

    // Registers "SubWndCont" for the application's instance unless it is there already.
    static BOOL RegisterWndClass();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Adopts the key (this container becomes its owner and deletes it); null is ignored.
    void AddKey(CPadKey* pKey);
    // The captured key when the point lies in it, else the first key containing it; null if none.
    CPadKey* HitTest(int x, int y);

    std::vector<CPadKey*> m_keys;
    CPadKey* m_pCapturedKey;
    HFONT m_hFont;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void PressAt(UINT nEvents, CPoint point);

    bool m_bReleasing;  // the release in progress gives the capture back itself
};

// Contributes the container's dump lines and its keys as tap targets to the automation driver.
void RegisterSubWndContProbe();
