// GdiState: the module's process-wide state — handle table, stock objects, screen and resolution.
#pragma once

#include <memory>

#include "gdi/DeviceContext.h"
#include "gdi/HandleTable.h"

namespace plat::gdi {

class FontCache;

class GdiState {
public:
    // The state lives for the whole process (DCs may be released by other modules' static destructors);
    // only the font machinery is shut down at exit.
    static GdiState& get();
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

    // Recomputes the stock fonts' heights for the display resolution.
    void updateStockFonts();
    // Drops every realized font and closes FreeType and fontconfig.
    void releaseFonts();

private:
    GdiState();
    std::unique_ptr<FontCache> fonts_;
};

}  // namespace plat::gdi
