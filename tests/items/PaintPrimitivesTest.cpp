// The painting primitives: inset rectangle, aligned polyline, fitted text.
#include <gtest/gtest.h>

#include "items/ItemPaint.h"
#include "tests/items/ItemTestSupport.h"

using namespace qvtest;

namespace {

// Selects a solid black pen of the given width and a white brush for the canvas' lifetime.
class PenScope {
public:
    PenScope(HDC hdc, int width, int style = PS_SOLID) : m_hdc(hdc)
    {
        m_hPen = CreatePen(style, width, RGB(0, 0, 0));
        m_hOld = SelectObject(hdc, m_hPen);
    }
    ~PenScope()
    {
        SelectObject(m_hdc, m_hOld);
        DeleteObject(m_hPen);
    }

private:
    HDC m_hdc;
    HPEN m_hPen;
    HGDIOBJ m_hOld;
};

class FontScope {
public:
    FontScope(HDC hdc, LONG height = -16) : m_hdc(hdc)
    {
        LOGFONTW lf = {};
        lf.lfHeight = height;
        const WCHAR* face = QV_TEST_FIXED_FACE;
        for (int i = 0; face[i] != 0; ++i)
            lf.lfFaceName[i] = face[i];
        m_hFont = CreateFontIndirectW(&lf);
        m_hOld = SelectObject(hdc, m_hFont);
    }
    ~FontScope()
    {
        SelectObject(m_hdc, m_hOld);
        DeleteObject(m_hFont);
    }

private:
    HDC m_hdc;
    HFONT m_hFont;
    HGDIOBJ m_hOld;
};

using PaintPrimitives = DeviceTest;

} // namespace

TEST_F(PaintPrimitives, InsetRectMovesInwardByHalfThePenWidth)
{
    struct Case {
        int penWidth;
        RECT bounds;
        RECT drawn;  // what a plain Rectangle must draw to look the same
    };
    const Case cases[] = {
        {3, {0, 0, 20, 10}, {1, 1, 19, 9}},
        {1, {0, 0, 20, 10}, {0, 0, 20, 10}},
        {2, {2, 3, 22, 15}, {3, 4, 21, 14}},
        {4, {0, 0, 30, 20}, {2, 2, 28, 18}},
    };
    const auto baseline = plat::gdi::LiveObjects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.penWidth);
        MemoryCanvas actual(40, 30), expected(40, 30);
        {
            PenScope a(actual.dc(), c.penWidth), e(expected.dc(), c.penWidth);
            EXPECT_TRUE(DrawInsetRect(actual.dc(), c.bounds.left, c.bounds.top, c.bounds.right, c.bounds.bottom));
            Rectangle(expected.dc(), c.drawn.left, c.drawn.top, c.drawn.right, c.drawn.bottom);
        }
        EXPECT_TRUE(actual.SameAs(expected));
        EXPECT_GT(actual.Count(0x000000), 0);
    }
    EXPECT_TRUE(SameCounts(plat::gdi::LiveObjects(), baseline));
}

TEST_F(PaintPrimitives, InsetRectWithoutReadablePenDrawsNothing)
{
    EXPECT_FALSE(DrawInsetRect(NULL, 0, 0, 10, 10));
    POINT pts[2] = {{0, 0}, {10, 0}};
    EXPECT_FALSE(DrawAlignedPolyline(NULL, pts, 2, PLA_EXTEND_RIGHT | PLA_EXTEND_DOWN));
}

