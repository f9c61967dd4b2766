// Pixel semantics of the drawing primitives, at 96 and 192 DPI (sizes and pen widths scaled as the system
// scales them): exclusive edges, pen coverage around the line, last points, dashes, fills and mix modes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "Canvas.h"

using gditest::Canvas;

namespace {

// Draws lines, shapes and fills on small canvases and checks the resulting pixels, either all of
// them against a formula or picked ones by coordinate. The tests run once per resolution: the
// fixture sets the display resolution before the test body creates its canvas, and puts it back to
// 96 afterwards. Most drawing goes through a helper that selects a pen and brush, runs the drawing
// callback and deselects them again. Expected positions come from half-open boxes and from the
// split of a pen's width into a part before and a part after its line.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
                   kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// Compares every pixel with want(x, y); reports the first mismatches.
::testing::AssertionResult pixelsAre(const Canvas& c, const std::function<COLORREF(int, int)>& want) {
    // Hex is switched on just for the two colours and off again with std::dec, so the coordinates
    // of the next mismatch and the final count print in decimal.
    std::ostringstream msg;
    int bad = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            COLORREF w = want(x, y), g = c.at(x, y);
            if (w != g) {
                // Just the first eight mismatches are written out, but bad goes on counting, so
                // the failure message still gives the full number.
                if (bad < 8) msg << " (" << x << "," << y << ") want " << std::hex << w << " got " << g << std::dec;
                ++bad;
            }
        }
    if (!bad) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ:" << msg.str();
}

// Half-open test: l and t belong to the box, r and b do not. A box with l >= r or t >= b therefore
// contains nothing.
bool inside(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

// Draws with a temporary pen and brush, restoring and deleting them.
void withTools(HDC dc, int penStyle, int width, COLORREF pen, HBRUSH brush, const std::function<void()>& draw) {
    // The pen is created and deleted here, but the brush belongs to the caller. That is why the
    // same red brush can be passed to many calls, and why callers that create their own brush
    // delete it themselves afterwards.
    HPEN p = CreatePen(penStyle, width, pen);
    HGDIOBJ op = SelectObject(dc, p);
    // A null brush selects the stock hollow brush, so only the outline is drawn. The cast gives
    // both arms of the conditional the same handle type.
    HGDIOBJ ob = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
    draw();
    // The old objects must go back before the pen is deleted, because a pen should not be deleted
    // while a device context still has it selected. It also leaves the context ready for the next
    // call, which tests rely on when they draw several times on one canvas.
    SelectObject(dc, op);
    SelectObject(dc, ob);
    DeleteObject(p);
}

// Fixture whose parameter s is the scale, 1 for 96 DPI and 2 for 192 DPI. Tests multiply
// coordinates by s where the figure should grow with the resolution; those that use plain numbers
// expect the same pixels at both resolutions.
class Pixels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        s = GetParam();
        // Has to happen before the test body runs, so that canvases and pens created there already
        // see the scaled resolution.
        plat::gdi::SetDisplayResolution(96 * s, 96 * s);
        red = CreateSolidBrush(kRed);
    }
    void TearDown() override {
        DeleteObject(red);
        // The resolution is set outside the fixture object, so it must be put back here or later
        // tests would start with this test's scale.
        plat::gdi::SetDisplayResolution(96, 96);
    }
    int s = 1;
    HBRUSH red = nullptr;
};

}  // namespace

// Runs each test for scale 1 and 2 and names the instances dpi96 and dpi192.
INSTANTIATE_TEST_SUITE_P(Dpi, Pixels, ::testing::Values(1, 2), [](const auto& i) {
    return "dpi" + std::to_string(96 * i.param);
});

