// The drawing rules of lines and outlines as small pixel tables: ties of 1-pixel lines in both directions,
// the start and direction of dashed outlines, inside-frame pens, round pen tips and the nearest-pixel
// outline of ellipses and round corners.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "Canvas.h"

using gditest::Canvas;
using gditest::R;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
                   kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

using PixelSet = std::set<std::pair<int, int>>;

PixelSet pixelsOf(const Canvas& c, COLORREF colour) {
    PixelSet out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) == colour) out.insert({x, y});
    return out;
}

PixelSet pixelsNot(const Canvas& c, COLORREF colour) {
    PixelSet out;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, y) != colour) out.insert({x, y});
    return out;
}

// Draws with a temporary pen and brush (hollow when null), restoring and deleting them.
void withTools(HDC dc, int penStyle, int width, COLORREF pen, COLORREF* brush, const std::function<void()>& draw) {
    HPEN p = CreatePen(penStyle, width, pen);
    HBRUSH b = brush ? CreateSolidBrush(*brush) : nullptr;
    HGDIOBJ op = SelectObject(dc, p);
    HGDIOBJ ob = SelectObject(dc, b ? static_cast<HGDIOBJ>(b) : GetStockObject(NULL_BRUSH));
    draw();
    SelectObject(dc, op);
    SelectObject(dc, ob);
    DeleteObject(p);
    if (b) DeleteObject(b);
}

void line(HDC dc, POINT a, POINT b) {
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
}

}  // namespace

// A line through the middle between two pixels lights the upper of two pixels one above the other and
// the left of two side by side, whichever way it is drawn; only the last pixel is left out.
TEST(ShapeRules, LineTiesLightTheSamePixelsBothWays) {
    struct {
        POINT a, b;
        POINT lit, dark;  // at a tie: the pixel lit and its neighbour left dark
    } cases[] = {
        {{2, 2}, {10, 4}, {4, 2}, {4, 3}},     // y = 2.5 at x = 4
        {{2, 2}, {10, 4}, {8, 3}, {8, 4}},     // y = 3.5 at x = 8
        {{2, 12}, {10, 10}, {4, 11}, {4, 12}}, // rising: y = 11.5 at x = 4
        {{2, 2}, {4, 10}, {2, 4}, {3, 4}},     // steep: x = 2.5 at y = 4
        {{14, 2}, {12, 10}, {13, 4}, {14, 4}}, // steep, leaning left: x = 13.5 at y = 4
        {{3, 5}, {9, 8}, {4, 5}, {4, 6}},      // y = 5.5 at x = 4 (and 6.5 at 6, 7.5 at 8)
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.a.x) + "," + std::to_string(k.a.y) + " - " + std::to_string(k.b.x) + "," +
                     std::to_string(k.b.y));
        Canvas fwd(20, 16), back(20, 16);
        withTools(fwd.dc(), PS_SOLID, 1, kBlack, nullptr, [&] { line(fwd.dc(), k.a, k.b); });
        withTools(back.dc(), PS_SOLID, 1, kBlack, nullptr, [&] { line(back.dc(), k.b, k.a); });
        PixelSet f = pixelsOf(fwd, kBlack), r = pixelsOf(back, kBlack);
        EXPECT_TRUE(f.count({k.a.x, k.a.y}) && !f.count({k.b.x, k.b.y}));
        EXPECT_TRUE(r.count({k.b.x, k.b.y}) && !r.count({k.a.x, k.a.y}));
        f.erase({k.a.x, k.a.y});
        r.erase({k.b.x, k.b.y});
        EXPECT_EQ(f, r) << "forward:\n" << fwd.ascii(kWhite, R(0, 0, 20, 16)) << "\nback:\n"
                        << back.ascii(kWhite, R(0, 0, 20, 16));
        for (const Canvas* c : {&fwd, &back}) {
            EXPECT_EQ(c->at(k.lit.x, k.lit.y), kBlack);
            EXPECT_EQ(c->at(k.dark.x, k.dark.y), kWhite);
        }
    }
}

