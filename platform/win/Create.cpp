// Creating and destroying windows, with the platform's message order.
//
// Creation: WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY (to the parent), then, for
// WS_VISIBLE, the show sequence (WM_SHOWWINDOW, WM_WINDOWPOSCHANGING/CHANGED, activation).
// Destruction: owned windows first, WM_PARENTNOTIFY, hide, WM_DESTROY to the window, then its
// children (each WM_DESTROY ... WM_NCDESTROY), then the window's WM_NCDESTROY.
#include <algorithm>

#include "win/WinState.h"
#include "win/WindowClass.h"

namespace plat::win {
namespace {

// Clears the shared state that refers to the window by handle, then takes it out of the handle
// table and the tree. Afterwards a lookup of the handle fails, which is how callers notice that a
// handler destroyed the window.
void Unlink(Window* w) {
    WinState& s = S();
    KillTimersOf(w->handle);
    DropHotKeysOf(w->handle);
    CaretWindowGone(w->handle);
    if (s.capture == w->handle) s.capture = nullptr;
    if (s.focus == w->handle) s.focus = nullptr;
    if (s.active == w->handle) s.active = nullptr;
    if (s.lastDownWnd == w->handle) s.lastDownWnd = nullptr;
    if (s.sbWnd == w->handle) s.sbWnd = nullptr;
    // Entries that are neither posted nor routed stay queued, whatever window they name.
    for (auto it = s.queue.begin(); it != s.queue.end();) {
        if ((it->kind == QueueEntry::Posted || it->routed) && it->msg.hwnd == w->handle)
            it = s.queue.erase(it);
        else
            ++it;
    }
    // Owned windows that survive (already destroyed normally) lose their owner.
    for (auto& [h, o] : s.windows.all())
        if (o->owner == w) o->owner = nullptr;
    s.windows.remove(w);
    UnlinkFromParent(w);
    w->dead = true;  // the caller holds a lock: its Unlock frees the record
}

// WM_DESTROY runs parent first, WM_NCDESTROY children first. For P with child C: WM_DESTROY to P,
// WM_DESTROY to C, WM_NCDESTROY to C, WM_NCDESTROY to P.
void DestroyTree(Window* w) {
    Lock(w);
    w->destroying = true;
    CallProc(w, WM_DESTROY, 0, 0);
    // A copy, since each child's Unlink erases it from w->children.
    std::vector<Window*> kids = w->children;
    for (Window* c : kids) {
        if (c->dead || c->destroying) continue;
        DestroyTree(c);
    }
    CallProc(w, WM_NCDESTROY, 0, 0);
    Unlink(w);
    Unlock(w);
}

}  // namespace

void FreeWindow(Window* w) { delete w; }

}  // namespace plat::win

