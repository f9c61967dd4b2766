// Standard window scroll bars (WS_VSCROLL / WS_HSCROLL) and frame painting.
//
// A scroll bar occupies SM_CXVSCROLL (SM_CYHSCROLL) pixels at the right (bottom) edge inside the border:
// an arrow box at each end and the thumb in the track between. It is part of the window's frame, so the
// stylus on it never reaches the window as client input; the bar sends WM_VSCROLL / WM_HSCROLL instead:
//
//   part under stylus-down | on down                 | while held                      | on release
//   arrow                  | SB_LINEUP / SB_LINEDOWN | after 300 ms, every 60 ms,      | SB_ENDSCROLL
//                          |                         | while the stylus is on the part |
//   page area              | SB_PAGEUP / SB_PAGEDOWN | the same: stops once the thumb  | SB_ENDSCROLL
//                          |                         | has come under the stylus       |
//   thumb                  | (grab)                  | SB_THUMBTRACK(pos) on each move | SB_THUMBPOSITION(pos),
//                          |                         | that changes the position       | SB_ENDSCROLL
//
// The message carries a 16-bit position; GetScrollInfo(SIF_TRACKPOS) gives the full one while the thumb
// is dragged. A scroll bar whose range fits in its page hides itself (the style bit goes) unless
// SIF_DISABLENOSCROLL asks it to stay.
#include <algorithm>
#include <cstdint>

#include "win/WinState.h"

