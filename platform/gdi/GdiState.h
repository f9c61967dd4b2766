// GdiState: the module's process-wide state — handle table, object records, stock objects, screen and resolution.
#pragma once

#include <memory>

#include "gdi/DeviceContext.h"
#include "gdi/HandleTable.h"
#include "gdi/RecordPool.h"

namespace plat::gdi {

class FontCache;

class GdiState {
public:
    // The state lives for the whole process (DCs may be released by other modules' static destructors);
    // only the font machinery is shut down at exit.
    static GdiState& get() { return instance_ ? *instance_ : create(); }
    ~GdiState();

    HandleTable handles;
    HGDIOBJ stock[DC_PEN + 1] = {};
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

    // Fresh pen and brush records, from pools (see RecordPool).
    PenObject* newPen() { return pens_.make(); }
    BrushObject* newBrush() { return brushes_.make(); }
    // Registers a record made by newPen, newBrush or new and returns its handle.
    HGDIOBJ add(GdiObject* o) { return static_cast<HGDIOBJ>(handles.add(o)); }
    template <class T>
    HGDIOBJ add(std::unique_ptr<T> o) {
        return add(static_cast<GdiObject*>(o.release()));
    }
    // Destroys a record taken out of the handle table: pens and brushes go back to their pools.
    void destroy(GdiObject* o) {
        if (!o) return;
        if (o->type == OBJ_PEN)
            pens_.recycle(static_cast<PenObject*>(o));
        else if (o->type == OBJ_BRUSH)
            brushes_.recycle(static_cast<BrushObject*>(o));
        else
            delete o;
    }

    // Recomputes the stock fonts' heights for the display resolution.
    void updateStockFonts();
    // Drops every realized font and closes FreeType and fontconfig.
    void releaseFonts();

private:
    GdiState();
    static GdiState& create();
    static inline GdiState* instance_ = nullptr;
    RecordPool<PenObject> pens_;
    RecordPool<BrushObject> brushes_;
    std::unique_ptr<FontCache> fonts_;
};

}  // namespace plat::gdi
