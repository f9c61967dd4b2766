// SolidAreas: single-colour rectangles of a surface with the holes later writes made in them.
#include "gdi/SolidAreas.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gdi/GdiState.h"

namespace plat::gdi {

SolidAreas SolidAreas::instance_;

namespace {

long Pixels(const RECT& r) { return long(r.right - r.left) * long(r.bottom - r.top); }

bool Inside(const RECT& in, const RECT& out) {
    return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
}

LONG Min(LONG a, LONG b) { return a < b ? a : b; }
LONG Max(LONG a, LONG b) { return a < b ? b : a; }

RECT Union(const RECT& a, const RECT& b) {
    return {Min(a.left, b.left), Min(a.top, b.top), Max(a.right, b.right), Max(a.bottom, b.bottom)};
}

RECT Intersection(const RECT& a, const RECT& b) {
    return {Max(a.left, b.left), Max(a.top, b.top), Min(a.right, b.right), Min(a.bottom, b.bottom)};
}

// Worth keeping: large enough, and not a line one pixel high or wide (its pixels are seldom filled again).
bool Worth(const RECT& r) {
    return r.right - r.left >= 2 && r.bottom - r.top >= 2 && Pixels(r) >= SolidAreas::kMinArea;
}

// Whether any lane of a compare result (every lane all ones or all zeros) is set.
template <class V>
bool AnyLane(V m) {
#if defined(__SSE2__)
    return _mm_movemask_epi8(__m128i(m)) != 0;
#else
    using Halves = uint64_t __attribute__((vector_size(16)));
    const Halves h = Halves(m);
    return (h[0] | h[1]) != 0;
#endif
}

}  // namespace

inline SolidAreas::Box16 SolidAreas::Spread(const RECT& box) {
    // The holes lie inside the surface, so a coordinate beyond 16 bits compares with them as its
    // saturated value does.
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&box));
    const __m128i p = _mm_packs_epi32(v, v);
    const __m128i d = _mm_unpacklo_epi16(p, p);  // each coordinate in two lanes
    return {Lanes16(_mm_shuffle_epi32(d, 0x00)), Lanes16(_mm_shuffle_epi32(d, 0x55)),
            Lanes16(_mm_shuffle_epi32(d, 0xAA)), Lanes16(_mm_shuffle_epi32(d, 0xFF))};
#else
    const auto sat = [](LONG v) { return int16_t(std::clamp<LONG>(v, INT16_MIN, INT16_MAX)); };
    const Lanes16 zero{};
    return {zero + sat(box.left), zero + sat(box.top), zero + sat(box.right), zero + sat(box.bottom)};
#endif
}

inline bool SolidAreas::Area::holeMeets(const Box16& b) const {
    Lanes16 m = (right[0] > b.left) & (b.right > left[0]) & (bottom[0] > b.top) & (b.bottom > top[0]);
    if (holes > 8) m |= (right[1] > b.left) & (b.right > left[1]) & (bottom[1] > b.top) & (b.bottom > top[1]);
    return AnyLane(m);
}

inline bool SolidAreas::Area::holeContains(const Box16& b) const {
    // A lane clear of every "sticks out" compare holds a hole containing the box.
    Lanes16 out = (left[0] > b.left) | (top[0] > b.top) | (b.right > right[0]) | (b.bottom > bottom[0]);
    if (holes > 8) out &= (left[1] > b.left) | (top[1] > b.top) | (b.right > right[1]) | (b.bottom > bottom[1]);
    return AnyLane(~out);
}

void SolidAreas::Area::clearHoles() {
    holes = 0;
    const Lanes16 low = Lanes16{} + int16_t(INT16_MIN), high = Lanes16{} + int16_t(INT16_MAX);
    left[0] = left[1] = top[0] = top[1] = high;
    right[0] = right[1] = bottom[0] = bottom[1] = low;
}

inline void SolidAreas::Area::addHole(const RECT& h) {
    holeBox = holes == 0 ? h : Union(holeBox, h);
    const int g = holes >> 3, j = holes & 7;
    left[g][j] = int16_t(h.left);
    top[g][j] = int16_t(h.top);
    right[g][j] = int16_t(h.right);
    bottom[g][j] = int16_t(h.bottom);
    ++holes;
}

bool SolidAreas::keep(HDC dc, const Surface* s) {
    if (!enabled_ || !dc || !s || !s->bits || dcCount_ == kMaxDCs) return false;
    if (s->width > kMaxSide || s->height > kMaxSide) return false;
    if (dcCount_ > 0 && (s->bits != bits_ || s->width != width_ || s->height != height_ || s->stride != stride_))
        return false;
    if (dcCount_ == 0) {
        bits_ = s->bits;
        width_ = s->width;
        height_ = s->height;
        stride_ = s->stride;
        clear();
    }
    dcs_[dcCount_++] = dc;
    return true;
}

