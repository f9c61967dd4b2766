// Visible regions, invalidation by region, WM_PAINT generation, paint and window DCs on the framebuffer,
// and scrolling a window's pixels.
//
// Every window is clipped to its visible region: its area, clipped by each ancestor's client area, minus
// the visible siblings in front of it at every level and minus its own visible children. So a window's
// paint never draws over a window in front of it. Update regions are kept in client coordinates and
// only ever hold pixels that are visible or covered by the window's own children; whatever becomes
// exposed later is invalidated when it is exposed.
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "win/WinState.h"

namespace plat::win {
namespace {

// The DCs handed out by BeginPaint, GetDC and GetDCEx, still to be ended or released: a handful at a
// time, so a plain list whose storage stays from one paint to the next.
std::vector<HDC>& Dcs() {
    static std::vector<HDC> dcs;
    return dcs;
}

// Takes dc off the list; false when it is not there.
bool TakeDc(HDC dc) {
    std::vector<HDC>& dcs = Dcs();
    for (size_t i = dcs.size(); i-- > 0;)
        if (dcs[i] == dc) {
            dcs[i] = dcs.back();
            dcs.pop_back();
            return true;
        }
    return false;
}

RECT ScreenRect() { return RECT{0, 0, S().screen.width, S().screen.height}; }

Region ToClient(const Region& screenRgn, const Window* w) {
    Region r = screenRgn;
    POINT o = ClientOrigin(w);
    r.offset(-o.x, -o.y);
    return r;
}

// A child of a really visible window is really visible when it is visible and alive itself, so the
// walks below test each window once instead of each window's whole chain of parents.

// Calls f for the really visible window w and every really visible window below it, parents first.
// f must leave the tree as it is.
template <class F>
void ForEachShownWindow(Window* w, F& f) {
    f(w);
    for (Window* c : w->children)
        if (c->visibleFlag() && !c->dead) ForEachShownWindow(c, f);
}

// The first window in tree order (parents first) below the really visible window w, w included,
// that needs painting.
Window* FirstToPaint(Window* w) {
    if (NeedsPaint(w)) return w;
    for (Window* c : w->children)
        if (c->visibleFlag() && !c->dead)
            if (Window* found = FirstToPaint(c)) return found;
    return nullptr;
}

HDC MakeDc(Window* w, bool wholeWindow, const Region& clipScreen, bool clipAll) {
    CaretHide();
    POINT origin;
    if (!w) {
        origin = POINT{0, 0};
    } else if (wholeWindow) {
        RECT wr = WindowRectScreen(w);
        origin = POINT{wr.left, wr.top};
    } else {
        origin = ClientOrigin(w);
    }
    HDC dc = clipAll ? plat::gdi::CreateSurfaceDC(&S().screen, origin, nullptr)
                     : plat::gdi::CreateSurfaceDCClipped(&S().screen, origin, clipScreen);
    MarkDirty(clipAll ? ScreenRect() : clipScreen.box());
    if (dc && std::find(Dcs().begin(), Dcs().end(), dc) == Dcs().end()) Dcs().push_back(dc);
    return dc;
}

// kind: 0 client area, 1 whole window, 2 client area with its children's parts. The answer is the
// window's cache entry, valid until the layout changes.
const Region& CachedVisibleRegion(Window* w, int k) {
    bool whole = k == 1;
    if (w->visGen[k] == g_layoutGeneration) return w->visCache[k];
    Region rgn;
    if (ReallyVisible(w)) {
        rgn = Region(whole ? WindowRectScreen(w) : ClientRectScreen(w));
        rgn.intersectRect(ScreenRect());
        for (Window* a = w->parent; a && a != S().desktop && !rgn.empty(); a = a->parent)
            rgn.intersectRect(ClientRectScreen(a));
        for (Window* c = w; c->parent && !rgn.empty(); c = c->parent)
            for (Window* s : c->parent->children) {
                if (s == c) break;
                if (s->visibleFlag()) rgn = Region::combine(rgn, Region(WindowRectScreen(s)), RGN_DIFF);
            }
        for (Window* ch : w->children)
            if (k != 2 && ch->visibleFlag() && !rgn.empty())
                rgn = Region::combine(rgn, Region(WindowRectScreen(ch)), RGN_DIFF);
    }
    w->visCache[k] = std::move(rgn);
    w->visGen[k] = g_layoutGeneration;
    return w->visCache[k];
}

}  // namespace

Region VisibleRegion(Window* w, bool whole) { return CachedVisibleRegion(w, whole ? 1 : 0); }

// The update region keeps the parts under the window's own children: paint is clipped to them anyway,
// and a child moved away without redrawing (SWP_NOREDRAW) uncovers pixels the window still has to paint.
void InvalidateWindowRegion(Window* w, const Region& clientRgn, bool erase) {
    Region vis = ToClient(CachedVisibleRegion(w, 2), w);
    Region r = Region::combine(clientRgn, vis, RGN_AND);
    if (r.empty()) return;
    w->update = Region::combine(w->update, r, RGN_OR);
    if (erase) w->erase = true;
}

void InvalidateScreenArea(const Region& screenRgn) {
    if (!S().desktop || !ReallyVisible(S().desktop)) return;
    auto invalidate = [&](Window* w) {
        Region hit = Region::combine(CachedVisibleRegion(w, 0), screenRgn, RGN_AND);
        if (!hit.empty()) {
            w->update = Region::combine(w->update, ToClient(hit, w), RGN_OR);
            w->erase = true;
        }
        if (BorderWidth(w) || HasVScroll(w) || HasHScroll(w)) {
            Region frame = Region::combine(CachedVisibleRegion(w, 1), Region(ClientRectScreen(w)), RGN_DIFF);
            if (Region::combine(frame, screenRgn, RGN_AND).type() != NULLREGION) w->ncDirty = true;
        }
    };
    ForEachShownWindow(S().desktop, invalidate);
}

void InvalidateWholeWindow(Window* w, bool withChildren) {
    RECT c = ClientRectLocal(w);
    InvalidateWindowRegion(w, Region(RECT{0, 0, c.right - c.left, c.bottom - c.top}), true);
    if (BorderWidth(w) || HasVScroll(w) || HasHScroll(w)) w->ncDirty = true;
    if (withChildren)
        for (Window* ch : w->children) InvalidateWholeWindow(ch, true);
}

bool NeedsPaint(const Window* w) { return !w->dead && (!w->update.empty() || w->ncDirty || w->internalPaint); }

HWND FindWindowToPaint() {
    if (!S().desktop || !ReallyVisible(S().desktop)) return nullptr;
    Window* found = FirstToPaint(S().desktop);
    return found ? found->handle : nullptr;
}

void MarkDirty(const RECT& r) {
    RECT& d = S().dirty;
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (d.right <= d.left || d.bottom <= d.top) {
        d = r;
        return;
    }
    d.left = std::min(d.left, r.left);
    d.top = std::min(d.top, r.top);
    d.right = std::max(d.right, r.right);
    d.bottom = std::max(d.bottom, r.bottom);
}

RECT TakeDirtyRect() {
    RECT d = S().dirty;
    S().dirty = RECT{0, 0, 0, 0};
    RECT s = ScreenRect();
    d.left = std::max(d.left, s.left);
    d.top = std::max(d.top, s.top);
    d.right = std::min(d.right, s.right);
    d.bottom = std::min(d.bottom, s.bottom);
    if (d.right <= d.left || d.bottom <= d.top) return RECT{0, 0, 0, 0};
    return d;
}

HRGN MakeHrgn(const Region& r) {
    const auto& rects = r.rects();
    // The region data of up to 16 rectangles (nearly every clip) is built on the stack.
    constexpr size_t kInline = 16;
    alignas(RGNDATA) unsigned char local[sizeof(RGNDATAHEADER) + (kInline + 1) * sizeof(RECT)];
    std::vector<unsigned char> heap;
    unsigned char* buf = local;
    if (rects.size() > kInline) {
        heap.resize(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT) + sizeof(RECT));
        buf = heap.data();
    }
    auto* data = reinterpret_cast<RGNDATA*>(buf);
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(rects.size());
    data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    data->rdh.rcBound = r.box();
    if (!rects.empty()) std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
    HRGN h = ExtCreateRegion(nullptr, static_cast<DWORD>(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT)), data);
    if (!h) h = CreateRectRgn(0, 0, 0, 0);
    return h;
}

