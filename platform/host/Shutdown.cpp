// Closing every window normally.
#include "host/Shutdown.h"

#include "win/probe.h"
#include "win/winuser.h"

namespace plat::host {
namespace {

// Counts over all calls until ResetCloseRounds, not per window.
int g_rounds = 0;

struct Pick {
    HWND visible = nullptr;
    HWND any = nullptr;
};

BOOL CALLBACK PickFront(HWND h, LPARAM lp) {
    auto* p = reinterpret_cast<Pick*>(lp);
    if (plat::win::IsShellWindow(h)) return TRUE;
    if (!p->any) p->any = h;
    // Windows are enumerated front to back. An owner disabled by its modal dialog is passed over;
    // it can only be the fallback in any.
    if (IsWindowVisible(h) && IsWindowEnabled(h)) {
        p->visible = h;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

void ResetCloseRounds() { g_rounds = 0; }

bool CloseRound() {
    // Rounds 1 to 200 do their work; the 201st call gives up.
    if (++g_rounds > 200) return false;
    if (HWND c = GetCapture()) {
        SendMessageW(c, WM_CANCELMODE, 0, 0);
        // The window may handle WM_CANCELMODE without letting go of the capture.
        if (GetCapture() == c) ReleaseCapture();
    }
    Pick p;
    EnumWindows(PickFront, reinterpret_cast<LPARAM>(&p));
    HWND target = p.visible ? p.visible : p.any;
    if (target)
        PostMessageW(target, WM_CLOSE, 0, 0);
    else
        PostQuitMessage(0);
    return true;
}

}  // namespace plat::host
