// SolidAreas: single-colour rectangles of a surface with the holes later writes made in them.
#include "gdi/SolidAreas.h"

#include <algorithm>

#include "gdi/GdiState.h"

namespace plat::gdi {

SolidAreas SolidAreas::instance_;

namespace {

long Pixels(const RECT& r) { return long(r.right - r.left) * long(r.bottom - r.top); }

bool Inside(const RECT& in, const RECT& out) {
    return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
}

RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT Intersection(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Worth keeping: large enough, and not a line one pixel high or wide (its pixels are seldom filled again).
bool Worth(const RECT& r) {
    return r.right - r.left >= 2 && r.bottom - r.top >= 2 && Pixels(r) >= SolidAreas::kMinArea;
}

}  // namespace

bool SolidAreas::keep(HDC dc, const Surface* s) {
    if (!enabled_ || !dc || !s || !s->bits || dcCount_ == kMaxDCs) return false;
    if (dcCount_ > 0 && (s->bits != bits_ || s->width != width_ || s->height != height_ || s->stride != stride_))
        return false;
    if (dcCount_ == 0) {
        bits_ = s->bits;
        width_ = s->width;
        height_ = s->height;
        stride_ = s->stride;
        count_ = 0;
    }
    dcs_[dcCount_++] = dc;
    return true;
}

void SolidAreas::release(HDC dc) {
    for (int i = 0; i < dcCount_; ++i) {
        if (dcs_[i] != dc) continue;
        dcs_[i] = dcs_[--dcCount_];
        // Once the DC is gone others may write the surface: what was learnt no longer holds.
        count_ = 0;
        if (dcCount_ == 0) bits_ = nullptr;
        return;
    }
}

void SolidAreas::forget(const uint32_t* bits) {
    if (bits == bits_) count_ = 0;
}

bool SolidAreas::enable(bool on) {
    const bool was = enabled_;
    enabled_ = on;
    if (!on) count_ = 0;
    return was;
}

inline const SolidAreas::Area* SolidAreas::holding(const RECT& box) const {
    if (count_ == 0 || !Inside(box, bounds_)) return nullptr;
    // Where areas overlap, those of another colour have a hole there (a later area cuts the earlier
    // ones first), so the first area holding the box without a hole in it tells the colour.
    for (int i = 0; i < count_; ++i) {
        const Area& k = areas_[i];
        if (!Inside(box, k.r)) continue;
        if (k.holes == 0 || !Overlaps(box, k.holeBox)) return &k;
        int j = 0;
        while (j < k.holes && !Overlaps(box, k.hole[j])) ++j;
        if (j == k.holes) return &k;
    }
    return nullptr;
}

bool SolidAreas::fill(const Surface& s, const Region& clip, const RECT& r, uint32_t px, int rop2) {
    if (s.bits != bits_) return false;
    if (s.width != width_ || s.height != height_ || s.stride != stride_) {
        // The surface changed under the DCs: nothing known holds.
        count_ = 0;
        return false;
    }
    // The pixels the fill may write: the rectangle cut to the clip's box (all of them under a
    // rectangular clip).
    const RECT a = Intersection(r, clip.box());
    if (a.left >= a.right || a.top >= a.bottom) return false;
    const bool copy = rop2 == R2_COPYPEN && enabled_;
    if (copy) {
        const Area* k = holding(a);
        if (k && k->px == px) return true;
    }
    if (count_ > 0 && Overlaps(a, bounds_)) cut(a);
    if (copy && clip.rects().size() == 1 && Worth(a)) add(a, px);
    return false;
}

bool SolidAreas::holds(const Surface& s, const RECT& box, uint32_t* px) const {
    if (!knows(s) || !enabled_) return false;
    const Area* k = holding(box);
    if (k) *px = k->px;
    return k != nullptr;
}

void SolidAreas::cut(const RECT& box) {
    // Downwards, so that an area removed (the last one moved into its place) or pieces added at the end
    // are not visited again; pieces never touch the box anyway.
    const int before = count_;
    bool changed = false;
    for (int i = count_ - 1; i >= 0; --i) {
        const RECT& k = areas_[i].r;
        if (!Overlaps(box, k)) continue;
        if (Inside(k, box)) {
            remove(i);
            changed = true;
        } else {
            changed |= punch(i, Intersection(box, k));
        }
    }
    if (changed || count_ != before) updateBounds();
}

bool SolidAreas::punch(int i, const RECT& h) {
    Area& k = areas_[i];
    if (k.holes > 0 && Overlaps(h, k.holeBox))
        for (int j = 0; j < k.holes; ++j)
            if (Inside(h, k.hole[j])) return false;
    if (k.holes < kMaxHoles) {
        k.holeBox = k.holes == 0 ? h : Union(k.holeBox, h);
        k.hole[k.holes++] = h;
        return false;
    }
    // No room for another hole: the area gives way to its largest rectangles clear of all its holes,
    // the full-width parts above and below their box and the full-height parts left and right of it.
    const RECT u = Union(k.holeBox, h), r = k.r;
    const uint32_t px = k.px;
    remove(i);
    const RECT parts[4] = {{r.left, r.top, r.right, u.top},
                           {r.left, u.bottom, r.right, r.bottom},
                           {r.left, r.top, u.left, r.bottom},
                           {u.right, r.top, r.right, r.bottom}};
    for (const RECT& p : parts)
        if (p.left < p.right && p.top < p.bottom && Worth(p)) add(p, px);
    return true;
}

void SolidAreas::add(const RECT& r, uint32_t px) {
    // When every place is taken the smallest area goes, unless r is smaller still.
    int at = count_;
    if (count_ == kMaxAreas) {
        at = 0;
        for (int i = 1; i < count_; ++i)
            if (Pixels(areas_[i].r) < Pixels(areas_[at].r)) at = i;
        if (Pixels(areas_[at].r) >= Pixels(r)) return;
    } else {
        ++count_;
    }
    Area& k = areas_[at];
    k.r = r;
    k.px = px;
    k.holes = 0;
    bounds_ = count_ == 1 ? r : Union(bounds_, r);
}

void SolidAreas::remove(int i) {
    if (i != --count_) areas_[i] = areas_[count_];
}

void SolidAreas::updateBounds() {
    if (count_ == 0) return;
    bounds_ = areas_[0].r;
    for (int i = 1; i < count_; ++i) bounds_ = Union(bounds_, areas_[i].r);
}

bool UseSolidAreas(bool on) { return SolidAreas::get().enable(on); }

void KeepSolidAreas(HDC dc) {
    DeviceContext* d = GdiState::get().dc(dc);
    if (d && !d->isMemory()) SolidAreas::get().keep(dc, d->surface);
}

void SurfaceWritten(const Surface* s) {
    if (s) SolidAreas::get().forget(s->bits);
}

}  // namespace plat::gdi