// Rectangle: the pen is centred on left..right-1 / top..bottom-1 and covers c - w/2 .. c + (w-1)/2; the brush
// fills what is inside. Widths 1 and 2 have square corners; from 3 on the round tip rounds the outer
// corners, whose pixels are checked separately.
TEST_P(Pixels, RectangleEdgesByPenWidth) {
    // At 192 DPI the system's 1-pixel pens are 2 wide.
    for (int pw : s == 1 ? std::vector<int>{1, 2, 3} : std::vector<int>{2, 3, 4}) {
        Canvas c(30 * s, 20 * s);
        int L = 4 * s, T = 4 * s, Rr = 20 * s, B = 14 * s;
        withTools(c.dc(), PS_SOLID, pw, kBlack, red, [&] { EXPECT_TRUE(Rectangle(c.dc(), L, T, Rr, B)); });
        // The pen's width splits into lo pixels before the line, the line itself and hi pixels
        // after it, so lo + hi + 1 = pw. Width 2 gives lo 1 and hi 0, width 3 gives 1 and 1, width
        // 4 gives 2 and 1: an even pen has its extra pixel on the left and top.
        int lo = pw / 2, hi = (pw - 1) / 2;
        EXPECT_TRUE(pixelsAre(c, [&](int x, int y) {
            // These are the four extreme pixels of the painted area. With s = 1 and width 3 they
            // lie in columns 3 and 20 and rows 3 and 14.
            bool corner = (x == L - lo || x == Rr + hi - 1) && (y == T - lo || y == B + hi - 1);
            // Returning the pixel that was actually drawn makes the comparison succeed whatever
            // its colour, which leaves rounded corners out of this check.
            if (corner && pw > 2) return c.at(x, y);
            // The last line of the right edge is Rr - 1 and the pen reaches hi beyond it, so the
            // exclusive limit is Rr + hi. With s = 1 and width 3, columns 3 to 20 are painted.
            if (!inside(x, y, L - lo, T - lo, Rr + hi, B + hi)) return kWhite;
            // The fill starts after the pen's inner side on the left and stops before it on the
            // right. With s = 1 and width 3 the left edge covers columns 3 to 5, the right edge 18
            // to 20, and red fills 6 to 17.
            if (inside(x, y, L + hi + 1, T + hi + 1, Rr - 1 - lo, B - 1 - lo)) return kRed;
            return kBlack;
        })) << "pen width " << pw;
    }
}

TEST_P(Pixels, RectangleWithNullPenFillsOnePixelLess) {
    // The platform's rule: without an outline the filled area ends one pixel before right and bottom.
    Canvas c(30 * s, 20 * s);
    HGDIOBJ op = SelectObject(c.dc(), GetStockObject(NULL_PEN));
    HGDIOBJ ob = SelectObject(c.dc(), red);
    Rectangle(c.dc(), 2 * s, 3 * s, 12 * s, 9 * s);
    SelectObject(c.dc(), op);
    SelectObject(c.dc(), ob);
    // With s = 1 the red area is columns 2 to 10 and rows 3 to 7, although the rectangle was given
    // as (2,3)-(12,9).
    EXPECT_TRUE(pixelsAre(c, [&](int x, int y) { return inside(x, y, 2 * s, 3 * s, 12 * s - 1, 9 * s - 1) ? kRed : kWhite; }));
}

TEST_P(Pixels, InsetRectangleStaysInsideItsBounds) {
    // A 3-pixel pen on (1,1)-(19,9) covers exactly (0,0)-(20,10), as the item painting relies on.
    Canvas c(30, 20);
    // The left edge is centred on column 1 and reaches 0; the right edge is centred on 18 and
    // reaches 19, which makes the exclusive bound 20. Vertically, rows 1 and 8 reach 0 and 9 in
    // the same way.
    withTools(c.dc(), PS_SOLID, 3, kBlack, nullptr, [&] { Rectangle(c.dc(), 1, 1, 19, 9); });
    RECT b = c.boundsNot(kWhite);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.right, 20);
    EXPECT_EQ(b.bottom, 10);
    // The left and top edges cover 0 to 2, so (3,3) is the first pixel inside the outline.
    EXPECT_EQ(c.at(3, 3), kWhite) << "hollow brush leaves the inside alone";
}

