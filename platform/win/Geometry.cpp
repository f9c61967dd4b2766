// Window geometry: frames, client areas, coordinate mapping, moving, sizing, z-order, show/hide and
// finding the window at a point.
#include <algorithm>

#include "win/WinState.h"

namespace plat::win {

// Gives the frame thickness on one side, in pixels. The parts add up: WS_BORDER with
// WS_EX_CLIENTEDGE gives 1 + 2 = 3. A window without a parent counts as the desktop, so the parent
// must be set before asking.
int BorderWidth(const Window* w) {
    if (!w->parent) return 0;  // the desktop
    int b = 0;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the masked value can be either bit
    // alone or both, and the tests below tell these cases apart.
    DWORD cap = w->style & WS_CAPTION;
    if (cap == WS_BORDER)
        b = 1;
    else if (cap && w->isChild())
        b = 1;  // a caption of a child window is drawn as a thin frame
    else if (cap == WS_CAPTION && (w->style & WS_POPUP))
        b = 1;  // a popup dialog floating over the work area keeps a thin frame
    // The caption itself of a top-level window is shown by the shell's title bar, not by the window.
    if (w->exStyle & WS_EX_CLIENTEDGE) b += 2;
    if (w->exStyle & WS_EX_STATICEDGE) b += 1;
    return b;
}

bool HasVScroll(const Window* w) { return (w->style & WS_VSCROLL) != 0; }
bool HasHScroll(const Window* w) { return (w->style & WS_HSCROLL) != 0; }

// The result is relative to the window's own top-left corner, not to its parent. A 100 by 50
// window with a border of 1 and no scroll bars gives {1, 1, 99, 49}; scroll bars take their strip
// from the right and bottom.
RECT ClientRectLocal(const Window* w) {
    int b = BorderWidth(w);
    RECT r{b, b, (w->rect.right - w->rect.left) - b, (w->rect.bottom - w->rect.top) - b};
    if (HasVScroll(w)) r.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (HasHScroll(w)) r.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    // A window smaller than its frame gets an empty client area, not a negative one: width 2 with
    // border 3 gives left 3 and right -1, and right is raised to 3.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// The origin depends on the rectangles, styles and parents of the window and its ancestors only, and
// every change of those starts a new tree generation: a paint asks for it several times per window.
POINT ClientOrigin(const Window* w) {
    // The cached origin counts only for the current generation, so code that changes a rectangle,
    // frame style or parent must call TreeChanged before the next query.
    if (w && w->originGen == g_layoutGeneration) return w->originCache;
    POINT p{0, 0};
    // The walk adds each window's position and frame and stops at the desktop, which has no
    // parent. A child at x 10 with border 1, inside a frameless top-level window at x 100, gives
    // 10 + 1 + 100 = 111. A null window gives 0, 0.
    for (const Window* a = w; a && a->parent; a = a->parent) {
        RECT c = ClientRectLocal(a);
        p.x += a->rect.left + c.left;
        p.y += a->rect.top + c.top;
    }
    if (w) {
        w->originCache = p;
        w->originGen = g_layoutGeneration;
    }
    return p;
}

RECT WindowRectScreen(const Window* w) {
    // A window's rectangle is stored relative to its parent's client area; only the desktop's is
    // already in screen coordinates.
    POINT o{0, 0};
    if (w->parent) o = ClientOrigin(w->parent);
    return RECT{w->rect.left + o.x, w->rect.top + o.y, w->rect.right + o.x, w->rect.bottom + o.y};
}

RECT ClientRectScreen(const Window* w) {
    POINT o = ClientOrigin(w);
    RECT c = ClientRectLocal(w);
    return RECT{o.x, o.y, o.x + (c.right - c.left), o.y + (c.bottom - c.top)};
}

namespace {

// Right and bottom edges are outside, so two windows that touch never both claim a point: with 0
// to 10, 9 is inside and 10 is not.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Finds the window taking the stylus at p among the children of parent, front to back, honouring
// WM_NCHITTEST's HTTRANSPARENT. A disabled child blocks the point: its parent takes it.
Window* HitChildren(Window* parent, POINT p, int* ht, bool* blocked) {
    // Handles are copied first because a WM_NCHITTEST handler may create, destroy or reorder
    // siblings during the loop; each one is looked up again before use.
    std::vector<HWND> order;
    for (Window* c : parent->children) order.push_back(c->handle);
    for (HWND h : order) {
        Window* c = FromHandleQuiet(h);
        if (!c || !c->visibleFlag() || !Contains(WindowRectScreen(c), p)) continue;
        // Null makes the calling level ask the parent itself. At the outermost level the parent is
        // the desktop, so a disabled top-level window yields no target at all.
        if (c->disabledFlag()) {
            *blocked = true;
            return nullptr;
        }
        // Children are searched only within the client area; a point on the frame or a scroll bar
        // belongs to the window itself.
        if (Contains(ClientRectScreen(c), p)) {
            bool b = false;
            Window* d = HitChildren(c, p, ht, &b);
            if (d) return d;
            // The nested search ran window procedures, which may have destroyed this window. Its
            // blocked result is not needed, since both outcomes lead to asking this window.
            if (!FromHandleQuiet(h)) continue;
        }
        int r = static_cast<int>(CallProc(c, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)));
        if (r == HTTRANSPARENT) continue;
        *ht = r;
        return c;
    }
    return nullptr;
}

}  // namespace

Window* HitTestScreen(POINT p, int* ht, bool* blocked) {
    *ht = HTNOWHERE;
    *blocked = false;
    if (!S().desktop) return nullptr;
    return HitChildren(S().desktop, p, ht, blocked);
}

}  // namespace plat::win

