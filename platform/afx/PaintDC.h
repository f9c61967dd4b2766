// CPaintDC: BeginPaint in the constructor, EndPaint in the destructor.
#pragma once

#include "afx/DC.h"
#include "win/winuser.h"

class CWnd;

class CPaintDC : public CDC {
public:
    // Throws CResourceException when painting cannot begin.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};
