/*
 * Batches flat fills into one gradient call, flushing early when the arrays are full.
 */
#include "shell/SolidRects.h"

#include "shell/ShellPaint.h"

namespace plat::shell {

void SolidRects::Add(const RECT& rc, COLORREF color) {
    // As FillRect, an empty or inverted rectangle fills nothing.
    if (rc.right <= rc.left || rc.bottom <= rc.top) return;
    if (count_ == kMax) Flush();
    // Each rectangle owns two vertices: the third (count_ 2) uses 4 and 5. Flush resets count_, so
    // the index is taken after it.
    const ULONG i = ULONG(count_) * 2;
    vertex_[i] = VertexOf(rc.left, rc.top, color);
    vertex_[i + 1] = VertexOf(rc.right, rc.bottom, color);
    mesh_[count_++] = GRADIENT_RECT{i, i + 1};
}

void SolidRects::Flush() {
    if (count_ == 0) return;
    GradientFill(dc_, vertex_, ULONG(count_) * 2, mesh_, ULONG(count_), GRADIENT_FILL_RECT_V);
    count_ = 0;
}

}  // namespace plat::shell
