// Banded rectangle region: construction, combination and queries.
#include "gdi/Region.h"

#include <algorithm>
#include <vector>

namespace plat::gdi {
namespace {

struct Span {
    LONG x0, x1;  // [x0, x1)
};

bool opKeeps(int mode, bool inA, bool inB) {
    switch (mode) {
    case 1: return inA && inB;   // RGN_AND
    case 2: return inA || inB;   // RGN_OR
    case 3: return inA != inB;   // RGN_XOR
    case 4: return inA && !inB;  // RGN_DIFF
    default: return inA;         // RGN_COPY
    }
}

// Combines two sorted lists of disjoint spans by sweeping their edges.
void combineSpans(const RECT* a, const RECT* aEnd, const RECT* b, const RECT* bEnd, int mode,
                  std::vector<Span>& out) {
    out.clear();
    bool inA = false, inB = false;
    // Each list alternates entry/exit edges; take the smallest pending edge.
    const RECT* pa = a;
    const RECT* pb = b;
    bool aAtRight = false, bAtRight = false;  // next edge of the current rectangle is its right edge
    bool inside = false;
    LONG start = 0;
    for (;;) {
        LONG ea = pa < aEnd ? (aAtRight ? pa->right : pa->left) : INT32_MAX;
        LONG eb = pb < bEnd ? (bAtRight ? pb->right : pb->left) : INT32_MAX;
        if (ea == INT32_MAX && eb == INT32_MAX) break;
        LONG x = std::min(ea, eb);
        if (ea == x) {
            inA = !aAtRight;
            if (aAtRight) ++pa;
            aAtRight = !aAtRight;
        }
        if (eb == x) {
            inB = !bAtRight;
            if (bAtRight) ++pb;
            bAtRight = !bAtRight;
        }
        bool now = opKeeps(mode, inA, inB);
        if (now != inside) {
            if (now) {
                start = x;
            } else if (x > start) {
                if (!out.empty() && out.back().x1 == start)
                    out.back().x1 = x;
                else
                    out.push_back({start, x});
            }
            inside = now;
        }
    }
}

// Range of the band of r that covers the rows [y0, y1) entirely, or an empty range.
void bandAt(const RectList& r, size_t& i, LONG y0, const RECT** first, const RECT** last) {
    while (i < r.size() && r[i].bottom <= y0) ++i;
    if (i >= r.size() || r[i].top > y0) {
        *first = *last = nullptr;
        return;
    }
    size_t j = i;
    while (j < r.size() && r[j].top == r[i].top) ++j;
    *first = r.data() + i;
    *last = r.data() + j;
}

}  // namespace

void Region::setEmpty() {
    rects_.clear();
    box_ = {0, 0, 0, 0};
}

int Region::type() const {
    if (rects_.empty()) return 1;  // NULLREGION
    return rects_.size() == 1 ? 2 : 3;
}

void Region::updateBox() {
    if (rects_.empty()) {
        box_ = {0, 0, 0, 0};
        return;
    }
    box_ = {rects_.front().left, rects_.front().top, rects_.front().right, rects_.back().bottom};
    for (const RECT& r : rects_) {
        box_.left = std::min(box_.left, r.left);
        box_.right = std::max(box_.right, r.right);
    }
}

void Region::offset(int dx, int dy) {
    for (RECT& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
    if (!rects_.empty()) {
        box_.left += dx;
        box_.right += dx;
        box_.top += dy;
        box_.bottom += dy;
    }
}

void Region::row(int y, size_t& hint, const RECT** first, const RECT** last) const {
    *first = *last = nullptr;
    if (rects_.empty() || y < box_.top || y >= box_.bottom) return;
    size_t n = rects_.size();
    size_t i = hint < n ? hint : 0;
    if (rects_[i].top > y) {
        // Moving upwards: binary search for the first rectangle whose bottom is below y.
        i = std::partition_point(rects_.begin(), rects_.end(), [y](const RECT& r) { return r.bottom <= y; }) -
            rects_.begin();
    } else {
        while (i < n && rects_[i].bottom <= y) ++i;
    }
    // Bottoms never decrease along the list and a band shares one bottom, so i starts a band.
    hint = i;
    if (i >= n || rects_[i].top > y) return;
    size_t j = i;
    while (j < n && rects_[j].top == rects_[i].top) ++j;
    *first = rects_.data() + i;
    *last = rects_.data() + j;
}

bool Region::contains(int x, int y) const {
    size_t hint = 0;
    const RECT *f, *l;
    row(y, hint, &f, &l);
    for (; f != l; ++f)
        if (x >= f->left && x < f->right) return true;
    return false;
}

bool Region::intersects(const RECT& r) const {
    if (r.left >= r.right || r.top >= r.bottom || rects_.empty()) return false;
    for (const RECT& q : rects_) {
        if (q.top >= r.bottom) break;
        if (q.bottom > r.top && q.left < r.right && q.right > r.left) return true;
    }
    return false;
}

bool Region::operator==(const Region& o) const {
    if (rects_.size() != o.rects_.size()) return false;
    for (size_t i = 0; i < rects_.size(); ++i) {
        const RECT &a = rects_[i], &b = o.rects_[i];
        if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom) return false;
    }
    return true;
}

void Region::intersectRect(const RECT& r) {
    if (rects_.size() == 1) {
        // One rectangle (most clips) stays one rectangle or becomes empty.
        RECT& q = rects_[0];
        const RECT c{std::max(q.left, r.left), std::max(q.top, r.top), std::min(q.right, r.right),
                     std::min(q.bottom, r.bottom)};
        setRect(c);
        return;
    }
    // Cutting every band to r keeps the bands ordered and their rectangles disjoint; a band may vanish,
    // and two bands may end up with equal spans and touch, which are then merged.
    const size_t n = rects_.size();
    size_t out = 0;          // rectangles kept so far (written in place: out never passes the read index)
    size_t prevBand = n;     // start of the last kept band, n while there is none
    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j < n && rects_[j].top == rects_[i].top) ++j;
        const LONG top = std::max(rects_[i].top, r.top), bottom = std::min(rects_[i].bottom, r.bottom);
        const size_t start = out;
        if (top < bottom) {
            for (size_t k = i; k < j; ++k) {
                const LONG left = std::max(rects_[k].left, r.left), right = std::min(rects_[k].right, r.right);
                if (left < right) rects_[out++] = {left, top, right, bottom};
            }
        }
        i = j;
        if (out == start) continue;
        if (prevBand != n && rects_[prevBand].bottom == top && start - prevBand == out - start) {
            bool same = true;
            for (size_t k = 0; k < out - start && same; ++k)
                same = rects_[prevBand + k].left == rects_[start + k].left &&
                       rects_[prevBand + k].right == rects_[start + k].right;
            if (same) {
                for (size_t k = prevBand; k < start; ++k) rects_[k].bottom = bottom;
                out = start;
                continue;
            }
        }
        prevBand = start;
    }
    rects_.truncate(out);
    updateBox();
}

