// A paint DC's record of the solid areas it filled.
#include "gdi/SolidAreas.h"

#include <algorithm>

namespace plat::gdi {

namespace {

bool Meets(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Contains(const RECT& a, const RECT& r) {
    return a.left <= r.left && a.top <= r.top && r.right <= a.right && r.bottom <= a.bottom;
}

long Pixels(const RECT& r) { return long(r.right - r.left) * long(r.bottom - r.top); }

// Calls out(piece) for the (at most four) pieces of s outside a, which meets it: the bands above and below
// a across s, then the parts left and right of a in a's rows.
template <class Out>
void Minus(const RECT& s, const RECT& a, Out&& out) {
    if (s.top < a.top) out(RECT{s.left, s.top, s.right, a.top});
    if (a.bottom < s.bottom) out(RECT{s.left, a.bottom, s.right, s.bottom});
    const LONG top = std::max(s.top, a.top), bottom = std::min(s.bottom, a.bottom);
    if (s.left < a.left) out(RECT{s.left, top, a.left, bottom});
    if (a.right < s.right) out(RECT{a.right, top, s.right, bottom});
}

}  // namespace

int SolidAreas::pending(const RECT& r, uint32_t v, RECT* out) const {
    // kKept areas cut a rectangle into at most 4^kKept pieces.
    static_assert(kMaxPieces >= 4 * 4 && kKept == 2);
    // Most fills of a paint land inside an area already holding their value (a cell erased again).
    for (int k = 0; k < count_; ++k)
        if (areas_[k].v == v && Contains(areas_[k].r, r)) return 0;
    out[0] = r;
    int n = 1;
    for (int k = 0; k < count_ && n > 0; ++k) {
        const Area& a = areas_[k];
        if (a.v != v) continue;
        RECT cut[kMaxPieces];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            if (Meets(out[i], a.r))
                Minus(out[i], a.r, [&](const RECT& p) { cut[m++] = p; });
            else
                cut[m++] = out[i];
        }
        std::copy(cut, cut + m, out);
        n = m;
    }
    return n;
}

void SolidAreas::forget(const RECT& area) {
    Area left[kKept * 4];
    int n = 0;
    bool met = false;
    for (int k = 0; k < count_; ++k) {
        const Area& a = areas_[k];
        if (!Meets(a.r, area)) {
            left[n++] = a;
            continue;
        }
        met = true;
        Minus(a.r, area, [&](const RECT& p) { left[n++] = {p, a.v}; });
    }
    if (met) keepLargest(left, n);
}

void SolidAreas::filled(const RECT& r, uint32_t v) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    Area all[kKept + 1];
    std::copy(areas_, areas_ + count_, all);
    all[count_] = {r, v};
    keepLargest(all, count_ + 1);
}

void SolidAreas::keepLargest(const Area* from, int n) {
    // The largest and the second largest, in one pass, each area measured once.
    int first = -1, second = -1;
    long firstSize = -1, secondSize = -1;
    for (int i = 0; i < n; ++i) {
        const long size = Pixels(from[i].r);
        if (size > firstSize) {
            second = first;
            secondSize = firstSize;
            first = i;
            firstSize = size;
        } else if (size > secondSize) {
            second = i;
            secondSize = size;
        }
    }
    count_ = 0;
    if (first >= 0) areas_[count_++] = from[first];
    if (second >= 0) areas_[count_++] = from[second];
}

}  // namespace plat::gdi
