// SolidAreas: rectangles of a surface known to hold one pixel value, kept by a paint DC for its fills.
#pragma once

#include <cstdint>

#include "base/wintypes.h"

namespace plat::gdi {

// A paint DC's record of what it filled: a fill of a value over pixels already holding it stores nothing
// there (a list row's cell is erased by the list, by the row and by the cell in turn). It holds only
// while every write to the surface reports its area (Surface::write), which forgets what it covers.
// It keeps the largest few areas; forgetting more than asked is always safe.
class SolidAreas {
public:
    // The most pieces pending() gives for one rectangle.
    static constexpr int kMaxPieces = 16;

    // Stores into out the pieces of r not known to hold v (r itself when nothing is known) and returns
    // their number.
    int pending(const RECT& r, uint32_t v, RECT* out) const;
    // The pixels of area may have changed.
    void forget(const RECT& area);
    // r now holds v (after forget(r)).
    void filled(const RECT& r, uint32_t v);

private:
    struct Area {
        RECT r;
        uint32_t v;
    };
    static constexpr int kKept = 2;
    // Keeps the kKept (two) largest of the n areas in from.
    void keepLargest(const Area* from, int n);

    Area areas_[kKept];
    int count_ = 0;
};

}  // namespace plat::gdi
