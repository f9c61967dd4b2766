// CStatic: wrapper of the static control ("STATIC").
#pragma once

#include "afx/Wnd.h"

class CStatic : public CWnd {
public:
    CStatic() = default;
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};
