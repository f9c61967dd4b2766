// MoveBlock: a move leaves the pixels a copy leaves, whether it rotates the row table or copies, and
// drawing after a rotation lands where it is asked to.
#include <gtest/gtest.h>

#include <vector>

#include "Canvas.h"
#include "gdi/PlainPaths.h"
#include "gdi/Region.h"
#include "gdi/surface.h"

using plat::gdi::MoveBlock;
using plat::gdi::Region;
using plat::gdi::Surface;

namespace {

constexpr int W = 64, H = 48;

// A surface of noise whose rows may or may not move.
struct Screen {
    explicit Screen(bool movable, unsigned seed = 7) : px(gditest::Noise(W, H, seed)), s(px.data(), W, H, W, movable) {}
    // The pixels as shown, row by row through the table.
    std::vector<uint32_t> shown() const {
        std::vector<uint32_t> out;
        for (int y = 0; y < H; ++y) out.insert(out.end(), s.row(y), s.row(y) + W);
        return out;
    }
    // Whether some row is no longer where the memory has it.
    bool rowsMoved() const {
        for (int y = 0; y < H; ++y)
            if (s.row(y) != px.data() + y * W) return true;
        return false;
    }
    std::vector<uint32_t> px;
    Surface s;
};

Region RegionOf(const std::vector<RECT>& rects) {
    Region r;
    for (const RECT& c : rects) r = Region::combine(r, Region(c), RGN_OR);
    return r;
}

// What a move means: each pixel of dst takes its source's old value, every other pixel keeps its own.
std::vector<uint32_t> Moved(const std::vector<uint32_t>& old, const std::vector<RECT>& dst, int dx, int dy) {
    std::vector<uint32_t> out = old;
    for (const RECT& r : dst)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) out[size_t(y * W + x)] = old[size_t((y - dy) * W + (x - dx))];
    return out;
}

enum class Way { Rotates, Copies, Either };

struct Move {
    const char* what;
    std::vector<RECT> dst;
    int dx, dy;
    bool movable;
    Way way;  // under the quick paths; the plain paths always copy
};

// Each block and its source lie inside the surface (the rows 4 to 44 scrolled, as a window scrolls).
const Move kMoves[] = {
    {"full width, down a row", {{0, 5, W, 44}}, 0, 1, true, Way::Rotates},
    {"full width, up a row", {{0, 4, W, 43}}, 0, -1, true, Way::Rotates},
    {"full width, down several rows", {{0, 11, W, 44}}, 0, 7, true, Way::Rotates},
    {"full width, up several rows", {{0, 4, W, 37}}, 0, -7, true, Way::Rotates},
    {"full width, down half the rows", {{0, 23, W, 44}}, 0, 19, true, Way::Either},
    {"full width, down nearly all rows", {{0, 42, W, 44}}, 0, 38, true, Way::Copies},
    {"full width, up nearly all rows", {{0, 4, W, 5}}, 0, -39, true, Way::Copies},
    {"from the surface's top row", {{0, 0, W, 40}}, 0, -1, true, Way::Rotates},
    {"to the surface's bottom row", {{0, 8, W, H}}, 0, 1, true, Way::Rotates},
    {"a strip kept on the right, down", {{0, 5, 56, 44}}, 0, 1, true, Way::Rotates},
    {"a strip kept on the right, up", {{0, 4, 56, 41}}, 0, -3, true, Way::Rotates},
    {"a strip kept on the left, down", {{8, 6, W, 44}}, 0, 2, true, Way::Rotates},
    {"a strip kept on the left, up", {{8, 4, W, 43}}, 0, -1, true, Way::Rotates},
    {"strips kept on both sides", {{4, 5, 60, 44}}, 0, 1, true, Way::Rotates},
    {"a middling block moved far: cheaper as a copy", {{0, 19, 40, 44}}, 0, 15, true, Way::Copies},
    {"a middling block moved far up", {{24, 4, W, 29}}, 0, -15, true, Way::Copies},
    {"a narrow block", {{20, 5, 30, 44}}, 0, 1, true, Way::Copies},
    {"two blocks side by side", {{0, 5, 30, 20}, {34, 5, W, 20}}, 0, 1, true, Way::Copies},
    {"sideways", {{6, 4, 60, 44}}, 2, 0, true, Way::Copies},
    {"sideways to the left within the rows", {{0, 4, 61, 44}}, -3, 0, true, Way::Copies},
    {"sideways and down", {{4, 6, 60, 44}}, -3, 2, true, Way::Copies},
    {"rows that must stay in place", {{0, 5, W, 44}}, 0, 1, false, Way::Copies},
};

