// InlineVector: entries kept inline up to N, on the heap past it, through copies and moves.
#include <gtest/gtest.h>

#include <utility>

#include "base/InlineVector.h"

using plat::gdi::InlineVector;

namespace {

// An entry with member initialisers, like a line of a text call: the inline entries are not
// constructed, so only what was pushed may be read back.
struct Entry {
    int start = -1;
    int length = 7;
};

using Vec = InlineVector<Entry, 4>;

void Fill(Vec& v, int n) {
    for (int i = 0; i < n; ++i) v.push_back(Entry{i, 10 * i});
}

void ExpectHolds(const Vec& v, int n, const char* what) {
    ASSERT_EQ(v.size(), size_t(n)) << what;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(v[size_t(i)].start, i) << what << " entry " << i;
        EXPECT_EQ(v[size_t(i)].length, 10 * i) << what << " entry " << i;
    }
}

// Sizes below, at and past the inline room: a copy, a move, a copy assigned over a longer or shorter
// vector and a move assigned over one keep the entries in order; a moved-from vector is empty and usable.
TEST(InlineVector, KeepsEntriesThroughCopiesAndMoves) {
    for (int n : {0, 1, 4, 5, 9}) {
        SCOPED_TRACE(n);
        Vec v;
        Fill(v, n);
        ExpectHolds(v, n, "pushed");

        Vec copy(v);
        ExpectHolds(copy, n, "copied");
        ExpectHolds(v, n, "copy source");

        Vec longer, shorter;
        Fill(longer, 12);
        longer = v;
        ExpectHolds(longer, n, "copy-assigned over a longer one");
        shorter = v;
        ExpectHolds(shorter, n, "copy-assigned over an empty one");

        Vec moved(std::move(copy));
        ExpectHolds(moved, n, "moved");
        EXPECT_TRUE(copy.empty());
        Fill(copy, 6);
        ExpectHolds(copy, 6, "refilled after the move");

        Vec target;
        Fill(target, 8);
        target = std::move(moved);
        ExpectHolds(target, n, "move-assigned");
        EXPECT_TRUE(moved.empty());
    }
}

}  // namespace
