// Default message handling: text, background erase with the class brush, hit testing, frame painting,
// close, activation, position changes and control colours.
#include "win/WinState.h"
#include "win/WindowClass.h"

namespace plat::win {

// A class brush given as a system colour (COLOR_xxx + 1, with or without the index flag) or a real brush.
HBRUSH ClassBrush(HBRUSH b) {
    auto v = reinterpret_cast<ULONG_PTR>(b);
    // The index is stored plus 1 so that 0 can mean no brush: COLOR_WINDOW + 1 comes back as the
    // COLOR_WINDOW brush. Values outside 1 to C_SYS_COLOR_TYPES are returned unchanged, null
    // included.
    ULONG_PTR idx = v & ~static_cast<ULONG_PTR>(SYS_COLOR_INDEX_FLAG);
    if (v && idx >= 1 && idx <= C_SYS_COLOR_TYPES && (v == idx || (v & SYS_COLOR_INDEX_FLAG)))
        return GetSysColorBrush(static_cast<int>(idx - 1));
    return b;
}

}  // namespace plat::win

using namespace plat::win;

namespace {

// The text background and the returned brush use the same system colour, so the box behind the
// text does not stand out. Edits and list boxes get the window colours, the other controls the
// static ones.
LRESULT CtlColor(UINT msg, HDC dc) {
    bool editLike = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    int text = editLike ? COLOR_WINDOWTEXT : COLOR_STATICTEXT;
    int back = editLike ? COLOR_WINDOW : COLOR_STATIC;
    SetTextColor(dc, GetSysColor(text));
    SetBkColor(dc, GetSysColor(back));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

// Tests from the outside in: window, client area, scroll bars, and whatever remains is border.
// Right and bottom edges are exclusive, so in a window from 0 to 100, x = 100 is HTNOWHERE.
LRESULT HitTest(Window* w, LPARAM lp) {
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    RECT wr = WindowRectScreen(w);
    if (p.x < wr.left || p.x >= wr.right || p.y < wr.top || p.y >= wr.bottom) return HTNOWHERE;
    RECT cr = ClientRectScreen(w);
    if (p.x >= cr.left && p.x < cr.right && p.y >= cr.top && p.y < cr.bottom) return HTCLIENT;
    int bar;
    if (ScrollBarHit(w, p, &bar)) return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
    return HTBORDER;
}

}  // namespace

LRESULT WINAPI DefWindowProcW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = FromHandleQuiet(h);
    if (!w) return 0;
    switch (msg) {
    // The window's initial title is stored here, and CreateWindowExW gives up on a 0 answer. A
    // procedure that handles this message itself must pass it on to get the title set.
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
        return TRUE;
    }
    case WM_NCHITTEST: return HitTest(w, lp);
    case WM_NCPAINT: PaintNonClient(w); return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_ERASEBKGND: {
        HBRUSH b = ClassBrush(w->cls->info().hbrBackground);
        // 0 tells the sender that nothing was erased.
        if (!b) return 0;
        RECT r;
        GetClipBox(reinterpret_cast<HDC>(wp), &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, b);
        return 1;
    }
    // The empty BeginPaint and EndPaint pair validates the update region; without it WM_PAINT
    // would keep coming back.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        EndPaint(h, &ps);
        return 0;
    }
    case WM_SETTEXT:
        w->text = ToU16(reinterpret_cast<LPCWSTR>(lp));
        return TRUE;
    case WM_GETTEXT: return CopyText(w->text, reinterpret_cast<LPWSTR>(lp), static_cast<int>(wp));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE: DestroyWindow(h); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wp) != WA_INACTIVE) SetFocus(h);
        return 0;
    case WM_MOUSEACTIVATE: return MA_ACTIVATE;
    // WM_MOVE and WM_SIZE are derived from this message, so a procedure that handles it without
    // passing it on gets neither after a position change. Both describe the client area, not the
    // outer rectangle.
    case WM_WINDOWPOSCHANGED: {
        auto* p = reinterpret_cast<WINDOWPOS*>(lp);
        RECT c = ClientRectLocal(w);
        if (!(p->flags & SWP_NOMOVE)) CallProc(w, WM_MOVE, 0, MAKELPARAM(w->rect.left + c.left, w->rect.top + c.top));
        if (!(p->flags & SWP_NOSIZE) && !w->dead)
            CallProc(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right - c.left, c.bottom - c.top));
        return 0;
    }
    case WM_CANCELMODE:
        EndScrollBarTracking(h);
        if (S().capture == h) ReleaseCapture();
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return CtlColor(msg, reinterpret_cast<HDC>(wp));
    // Climbs from child to parent until some procedure handles it; at a top-level window it ends
    // with 0.
    case WM_CONTEXTMENU:
        if (w->isChild() && w->parent && w->parent->handle) return SendMessageW(w->parent->handle, msg, wp, lp);
        return 0;
    case WM_QUERYENDSESSION: return TRUE;
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command: 0xF063 & 0xFFF0 is 0xF060, SC_CLOSE.
        // Posting lets the current handler finish before the window closes.
        if ((wp & 0xFFF0) == SC_CLOSE) PostMessageW(h, WM_CLOSE, 0, 0);
        return 0;
    case WM_GETFONT:
    case WM_SETFONT:
    case WM_GETDLGCODE:
    default: return 0;
    }
}