TEST_P(Pixels, WidePensKeepTheirCoverageAndRoundTheCorners) {
    for (int pw : {4, 5, 6}) {
        Canvas c(40, 30);
        withTools(c.dc(), PS_SOLID, pw, kBlack, red, [&] { Rectangle(c.dc(), 8, 8, 30, 22); });
        // Same split as for the narrow pens. Width 5 gives lo 2 and hi 2, so row 15 is black in
        // columns 6 to 10, red in 11 to 26 and black in 27 to 31. The row lies far enough from the
        // top and bottom edges to cross just the two sides.
        int lo = pw / 2, hi = (pw - 1) / 2;
        RECT b = c.boundsNot(kWhite);
        EXPECT_EQ(b.left, 8 - lo);
        EXPECT_EQ(b.right, 30 + hi);
        EXPECT_EQ(b.top, 8 - lo);
        EXPECT_EQ(b.bottom, 22 + hi);
        EXPECT_EQ(c.at(8 - lo, 8 - lo), kWhite) << "round outer corner, width " << pw;
        EXPECT_EQ(c.at(8 - lo, 15), kBlack);
        EXPECT_EQ(c.at(8 + hi, 15), kBlack);
        EXPECT_EQ(c.at(8 + hi + 1, 15), kRed);
        EXPECT_EQ(c.at(29 - lo - 1, 15), kRed);
        EXPECT_EQ(c.at(29 - lo, 15), kBlack);
    }
}

