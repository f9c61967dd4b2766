// SolidAreas: rectangles of one surface known to hold a single colour, so a fill of that colour inside
// one of them, which would change no pixel, is left out.
#pragma once

#include <cstdint>

#include "gdi/Region.h"
#include "gdi/surface.h"
#include "gdi/wingdi.h"

namespace plat::gdi {

// Windows paint in layers over the same pixels (a list erases its background, then every cell erases
// itself, then its text erases its box), all in the background colour. The areas are learnt from plain
// copy fills and kept only while a DC that asked for them lives (a paint DC, during whose life nothing
// but the graphics calls writes the surface). Every write to the surface first makes its box a hole in
// the areas it touches: an area is a rectangle whose pixels outside its holes hold its colour.
class SolidAreas {
public:
    static constexpr int kMaxAreas = 4;
    static constexpr int kMaxHoles = 16;
    static constexpr int kMaxDCs = 8;
    // Fills smaller than this, or one pixel high or wide, are not worth recording.
    static constexpr long kMinArea = 1024;
    // Surfaces wider or higher than this are not kept (hole coordinates are 16-bit).
    static constexpr int kMaxSide = 16384;

    static SolidAreas& get() { return instance_; }

    // True while some DC keeps areas: every write path asks this first.
    bool live() const { return dcCount_ > 0; }

    // The DC dc on surface s keeps areas from now on; false when it cannot (switched off, another
    // surface is being kept, too many DCs, too large a surface).
    bool keep(HDC dc, const Surface* s);
    // dc is going away: when it kept areas, everything known is dropped.
    void release(HDC dc);
    // Drops everything known about the surface whose pixels start at bits.
    void forget(const uint32_t* bits);

    // Whether anything is known about the pixels of s (a write needs to work out its box only then).
    bool knows(const Surface& s) const { return count_ > 0 && s.bits == bits_; }
    // Pixels of s inside box (surface coordinates) are about to be written.
    void written(const Surface& s, const RECT& box) {
        if (knows(s) && box.left < box.right && box.top < box.bottom && Overlaps(box, bounds_)) cut(box);
    }
    // A fill of r with pixel px in mix mode rop2 through clip (inside s): true when it would change no
    // pixel, so it can be left out. Otherwise its box is cut out of the areas and, for a plain copy
    // fill of a rectangular area, recorded as a new one.
    bool fill(const Surface& s, const Region& clip, const RECT& r, uint32_t px, int rop2) {
        // Nothing known, and nothing to learn from a line or a fill that is not a plain copy.
        if (count_ == 0 && (rop2 != R2_COPYPEN || r.right - r.left < 2 || r.bottom - r.top < 2)) return false;
        return fillAreas(s, clip, r, px, rop2);
    }
    // Whether every pixel of box (not empty, inside s) is known to hold one colour; gives it in *px.
    bool holds(const Surface& s, const RECT& box, uint32_t* px) const;

    // Tests: false makes every fill paint and drops what is known; returns the previous setting.
    bool enable(bool on);

private:
    using Lanes16 = int16_t __attribute__((vector_size(16)));  // eight 16-bit lanes

    // A box's coordinates (saturated to 16 bits) in every lane.
    struct Box16 {
        Lanes16 left, top, right, bottom;
    };
    // The holes of an area, coordinate by coordinate, in sixteen lanes; a free lane holds a rectangle
    // that meets and contains nothing, so every test looks at all lanes at once.
    struct Area {
        Lanes16 left[2], top[2], right[2], bottom[2];
        RECT r;
        uint32_t px;
        int holes;
        RECT holeBox;  // box of the holes

        // Whether a hole meets b / contains b.
        bool holeMeets(const Box16& b) const;
        bool holeContains(const Box16& b) const;
        void clearHoles();
        void addHole(const RECT& h);
    };

    // Whether the rectangles, neither of them empty, share a pixel.
    static bool Overlaps(const RECT& a, const RECT& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    static Box16 Spread(const RECT& box);
    bool fillAreas(const Surface& s, const Region& clip, const RECT& r, uint32_t px, int rop2);
    // The first area whose pixels inside box (b: its coordinates) all hold its colour (when px is
    // given: the colour *px), or null.
    const Area* holding(const RECT& box, const Box16& b, const uint32_t* px) const;
    // Cuts box out of the areas; b: its coordinates.
    void cut(const RECT& box);
    void cut(const RECT& box, const Box16& b);
    // Makes h (inside the area's rectangle, b its coordinates) a hole of area i; true when that
    // replaced the area by pieces.
    bool punch(int i, const RECT& h, const Box16& b);
    void add(const RECT& r, uint32_t px);
    void remove(int i);
    void clear();
    void updateBounds();

    static SolidAreas instance_;

    Area areas_[kMaxAreas];
    int count_ = 0;
    RECT bounds_{0, 0, 0, 0};  // box of every area
    // The last box found held, with its colour, while no hole has met it and no area has come or
    // gone since (empty: none): a box inside it is held too, by the same colour, without a search.
    mutable RECT held_{0, 0, 0, 0};
    mutable uint32_t heldPx_ = 0;
    HDC dcs_[kMaxDCs] = {};
    int dcCount_ = 0;
    const uint32_t* bits_ = nullptr;  // the surface being kept, and its layout
    int width_ = 0, height_ = 0, stride_ = 0;
    bool enabled_ = true;
};

// Tests: turns leaving out fills on (the default) or off; the pixels are the same. Returns the previous
// setting.
bool UseSolidAreas(bool on);

}  // namespace plat::gdi