namespace plat::win {
namespace {

constexpr UINT_PTR kRepeatTimer = static_cast<UINT_PTR>(-2);  // on the window whose bar is held
constexpr UINT kRepeatFirstDelay = 300;
constexpr UINT kRepeatInterval = 60;

ScrollBarState& Bar(Window* w, int bar) { return bar == SB_HORZ ? w->hbar : w->vbar; }
const ScrollBarState& Bar(const Window* w, int bar) { return bar == SB_HORZ ? w->hbar : w->vbar; }
DWORD BarStyle(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

// The bar of w being operated with the stylus right now.
bool Tracking(const Window* w, int bar) {
    const WinState& st = S();
    return st.sbWnd && st.sbWnd == w->handle && st.sbBar == bar;
}

// The bar's rectangle in window coordinates.
RECT BarRect(const Window* w, int bar) {
    int b = BorderWidth(w);
    int W = w->rect.right - w->rect.left, H = w->rect.bottom - w->rect.top;
    int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    if (bar == SB_VERT) return RECT{W - b - cx, b, W - b, H - b - (HasHScroll(w) ? cy : 0)};
    return RECT{b, H - b - cy, W - b - (HasVScroll(w) ? cx : 0), H - b};
}

struct Layout {
    int start, end;            // track along the bar's axis, in bar coordinates
    int thumbTop, thumbBottom;
    bool operator==(const Layout&) const = default;
};

// Positions the thumb can take: min .. min + Span().
int Span(const ScrollBarState& s) { return std::max(0, (s.max - s.min + 1) - std::max(static_cast<int>(s.page), 1)); }

Layout Measure(const Window* w, int bar) {
    const ScrollBarState& s = Bar(w, bar);
    RECT r = BarRect(w, bar);
    int len = bar == SB_VERT ? r.bottom - r.top : r.right - r.left;
    int arrow = bar == SB_VERT ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL);
    if (2 * arrow > len) arrow = len / 2;
    Layout L{arrow, len - arrow, arrow, arrow};
    int track = L.end - L.start;
    int64_t range = static_cast<int64_t>(s.max) - s.min + 1;
    if (range <= 0 || track <= 0) return L;
    // The thumb is sized to the page but stays large enough to be taken with the stylus.
    int minimum = std::min(track, GetSystemMetrics(bar == SB_VERT ? SM_CYVTHUMB : SM_CXHTHUMB));
    int thumb = s.page > 0 ? static_cast<int>(std::max<int64_t>(track * static_cast<int64_t>(s.page) / range, minimum))
                           : minimum;
    thumb = std::min(thumb, track);
    int span = Span(s);
    // While the thumb is dragged it follows the stylus, whatever the window does with the position.
    int pos = Tracking(w, bar) && S().sbPart == SB_THUMBTRACK ? s.trackPos : s.pos;
    pos = std::clamp(pos, s.min, s.min + span);
    int off = span > 0 ? static_cast<int>(static_cast<int64_t>(track - thumb) * (pos - s.min) / span) : 0;
    L.thumbTop = L.start + off;
    L.thumbBottom = L.thumbTop + thumb;
    return L;
}

// Offset of a screen point along the bar, from the bar's start.
int Along(const Window* w, int bar, POINT p) {
    RECT wr = WindowRectScreen(w), r = BarRect(w, bar);
    return bar == SB_VERT ? p.y - (wr.top + r.top) : p.x - (wr.left + r.left);
}

// The part of the bar at a screen point: SB_LINEUP, SB_PAGEUP, SB_THUMBTRACK, SB_PAGEDOWN or SB_LINEDOWN
// (the horizontal codes have the same values); -1 off the bar.
int PartAt(const Window* w, int bar, POINT p) {
    RECT wr = WindowRectScreen(w), r = BarRect(w, bar);
    OffsetRect(&r, wr.left, wr.top);
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) return -1;
    int along = Along(w, bar, p);
    Layout L = Measure(w, bar);
    if (along < L.start) return SB_LINEUP;
    if (along >= L.end) return SB_LINEDOWN;
    if (along < L.thumbTop) return SB_PAGEUP;
    if (along >= L.thumbBottom) return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

// The arrow or page area shown pressed: the one held, while the stylus is on it.
int PressedPart(const Window* w, int bar) {
    const WinState& st = S();
    if (!Tracking(w, bar) || st.sbPart == SB_THUMBTRACK) return -1;
    return PartAt(w, bar, st.stylusPos) == st.sbPart ? st.sbPart : -1;
}

void Notify(Window* w, int bar, int code, int pos) {
    CallProc(w, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
}

void RedrawFrame(Window* w) {
    if (!ReallyVisible(w)) return;
    w->ncDirty = true;
}

// A held arrow or page area repeats its step while the stylus stays on it.
void CALLBACK RepeatStep(HWND h, UINT, UINT_PTR id, DWORD) {
    WinState& st = S();
    Window* w = FromHandleQuiet(h);
    if (!w || st.sbWnd != h || st.sbPart == SB_THUMBTRACK) {
        KillTimer(h, id);
        return;
    }
    SetTimer(h, id, kRepeatInterval, RepeatStep);
    if (PartAt(w, st.sbBar, st.stylusPos) == st.sbPart) Notify(w, st.sbBar, st.sbPart, 0);
    if (FromHandleQuiet(h)) RedrawFrame(w);
}

}  // namespace

bool ScrollBarHit(Window* w, POINT p, int* bar) {
    for (int b : {SB_VERT, SB_HORZ}) {
        if ((w->style & BarStyle(b)) && PartAt(w, b, p) >= 0) {
            *bar = b;
            return true;
        }
    }
    return false;
}

void ScrollBarInput(Window* w, int bar, UINT msg, POINT p) {
    WinState& st = S();
    ScrollBarState& s = Bar(w, bar);
    HWND h = w->handle;
    if (msg == WM_LBUTTONDOWN) {
        if (s.disabled) return;
        int part = PartAt(w, bar, p);
        if (part < 0) return;
        st.sbGrab = Along(w, bar, p) - Measure(w, bar).thumbTop;
        s.trackPos = s.pos;
        st.sbWnd = h;
        st.sbBar = bar;
        st.sbPart = part;
        RedrawFrame(w);
        if (part == SB_THUMBTRACK) return;
        SetTimer(h, kRepeatTimer, kRepeatFirstDelay, RepeatStep);
        Notify(w, bar, part, 0);
        return;
    }
    if (st.sbPart == SB_THUMBTRACK) {
        Layout L = Measure(w, bar);
        int track = (L.end - L.start) - (L.thumbBottom - L.thumbTop);
        int span = Span(s);
        int off = std::clamp(Along(w, bar, p) - st.sbGrab - L.start, 0, std::max(track, 0));
        int pos = track > 0 && span > 0 ? s.min + static_cast<int>((static_cast<int64_t>(off) * span + track / 2) / track)
                                        : s.min;
        if (msg == WM_MOUSEMOVE) {
            if (pos != s.trackPos) {
                s.trackPos = pos;
                RedrawFrame(w);
                Notify(w, bar, SB_THUMBTRACK, pos);
            }
            return;
        }
        s.trackPos = pos;
        Notify(w, bar, SB_THUMBPOSITION, pos);
        if (!FromHandleQuiet(h)) return;
    } else if (msg == WM_MOUSEMOVE) {
        RedrawFrame(w);  // the held part shows pressed only while the stylus is on it
        return;
    }
    if (msg == WM_LBUTTONUP) EndScrollBarTracking(h);
}

void EndScrollBarTracking(HWND h) {
    WinState& st = S();
    Window* w = FromHandleQuiet(h);
    if (!w || st.sbWnd != h) return;
    int bar = st.sbBar;
    st.sbWnd = nullptr;
    KillTimer(h, kRepeatTimer);
    RedrawFrame(w);
    Notify(w, bar, SB_ENDSCROLL, 0);
}

void PaintNonClient(Window* w) {
    int b = BorderWidth(w);
    if (!b && !HasVScroll(w) && !HasHScroll(w)) return;
    HDC dc = GetWindowDC(w->handle);
    if (!dc) return;
    int W = w->rect.right - w->rect.left, H = w->rect.bottom - w->rect.top;
    RECT all{0, 0, W, H};
    if (b) {
        HBRUSH frame = GetSysColorBrush((w->exStyle & WS_EX_CLIENTEDGE) && !(w->style & WS_BORDER) ? COLOR_BTNSHADOW
                                                                                                      : COLOR_WINDOWFRAME);
        RECT r = all;
        for (int i = 0; i < b; ++i) {
            FrameRect(dc, &r, i == 0 ? frame : GetSysColorBrush(COLOR_BTNSHADOW));
            InflateRect(&r, -1, -1);
        }
    }
    HBRUSH face = GetSysColorBrush(COLOR_SCROLLBAR);
    HBRUSH dark = GetSysColorBrush(COLOR_BTNTEXT);
    HBRUSH light = GetSysColorBrush(COLOR_WINDOW);
    for (int bar : {SB_VERT, SB_HORZ}) {
        if (!(w->style & BarStyle(bar))) continue;
        RECT r = BarRect(w, bar);
        FillRect(dc, &r, face);
        Layout L = Measure(w, bar);
        auto sub = [&](int a, int z) {
            return bar == SB_VERT ? RECT{r.left, r.top + a, r.right, r.top + z} : RECT{r.left + a, r.top, r.left + z, r.bottom};
        };
        int pressed = PressedPart(w, bar);
        HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
        if (pressed == SB_PAGEUP || pressed == SB_PAGEDOWN) {
            RECT page = pressed == SB_PAGEUP ? sub(L.start, L.thumbTop) : sub(L.thumbBottom, L.end);
            FillRect(dc, &page, shadow);
        }
        // Arrow boxes with a small triangle each; a held arrow shows inverted.
        for (int end = 0; end < 2; ++end) {
            RECT a = end == 0 ? sub(0, L.start) : sub(L.end, L.end + L.start);
            bool down = pressed == (end == 0 ? SB_LINEUP : SB_LINEDOWN);
            if (down) FillRect(dc, &a, shadow);
            FrameRect(dc, &a, dark);
            int cxA = (a.left + a.right) / 2, cyA = (a.top + a.bottom) / 2;
            int n = std::max(1, std::min(a.right - a.left, a.bottom - a.top) / 4);
            for (int i = 0; i < n; ++i) {
                int row = end == 0 ? -n / 2 + i : n / 2 - i;
                RECT t = bar == SB_VERT ? RECT{cxA - i, cyA + row, cxA + i + 1, cyA + row + 1}
                                        : RECT{cxA + row, cyA - i, cxA + row + 1, cyA + i + 1};
                FillRect(dc, &t, w->style & WS_DISABLED ? GetSysColorBrush(COLOR_GRAYTEXT) : down ? light : dark);
            }
        }
        const ScrollBarState& s = Bar(w, bar);
        if (!s.disabled && L.thumbBottom > L.thumbTop) {
            RECT t = sub(L.thumbTop, L.thumbBottom);
            FillRect(dc, &t, light);
            FrameRect(dc, &t, dark);
        }
    }
    ReleaseDC(w->handle, dc);
}

}  // namespace plat::win

using namespace plat::win;

int WINAPI SetScrollInfo(HWND h, int bar, LPCSCROLLINFO si, BOOL redraw) {
    Window* w = FromHandle(h);
    if (!w || !si || (bar != SB_VERT && bar != SB_HORZ)) return 0;
    ScrollBarState& s = Bar(w, bar);
    const Layout before = Measure(w, bar);
    const bool wasDisabled = s.disabled;
    if (si->fMask & SIF_RANGE) {
        s.min = si->nMin;
        s.max = std::max(si->nMax, si->nMin);
    }
    if (si->fMask & SIF_PAGE) s.page = std::min<UINT>(si->nPage, static_cast<UINT>(s.max - s.min + 1));
    if (si->fMask & SIF_POS) s.pos = si->nPos;
    int maxPos = s.max - std::max(static_cast<int>(s.page), 1) + 1;
    s.pos = std::clamp(s.pos, s.min, std::max(s.min, maxPos));
    if (si->fMask & (SIF_RANGE | SIF_PAGE)) {
        bool needed = static_cast<int>(s.page) < s.max - s.min + 1 && s.max > s.min;
        bool keep = (si->fMask & SIF_DISABLENOSCROLL) != 0;
        bool show = needed || keep;
        s.disabled = !needed;
        if (show != ((w->style & BarStyle(bar)) != 0)) ShowScrollBar(h, bar, show);
    }
    // The bar is painted again only when it changes: a long list scrolled by a row moves its thumb by a
    // pixel every few rows. (A bar that appears or goes has its window's frame painted again anyway.)
    if (redraw && (s.disabled != wasDisabled || Measure(w, bar) != before)) RedrawFrame(w);
    return s.pos;
}

BOOL WINAPI GetScrollInfo(HWND h, int bar, LPSCROLLINFO si) {
    Window* w = FromHandle(h);
    if (!w || !si || (bar != SB_VERT && bar != SB_HORZ)) return FALSE;
    const ScrollBarState& s = Bar(w, bar);
    if (si->fMask & SIF_RANGE) {
        si->nMin = s.min;
        si->nMax = s.max;
    }
    if (si->fMask & SIF_PAGE) si->nPage = s.page;
    if (si->fMask & SIF_POS) si->nPos = s.pos;
    if (si->fMask & SIF_TRACKPOS) si->nTrackPos = Tracking(w, bar) ? s.trackPos : s.pos;
    return TRUE;
}

int WINAPI SetScrollPos(HWND h, int bar, int pos, BOOL redraw) {
    Window* w = FromHandle(h);
    if (!w || (bar != SB_VERT && bar != SB_HORZ)) return 0;
    int old = Bar(w, bar).pos;
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(h, bar, &si, redraw);
    return old;
}

int WINAPI GetScrollPos(HWND h, int bar) {
    Window* w = FromHandle(h);
    if (!w || (bar != SB_VERT && bar != SB_HORZ)) return 0;
    return Bar(w, bar).pos;
}

BOOL WINAPI SetScrollRange(HWND h, int bar, int lo, int hi, BOOL redraw) {
    SCROLLINFO si{sizeof si, SIF_RANGE, lo, hi, 0, 0, 0};
    return FromHandle(h) ? (SetScrollInfo(h, bar, &si, redraw), TRUE) : FALSE;
}

BOOL WINAPI GetScrollRange(HWND h, int bar, LPINT lo, LPINT hi) {
    Window* w = FromHandle(h);
    if (!w || (bar != SB_VERT && bar != SB_HORZ)) return FALSE;
    if (lo) *lo = Bar(w, bar).min;
    if (hi) *hi = Bar(w, bar).max;
    return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND h, int bar, BOOL show) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : BarStyle(bar);
    DWORD ns = show ? (w->style | bits) : (w->style & ~bits);
    if (ns == w->style) return TRUE;
    RECT before = ClientRectLocal(w);
    w->style = ns;
    TreeChanged();
    RECT after = ClientRectLocal(w);
    if (ReallyVisible(w)) InvalidateScreenArea(Region(WindowRectScreen(w)));
    if (before.right - before.left != after.right - after.left || before.bottom - before.top != after.bottom - after.top)
        CallProc(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.right - after.left, after.bottom - after.top));
    return TRUE;
}

BOOL WINAPI EnableScrollBar(HWND h, UINT bar, UINT arrows) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    bool dis = arrows == ESB_DISABLE_BOTH;
    if (bar == SB_VERT || bar == SB_BOTH) w->vbar.disabled = dis;
    if (bar == SB_HORZ || bar == SB_BOTH) w->hbar.disabled = dis;
    RedrawFrame(w);
    return TRUE;
}
