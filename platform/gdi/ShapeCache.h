// ShapeCache: the outline and inside pixels of the last few round shapes drawn, relative to their box.
#pragma once

#include <array>
#include <cstddef>

#include "gdi/SpanSet.h"

namespace plat::gdi {

// Round rectangles and ellipses are rasterised row by row (square roots, a pen tip stamped along the
// boundary, a sort); the same shape comes back on every repaint (a round button), so its pixels are
// kept for the next time. The pixels depend only on the sizes, never on where the box is.
class ShapeCache {
public:
    struct Shape {
        SpanSet outline;  // the pen's pixels
        SpanSet inside;   // the brush's pixels (none of the outline)
    };

    // The shape of a w x h box with corner ellipses ew x eh (ew = w and eh = h for an ellipse),
    // outlined with a solid pen of penWidth pixels (1 for any thinner pen), with its box at 0, 0.
    const Shape& get(int w, int h, int ew, int eh, int penWidth);

private:
    struct Entry {
        int w = -1, h = 0, ew = 0, eh = 0, pen = 0;
        Shape shape;
    };
    std::array<Entry, 8> entries_;
    size_t next_ = 0;  // the entry replaced next
};

}  // namespace plat::gdi
