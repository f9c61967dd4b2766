// SolidAreas, a paint DC's record of one-value rectangles, against a pixel model of what it was told.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gdi/SolidAreas.h"

using plat::gdi::SolidAreas;

namespace {

constexpr int kW = 40, kH = 30;
constexpr int64_t kUnknown = -1;

// What the record was told, pixel by pixel: the value a fill left, or unknown once a write covered it.
struct Model {
    std::vector<int64_t> px = std::vector<int64_t>(kW * kH, kUnknown);
    void set(const RECT& r, int64_t v) {
        for (LONG y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, kH); ++y)
            for (LONG x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, kW); ++x) px[y * kW + x] = v;
    }
};

// The pieces pending() gives for r and v: inside r, not overlapping, and leaving out only pixels the
// model holds at v. Returns the number of pixels left out.
int CheckPending(const SolidAreas& s, const Model& m, const RECT& r, uint32_t v, const char* step) {
    RECT out[SolidAreas::kMaxPieces];
    const int n = s.pending(r, v, out);
    EXPECT_GE(n, 0) << step;
    EXPECT_LE(n, SolidAreas::kMaxPieces) << step;
    std::vector<int> covered(kW * kH, 0);
    for (int i = 0; i < n; ++i) {
        const RECT& p = out[i];
        EXPECT_TRUE(p.left < p.right && p.top < p.bottom) << step << ": empty piece " << i;
        EXPECT_TRUE(p.left >= r.left && p.top >= r.top && p.right <= r.right && p.bottom <= r.bottom)
            << step << ": piece " << i << " outside the fill";
        for (LONG y = p.top; y < p.bottom; ++y)
            for (LONG x = p.left; x < p.right; ++x) EXPECT_EQ(++covered[y * kW + x], 1) << step << ": pieces overlap";
    }
    int skipped = 0;
    for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x)
            if (!covered[y * kW + x]) {
                ++skipped;
                EXPECT_EQ(m.px[y * kW + x], int64_t(v)) << step << ": skips (" << x << "," << y << ")";
            }
    return skipped;
}

RECT RandomRect(std::mt19937& rng) {
    std::uniform_int_distribution<int> x(0, kW - 1), y(0, kH - 1);
    int a = x(rng), b = x(rng), c = y(rng), d = y(rng);
    return {std::min(a, b), std::min(c, d), std::max(a, b) + 1, std::max(c, d) + 1};
}

// Random fills of two values and writes (text, blits) in between: a fill never skips a pixel the record
// was not told holds its value, and the largest fill made is known until something writes over it.
TEST(SolidAreas, SkipsOnlyPixelsKnownToHoldTheValue) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        SolidAreas s;
        Model m;
        for (int step = 0; step < 40; ++step) {
            const RECT r = RandomRect(rng);
            const uint32_t v = rng() % 2 ? 0xFFFFFFu : 0x336699u;
            if (rng() % 3 == 0) {
                s.forget(r);
                m.set(r, kUnknown);
                continue;
            }
            CheckPending(s, m, r, v, "fill");
            if (::testing::Test::HasFailure()) return;
            s.forget(r);
            s.filled(r, v);
            m.set(r, int64_t(v));
        }
    }
}

// Fills in the order a list row paints: the background, a text written into it, then the row filled
// again: the background stays known above and below the text, and only the text's rows are stored.
TEST(SolidAreas, KeepsTheLargestAreasAroundAWrite) {
    SolidAreas s;
    Model m;
    const uint32_t white = 0xFFFFFFu;
    const RECT back{0, 0, kW, kH};
    s.filled(back, white);
    m.set(back, white);
    EXPECT_EQ(CheckPending(s, m, back, white, "background again"), kW * kH);
    EXPECT_EQ(CheckPending(s, m, back, 0x123456u, "another value"), 0);

    const RECT text{5, 4, 20, 10};
    s.forget(text);
    m.set(text, kUnknown);
    // The bands above and below the text are the two largest pieces left; the rest of its rows is
    // stored again.
    const RECT row{0, 0, kW, 12};
    const int skipped = CheckPending(s, m, row, white, "the text's row");
    EXPECT_EQ(skipped, kW * 4 + kW * 2) << "the bands above and below the text";
    const RECT below{0, 10, kW, kH};
    EXPECT_EQ(CheckPending(s, m, below, white, "below the text"), kW * (kH - 10));
}

}  // namespace