// A line drawn in R2_NOTXORPEN and drawn back the other way changes only its two end points.
TEST(ShapeRules, NotXorLineAndItsReverseLeaveOnlyTheEnds) {
    Canvas c(16, 8);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, RGB(x * 15, y * 30, (x ^ y) * 9));
    const std::vector<uint32_t> before = c.pixels();
    SetROP2(c.dc(), R2_NOTXORPEN);
    withTools(c.dc(), PS_SOLID, 1, RGB(200, 100, 50), nullptr, [&] {
        line(c.dc(), {2, 2}, {10, 4});
        line(c.dc(), {10, 4}, {2, 2});
    });
    PixelSet changed;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixels()[size_t(y * c.width() + x)] != before[size_t(y * c.width() + x)]) changed.insert({x, y});
    EXPECT_EQ(changed, (PixelSet{{2, 2}, {10, 4}}));
}

// The tip of a wide pen is round: a line of no length shows it, covering c - w/2 .. c + (w-1)/2.
TEST(ShapeRules, RoundPenTipsByWidth) {
    struct {
        int width;
        const char* tip;
    } cases[] = {
        {1, "#"},
        {2, "##\n##"},
        {3, ".#.\n###\n.#."},
        {4, ".##.\n####\n####\n.##."},
        {5, ".###.\n#####\n#####\n#####\n.###."},
    };
    for (const auto& k : cases) {
        Canvas c(20, 20);
        // A wide pen's segment of no length puts down its tip; a 1-pixel pen's one-step segment its pixel.
        POINT pts[] = {{10, 10}, {k.width == 1 ? 11 : 10, 10}};
        withTools(c.dc(), PS_SOLID, k.width, kBlack, nullptr, [&] { Polyline(c.dc(), pts, 2); });
        const int lo = k.width / 2, hi = (k.width - 1) / 2;
        EXPECT_EQ(c.boundsNot(kWhite).left, 10 - lo) << k.width;
        EXPECT_EQ(c.boundsNot(kWhite).bottom, 10 + hi + 1) << k.width;
        EXPECT_EQ(c.ascii(kWhite, R(10 - lo, 10 - lo, 11 + hi, 11 + hi)), std::string(k.tip) + "\n") << "width " << k.width;
    }
}

// A 3-pixel tip drawn along a horizontal line gives the line round ends: the corners of the band stay
// clear, and a rectangle's outer corners are cut.
TEST(ShapeRules, ThreePixelPensHaveRoundEnds) {
    Canvas c(20, 12);
    POINT pts[] = {{4, 5}, {12, 5}};
    withTools(c.dc(), PS_SOLID, 3, kBlack, nullptr, [&] { Polyline(c.dc(), pts, 2); });
    EXPECT_EQ(c.ascii(kWhite, R(2, 3, 15, 8)),
              ".............\n"
              "..#########..\n"
              ".###########.\n"
              "..#########..\n"
              ".............\n");
}

