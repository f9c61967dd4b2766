#include "shell/SolidRects.h"

namespace plat::shell {

void SolidRects::Add(const RECT& rc, COLORREF color) {
    // As FillRect, an empty or inverted rectangle fills nothing.
    if (rc.right <= rc.left || rc.bottom <= rc.top) return;
    if (count_ == kMax) Flush();
    const COLOR16 r = COLOR16(GetRValue(color) << 8), g = COLOR16(GetGValue(color) << 8),
                  b = COLOR16(GetBValue(color) << 8);
    const ULONG i = ULONG(count_) * 2;
    vertex_[i] = TRIVERTEX{rc.left, rc.top, r, g, b, 0};
    vertex_[i + 1] = TRIVERTEX{rc.right, rc.bottom, r, g, b, 0};
    mesh_[count_++] = GRADIENT_RECT{i, i + 1};
}

void SolidRects::Flush() {
    if (count_ == 0) return;
    GradientFill(dc_, vertex_, ULONG(count_) * 2, mesh_, ULONG(count_), GRADIENT_FILL_RECT_V);
    count_ = 0;
}

}  // namespace plat::shell
