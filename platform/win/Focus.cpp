// Keyboard focus, activation of top-level windows, mouse capture and enabling.
//
// Focus change:   WM_KILLFOCUS(new) to the old focus, then WM_SETFOCUS(old) to the new one. Focusing a
//                 window in an inactive top-level window activates that window first.
// Activation:     old gets WM_NCACTIVATE(FALSE), WM_ACTIVATE(WA_INACTIVE, new); the new window comes to the
//                 front and gets WM_NCACTIVATE(TRUE), WM_ACTIVATE(WA_ACTIVE|WA_CLICKACTIVE, old). The default
//                 WM_ACTIVATE handling focuses the window; if nobody took the focus inside it, the focus is
//                 cleared so that keys never reach an inactive window.
// Hide/destroy:   a child holding the focus hands it to its parent; an active top-level window hands
//                 activation to its owner, else to the front-most visible enabled top-level window.
#include "win/WinState.h"
#include "win/shellnotify.h"

namespace plat::win {
namespace {

bool AtFrontOfGroup(const Window* w) {
    for (const Window* s : w->parent->children) {
        if (s == w) return true;
        if (!(s->exStyle & WS_EX_TOPMOST) || (w->exStyle & WS_EX_TOPMOST)) return false;
    }
    return false;
}

}  // namespace

void ActivateTopLevel(Window* w, int how) {
    WinState& s = S();
    if (!w || w->dead || w == s.desktop || w->isChild()) return;
    HWND h = w->handle;
    if (s.active == h) return;
    HWND old = s.active;
    s.active = h;
    NotifyShell();
    if (!AtFrontOfGroup(w)) SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (Window* o = FromHandleQuiet(old)) {
        CallProc(o, WM_NCACTIVATE, FALSE, 0);
        if (FromHandleQuiet(old))
            CallProc(o, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(h));
    }
    if (s.active != h || !FromHandleQuiet(h)) return;
    CallProc(w, WM_NCACTIVATE, TRUE, 0);
    if (s.active != h || !FromHandleQuiet(h)) return;
    CallProc(w, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(old));
    if (s.active != h || !FromHandleQuiet(h)) return;
    Window* f = FromHandleQuiet(s.focus);
    if (f && !IsDescendant(w, f)) SetFocus(nullptr);
}

void ActivateNextAfter(Window* w) {
    WinState& s = S();
    if (s.active != w->handle) return;
    Window* next = nullptr;
    if (w->owner && !w->owner->dead && ReallyVisible(w->owner) && !w->owner->disabledFlag()) next = w->owner;
    if (!next)
        for (Window* t : s.desktop->children)
            if (t != w && !t->dead && !t->destroying && t->visibleFlag() && !t->disabledFlag() && !t->shell &&
                !(t->exStyle & WS_EX_NOACTIVATE)) {
                next = t;
                break;
            }
    if (next) {
        ActivateTopLevel(next, WA_ACTIVE);
        return;
    }
    s.active = nullptr;
    NotifyShell();
    CallProc(w, WM_NCACTIVATE, FALSE, 0);
    if (FromHandleQuiet(w->handle)) CallProc(w, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    Window* f = FromHandleQuiet(s.focus);
    if (f && IsDescendant(w, f)) SetFocus(nullptr);
}

void FocusWindowDestroyed(Window* w) {
    WinState& s = S();
    Window* f = FromHandleQuiet(s.focus);
    if (f && IsDescendant(w, f)) {
        if (w->isChild() && w->parent && ReallyVisible(w->parent) && !w->parent->destroying)
            SetFocus(w->parent->handle);
        else if (!w->isChild())
            ActivateNextAfter(w);
        f = FromHandleQuiet(s.focus);
        if (f && IsDescendant(w, f)) SetFocus(nullptr);
    }
    if (!w->isChild() && s.active == w->handle) ActivateNextAfter(w);
}

void ReleaseCaptureOf(Window* w) {
    Window* c = FromHandleQuiet(S().capture);
    if (c && IsDescendant(w, c)) ReleaseCapture();
}

}  // namespace plat::win

using namespace plat::win;

HWND WINAPI GetFocus() { return S().focus; }

HWND WINAPI SetFocus(HWND h) {
    WinState& s = S();
    HWND old = s.focus;
    if (!h) {
        if (old) {
            s.focus = nullptr;
            if (Window* o = FromHandleQuiet(old)) CallProc(o, WM_KILLFOCUS, 0, 0);
        }
        return old;
    }
    Window* w = FromHandle(h);
    if (!w || w->destroying || w == s.desktop) return nullptr;
    Window* top = TopLevelOf(w);
    if (top->handle != s.active && !top->shell) ActivateTopLevel(top, WA_ACTIVE);
    if (!FromHandleQuiet(h)) return nullptr;
    old = s.focus;
    if (old == h) return old;
    if (Window* o = FromHandleQuiet(old)) {
        CallProc(o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
        if (s.focus != old) return old;  // the handler moved the focus itself
    }
    if (!FromHandleQuiet(h)) return old;
    s.focus = h;
    CallProc(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(FromHandleQuiet(old) ? old : nullptr), 0);
    return old;
}

HWND WINAPI GetActiveWindow() { return S().active; }

HWND WINAPI SetActiveWindow(HWND h) {
    HWND old = S().active;
    Window* w = FromHandle(h);
    if (!w) return nullptr;
    ActivateTopLevel(TopLevelOf(w), WA_ACTIVE);
    return old;
}

HWND WINAPI GetForegroundWindow() { return S().active; }
BOOL WINAPI SetForegroundWindow(HWND h) { return SetActiveWindow(h) || S().active == h; }

HWND WINAPI GetCapture() { return S().capture; }

HWND WINAPI SetCapture(HWND h) {
    WinState& s = S();
    HWND old = s.capture;
    Window* w = FromHandle(h);
    if (!w) return nullptr;
    if (old == h) return old;
    s.capture = h;
    if (Window* o = FromHandleQuiet(old)) CallProc(o, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
    return old;
}

BOOL WINAPI ReleaseCapture() {
    WinState& s = S();
    HWND old = s.capture;
    s.capture = nullptr;
    if (Window* o = FromHandleQuiet(old)) CallProc(o, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

BOOL WINAPI EnableWindow(HWND h, BOOL enable) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    BOOL wasDisabled = w->disabledFlag() ? TRUE : FALSE;
    if (enable && wasDisabled) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
        CallProc(w, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        Lock(w);
        CallProc(w, WM_CANCELMODE, 0, 0);
        if (!w->dead && S().focus == h) SetFocus(nullptr);
        if (!w->dead) ReleaseCaptureOf(w);
        if (!w->dead) CallProc(w, WM_ENABLE, FALSE, 0);
        Unlock(w);
    }
    return wasDisabled;
}
