// Device context API: creation, selection, state, save/restore, clipping and surface DCs.
#include <algorithm>

#include "gdi/internal.h"
#include "gdi/surface.h"

using namespace plat::gdi;

namespace {

// Region used for "no clip yet" when the DC's own clip is combined with something.
constexpr LONG kHuge = 1 << 28;
// Edges at 2^28 leave headroom in 32 bits for adding offsets of ordinary size.
const RECT kEverything{-kHuge, -kHuge, kHuge, kHuge};

GdiState& G() { return GdiState::get(); }

// The count says how many DC states, current or saved, hold the object. selectOther reads it to
// keep a bitmap out of a second DC.
void retain(GdiObject* o) {
    if (o) ++o->selected;
}
void release(GdiObject* o) {
    if (o && o->selected > 0) --o->selected;
}
// Each stored DCState has its own count on its objects, so making a copy has to be matched by
// retainState and dropping one by releaseState.
void retainState(const DCState& s) {
    retain(s.penObj);
    retain(s.brushObj);
    retain(s.fontObj);
    retain(s.bitmapObj);
}
void releaseState(const DCState& s) {
    release(s.penObj);
    release(s.brushObj);
    release(s.fontObj);
    release(s.bitmapObj);
}

// Puts the object h (record o, of the slot's type) into one selection slot of the state and returns
// the handle it replaces. The record replaced is selected in this state, so its count is at least 1;
// it is never null: a DC always has a pen, a brush and a font, and a memory DC a bitmap (newDC selects
// the stock ones), and selectOther puts no bitmap into a device DC.
template <class H, class T>
HGDIOBJ selectInto(H& handle, T*& record, HGDIOBJ h, GdiObject* o) {
    HGDIOBJ prev = handle;
    // The new object is counted before the old one is let go, so reselecting an object held once
    // goes 1, 2, 1 and does not pass through 0.
    ++o->selected;
    --record->selected;
    handle = static_cast<H>(h);
    record = static_cast<T*>(o);
    return prev;
}

// A device DC gets no surface here; CreateSurfaceDC and CreateSurfaceDCClipped attach it
// afterwards. The objects are counted once the slots are filled, since retainState counts what the
// state holds at that moment.
DeviceContext* newDC(UINT type, HDC* out) {
    GdiState& g = G();
    DeviceContext* p = g.newDC(type);
    DCState& st = p->state;
    st.pen = static_cast<HPEN>(g.stock[BLACK_PEN]);
    st.penObj = g.object<PenObject>(st.pen, OBJ_PEN);
    st.brush = static_cast<HBRUSH>(g.stock[WHITE_BRUSH]);
    st.brushObj = g.object<BrushObject>(st.brush, OBJ_BRUSH);
    st.font = static_cast<HFONT>(g.stock[SYSTEM_FONT]);
    st.fontObj = g.object<FontObject>(st.font, OBJ_FONT);
    if (type == OBJ_MEMDC) {
        st.bitmap = g.defaultBitmap;
        st.bitmapObj = g.object<BitmapObject>(g.defaultBitmap, OBJ_BITMAP);
        p->surface = &st.bitmapObj->surface;
    }
    retainState(st);
    *out = static_cast<HDC>(g.handles.add(p));
    return p;
}

// Counts of the current and the saved states are given back before the record goes. Otherwise a
// bitmap left selected would still look in use, and selectOther would refuse it for other DCs.
void destroyDC(HDC h, DeviceContext* dc) {
    releaseState(dc->state);
    for (const DCState& s : dc->saved) releaseState(s);
    GdiState& g = G();
    g.destroy(g.handles.take(h));
}

// The DC's own clip for combining: the region itself, or everything when it has none.
Region ownClip(const DeviceContext& dc) { return dc.state.hasClip ? dc.state.clip : Region(kEverything); }

// clipChanged has to come before dc->clip(), so that the returned type belongs to the new clip. It
// is the type of the region the DC draws through, not of r.
int setOwnClip(DeviceContext* dc, Region r, bool has) {
    dc->state.clip = std::move(r);
    dc->state.hasClip = has;
    dc->clipChanged();
    return dc->clip().type();
}

// Corners may come in either order: l = 30 and r = 10 with a viewport x of 5 give 15 to 35. The
// viewport is added but dc.origin is not, so the own clip does not depend on where the DC sits on
// its surface.
RECT logicalToDevice(const DeviceContext& dc, int l, int t, int r, int b) {
    int vx = dc.state.viewport.x, vy = dc.state.viewport.y;
    return {std::min(l, r) + vx, std::min(t, b) + vy, std::max(l, r) + vx, std::max(t, b) + vy};
}

// The Set/Get pairs of a DC's attributes: a setter stores the value when the DC exists and the value
// is acceptable and returns the previous one, or `fail`; a getter returns the value or `fail`.
template <class T>
T setState(HDC hdc, T DCState::*field, T value, bool acceptable, T fail) {
    DeviceContext* dc = G().dc(hdc);
    // A refused value leaves the attribute unchanged and gives the same result as a missing DC.
    if (!dc || !acceptable) return fail;
    T prev = dc->state.*field;
    dc->state.*field = value;
    return prev;
}

template <class T>
T getState(HDC hdc, T DCState::*field, T fail) {
    DeviceContext* dc = G().dc(hdc);
    return dc ? dc->state.*field : fail;
}

// The colour attributes: stored without the top byte, CLR_INVALID without a DC.
COLORREF setColor(HDC hdc, COLORREF DCState::*field, COLORREF color) {
    // With the top byte cleared, a colour stored here cannot equal CLR_INVALID (0xFFFFFFFF), so it
    // cannot be mistaken for a failure when it is returned later.
    return setState(hdc, field, color & 0x00FFFFFF, true, CLR_INVALID);
}
COLORREF getColor(HDC hdc, COLORREF DCState::*field) { return getState(hdc, field, CLR_INVALID); }

// Point attributes (current position, viewport origin, brush origin): the previous point goes to
// *old when asked for; FALSE without a DC (and, for the getter, without somewhere to write).
BOOL setPoint(HDC hdc, POINT DCState::*field, POINT value, LPPOINT old) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->state.*field;
    dc->state.*field = value;
    return TRUE;
}