using namespace plat::win;

BOOL WINAPI GetWindowRect(HWND h, LPRECT r) {
    Window* w = FromHandle(h);
    if (!w || !r) return FALSE;
    *r = WindowRectScreen(w);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND h, LPRECT r) {
    Window* w = FromHandle(h);
    if (!w || !r) return FALSE;
    RECT c = ClientRectLocal(w);
    *r = RECT{0, 0, c.right - c.left, c.bottom - c.top};
    return TRUE;
}

// Inverse of ClientRectLocal: grows a client rectangle to the window that holds it. With WS_BORDER
// alone, {0, 0, 100, 50} becomes {-1, -1, 101, 51}. The menu argument is ignored.
BOOL WINAPI AdjustWindowRectEx(LPRECT r, DWORD style, BOOL, DWORD exStyle) {
    if (!r) return FALSE;
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    // Without a parent the probe would pass for the desktop and get no frame.
    probe.parent = S().desktop;
    int b = BorderWidth(&probe);
    r->left -= b;
    r->top -= b;
    r->right += b;
    r->bottom += b;
    if (style & WS_VSCROLL) r->right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) r->bottom += GetSystemMetrics(SM_CYHSCROLL);
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND h, LPPOINT p) {
    Window* w = FromHandle(h);
    if (!w || !p) return FALSE;
    POINT o = ClientOrigin(w);
    p->x += o.x;
    p->y += o.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND h, LPPOINT p) {
    Window* w = FromHandle(h);
    if (!w || !p) return FALSE;
    POINT o = ClientOrigin(w);
    p->x -= o.x;
    p->y -= o.y;
    return TRUE;
}

// A null handle stands for the screen. With origins 30, 40 and 10, 15 the shift is 20, 25, so
// point 5, 5 becomes 25, 30. An unknown handle returns 0 before any point is changed.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT n) {
    POINT a{0, 0}, b{0, 0};
    if (from) {
        Window* w = FromHandle(from);
        if (!w) return 0;
        a = ClientOrigin(w);
    }
    if (to) {
        Window* w = FromHandle(to);
        if (!w) return 0;
        b = ClientOrigin(w);
    }
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < n; ++i) {
        pts[i].x += dx;
        pts[i].y += dy;
    }
    // Zero is also a valid result when both origins agree, so the error code is cleared to let
    // callers tell that from a failure.
    SetLastError(0);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

