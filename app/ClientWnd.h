// CClientWnd: the frame's empty client window; only its class background shows.
#pragma once

#include "afx/afxwin.h"

class CClientWnd : public CWnd {
public:
    CClientWnd() = default;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()
};
