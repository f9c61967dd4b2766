// Module state: stock objects and the display resolution.
#include "gdi/GdiState.h"

#include <cstdlib>
#include <cstring>

#include "gdi/FontCache.h"

namespace plat::gdi {
namespace {

template <class T>
HGDIOBJ addStock(HandleTable& t, std::unique_ptr<T> o) {
    o->stock = true;
    return static_cast<HGDIOBJ>(t.add(std::move(o)));
}

HGDIOBJ stockBrush(HandleTable& t, UINT style, COLORREF c) {
    auto b = std::make_unique<BrushObject>();
    b->style = style;
    b->color = c;
    return addStock(t, std::move(b));
}

HGDIOBJ stockPen(HandleTable& t, int style, COLORREF c) {
    auto p = std::make_unique<PenObject>();
    p->style = style;
    p->color = c;
    return addStock(t, std::move(p));
}

void setFace(LOGFONTW& lf, const char16_t* face) {
    size_t i = 0;
    for (; face[i] && i + 1 < LF_FACESIZE; ++i) lf.lfFaceName[i] = face[i];
    lf.lfFaceName[i] = 0;
}

}  // namespace

GdiState& GdiState::create() {
    // Never destroyed (see the class comment).
    instance_ = new GdiState();
    std::atexit([] { GdiState::get().releaseFonts(); });
    return *instance_;
}

namespace {
// Records kept for reuse; more than a frame's worth of cells is never needed at once.
constexpr size_t kMaxSpares = 64;

template <class T>
std::unique_ptr<T> reuse(std::vector<std::unique_ptr<T>>& spares) {
    if (spares.empty()) return std::make_unique<T>();
    std::unique_ptr<T> o = std::move(spares.back());
    spares.pop_back();
    *o = T();
    return o;
}

template <class T>
void keep(std::vector<std::unique_ptr<T>>& spares, std::unique_ptr<GdiObject>& o) {
    if (spares.size() < kMaxSpares) spares.emplace_back(static_cast<T*>(o.release()));
}
}  // namespace

std::unique_ptr<PenObject> GdiState::newPen() { return reuse(sparePens_); }
std::unique_ptr<BrushObject> GdiState::newBrush() { return reuse(spareBrushes_); }

void GdiState::recycle(std::unique_ptr<GdiObject> o) {
    if (!o) return;
    if (o->type == OBJ_PEN) keep(sparePens_, o);
    else if (o->type == OBJ_BRUSH) keep(spareBrushes_, o);
    // Whatever was not kept is destroyed here.
}

void GdiState::releaseFonts() {
    handles.forEach([](GdiObject& o) {
        if (o.type == OBJ_FONT) static_cast<FontObject&>(o).realized = nullptr;
    });
    fonts_.reset();
}

GdiState::GdiState() {
    stock[WHITE_BRUSH] = stockBrush(handles, BS_SOLID, RGB(255, 255, 255));
    stock[LTGRAY_BRUSH] = stockBrush(handles, BS_SOLID, RGB(192, 192, 192));
    stock[GRAY_BRUSH] = stockBrush(handles, BS_SOLID, RGB(128, 128, 128));
    stock[DKGRAY_BRUSH] = stockBrush(handles, BS_SOLID, RGB(64, 64, 64));
    stock[BLACK_BRUSH] = stockBrush(handles, BS_SOLID, RGB(0, 0, 0));
    stock[NULL_BRUSH] = stockBrush(handles, BS_NULL, 0);
    stock[WHITE_PEN] = stockPen(handles, PS_SOLID, RGB(255, 255, 255));
    stock[BLACK_PEN] = stockPen(handles, PS_SOLID, RGB(0, 0, 0));
    stock[NULL_PEN] = stockPen(handles, PS_NULL, 0);
    // Every stock font is the sans face; the fixed ones ask for the monospaced family.
    for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                  SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT}) {
        auto f = std::make_unique<FontObject>();
        bool fixed = i == OEM_FIXED_FONT || i == ANSI_FIXED_FONT || i == SYSTEM_FIXED_FONT;
        f->lf.lfWeight = FW_NORMAL;
        f->lf.lfCharSet = DEFAULT_CHARSET;
        f->lf.lfPitchAndFamily = fixed ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
        setFace(f->lf, fixed ? u"Courier New" : u"Tahoma");
        stock[i] = addStock(handles, std::move(f));
    }
    auto bm = std::make_unique<BitmapObject>();
    bm->pixels.reset(new uint32_t[1]{0xFFFFFF});
    bm->surface = {bm->pixels.get(), 1, 1, 1};
    defaultBitmap = static_cast<HBITMAP>(addStock(handles, std::move(bm)));
    updateStockFonts();
}

GdiState::~GdiState() = default;

FontCache& GdiState::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontCache>();
    return *fonts_;
}

void GdiState::updateStockFonts() {
    // SYSTEM_FONT is 10 pt and DEFAULT_GUI_FONT 8 pt at the display resolution (the other stock fonts 9 pt).
    auto pointHeight = [this](int pt) { return -((pt * dpiY + 36) / 72); };
    for (int i = OEM_FIXED_FONT; i <= DEFAULT_GUI_FONT; ++i) {
        FontObject* f = object<FontObject>(stock[i], OBJ_FONT);
        if (!f) continue;
        int pt = i == SYSTEM_FONT ? 10 : i == DEFAULT_GUI_FONT ? 8 : 9;
        f->lf.lfHeight = pointHeight(pt);
        f->realized = nullptr;
    }
}

}  // namespace plat::gdi
