// Internal contract between the graphics module and the window system: framebuffers, device DCs on them,
// display resolution, region rectangles and live-object counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/SolidAreas.h"
#include "gdi/wingdi.h"

namespace plat::gdi {

class Region;

// A 32-bit framebuffer, pixels 0x00RRGGBB, addressed through a table of row pointers made with it (row y
// starts at row(y)). The pixels are read through row(); every write to them gets the table from write(),
// which tells the open paint DC's record of solid areas (if any) what may have changed. Only a surface
// made with movableRows (the screen) may have its table reordered, by MoveBlock; any other keeps the rows
// of its memory in order, stride pixels apart.
class Surface {
public:
    Surface() = default;
    // Rows stride pixels apart from bits (stride may be negative: bottom-up storage); null bits: none.
    Surface(uint32_t* bits, int width, int height, int stride, bool movableRows = false)
        : width(width), height(height), movable_(movableRows) {
        if (!bits) return;
        rows_.resize(size_t(height));
        for (int y = 0; y < height; ++y) rows_[size_t(y)] = bits + ptrdiff_t(y) * stride;
    }
    // One table per surface: a copy would not follow the other's moved rows.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    Surface(Surface&&) = default;
    Surface& operator=(Surface&&) = default;

    bool hasPixels() const { return !rows_.empty(); }
    const uint32_t* row(int y) const { return rows_[size_t(y)]; }

    // The row table, for writing inside area (surface coordinates; it may be larger than what is written).
    uint32_t* const* write(const RECT& area) const {
        if (solids) solids->forget(area);
        return rows_.data();
    }

    int width = 0;
    int height = 0;
    SolidAreas* solids = nullptr;  // kept by the paint DC open on the surface, if any

private:
    friend void MoveBlock(Surface& s, const Region& dst, int dx, int dy);
    std::vector<uint32_t*> rows_;
    bool movable_ = false;
};

// Moves pixels on s by (dx, dy): each pixel of dst (surface coordinates, inside the surface, its source
// dst - (dx, dy) inside too) takes the value its source had; every other pixel keeps its own. Rows moved
// straight up or down on a surface with movable rows may swap places in the table instead of being copied.
void MoveBlock(Surface& s, const Region& dst, int dx, int dy);

// A device DC drawing into s. Logical (0,0) maps to origin on the surface; clip is in surface coordinates
// and is copied (null: the whole surface). The DC starts with the platform's defaults.
HDC CreateSurfaceDC(Surface* s, POINT origin, HRGN clip);
// The same with the clip given as the region itself (copied), without a region object.
HDC CreateSurfaceDCClipped(Surface* s, POINT origin, const Region& clip);
// Replaces the system clip (visible region ∩ update region), in surface coordinates; null means all.
void SetSurfaceDCClip(HDC dc, HRGN clip);
// Moves the DC's logical origin on its surface (e.g. a window that moved while its DC is held).
void SetSurfaceDCOrigin(HDC dc, POINT origin);
// The DC (a paint DC) keeps a record of the solid areas it fills on its surface until it is destroyed, so
// that a later fill of the same value stores nothing where the pixels already hold it. Declined while
// another DC keeps one on the surface.
void KeepSolidAreas(HDC dc);
// Deselects everything (restoring the stock defaults) and destroys the DC. Counts as released.
void DeleteSurfaceDC(HDC dc);
// Surface DCs destroyed (released, or ended painting) while a created pen, brush or font was still
// selected in them: code that restores every selection it makes leaves this count unchanged.
int UnrestoredDCReleases();
// True when dc is a live DC made by CreateSurfaceDC.
bool IsSurfaceDC(HDC dc);

// Display resolution answered by GetDeviceCaps(LOGPIXELSX/Y); also scales the stock fonts.
void SetDisplayResolution(int dpiX, int dpiY);
int DisplayDpiX();
int DisplayDpiY();

// The framebuffer the window system paints into (HORZRES/VERTRES answer its size).
Surface* ScreenSurface();
void SetScreenSurface(Surface* s);

// Region rectangles in banded order (rows of rectangles top to bottom, left to right within a row;
// no two overlap). Returns the rectangles and stores their number in *count; null and 0 for an empty or
// invalid region. Valid until the region changes or is deleted.
const RECT* RegionRects(HRGN rgn, int* count);

// FillRect and FrameRect accept a system colour index + 1 (optionally with the flag 0x40000000) in place
// of a brush; the window system supplies the colour of an index here.
using SysColorSource = COLORREF (*)(int index);
void SetSysColorSource(SysColorSource fn);

struct ObjectCounts {
    int pens, brushes, fonts, bitmaps, regions, dcs;
};
// Objects created and not yet deleted (stock objects excluded). dcs counts memory DCs and surface DCs.
ObjectCounts LiveObjects();

}  // namespace plat::gdi
