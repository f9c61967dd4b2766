// Region API, rectangle helpers and MulDiv.
#include <algorithm>
#include <cstring>

#include "gdi/GdiState.h"
#include "gdi/surface.h"

using namespace plat::gdi;

namespace {

// Region calls resolve their handles to RegionObject records here, let Region do the geometry, and
// mostly return the resulting region's type or a success flag. A handle that is not a live region
// comes back null, and callers test for that before touching the record. The rectangle helpers
// further down work on plain RECT values and share no state with the regions. In both halves the
// right and bottom edges lie outside the rectangle.
RegionObject* rgnOf(HRGN h) { return GdiState::get().object<RegionObject>(h, OBJ_REGION); }

// Corners may be given in any order: (10, 0, 2, 5) becomes left 2, top 0, right 10, bottom 5.
RECT ordered(int l, int t, int r, int b) { return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}; }

}  // namespace

namespace plat::gdi {

// The result points into the region's own array, so it must not be used after the region is
// changed or deleted. An invalid handle and an empty region look alike: null, with a count of 0.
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
    // The region is replaced in place, so the handle stays the same.
    r->rgn.setRect(ordered(left, top, right, bottom));
    return TRUE;
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
    RegionObject* d = rgnOf(hrgnDst);
    RegionObject* a = rgnOf(hrgnSrc1);
    // The destination must already be a live region; its old content is overwritten, not combined,
    // unless it is also passed as a source.
    if (!d || !a || iMode < RGN_AND || iMode > RGN_COPY) return ERROR;
    // Copying is settled before hrgnSrc2 is looked up, so that handle may be null in this mode.
    if (iMode == RGN_COPY) {
        d->rgn = a->rgn;
        return d->rgn.type();
    }
    RegionObject* b = rgnOf(hrgnSrc2);
    if (!b) return ERROR;
    // The result is built in full before it is assigned, so the destination may also be one of the
    // sources.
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
    // ERROR is 0, the same as FALSE: an invalid handle reads as "not equal".
    if (!a || !b) return ERROR;
    return a->rgn == b->rgn ? TRUE : FALSE;
}

DWORD WINAPI GetRegionData(HRGN hrgn, DWORD nCount, LPRGNDATA lpRgnData) {
    RegionObject* r = rgnOf(hrgn);
    if (!r) return 0;
    const auto& rects = r->rgn.rects();
    // Header plus 16 bytes for each rectangle: three rectangles need 32 + 48 = 80 bytes. A null
    // buffer asks for this size, and a smaller buffer gets 0 with nothing written.
    DWORD need = DWORD(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    if (!lpRgnData) return need;
    if (nCount < need) return 0;
    lpRgnData->rdh.dwSize = sizeof(RGNDATAHEADER);
    lpRgnData->rdh.iType = RDH_RECTANGLES;
    lpRgnData->rdh.nCount = DWORD(rects.size());
    lpRgnData->rdh.nRgnSize = DWORD(rects.size() * sizeof(RECT));
    lpRgnData->rdh.rcBound = r->rgn.box();
    // An empty region may have no array behind it, so the copy is skipped; the header alone
    // describes it.
    if (!rects.empty()) std::memcpy(lpRgnData->Buffer, rects.data(), rects.size() * sizeof(RECT));
    return need;
}

HRGN WINAPI ExtCreateRegion(const void*, DWORD nCount, const RGNDATA* lpData) {
    // The header must fit before its nCount can be read; then the rectangles it announces must fit
    // as well. The first parameter, a transform, is ignored.
    if (!lpData || nCount < sizeof(RGNDATAHEADER) ||
        nCount < sizeof(RGNDATAHEADER) + lpData->rdh.nCount * sizeof(RECT)) {
        return nullptr;
    }
    // The rectangles may come in any order and overlap; their union is the region.
    Region acc;
    // With no rectangles the loop does not run and the caller gets a valid handle to an empty
    // region.
    for (DWORD i = 0; i < lpData->rdh.nCount; ++i) {
        RECT q;
        std::memcpy(&q, lpData->Buffer + i * sizeof(RECT), sizeof q);
        acc = Region::combine(acc, Region(q), RGN_OR);
    }
    GdiState& g = GdiState::get();
    RegionObject* r = g.newRegion();
    r->rgn = std::move(acc);
    return static_cast<HRGN>(g.add(r));
}

// ---------------------------------------------------------------------------------------------------------
// Rectangle helpers
// ---------------------------------------------------------------------------------------------------------
BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom) {
    // Corners are stored as given, without ordering them as the region calls do.
    if (!lprc) return FALSE;
    *lprc = {xLeft, yTop, xRight, yBottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT lprc) { return SetRect(lprc, 0, 0, 0, 0); }

BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc) {
    if (!lprcDst || !lprcSrc) return FALSE;
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy) {
    if (!lprc) return FALSE;
    lprc->left += dx;
    lprc->right += dx;
    lprc->top += dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy) {
    if (!lprc) return FALSE;
    // Negative amounts shrink, and can turn the rectangle inside out: 0,0,10,10 by -6 becomes
    // 6,6,4,4, which IsRectEmpty counts as empty.
    lprc->left -= dx;
    lprc->right += dx;
    lprc->top -= dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* lprc) {
    // Null and inverted rectangles count as empty, not just those of zero width or height.
    return !lprc || lprc->right <= lprc->left || lprc->bottom <= lprc->top ? TRUE : FALSE;
}

BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* a, const RECT* b) {
    if (!lprcDst) return FALSE;
    // Rectangles that merely touch do not intersect: one ending at 10 and one starting at 10 share
    // no pixel. A null source clears the destination too.
    if (!a || !b || IsRectEmpty(a) || IsRectEmpty(b) || a->left >= b->right || b->left >= a->right ||
        a->top >= b->bottom || b->top >= a->bottom) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    *lprcDst = {std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                std::min(a->bottom, b->bottom)};
    return TRUE;
}

BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* a, const RECT* b) {
    if (!lprcDst || !a || !b) return FALSE;
    // An empty rectangle adds nothing, wherever it lies: 0,0,0,0 joined with 5,5,9,9 gives
    // 5,5,9,9, not a box from the origin.
    bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
    if (ea && eb) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    if (ea) {
        *lprcDst = *b;
    } else if (eb) {
        *lprcDst = *a;
    } else {
        *lprcDst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                    std::max(a->bottom, b->bottom)};
    }
    return TRUE;
}

BOOL WINAPI SubtractRect(LPRECT lprcDst, const RECT* a, const RECT* b) {
    // The result is a rectangle only when b covers a whole side of a; otherwise a is returned unchanged.
    if (!lprcDst || !a || !b) return FALSE;
    // Working on a copy lets the destination be a or b itself.
    RECT r = *a;
    RECT i;
    if (IntersectRect(&i, a, b)) {
        // The overlap spans the full height, so a left or right strip can go. Taking 6,-2,20,12
        // from 0,0,10,10 overlaps in 6,0,10,10 and leaves 0,0,6,10. A strip from the middle
        // touches neither side and changes nothing.
        if (i.top == r.top && i.bottom == r.bottom) {
            if (i.left == r.left)
                r.left = i.right;
            else if (i.right == r.right)
                r.right = i.left;
        } else if (i.left == r.left && i.right == r.right) {
            if (i.top == r.top)
                r.top = i.bottom;
            else if (i.bottom == r.bottom)
                r.bottom = i.top;
        }
    }
    // When b covers a entirely, the left edge has moved to the right one, leaving nothing.
    if (IsRectEmpty(&r)) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    *lprcDst = r;
    return TRUE;
}

BOOL WINAPI PtInRect(const RECT* lprc, POINT pt) {
    // With 0,0,10,10 the point 9,9 is inside and 10,10 is not.
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom ? TRUE
                                                                                                          : FALSE;
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
    if (!a || !b) return FALSE;
    // Edges are compared as they are, so two empty rectangles in different places differ.
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom ? TRUE : FALSE;
}

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0) return -1;
    // The product of two ints fits in 64 bits, so only the final quotient can be out of range.
    long long p = (long long)nNumber * nNumerator;
    long long d = nDenominator;
    // Round half away from zero.
    bool neg = (p < 0) != (d < 0);
    long long ap = p < 0 ? -p : p, ad = d < 0 ? -d : d;
    // Adding half the divisor to the magnitudes rounds to nearest: 7 / 2 gives (7 + 1) / 2 = 4,
    // and -7 / 2 gives -4 once the sign is put back.
    long long q = (ap + ad / 2) / ad;
    long long r = neg ? -q : q;
    // A result that does not fit an int gives -1, as a zero denominator does; a true quotient of
    // -1 looks the same to the caller.
    if (r > INT32_MAX || r < INT32_MIN) return -1;
    return int(r);
}
