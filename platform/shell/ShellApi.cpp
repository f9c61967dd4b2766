// The shell's public functions: extra controls, full-screen dialogs, the soft-key bar, the input
// panel, activation and setting changes, tap-and-hold.
#include "gdi/wingdi.h"
#include "shell/GestureTracker.h"
#include "shell/InputPanel.h"
#include "shell/MenuBar.h"
#include "shell/Shell.h"
#include "shell/ShellMetrics.h"
#include "shell/TitleBar.h"
#include "shell/aygshell.h"
#include "shell/shellhost.h"
#include "win/probe.h"

using plat::shell::Shell;

namespace {

// The placement bits of SHInitDialog's flags. It stores just these on the window, so zero read
// back means no full-screen placement is recorded.
constexpr DWORD kSizingFlags = SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_FULLSCREENNOMENUBAR;

void PlaceFullScreen(Shell* shell, HWND hwnd, DWORD flags) {
    // A full-screen dialog has no frame: its client area is the whole work area. Dropping the frame and
    // moving the dialog are one change of its position.
    LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    UINT frameChanged = 0;
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the test compares against the
    // whole mask; a window with just a border keeps its style.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        SetWindowLongW(hwnd, GWL_STYLE, style & ~WS_CAPTION);
        frameChanged = SWP_FRAMECHANGED;
    }
    // Depends on the panel: with SHIDIF_FULLSCREENNOMENUBAR the bottom is the screen height while
    // the panel is down and the work area's bottom while it is up.
    RECT rc = shell->FullScreenRect(flags);
    RECT now;
    GetWindowRect(hwnd, &now);
    // A window already in place is left alone. After a style change the call must go ahead even
    // for an equal rectangle, because SWP_FRAMECHANGED is what makes the window recompute its
    // client area.
    if (!frameChanged && EqualRect(&rc, &now)) return;
    SetWindowPos(hwnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | frameChanged);
}

}  // namespace

namespace plat::shell {

void StartShell() { Shell::Start(); }
bool ShellRunning() { return Shell::Current() != nullptr; }
bool IsSipUp() { return Shell::Current() && Shell::Current()->SipUp(); }

RECT WorkArea() {
    if (Shell* s = Shell::Current()) return s->WorkArea();
    return RECT{0, 0, ScreenWidth(), ScreenHeight()};
}

HWND TitleBarWindow() { return Shell::Current() ? Shell::Current()->TitleBarWindow() : nullptr; }
HWND InputPanelWindow() { return Shell::Current() ? Shell::Current()->InputPanelWindow() : nullptr; }

HWND ShownMenuBar() {
    Shell* s = Shell::Current();
    return s && s->ShownBar() ? s->ShownBar()->Handle() : nullptr;
}

void RefreshShell() {
    if (Shell* s = Shell::Current()) s->Refresh();
}

}  // namespace plat::shell

BOOL WINAPI SHInitExtraControls() {
    // The shell's own controls are the windows it makes itself; no further classes are needed.
    return Shell::Start() != nullptr;
}

