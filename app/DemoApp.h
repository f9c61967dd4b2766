// CDemoApp: the application object; creates and shows the main frame and answers the About command.
#pragma once

#include "afx/afxwin.h"

class CDemoApp : public CWinApp {
public:
    CDemoApp();

    BOOL InitInstance() override;

protected:
    afx_msg void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};

extern CDemoApp theApp;