HWND WINAPI WindowFromPoint(POINT p) {
    int ht;
    bool blocked;
    Window* w = HitTestScreen(p, &ht, &blocked);
    return w ? w->handle : nullptr;
}

// Looks at direct children only, in client coordinates, and sends no hit-test message. A point
// outside the client area gives null; one inside that meets no child gives the parent.
HWND WINAPI ChildWindowFromPointEx(HWND hParent, POINT p, UINT flags) {
    Window* w = FromHandle(hParent);
    if (!w) return nullptr;
    RECT c = ClientRectLocal(w);
    if (p.x < 0 || p.y < 0 || p.x >= c.right - c.left || p.y >= c.bottom - c.top) return nullptr;
    for (Window* ch : w->children) {
        if ((flags & CWP_SKIPINVISIBLE) && !ch->visibleFlag()) continue;
        if ((flags & CWP_SKIPDISABLED) && ch->disabledFlag()) continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (ch->exStyle & WS_EX_TRANSPARENT)) continue;
        if (p.x >= ch->rect.left && p.x < ch->rect.right && p.y >= ch->rect.top && p.y < ch->rect.bottom)
            return ch->handle;
    }
    return hParent;
}

HWND WINAPI ChildWindowFromPoint(HWND hParent, POINT p) { return ChildWindowFromPointEx(hParent, p, CWP_ALL); }

