// CWindowDC: the whole-window DC of a window (GetWindowDC / ReleaseDC).
#pragma once

#include "afx/DC.h"

class CWnd;

class CWindowDC : public CDC {
public:
    // Throws CResourceException when no DC can be had.
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