Region RegionFromHrgn(HRGN h) {
    int n = 0;
    const RECT* rs = plat::gdi::RegionRects(h, &n);
    Region out;
    for (int i = 0; i < n; ++i) out = Region::combine(out, Region(rs[i]), RGN_OR);
    return out;
}

}  // namespace plat::win

using namespace plat::win;

HDC WINAPI BeginPaint(HWND h, LPPAINTSTRUCT ps) {
    Window* w = FromHandle(h);
    if (!w || !ps) return nullptr;
    Region upd = w->update;
    bool erase = w->erase;
    w->update.setEmpty();
    w->erase = false;
    w->internalPaint = false;
    if (w->ncDirty) {
        w->ncDirty = false;
        CallProc(w, WM_NCPAINT, 1, 0);
    }
    Region clip = upd;
    POINT o = ClientOrigin(w);
    clip.offset(o.x, o.y);
    clip = Region::combine(clip, CachedVisibleRegion(w, 0), RGN_AND);
    HDC dc = MakeDc(w, false, clip, false);
    if (dc) plat::gdi::KeepSolidAreas(dc);
    *ps = PAINTSTRUCT{};
    ps->hdc = dc;
    ps->rcPaint = upd.box();
    ps->fErase = FALSE;
    if (erase && dc) ps->fErase = CallProc(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (!ps || !ps->hdc) return FALSE;
    if (!TakeDc(ps->hdc)) return FALSE;
    plat::gdi::DeleteSurfaceDC(ps->hdc);
    return TRUE;
}

HDC WINAPI GetDCEx(HWND h, HRGN clipRgn, DWORD flags) {
    if (!S().booted) return nullptr;
    if (!h) return MakeDc(nullptr, false, Region(), true);
    Window* w = FromHandle(h);
    if (!w) return nullptr;
    bool whole = (flags & DCX_WINDOW) != 0;
    Region clip = VisibleRegion(w, whole);
    if (clipRgn && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)))
        clip = Region::combine(clip, RegionFromHrgn(clipRgn), (flags & DCX_INTERSECTRGN) ? RGN_AND : RGN_DIFF);
    return MakeDc(w, whole, clip, false);
}

