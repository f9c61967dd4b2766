// CWinApp: the one application object: start-up, message loop, application-level routing.
#pragma once

#include "afx/CmdTarget.h"
#include "win/winuser.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // A null name takes string 57344 of the resources, or the module name when that is missing
    // (resolved by AfxWinMain before InitInstance).
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Message loop: runs until WM_QUIT; returns ExitInstance's result.
    virtual int Run();
    virtual int ExitInstance();
    // Idle work between message bursts: the main window's command sources are updated
    // (WM_IDLEUPDATECMDUI) and temporary wrappers freed; return TRUE for more.
    virtual BOOL OnIdle(LONG lCount);
    // Gives the main window a chance at accelerators and dialog keys; TRUE consumes the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // A message of a modal loop that is not the library's own (code MSGF_DIALOGBOX: a dialog
    // box); TRUE when it was handled and the loop must not process it.
    virtual BOOL ProcessMessageFilter(int code, LPMSG lpMsg);
    // One message of the loop: get, pre-translate, translate, dispatch. FALSE after WM_QUIT.
    virtual BOOL PumpMessage();

    HICON LoadIcon(UINT nIDResource) const;

    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;
    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    CWnd* m_pMainWnd;
    int m_nExitCode;
    // Set when the main window was destroyed (the loop then ends even if its WM_QUIT was taken
    // by another loop).
    BOOL m_bMainWndClosed;

private:
    WCHAR* m_pszOwnedName;  // storage of a name taken from the resources
    WCHAR* m_pszOwnedExe;   // storage of the module name
    friend int AfxWinMain(HINSTANCE, HINSTANCE, LPTSTR, int);
    void ResolveAppName();
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
CWnd* AfxGetMainWnd();
// Runs the application object: the single-instance check (a second instance activates the
// first and returns 0), InitInstance, Run, ExitInstance. Returns the exit code.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
