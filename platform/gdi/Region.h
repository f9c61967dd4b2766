// Region: a set of pixels stored as banded rectangles (the shape behind HRGN and every clip).
#pragma once

#include "base/InlineVector.h"
#include "base/wintypes.h"

namespace plat::gdi {

// The rectangles of a region; most regions are one rectangle or a few.
using RectList = InlineVector<RECT, 4>;

// Rectangles are kept in bands: every rectangle of a band has the same top and bottom, bands are sorted top
// to bottom and do not overlap, rectangles of a band are sorted left to right, disjoint and not touching,
// and two vertically adjacent bands never have identical x spans (they are merged). Hence two equal pixel
// sets always have the same representation, which makes equality a plain comparison.
class Region {
public:
    Region() = default;
    explicit Region(const RECT& r) { setRect(r); }

    void setEmpty();
    // An empty or inverted rectangle gives the empty region. Inline: clips are made and cut to
    // rectangles many times a paint.
    void setRect(const RECT& r) {
        rects_.clear();
        if (r.left < r.right && r.top < r.bottom) {
            rects_.push_back(r);
            box_ = r;
        } else {
            box_ = {0, 0, 0, 0};
        }
    }

    bool empty() const { return rects_.empty(); }
    const RECT& box() const { return box_; }
    int type() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
    const RectList& rects() const { return rects_; }

    void offset(int dx, int dy);
    bool contains(int x, int y) const;
    bool intersects(const RECT& r) const;
    bool operator==(const Region& o) const;

    // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF of a and b (RGN_COPY gives a).
    static Region combine(const Region& a, const Region& b, int mode);
    void intersect(const Region& o) { *this = combine(*this, o, 1); }
    void intersectRect(const RECT& r);

    // The rectangles of the band containing row y, as [*first, *last). hint speeds up rows visited in
    // increasing order; start it at 0.
    void row(int y, size_t& hint, const RECT** first, const RECT** last) const;

private:
    void updateBox();

    RectList rects_;
    RECT box_{0, 0, 0, 0};
};

}  // namespace plat::gdi