TEST_F(PaintPrimitives, AlignedPolylineShiftsSegmentsByPenWidth)
{
    struct Case {
        const char* name;
        int penWidth;
        UINT align;
        std::vector<POINT> in;
        // Expected: the same pixels as these two-point polylines, drawn one after the other.
        std::vector<std::pair<POINT, POINT>> out;
    };
    const Case cases[] = {
        {"flat down 2px", 2, 0x50, {{2, 2}, {12, 2}}, {{{2, 3}, {12, 3}}}},
        {"steep right 2px", 2, 0x50, {{2, 2}, {2, 12}}, {{{3, 2}, {3, 12}}}},
        {"1px pen does not move", 1, 0x50, {{2, 2}, {12, 2}, {12, 12}}, {{{2, 2}, {12, 2}}, {{12, 2}, {12, 12}}}},
        {"left and up 3px", 3, PLA_EXTEND_LEFT | PLA_EXTEND_UP, {{5, 5}, {15, 5}, {15, 15}},
         {{{5, 4}, {15, 4}}, {{14, 5}, {14, 15}}}},
        {"right wins over left, down over up", 3, 0xF0, {{5, 5}, {15, 5}, {15, 15}},
         {{{5, 6}, {15, 6}}, {{16, 5}, {16, 15}}}},
        {"diagonal counts as steep", 4, 0x50, {{5, 5}, {10, 10}}, {{{7, 5}, {12, 10}}}},
        {"low nibble is ignored", 2, 0x5F, {{2, 2}, {12, 2}}, {{{2, 3}, {12, 3}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas actual(30, 30), expected(30, 30);
        PenScope a(actual.dc(), c.penWidth), e(expected.dc(), c.penWidth);
        EXPECT_TRUE(DrawAlignedPolyline(actual.dc(), c.in.data(), (int)c.in.size(), c.align));
        for (const auto& seg : c.out) {
            POINT pts[2] = {seg.first, seg.second};
            Polyline(expected.dc(), pts, 2);
        }
        EXPECT_TRUE(actual.SameAs(expected));
    }
}

TEST_F(PaintPrimitives, AlignedPolylineWithoutAlignmentIsOnePolyline)
{
    // A wide pen would move the strokes if alignment applied; without alignment bits it does not.
    const POINT pts[3] = {{4, 4}, {14, 4}, {14, 14}};
    MemoryCanvas actual(20, 20), expected(20, 20);
    PenScope a(actual.dc(), 3), e(expected.dc(), 3);
    EXPECT_TRUE(DrawAlignedPolyline(actual.dc(), pts, 3, 0x0F));
    Polyline(expected.dc(), pts, 3);
    EXPECT_TRUE(actual.SameAs(expected));
    // A single point or none: nothing to draw, still TRUE.
    EXPECT_TRUE(DrawAlignedPolyline(actual.dc(), pts, 1, 0x50));
    EXPECT_TRUE(DrawAlignedPolyline(actual.dc(), pts, 0, 0x50));
}

namespace {

struct FitCase {
    const char* name;
    std::u16string text;
    int rectWidth;
    UINT format;
    int drawnChars;                // characters whose glyphs appear
    std::u16string bufferAfter;   // the buffer's first code units afterwards
};

// Glyph boxes of the test face in a row: the number of 10-pixel advances that show ink.
int InkedAdvances(const MemoryCanvas& c, int y, int maxAdvances)
{
    int n = 0;
    for (int i = 0; i < maxAdvances; ++i)
        if (c.Pixel(i * 10 + 5, y) == 0x000000)
            n = i + 1;
    return n;
}

} // namespace

TEST_F(PaintPrimitives, TextFittingShortensWithEllipsis)
{
    const char16_t E = 0x2026;
    const std::u16string pair = u"\U0001F600";  // one character of 10 pixels in two code units
    const FitCase cases[] = {
        {"fits: unchanged", u"abcd", 45, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, 4, u"abcd"},
        {"ten in 45: guess 5 too wide, 3 and ellipsis", u"abcdefghij", 45,
         DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, 4, std::u16string(u"abc") + E + u'\0'},
        {"narrower than the ellipsis: ellipsis alone", u"abcdefghij", 6,
         DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP, 1, std::u16string(1, E)},
        {"ellipsis flag alone also fits", u"abcdefghij", 45, DT_SINGLELINE | DT_END_ELLIPSIS, 4,
         std::u16string(u"abc") + E},
        {"without fitting flags: whole text, buffer untouched", u"abcdefghij", 45, DT_SINGLELINE | DT_NOCLIP, 10,
         u"abcdefghij"},
        // Surrogate pairs in front make the proportional guess short: 10 code units (4 pairs, 'a',
        // ellipsis) are drawn although 11 would fit; the guess is never grown.
        {"guess is not grown", pair + pair + pair + pair + u"aaaaaaaaaa", 70,
         DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, 6, pair + pair + pair + pair + u"a" + E + u'\0'},
        // The guess (8 units) and the first shortening (7) would cut a pair in half: whole pairs go.
        {"never half a surrogate pair", u"a" + pair + pair + pair + pair + pair, 45,
         DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, 4, u"a" + pair + pair + E + u'\0'},
        // An acute accent stays with its letter (the test face gives the mark an advance of its own): 4
        // units and the ellipsis would fit, but the fifth unit is the second letter's accent, so that
        // letter goes with it.
        {"never before a combining mark", u"ae\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", 50,
         DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, 4, u"ae\u0301" + std::u16string(1, E) + u'\0'},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCanvas canvas(160, 20);
        FontScope font(canvas.dc());
        SetTextColor(canvas.dc(), RGB(0, 0, 0));
        std::u16string buffer = c.text;
        buffer.push_back(0);
        RECT rc = {0, 0, c.rectWidth, 20};
        DrawTextFitted(canvas.dc(), buffer.data(), -1, &rc, c.format);
        EXPECT_EQ(InkedAdvances(canvas, 8, 16), c.drawnChars);
        EXPECT_EQ(buffer.substr(0, c.bufferAfter.size()), c.bufferAfter);
    }
}

TEST_F(PaintPrimitives, TextFittingHonoursAnExplicitLength)
{
    MemoryCanvas canvas(160, 20);
    FontScope font(canvas.dc());
    std::u16string buffer = u"abcdefghij";
    RECT rc = {0, 0, 100, 20};
    // Six characters asked for, 60 pixels: they fit and nothing after them is drawn or changed.
    DrawTextFitted(canvas.dc(), buffer.data(), 6, &rc, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_EQ(InkedAdvances(canvas, 8, 16), 6);
    EXPECT_EQ(buffer, u"abcdefghij");
}

namespace {

// Both scalings equal (v * dpi + 48) / 96 for the process's resolution, for the small sizes answered
// from a table and for sizes beyond it, negative ones included.
TEST_F(PaintPrimitives, DpiScalingEqualsTheRoundedProductForEverySize)
{
    const int dpiX = ScreenDpiX(), dpiY = ScreenDpiY();
    ASSERT_GT(dpiX, 0);
    ASSERT_GT(dpiY, 0);
    for (int v = -300; v <= 300; ++v) {
        EXPECT_EQ(DpiScaleX(v), (v * dpiX + 48) / 96) << v;
        EXPECT_EQ(DpiScaleY(v), (v * dpiY + 48) / 96) << v;
    }
    for (int v : {1000, 4095, 100000, -100000}) {
        EXPECT_EQ(DpiScaleX(v), (v * dpiX + 48) / 96) << v;
        EXPECT_EQ(DpiScaleY(v), (v * dpiY + 48) / 96) << v;
    }
}

} // namespace
