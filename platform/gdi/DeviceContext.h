// DeviceContext: the record behind an HDC — target surface, selections, colours, modes and clipping.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/GdiObjects.h"

namespace plat::gdi {

// What SaveDC keeps and RestoreDC brings back.
struct DCState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;  // memory DCs only
    // The records behind the selected handles (bitmap: null in a device DC). An object selected in a
    // current or saved state cannot be deleted, so these stay valid while they are here.
    PenObject* penObj = nullptr;
    BrushObject* brushObj = nullptr;
    FontObject* fontObj = nullptr;
    BitmapObject* bitmapObj = nullptr;
    COLORREF dcBrushColor = 0xFFFFFF;  // what DC_BRUSH paints with
    COLORREF dcPenColor = 0x000000;    // what DC_PEN draws with
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT pos{0, 0};
    POINT viewport{0, 0};
    POINT brushOrg{0, 0};
    bool hasClip = false;
    Region clip;  // the DC's own clip, in device coordinates (before the viewport origin)
};

class DeviceContext final : public GdiObject {
public:
    explicit DeviceContext(UINT objType) : GdiObject(objType) {}
    ~DeviceContext() override { stopKeepingSolids(); }

    // A paint DC keeps the record of solid areas on its surface (see KeepSolidAreas).
    void keepSolids() {
        if (surface && !surface->solids) {
            solids_ = SolidAreas{};
            surface->solids = &solids_;
            keepsSolids_ = true;
        }
    }
    void stopKeepingSolids() {
        if (keepsSolids_ && surface->solids == &solids_) surface->solids = nullptr;
        keepsSolids_ = false;
    }

    bool isMemory() const { return type == OBJ_MEMDC; }

    // The effective clip in surface coordinates: surface bounds ∩ system clip ∩ the DC's own clip.
    // Worked out again only after a change (or when the surface was resized): it holds while the
    // surface is the one and of the size it was worked out for.
    const Region& clip() {
        if (surface && surface == clipSurface_ && SizeOf(*surface) == clipSize_) return clip_;
        return updateClip(surface ? surface->width : 0, surface ? surface->height : 0);
    }
    void clipChanged() { clipSurface_ = nullptr; }

    // Logical to surface coordinates.
    int dx() const { return origin.x + state.viewport.x; }
    int dy() const { return origin.y + state.viewport.y; }

    Surface* surface = nullptr;  // changed only while it keeps no solid areas
    POINT origin{0, 0};  // device (0,0) on the surface
    bool hasSysClip = false;
    Region sysClip;      // surface coordinates
    DCState state;
    std::vector<DCState> saved;

private:
    const Region& updateClip(int w, int h);

    // Width and height of a surface as one value.
    static uint64_t SizeOf(const Surface& s) { return uint64_t(uint32_t(s.width)) | uint64_t(uint32_t(s.height)) << 32; }

    Region clip_;
    Surface* clipSurface_ = nullptr;  // null while clip_ is not worked out
    uint64_t clipSize_ = 0;
    SolidAreas solids_;
    bool keepsSolids_ = false;  // surface->solids is solids_
};

}  // namespace plat::gdi
