// GapVector against std::vector: the same edits must leave the same sequence, wherever the gap is.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/GapVector.h"

namespace {

using plat::controls::GapVector;

// An element that owns memory, as a list row does, so a slot reused without being reset shows.
struct Elem {
    int value = 0;
    // Null exactly when value is 0, the state of an element that resize adds; otherwise the
    // decimal text of value.
    std::unique_ptr<std::string> owned;
};

Elem Make(int v) { return Elem{v, std::make_unique<std::string>(std::to_string(v))}; }

// The ASSERT macros return from this function only, so a caller that must stop at the first
// mismatch has to check HasFatalFailure itself.
void ExpectSame(const GapVector<Elem>& g, const std::vector<int>& want, const std::string& step)
{
    // Comes first because the loop below indexes g up to want.size().
    ASSERT_EQ(g.size(), want.size()) << step;
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(g[i].value, want[i]) << step << " at " << i;
        if (want[i] == 0) {
            ASSERT_EQ(g[i].owned, nullptr) << step << " at " << i << ": a new element carries old data";
        } else {
            ASSERT_NE(g[i].owned, nullptr) << step << " at " << i;
            ASSERT_EQ(*g[i].owned, std::to_string(want[i])) << step << " at " << i;
        }
    }
    // Walks the iterators as well, since the loop above goes through operator[] only.
    std::vector<int> seen;
    for (const Elem& e : g)
        seen.push_back(e.value);
    ASSERT_EQ(seen, want) << step << ": iteration";
}

// Edit patterns a list view meets: a group inserted at one place, a group deleted at one place,
// appends, edits jumping around, a virtual list resized up and down.
struct Pattern {
    const char* name;
    unsigned seed;
    // Relative shares of the steps: with 5, 4, 0 a pick of 0 to 4 inserts, 5 to 8 erases, and no
    // step resizes.
    int insertWeight, eraseWeight, resizeWeight;
    bool local;  // indices near the previous one
};

class GapVectorTest : public ::testing::TestWithParam<Pattern> {};

TEST_P(GapVectorTest, EditsMatchVector)
{
    const Pattern& p = GetParam();
    // The fixed seed repeats the same edits on each run, so a reported step number can be
    // reproduced.
    std::mt19937 rng(p.seed);
    GapVector<Elem> g;
    std::vector<int> want;
    // Starts at 1 because ExpectSame takes 0 to mean an element added by resize.
    int next = 1;
    size_t last = 0;
    for (int step = 0; step < 3000; ++step) {
        const int total = p.insertWeight + p.eraseWeight + p.resizeWeight;
        const int pick = (int)(rng() % (unsigned)total);
        auto index = [&](size_t limit) {
            // Local picks fall on last to last + 2, cut to limit; the others spread over 0 to
            // limit inclusive.
            size_t i = p.local ? last + rng() % 3 : rng() % (limit + 1);
            return i > limit ? limit : i;
        };
        std::string what;
        if (pick < p.insertWeight) {
            // The limit is the size itself, so an insert can also append.
            const size_t i = index(want.size());
            g.insert(i, Make(next));
            want.insert(want.begin() + (long)i, next++);
            last = i;
            what = "insert " + std::to_string(i);
        } else if (pick < p.insertWeight + p.eraseWeight) {
            // Also keeps size() - 1 below from wrapping around.
            if (want.empty())
                continue;
            const size_t i = index(want.size() - 1);
            g.erase(i);
            want.erase(want.begin() + (long)i);
            // Stepping back one lets the next local pick fall before, at or after the erased
            // place.
            last = i > 0 ? i - 1 : 0;
            what = "erase " + std::to_string(i);
        } else {
            const size_t n = rng() % 64;
            g.resize(n);
            want.resize(n, 0);
            last = 0;
            what = "resize " + std::to_string(n);
        }
        ExpectSame(g, want, "step " + std::to_string(step) + " " + what);
        if (HasFatalFailure())
            return;
    }
    g.clear();
    EXPECT_TRUE(g.empty());
    g.insert(0, Make(7));
    ExpectSame(g, {7}, "after clear");
}

INSTANTIATE_TEST_SUITE_P(Patterns, GapVectorTest,
                         ::testing::Values(Pattern{"GroupAtOnePlace", 1, 5, 4, 0, true},
                                           Pattern{"Scattered", 2, 5, 4, 0, false},
                                           Pattern{"WithResize", 3, 6, 3, 1, false},
                                           Pattern{"ResizeHeavy", 4, 2, 2, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GapVector, ReserveKeepsTheSequence)
{
    GapVector<Elem> g;
    // Inserts at 0, 0, 1, 1, 2: 1, then 2 1, then 2 3 1, then 2 4 3 1, then 2 4 5 3 1.
    for (int i = 0; i < 5; ++i)
        g.insert((size_t)i / 2, Make(i + 1));
    std::vector<int> want = {2, 4, 5, 3, 1};
    ExpectSame(g, want, "before reserve");
    g.reserve(1000);
    ExpectSame(g, want, "after reserve");
}

}  // namespace
