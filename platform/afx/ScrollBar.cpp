// CScrollBar.
#include "afx/ScrollBar.h"

// SB_CTL addresses the control itself, not the standard bars of a window.
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
