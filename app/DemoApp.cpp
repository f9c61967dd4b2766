// The application object: start-up creates the main frame from resource 128.
#include "app/DemoApp.h"

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "res/resource.h"
#include "shell/aygshell.h"

BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CDemoApp::OnAppAbout)
END_MESSAGE_MAP()

// No application name: the framework takes string 57344 (or the module name without it).
CDemoApp::CDemoApp() : CWinApp(nullptr)
{
}

CDemoApp theApp;

BOOL CDemoApp::InitInstance()
{
    SHInitExtraControls();

    CMainFrame* pFrame = new CMainFrame;
    if (pFrame == nullptr)
        return FALSE;
    m_pMainWnd = pFrame;

    // On failure the frame has destroyed itself, so nothing is left to show.
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                              WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_ADDTOTITLE,
                           nullptr, nullptr)) {
        m_pMainWnd = nullptr;
        return FALSE;
    }

    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return TRUE;
}

void CDemoApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
