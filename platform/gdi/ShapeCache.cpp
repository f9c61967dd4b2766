// ShapeCache: round shapes rasterised once per size.
#include "gdi/ShapeCache.h"

#include <vector>

#include "gdi/Raster.h"

namespace plat::gdi {

// The reference points into one of eight slots replaced in turn; a hit does not renew its slot, so
// the eighth miss after a shape was stored overwrites it.
const ShapeCache::Shape& ShapeCache::get(int w, int h, int ew, int eh, int penWidth) {
    // Clamped before the search, so widths 0 and 1 share one entry.
    if (penWidth < 1) penWidth = 1;
    // Unused entries hold w = -1, which no real box width matches.
    for (const Entry& e : entries_)
        if (e.w == w && e.h == h && e.ew == ew && e.eh == eh && e.pen == penWidth) return e.shape;
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e = Entry{w, h, ew, eh, penWidth, {}};
    std::vector<RowRange> rows;
    ShapeRows(0, 0, w, h, ew, eh, rows);
    Shape& s = e.shape;
    if (penWidth == 1) {
        ShapeBoundary(rows, 0, s.outline);
    } else {
        SpanSet edge;
        ShapeBoundary(rows, 0, edge);
        edge.normalize();
        const PenTip& tip = PenTipFor(penWidth);
        s.outline.stamp(edge, tip.dy0, tip.lo, tip.hi);
    }
    s.outline.normalize();
    ShapeAll(rows, 0, s.inside);
    s.inside.subtract(s.outline);
    return s;
}

}  // namespace plat::gdi
