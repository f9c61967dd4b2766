// Span set: collection, normalisation, subtraction and brush stamping.
#include "gdi/SpanSet.h"

#include <algorithm>
#include <cstdint>

namespace plat::gdi {

// Compares only with the last span: while sorted_ is true the earlier ones are already in order,
// so one test per call tells normalize whether it must sort. An empty or inverted run is dropped
// and leaves the set as it was.
void SpanSet::add(int y, int x0, int x1) {
    if (x0 >= x1) return;
    boundsValid_ = false;
    if (!spans_.empty()) {
        const Span& b = spans_.back();
        if (b.y > y || (b.y == y && b.x0 > x0)) sorted_ = false;
    }
    spans_.push_back({y, x0, x1});
}

void SpanSet::addPixel(int x, int y) {
    boundsValid_ = false;
    if (!spans_.empty()) {
        Span& b = spans_.back();
        if (b.y == y) {
            // Growing to the right keeps x0, the sort key, so the order flag stays as it is.
            if (x == b.x1) {
                ++b.x1;
                return;
            }
            if (x == b.x0 - 1) {
                --b.x0;
                // Extending leftwards may break the order with the span before.
                sorted_ = false;
                return;
            }
        }
    }
    add(y, x, x + 1);
}

void SpanSet::normalize() {
    if (spans_.empty()) return;
    if (!sorted_)
        std::sort(spans_.begin(), spans_.end(),
                  [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    // Merges in place: w is the last span kept and never passes r, so nothing unread is
    // overwritten. With <=, touching spans join too: 2..5 and 5..9 of one row become 2..9. The
    // pixels stay the same, so cached bounds remain valid.
    size_t w = 0;
    for (size_t r = 1; r < spans_.size(); ++r) {
        Span& cur = spans_[w];
        const Span& s = spans_[r];
        if (s.y == cur.y && s.x0 <= cur.x1) {
            cur.x1 = std::max(cur.x1, s.x1);
        } else {
            spans_[++w] = s;
        }
    }
    spans_.truncate(w + 1);
    sorted_ = true;
}

void SpanSet::subtract(SpanSet& o) {
    normalize();
    o.normalize();
    if (o.spans_.empty() || spans_.empty()) return;
    Spans out;
    out.reserve(spans_.size());
    // Both sets are in order now, so j only moves forward over spans of o that end before s
    // begins.
    size_t j = 0;
    for (const Span& s : spans_) {
        while (j < o.spans_.size() && (o.spans_[j].y < s.y || (o.spans_[j].y == s.y && o.spans_[j].x1 <= s.x0))) ++j;
        int x = s.x0;
        // A second index, because a span of o may reach past s into the next span of the row and
        // must be seen again there. Taking 3..5 out of 0..10 gives 0..3 and 5..10, pushed in
        // order, so sorted_ still holds.
        size_t k = j;
        while (k < o.spans_.size() && o.spans_[k].y == s.y && o.spans_[k].x0 < s.x1) {
            if (o.spans_[k].x0 > x) out.push_back({s.y, x, o.spans_[k].x0});
            x = std::max(x, o.spans_[k].x1);
            ++k;
        }
        if (x < s.x1) out.push_back({s.y, x, s.x1});
    }
    spans_ = std::move(out);
    boundsValid_ = false;
}

RECT SpanSet::bounds() const {
    if (boundsValid_) return bounds_;
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const Span& s : spans_) {
        left = std::min(left, s.x0);
        right = std::max(right, s.x1);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y + 1);
    }
    bounds_ = {left, top, right, bottom};
    boundsValid_ = true;
    return bounds_;
}

void SpanSet::stamp(const SpanSet& src, int dy0, const std::vector<int>& lo, const std::vector<int>& hi) {
    // src must be a different set, since add grows spans_ during the walk, and hi needs an entry
    // for each one in lo. Span 4..6 with lo -1 and hi 1 becomes 3..7, that is pixels 3 to 6.
    for (const Span& s : src.spans_)
        for (size_t i = 0; i < lo.size(); ++i) add(s.y + dy0 + int(i), s.x0 + lo[i], s.x1 - 1 + hi[i] + 1);
    sorted_ = false;
}

}  // namespace plat::gdi
