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
    // The state is made on first use and lives for the whole process (DCs may be released by other
    // modules' static destructors); only the font machinery is shut down at exit.
    static GdiState& get();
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
    // Either kind of DC (OBJ_DC or OBJ_MEMDC).
    DeviceContext* dc(HDC h) { return static_cast<DeviceContext*>(handles.dc(h)); }

    // Fresh records from pools (see RecordPool); bitmaps come from the heap.
    PenObject* newPen() { return pens_.make(); }
    BrushObject* newBrush() { return brushes_.make(); }
    FontObject* newFont() { return fonts_.make(); }
    RegionObject* newRegion() { return regions_.make(); }
    DeviceContext* newDC(UINT type) { return dcs_.make(type); }
    // Registers a record made by one of the above (or new) and returns its handle.
    HGDIOBJ add(GdiObject* o) { return static_cast<HGDIOBJ>(handles.add(o)); }
    template <class T>
    HGDIOBJ add(std::unique_ptr<T> o) {
        return add(static_cast<GdiObject*>(o.release()));
    }
    // Destroys a record taken out of the handle table, giving pooled records back to their pools.
    void destroy(GdiObject* o) {
        if (o) destroy(o, o->type);
    }
    // The same for a record whose kind (HandleTable::KindOf its type) is known, without reading it.
    void destroy(GdiObject* o, UINT kind) {
        // The per-cell pens and brushes inline; the rest (with members to release) out of line.
        if (kind == OBJ_PEN)
            pens_.recycle(static_cast<PenObject*>(o));
        else if (kind == OBJ_BRUSH)
            brushes_.recycle(static_cast<BrushObject*>(o));
        else
            destroyOther(o);
    }

    // Recomputes the stock fonts' heights for the display resolution.
    void updateStockFonts();
    // Drops every realized font and closes FreeType and fontconfig.
    void releaseFonts();

private:
    GdiState();
    [[gnu::noinline]] void destroyOther(GdiObject* o);
    RecordPool<PenObject> pens_;
    RecordPool<BrushObject> brushes_;
    RecordPool<FontObject> fonts_;
    RecordPool<RegionObject> regions_;
    RecordPool<DeviceContext> dcs_;
    std::unique_ptr<FontCache> fontCache_;
};

}  // namespace plat::gdi