// A PS_INSIDEFRAME pen keeps the whole figure inside its bounding box: the outline of the box shrunk by
// the pen's reach on each side, for every width and each of the three shapes.
TEST(ShapeRules, InsideFramePensStayInsideTheBox) {
    enum Shape { kRect, kEllipse, kRound };
    const RECT box{2, 2, 18, 15};
    auto draw = [](HDC dc, Shape s, const RECT& r) {
        switch (s) {
        case kRect: Rectangle(dc, r.left, r.top, r.right, r.bottom); break;
        case kEllipse: Ellipse(dc, r.left, r.top, r.right, r.bottom); break;
        case kRound: RoundRect(dc, r.left, r.top, r.right, r.bottom, 6, 6); break;
        }
    };
    for (Shape shape : {kRect, kEllipse, kRound})
        for (int w = 1; w <= 5; ++w) {
            SCOPED_TRACE("shape " + std::to_string(shape) + ", width " + std::to_string(w));
            COLORREF red = kRed;
            Canvas inside(24, 20), solid(24, 20);
            withTools(inside.dc(), PS_INSIDEFRAME, w, kBlack, &red, [&] { draw(inside.dc(), shape, box); });
            const RECT b = inside.boundsNot(kWhite);
            EXPECT_EQ(b.left, box.left);
            EXPECT_EQ(b.top, box.top);
            EXPECT_EQ(b.right, box.right);
            EXPECT_EQ(b.bottom, box.bottom);
            const RECT shrunk{box.left + w / 2, box.top + w / 2, box.right - (w - 1) / 2, box.bottom - (w - 1) / 2};
            withTools(solid.dc(), PS_SOLID, w, kBlack, &red, [&] { draw(solid.dc(), shape, shrunk); });
            EXPECT_EQ(inside.pixels(), solid.pixels()) << inside.ascii(kWhite, R(0, 0, 24, 20));
            if (shape == kRect) {
                for (int x = box.left; x < box.left + w; ++x) EXPECT_EQ(inside.at(x, 8), kBlack) << x;
                EXPECT_EQ(inside.at(box.left + w, 8), kRed);
                EXPECT_EQ(inside.at(box.right - w, 8), kBlack);
                EXPECT_EQ(inside.at(box.right - w - 1, 8), kRed);
            }
        }
}

// Small round outlines: the pixels nearest the curve through the centres of the box's outermost pixels.
TEST(ShapeRules, SmallRoundOutlines) {
    struct {
        const char* name;
        RECT box;
        int ew, eh;  // 0: an ellipse
        const char* outline;
    } cases[] = {
        {"5 x 5 circle", R(0, 0, 5, 5), 0, 0, ".###.\n#...#\n#...#\n#...#\n.###."},
        {"9 x 9 circle: a top run of 3", R(0, 0, 9, 9), 0, 0,
         "...###...\n..#...#..\n.#.....#.\n#.......#\n#.......#\n#.......#\n.#.....#.\n..#...#..\n...###..."},
        {"12 x 5 ellipse", R(0, 0, 12, 5), 0, 0,
         "..########..\n.#........#.\n#..........#\n.#........#.\n..########.."},
        {"RoundRect 3 x 3 corners", R(0, 0, 8, 6), 3, 3,
         ".######.\n#......#\n#......#\n#......#\n#......#\n.######."},
    };
    for (const auto& k : cases) {
        Canvas c(16, 12);
        RECT at{k.box.left + 1, k.box.top + 1, k.box.right + 1, k.box.bottom + 1};
        withTools(c.dc(), PS_SOLID, 1, kBlack, nullptr, [&] {
            if (k.ew)
                RoundRect(c.dc(), at.left, at.top, at.right, at.bottom, k.ew, k.eh);
            else
                Ellipse(c.dc(), at.left, at.top, at.right, at.bottom);
        });
        EXPECT_EQ(c.ascii(kWhite, at), std::string(k.outline) + "\n") << k.name;
    }
}