HDC WINAPI GetDC(HWND h) { return GetDCEx(h, nullptr, 0); }
HDC WINAPI GetWindowDC(HWND h) { return GetDCEx(h, nullptr, DCX_WINDOW); }

int WINAPI ReleaseDC(HWND, HDC dc) {
    if (!TakeDc(dc)) return 0;
    plat::gdi::DeleteSurfaceDC(dc);
    return 1;
}

BOOL WINAPI InvalidateRect(HWND h, const RECT* r, BOOL erase) {
    Window* w = h ? FromHandle(h) : S().desktop;
    if (!w) return FALSE;
    if (!h) {
        InvalidateScreenArea(Region(r ? *r : RECT{0, 0, S().screen.width, S().screen.height}));
        return TRUE;
    }
    RECT c = ClientRectLocal(w);
    RECT all{0, 0, c.right - c.left, c.bottom - c.top};
    InvalidateWindowRegion(w, Region(r ? *r : all), erase != FALSE);
    return TRUE;
}

BOOL WINAPI InvalidateRgn(HWND h, HRGN rgn, BOOL erase) {
    if (!rgn) return InvalidateRect(h, nullptr, erase);
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    InvalidateWindowRegion(w, RegionFromHrgn(rgn), erase != FALSE);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND h, const RECT* r) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    if (!r) {
        w->update.setEmpty();
        w->erase = false;
        w->internalPaint = false;
    } else {
        w->update = Region::combine(w->update, Region(*r), RGN_DIFF);
        if (w->update.empty()) w->erase = false;
    }
    return TRUE;
}

BOOL WINAPI ValidateRgn(HWND h, HRGN rgn) {
    if (!rgn) return ValidateRect(h, nullptr);
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    w->update = Region::combine(w->update, RegionFromHrgn(rgn), RGN_DIFF);
    if (w->update.empty()) w->erase = false;
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND h, LPRECT r, BOOL erase) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    if (r) *r = w->update.empty() ? RECT{0, 0, 0, 0} : w->update.box();
    if (erase && w->erase && !w->update.empty()) {
        HDC dc = GetDC(h);
        w->erase = false;
        CallProc(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(h, dc);
    }
    return !w->update.empty();
}

int WINAPI GetUpdateRgn(HWND h, HRGN rgn, BOOL) {
    Window* w = FromHandle(h);
    if (!w || !rgn) return ERROR;
    HRGN tmp = MakeHrgn(w->update);
    int t = CombineRgn(rgn, tmp, nullptr, RGN_COPY);
    DeleteObject(tmp);
    return t;
}

BOOL WINAPI UpdateWindow(HWND h) {
    Window* w = FromHandle(h);
    if (!w) return FALSE;
    std::vector<HWND> order;
    std::function<void(Window*)> collect = [&](Window* x) {
        order.push_back(x->handle);
        for (Window* c : x->children) collect(c);
    };
    collect(w);
    for (HWND x : order) {
        Window* p = FromHandleQuiet(x);
        if (!p || !ReallyVisible(p)) continue;
        if (p->ncDirty) {
            p->ncDirty = false;
            CallProc(p, WM_NCPAINT, 1, 0);
        }
        if (FromHandleQuiet(x) && (!p->update.empty() || p->internalPaint)) CallProc(p, WM_PAINT, 0, 0);
    }
    return TRUE;
}

