// SolidAreas: rectangles of one surface known to hold a single colour, so a fill of that colour inside
// one of them, which would change no pixel, is left out.
#pragma once

#include <cstdint>
#include <climits>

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
        if (knows(s)) writtenBox(box);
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
    // A rectangle as (left, top, -right, -bottom) in 16-bit lanes, saturated (the low four lanes; the
    // high four hold another rectangle or repeat it): "inside" is one compare, the intersection one
    // maximum, the union one minimum. Every coordinate compared lies inside the surface on one side,
    // so saturating changes no answer. Nothing is all 0x7FFF: it meets and contains nothing, and is
    // the neutral element of the union.
    using Box = Lanes16;
    static constexpr int16_t kN = INT16_MAX;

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
        Box holeBox;  // box of the holes (Nothing when there are none)

        // Whether a hole meets b / contains b.
        bool holeMeets(const Box16& b) const;
        bool holeContains(const Box16& b) const;
        void clearHoles();
        void addHole(Box h);
    };

    // written for a surface whose pixels are known.
    [[gnu::noinline]] void writtenBox(const RECT& box);
    bool fillAreas(const Surface& s, const Region& clip, const RECT& r, uint32_t px, int rop2);
    // fillAreas past the last held box: a (not empty, inside the clip's box) is painted unless an area
    // of colour px holds it.
    [[gnu::noinline]] bool fillKnown(const Region& clip, Box a, uint32_t px, int rop2);
    [[gnu::noinline]] void surfaceChanged();
    // The first area whose pixels inside box all hold its colour (when px is given: the colour *px),
    // or null.
    const Area* holding(Box box, const uint32_t* px) const;
    // Bit i set: area i meets box / lies inside it / contains it.
    unsigned meeting(Box box) const;
    unsigned within(Box box) const;
    unsigned containing(Box box) const;
    // Area i's rectangle in both halves.
    Box rectOf(int i) const;
    // Keeps as the held box what area k is known to hold of box.
    void hold(const Area& k, Box box) const;
    // The box's coordinates in every lane.
    static Box16 Spread(Box box);
    // Cuts box out of the areas.
    [[gnu::noinline]] void cut(Box box);
    // cut for a box that meets several areas or covers one (masks as from meeting and within).
    [[gnu::noinline]] void cutAll(Box box, unsigned meets, unsigned inside);
    // Makes h (inside the area's rectangle) a hole of area i; true when that replaced the area by pieces.
    bool punch(int i, Box h);
    // Area i, whose holes are all taken, gives way to pieces clear of them and of h.
    [[gnu::noinline]] void giveWay(int i, Box h);
    void add(const RECT& r, uint32_t px);
    void remove(int i);
    void clear();
    void updateBounds();

    static SolidAreas instance_;

    Area areas_[kMaxAreas];
    // The areas' rectangles, two in each (Nothing past count_).
    Box rects_[kMaxAreas / 2] = {{kN, kN, kN, kN, kN, kN, kN, kN}, {kN, kN, kN, kN, kN, kN, kN, kN}};
    int count_ = 0;
    Box bounds_ = {kN, kN, kN, kN, kN, kN, kN, kN};  // box of every area (Nothing: none)
    // The last box found held, with its colour, while no hole has met it and no area has come or
    // gone since (Nothing: none): a box inside it is held too, by the same colour, without a search.
    mutable Box held_ = {kN, kN, kN, kN, kN, kN, kN, kN};
    mutable uint32_t heldPx_ = 0;
    HDC dcs_[kMaxDCs] = {};
    int dcCount_ = 0;
    const uint32_t* bits_ = nullptr;  // the surface being kept, and its layout
    int width_ = 0, height_ = 0, stride_ = 0;
    Box surface_ = {kN, kN, kN, kN, kN, kN, kN, kN};  // the surface's rectangle
    bool enabled_ = true;
};

// Tests: turns leaving out fills on (the default) or off; the pixels are the same. Returns the previous
// setting.
bool UseSolidAreas(bool on);

}  // namespace plat::gdi
