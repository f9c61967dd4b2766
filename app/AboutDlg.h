// CAboutDlg: the About box on dialog template 100.
#pragma once

#include "afx/afxwin.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    BOOL OnInitDialog() override;
};