BOOL getPoint(HDC hdc, POINT DCState::*field, LPPOINT out) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->state.*field;
    return TRUE;
}

// Null until SetSysColorSource installs a function; until then ResolveSysColorBrush returns false.
plat::gdi::SysColorSource g_sysColor = nullptr;

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Surface DCs for the window system
// ---------------------------------------------------------------------------------------------------------
namespace plat::gdi {

// The surface is referred to, not copied, so it has to stay alive while the DC draws on it.
// Setting the clip comes last because that also calls clipChanged for the new surface and origin.
HDC CreateSurfaceDC(Surface* s, POINT origin, HRGN clip) {
    HDC h;
    DeviceContext* dc = newDC(OBJ_DC, &h);
    dc->surface = s;
    dc->origin = origin;
    SetSurfaceDCClip(h, clip);
    return h;
}

HDC CreateSurfaceDCClipped(Surface* s, POINT origin, const Region& clip) {
    HDC h;
    DeviceContext* dc = newDC(OBJ_DC, &h);
    dc->surface = s;
    dc->origin = origin;
    // Set even when the region is empty, which therefore still counts as a clip. A null handle
    // given to CreateSurfaceDC turns the system clip off instead.
    dc->hasSysClip = true;
    dc->sysClip = clip;
    dc->clipChanged();
    return h;
}

// The region is copied, so the caller may change or delete its own afterwards. A handle that names
// no region acts like null and removes the system clip.
void SetSurfaceDCClip(HDC h, HRGN clip) {
    DeviceContext* dc = G().dc(h);
    if (!dc) return;
    RegionObject* r = G().object<RegionObject>(clip, OBJ_REGION);
    dc->hasSysClip = r != nullptr;
    if (r)
        dc->sysClip = r->rgn;
    else
        dc->sysClip.setEmpty();
    dc->clipChanged();
}

void SetSurfaceDCOrigin(HDC h, POINT origin) {
    if (DeviceContext* dc = G().dc(h)) {
        dc->origin = origin;
        dc->clipChanged();
    }
}

namespace {
// Number of surface DCs deleted by DeleteSurfaceDC with a non-stock pen, brush or font still
// selected. One DC adds 1, however many of the three it holds.
int g_unrestoredReleases = 0;

bool IsCreatedObject(const GdiObject* o) { return o && !o->stock; }
}  // namespace

void DeleteSurfaceDC(HDC h) {
    DeviceContext* dc = G().dc(h);
    if (!dc || dc->isMemory()) return;
    // The selection is inspected before destroyDC, because st refers into the record that call
    // gives up.
    const DCState& st = dc->state;
    if (IsCreatedObject(st.penObj) || IsCreatedObject(st.brushObj) || IsCreatedObject(st.fontObj))
        ++g_unrestoredReleases;
    destroyDC(h, dc);
}

void KeepSolidAreas(HDC h) {
    DeviceContext* dc = G().dc(h);
    if (dc && !dc->isMemory()) dc->keepSolids();
}

int UnrestoredDCReleases() { return g_unrestoredReleases; }

bool IsSurfaceDC(HDC h) {
    DeviceContext* dc = G().dc(h);
    return dc && !dc->isMemory();
}

void SetDisplayResolution(int dpiX, int dpiY) {
    GdiState& g = G();
    // Values of zero or less fall back to 96, which also keeps zero out of the divisions in
    // GetDeviceCaps. The stock fonts are updated once both new values are in place.
    g.dpiX = dpiX > 0 ? dpiX : 96;
    g.dpiY = dpiY > 0 ? dpiY : 96;
    g.updateStockFonts();
}

int DisplayDpiX() { return G().dpiX; }
int DisplayDpiY() { return G().dpiY; }
Surface* ScreenSurface() { return G().screen; }
void SetScreenSurface(Surface* s) { G().screen = s; }
void SetSysColorSource(SysColorSource fn) { g_sysColor = fn; }

bool ResolveSysColorBrush(HBRUSH hbr, COLORREF* color) {
    // A small number in place of a brush handle means colour index + 1, with bit 0x40000000
    // ignored: 6 and 0x40000006 both ask for index 5. Zero, and numbers above 64, are not taken as
    // an index, and *color is then left untouched.
    uintptr_t v = reinterpret_cast<uintptr_t>(hbr) & ~uintptr_t(0x40000000);
    if (v == 0 || v > 64 || !g_sysColor) return false;
    *color = g_sysColor(int(v) - 1);
    return true;
}

}  // namespace plat::gdi