BOOL WINAPI SHInitDialog(PSHINITDLGINFO pshidi) {
    if (!pshidi || !(pshidi->dwMask & SHIDIM_FLAGS) || !IsWindow(pshidi->hDlg)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Shell* shell = Shell::Start();
    if (!shell) return FALSE;
    HWND dlg = pshidi->hDlg;
    DWORD flags = pshidi->dwFlags;
    if (flags & SHIDIF_DONEBUTTON) Shell::SetOkButton(dlg, true);
    // Must come before the placement below: SetSip lowers the panel at once, so FullScreenRect
    // already measures the work area without it.
    if (flags & SHIDIF_SIPDOWN) shell->SetSip(false);
    if (flags & kSizingFlags) {
        Shell::SetFullScreenFlags(dlg, flags & kSizingFlags);
        PlaceFullScreen(shell, dlg, flags);
    }
    if (flags & SHIDIF_EMPTYMENU) {
        SHMENUBARINFO mbi{};
        mbi.cbSize = sizeof mbi;
        mbi.hwndParent = dlg;
        mbi.dwFlags = SHCMBF_EMPTYBAR;
        if (!SHCreateMenuBar(&mbi)) return FALSE;
    }
    shell->ScheduleRefresh();
    return TRUE;
}

BOOL WINAPI SHDoneButton(HWND hwndRequester, DWORD dwState) {
    if (!IsWindow(hwndRequester) || !(dwState & (SHDB_SHOW | SHDB_HIDE | SHDB_SHOWCANCEL))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // SHDB_HIDE wins when combined with a show bit, and SHDB_SHOWCANCEL alone brings up the same
    // button as SHDB_SHOW. Hiding is stored as its own value, so it also overrides
    // WS_EX_CAPTIONOKBTN.
    Shell::SetOkButton(hwndRequester, (dwState & SHDB_HIDE) == 0);
    return TRUE;
}

BOOL WINAPI SHFullScreen(HWND hwndRequester, DWORD dwState) {
    // The bands stay on screen here; the request is accepted for a valid window.
    if (!IsWindow(hwndRequester)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI SHCreateMenuBar(PSHMENUBARINFO pmbi) {
    if (!pmbi) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Shell* shell = Shell::Start();
    if (!shell) return FALSE;
    DWORD error = ERROR_SUCCESS;
    plat::shell::MenuBar* bar = plat::shell::MenuBar::Create(*pmbi, &error);
    if (!bar) {
        SetLastError(error);
        pmbi->hwndMB = nullptr;
        return FALSE;
    }
    // One bar per window: a new one replaces the old.
    if (plat::shell::MenuBar* old = shell->BarOf(bar->TopOwner())) DestroyWindow(old->Handle());
    pmbi->hwndMB = bar->Handle();
    // Added only after the lookup above: if the new bar were already listed and its window had no
    // earlier one, BarOf would return the new bar and it would be destroyed.
    shell->AddBar(bar);
    if (!(pmbi->dwFlags & SHCMBF_HIDDEN)) shell->Refresh();
    return TRUE;
}

HWND WINAPI SHFindMenuBar(HWND hwnd) {
    Shell* shell = Shell::Current();
    if (!shell || !hwnd) return nullptr;
    // Bars are matched by top-level window, so a child control finds its dialog's bar. BarOf skips
    // the shell's empty bar, hence null for a window without a bar of its own.
    plat::shell::MenuBar* bar = shell->BarOf(GetAncestor(hwnd, GA_ROOT));
    return bar ? bar->Handle() : nullptr;
}

BOOL WINAPI SHSipPreference(HWND hwnd, SIPSTATE st) {
    if (hwnd && !IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    switch (st) {
    case SIP_UP:
    case SIP_INPUTDIALOG:
        if (Shell* shell = Shell::Start()) {
            shell->SetSip(true);
            return TRUE;
        }
        return FALSE;
    case SIP_DOWN:
        // Without a shell there is no panel to lower, so the call succeeds without starting one.
        // The request is queued, and an SIP_UP arriving first cancels it.
        if (Shell* shell = Shell::Current()) shell->RequestSipDown();
        return TRUE;
    case SIP_FORCEDOWN:
        if (Shell* shell = Shell::Current()) shell->SetSip(false);
        return TRUE;
    case SIP_UNCHANGED:
        return TRUE;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}

BOOL WINAPI SipGetInfo(PSIPINFO pSipInfo) {
    if (!pSipInfo || pSipInfo->cbSize != sizeof(SIPINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A query does not start the shell: without one the panel reads as down and the visible
    // desktop is the whole screen.
    bool up = plat::shell::IsSipUp();
    pSipInfo->fdwFlags = up ? (SIPF_ON | SIPF_DOCKED) : SIPF_DOCKED;
    pSipInfo->rcVisibleDesktop = plat::shell::WorkArea();
    pSipInfo->rcSipRect = plat::shell::InputPanelRect();
    pSipInfo->dwImDataSize = 0;
    pSipInfo->pvImData = nullptr;
    return TRUE;
}

BOOL WINAPI SipShowIM(DWORD dwFlag) {
    Shell* shell = (dwFlag & SIPF_ON) ? Shell::Start() : Shell::Current();
    if (shell) shell->SetSip((dwFlag & SIPF_ON) != 0);
    // Lowering succeeds even with no shell; raising fails only when none could be started.
    return shell || !(dwFlag & SIPF_ON);
}

// Activation: a window going inactive remembers whether the panel was up; coming back it puts the
// panel back as it was (the first activation leaves the panel alone).
BOOL WINAPI SHHandleWMActivate(HWND hwnd, WPARAM wParam, LPARAM lParam, PSHACTIVATEINFO psai, DWORD dwFlags) {
    // The structure carries state from one activation message to the next, so the caller must pass
    // the same one each time and zero it, apart from cbSize, before the first.
    if (!psai || psai->cbSize != sizeof(SHACTIVATEINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Shell* shell = Shell::Current();
    if (LOWORD(wParam) == WA_INACTIVE) {
        psai->fActive = 0;
        psai->fSipUp = shell && shell->SipUp();
        // Marks fSipUp as a saved state. While this is set, SHHandleWMSettingChange leaves fSipUp
        // alone, so panel changes made for another window do not overwrite it.
        psai->fSipOnDeactivation = 1;
        HWND focus = GetFocus();
        psai->hwndLastFocus = (focus && IsChild(hwnd, focus)) ? focus : nullptr;
    } else {
        psai->fActive = 1;
        if (psai->fSipOnDeactivation && shell) {
            // Raising is immediate but lowering is queued, so a request for the panel made while
            // the window is being activated keeps it up.
            if (psai->fSipUp)
                shell->SetSip(true);
            else
                shell->RequestSipDown();
        }
        // The saved state is used once: a second activation with no deactivation between leaves
        // the panel as it is, and setting changes update fSipUp again.
        psai->fSipOnDeactivation = 0;
    }
    if (shell) shell->ScheduleRefresh();
    return TRUE;
}

// Setting changes: a window placed full screen by SHInitDialog follows the work area as the panel
// goes up and down.
BOOL WINAPI SHHandleWMSettingChange(HWND hwnd, WPARAM wParam, LPARAM lParam, PSHACTIVATEINFO psai) {
    if (psai && psai->cbSize != sizeof(SHACTIVATEINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Shell* shell = Shell::Current();
    if (!shell || !IsWindow(hwnd) || (wParam != SPI_SETSIPINFO && wParam != SPI_SETWORKAREA)) return FALSE;
    // While the window is inactive its record holds the state to restore on activation.
    if (psai && !psai->fSipOnDeactivation) psai->fSipUp = shell->SipUp();
    DWORD flags = Shell::FullScreenFlags(hwnd);
    if (!flags) return FALSE;
    PlaceFullScreen(shell, hwnd, flags);
    return TRUE;
}

DWORD WINAPI SHRecognizeGesture(PSHRGINFO shrg) {
    if (!shrg || (shrg->cbSize != sizeof(SHRGINFO) && shrg->cbSize != SHRGINFO_DEVICE_SIZE) ||
        !IsWindow(shrg->hwndClient)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Only a stylus that is still down can be held.
    if (!(GetKeyState(VK_LBUTTON) & 0x8000) || !Shell::Start()) return 0;
    // ptDown is in client coordinates; both the tracker and the parent's notification get the
    // screen position.
    POINT pt = shrg->ptDown;
    ClientToScreen(shrg->hwndClient, &pt);
    DWORD hold = (shrg->dwFlags & SHRG_LONGDELAY) ? plat::shell::kLongHoldMs : plat::shell::kHoldMs;
    plat::shell::GestureTracker tracker(shrg->hwndClient, pt, hold, (shrg->dwFlags & SHRG_NOANIMATION) == 0);
    if (!tracker.Run()) return 0;
    if (shrg->dwFlags & SHRG_NOTIFYPARENT) {
        HWND parent = GetParent(shrg->hwndClient);
        NMRGINFO nm{};
        nm.hdr.hwndFrom = shrg->hwndClient;
        nm.hdr.idFrom = (UINT_PTR)GetDlgCtrlID(shrg->hwndClient);
        nm.hdr.code = GN_CONTEXTMENU;
        nm.ptAction = pt;
        // Sent rather than posted, because nm lives on this stack frame and the parent must read
        // it before the function returns.
        LRESULT r = parent ? SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, (LPARAM)&nm) : 0;
        // The parent's answer is the result unless SHRG_RETURNCMD is set; then, as without
        // SHRG_NOTIFYPARENT, a recognized hold gives GN_CONTEXTMENU.
        if (!(shrg->dwFlags & SHRG_RETURNCMD)) return (DWORD)r;
    }
    return GN_CONTEXTMENU;
}