void SolidAreas::release(HDC dc) {
    for (int i = 0; i < dcCount_; ++i) {
        if (dcs_[i] != dc) continue;
        dcs_[i] = dcs_[--dcCount_];
        // Once the DC is gone others may write the surface: what was learnt no longer holds.
        clear();
        if (dcCount_ == 0) bits_ = nullptr;
        return;
    }
}

void SolidAreas::forget(const uint32_t* bits) {
    if (bits == bits_) clear();
}

bool SolidAreas::enable(bool on) {
    const bool was = enabled_;
    enabled_ = on;
    if (!on) clear();
    return was;
}

inline const SolidAreas::Area* SolidAreas::holding(const RECT& box, const Box16& b, const uint32_t* px) const {
    // Where areas overlap, those of another colour have a hole there (a later area cuts the earlier
    // ones first): the pixels known to areas of different colours are apart, so at most one colour
    // holds the box, and when the colour asked for is given only areas of that colour need a look.
    for (int i = 0; i < count_; ++i) {
        const Area& k = areas_[i];
        if ((px && k.px != *px) || !Inside(box, k.r)) continue;
        if (k.holes == 0 || !Overlaps(box, k.holeBox) || !k.holeMeets(b)) return &k;
    }
    return nullptr;
}

bool SolidAreas::fillAreas(const Surface& s, const Region& clip, const RECT& r, uint32_t px, int rop2) {
    if (s.bits != bits_) return false;
    if (s.width != width_ || s.height != height_ || s.stride != stride_) {
        // The surface changed under the DCs: nothing known holds.
        clear();
        return false;
    }
    // The pixels the fill may write: the rectangle cut to the clip's box (all of them under a
    // rectangular clip).
    const RECT a = Intersection(r, clip.box());
    if (a.left >= a.right || a.top >= a.bottom) return false;
    const bool copy = rop2 == R2_COPYPEN && enabled_;
    if (count_ > 0 && Overlaps(a, bounds_)) {
        // Inside the last held box the answer is its colour; a box of another colour there is painted.
        const bool inHeld = copy && Inside(a, held_);
        if (inHeld && heldPx_ == px) return true;
        const Box16 b = Spread(a);
        if (copy && !inHeld && Inside(a, bounds_) && holding(a, b, &px)) {
            held_ = a;
            heldPx_ = px;
            return true;
        }
        cut(a, b);
    }
    if (!copy || clip.rects().size() != 1 || !Worth(a)) return false;
    // Areas lie inside the surface (hole coordinates rely on it); a clip inside the surface keeps a.
    const RECT k = Intersection(a, {0, 0, width_, height_});
    if (Worth(k)) add(k, px);
    return false;
}

bool SolidAreas::holds(const Surface& s, const RECT& box, uint32_t* px) const {
    if (!knows(s) || !enabled_) return false;
    if (Inside(box, held_)) {
        *px = heldPx_;
        return true;
    }
    if (!Inside(box, bounds_)) return false;
    const Area* k = holding(box, Spread(box), nullptr);
    if (!k) return false;
    held_ = box;
    heldPx_ = *px = k->px;
    return true;
}

void SolidAreas::cut(const RECT& box) { cut(box, Spread(box)); }

__attribute__((always_inline)) inline void SolidAreas::cut(const RECT& box, const Box16& b) {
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
        } else if (Inside(box, k)) {
            changed |= punch(i, box, b);
        } else {
            const RECT h = Intersection(box, k);
            changed |= punch(i, h, Spread(h));
        }
    }
    if (changed || count_ != before) updateBounds();
}

__attribute__((always_inline)) inline bool SolidAreas::punch(int i, const RECT& h, const Box16& b) {
    Area& k = areas_[i];
    if (k.holes > 0 && Overlaps(h, k.holeBox) && k.holeContains(b)) return false;
    if (k.holes < kMaxHoles) {
        k.addHole(h);
        if (Overlaps(h, held_)) held_ = {};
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
        held_ = {};  // the area holding it may be the one that gives way
    } else {
        ++count_;
    }
    Area& k = areas_[at];
    k.r = r;
    k.px = px;
    k.clearHoles();
    bounds_ = count_ == 1 ? r : Union(bounds_, r);
}

void SolidAreas::clear() {
    count_ = 0;
    held_ = {};
}

void SolidAreas::remove(int i) {
    held_ = {};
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