// ---------------------------------------------------------------------------------------------------------
// Public DC API
// ---------------------------------------------------------------------------------------------------------
HDC WINAPI CreateCompatibleDC(HDC) {
    HDC h;
    newDC(OBJ_MEMDC, &h);
    return h;
}

BOOL WINAPI DeleteDC(HDC h) {
    DeviceContext* dc = G().dc(h);
    if (!dc) {
        return FALSE;
    }
    destroyDC(h, dc);
    return TRUE;
}

namespace {
// SelectObject for a bitmap or a region (kept apart so that pens, brushes and fonts need no frame).
[[gnu::noinline]] HGDIOBJ selectOther(HDC hdc, DeviceContext* dc, HGDIOBJ h, GdiObject* o) {
    DCState& st = dc->state;
    switch (o->type) {
    case OBJ_BITMAP: {
        // A bitmap goes into one memory DC at a time.
        if (!dc->isMemory() || (o->selected > 0 && !o->stock && h != st.bitmap)) return nullptr;
        HGDIOBJ prev = selectInto(st.bitmap, st.bitmapObj, h, o);
        // The surface has to follow the bitmap, or drawing would go on into the one just replaced.
        dc->surface = &st.bitmapObj->surface;
        dc->clipChanged();
        return prev;
    }
    case OBJ_REGION: {
        // A region is copied into the clip and not held, so its count stays the same. The result
        // is the clip's type number cast to a handle, not a previous object.
        int type = SelectClipRgn(hdc, static_cast<HRGN>(h));
        return reinterpret_cast<HGDIOBJ>(intptr_t(type));
    }
    default: return nullptr;
    }
}
}  // namespace

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    GdiState& g = G();
    DeviceContext* dc = g.dc(hdc);
    const HandleTable::Slot* s = g.handles.live(h);
    if (!dc || !s) {
        return nullptr;
    }
    DCState& st = dc->state;
    // The tag in the handle slot decides the type, which is what makes the static_cast in
    // selectInto valid.
    switch (s->tag) {
    case OBJ_PEN: return selectInto(st.pen, st.penObj, h, s->obj);
    case OBJ_BRUSH: return selectInto(st.brush, st.brushObj, h, s->obj);
    case OBJ_FONT: return selectInto(st.font, st.fontObj, h, s->obj);
    default: return selectOther(hdc, dc, h, s->obj);
    }
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->state.bitmap;
    default: return nullptr;
    }
}