BOOL WINAPI RedrawWindow(HWND h, const RECT* r, HRGN rgn, UINT flags) {
    Window* w = h ? FromHandle(h) : S().desktop;
    if (!w) return FALSE;
    RECT c = ClientRectLocal(w);
    Region area = rgn ? RegionFromHrgn(rgn) : Region(r ? *r : RECT{0, 0, c.right - c.left, c.bottom - c.top});
    std::function<void(Window*, const Region&)> apply = [&](Window* x, const Region& a) {
        if (flags & RDW_INVALIDATE) {
            InvalidateWindowRegion(x, a, (flags & RDW_ERASE) != 0);
            if (flags & RDW_FRAME) x->ncDirty = BorderWidth(x) || HasVScroll(x) || HasHScroll(x);
        }
        if (flags & RDW_INTERNALPAINT) x->internalPaint = true;
        if (flags & RDW_VALIDATE) {
            x->update = Region::combine(x->update, a, RGN_DIFF);
            if (x->update.empty()) x->erase = false;
            if (flags & RDW_NOFRAME) x->ncDirty = false;
        }
        if (flags & RDW_NOINTERNALPAINT) x->internalPaint = false;
        if (flags & RDW_ALLCHILDREN)
            for (Window* ch : x->children) {
                Region ca = a;
                ca.offset(-(ch->rect.left), -(ch->rect.top));
                RECT cc = ClientRectLocal(ch);
                ca.offset(-cc.left, -cc.top);
                apply(ch, ca);
            }
    };
    apply(w, area);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateWindow(w->handle);
    return TRUE;
}

int WINAPI ScrollWindowEx(HWND h, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                          LPRECT prcUpdate, UINT flags) {
    Window* w = FromHandle(h);
    if (!w) return ERROR;
    RECT c = ClientRectLocal(w);
    RECT client{0, 0, c.right - c.left, c.bottom - c.top};
    Region area(prcScroll ? *prcScroll : client);
    area.intersectRect(client);
    if (prcClip) area.intersectRect(*prcClip);
    Region vis = VisibleRegion(w, false);
    POINT o = ClientOrigin(w);
    vis.offset(-o.x, -o.y);
    Region src = Region::combine(area, vis, RGN_AND);
    Region dst = src;
    dst.offset(dx, dy);
    dst = Region::combine(dst, src, RGN_AND);  // destination pixels whose source was on screen
    if (!dst.empty() && (dx || dy)) {
        CaretHide();
        Region moving = dst;
        moving.offset(o.x, o.y);
        plat::gdi::MoveBlock(S().screen, moving, dx, dy);
        MarkDirty(moving.box());
    }
    // The pending update region moves with the pixels.
    Region moved = Region::combine(w->update, area, RGN_AND);
    if (!moved.empty()) {
        w->update = Region::combine(w->update, moved, RGN_DIFF);
        moved.offset(dx, dy);
        moved.intersectRect(area.box());
        w->update = Region::combine(w->update, moved, RGN_OR);
    }
    Region invalid = Region::combine(Region::combine(area, vis, RGN_AND), dst, RGN_DIFF);
    if (flags & SW_INVALIDATE) InvalidateWindowRegion(w, invalid, (flags & SW_ERASE) != 0);
    if (flags & SW_SCROLLCHILDREN) {
        for (Window* ch : w->children) {
            RECT cr = ch->rect;
            if (prcScroll) {
                RECT t;
                if (!IntersectRect(&t, &cr, prcScroll)) continue;
            }
            SetWindowPos(ch->handle, nullptr, cr.left + dx, cr.top + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
        TreeChanged();
    }
    if (hrgnUpdate) {
        HRGN t = MakeHrgn(invalid);
        CombineRgn(hrgnUpdate, t, nullptr, RGN_COPY);
        DeleteObject(t);
    }
    if (prcUpdate) *prcUpdate = invalid.empty() ? RECT{0, 0, 0, 0} : invalid.box();
    return invalid.type();
}

BOOL WINAPI ScrollWindow(HWND h, int dx, int dy, const RECT* r, const RECT* clip) {
    return ScrollWindowEx(h, dx, dy, r, clip, nullptr, nullptr, SW_INVALIDATE | SW_ERASE | (r ? 0 : SW_SCROLLCHILDREN)) !=
           ERROR;
}

BOOL WINAPI LockWindowUpdate(HWND) { return TRUE; }