TEST_P(Pixels, RoundRectCorners) {
    Canvas c(40 * s, 30 * s);
    int L = 4 * s, T = 4 * s, Rr = 30 * s, B = 22 * s, e = 8 * s;
    withTools(c.dc(), PS_SOLID, 1, kBlack, red, [&] { EXPECT_TRUE(RoundRect(c.dc(), L, T, Rr, B, e, e)); });
    RECT b = c.boundsNot(kWhite);
    EXPECT_EQ(b.left, L);
    EXPECT_EQ(b.top, T);
    EXPECT_EQ(b.right, Rr) << "right edge exclusive";
    EXPECT_EQ(b.bottom, B) << "bottom edge exclusive";
    // The midpoints lie on the straight parts of the sides, away from the corner curves, so the
    // outline must touch the box there.
    int mx = (L + Rr) / 2, my = (T + B) / 2;
    EXPECT_EQ(c.at(L, T), kWhite) << "corner cut off";
    EXPECT_EQ(c.at(Rr - 1, B - 1), kWhite);
    EXPECT_EQ(c.at(L, my), kBlack);
    EXPECT_EQ(c.at(Rr - 1, my), kBlack);
    EXPECT_EQ(c.at(mx, T), kBlack);
    EXPECT_EQ(c.at(mx, B - 1), kBlack);
    EXPECT_EQ(c.at(L + 1, my), kRed);
    EXPECT_EQ(c.at(L + 1, T), kWhite) << "the corner curve passes inside the box";
    EXPECT_EQ(c.at(L, T + 1), kWhite);
    // Symmetric left/right and top/bottom.
    for (int y = T; y < B; ++y)
        for (int x = L; x < Rr; ++x) {
            // Mirroring maps the first column to the last: with s = 1, x = 4 pairs with 4 + 30 - 1
            // - 4 = 29, the last column inside the exclusive right edge. The next line does the
            // same for rows. ASSERT stops at the first unequal pair instead of reporting one per
            // pixel.
            ASSERT_EQ(c.at(x, y), c.at(L + Rr - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(c.at(x, y), c.at(x, T + B - 1 - y)) << x << "," << y;
        }
    // Outline is closed and thin: every row has pen pixels on both sides of its fill.
    for (int y = T + 1; y < B - 1; ++y) {
        // Only the left side is scanned: the first pixel that is not white must be pen, not fill.
        // The symmetry checked above carries the result over to the right side.
        int first = L;
        while (c.at(first, y) == kWhite) ++first;
        EXPECT_EQ(c.at(first, y), kBlack) << "row " << y;
    }
}

TEST_P(Pixels, EllipseFitsItsBox) {
    Canvas c(40 * s, 30 * s);
    // The offset (3,2) is not scaled, only the size is. With s = 1 the box is 21 by 15 pixels, so
    // it has a true centre pixel at (13,9), which is the one tested for the fill below.
    withTools(c.dc(), PS_SOLID, 1, kBlack, red, [&] { EXPECT_TRUE(Ellipse(c.dc(), 3, 2, 3 + 21 * s, 2 + 15 * s)); });
    RECT b = c.boundsNot(kWhite);
    EXPECT_EQ(b.left, 3);
    EXPECT_EQ(b.top, 2);
    EXPECT_EQ(b.right, 3 + 21 * s);
    EXPECT_EQ(b.bottom, 2 + 15 * s);
    EXPECT_EQ(c.at(3, 2), kWhite);
    EXPECT_EQ(c.at(3 + 10 * s, 2 + 7 * s), kRed);
}

TEST_P(Pixels, PolylineLeavesOutItsLastPointAndPaintsCornersOnce) {
    Canvas c(30 * s, 30 * s);
    POINT pts[] = {{2, 2}, {LONG(12 * s), 2}, {LONG(12 * s), LONG(12 * s)}, {2, LONG(12 * s)}};
    // NOTXOR on white paints black; a pixel painted twice would come back white.
    SetROP2(c.dc(), R2_NOTXORPEN);
    withTools(c.dc(), PS_SOLID, 1, kBlack, nullptr, [&] { EXPECT_TRUE(Polyline(c.dc(), pts, 4)); });
    int x1 = 12 * s, y1 = 12 * s;
    EXPECT_TRUE(pixelsAre(c, [&](int x, int y) {
        // The three sides overlap in the corners (x1,2) and (x1,y1), and joining them with "or"
        // expects each corner black, that is, painted exactly an odd number of times.
        bool top = y == 2 && x >= 2 && x <= x1;
        bool right = x == x1 && y >= 2 && y <= y1;
        bool bottom = y == y1 && x > 2 && x <= x1;  // ends before (2, y1)
        return top || right || bottom ? kBlack : kWhite;
    }));
    EXPECT_FALSE(Polyline(c.dc(), pts, 1)) << "a polyline needs two points";
}

TEST_P(Pixels, CheckMarkPixels) {
    // The check mark (7,7) -> (10,10) -> (16,4) at 96 DPI, scaled at 192 DPI.
    Canvas c(40 * s, 40 * s);
    POINT pts[] = {{LONG(7 * s), LONG(7 * s)}, {LONG(10 * s), LONG(10 * s)}, {LONG(16 * s), LONG(4 * s)}};
    withTools(c.dc(), PS_SOLID, 1, kBlack, nullptr, [&] { Polyline(c.dc(), pts, 3); });
    for (int i = 0; i < 3 * s; ++i) EXPECT_EQ(c.at(7 * s + i, 7 * s + i), kBlack) << i;
    // The joint (10,10) is counted in this loop and not in the one before: 3 * s steps down and 6
    // * s steps up give the 9 * s pixels checked below, with no pixel counted twice.
    for (int i = 0; i < 6 * s; ++i) EXPECT_EQ(c.at(10 * s + i, 10 * s - i), kBlack) << i;
    EXPECT_EQ(c.at(16 * s, 4 * s), kWhite) << "last point";
    EXPECT_EQ(c.count(kBlack), 9 * s);
}

TEST_P(Pixels, LineToMovesAndSkipsTheEnd) {
    Canvas c(20 * s, 10);
    // No pen is selected, so the line uses the context's default black pen.
    MoveToEx(c.dc(), 1, 5, nullptr);
    EXPECT_TRUE(LineTo(c.dc(), 10 * s, 5));
    POINT p;
    GetCurrentPositionEx(c.dc(), &p);
    // The current position becomes the end point even though that pixel stays unpainted, so a
    // following LineTo would start by painting it. With s = 1 the painted columns are 1 to 9, nine
    // pixels.
    EXPECT_EQ(p.x, 10 * s);
    EXPECT_EQ(c.count(kBlack), 10 * s - 1);
    EXPECT_EQ(c.at(10 * s, 5), kWhite);
    EXPECT_EQ(c.at(1, 5), kBlack);
}

TEST_P(Pixels, WideLinesIncludeBothEndsAndCoverAroundTheLine) {
    // The last width gives 3 again at 96 DPI and 5 at 192 DPI.
    for (int pw : {2, 3, 2 * s + 1}) {
        Canvas c(40 * s, 20 * s);
        int x0 = 5 * s, x1 = 25 * s, y = 10 * s;
        POINT pts[] = {{x0, y}, {x1, y}};
        withTools(c.dc(), PS_SOLID, pw, kBlack, nullptr, [&] { Polyline(c.dc(), pts, 2); });
        int lo = pw / 2, hi = (pw - 1) / 2;
        // The middle column is away from the round ends, so it shows the pen's full width. With s
        // = 1 and width 2, lo is 1 and hi is 0, and rows 9 and 10 are black.
        int mid = (x0 + x1) / 2;
        for (int yy = 0; yy < c.height(); ++yy)
            EXPECT_EQ(c.at(mid, yy), (yy >= y - lo && yy <= y + hi) ? kBlack : kWhite) << "w " << pw << " y " << yy;
        EXPECT_EQ(c.at(x1, y), kBlack) << "end point included";
        EXPECT_EQ(c.at(x0, y), kBlack);
        EXPECT_EQ(c.at(x1 + hi, y), kBlack) << "round end reaches (w-1)/2 beyond";
        EXPECT_EQ(c.at(x1 + hi + 1, y), kWhite);
        EXPECT_EQ(c.at(x0 - lo, y), kBlack);
        EXPECT_EQ(c.at(x0 - lo - 1, y), kWhite);
    }
}

TEST_P(Pixels, DashAndDotPatterns) {
    // Lengths in pixels of the drawn part and the gap. They are not multiplied by s, so the same
    // pattern is expected at both resolutions.
    struct Case {
        int style, on, off;
    } cases[] = {{PS_DASH, 18, 6}, {PS_DOT, 3, 3}};
    for (const Case& k : cases) {
        for (int mode : {OPAQUE, TRANSPARENT}) {
            Canvas c(100, 4);
            SetBkColor(c.dc(), kGreen);
            SetBkMode(c.dc(), mode);
            POINT pts[] = {{0, 1}, {100, 1}};
            withTools(c.dc(), k.style, 1, kBlack, nullptr, [&] { Polyline(c.dc(), pts, 2); });
            for (int x = 0; x < 100; ++x) {
                // The line starts at x = 0, so x is also the step within the pattern. For PS_DASH
                // the period is 24: x = 17 is on, 18 to 23 are off and 24 is on again.
                bool on = x % (k.on + k.off) < k.on;
                // In OPAQUE mode the gaps are painted in the background colour, here green; in
                // TRANSPARENT mode they keep the white canvas.
                COLORREF want = on ? kBlack : (mode == OPAQUE ? kGreen : kWhite);
                ASSERT_EQ(c.at(x, 1), want) << "style " << k.style << " mode " << mode << " x " << x;
            }
        }
    }
    // The pattern runs on across the segments of one polyline.
    Canvas c(40, 40);
    // Ten steps lead along the top, so the corner (10,0) is step 10 and (10,y) is step 10 + y. If
    // the pattern started anew at the corner, (10,8) would still be on.
    POINT corner[] = {{0, 0}, {10, 0}, {10, 30}};
    SetBkMode(c.dc(), TRANSPARENT);
    withTools(c.dc(), PS_DASH, 1, kBlack, nullptr, [&] { Polyline(c.dc(), corner, 3); });
    EXPECT_EQ(c.at(10, 7), kBlack) << "step 17 is on";
    EXPECT_EQ(c.at(10, 8), kWhite) << "step 18 starts the gap";
    EXPECT_EQ(c.at(10, 14), kBlack) << "step 24 starts the next dash";
}

TEST_P(Pixels, WideDashedPensDrawSolid) {
    Canvas c(60, 10);
    POINT pts[] = {{2, 5}, {50, 5}};
    withTools(c.dc(), PS_DASH, 2, kBlack, nullptr, [&] { Polyline(c.dc(), pts, 2); });
    // The loop includes x = 50 because wide lines paint their end point. With an 18 on, 6 off
    // pattern the pixels from x = 20 to 25 would be missing.
    for (int x = 2; x <= 50; ++x) EXPECT_EQ(c.at(x, 5), kBlack) << x;
}

TEST_P(Pixels, DashedRectangleFrame) {
    // The focus frame: a dashed 1-pixel rectangle with a hollow brush. The pattern (18 on, 6 off) starts
    // at the top right corner (51,2) and runs counter-clockwise: left along the top (steps 0..48), down
    // the left side (49..57), right along the bottom (58..106), up the right side (107..115).
    Canvas c(60, 20);
    SetBkMode(c.dc(), TRANSPARENT);
    withTools(c.dc(), PS_DASH, 1, kBlue, nullptr, [&] { Rectangle(c.dc(), 2, 2, 52, 12); });
    // Positions follow from the step n: x = 51 - n on the top, y = 2 + (n - 49) on the left, x = 2
    // + (n - 58) on the bottom and y = 11 - (n - 107) on the right. A step is on when n % 24 < 18;
    // for example n = 66 gives x = 10 and 66 % 24 = 18, a gap.
    struct {
        int x, y;
        bool on;
        const char* why;
    } cases[] = {
        {51, 2, true, "step 0: the first dash starts at the top right corner"},
        {34, 2, true, "step 17: last of the first dash"},
        {33, 2, false, "step 18: the first gap"},
        {28, 2, false, "step 23: last of the gap"},
        {27, 2, true, "step 24: the second dash"},
        {9, 2, false, "step 42: third gap, near the top left"},
        {3, 2, true, "step 48: the fourth dash reaches the left side"},
        {2, 2, true, "step 49: the top left corner starts the left side"},
        {2, 10, true, "step 57: the left side is all dash"},
        {2, 11, true, "step 58: the bottom left corner starts the bottom"},
        {10, 11, false, "step 66: a gap along the bottom"},
        {16, 11, true, "step 72: the next dash"},
        {34, 11, false, "step 90"},
        {51, 11, true, "step 107: the bottom right corner starts the right side"},
        {51, 5, true, "step 113: the last dash ends going up"},
        {51, 4, false, "step 114: the last gap"},
        {51, 3, false, "step 115: the last step, before the start again"},
    };
    for (const auto& k : cases) EXPECT_EQ(c.at(k.x, k.y), k.on ? kBlue : kWhite) << k.why;
    EXPECT_EQ(c.at(52, 5), kWhite) << "right edge exclusive";
    // 116 steps round the frame, 18 on and 6 off: four whole periods and 18 of the last 20 steps.
    EXPECT_EQ(c.count(kBlue), 4 * 18 + 18);
    // The outline occupies columns 2 and 51 and rows 2 and 11, which leaves 48 by 8 pixels inside
    // that the hollow brush must not touch.
    RECT inner{3, 3, 51, 11};
    EXPECT_EQ(c.count(kWhite, &inner), 48 * 8);
}

TEST_P(Pixels, NotXorTwiceRestoresEveryPixel) {
    Canvas c(60 * s, 40 * s);
    // A background with every kind of pixel value.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, RGB(x * 7, y * 13, (x ^ y) * 5));
    std::vector<uint32_t> before = c.pixels();
    HDC dc = c.dc();
    // Set only after the background is in place, and kept for both passes. Under this mode each
    // paint flips a fixed set of bits in a pixel, so one whole pass amounts to one fixed flip per
    // pixel, however often shapes overlap, and a second equal pass undoes it.
    SetROP2(dc, R2_NOTXORPEN);
    POINT cross[] = {{2, 2}, {50 * LONG(s), 30 * LONG(s)}, {50 * LONG(s), 2}, {2, 30 * LONG(s)}};
    POINT tri[] = {{10, 10}, {40 * LONG(s), 12}, {20, 35 * LONG(s)}};
    auto drawAll = [&] {
        for (int w : {1, 2, 3, 5}) {
            withTools(dc, PS_SOLID, w, RGB(200, 100, 50), red, [&] {
                Polyline(dc, cross, 4);  // self-crossing
                Rectangle(dc, 5, 5, 30 * s, 20 * s);
                RoundRect(dc, 8, 8, 40 * s, 30 * s, 8 * s, 8 * s);
                Ellipse(dc, 3, 4, 33 * s, 25 * s);
                Polygon(dc, tri, 3);
            });
        }
        withTools(dc, PS_DASH, 1, RGB(10, 20, 30), nullptr, [&] { Polyline(dc, cross, 4); });
    };
    drawAll();
    // Without this check the test would also pass if nothing were drawn at all.
    EXPECT_NE(c.pixels(), before) << "the drawing changed something";
    drawAll();
    EXPECT_EQ(c.pixels(), before) << "a second identical drawing restores every pixel";
}

TEST_P(Pixels, PolygonFillRules) {
    Canvas c(30 * s, 30 * s);
    int e = 10 * s;
    POINT sq[] = {{0, 0}, {e, 0}, {e, e}, {0, e}};
    HGDIOBJ op = SelectObject(c.dc(), GetStockObject(NULL_PEN));
    HGDIOBJ ob = SelectObject(c.dc(), red);
    Polygon(c.dc(), sq, 4);
    // Only the pen goes back here. The red brush stays selected for the next polygon and the star,
    // and is released after them.
    SelectObject(c.dc(), op);
    EXPECT_TRUE(pixelsAre(c, [&](int x, int y) { return x < e && y < e ? kRed : kWhite; }))
        << "the fill leaves out the right and bottom edges";

    // With a pen the outline is the closed polyline through every vertex.
    c.clear(kWhite);
    Polygon(c.dc(), sq, 4);
    EXPECT_EQ(c.at(e, e), kBlack);
    EXPECT_EQ(c.at(e, 0), kBlack);
    EXPECT_EQ(c.at(1, 1), kRed);
    // The outline runs through rows and columns 0 and e, a square of e + 1 pixels a side. Its
    // border has 4 * e pixels: 40 with s = 1.
    EXPECT_EQ(c.count(kBlack), 4 * e);

    // Alternate rule: the middle of a five-pointed star is outside.
    c.clear(kWhite);
    int m = 15 * s, r = 14 * s;
    POINT star[5];
    for (int i = 0; i < 5; ++i) {
        // Each step turns by 144 degrees, so the edges join every second point of the circle and
        // cross each other. Point 0 is at the top, (m, m - r). The edges wind twice around the
        // centre, an even number, which the alternate rule treats as outside.
        double a = -3.14159265 / 2 + i * 4 * 3.14159265 / 5;
        star[i] = {LONG(m + r * std::cos(a)), LONG(m + r * std::sin(a))};
    }
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    Polygon(c.dc(), star, 5);
    SelectObject(c.dc(), op);
    SelectObject(c.dc(), ob);
    EXPECT_EQ(c.at(m, m), kWhite) << "centre of the star is unfilled";
    EXPECT_EQ(c.at(m, m - r + 4 * s), kRed) << "a point is filled";
}

TEST_P(Pixels, TriangleMarker) {
    // The item-menu marker at 96 DPI: corners (2,7), (8,7), (5,10), black pen and brush.
    Canvas c(12, 18);
    HBRUSH black = CreateSolidBrush(kBlack);
    POINT tri[] = {{2, 7}, {8, 7}, {5, 10}};
    // The fill leaves out its right and bottom edges; the black outline paints them, so the
    // picture shows the full width from column 2 to 8 in row 7. Its first text row is y = 6.
    withTools(c.dc(), PS_SOLID, 1, kBlack, black, [&] { Polygon(c.dc(), tri, 3); });
    DeleteObject(black);
    EXPECT_EQ(c.ascii(kWhite, {0, 6, 12, 12}),
              "............\n"
              "..#######...\n"
              "...#####....\n"
              "....###.....\n"
              ".....#......\n"
              "............\n");
}

TEST_P(Pixels, RectangleFillsAreExclusive) {
    Canvas c(20 * s, 20 * s);
    RECT r{2, 3, 2 + 10 * s, 3 + 5 * s};
    EXPECT_TRUE(FillRect(c.dc(), &r, red));
    EXPECT_TRUE(pixelsAre(c, [&](int x, int y) { return inside(x, y, r.left, r.top, r.right, r.bottom) ? kRed : kWhite; }));
    c.clear(kWhite);
    HBRUSH blue = CreateSolidBrush(kBlue);
    EXPECT_TRUE(FrameRect(c.dc(), &r, blue));
    DeleteObject(blue);
    // The two lengths each include the corners, so the four corner pixels are counted twice and
    // taken off once. With s = 1 this is 20 + 10 - 4 = 26.
    EXPECT_EQ(c.count(kBlue), 2 * (r.right - r.left) + 2 * (r.bottom - r.top) - 4);
    EXPECT_EQ(c.at(r.right - 1, r.bottom - 1), kBlue);
    EXPECT_EQ(c.at(r.right, r.bottom - 1), kWhite);
    std::vector<uint32_t> before = c.pixels();
    InvertRect(c.dc(), &r);
    // This pixel lies just inside the blue frame and was still white, so inverting gives black.
    EXPECT_EQ(c.at(r.left + 1, r.top + 1), kBlack);
    InvertRect(c.dc(), &r);
    EXPECT_EQ(c.pixels(), before);
    DrawFocusRect(c.dc(), &r);
    EXPECT_NE(c.pixels(), before);
    DrawFocusRect(c.dc(), &r);
    EXPECT_EQ(c.pixels(), before) << "a second focus rectangle removes the first";
    // FillRect ignores the mix mode.
    SetROP2(c.dc(), R2_NOT);
    c.clear(kWhite);
    FillRect(c.dc(), &r, red);
    EXPECT_EQ(c.at(r.left, r.top), kRed);
}

TEST_P(Pixels, PatBltOperations) {
    // The starting colour differs from the wanted one in each case, so an operation that does
    // nothing fails. PATINVERT combines brush and canvas by XOR: red on white gives RGB(0, 255,
    // 255).
    struct {
        DWORD rop;
        COLORREF on, want;
    } cases[] = {{PATCOPY, kWhite, kRed},       {BLACKNESS, kGreen, kBlack}, {WHITENESS, kGreen, kWhite},
                 {DSTINVERT, kGreen, RGB(255, 0, 255)}, {PATINVERT, kWhite, RGB(0, 255, 255)}};
    for (auto& k : cases) {
        Canvas c(10 * s, 10 * s, k.on);
        HGDIOBJ ob = SelectObject(c.dc(), red);
        // The third and fourth arguments are a width and a height, not a right and bottom edge,
        // hence 2 + 3 * s in the check.
        EXPECT_TRUE(PatBlt(c.dc(), 2, 2, 3 * s, 4 * s, k.rop));
        SelectObject(c.dc(), ob);
        EXPECT_TRUE(pixelsAre(c, [&](int x, int y) { return inside(x, y, 2, 2, 2 + 3 * s, 2 + 4 * s) ? k.want : k.on; }))
            << std::hex << k.rop;
    }
    Canvas c(10, 10);
    EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 2, 2, SRCCOPY)) << "PatBlt takes no source";
}

