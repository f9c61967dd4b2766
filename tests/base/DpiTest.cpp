// The resolution formulas: 96-DPI sizes and point sizes, rounded half up.
#include <gtest/gtest.h>

#include "base/Dpi.h"

using plat::base::PointsToHeight;
using plat::base::ScaleFrom96;

// Checks both size formulas against tables of expected values; scaling is v * dpi / 96, so 240 at
// 131 dpi is 327.5 and gives 328.
TEST(Dpi, ScalesAndRounds) {
    struct { int v, dpi, want; } cases[] = {
        {0, 131, 0}, {26, 96, 26}, {26, 192, 52}, {4, 131, 5}, {130, 131, 177}, {240, 131, 328},
        {1, 144, 2}, {3, 120, 4}, {320, 72, 240},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleFrom96(c.v, c.dpi), c.want) << c.v << " at " << c.dpi;
}

TEST(Dpi, PointSizesGiveCharacterHeights) {
    // A point is 1/72 inch and heights are negative: 8 points at 131 dpi is 14.56, giving -15.
    struct { int points, dpi, want; } cases[] = {
        {9, 96, -12}, {8, 96, -11}, {10, 96, -13}, {9, 192, -24}, {9, 131, -16}, {8, 131, -15},
    };
    for (const auto& c : cases) EXPECT_EQ(PointsToHeight(c.points, c.dpi), c.want) << c.points << " at " << c.dpi;
}
