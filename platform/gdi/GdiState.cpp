// Module state: stock objects and the display resolution.
#include "gdi/GdiState.h"

#include <cstdlib>
#include <cstring>

#include "base/Dpi.h"
#include "gdi/FontCache.h"

namespace plat::gdi {
namespace {

HGDIOBJ addStock(GdiState& g, GdiObject* o) {
    o->stock = true;
    return g.add(o);
}

HGDIOBJ stockBrush(GdiState& g, UINT style, COLORREF c, bool dcColor = false) {
    BrushObject* b = g.newBrush();
    b->style = style;
    b->color = c;
    b->dcColor = dcColor;
    return addStock(g, b);
}

HGDIOBJ stockPen(GdiState& g, int style, COLORREF c, bool dcColor = false) {
    PenObject* p = g.newPen();
    p->style = style;
    p->color = c;
    p->dcColor = dcColor;
    return addStock(g, p);
}

void setFace(LOGFONTW& lf, const char16_t* face) {
    size_t i = 0;
    for (; face[i] && i + 1 < LF_FACESIZE; ++i) lf.lfFaceName[i] = face[i];
    lf.lfFaceName[i] = 0;
}

}  // namespace

// Made on first use (static objects of other files may create objects and DCs while they are made)
// and never destroyed (see the class comment).
GdiState& GdiState::get() {
    static GdiState* const state = new GdiState();
    return *state;
}

void GdiState::releaseFonts() {
    handles.forEach([](GdiObject& o) {
        if (o.type == OBJ_FONT) static_cast<FontObject&>(o).realized = nullptr;
    });
    fontCache_.reset();
}

GdiState::GdiState() {
    stock[WHITE_BRUSH] = stockBrush(*this, BS_SOLID, RGB(255, 255, 255));
    stock[LTGRAY_BRUSH] = stockBrush(*this, BS_SOLID, RGB(192, 192, 192));
    stock[GRAY_BRUSH] = stockBrush(*this, BS_SOLID, RGB(128, 128, 128));
    stock[DKGRAY_BRUSH] = stockBrush(*this, BS_SOLID, RGB(64, 64, 64));
    stock[BLACK_BRUSH] = stockBrush(*this, BS_SOLID, RGB(0, 0, 0));
    stock[NULL_BRUSH] = stockBrush(*this, BS_NULL, 0);
    stock[WHITE_PEN] = stockPen(*this, PS_SOLID, RGB(255, 255, 255));
    stock[BLACK_PEN] = stockPen(*this, PS_SOLID, RGB(0, 0, 0));
    stock[NULL_PEN] = stockPen(*this, PS_NULL, 0);
    // Their own colours are the DC defaults; what they paint with is the DC's.
    stock[DC_BRUSH] = stockBrush(*this, BS_SOLID, RGB(255, 255, 255), true);
    stock[DC_PEN] = stockPen(*this, PS_SOLID, RGB(0, 0, 0), true);
    // Every stock font is the sans face; the fixed ones ask for the monospaced family.
    for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                  SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT}) {
        FontObject* f = newFont();
        bool fixed = i == OEM_FIXED_FONT || i == ANSI_FIXED_FONT || i == SYSTEM_FIXED_FONT;
        f->lf.lfWeight = FW_NORMAL;
        f->lf.lfCharSet = DEFAULT_CHARSET;
        f->lf.lfPitchAndFamily = fixed ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
        setFace(f->lf, fixed ? u"Courier New" : u"Tahoma");
        stock[i] = addStock(*this, f);
    }
    auto bm = std::make_unique<BitmapObject>();
    bm->pixels.reset(new uint32_t[1]{0xFFFFFF});
    bm->surface = Surface(bm->pixels.get(), 1, 1, 1);
    defaultBitmap = static_cast<HBITMAP>(addStock(*this, bm.release()));
    updateStockFonts();
}

GdiState::~GdiState() = default;

void GdiState::destroyOther(GdiObject* o) {
    switch (o->type) {
    case OBJ_FONT: fonts_.recycle(static_cast<FontObject*>(o)); return;
    case OBJ_REGION: regions_.recycle(static_cast<RegionObject*>(o)); return;
    case OBJ_DC:
    case OBJ_MEMDC: dcs_.recycle(static_cast<DeviceContext*>(o)); return;
    default: delete o;
    }
}

FontCache& GdiState::fonts() {
    if (!fontCache_) {
        // Shut down at exit, before the statics made until now are destroyed.
        static const bool registered = std::atexit([] { GdiState::get().releaseFonts(); }) == 0;
        (void)registered;
        fontCache_ = std::make_unique<FontCache>();
    }
    return *fontCache_;
}

void GdiState::updateStockFonts() {
    // SYSTEM_FONT is 10 pt and DEFAULT_GUI_FONT 8 pt at the display resolution (the other stock fonts 9 pt).
    auto pointHeight = [this](int pt) { return plat::base::PointsToHeight(pt, dpiY); };
    for (int i = OEM_FIXED_FONT; i <= DEFAULT_GUI_FONT; ++i) {
        FontObject* f = object<FontObject>(stock[i], OBJ_FONT);
        if (!f) continue;
        int pt = i == SYSTEM_FONT ? 10 : i == DEFAULT_GUI_FONT ? 8 : 9;
        f->lf.lfHeight = pointHeight(pt);
        f->realized = nullptr;
    }
}

}  // namespace plat::gdi
