// CScrollBar: wrapper of a scroll bar control (argument type of the scroll handlers).
#pragma once

#include "afx/Wnd.h"

class CScrollBar : public CWnd {
public:
    CScrollBar() = default;
    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
};
