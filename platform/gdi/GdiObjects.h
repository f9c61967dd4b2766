// Records behind the GDI handles: the common header and the plain data of pens, brushes, bitmaps and regions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gdi/Region.h"
#include "gdi/surface.h"
#include "gdi/wingdi.h"

namespace plat::gdi {

class RealizedFont;

// Common header: the object type (OBJ_*), whether it is a stock object, and how many DC states (current
// or saved) hold it selected. A selected object cannot be deleted.
struct GdiObject {
    explicit GdiObject(UINT t) : type(t) {}
    virtual ~GdiObject() = default;
    UINT type;
    bool stock = false;
    int selected = 0;
};

struct PenObject final : GdiObject {
    PenObject() : GdiObject(OBJ_PEN) {}
    int style = PS_SOLID;
    int width = 1;     // drawing width, at least 1
    int logWidth = 1;  // the width as created (GetObjectW answers it)
    COLORREF color = 0;
    bool dcColor = false;  // the DC_PEN stock object: draws in the DC's pen colour instead of color
};

struct BrushObject final : GdiObject {
    BrushObject() : GdiObject(OBJ_BRUSH) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
    ULONG_PTR hatch = 0;
    bool dcColor = false;  // the DC_BRUSH stock object: paints in the DC's brush colour instead of color
};

struct FontObject final : GdiObject {
    FontObject() : GdiObject(OBJ_FONT) {}
    LOGFONTW lf{};
    RealizedFont* realized = nullptr;  // owned by the font cache, shared by equal LOGFONTs
};

// A 32-bit bitmap; DIB sections with positive height keep rows bottom-up (negative stride).
struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(OBJ_BITMAP) {}
    std::unique_ptr<uint32_t[]> pixels;
    Surface surface;
    bool dib = false;
    BITMAPINFOHEADER header{};
};

struct RegionObject final : GdiObject {
    RegionObject() : GdiObject(OBJ_REGION) {}
    Region rgn;
};

}  // namespace plat::gdi
