// Region API: CreateRectRgn, CombineRgn, OffsetRgn, GetRgnBox, region data and the hit tests.
#include <algorithm>
#include <cstring>

#include "gdi/GdiState.h"
#include "gdi/surface.h"

using namespace plat::gdi;

namespace {

// Handle-based calls over region objects registered in GdiState: rgnOf turns a handle into its
// object, the call works on the Region inside it, and a newly made region is added to GdiState to
// get its handle. CombineRgn, OffsetRgn and GetRgnBox answer with the type of the region they end
// with, or ERROR when a handle does not resolve. Rectangles passed as corners go through ordered
// first, so swapped corners are accepted.
RegionObject* rgnOf(HRGN h) { return GdiState::get().object<RegionObject>(h, OBJ_REGION); }

// Corners (10, 20) and (0, 5) come out as 0, 5, 10, 20; unsorted, Region::setRect would turn them
// into an empty region.
RECT ordered(int l, int t, int r, int b) { return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}; }

}  // namespace

namespace plat::gdi {

// The pointer leads into the region's own storage, so it holds only until that region is changed
// or destroyed. An unknown handle and an empty region both give null and a count of 0.
const RECT* RegionRects(HRGN rgn, int* count) {
    RegionObject* r = rgnOf(rgn);
    if (!r || r->rgn.empty()) {
        if (count) *count = 0;
        return nullptr;
    }
    if (count) *count = int(r->rgn.rects().size());
    return r->rgn.rects().data();
}

}  // namespace plat::gdi

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    GdiState& g = GdiState::get();
    RegionObject* r = g.newRegion();
    r->rgn.setRect(ordered(x1, y1, x2, y2));
    return static_cast<HRGN>(g.add(r));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
    if (!lprect) {
        return nullptr;
    }
    return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
    RegionObject* r = rgnOf(hrgn);
    if (!r) return FALSE;
    r->rgn.setRect(ordered(left, top, right, bottom));
    return TRUE;
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
    RegionObject* d = rgnOf(hrgnDst);
    RegionObject* a = rgnOf(hrgnSrc1);
    if (!d || !a || iMode < RGN_AND || iMode > RGN_COPY) return ERROR;
    // A copy reads only the first source, so hrgnSrc2 is not looked up and may be null.
    if (iMode == RGN_COPY) {
        d->rgn = a->rgn;
        return d->rgn.type();
    }
    RegionObject* b = rgnOf(hrgnSrc2);
    if (!b) return ERROR;
    // combine returns a separate Region before the assignment happens, so hrgnDst may also be one
    // of the sources.
    d->rgn = Region::combine(a->rgn, b->rgn, iMode);
    return d->rgn.type();
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
    RegionObject* r = rgnOf(hrgn);
    if (!r) return ERROR;
    r->rgn.offset(x, y);
    return r->rgn.type();
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
    RegionObject* r = rgnOf(hrgn);
    if (!r || !lprc) return ERROR;
    *lprc = r->rgn.box();
    return r->rgn.type();
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
    RegionObject* r = rgnOf(hrgn);
    return r && r->rgn.contains(x, y) ? TRUE : FALSE;
}

BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect) {
    RegionObject* r = rgnOf(hrgn);
    if (!r || !lprect) return FALSE;
    return r->rgn.intersects(ordered(lprect->left, lprect->top, lprect->right, lprect->bottom)) ? TRUE : FALSE;
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
    RegionObject* a = rgnOf(hrgn1);
    RegionObject* b = rgnOf(hrgn2);
    if (!a || !b) return ERROR;
    return a->rgn == b->rgn ? TRUE : FALSE;
}

DWORD WINAPI GetRegionData(HRGN hrgn, DWORD nCount, LPRGNDATA lpRgnData) {
    RegionObject* r = rgnOf(hrgn);
    if (!r) return 0;
    const auto& rects = r->rgn.rects();
    DWORD need = DWORD(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    // Without a buffer the call only reports the bytes needed, so callers can ask, allocate and
    // call again; a buffer that is too small gets 0 and stays untouched.
    if (!lpRgnData) return need;
    if (nCount < need) return 0;
    lpRgnData->rdh.dwSize = sizeof(RGNDATAHEADER);
    lpRgnData->rdh.iType = RDH_RECTANGLES;
    lpRgnData->rdh.nCount = DWORD(rects.size());
    lpRgnData->rdh.nRgnSize = DWORD(rects.size() * sizeof(RECT));
    lpRgnData->rdh.rcBound = r->rgn.box();
    if (!rects.empty()) std::memcpy(lpRgnData->Buffer, rects.data(), rects.size() * sizeof(RECT));
    return need;
}

HRGN WINAPI ExtCreateRegion(const void*, DWORD nCount, const RGNDATA* lpData) {
    if (!lpData || nCount < sizeof(RGNDATAHEADER) ||
        nCount < sizeof(RGNDATAHEADER) + lpData->rdh.nCount * sizeof(RECT)) {
        return nullptr;
    }
    // The rectangles may come in any order and overlap; their union is the region.
    Region acc;
    for (DWORD i = 0; i < lpData->rdh.nCount; ++i) {
        RECT q;
        std::memcpy(&q, lpData->Buffer + i * sizeof(RECT), sizeof q);
        // An empty or inverted rectangle becomes an empty Region and adds nothing; a count of zero
        // still yields a handle, to an empty region.
        acc = Region::combine(acc, Region(q), RGN_OR);
    }
    GdiState& g = GdiState::get();
    RegionObject* r = g.newRegion();
    r->rgn = std::move(acc);
    return static_cast<HRGN>(g.add(r));
}
