// Regions: combination against a pixel model, banding invariants, queries and the region API.
#include <gtest/gtest.h>

#include <bitset>
#include <cstring>
#include <random>
#include <vector>

#include "gdi/Region.h"
#include "gdi/surface.h"
#include "gdi/wingdi.h"

using plat::gdi::Region;

namespace {

// Checks regions, which are stored as sorted lists of rectangles, against a plain bit grid where
// set operations are simple bit operations. Random regions are built together with their grid,
// combined in each mode, and the result is turned back into a grid for comparison; a second check
// makes sure the rectangle list has its one normal form. The remaining tests cover row lookup, the
// handle-based region calls and the rectangle helpers with small worked cases.
constexpr int N = 32;  // model grid N x N
using Model = std::bitset<N * N>;

// Paints the region's rectangles into a grid, pixel (x, y) being bit y * N + x. Coordinates must
// stay within 0..N: an x beyond that would land in the next row, and an index past the grid makes
// set() throw.
Model modelOf(const Region& r) {
    Model m;
    for (const RECT& q : r.rects())
        for (int y = q.top; y < q.bottom; ++y)
            for (int x = q.left; x < q.right; ++x) m.set(size_t(y * N + x));
    return m;
}

// Builds a union of one to five random rectangles and sets the same pixels in m. It only adds
// bits, so m must be empty on entry.
Region randomRegion(std::mt19937& rng, Model& m) {
    // N itself can be drawn because right and bottom edges are exclusive: a rectangle ending at 32
    // still covers only pixels up to 31.
    std::uniform_int_distribution<int> c(0, N), k(1, 5);
    Region r;
    int n = k(rng);
    for (int i = 0; i < n; ++i) {
        int x0 = c(rng), x1 = c(rng), y0 = c(rng), y1 = c(rng);
        // Sorts the random corners. Two equal values give an empty rectangle, which sets no bits
        // in the model, so the union must come through it unchanged.
        RECT q{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        r = Region::combine(r, Region(q), RGN_OR);
        for (int y = q.top; y < q.bottom; ++y)
            for (int x = q.left; x < q.right; ++x) m.set(size_t(y * N + x));
    }
    return r;
}

// Bands: equal top/bottom inside a band, sorted, disjoint, not touching; adjacent bands with equal spans merged.
void expectCanonical(const Region& r) {
    const auto& v = r.rects();
    for (size_t i = 0; i < v.size(); ++i) {
        ASSERT_LT(v[i].left, v[i].right);
        ASSERT_LT(v[i].top, v[i].bottom);
        if (i == 0) continue;
        // Comparing neighbours is enough: when each rectangle lies after the one before it, the
        // whole list is in order and free of overlap.
        const RECT &a = v[i - 1], &b = v[i];
        if (a.top == b.top) {
            ASSERT_EQ(a.bottom, b.bottom);
            ASSERT_LT(a.right, b.left) << "spans in a band must not touch";
        } else {
            ASSERT_LE(a.bottom, b.top) << "bands must not overlap";
        }
    }
    // No two touching bands with identical spans.
    size_t start = 0;
    // Each entry is a half-open index range of rectangles that share a top. The loop runs one step
    // past the end to close the last band; an empty region gives no bands at all.
    std::vector<std::pair<size_t, size_t>> bands;
    for (size_t i = 1; i <= v.size(); ++i)
        if (i == v.size() || v[i].top != v[start].top) {
            bands.push_back({start, i});
            start = i;
        }
    for (size_t b = 1; b < bands.size(); ++b) {
        auto [s0, e0] = bands[b - 1];
        auto [s1, e1] = bands[b];
        // Bands with a gap between them, or with different numbers of spans, cannot be merged.
        // What remains must differ in some span: rows 0 to 5 and 5 to 10, both with the span 0 to
        // 4, would have to be a single rectangle.
        if (v[s0].bottom != v[s1].top || e0 - s0 != e1 - s1) continue;
        bool same = true;
        for (size_t k = 0; k < e0 - s0; ++k)
            same = same && v[s0 + k].left == v[s1 + k].left && v[s0 + k].right == v[s1 + k].right;
        EXPECT_FALSE(same) << "touching bands with equal spans must be merged";
    }
}

}  // namespace

TEST(Region, CombineMatchesPixelModel) {
    // The fixed seed repeats the same sequence of regions on each run, so the round number in a
    // failure message leads back to the same operands.
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round) {
        Model ma, mb;
        Region a = randomRegion(rng, ma), b = randomRegion(rng, mb);
        // Checks the operand first, so that a mismatch further down points at the combination and
        // not at its input.
        ASSERT_EQ(modelOf(a), ma);
        struct Case {
            int mode;
            Model want;
        } cases[] = {{RGN_AND, ma & mb}, {RGN_OR, ma | mb}, {RGN_XOR, ma ^ mb}, {RGN_DIFF, ma & ~mb}, {RGN_COPY, ma}};
        for (const Case& c : cases) {
            Region r = Region::combine(a, b, c.mode);
            ASSERT_EQ(modelOf(r), c.want) << "mode " << c.mode << " round " << round;
            expectCanonical(r);
            // Queries agree with the model.
            for (int y = 0; y < N; y += 3)
                for (int x = 0; x < N; x += 3) ASSERT_EQ(r.contains(x, y), c.want.test(size_t(y * N + x)));
        }
    }
}