class MoveBlockTest : public ::testing::Test {
protected:
    void TearDown() override { plat::gdi::UsePlainPaths(false); }
};

TEST_F(MoveBlockTest, EveryMoveLeavesThePixelsACopyLeaves) {
    for (const Move& m : kMoves) {
        for (bool plain : {false, true}) {
            SCOPED_TRACE(std::string(m.what) + (plain ? ", plain paths" : ""));
            plat::gdi::UsePlainPaths(plain);
            Screen scr(m.movable);
            const std::vector<uint32_t> want = Moved(scr.shown(), m.dst, m.dx, m.dy);
            MoveBlock(scr.s, RegionOf(m.dst), m.dx, m.dy);
            EXPECT_TRUE(scr.shown() == want);
            if (plain || m.way == Way::Copies) {
                EXPECT_FALSE(scr.rowsMoved());
            } else if (m.way == Way::Rotates) {
                EXPECT_TRUE(scr.rowsMoved());
            }
        }
    }
}

TEST_F(MoveBlockTest, MovesAfterARotationStartFromItsPixels) {
    // A run of moves on one surface, each starting from the rows the one before left.
    const Move* run[] = {&kMoves[0],  &kMoves[10], &kMoves[2],  &kMoves[16],
                         &kMoves[1],  &kMoves[14], &kMoves[11], &kMoves[4]};
    Screen scr(true);
    std::vector<uint32_t> want = scr.shown();
    for (const Move* m : run) {
        SCOPED_TRACE(m->what);
        want = Moved(want, m->dst, m->dx, m->dy);
        MoveBlock(scr.s, RegionOf(m->dst), m->dx, m->dy);
        EXPECT_TRUE(scr.shown() == want);
    }
}

TEST_F(MoveBlockTest, DrawingAfterARotationLandsWhereAsked) {
    // The same moves and drawing on a surface whose rows rotate and on one whose rows stay in place.
    Screen moving(true), fixed(false);
    ASSERT_TRUE(moving.shown() == fixed.shown());
    auto draw = [](Screen& scr) {
        MoveBlock(scr.s, RegionOf({{0, 4, 56, 44}}), 0, 3);
        MoveBlock(scr.s, RegionOf({{0, 2, W, 40}}), 0, -5);
        HDC dc = plat::gdi::CreateSurfaceDC(&scr.s, POINT{0, 0}, nullptr);
        HBRUSH b = CreateSolidBrush(RGB(10, 200, 30));
        RECT r{3, 5, 50, 20};
        FillRect(dc, &r, b);
        DeleteObject(b);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 4, 22, u"Rows", 4);
        RECT box{30, 30, 62, 46};
        ExtTextOutW(dc, 31, 31, ETO_OPAQUE, &box, u"Wq", 2, nullptr);
        plat::gdi::DeleteSurfaceDC(dc);
    };
    draw(moving);
    draw(fixed);
    ASSERT_TRUE(moving.rowsMoved());
    EXPECT_TRUE(moving.shown() == fixed.shown());
    // The fill is where it was asked to be, on the rows as shown.
    const uint32_t green = 0x0AC81E;
    int inside = 0;
    for (int y = 5; y < 20; ++y)
        for (int x = 3; x < 50; ++x) inside += moving.s.row(y)[x] == green;
    EXPECT_EQ(inside, 47 * 15);
}

}  // namespace