Region Region::combine(const Region& a, const Region& b, int mode) {
    if (mode == 5) return a;  // RGN_COPY
    // Fast paths for empty operands.
    if (a.empty() || b.empty()) {
        if (mode == 1) return Region();
        if (a.empty() && mode == 4) return Region();
        if (b.empty()) return a;
        return b;  // OR/XOR with an empty a
    }
    // Clipping to a rectangle, the most common combination, needs no sweep; a rectangle cut to a
    // rectangle is their intersection.
    if (mode == 1 && a.rects_.size() == 1 && b.rects_.size() == 1) {
        const RECT &p = a.rects_[0], &q = b.rects_[0];
        return Region(RECT{std::max(p.left, q.left), std::max(p.top, q.top), std::min(p.right, q.right),
                           std::min(p.bottom, q.bottom)});
    }
    if (mode == 1 && (a.rects_.size() == 1 || b.rects_.size() == 1)) {
        const bool aIsRect = a.rects_.size() == 1;
        const Region& other = aIsRect ? b : a;
        const RECT& r = aIsRect ? a.rects_[0] : b.rects_[0];
        // A rectangle holding the other region's box leaves it as it is (a window's whole visible area
        // cut by the whole screen, the usual case of a full repaint).
        const RECT& o = other.box_;
        if (r.left <= o.left && r.top <= o.top && o.right <= r.right && o.bottom <= r.bottom) return other;
        Region out = other;
        out.intersectRect(r);
        return out;
    }
    // Every y where either region starts or ends a band splits the result into rows of constant spans.
    std::vector<LONG> ys;
    ys.reserve(2 * (a.rects_.size() + b.rects_.size()));
    for (const RECT& r : a.rects_) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    for (const RECT& r : b.rects_) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    Region out;
    std::vector<Span> spans;
    size_t lastBand = 0;      // index of the first rectangle of the last output band
    bool haveBand = false;
    size_t ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        LONG y0 = ys[k], y1 = ys[k + 1];
        const RECT *af, *al, *bf, *bl;
        bandAt(a.rects_, ia, y0, &af, &al);
        bandAt(b.rects_, ib, y0, &bf, &bl);
        combineSpans(af, al, bf, bl, mode, spans);
        if (spans.empty()) continue;
        // Merge with the previous band when it touches and has the same spans.
        if (haveBand && out.rects_[lastBand].bottom == y0 && out.rects_.size() - lastBand == spans.size()) {
            bool same = true;
            for (size_t s = 0; s < spans.size(); ++s) {
                const RECT& q = out.rects_[lastBand + s];
                if (q.left != spans[s].x0 || q.right != spans[s].x1) {
                    same = false;
                    break;
                }
            }
            if (same) {
                for (size_t s = lastBand; s < out.rects_.size(); ++s) out.rects_[s].bottom = y1;
                continue;
            }
        }
        lastBand = out.rects_.size();
        haveBand = true;
        for (const Span& s : spans) out.rects_.push_back({s.x0, y0, s.x1, y1});
    }
    out.updateBox();
    return out;
}

}  // namespace plat::gdi
