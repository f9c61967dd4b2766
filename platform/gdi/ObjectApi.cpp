// Object API: creating, selecting, querying and deleting pens, brushes, fonts, bitmaps and regions.
#include <cstring>

#include "gdi/GdiState.h"
#include "gdi/surface.h"

using plat::gdi::BitmapObject;
using plat::gdi::BrushObject;
using plat::gdi::FontObject;
using plat::gdi::GdiObject;
using plat::gdi::GdiState;
using plat::gdi::HandleTable;
using plat::gdi::PenObject;

namespace {

// Puts a filled-in record into the handle table and casts the untyped handle to H. Nothing here
// checks that H fits the record, so each caller must name the matching handle type.
template <class H>
H addObject(GdiState& g, GdiObject* o) {
    return static_cast<H>(g.add(o));
}

}  // namespace

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    int style = iStyle & PS_STYLE_MASK;
    // Tested before a record is taken, so a refused style leaves nothing to give back.
    if (style > PS_INSIDEFRAME) {
        return nullptr;
    }
    GdiState& g = GdiState::get();
    PenObject* p = g.newPen();
    p->style = style;
    // The width is kept twice: as given, for GetObjectW to report, and raised to at least 1. A
    // cWidth of 0 is stored as logWidth 0 and width 1.
    p->logWidth = cWidth;
    p->width = cWidth < 1 ? 1 : cWidth;
    p->color = color & 0x00FFFFFF;
    return addObject<HPEN>(g, p);
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) {
    if (!plpen) {
        return nullptr;
    }
    // Only the x of the width point counts; y is ignored, and GetObjectW reports it as 0.
    return CreatePen(int(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    GdiState& g = GdiState::get();
    BrushObject* b = g.newBrush();
    b->style = BS_SOLID;
    b->color = color & 0x00FFFFFF;
    return addObject<HBRUSH>(g, b);
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
    // Solid and hollow brushes only; patterns are not part of this display.
    if (!plbrush || (plbrush->lbStyle != BS_SOLID && plbrush->lbStyle != BS_NULL)) {
        return nullptr;
    }
    GdiState& g = GdiState::get();
    BrushObject* b = g.newBrush();
    b->style = plbrush->lbStyle;
    b->color = plbrush->lbColor & 0x00FFFFFF;
    return addObject<HBRUSH>(g, b);
}

HFONT WINAPI CreateFontIndirectW(const LOGFONTW* lplf) {
    if (!lplf) {
        return nullptr;
    }
    GdiState& g = GdiState::get();
    FontObject* f = g.newFont();
    f->lf = *lplf;
    // The caller's name may fill the whole array without a terminator, so the last element is
    // forced to 0 and a name that long loses its final character.
    f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
    return addObject<HFONT>(g, f);
}

HFONT WINAPI CreateFontW(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision,
                         DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily, LPCWSTR pszFaceName) {
    // Zeroed first, because the name loop below copies no terminator; a null pszFaceName leaves
    // the name empty.
    LOGFONTW lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    lf.lfItalic = BYTE(bItalic);
    lf.lfUnderline = BYTE(bUnderline);
    lf.lfStrikeOut = BYTE(bStrikeOut);
    lf.lfCharSet = BYTE(iCharSet);
    lf.lfOutPrecision = BYTE(iOutPrecision);
    lf.lfClipPrecision = BYTE(iClipPrecision);
    lf.lfQuality = BYTE(iQuality);
    lf.lfPitchAndFamily = BYTE(iPitchAndFamily);
    if (pszFaceName)
        for (int i = 0; i < LF_FACESIZE - 1 && pszFaceName[i]; ++i) lf.lfFaceName[i] = pszFaceName[i];
    return CreateFontIndirectW(&lf);
}

HGDIOBJ WINAPI GetStockObject(int i) {
    GdiState& g = GdiState::get();
    if (i < 0 || i > DC_PEN) return nullptr;
    return g.stock[i];
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    GdiState& g = GdiState::get();
    const HandleTable::Slot* s = g.handles.live(ho);
    // A slot's tag holds OBJ_DC for memory DCs too, so this one comparison refuses both kinds.
    if (!s || s->tag == OBJ_DC) return FALSE;  // DCs go through DeleteDC
    GdiObject* o = s->obj;
    // Reports success, yet the stock object stays and its handle remains valid.
    if (o->stock) return TRUE;
    if (o->selected > 0) return FALSE;  // still selected into a DC: refused, the object stays valid
    // Read before the slot is freed: free() overwrites the tag with the index of the next free
    // slot and clears obj, which is why o was also copied out earlier.
    const UINT kind = s->tag;
    g.handles.free(g.handles.indexOf(s));
    g.destroy(o, kind);
    return TRUE;
}

int WINAPI GetObjectW(HGDIOBJ h, int c, LPVOID pv) {
    GdiState& g = GdiState::get();
    GdiObject* o = g.handles.get(h);
    if (!o) {
        return 0;
    }
    // Shared size rules: a null pv asks for the size needed, and a short buffer gets 0 unless
    // partial is set. With c = 20 a font copies and returns 20 bytes, while a brush returns 0.
    auto answer = [&](const void* data, int size, bool partial) -> int {
        if (!pv) return size;
        if (c < size && !partial) return 0;
        int n = c < size ? c : size;
        // A negative c would become a huge size_t in memcpy.
        if (n < 0) return 0;
        std::memcpy(pv, data, size_t(n));
        return n;
    };
    switch (o->type) {
    case OBJ_PEN: {
        // The width of the selected pen is asked before many outlines: written straight out.
        auto* p = static_cast<PenObject*>(o);
        const LOGPEN lp{UINT(p->style), {p->logWidth, 0}, p->color};
        if (pv && c >= int(sizeof lp)) {
            std::memcpy(pv, &lp, sizeof lp);
            return int(sizeof lp);
        }
        return answer(&lp, int(sizeof lp), false);
    }
    case OBJ_BRUSH: {
        auto* b = static_cast<BrushObject*>(o);
        LOGBRUSH lb{b->style, b->color, b->hatch};
        return answer(&lb, int(sizeof lb), false);
    }
    case OBJ_FONT: return answer(&static_cast<FontObject*>(o)->lf, int(sizeof(LOGFONTW)), true);
    case OBJ_BITMAP: {
        auto* b = static_cast<BitmapObject*>(o);
        // The BITMAP is a member of the DIBSECTION, so one filled structure serves both answers
        // below.
        DIBSECTION ds{};
        ds.dsBm.bmWidth = b->surface.width;
        ds.dsBm.bmHeight = b->surface.height;
        ds.dsBm.bmWidthBytes = b->surface.width * 4;
        ds.dsBm.bmPlanes = 1;
        ds.dsBm.bmBitsPixel = 32;
        ds.dsBm.bmBits = b->dib ? static_cast<void*>(b->pixels.get()) : nullptr;
        ds.dsBmih = b->header;
        // The buffer size picks the answer: a DIB with room for a DIBSECTION gets all of it,
        // anything less gets the BITMAP part.
        if (b->dib && c >= int(sizeof(DIBSECTION))) return answer(&ds, int(sizeof ds), false);
        return answer(&ds.dsBm, int(sizeof(BITMAP)), false);
    }
    default: return 0;
    }
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
    GdiObject* o = GdiState::get().handles.get(h);
    if (!o) {
        return 0;
    }
    // Taken from the record, not the slot's tag, which would show a memory DC as OBJ_DC.
    return o->type;
}

namespace plat::gdi {

// Each count walks the whole table and skips stock objects. It compares the record's own type, so
// the two DC kinds have to be added up here.
ObjectCounts LiveObjects() {
    HandleTable& t = GdiState::get().handles;
    return {t.count(OBJ_PEN),    t.count(OBJ_BRUSH),  t.count(OBJ_FONT),
            t.count(OBJ_BITMAP), t.count(OBJ_REGION), t.count(OBJ_DC) + t.count(OBJ_MEMDC)};
}

}  // namespace plat::gdi
