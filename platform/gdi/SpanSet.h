// SpanSet: a set of pixels collected as horizontal spans, so a primitive paints each pixel exactly once.
#pragma once

#include <vector>

#include "base/InlineVector.h"
#include "base/wintypes.h"

namespace plat::gdi {

struct Span {
    int y, x0, x1;  // pixels x0 .. x1-1 of row y
};

class SpanSet {
public:
    void clear() {
        spans_.clear();
        sorted_ = true;
        boundsValid_ = false;
    }
    bool empty() const { return spans_.empty(); }
    void add(int y, int x0, int x1);
    // Adds one pixel, extending the last span when the pixel continues it (lines add pixels in order).
    void addPixel(int x, int y);
    // Sorts by row and x and merges overlapping or touching spans.
    void normalize();
    // Removes the pixels of o (normalizes both).
    void subtract(SpanSet& o);
    // Every span grown by a brush shape given as per-row extents: rows dy0.., [x + lo[i], x + hi[i]].
    void stamp(const SpanSet& src, int dy0, const std::vector<int>& lo, const std::vector<int>& hi);
    // Most primitives give a handful of spans: kept inline up to 16.
    using Spans = InlineVector<Span, 16>;
    const Spans& spans() const { return spans_; }
    // The box of the set's pixels (inverted when the set is empty); worked out again only after a change,
    // so a set that is drawn again and again (a cached shape) is measured once.
    RECT bounds() const;

private:
    Spans spans_;
    bool sorted_ = true;
    mutable bool boundsValid_ = false;
    mutable RECT bounds_{};
};

}  // namespace plat::gdi