BOOL WINAPI SetWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, UINT flags) {
    Window* w = FromHandle(h);
    if (!w || w == S().desktop) return FALSE;
    // The window stays locked across all the messages sent below, so that its dead flag can be
    // read after each; every exit from here on must unlock it.
    Lock(w);
    WINDOWPOS wp{h, after, x, y, cx, cy, flags};
    // The handler may edit wp in place, so the code after it reads wp and the reloaded flags
    // instead of the arguments.
    if (!(flags & SWP_NOSENDCHANGING)) CallProc(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (w->dead) {
        Unlock(w);
        return FALSE;
    }
    flags = wp.flags;
    bool wasVisible = ReallyVisible(w);
    // Taken before the rectangle changes, because the area the window leaves must be redrawn too.
    RECT beforeScreen = WindowRectScreen(w);
    RECT before = w->rect;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        // The far edges are computed while left and top still hold the old values, which keeps the
        // size: 10 to 30 moved to 50 becomes 50 to 70.
        r.right = wp.x + (r.right - r.left);
        r.bottom = wp.y + (r.bottom - r.top);
        r.left = wp.x;
        r.top = wp.y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(wp.cx, 0);
        r.bottom = r.top + std::max(wp.cy, 0);
    }
    bool moved = r.left != before.left || r.top != before.top;
    bool sized = (r.right - r.left) != (before.right - before.left) || (r.bottom - r.top) != (before.bottom - before.top);
    w->rect = r;

    bool zChanged = false;
    if (!(flags & SWP_NOZORDER) && w->parent) {
        auto& sib = w->parent->children;
        // The order is compared with this copy afterwards, so raising a window that is already in
        // front causes neither redraw nor message.
        std::vector<Window*> old = sib;
        HWND a = wp.hwndInsertAfter;
        if (a == HWND_TOPMOST) {
            w->exStyle |= WS_EX_TOPMOST;
            BringToFrontOfGroup(w);
        } else if (a == HWND_NOTOPMOST) {
            w->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
            BringToFrontOfGroup(w);
        } else if (a == HWND_TOP) {
            BringToFrontOfGroup(w);
        } else if (a == HWND_BOTTOM) {
            sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
            sib.push_back(w);
        } else {
            Window* aw = FromHandleQuiet(a);
            if (aw && aw != w && aw->parent == w->parent) {
                // The window is removed before the search because erasing shifts the list and
                // invalidates iterators. Placing W after A turns [A, B, W] into [A, W, B]. A
                // handle that is not a sibling leaves the order alone.
                sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
                auto it = std::find(sib.begin(), sib.end(), aw);
                sib.insert(it + 1, w);
            }
        }
        zChanged = old != sib;
    }
    bool visChanged = false;
    if ((flags & SWP_SHOWWINDOW) && !w->visibleFlag()) {
        w->style |= WS_VISIBLE;
        visChanged = true;
    } else if ((flags & SWP_HIDEWINDOW) && w->visibleFlag()) {
        w->style &= ~static_cast<DWORD>(WS_VISIBLE);
        visChanged = true;
    }
    // Must come before the screen rectangles are asked for again, or cached origins from the old
    // layout would be used. SWP_FRAMECHANGED counts because a style change can alter the border.
    if (moved || sized || zChanged || visChanged || (flags & SWP_FRAMECHANGED)) TreeChanged();
    bool nowVisible = ReallyVisible(w);
    if (!(flags & SWP_NOREDRAW) && (moved || sized || zChanged || visChanged || (flags & SWP_FRAMECHANGED))) {
        Region area;
        if (wasVisible) area = Region(beforeScreen);
        if (nowVisible) area = Region::combine(area, Region(WindowRectScreen(w)), RGN_OR);
        if (!area.empty()) InvalidateScreenArea(area);
    } else if ((flags & SWP_NOREDRAW) && moved && nowVisible) {
        // Nothing around it is redrawn, but its contents go with it: it paints itself at the new place.
        InvalidateWholeWindow(w, true);
    }
    if (visChanged && !nowVisible) {
        // Hiding is treated like destruction here: focus and activation are handed on while the
        // window itself lives.
        FocusWindowDestroyed(w);
    }
    // The flags sent with WM_WINDOWPOSCHANGED report what really happened: a move to the same
    // place is reported as SWP_NOMOVE.
    if (!moved) flags |= SWP_NOMOVE;
    if (!sized) flags |= SWP_NOSIZE;
    WINDOWPOS done{h, wp.hwndInsertAfter, r.left, r.top, r.right - r.left, r.bottom - r.top, flags};
    if (!w->dead && (moved || sized || zChanged || visChanged || (flags & SWP_FRAMECHANGED)))
        CallProc(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
    // Only a top-level window that has just become visible is activated, and only after it has
    // been told its new position.
    if (!w->dead && visChanged && nowVisible && !w->isChild() && !(flags & SWP_NOACTIVATE) && !w->shell &&
        !(w->exStyle & WS_EX_NOACTIVATE))
        ActivateTopLevel(w, WA_ACTIVE);
    Unlock(w);
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND h, int x, int y, int cx, int cy, BOOL repaint) {
    // The null handle equals HWND_TOP, so SWP_NOZORDER is what keeps the window's place in the
    // order.
    return SetWindowPos(h, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI BringWindowToTop(HWND h) { return SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// Returns whether the window was visible before, not whether the call succeeded.
BOOL WINAPI ShowWindow(HWND h, int cmd) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    BOOL was = w->visibleFlag() ? TRUE : FALSE;
    // Minimizing is handled as hiding.
    bool show = cmd != SW_HIDE && cmd != SW_MINIMIZE;
    UINT noAct = (w->isChild() || cmd == SW_SHOWNA || cmd == SW_SHOWNOACTIVATE || cmd == SW_SHOWMINNOACTIVE)
                     ? SWP_NOACTIVATE
                     : 0;
    if (cmd == SW_SHOWMAXIMIZED && !w->isChild()) {
        const RECT& wa = S().workArea;
        // The size is set before the window is shown, without activation; that is left to the
        // steps below.
        SetWindowPos(h, nullptr, wa.left, wa.top, wa.right - wa.left, wa.bottom - wa.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (!FromHandleQuiet(h)) return was;
    }
    // With no change of visibility no message is sent here; showing a visible top-level window can
    // still activate it.
    if (show == static_cast<bool>(was)) {
        if (show && !noAct && !w->isChild() && S().active != h) ActivateTopLevel(w, WA_ACTIVE);
        return was;
    }
    CallProc(w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!FromHandleQuiet(h)) return was;
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | noAct | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return was;
}