TEST_P(Pixels, MixModes) {
    // The modes work bit by bit on each channel, and the values mix 0x0F and 0xF0 to show it. For
    // R2_XORPEN the red channel is 0xF0 ^ 0xFF = 0x0F; for R2_MASKPEN it is 0x0F & 0xFF = 0x0F.
    struct {
        int rop2;
        COLORREF dst, pen, want;
    } cases[] = {
        {R2_COPYPEN, kWhite, kBlue, kBlue},
        {R2_XORPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x0F), RGB(0x0F, 0xF0, 0xF0)},
        {R2_NOTXORPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x0F), RGB(0xF0, 0x0F, 0x0F)},
        {R2_NOT, RGB(0x12, 0x34, 0x56), kBlack, RGB(0xED, 0xCB, 0xA9)},
        {R2_BLACK, kWhite, kBlue, kBlack},
        {R2_WHITE, kBlack, kBlue, kWhite},
        {R2_NOP, kGreen, kBlue, kGreen},
        {R2_MERGEPEN, RGB(0x0F, 0, 0), RGB(0xF0, 0, 0x01), RGB(0xFF, 0, 0x01)},
        {R2_MASKPEN, RGB(0x0F, 0xFF, 0), RGB(0xFF, 0x0F, 0xFF), RGB(0x0F, 0x0F, 0)},
        {R2_NOTCOPYPEN, kWhite, RGB(0xFF, 0, 0x0F), RGB(0, 0xFF, 0xF0)},
    };
    for (auto& k : cases) {
        Canvas c(10, 4, k.dst);
        SetROP2(c.dc(), k.rop2);
        POINT pts[] = {{0, 1}, {10, 1}};
        withTools(c.dc(), PS_SOLID, 1, k.pen, nullptr, [&] { Polyline(c.dc(), pts, 2); });
        EXPECT_EQ(c.at(4, 1), k.want) << "rop2 " << k.rop2;
        // The row above the line must keep its colour, so the mix reaches only the pixels of the
        // line.
        EXPECT_EQ(c.at(4, 0), k.dst);
    }
}