using namespace plat::win;

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                            int cx, int cy, HWND hParent, HMENU hMenu, HINSTANCE inst, LPVOID param) {
    WinState& s = S();
    if (!s.booted) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    WindowClass* cls = WindowClass::Find(className);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    Window* parent = s.desktop;
    Window* owner = nullptr;
    // A child needs a valid parent. For other windows hParent names an owner, raised to its
    // top-level window, and the parent is the desktop.
    if (style & WS_CHILD) {
        parent = FromHandle(hParent);
        if (!parent) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    } else if (hParent && hParent != HWND_MESSAGE) {
        Window* p = FromHandle(hParent);
        if (!p) return nullptr;
        owner = TopLevelOf(p);
    }
    // x alone decides: CW_USEDEFAULT there discards the given y, and likewise cx discards cy. With
    // a work area from (0, 26) to (240, 320), a top-level window gets origin (0, 26) and size 240
    // by 294; a child gets zeros.
    if (x == CW_USEDEFAULT) {
        x = (style & WS_CHILD) ? 0 : s.workArea.left;
        y = (style & WS_CHILD) ? 0 : s.workArea.top;
    }
    if (cx == CW_USEDEFAULT) {
        cx = (style & WS_CHILD) ? 0 : s.workArea.right - s.workArea.left;
        cy = (style & WS_CHILD) ? 0 : s.workArea.bottom - s.workArea.top;
    }
    cx = std::max(cx, 0);
    cy = std::max(cy, 0);

    auto* w = new Window;
    w->handle = reinterpret_cast<HWND>(s.nextHandle);
    s.nextHandle += 4;
    w->cls = cls;
    w->proc = cls->info().lpfnWndProc;
    // Starts hidden so that the creation messages run before the show sequence at the end.
    // Handlers still see the requested style in cs.
    w->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    w->exStyle = exStyle;
    w->rect = RECT{x, y, x + cx, y + cy};
    w->owner = owner;
    w->id = (style & WS_CHILD) ? reinterpret_cast<UINT_PTR>(hMenu) : reinterpret_cast<UINT_PTR>(hMenu);
    w->instance = inst;
    if (cls->info().cbWndExtra > 0) w->extra.assign(static_cast<size_t>(cls->info().cbWndExtra), 0);
    // Registered and linked before the first message, so that handlers can already use the handle.
    s.windows.add(w);
    LinkToParent(w, parent, !(style & WS_CHILD));
    HWND h = w->handle;

    CREATESTRUCTW cs{param, inst, hMenu, hParent, cy, cx, y, x, static_cast<LONG>(style), windowName, className,
                     exStyle};
    // The lock keeps the record alive if a handler destroys the window. dead is copied before
    // Unlock, which may free w.
    Lock(w);
    // WM_NCCREATE refuses with 0, WM_CREATE with -1.
    bool ok = CallProc(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) != 0;
    if (ok && !w->dead) ok = CallProc(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) != -1;
    bool dead = w->dead;
    Unlock(w);
    if (dead) return nullptr;
    if (!ok) {
        DestroyWindow(h);
        return nullptr;
    }
    RECT cr = ClientRectLocal(w);
    CallProc(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cr.right - cr.left, cr.bottom - cr.top));
    // The lock is released by now, so a handler may have freed w; look up the handle before
    // touching w again.
    if (!FromHandleQuiet(h)) return nullptr;
    CallProc(w, WM_MOVE, 0, MAKELPARAM(w->rect.left + cr.left, w->rect.top + cr.top));
    if (!FromHandleQuiet(h)) return nullptr;
    if ((style & WS_CHILD) && !(exStyle & WS_EX_NOPARENTNOTIFY) && parent->handle)
        SendMessageW(parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(w->id)),
                     reinterpret_cast<LPARAM>(h));
    if ((style & WS_VISIBLE) && FromHandleQuiet(h)) ShowWindow(h, (style & WS_CHILD) ? SW_SHOWNA : SW_SHOW);
    return FromHandleQuiet(h) ? h : nullptr;
}

BOOL WINAPI DestroyWindow(HWND h) {
    Window* w = FromHandle(h);
    if (!w || w == S().desktop) return FALSE;
    // A repeated call from a handler during destruction succeeds without doing anything.
    if (w->destroying) return TRUE;
    Lock(w);
    w->destroying = true;  // no second destruction while owned windows go
    // Owned windows go first.
    std::vector<HWND> owned;
    // Handles rather than pointers: destroying one owned window can take others with it, and the
    // table changes meanwhile.
    for (auto& [hv, o] : S().windows.all())
        if (o->owner == w) owned.push_back(o->handle);
    for (HWND o : owned) DestroyWindow(o);
    if (w->isChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && w->parent && w->parent->handle)
        SendMessageW(w->parent->handle, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(w->id)),
                     reinterpret_cast<LPARAM>(h));
    if (w->visibleFlag())
        SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Focus, activation and capture move on while w is still linked, because affected children are
    // found by walking up their parents.
    FocusWindowDestroyed(w);
    ReleaseCaptureOf(w);
    if (!w->dead) DestroyTree(w);
    Unlock(w);
    TreeChanged();
    return TRUE;
}
