// CHeaderCtrl: wrapper of the list view's header control.
#pragma once

#include "afx/Wnd.h"
#include "controls/commctrl.h"

class CHeaderCtrl : public CWnd {
public:
    CHeaderCtrl() = default;
    int GetItemCount() const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
};
