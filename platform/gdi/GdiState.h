// GdiState: the module's process-wide state — handle table, stock objects, screen and resolution.
#pragma once

#include <memory>
#include <vector>

#include "gdi/DeviceContext.h"
#include "gdi/HandleTable.h"

namespace plat::gdi {

class FontCache;

class GdiState {
public:
    // The state lives for the whole process (DCs may be released by other modules' static destructors);
    // only the font machinery is shut down at exit.
    static GdiState& get() { return instance_ ? *instance_ : create(); }
    ~GdiState();

    HandleTable handles;
    HGDIOBJ stock[DEFAULT_GUI_FONT + 1] = {};
    HBITMAP defaultBitmap = nullptr;  // the 1x1 bitmap of a fresh memory DC
    Surface* screen = nullptr;
    int dpiX = 96, dpiY = 96;

    FontCache& fonts();

    template <class T>
    T* object(const void* h, UINT type) {
        return handles.get<T>(h, type);
    }
    DeviceContext* dc(HDC h) {
        GdiObject* o = handles.get(h);
        return o && (o->type == OBJ_DC || o->type == OBJ_MEMDC) ? static_cast<DeviceContext*>(o) : nullptr;
    }

    // A fresh pen or brush record. Cells are painted with a pen and a brush created and deleted per
    // cell, so deleted pens and brushes keep their records for the next creation instead of going back
    // to the heap.
    std::unique_ptr<PenObject> newPen();
    std::unique_ptr<BrushObject> newBrush();
    // Takes a deleted object: pens and brushes are kept for reuse, anything else is destroyed.
    void recycle(std::unique_ptr<GdiObject> o);

    // Recomputes the stock fonts' heights for the display resolution.
    void updateStockFonts();
    // Drops every realized font and closes FreeType and fontconfig.
    void releaseFonts();

private:
    GdiState();
    static GdiState& create();
    static inline GdiState* instance_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::vector<std::unique_ptr<PenObject>> sparePens_;
    std::vector<std::unique_ptr<BrushObject>> spareBrushes_;
};

}  // namespace plat::gdi