// The result is the level to pass to RestoreDC, 1 for the first save. The current state stays in
// use, and the saved copy takes counts of its own.
int WINAPI SaveDC(HDC hdc) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc) return 0;
    dc->saved.push_back(dc->state);
    retainState(dc->state);
    return int(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
    GdiState& g = G();
    DeviceContext* dc = g.dc(hdc);
    if (!dc) return FALSE;
    int n = int(dc->saved.size());
    // A positive number names a level, a negative one counts back from the newest. With three
    // saved states, 2 gives index 1 and -1 gives index 2, while -4 gives index -1 and is refused.
    int idx = nSavedDC > 0 ? nSavedDC - 1 : n + nSavedDC;
    if (nSavedDC == 0 || idx < 0 || idx >= n) return FALSE;
    releaseState(dc->state);
    // States above the chosen one are discarded, so their counts are given back. The chosen one is
    // not released, because its counts move with it into dc->state.
    for (int k = idx + 1; k < n; ++k) releaseState(dc->saved[size_t(k)]);
    dc->state = std::move(dc->saved[size_t(idx)]);
    dc->saved.resize(size_t(idx));
    // The restored state may hold a different bitmap, so the pointer is set again. A surface DC
    // keeps its surface, which is not part of the saved state.
    if (dc->isMemory() && dc->state.bitmapObj) dc->surface = &dc->state.bitmapObj->surface;
    dc->clipChanged();
    return TRUE;
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
    GdiState& g = G();
    DeviceContext* dc = g.dc(hdc);
    if (!dc) return 0;
    // Once a screen surface is set, the sizes describe the screen, even for a memory DC with a
    // smaller bitmap.
    const Surface* s = g.screen ? g.screen : dc->surface;
    int w = s ? s->width : 0, h = s ? s->height : 0;
    switch (index) {
    case LOGPIXELSX: return g.dpiX;
    case LOGPIXELSY: return g.dpiY;
    case HORZRES: return w;
    case VERTRES: return h;
    // Pixels to millimetres, rounded to the nearest: 1920 pixels at 96 dpi give (487680 + 480) /
    // 960 = 508.
    case HORZSIZE: return (w * 254 + g.dpiX * 5) / (g.dpiX * 10);
    case VERTSIZE: return (h * 254 + g.dpiY * 5) / (g.dpiY * 10);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case NUMBRUSHES: return -1;
    case NUMPENS: return -1;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case ASPECTX:
    case ASPECTY: return 36;
    // The diagonal of a square of 36: 36 * 1.414 is about 51.
    case ASPECTXY: return 51;
    case SIZEPALETTE: return 0;
    case DRIVERVERSION: return 0x100;
    default: return 0;
    }
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) { return setColor(hdc, &DCState::textColor, color); }

COLORREF WINAPI GetTextColor(HDC hdc) { return getColor(hdc, &DCState::textColor); }

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) { return setColor(hdc, &DCState::bkColor, color); }

COLORREF WINAPI GetBkColor(HDC hdc) { return getColor(hdc, &DCState::bkColor); }

int WINAPI SetBkMode(HDC hdc, int mode) {
    return setState(hdc, &DCState::bkMode, mode, mode == OPAQUE || mode == TRANSPARENT, 0);
}

int WINAPI GetBkMode(HDC hdc) { return getState(hdc, &DCState::bkMode, 0); }

int WINAPI SetROP2(HDC hdc, int rop2) {
    // The operations run without gaps from R2_BLACK (1) to R2_WHITE (16), so a range test is
    // enough and 0 is free to report failure.
    return setState(hdc, &DCState::rop2, rop2, rop2 >= R2_BLACK && rop2 <= R2_WHITE, 0);
}

int WINAPI GetROP2(HDC hdc) { return getState(hdc, &DCState::rop2, 0); }

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    // Flags are stored unchecked. Failure is GDI_ERROR because 0 is a valid alignment, left and
    // top.
    return setState(hdc, &DCState::textAlign, align, true, UINT(GDI_ERROR));
}

UINT WINAPI GetTextAlign(HDC hdc) { return getState(hdc, &DCState::textAlign, UINT(GDI_ERROR)); }

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) { return setPoint(hdc, &DCState::pos, {x, y}, lppt); }

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) { return getPoint(hdc, &DCState::pos, lppt); }

