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

using Lanes = int16_t __attribute__((vector_size(16)));

constexpr int16_t kN = INT16_MAX;
constexpr Lanes kNothing{kN, kN, kN, kN, kN, kN, kN, kN};

long Pixels(const RECT& r) { return long(r.right - r.left) * long(r.bottom - r.top); }

// Worth keeping: large enough, and not a line one pixel high or wide (its pixels are seldom filled again).
bool Worth(const RECT& r) {
    return r.right - r.left >= 2 && r.bottom - r.top >= 2 && Pixels(r) >= SolidAreas::kMinArea;
}

// One bit per byte of a compare result (every lane all ones or all zeros): two per 16-bit lane.
inline unsigned Bits(Lanes m) {
#if defined(__SSE2__)
    return unsigned(_mm_movemask_epi8(__m128i(m)));
#else
    unsigned r = 0;
    for (int i = 0; i < 8; ++i) r |= (m[i] ? 3u : 0u) << (2 * i);
    return r;
#endif
}

// Whether any lane of a compare result is set.
inline bool AnyLane(Lanes m) { return Bits(m) != 0; }

#if defined(__SSE2__)
inline Lanes VMax(Lanes a, Lanes b) { return Lanes(_mm_max_epi16(__m128i(a), __m128i(b))); }
inline Lanes VMin(Lanes a, Lanes b) { return Lanes(_mm_min_epi16(__m128i(a), __m128i(b))); }
#else
inline Lanes VMax(Lanes a, Lanes b) { return a > b ? a : b; }
inline Lanes VMin(Lanes a, Lanes b) { return a < b ? a : b; }
#endif

inline Lanes ToBox(const RECT& r) {
    constexpr Lanes kNeg{0, 0, -1, -1, 0, 0, -1, -1};
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&r));
    const Lanes p = VMax(Lanes(_mm_packs_epi32(v, v)), Lanes{} - kN);
#else
    const auto sat = [](LONG v) { return int16_t(std::clamp<LONG>(v, -kN, kN)); };
    const Lanes p{sat(r.left), sat(r.top), sat(r.right), sat(r.bottom),
                  sat(r.left), sat(r.top), sat(r.right), sat(r.bottom)};
#endif
    return (p ^ kNeg) - kNeg;
}

inline RECT ToRect(Lanes b) { return {b[0], b[1], -b[2], -b[3]}; }

// Lane masks of the box in the low half (bits of Bits) and of both halves.
constexpr unsigned kLow = 0xFF, kLowXY = 0x0F;

// Whether the box in the low half is not empty: left < right and top < bottom.
inline bool NotEmpty(Lanes a) {
    const Lanes swapped = __builtin_shufflevector(a, a, 2, 3, 0, 1, 6, 7, 4, 5);
    return (Bits(a < -swapped) & kLowXY) == kLowXY;
}

// Whether box a lies inside box k (low halves).
inline bool Within(Lanes a, Lanes k) { return (Bits(k > a) & kLow) == 0; }

inline bool Meets(Lanes a, Lanes b) { return NotEmpty(VMax(a, b)); }

// Compare results of two vectors of two boxes each, every lane all ones or all zeros: bit i set when
// every lane of box i is set.
inline unsigned AllLanes(Lanes m0, Lanes m1) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_packs_epi16(__m128i(m0), __m128i(m1));
    return unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(bytes, _mm_set1_epi32(-1)))));
#else
    unsigned r = 0;
    for (int i = 0; i < 4; ++i) {
        const Lanes m = i < 2 ? m0 : m1;
        const int at = (i & 1) * 4;
        if (m[at] && m[at + 1] && m[at + 2] && m[at + 3]) r |= 1u << i;
    }
    return r;
#endif
}

// The compare that holds in every lane of a box that is not empty (the four lanes say the same two
// things twice).
inline Lanes NotEmptyLanes(Lanes a) { return a < -__builtin_shufflevector(a, a, 2, 3, 0, 1, 6, 7, 4, 5); }

inline Lanes Lane(Lanes b, int16_t i) { return Lanes{} + b[i]; }

}  // namespace

inline SolidAreas::Box16 SolidAreas::Spread(Box box) {
    return {Lane(box, 0), Lane(box, 1), -Lane(box, 2), -Lane(box, 3)};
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
    holeBox = kNothing;
    const Lanes16 low = Lanes16{} + int16_t(INT16_MIN), high = Lanes16{} + int16_t(INT16_MAX);
    left[0] = left[1] = top[0] = top[1] = high;
    right[0] = right[1] = bottom[0] = bottom[1] = low;
}

