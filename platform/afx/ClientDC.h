// CClientDC: the client-area DC of a window (GetDC / ReleaseDC).
#pragma once

#include "afx/DC.h"

class CWnd;

class CClientDC : public CDC {
public:
    // pWnd null gives the screen's DC. Throws CResourceException when no DC can be had.
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};