TEST(Region, EqualPixelSetsHaveEqualRepresentation) {
    // An L shape built two ways.
    Region a = Region::combine(Region(RECT{0, 0, 10, 5}), Region(RECT{0, 5, 4, 10}), RGN_OR);
    // The rectangles touch at x = 4 and have different heights. To match the first form, the tall
    // one must be split at y = 5 and the spans 0 to 4 and 4 to 10 joined, giving (0,0)-(10,5) and
    // (0,5)-(4,10).
    Region b = Region::combine(Region(RECT{0, 0, 4, 10}), Region(RECT{4, 0, 10, 5}), RGN_OR);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.type(), COMPLEXREGION);
    // Two halves that make one rectangle collapse to a simple region.
    Region c = Region::combine(Region(RECT{0, 0, 5, 8}), Region(RECT{5, 0, 10, 8}), RGN_OR);
    EXPECT_EQ(c.type(), SIMPLEREGION);
    EXPECT_EQ(c.rects().size(), 1u);
}

TEST(Region, RowLookupVisitsBandsInAnyOrder) {
    Region r = Region::combine(Region(RECT{0, 0, 4, 4}), Region(RECT{8, 2, 12, 10}), RGN_OR);
    // One hint serves all lookups, while the rows jump up, down and outside the region. The answer
    // must not depend on which row was asked for before.
    size_t hint = 0;
    const RECT *f, *l;
    for (int y : {9, 0, 3, 2, 5, 11, -1, 1}) {
        r.row(y, hint, &f, &l);
        int n = int(l - f);
        // The two rectangles form three bands: rows 0 and 1 with one span, 2 and 3 with two, and 4
        // to 9 with one. Other rows have none.
        int want = (y >= 0 && y < 2) ? 1 : (y >= 2 && y < 4) ? 2 : (y >= 4 && y < 10) ? 1 : 0;
        EXPECT_EQ(n, want) << "row " << y;
    }
}

