// Span sets: the box they keep of their spans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "gdi/SpanSet.h"

namespace {

// Every change of a span set, each after the box was asked for: the kept box equals the box of its spans.
TEST(SpanSetBounds, FollowEveryChange) {
    using plat::gdi::SpanSet;
    // The steps run in order on one set, so each starts from the spans the previous one left and
    // reordering them changes what is tested. After the first two adds the spans are row 5 from 10
    // to 20 and row 9 from 2 to 4, giving the box 2, 5, 20, 10.
    const std::vector<std::pair<const char*, std::function<void(SpanSet&)>>> steps = {
        {"add", [](SpanSet& s) { s.add(5, 10, 20); }},
        {"add below", [](SpanSet& s) { s.add(9, 2, 4); }},
        {"add above, out of order", [](SpanSet& s) { s.add(1, 30, 31); }},
        {"pixel extending right", [](SpanSet& s) { s.addPixel(31, 1); }},
        {"pixel extending left", [](SpanSet& s) { s.addPixel(29, 1); }},
        {"pixel on a new row", [](SpanSet& s) { s.addPixel(40, 12); }},
        {"normalize", [](SpanSet& s) { s.normalize(); }},
        {"subtract", [](SpanSet& s) {
             // Rows 1 and 12 hold the outermost spans, so taking them away must shrink the box,
             // not just leave it covering what remains.
             SpanSet o;
             o.add(12, 0, 50);
             o.add(1, 0, 50);
             s.subtract(o);
         }},
        {"stamp", [](SpanSet& s) {
             SpanSet src;
             src.add(20, 3, 6);
             s.stamp(src, -1, {0, -2, 0}, {0, 2, 0});
         }},
        {"clear", [](SpanSet& s) { s.clear(); }},
        {"add after clear", [](SpanSet& s) { s.add(-3, -8, -2); }},
    };
    SpanSet set;
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        (void)set.bounds();
        change(set);
        // Starts inside out so that the first span sets all four edges.
        RECT want{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        // The right end of a span is exclusive already, while its row needs one added to give an
        // exclusive bottom.
        for (const plat::gdi::Span& sp : set.spans())
            want = {std::min<LONG>(want.left, sp.x0), std::min<LONG>(want.top, sp.y),
                    std::max<LONG>(want.right, sp.x1), std::max<LONG>(want.bottom, sp.y + 1)};
        const RECT got = set.bounds();
        // An empty set may report any box without area, and want still holds its start values
        // here.
        if (set.empty()) {
            EXPECT_TRUE(got.left >= got.right || got.top >= got.bottom);
            continue;
        }
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.bottom, want.bottom);
    }
}

}  // namespace
