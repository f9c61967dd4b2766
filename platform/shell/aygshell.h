// Handheld shell services: soft-key menu bar, full-screen dialogs, input panel, tap-and-hold, single instance.
#pragma once

#include "win/winuser.h"

// ---------------------------------------------------------------------------------------------
// Extra controls
// ---------------------------------------------------------------------------------------------

// Registers the shell's extra control classes; TRUE on success.
BOOL WINAPI SHInitExtraControls();

// ---------------------------------------------------------------------------------------------
// Full-screen dialog initialisation
// ---------------------------------------------------------------------------------------------

#define SHIDIM_FLAGS 0x0001

#define SHIDIF_DONEBUTTON 0x0001           // an OK button in the title bar, sending WM_COMMAND IDOK
#define SHIDIF_SIZEDLG 0x0002              // size to the work area above the input panel
#define SHIDIF_SIZEDLGFULLSCREEN 0x0004    // size to the work area (screen minus title bar and soft keys)
#define SHIDIF_SIPDOWN 0x0008              // lower the input panel
#define SHIDIF_FULLSCREENNOMENUBAR 0x0010  // size to the work area including the soft-key bar's band
#define SHIDIF_EMPTYMENU 0x0020            // give the dialog an empty soft-key bar
#define SHIDIF_WANTSCROLLBAR 0x0040

struct SHINITDLGINFO {
    DWORD dwMask;
    HWND hDlg;
    DWORD dwFlags;
};
typedef SHINITDLGINFO* PSHINITDLGINFO;

BOOL WINAPI SHInitDialog(PSHINITDLGINFO pshidi);

// Shows or hides the title-bar OK button of a window.
#define SHDB_SHOW 0x0001
#define SHDB_HIDE 0x0002
#define SHDB_SHOWCANCEL 0x0004
BOOL WINAPI SHDoneButton(HWND hwndRequester, DWORD dwState);

#define SHFS_SHOWTASKBAR 0x0001
#define SHFS_HIDETASKBAR 0x0002
#define SHFS_SHOWSIPBUTTON 0x0004
#define SHFS_HIDESIPBUTTON 0x0008
#define SHFS_SHOWSTARTICON 0x0010
#define SHFS_HIDESTARTICON 0x0020
BOOL WINAPI SHFullScreen(HWND hwndRequester, DWORD dwState);


// ---------------------------------------------------------------------------------------------
// Soft-key menu bar
// ---------------------------------------------------------------------------------------------

#define SHCMBF_EMPTYBAR 0x0001      // no soft keys (the input-panel button stays)
#define SHCMBF_HIDDEN 0x0002        // not brought up at once (it shows when its window is in front)
#define SHCMBF_HIDESIPBUTTON 0x0004 // no input-panel button
#define SHCMBF_COLORBK 0x0008       // clrBk is the background colour
#define SHCMBF_HMENU 0x0010         // nToolBarId is a menu resource id: one soft key per popup

// The hardware buttons under the left and right soft keys; pressing one acts as a tap on its key.
#define VK_TSOFT1 VK_F1
#define VK_TSOFT2 VK_F2

struct SHMENUBARINFO {
    DWORD cbSize;      // sizeof(SHMENUBARINFO)
    HWND hwndParent;   // owner: receives the soft keys' WM_COMMAND
    DWORD dwFlags;     // SHCMBF_*
    UINT nToolBarId;   // menu-bar resource id (RT_RCDATA of that id)
    HINSTANCE hInstRes;
    int nBmpId;
    int cBmpImages;
    HWND hwndMB;       // out: the bar's window
    COLORREF clrBk;
};
typedef SHMENUBARINFO* PSHMENUBARINFO;

// Builds the bar from the resource: word sequence
//   menu id, button count, then per button: image, command, state, style, label string id, 0, submenu index.
// A button with TBSTYLE_DROPDOWN and a submenu index opens that popup of the menu above the bar.
BOOL WINAPI SHCreateMenuBar(PSHMENUBARINFO pmbi);

// The soft-key bar owned by a window, or NULL.
HWND WINAPI SHFindMenuBar(HWND hwnd);

// Messages understood by a bar window.
#define SHCMBM_GETSUBMENU (0x0400 + 401)  // lParam command of a key: that key's popup HMENU
#define SHCMBM_GETMENU (0x0400 + 402)     // the bar's whole menu (HMENU)

// Toolbar button states and styles used by the menu-bar resource.
#ifndef TBSTATE_ENABLED
#define TBSTATE_CHECKED 0x01
#define TBSTATE_PRESSED 0x02
#define TBSTATE_ENABLED 0x04
#define TBSTATE_HIDDEN 0x08
#define TBSTATE_INDETERMINATE 0x10
#define TBSTATE_WRAP 0x20
#endif
#ifndef TBSTYLE_DROPDOWN
#define TBSTYLE_BUTTON 0x0000
#define TBSTYLE_SEP 0x0001
#define TBSTYLE_CHECK 0x0002
#define TBSTYLE_GROUP 0x0004
#define TBSTYLE_DROPDOWN 0x0008
#define TBSTYLE_AUTOSIZE 0x0010
#define TBSTYLE_NOPREFIX 0x0020
#endif
// Toolbar messages a bar answers for its keys (wParam = the key's command).
#ifndef TB_ENABLEBUTTON
#define TB_ENABLEBUTTON (WM_USER + 1)     // lParam: LOWORD TRUE to enable
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_SETSTATE (WM_USER + 17)        // lParam: LOWORD the TBSTATE_* byte
#define TB_GETSTATE (WM_USER + 18)        // -1 for an unknown command
#define TB_GETBUTTON (WM_USER + 23)      // wParam index, lParam TBBUTTON*: TRUE when filled
#define TB_BUTTONCOUNT (WM_USER + 24)
struct TBBUTTON {
    int iBitmap;
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[sizeof(void*) - 2];
    DWORD_PTR dwData;
    INT_PTR iString;
};
typedef TBBUTTON* LPTBBUTTON;
#endif
#ifndef I_IMAGENONE
#define I_IMAGENONE (-2)
#endif
#define NOMENU 0xFFFF