TEST(RegionApi, CreateCombineQuery) {
    HRGN a = CreateRectRgn(10, 10, 0, 0);  // corners in any order
    RECT box;
    EXPECT_EQ(GetRgnBox(a, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 10);
    RECT rb{5, 5, 15, 15};
    HRGN b = CreateRectRgnIndirect(&rb);
    // CombineRgn writes into an existing region, so the destination is first created empty.
    HRGN d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetRgnBox(d, &box), NULLREGION);
    EXPECT_EQ(CombineRgn(d, a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(GetRgnBox(d, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.bottom, 10);
    EXPECT_EQ(CombineRgn(d, a, b, RGN_XOR), COMPLEXREGION);
    // XOR removes the shared square (5,5)-(10,10), so (7,7) is outside while (2,2) and (14,14)
    // each lie in just one of the two regions.
    EXPECT_FALSE(PtInRegion(d, 7, 7));
    EXPECT_TRUE(PtInRegion(d, 2, 2));
    EXPECT_TRUE(PtInRegion(d, 14, 14));
    EXPECT_FALSE(PtInRegion(d, 15, 14)) << "right edge is outside";
    // The first rectangle lies wholly in the hole left by XOR; the second only shares the edge y =
    // 10 with region a, which is exclusive.
    RECT inside{6, 6, 9, 9}, touching{0, 10, 5, 12};
    EXPECT_FALSE(RectInRegion(d, &inside));
    EXPECT_FALSE(RectInRegion(a, &touching));
    EXPECT_EQ(OffsetRgn(d, 100, 0), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(d, 102, 2));
    EXPECT_TRUE(SetRectRgn(d, 0, 0, 10, 10));
    EXPECT_TRUE(EqualRgn(d, a));
    EXPECT_EQ(CombineRgn(d, b, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(d, b));
    // A copy needs just one source, so the null above is accepted; the other modes need two.
    EXPECT_EQ(CombineRgn(d, a, nullptr, RGN_AND), ERROR);
    EXPECT_EQ(CombineRgn(d, a, b, 99), ERROR);

    // The rectangle list for the window system and GetRegionData agree.
    CombineRgn(d, a, b, RGN_OR);
    int n = 0;
    const RECT* rs = plat::gdi::RegionRects(d, &n);
    // The union has three bands: rows 0 to 4 span 0 to 10, rows 5 to 9 span 0 to 15, rows 10 to 14
    // span 5 to 15.
    ASSERT_EQ(n, 3);
    // Called without a buffer, it returns the number of bytes needed, which sizes the buffer for
    // the second call.
    DWORD size = GetRegionData(d, 0, nullptr);
    std::vector<char> buf(size);
    auto* data = reinterpret_cast<RGNDATA*>(buf.data());
    ASSERT_EQ(GetRegionData(d, size, data), size);
    EXPECT_EQ(data->rdh.nCount, 3u);
    EXPECT_EQ(std::memcmp(data->Buffer, rs, 3 * sizeof(RECT)), 0);
    HRGN e = ExtCreateRegion(nullptr, size, data);
    EXPECT_TRUE(EqualRgn(d, e));
    EXPECT_EQ(GetRegionData(d, size - 1, data), 0u) << "too small a buffer";

    for (HRGN h : {a, b, d, e}) EXPECT_TRUE(DeleteObject(h));
    EXPECT_EQ(GetRgnBox(a, &box), ERROR) << "deleted handle is invalid";
}

TEST(RectHelpers, Table) {
    RECT r;
    RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, c{10, 0, 20, 10}, empty{3, 3, 3, 8};
    EXPECT_TRUE(IntersectRect(&r, &a, &b));
    RECT overlap{5, 5, 10, 10};
    EXPECT_TRUE(EqualRect(&r, &overlap));
    EXPECT_FALSE(IntersectRect(&r, &a, &c)) << "touching rectangles do not intersect";
    // A failed intersection also has to clear the result, which still held the overlap from the
    // call before.
    EXPECT_TRUE(IsRectEmpty(&r));
    EXPECT_TRUE(UnionRect(&r, &a, &empty));
    EXPECT_EQ(r.right, 10) << "empty rectangles do not grow a union";
    EXPECT_TRUE(UnionRect(&r, &a, &c));
    EXPECT_EQ(r.right, 20);
    POINT in{0, 0}, right{10, 5}, bottom{5, 10};
    EXPECT_TRUE(PtInRect(&a, in));
    EXPECT_FALSE(PtInRect(&a, right));
    EXPECT_FALSE(PtInRect(&a, bottom));
    SetRect(&r, 1, 2, 3, 4);
    OffsetRect(&r, 10, 20);
    InflateRect(&r, 1, 2);
    // (1,2,3,4) moved by (10,20) is (11,22,13,24); growing it by 1 sideways and 2 up and down on
    // each side gives this.
    RECT want{10, 20, 14, 26};
    EXPECT_TRUE(EqualRect(&r, &want));
    RECT half{0, 0, 5, 10};
    // The subtracted part covers the full height, so the rest is still a rectangle. A hole in the
    // middle would leave a shape that is not one, hence the unchanged result further down.
    EXPECT_TRUE(SubtractRect(&r, &a, &half));
    RECT rest{5, 0, 10, 10};
    EXPECT_TRUE(EqualRect(&r, &rest));
    RECT middle{3, 3, 6, 6};
    EXPECT_TRUE(SubtractRect(&r, &a, &middle));
    EXPECT_TRUE(EqualRect(&r, &a)) << "a hole leaves the rectangle as it was";
    EXPECT_TRUE(IsRectEmpty(&empty));
}

TEST(RectHelpers, MulDivRoundsAndGuards) {
    // Halves round away from zero: 7 / 2 gives 4 and -7 / 2 gives -4, while 8 * 131 / 72 = 14.56
    // gives 15. Division by zero and a result too large for 32 bits both return -1.
    struct {
        int a, b, c, want;
    } cases[] = {{9, 96, 72, 12}, {8, 131, 72, 15}, {-9, 96, 72, -12}, {7, 1, 2, 4}, {-7, 1, 2, -4}, {1, 1, 0, -1},
                 {INT32_MAX, 2, 1, -1}};
    for (auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
}