inline void SolidAreas::Area::addHole(Box h) {
    holeBox = VMin(holeBox, h);
    const int g = holes >> 3, j = holes & 7;
    left[g][j] = h[0];
    top[g][j] = h[1];
    right[g][j] = int16_t(-h[2]);
    bottom[g][j] = int16_t(-h[3]);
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
        surface_ = ToBox({0, 0, width_, height_});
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

inline const SolidAreas::Area* SolidAreas::holding(Box box, const uint32_t* px) const {
    // Where areas overlap, those of another colour have a hole there (a later area cuts the earlier
    // ones first): the pixels known to areas of different colours are apart, so at most one colour
    // holds the box, and when the colour asked for is given only areas of that colour need a look.
    const unsigned in = containing(box);
    if (!in) return nullptr;
    Box16 b;
    bool spread = false;
    for (unsigned m = in; m; m &= m - 1) {
        const Area& k = areas_[__builtin_ctz(m)];
        if (px && k.px != *px) continue;
        if (k.holes == 0 || !Meets(box, k.holeBox)) return &k;
        if (!spread) {
            b = Spread(box);
            spread = true;
        }
        if (!k.holeMeets(b)) return &k;
    }
    return nullptr;
}

bool SolidAreas::fillAreas(const Surface& s, const Region& clip, const RECT& r, uint32_t px, int rop2) {
    if (s.bits != bits_) return false;
    if (s.width != width_ || s.height != height_ || s.stride != stride_) {
        surfaceChanged();
        return false;
    }
    // The pixels the fill may write: the rectangle cut to the clip's box (all of them under a
    // rectangular clip).
    const Box a = VMax(ToBox(r), ToBox(clip.box()));
    if (!NotEmpty(a)) return false;
    // Inside the last held box a fill of its colour changes nothing (switched off, nothing is held).
    if (rop2 == R2_COPYPEN && heldPx_ == px && Within(a, held_)) return true;
    return fillKnown(clip, a, px, rop2);
}

void SolidAreas::surfaceChanged() {
    // The surface changed under the DCs: nothing known holds.
    clear();
}

bool SolidAreas::fillKnown(const Region& clip, Box a, uint32_t px, int rop2) {
    const bool copy = rop2 == R2_COPYPEN && enabled_;
    if (Meets(a, bounds_)) {
        // Inside the last held box (of another colour, or fillAreas had left it out) a is painted.
        if (copy && !Within(a, held_) && Within(a, bounds_)) {
            if (const Area* k = holding(a, &px)) {
                hold(*k, a);
                return true;
            }
        }
        cut(a);
    }
    if (!copy || clip.rects().size() != 1) return false;
    const RECT k = ToRect(VMax(a, surface_));
    // Areas lie inside the surface (hole coordinates rely on it); a clip inside the surface keeps a.
    if (Worth(k)) add(k, px);
    return false;
}

bool SolidAreas::holds(const Surface& s, const RECT& box, uint32_t* px) const {
    if (!knows(s) || !enabled_) return false;
    const Box b = ToBox(box);
    if (Within(b, held_)) {
        *px = heldPx_;
        return true;
    }
    if (!Within(b, bounds_)) return false;
    const Area* k = holding(b, nullptr);
    if (!k) return false;
    hold(*k, b);
    *px = k->px;
    return true;
}

void SolidAreas::writtenBox(const RECT& box) {
    const Box b = ToBox(box);
    if (Meets(b, bounds_)) cut(b);
}

inline unsigned SolidAreas::meeting(Box box) const {
    return AllLanes(NotEmptyLanes(VMax(box, rects_[0])), NotEmptyLanes(VMax(box, rects_[1])));
}

inline unsigned SolidAreas::within(Box box) const {
    return AllLanes(box <= rects_[0], box <= rects_[1]);
}

inline unsigned SolidAreas::containing(Box box) const {
    return AllLanes(rects_[0] <= box, rects_[1] <= box);
}

inline SolidAreas::Box SolidAreas::rectOf(int i) const {
    const Box k = rects_[i >> 1];
    return (i & 1) ? __builtin_shufflevector(k, k, 4, 5, 6, 7, 4, 5, 6, 7) : __builtin_shufflevector(k, k, 0, 1, 2, 3, 0, 1, 2, 3);
}

inline void SolidAreas::hold(const Area& k, Box box) const {
    // An area without holes holds all of its rectangle.
    held_ = k.holes == 0 ? rectOf(int(&k - areas_)) : box;
    heldPx_ = k.px;
}

void SolidAreas::cut(Box box) {
    const unsigned meets = meeting(box);
    if (!meets) return;
    const unsigned inside = within(box);
    if ((meets & (meets - 1)) == 0 && !(inside & meets)) {
        // The common case, one area met and not covered: one hole, or pieces that do not meet the box.
        const int i = __builtin_ctz(meets);
        if (punch(i, VMax(box, rectOf(i)))) updateBounds();
        return;
    }
    cutAll(box, meets, inside);
}

void SolidAreas::cutAll(Box box, unsigned meets, unsigned inside) {
    // Downwards, so that an area removed (the last one moved into its place) or pieces added at the end
    // are not visited again; pieces never touch the box anyway. The areas below the one looked at stay
    // where they are, so which of them the box meets is worked out once.
    // An area that gives way to pieces may be followed by a piece taking the place of a smaller area
    // below it; pieces never meet the box, so the masks are worked out again then.
    const int before = count_;
    bool changed = false;
    for (int i = count_ - 1; i >= 0; --i) {
        if (!(meets >> i & 1)) continue;
        if (inside >> i & 1) {
            remove(i);
            changed = true;
            continue;
        }
        if (punch(i, VMax(box, rectOf(i)))) {
            changed = true;
            meets = meeting(box);
            inside = within(box);
        }
    }
    if (changed || count_ != before) updateBounds();
}

inline bool SolidAreas::punch(int i, Box h) {
    Area& k = areas_[i];
    if (k.holes > 0 && Meets(h, k.holeBox) && k.holeContains(Spread(h))) return false;
    if (k.holes < kMaxHoles) {
        k.addHole(h);
        if (Meets(h, held_)) held_ = kNothing;
        return false;
    }
    giveWay(i, h);
    return true;
}

void SolidAreas::giveWay(int i, Box h) {
    // No room for another hole: the area gives way to its largest rectangles clear of all its holes,
    // the full-width parts above and below their box and the full-height parts left and right of it.
    const Area& k = areas_[i];
    const RECT u = ToRect(VMin(k.holeBox, h)), r = k.r;
    const uint32_t px = k.px;
    remove(i);
    const RECT parts[4] = {{r.left, r.top, r.right, u.top},
                           {r.left, u.bottom, r.right, r.bottom},
                           {r.left, r.top, u.left, r.bottom},
                           {u.right, r.top, r.right, r.bottom}};
    for (const RECT& p : parts)
        if (p.left < p.right && p.top < p.bottom && Worth(p)) add(p, px);
}

void SolidAreas::add(const RECT& r, uint32_t px) {
    // When every place is taken the smallest area goes, unless r is smaller still.
    int at = count_;
    if (count_ == kMaxAreas) {
        at = 0;
        for (int i = 1; i < count_; ++i)
            if (Pixels(areas_[i].r) < Pixels(areas_[at].r)) at = i;
        if (Pixels(areas_[at].r) >= Pixels(r)) return;
        held_ = kNothing;  // the area holding it may be the one that gives way
    } else {
        ++count_;
    }
    Area& k = areas_[at];
    k.r = r;
    k.px = px;
    k.clearHoles();
    const Box b = ToBox(r);
    Box& pair = rects_[at >> 1];
    pair = (at & 1) ? __builtin_shufflevector(pair, b, 0, 1, 2, 3, 8, 9, 10, 11)
                    : __builtin_shufflevector(pair, b, 8, 9, 10, 11, 4, 5, 6, 7);
    bounds_ = VMin(bounds_, b);
}

void SolidAreas::clear() {
    count_ = 0;
    held_ = kNothing;
    bounds_ = kNothing;
    rects_[0] = rects_[1] = kNothing;
}

void SolidAreas::remove(int i) {
    held_ = kNothing;
    const int last = --count_;
    Box& from = rects_[last >> 1];
    const Box moved = (last & 1) ? __builtin_shufflevector(from, from, 4, 5, 6, 7, 4, 5, 6, 7) : from;
    from = (last & 1) ? __builtin_shufflevector(from, kNothing, 0, 1, 2, 3, 8, 9, 10, 11)
                      : __builtin_shufflevector(from, kNothing, 8, 9, 10, 11, 4, 5, 6, 7);
    if (i == last) return;
    areas_[i] = areas_[last];
    Box& to = rects_[i >> 1];
    to = (i & 1) ? __builtin_shufflevector(to, moved, 0, 1, 2, 3, 8, 9, 10, 11)
                 : __builtin_shufflevector(to, moved, 8, 9, 10, 11, 4, 5, 6, 7);
}

void SolidAreas::updateBounds() {
    const Box m = VMin(rects_[0], rects_[1]);
    bounds_ = VMin(m, __builtin_shufflevector(m, m, 4, 5, 6, 7, 0, 1, 2, 3));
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