// Every ellipse of 3 to 12 pixels a side: where the curve is flat each column's outermost pixel, where it
// is steep each row's outermost pixel, is the one nearest the curve (a tie going outwards).
TEST(ShapeRules, EllipsesTakeThePixelsNearestTheCurve) {
    for (int w = 3; w <= 12; ++w)
        for (int h = 3; h <= 12; ++h) {
            Canvas c(16, 16);
            withTools(c.dc(), PS_SOLID, 1, kBlack, nullptr, [&] { Ellipse(c.dc(), 1, 1, 1 + w, 1 + h); });
            const std::string picture = c.ascii(kWhite, R(1, 1, 1 + w, 1 + h));
            const double a = (w - 1) / 2.0, b = (h - 1) / 2.0;
            auto nearest = [](double v) { return int(std::ceil(v - 0.5 - 1e-9)); };
            // Upper left quarter; the shape is symmetric.
            for (int x = 0; x <= (w - 1) / 2; ++x) {
                const double u = a - x, v = b * std::sqrt(std::max(0.0, 1 - u * u / (a * a)));
                if (b * b * u > a * a * v) continue;  // steep here
                int top = 0;
                while (top < h && c.at(1 + x, 1 + top) == kWhite) ++top;
                EXPECT_EQ(top, nearest(b - v)) << w << " x " << h << ", column " << x << "\n" << picture;
            }
            for (int y = 0; y <= (h - 1) / 2; ++y) {
                const double v = b - y, u = a * std::sqrt(std::max(0.0, 1 - v * v / (b * b)));
                if (b * b * u < a * a * v) continue;  // flat here
                int left = 0;
                while (left < w && c.at(1 + left, 1 + y) == kWhite) ++left;
                EXPECT_EQ(left, nearest(a - u)) << w << " x " << h << ", row " << y << "\n" << picture;
            }
            const RECT bounds = c.boundsNot(kWhite);
            EXPECT_EQ(bounds.right - bounds.left, w) << w << " x " << h << "\n" << picture;
            EXPECT_EQ(bounds.bottom - bounds.top, h);
        }
}

// Dashed pens dash the outlines of ellipses and round rectangles like any outline: the dashes and the
// gaps together are the solid outline; the pattern starts on the right side (the middle row of an
// ellipse, where the top right corner of a round rectangle ends) and runs up from there. A transparent
// gap keeps what was there, also with a brush.
TEST(ShapeRules, DashedRoundOutlines) {
    struct {
        const char* name;
        bool ellipse;
        POINT start;  // the first pixel of the pattern
    } cases[] = {
        {"ellipse", true, {42, 12}},
        {"round rectangle", false, {42, 2 + 4}},
    };
    auto draw = [](HDC dc, bool ellipse) {
        if (ellipse)
            Ellipse(dc, 2, 2, 43, 23);
        else
            RoundRect(dc, 2, 2, 43, 23, 10, 8);
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas solid(50, 30), dashed(50, 30), clear(50, 30);
        withTools(solid.dc(), PS_SOLID, 1, kBlack, nullptr, [&] { draw(solid.dc(), k.ellipse); });
        SetBkColor(dashed.dc(), kGreen);
        SetBkMode(dashed.dc(), OPAQUE);
        withTools(dashed.dc(), PS_DASH, 1, kBlue, nullptr, [&] { draw(dashed.dc(), k.ellipse); });
        EXPECT_EQ(pixelsNot(dashed, kWhite), pixelsOf(solid, kBlack));
        EXPECT_FALSE(pixelsOf(dashed, kBlue).empty());
        EXPECT_FALSE(pixelsOf(dashed, kGreen).empty());
        EXPECT_EQ(dashed.at(k.start.x, k.start.y), kBlue);
        // The first dash runs up the right side: the rightmost outline pixel of each of the three rows
        // above the start is dash too.
        for (int y = k.start.y - 3; y < k.start.y; ++y) {
            int x = 49;
            while (x > 0 && solid.at(x, y) != kBlack) --x;
            EXPECT_EQ(dashed.at(x, y), kBlue) << y;
        }

        COLORREF red = kRed;
        SetBkMode(clear.dc(), TRANSPARENT);
        withTools(clear.dc(), PS_DASH, 1, kBlue, &red, [&] { draw(clear.dc(), k.ellipse); });
        for (const auto& p : pixelsOf(solid, kBlack)) {
            const COLORREF got = clear.at(p.first, p.second), was = dashed.at(p.first, p.second);
            EXPECT_EQ(got, was == kBlue ? kBlue : kWhite) << p.first << "," << p.second;
        }
        EXPECT_EQ(clear.at(22, 12), kRed);
    }
}