// ---------------------------------------------------------------------------------------------
// Input panel
// ---------------------------------------------------------------------------------------------

typedef enum tagSIPSTATE {
    SIP_UP = 0,
    SIP_DOWN = 1,
    SIP_FORCEDOWN = 2,
    SIP_UNCHANGED = 3,
    SIP_INPUTDIALOG = 4,
} SIPSTATE;

// Asks the input panel up or down on behalf of a window. TRUE on success.
BOOL WINAPI SHSipPreference(HWND hwnd, SIPSTATE st);

#define SIPF_OFF 0x00000000
#define SIPF_ON 0x00000001
#define SIPF_DOCKED 0x00000002
#define SIPF_LOCKED 0x00000004

struct SIPINFO {
    DWORD cbSize;             // sizeof(SIPINFO)
    DWORD fdwFlags;           // SIPF_*
    RECT rcVisibleDesktop;    // work area left free by the panel (screen coordinates)
    RECT rcSipRect;           // the panel's rectangle
    DWORD dwImDataSize;
    void* pvImData;
};
typedef SIPINFO* PSIPINFO;

BOOL WINAPI SipGetInfo(PSIPINFO pSipInfo);
BOOL WINAPI SipShowIM(DWORD dwFlag);  // SIPF_ON / SIPF_OFF

// The panel going up or down is broadcast to top-level windows as WM_SETTINGCHANGE with wParam
// SPI_SETSIPINFO (winuser.h); SystemParametersInfoW(SPI_GETWORKAREA) then answers the smaller area.

// Activation bookkeeping kept by a dialog for the shell.
struct SHACTIVATEINFO {
    DWORD cbSize;
    HWND hwndLastFocus;
    UINT fSipUp : 1;
    UINT fSipOnDeactivation : 1;
    UINT fActive : 1;
    UINT fReserved : 29;
};
typedef SHACTIVATEINFO* PSHACTIVATEINFO;

#define SHA_INPUTDIALOG 0x00000001

// Called from a window's WM_ACTIVATE: remembers and restores the panel state around activation.
BOOL WINAPI SHHandleWMActivate(HWND hwnd, WPARAM wParam, LPARAM lParam, PSHACTIVATEINFO psai, DWORD dwFlags);
// Called from a window's WM_SETTINGCHANGE: resizes a full-screen dialog around the input panel.
BOOL WINAPI SHHandleWMSettingChange(HWND hwnd, WPARAM wParam, LPARAM lParam, PSHACTIVATEINFO psai);

// ---------------------------------------------------------------------------------------------
// Tap-and-hold
// ---------------------------------------------------------------------------------------------

#define SHRG_RETURNCMD 0x00000001     // return GN_CONTEXTMENU on a hold
#define SHRG_NOTIFYPARENT 0x00000002  // send the parent WM_NOTIFY (NMRGINFO, code GN_CONTEXTMENU) on a hold
#define SHRG_LONGDELAY 0x00000008     // wait longer before accepting the hold
#define SHRG_NOANIMATION 0x00000010   // no ring of dots

#define GN_CONTEXTMENU 1000

// On the device this structure is 20 bytes; cbSize may be 20 or sizeof(SHRGINFO).
struct SHRGINFO {
    DWORD cbSize;
    HWND hwndClient;  // window under the stylus; gets the capture while tracking
    POINT ptDown;     // stylus point in hwndClient's client coordinates
    DWORD dwFlags;    // SHRG_*
};
typedef SHRGINFO* PSHRGINFO;

#define SHRGINFO_DEVICE_SIZE 20

// WM_NOTIFY sent to the parent with SHRG_NOTIFYPARENT (hdr.code GN_CONTEXTMENU).
struct NMRGINFO {
    NMHDR hdr;
    POINT ptAction;  // screen coordinates
    DWORD dwItemSpec;
};
typedef NMRGINFO* PNMRGINFO;

// Runs a stylus-tracking loop while the stylus is down (called from WM_LBUTTONDOWN). Returns
// GN_CONTEXTMENU when the stylus stays still long enough, 0 when it moves or lifts first (the move
// or button-up message stays in the queue for the caller's ordinary handling) or is not down.
DWORD WINAPI SHRecognizeGesture(PSHRGINFO shrg);

// ---------------------------------------------------------------------------------------------
// Single instance
// ---------------------------------------------------------------------------------------------

// Called once at start-up with the executable's path. When another instance of the same
// executable of the same user runs, asks it to bring its main window to the front (up to 40
// attempts 250 ms apart) and returns TRUE: the caller ends with status 0. Otherwise returns FALSE
// and this process answers later starts from its message loop. Does nothing (FALSE) headless.
BOOL WINAPI SHActivatePreviousInstance(LPCWSTR exePath);