// Moving the origin leaves an earlier clip where it is, since clip rectangles were converted with
// the viewport in force at their own call.
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return setPoint(hdc, &DCState::viewport, {x, y}, lppt);
}

BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppt) { return getPoint(hdc, &DCState::viewport, lppt); }

BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc) return FALSE;
    // v refers to the live state, but the sum is complete before setPoint overwrites it, and lppt
    // receives the origin from before the move.
    const POINT& v = dc->state.viewport;
    return setPoint(hdc, &DCState::viewport, {v.x + x, v.y + y}, lppt);
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return setPoint(hdc, &DCState::brushOrg, {x, y}, lppt);
}

COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) { return setColor(hdc, &DCState::dcBrushColor, color); }

COLORREF WINAPI GetDCBrushColor(HDC hdc) { return getColor(hdc, &DCState::dcBrushColor); }

COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) { return setColor(hdc, &DCState::dcPenColor, color); }

COLORREF WINAPI GetDCPenColor(HDC hdc) { return getColor(hdc, &DCState::dcPenColor); }

// ---------------------------------------------------------------------------------------------------------
// Clipping
// ---------------------------------------------------------------------------------------------------------
int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode) {
    GdiState& g = G();
    DeviceContext* dc = g.dc(hdc);
    if (!dc) return ERROR;
    RegionObject* r = g.object<RegionObject>(hrgn, OBJ_REGION);
    if (!r) {
        // A null handle with RGN_COPY removes the DC's own clip. Null with another mode, or a
        // handle that names no region, is an error and changes nothing.
        if (mode != RGN_COPY || hrgn) return ERROR;
        return setOwnClip(dc, Region(), false);
    }
    if (mode == RGN_COPY) return setOwnClip(dc, r->rgn, true);
    if (mode < RGN_AND || mode > RGN_DIFF) return ERROR;
    // The region's coordinates are used as given, with no viewport added, unlike the rectangles of
    // IntersectClipRect and ExcludeClipRect.
    return setOwnClip(dc, Region::combine(ownClip(*dc), r->rgn, mode), true);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc) return ERROR;
    Region r(logicalToDevice(*dc, left, top, right, bottom));
    // Without a clip of its own the DC starts from kEverything, so the first intersection yields
    // the rectangle itself.
    return setOwnClip(dc, Region::combine(ownClip(*dc), r, RGN_AND), true);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc) return ERROR;
    Region r(logicalToDevice(*dc, left, top, right, bottom));
    // From here on the DC has its own clip even if it had none before: everything except the
    // rectangle.
    return setOwnClip(dc, Region::combine(ownClip(*dc), r, RGN_DIFF), true);
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc || !lprect) return ERROR;
    const Region& c = dc->clip();
    if (c.empty()) {
        *lprect = {0, 0, 0, 0};
        return NULLREGION;
    }
    // The clip is in surface coordinates; taking dx and dy off turns the box back into the
    // caller's logical ones.
    RECT b = c.box();
    *lprect = {b.left - dc->dx(), b.top - dc->dy(), b.right - dc->dx(), b.bottom - dc->dy()};
    return c.type();
}

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
    GdiState& g = G();
    DeviceContext* dc = g.dc(hdc);
    RegionObject* r = g.object<RegionObject>(hrgn, OBJ_REGION);
    if (!dc || !r) return -1;
    // Looks at the DC's own clip alone, so a system clip is not reported. With the result 0, hrgn
    // keeps its old content.
    if (!dc->state.hasClip) return 0;
    r->rgn = dc->state.clip;
    return 1;
}

BOOL WINAPI RectVisible(HDC hdc, const RECT* lprect) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc || !lprect) return FALSE;
    // The corners are put in order first, so a rectangle given right to left is tested as the same
    // area.
    RECT r{std::min(lprect->left, lprect->right) + dc->dx(), std::min(lprect->top, lprect->bottom) + dc->dy(),
           std::max(lprect->left, lprect->right) + dc->dx(), std::max(lprect->top, lprect->bottom) + dc->dy()};
    return dc->clip().intersects(r) ? TRUE : FALSE;
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y) {
    DeviceContext* dc = G().dc(hdc);
    if (!dc) return FALSE;
    // The same test that GetPixel and SetPixel make before they touch a pixel.
    return dc->clip().contains(x + dc->dx(), y + dc->dy()) ? TRUE : FALSE;
}
