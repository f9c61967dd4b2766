// Text: the fixed test face's exact metrics, extents and fit counts, real-face height semantics, bold,
// fallback glyphs, opaque backgrounds, ExtTextOutW options and DrawTextW layout, prefixes and ellipses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "gdi/FontCache.h"
#include "gdi/GdiState.h"
#include "gdi/SizedFace.h"

using gditest::Canvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kGreen = RGB(0, 255, 0);

// The caller owns the returned font; the tests hand it to a TextCanvas, which deletes it. A
// negative height asks for that em height and a positive one for that cell height, and a width of
// 0 leaves the width to the face.
HFONT makeFont(const char16_t* face, int height, int weight = FW_NORMAL, bool underline = false, int width = 0) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfWeight = weight;
    lf.lfUnderline = underline ? 1 : 0;
    // Only the characters before the terminator are copied. The zeroed LOGFONTW supplies the
    // closing zero, so a name must stay shorter than the 32 units of lfFaceName.
    for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

// A canvas with a font selected for the test's lifetime.
struct TextCanvas : Canvas {
    // Takes ownership of f. The Canvas base is built first, so its DC exists by the time the font
    // is selected into it, and the font that was there is kept for the destructor.
    TextCanvas(int w, int h, HFONT f) : Canvas(w, h), font(f) { old = SelectObject(dc(), f); }
    // The old font goes back in before the delete, because GDI does not let go of a font that is
    // still selected into a DC. The Canvas base is destroyed after this body, so the DC is still
    // valid here.
    ~TextCanvas() {
        SelectObject(dc(), old);
        DeleteObject(font);
    }
    // Measures with the selected font. The length is passed in UTF-16 units, so a character
    // outside the BMP counts as two.
    SIZE extent(const std::u16string& s) {
        SIZE sz{};
        GetTextExtentPoint32W(dc(), s.data(), int(s.size()), &sz);
        return sz;
    }
    HFONT font;
    HGDIOBJ old;
};

// Bounding box of everything that is not white, with right and bottom exclusive. It finds the ink
// only if the canvas was cleared to white and no background colour was painted.
RECT rectOf(const Canvas& c) { return c.boundsNot(kWhite); }

}  // namespace

// Fixes the proportions that the other TestFace tests compute with: at height 20 the ascent is 16,
// the descent 4 and each advance 10, with no internal leading.
TEST(TestFace, MetricsAndAdvances) {
    TextCanvas c(50, 50, makeFont(QV_TEST_FIXED_FACE, -20));
    TEXTMETRICW tm;
    ASSERT_TRUE(GetTextMetricsW(c.dc(), &tm));
    EXPECT_EQ(tm.tmHeight, 20);
    EXPECT_EQ(tm.tmAscent, 16);
    EXPECT_EQ(tm.tmDescent, 4);
    EXPECT_EQ(tm.tmInternalLeading, 0);
    EXPECT_EQ(tm.tmAveCharWidth, 10);
    // Widths follow glyphs and not units: the emoji is two UTF-16 units but advances 10 pixels
    // once. The empty text is 0 wide and still has the full line height of 20.
    struct {
        std::u16string text;
        int width;
    } cases[] = {{u"", 0}, {u"a", 10}, {u"abc", 30}, {u"\u2026", 10}, {u"a b", 30}, {u"\U0001F600", 10}, {u"年", 10}};
    for (auto& k : cases) {
        SIZE s = c.extent(k.text);
        EXPECT_EQ(s.cx, k.width) << "text of " << k.text.size() << " units";
        EXPECT_EQ(s.cy, 20);
    }
    WCHAR name[32];
    // The count includes the terminator: 11 letters and a zero make 12. With room for 3, two
    // letters and the zero are stored and 3 is returned.
    EXPECT_EQ(GetTextFaceW(c.dc(), 32, name), 12);
    EXPECT_EQ(std::u16string(name), u"QvTestFixed");
    EXPECT_EQ(GetTextFaceW(c.dc(), 3, name), 3);
    EXPECT_EQ(std::u16string(name), u"Qv") << "truncated and terminated";
}

TEST(TestFace, WidthAndPositiveHeight) {
    // An explicit width of 7 replaces the natural advance, so four letters measure 4 * 7 = 28. The
    // ascent keeps its four fifths of the height: 15 gives 12.
    TextCanvas c(10, 10, makeFont(QV_TEST_FIXED_FACE, 15, FW_BOLD, false, 7));
    TEXTMETRICW tm;
    GetTextMetricsW(c.dc(), &tm);
    EXPECT_EQ(tm.tmHeight, 15);
    EXPECT_EQ(tm.tmAscent, 12);
    EXPECT_EQ(c.extent(u"abcd").cx, 28);
}

// The fit count is the number of leading units whose partial extent does not exceed the maximum.
// The partial extents run 10, 20, 30 and so on, one entry per unit.
TEST(TestFace, PartialExtentsAndFitCounts) {
    TextCanvas c(10, 10, makeFont(QV_TEST_FIXED_FACE, -20));
    const std::u16string s = u"abcdef";
    int dx[6] = {};
    int fit = -1;
    SIZE sz;
    // An extent equal to the maximum still fits, so 9 gives 0 and 10 gives 1. For 35, three
    // letters end at 30 and a fourth would end at 40. A negative maximum fits nothing.
    struct {
        int max, fit;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {35, 3}, {60, 6}, {1000, 6}, {-5, 0}};
    for (auto& k : cases) {
        ASSERT_TRUE(GetTextExtentExPointW(c.dc(), s.data(), 6, k.max, &fit, dx, &sz));
        EXPECT_EQ(fit, k.fit) << "max " << k.max;
        EXPECT_EQ(sz.cx, 60) << "the size is always the whole text";
        // Only the entries below the fit count are compared, as those past it are not part of the
        // result.
        for (int i = 0; i < fit; ++i) EXPECT_EQ(dx[i], 10 * (i + 1));
    }
    // Without a fit count the maximum is ignored and every partial extent is given.
    int all[6] = {};
    // A maximum of 5 would fit no letter at all, so a last entry of 60 shows that it played no
    // part.
    ASSERT_TRUE(GetTextExtentExPointW(c.dc(), s.data(), 6, 5, nullptr, all, &sz));
    EXPECT_EQ(all[5], 60);
    // A surrogate pair is never split by the fit count.
    const std::u16string pair = u"a\U0001F600b";
    // The four units end at 10, 20, 20 and 30. A maximum of 15 takes only the 'a', while 20 takes
    // both halves of the pair at once, which makes the count jump from 1 to 3.
    ASSERT_TRUE(GetTextExtentExPointW(c.dc(), pair.data(), 4, 15, &fit, dx, &sz));
    EXPECT_EQ(fit, 1);
    ASSERT_TRUE(GetTextExtentExPointW(c.dc(), pair.data(), 4, 20, &fit, dx, &sz));
    EXPECT_EQ(fit, 3);
    EXPECT_EQ(dx[1], 20);
    EXPECT_EQ(dx[2], 20);
    // Null text with a nonzero count and a negative count such as -2 are both refused.
    EXPECT_FALSE(GetTextExtentExPointW(c.dc(), nullptr, 3, 0, nullptr, nullptr, &sz));
    EXPECT_FALSE(GetTextExtentExPointW(c.dc(), s.data(), -2, 0, nullptr, nullptr, &sz));
}

// Checks every pixel of the canvas, which pins down the glyph box that later tests rely on: inset
// by one pixel at the left, right and top of its cell, and ending at the baseline.
TEST(TestFace, GlyphBoxesAndOpaqueBackground) {
    TextCanvas c(40, 30, makeFont(QV_TEST_FIXED_FACE, -20));
    SetBkColor(c.dc(), kGreen);
    EXPECT_TRUE(TextOutW(c.dc(), 5, 5, u"a b", 3));
    // Cell (5,5)-(35,25) is green except the boxes of 'a' and 'b' (the space draws nothing).
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            bool cell = x >= 5 && x < 35 && y >= 5 && y < 25;
            // The baseline is at 5 + 16 = 21, so the box covers rows 6 to 20. 'a' has the cell
            // from x = 5 and the box 6 to 13; 'b' is two advances further, with the cell from 25
            // and the box 26 to 33.
            bool box = y >= 6 && y < 21 && ((x >= 6 && x < 14) || (x >= 26 && x < 34));
            COLORREF want = box ? kBlack : cell ? kGreen : kWhite;
            // ASSERT stops at the first wrong pixel, where EXPECT could report up to 1200 of them.
            ASSERT_EQ(c.at(x, y), want) << x << "," << y;
        }
    c.clear(kWhite);
    // The background colour stays green, so a background fill in this mode would show up in the
    // count.
    SetBkMode(c.dc(), TRANSPARENT);
    TextOutW(c.dc(), 5, 5, u"a b", 3);
    EXPECT_EQ(c.count(kGreen), 0) << "no background in transparent mode";
}

TEST(TestFace, ExtTextOutOptionsAndAlignment) {
    TextCanvas c(60, 40, makeFont(QV_TEST_FIXED_FACE, -20));
    HDC dc = c.dc();
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, kGreen);
    RECT r{2, 2, 30, 30};
    // The fill does not depend on the background mode, which is TRANSPARENT here. Right and bottom
    // are exclusive, so 2 to 30 gives 28 pixels each way.
    EXPECT_TRUE(ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr));
    EXPECT_EQ(c.count(kGreen), 28 * 28) << "ETO_OPAQUE fills the rectangle even without text";

    c.clear(kWhite);
    RECT clipR{0, 0, 15, 40};
    ExtTextOutW(dc, 0, 0, ETO_CLIPPED, &clipR, u"abc", 3, nullptr);
    // The box of 'b' spans x = 11 to 18, so the clip edge at 15 cuts through it and the ink has to
    // stop exactly there.
    EXPECT_EQ(rectOf(c).right, 15);

    // "ab" is 20 wide, and each case is chosen so that its ink box has its top at 6. TA_RIGHT
    // starts at 40 - 20 = 20, TA_CENTER at 30 - 10 = 20, the baseline case at 21 - 16 = 5 and the
    // bottom case at 25 - 20 = 5.
    struct {
        UINT align;
        int x, y;
        RECT box;  // bounding box of the glyph boxes of "ab"
    } cases[] = {
        {TA_LEFT | TA_TOP, 10, 5, {11, 6, 29, 21}},
        {TA_RIGHT | TA_TOP, 40, 5, {21, 6, 39, 21}},
        {TA_CENTER | TA_TOP, 30, 5, {21, 6, 39, 21}},
        {TA_LEFT | TA_BASELINE, 10, 21, {11, 6, 29, 21}},
        {TA_LEFT | TA_BOTTOM, 10, 25, {11, 6, 29, 21}},
    };
    for (auto& k : cases) {
        c.clear(kWhite);
        SetTextAlign(dc, k.align);
        TextOutW(dc, k.x, k.y, u"ab", 2);
        RECT b = rectOf(c);
        EXPECT_TRUE(EqualRect(&b, &k.box)) << "align " << k.align << ": " << b.left << "," << b.top << ","
                                           << b.right << "," << b.bottom;
    }
    // TA_UPDATECP draws at the current position and advances it.
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 3, 4, nullptr);
    // The coordinates 100, 100 are ignored in this mode. Three letters move the position from x =
    // 3 to 33, and y stays at 4.
    TextOutW(dc, 100, 100, u"abc", 3);
    POINT p;
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p.x, 33);
    EXPECT_EQ(p.y, 4);
    // The alignment stays in the DC, so without this reset the next call would draw at the current
    // position and not at 0, 0.
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    // Explicit spacing.
    c.clear(kWhite);
    INT dx[] = {20, 20};
    // The given advances replace those of the face: 'b' starts at 20 and its box ends at 29. With
    // its own advances it would end at 19.
    ExtTextOutW(dc, 0, 0, 0, nullptr, u"ab", 2, dx);
    EXPECT_EQ(rectOf(c).right, 29);
}

// The text is 30 by 20 in a box of 100 by 40: centred it starts at (100 - 30) / 2 = 35, at the
// right at 70, vertically centred at 10 and at the bottom at 20. The return value is the distance
// from the top of the rectangle to the bottom of the text, for example 10 + 20 = 30.
TEST(TestFace, DrawTextAlignment) {
    TextCanvas c(100, 40, makeFont(QV_TEST_FIXED_FACE, -20));
    HDC dc = c.dc();
    SetBkMode(dc, TRANSPARENT);
    struct {
        UINT fmt;
        int left, top, result;
    } cases[] = {
        {DT_LEFT | DT_TOP, 0, 0, 20},
        {DT_CENTER, 35, 0, 20},
        {DT_RIGHT, 70, 0, 20},
        {DT_SINGLELINE | DT_VCENTER, 0, 10, 30},
        {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 70, 20, 40},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, 35, 10, 30},
        {DT_VCENTER, 0, 0, 20},  // vertical centring needs DT_SINGLELINE
    };
    for (auto& k : cases) {
        c.clear(kWhite);
        RECT r{0, 0, 100, 40};
        EXPECT_EQ(DrawTextW(dc, u"abc", -1, &r, k.fmt), k.result) << "format " << k.fmt;
        RECT b = rectOf(c);
        // Turns the cell position into the ink box of three glyphs: one pixel in at the left and
        // top, 30 - 1 = 29 at the right and the baseline at 16.
        RECT want{k.left + 1, k.top + 1, k.left + 29, k.top + 16};
        EXPECT_TRUE(EqualRect(&b, &want)) << "format " << k.fmt << ": " << b.left << "," << b.top;
    }
}

// A single '&' is removed and underlines the letter after it, "&&" becomes one '&', and an '&' at
// the end disappears. DT_NOPREFIX keeps the mark as a glyph; DT_HIDEPREFIX removes it but draws no
// underline.
TEST(TestFace, DrawTextPrefixes) {
    TextCanvas c(100, 30, makeFont(QV_TEST_FIXED_FACE, -20));
    HDC dc = c.dc();
    SetBkMode(dc, TRANSPARENT);
    struct {
        const char16_t* text;
        UINT fmt;
        int width;        // drawn width
        int underlineX;   // left of the mnemonic underline, -1 for none
    } cases[] = {
        {u"&File", DT_SINGLELINE, 40, 0},
        {u"Fi&le", DT_SINGLELINE, 40, 20},
        {u"a&&b", DT_SINGLELINE, 30, -1},
        {u"&a", DT_SINGLELINE | DT_NOPREFIX, 20, -1},
        {u"&File", DT_SINGLELINE | DT_HIDEPREFIX, 40, -1},
        {u"ab&", DT_SINGLELINE, 20, -1},
    };
    for (auto& k : cases) {
        c.clear(kWhite);
        RECT r{0, 0, 100, 30};
        DrawTextW(dc, k.text, -1, &r, k.fmt);
        RECT calc{0, 0, 100, 30};
        // The width is taken in a second call on its own rectangle, with the same format, because
        // DT_CALCRECT changes the rectangle and draws nothing.
        DrawTextW(dc, k.text, -1, &calc, k.fmt | DT_CALCRECT);
        EXPECT_EQ(calc.right, k.width) << k.fmt;
        // The underline row of the test face is the baseline row (16).
        int under = 0;
        // The glyph boxes end above row 16, so black pixels in that row can only come from the
        // underline. One underlined letter gives a run of 10, from underlineX to underlineX + 9.
        for (int x = 0; x < 100; ++x) under += c.at(x, 16) == kBlack;
        if (k.underlineX < 0) {
            EXPECT_EQ(under, 0);
        } else {
            EXPECT_EQ(under, 10);
            EXPECT_EQ(c.at(k.underlineX, 16), kBlack);
            EXPECT_EQ(c.at(k.underlineX + 9, 16), kBlack);
        }
    }
}

// DT_CALCRECT replaces right with the widest line and bottom with the height of all lines. The
// incoming width of 75 matters only for word wrapping, and the incoming bottom of 10 limits
// nothing.
TEST(TestFace, DrawTextCalcRectAndLines) {
    TextCanvas c(100, 100, makeFont(QV_TEST_FIXED_FACE, -20));
    HDC dc = c.dc();
    // With wrapping, "aaa bbb" is 70 and fits in 75, so "ccc" makes the second line. For the tab,
    // a stop lies every 8 average widths: 'a' ends at 10, the tab jumps to 80 and 'b' ends at 90.
    struct {
        const char16_t* text;
        UINT fmt;
        int right, bottom;
    } cases[] = {
        {u"abc", DT_SINGLELINE, 30, 20},
        {u"ab\ncd e", 0, 40, 40},
        {u"ab\r\ncd", 0, 20, 40},
        {u"ab\ncd", DT_SINGLELINE, 40, 20},  // line breaks take no room on one line
        {u"aaa bbb ccc", DT_WORDBREAK, 70, 40},
        {u"aaaaaaaaaa b", DT_WORDBREAK, 100, 40},  // a word longer than the width stays whole
        {u"a\tb", DT_EXPANDTABS | DT_SINGLELINE, 90, 20},
    };
    for (auto& k : cases) {
        RECT r{0, 0, 75, 10};
        int h = DrawTextW(dc, k.text, -1, &r, k.fmt | DT_CALCRECT);
        EXPECT_EQ(r.right, k.right) << k.fmt;
        EXPECT_EQ(r.bottom, k.bottom) << k.fmt;
        EXPECT_EQ(h, k.bottom);
    }
    // Holds for the whole loop, since nothing clears the canvas between the cases.
    EXPECT_EQ(c.count(kBlack), 0) << "DT_CALCRECT draws nothing";
    RECT r{0, 0, 10, 10};
    // Empty text and null text both give a height of 0.
    EXPECT_EQ(DrawTextW(dc, u"", -1, &r, DT_CALCRECT), 0);
    EXPECT_EQ(DrawTextW(dc, nullptr, 3, &r, 0), 0);
}

// The rectangle is smaller than the text in both directions, so it cuts the third glyph at x = 25
// and every glyph at y = 12. With DT_NOCLIP the ink reaches its full extent: 6 * 10 - 1 = 59
// across and the baseline at 16.
TEST(TestFace, DrawTextClipsToItsRectangle) {
    TextCanvas c(100, 40, makeFont(QV_TEST_FIXED_FACE, -20));
    HDC dc = c.dc();
    RECT r{0, 0, 25, 12};
    DrawTextW(dc, u"abcdef", -1, &r, DT_SINGLELINE);
    RECT b = rectOf(c);
    EXPECT_LE(b.right, 25);
    EXPECT_LE(b.bottom, 12);
    c.clear(kWhite);
    DrawTextW(dc, u"abcdef", -1, &r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(rectOf(c).right, 59);
    EXPECT_EQ(rectOf(c).bottom, 16);
}

// The text is cut to the longest beginning that fits together with the ellipsis. In 45 pixels
// three letters and the ellipsis take 40, and a fourth letter would make 50. The ellipsis itself
// is kept even in a box of 5, which is narrower than it.
TEST(TestFace, DrawTextEndEllipsis) {
    TextCanvas c(100, 30, makeFont(QV_TEST_FIXED_FACE, -20));
    HDC dc = c.dc();
    struct {
        int width;
        std::u16string shown;
    } cases[] = {{45, u"abc\u2026"}, {100, u"abcdefghij"}, {5, u"\u2026"}, {10, u"\u2026"}, {20, u"a\u2026"}};
    for (auto& k : cases) {
        std::u16string buf = u"abcdefghij";
        RECT r{0, 0, k.width, 20};
        RECT calc = r;
        DrawTextW(dc, buf.data(), -1, &calc, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
        // The calculated width is that of the shortened text, 10 pixels for each glyph including
        // the ellipsis.
        EXPECT_EQ(calc.right, int(k.shown.size()) * 10) << "width " << k.width;
        EXPECT_EQ(buf, u"abcdefghij") << "left alone without DT_MODIFYSTRING";
        DrawTextW(dc, buf.data(), -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_NOPREFIX);
        // Compared through c_str(), because the shortened text ends at a terminator written inside
        // the buffer while the string object keeps its size of 10.
        EXPECT_EQ(std::u16string(buf.c_str()), k.shown) << "width " << k.width;
        EXPECT_EQ(buf.size(), 10u) << "never written past its length";
    }
}

TEST(TestFace, DrawTextEllipsisLeavesTheCallersTextAlone) {
    TextCanvas c(100, 30, makeFont(QV_TEST_FIXED_FACE, -20));
    // Runs with and without prefix handling, since either way the shortened line must not be
    // written back to the caller's buffer.
    for (UINT prefix : {0u, UINT(DT_NOPREFIX)}) {
        std::u16string buf = u"abcdefghij";
        RECT r{0, 0, 45, 20};
        c.clear(kWhite);
        DrawTextW(c.dc(), buf.data(), -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | prefix);
        EXPECT_EQ(buf, u"abcdefghij") << "drawn shortened, left alone without DT_MODIFYSTRING";
        // The ellipsis occupies the cell from 30 to 40, and its box ends one pixel before the cell
        // does.
        EXPECT_EQ(rectOf(c).right, 39) << "three letters and the ellipsis";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Real faces
// ---------------------------------------------------------------------------------------------------------
TEST(RealFace, TahomaResolvesToTheHouseSansFace) {
    TextCanvas c(10, 10, makeFont(u"Tahoma", -12));
    WCHAR name[64];
    GetTextFaceW(c.dc(), 64, name);
    // GetTextFaceW reports the face that was found for the font, not the name asked for in the
    // LOGFONTW.
    EXPECT_EQ(std::u16string(name), u"DejaVu Sans");
    TEXTMETRICW tm;
    GetTextMetricsW(c.dc(), &tm);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH) << "set for proportional faces";
}

// The em height is tmHeight minus tmInternalLeading. For 12, a height of -12 makes that difference
// 12, and a height of +12 makes tmHeight itself 12, which leaves a smaller em.
TEST(RealFace, HeightSemantics) {
    for (int h : {8, 11, 12, 13, 16, 24, 40}) {
        TextCanvas neg(10, 10, makeFont(u"Tahoma", -h));
        TEXTMETRICW tm;
        GetTextMetricsW(neg.dc(), &tm);
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, h) << "negative height is the em height";
        EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
        // A leading above zero makes the cell taller than the em. Were it zero, both kinds of
        // height would give the same font and the comparison would show nothing.
        EXPECT_GT(tm.tmInternalLeading, 0);
        TextCanvas pos(10, 10, makeFont(u"Tahoma", h));
        GetTextMetricsW(pos.dc(), &tm);
        EXPECT_EQ(tm.tmHeight, h) << "positive height is the cell height";
        EXPECT_EQ(pos.extent(u"Hg").cy, h);
    }
}

// Font objects made for each text call and deleted after it find their realized font again among many
// others (sizes, weights, styles and faces that fill and share the slots of the lookup in front of the
// realized fonts): each gets the metrics of its own LOGFONTW, the face name compared without case.
TEST(RealFace, FontObjectsMadeAgainGetTheirOwnRealizedFont) {
    // One font description together with the metrics it gave when first asked for, which the later
    // rounds use as their reference.
    struct Want {
        int height, weight;
        bool underline;
        const char16_t* face;
        TEXTMETRICW tm;
    };
    std::vector<Want> fonts;
    // The nesting fixes the index of each entry, which the checks at the end use: underline
    // changes with every entry, weight every 2, height every 4 and face every 28, for 56 fonts in
    // all.
    for (const char16_t* face : {u"Tahoma", u"Courier New"})
        for (int h : {-8, -11, -12, -13, -16, 12, 20})
            for (int weight : {FW_NORMAL, FW_BOLD})
                for (bool underline : {false, true}) fonts.push_back({h, weight, underline, face, {}});
    // Makes a font object, measures and deletes it again on return, so a repeated request can be
    // matched only by its description and not by its handle.
    auto metrics = [](const Want& w, const char16_t* face) {
        TextCanvas c(4, 4, makeFont(face, w.height, w.weight, w.underline));
        TEXTMETRICW tm{};
        GetTextMetricsW(c.dc(), &tm);
        return tm;
    };
    for (Want& w : fonts) w.tm = metrics(w, w.face);
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < fonts.size(); ++i) {
            const Want& w = fonts[(i * 7 + size_t(round) * 5) % fonts.size()];
            // Round 1 asks with the letter case changed and must get the same metrics. The
            // comparison is by content, as one side is a std::u16string and not a bare pointer.
            const std::u16string upper = w.face == std::u16string(u"Tahoma") ? u"TAHOMA" : u"courier NEW";
            const TEXTMETRICW tm = metrics(w, round == 1 ? upper.c_str() : w.face);
            EXPECT_EQ(tm.tmHeight, w.tm.tmHeight) << w.height << " " << w.weight << " " << w.underline;
            EXPECT_EQ(tm.tmAveCharWidth, w.tm.tmAveCharWidth) << w.height << " " << w.weight;
            EXPECT_EQ(tm.tmWeight, w.tm.tmWeight) << w.height << " " << w.weight;
            EXPECT_EQ(tm.tmUnderlined, w.tm.tmUnderlined) << w.height << " " << w.underline;
            EXPECT_EQ(tm.tmPitchAndFamily, w.tm.tmPitchAndFamily) << w.height;
        }
    // The table holds fonts that differ in each of the fields compared.
    EXPECT_NE(fonts[0].tm.tmWeight, fonts[2].tm.tmWeight);
    EXPECT_NE(fonts[0].tm.tmUnderlined, fonts[1].tm.tmUnderlined);
    EXPECT_NE(fonts[0].tm.tmHeight, fonts[4].tm.tmHeight);
    EXPECT_NE(fonts[0].tm.tmPitchAndFamily, fonts[28].tm.tmPitchAndFamily);
}

// Checks the measuring functions against each other, so no exact widths of the real face are
// needed.
TEST(RealFace, ExtentsAddUpAndFitCountsAgree) {
    TextCanvas c(10, 10, makeFont(u"Tahoma", -13));
    const std::u16string s = u"Quick brown fox, 1.234,56 \u20AC";
    int n = int(s.size());
    std::vector<int> dx(static_cast<size_t>(n));
    SIZE total;
    ASSERT_TRUE(GetTextExtentExPointW(c.dc(), s.data(), n, 0, nullptr, dx.data(), &total));
    EXPECT_EQ(dx[size_t(n - 1)], total.cx);
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        // The text is within the BMP, so each unit is a character and can be measured alone. The
        // running sum must match the partial extents at every unit, which means that neighbours do
        // not change each other's advance and no rounding piles up.
        SIZE one = c.extent(s.substr(size_t(i), 1));
        sum += one.cx;
        EXPECT_EQ(dx[size_t(i)], sum) << "partial extent " << i;
        EXPECT_GE(one.cx, 0);
    }
    // Goes through every maximum from one below zero to one past the full width, so each boundary
    // between two fit counts is crossed pixel by pixel.
    for (int max = -1; max <= total.cx + 1; ++max) {
        int fit = -1;
        GetTextExtentExPointW(c.dc(), s.data(), n, max, &fit, nullptr, nullptr);
        // The expected count is found from the extents themselves: the number of leading entries
        // not greater than max, the same rule that the fit count follows.
        int want = 0;
        while (want < n && dx[size_t(want)] <= max) ++want;
        ASSERT_EQ(fit, want) << "max " << max;
    }
}

TEST(RealFace, BoldIsBoldAndNotNarrower) {
    for (int h : {-11, -12, -24}) {
        TextCanvas normal(200, 40, makeFont(u"Tahoma", h));
        TextCanvas bold(200, 40, makeFont(u"Tahoma", h, FW_BOLD));
        const std::u16string s = u"Caption Data 0123";
        // Equality is allowed; the proof of boldness is the reported weight and the amount of ink.
        EXPECT_GE(bold.extent(s).cx, normal.extent(s).cx);
        TEXTMETRICW tm;
        GetTextMetricsW(bold.dc(), &tm);
        EXPECT_EQ(tm.tmWeight, FW_BOLD);
        TextOutW(normal.dc(), 0, 0, s.data(), int(s.size()));
        TextOutW(bold.dc(), 0, 0, s.data(), int(s.size()));
        // Bold puts down more ink.
        auto ink = [](const Canvas& c) {
            // Black text on white gives greys, so one channel is enough. Each pixel adds its
            // distance from white: 0 for white and 255 for black.
            long sum = 0;
            for (uint32_t p : c.pixels()) sum += 255 - (p & 0xFF);
            return sum;
        };
        // Asks for more than a tenth of extra ink, so a slight difference in the edges would not
        // pass as bold.
        EXPECT_GT(ink(bold), ink(normal) * 11 / 10);
    }
}

// Red text on a blue ground makes blending visible: a pixel with both red and blue and no green is
// an edge mixed with what was there before, while full red is solid ink.
TEST(RealFace, AntiAliasedBlendingAndUnderline) {
    TextCanvas c(120, 30, makeFont(u"Tahoma", -16, FW_NORMAL, true));
    HDC dc = c.dc();
    SetBkMode(dc, TRANSPARENT);
    RECT all{0, 0, 120, 30};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &all, blue);
    DeleteObject(blue);
    SetTextColor(dc, RGB(255, 0, 0));
    TextOutW(dc, 2, 2, u"Swag & go", 9);
    int mixed = 0, pure = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
            COLORREF p = c.at(x, y);
            if (p == RGB(255, 0, 0)) ++pure;
            if (GetRValue(p) > 0 && GetBValue(p) > 0 && GetGValue(p) == 0) ++mixed;
        }
    EXPECT_GT(pure, 20);
    EXPECT_GT(mixed, 20) << "edges are blended with the destination";
    // A solid underline row below the baseline across the text.
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    SIZE sz = c.extent(u"Swag & go");
    int best = 0;
    // Looks through the rows from the baseline down to the bottom of the cell and keeps the
    // fullest one, so the test does not depend on where the face puts its underline. Letters such
    // as 'g' also reach these rows, but only the underline colours the whole width.
    for (int y = 2 + tm.tmAscent; y < 2 + tm.tmHeight; ++y) {
        int run = 0;
        for (int x = 2; x < 2 + sz.cx; ++x) run += c.at(x, y) == RGB(255, 0, 0);
        best = std::max(best, run);
    }
    EXPECT_EQ(best, sz.cx);
}

TEST(RealFace, CjkFallbackDrawsRealGlyphs) {
    TextCanvas c(200, 40, makeFont(u"Tahoma", -16));
    HDC dc = c.dc();
    const std::u16string date = u"2005年3月5日";
    SIZE sz = c.extent(date);
    SIZE year = c.extent(u"年");
    EXPECT_GE(year.cx, 13) << "a full-width ideograph";
    // The date consists of the six digits of "200535" and three ideographs, each of which must add
    // more than a narrow fallback would.
    EXPECT_GT(sz.cx, c.extent(u"200535").cx + 3 * 13);
    // Each ideograph draws its own shape (not one missing-glyph box for all of them).
    auto shape = [&](const char16_t* s) {
        c.clear(kWhite);
        TextOutW(dc, 0, 0, s, 1);
        std::vector<uint32_t> px = c.pixels();
        return px;
    };
    std::vector<uint32_t> a = shape(u"年"), b = shape(u"月"), d = shape(u"日");
    EXPECT_NE(a, b);
    EXPECT_NE(b, d);
    c.clear(kWhite);
    TextOutW(dc, 0, 0, u"年", 1);
    EXPECT_GT(c.count(kBlack), 0) << "solid strokes";
    // A character outside the BMP measures as one glyph of two units.
    const std::u16string smile = u"\U0001D400";  // mathematical bold capital A
    int fit = 0;
    int dx[2];
    GetTextExtentExPointW(dc, smile.data(), 2, 1000, &fit, dx, &sz);
    EXPECT_EQ(fit, 2);
    // Both halves of the pair carry the extent of the whole glyph; neither half has a width of its
    // own.
    EXPECT_EQ(dx[0], dx[1]);
}

// One canvas draws the text three times and the other once, each with its own font object of the
// same description. Equal pixels mean that a repeated draw does not differ from a first one.
TEST(RealFace, GlyphCacheGivesIdenticalRepeats) {
    TextCanvas a(150, 30, makeFont(u"Tahoma", -12)), b(150, 30, makeFont(u"Tahoma", -12));
    for (int i = 0; i < 3; ++i) {
        a.clear(kWhite);
        TextOutW(a.dc(), 1, 1, u"Repeat 12:30", 12);
    }
    TextOutW(b.dc(), 1, 1, u"Repeat 12:30", 12);
    EXPECT_EQ(a.pixels(), b.pixels());
}

// The sizes of one face share its FreeType face: glyphs loaded in turns from two sizes are the ones
// each size gives when it has a face of its own.
TEST(RealFace, SizesOfOneFaceLoadTheirOwnGlyphs) {
    plat::gdi::FontCache& cache = plat::gdi::GdiState::get().fonts();
    const plat::gdi::FontCache::FaceFile file = cache.resolve(u"Tahoma", 0, false, false);
    // In FreeType's 64ths of a pixel these are 11 and 19.5, so one of the two sizes is not a whole
    // number.
    const long sizes[] = {11 * 64, 19 * 64 + 32};
    plat::gdi::SizedFace* shared[] = {cache.face(file, sizes[0], false, false), cache.face(file, sizes[1], false, false)};
    ASSERT_TRUE(shared[0] && shared[1]);
    // The reference glyphs come from a separate library instance that opens the same file and
    // index once for each size, so no size set on one face can affect the other.
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face own[2] = {};
    for (int i = 0; i < 2; ++i) ASSERT_EQ(FT_New_Face(lib, file.file.c_str(), file.index, &own[i]), 0);
    {
        // The block ends the life of these objects before FT_Done_FreeType below, which frees the
        // library along with the faces still open in it.
        plat::gdi::SizedFace alone[] = {{own[0], sizes[0], false, false}, {own[1], sizes[1], false, false}};
        for (char32_t ch : U"AgW5&@qx") {
            // The range of a string literal includes its terminating zero, which is not a
            // character to test.
            if (!ch) break;
            // The sizes alternate within each character, so every load on the shared face follows
            // one at the other size. A size left over from the previous load would show in the
            // metrics or bits.
            for (int i = 0; i < 2; ++i) {
                const auto& got = shared[i]->glyph(shared[i]->glyphIndex(ch));
                const auto& want = alone[i].glyph(alone[i].glyphIndex(ch));
                EXPECT_EQ(got.advance, want.advance) << char(ch) << " size " << i;
                EXPECT_EQ(got.left, want.left) << char(ch) << " size " << i;
                EXPECT_EQ(got.top, want.top) << char(ch) << " size " << i;
                EXPECT_EQ(got.bits, want.bits) << char(ch) << " size " << i;
            }
        }
        // Makes sure that the two sizes really give different glyphs, as otherwise the comparisons
        // above could not tell them apart.
        EXPECT_NE(shared[0]->glyph(shared[0]->glyphIndex(U'W')).bits, shared[1]->glyph(shared[1]->glyphIndex(U'W')).bits);
    }
    FT_Done_FreeType(lib);
}

// The em height is points * dpi / 72: 10 * 96 / 72 = 13.3 gives 13, and 10 * 192 / 72 = 26.7 gives
// 27. The second canvas is made after the change so that its DC starts at the new resolution.
TEST(RealFace, StockFontsScaleWithResolution) {
    Canvas c(10, 10);
    TEXTMETRICW at96, at192;
    GetTextMetricsW(c.dc(), &at96);
    plat::gdi::SetDisplayResolution(192, 192);
    Canvas d(10, 10);
    GetTextMetricsW(d.dc(), &at192);
    // Set back before the checks, since the tests that follow expect 96.
    plat::gdi::SetDisplayResolution(96, 96);
    EXPECT_EQ(at96.tmHeight - at96.tmInternalLeading, 13) << "SYSTEM_FONT is 10 pt";
    EXPECT_EQ(at192.tmHeight - at192.tmInternalLeading, 27);
}

// DrawTextW lays a line out from the caller's text or from a copy of it (prefix marks removed, an
// ellipsis put in), and blends the glyphs as runs under a rectangular clip or one by one under any
// other: each pair here must give the same pixels.
TEST(RealFace, DrawTextGivesTheSamePixelsOnEveryPath) {
    // Draws on a fresh canvas and returns its pixels. The box is passed by value and the text is
    // copied, so no call sees the changes of another. A null clip means no clipping; SelectClipRgn
    // works on a copy, so the region stays with the caller.
    auto draw = [](const std::u16string& text, UINT format, RECT box, HRGN clip = nullptr) {
        auto c = std::make_unique<TextCanvas>(160, 60, makeFont(u"Tahoma", -13));
        SelectClipRgn(c->dc(), clip);
        std::u16string buf = text;
        DrawTextW(c->dc(), buf.data(), -1, &box, format);
        SelectClipRgn(c->dc(), nullptr);
        return c->pixels();
    };
    const RECT wide{3, 2, 150, 58}, narrow{3, 2, 61, 58};
    // With prefix handling "&&" is reduced to the '&' that the second call draws literally, so
    // both lines show the same text but reach it differently.
    EXPECT_EQ(draw(u"Fi&&le 12:30", DT_SINGLELINE, wide), draw(u"Fi&le 12:30", DT_SINGLELINE | DT_NOPREFIX, wide));
    EXPECT_EQ(draw(u"Quick && brown fox", DT_WORDBREAK, narrow),
              draw(u"Quick & brown fox", DT_WORDBREAK | DT_NOPREFIX, narrow));
    // The ellipsis a call puts in, drawn by itself.
    std::u16string shortened = u"Quick brown fox jumps";
    {
        TextCanvas c(10, 10, makeFont(u"Tahoma", -13));
        RECT box = narrow;
        // Used here only to get the shortened text back in the buffer; the small canvas is not
        // looked at.
        DrawTextW(c.dc(), shortened.data(), -1, &box, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_NOPREFIX);
    }
    // The text must really have been shortened, or the next comparison would draw the same string
    // twice without an ellipsis.
    ASSERT_NE(std::u16string(shortened.c_str()), u"Quick brown fox jumps");
    EXPECT_EQ(draw(u"Quick brown fox jumps", DT_SINGLELINE | DT_END_ELLIPSIS, narrow),
              draw(shortened.c_str(), DT_SINGLELINE, narrow));
    // A clip of two rectangles cutting through glyphs, against each rectangle as the only clip.
    const RECT a{10, 0, 37, 26}, b{52, 20, 101, 60};
    // CombineRgn writes into an existing region, so an empty one is made to receive the union. All
    // three regions belong to the test and are deleted at its end.
    HRGN ra = CreateRectRgnIndirect(&a), rb = CreateRectRgnIndirect(&b), both = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(both, ra, rb, RGN_OR);
    for (UINT format : {UINT(DT_SINGLELINE | DT_VCENTER), UINT(DT_WORDBREAK)}) {
        const std::vector<uint32_t> whole = draw(u"Hamburgefonstiv 0123 \u00C5ngstr\u00F6m", format, wide, both);
        const std::vector<uint32_t> inA = draw(u"Hamburgefonstiv 0123 \u00C5ngstr\u00F6m", format, wide, ra);
        const std::vector<uint32_t> inB = draw(u"Hamburgefonstiv 0123 \u00C5ngstr\u00F6m", format, wide, rb);
        int bad = 0, inked = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 160; ++x) {
                const size_t i = size_t(y) * 160 + size_t(x);
                // The expected pixel comes from the drawing clipped to the rectangle it lies in,
                // and the two rectangles do not overlap. Outside both it is white, which the OR
                // sets in the lower 24 bits; the top byte is masked off in the comparison.
                const uint32_t want = PtInRect(&a, {x, y}) ? inA[i] : PtInRect(&b, {x, y}) ? inB[i] : whole[i] | 0xFFFFFF;
                bad += (whole[i] & 0xFFFFFF) != (want & 0xFFFFFF);
                inked += (whole[i] & 0xFFFFFF) != 0xFFFFFF;
            }
        EXPECT_EQ(bad, 0) << "format " << format;
        // Without enough ink inside the clip, blank canvases would compare equal and the check
        // would mean nothing.
        EXPECT_GT(inked, 40) << "format " << format;
    }
    DeleteObject(ra);
    DeleteObject(rb);
    DeleteObject(both);
}

// Texts with tabs, line breaks, prefix marks, characters past the flat glyph table and surrogate pairs.
// For each text, face and format: DrawTextW with -1 and with the length give the same pixels and
// result, and ExtTextOutW with its own advances given as the dx array gives the pixels of ExtTextOutW
// without one.
TEST(RealFace, LengthAndAdvancesGivenOrFoundGiveTheSamePixels) {
    const std::u16string texts[] = {
        u"Value 12:30",       u"Fi&le",           u"Fi&&le",           u"Two\nlines",  u"CR\rline",
        u"Tab\tstop x",       u"\u65E5\u672C ab", u"a\U0001F600b cd",  u"\u00C5ngstr\u00F6m \u0416\u0436",
        u"x\u0300 \u2026 yz", u"&",               u"trailing space ",
    };
    // Covers one line and several, with and without prefix handling, wrapping, tab stops and right
    // alignment, as each needs the length or the width of the text at a different point.
    const UINT formats[] = {DT_SINGLELINE | DT_VCENTER, DT_SINGLELINE | DT_NOPREFIX, 0, DT_NOPREFIX,
                            DT_WORDBREAK, DT_EXPANDTABS | DT_SINGLELINE, DT_SINGLELINE | DT_RIGHT};
    const std::u16string faces[] = {u"Tahoma", QV_TEST_FIXED_FACE};
    for (const std::u16string& face : faces)
        for (const std::u16string& text : texts)
            for (UINT format : formats) {
                SCOPED_TRACE(testing::Message() << "face " << std::string(face.begin(), face.end()) << ", text "
                                                << std::string(text.begin(), text.end()) << ", format " << format);
                auto draw = [&](int length, int* result) {
                    auto c = std::make_unique<TextCanvas>(150, 50, makeFont(face.c_str(), -13));
                    RECT box{2, 2, 148, 48};
                    *result = DrawTextW(c->dc(), text.c_str(), length, &box, format);
                    return c->pixels();
                };
                int byScan = 0, byLength = 0;
                // A length of -1 makes the call look for the terminator. None of the texts
                // contains a zero inside, so both calls cover the same units.
                const std::vector<uint32_t> scanned = draw(-1, &byScan);
                EXPECT_EQ(scanned, draw(int(text.size()), &byLength));
                EXPECT_EQ(byScan, byLength);
            }
    for (const std::u16string& face : faces)
        for (const std::u16string& text : texts) {
            SCOPED_TRACE(testing::Message() << "ExtTextOutW, text " << std::string(text.begin(), text.end()));
            TextCanvas plain(150, 30, makeFont(face.c_str(), -13)), given(150, 30, makeFont(face.c_str(), -13));
            const int n = int(text.size());
            std::vector<int> ends(size_t(n) + 1), dx(size_t(n) + 1);
            SIZE size{};
            ASSERT_TRUE(GetTextExtentExPointW(plain.dc(), text.data(), n, 0, nullptr, ends.data(), &size));
            // Turns running extents into the advance of each unit: ends of 7, 13 and 20 become 7,
            // 6 and 7. Both halves of a surrogate pair share one extent, so the second half gets
            // 0.
            for (int i = 0; i < n; ++i) dx[size_t(i)] = ends[size_t(i)] - (i > 0 ? ends[size_t(i) - 1] : 0);
            ExtTextOutW(plain.dc(), 3, 4, 0, nullptr, text.data(), UINT(n), nullptr);
            ExtTextOutW(given.dc(), 3, 4, 0, nullptr, text.data(), UINT(n), dx.data());
            EXPECT_EQ(plain.pixels(), given.pixels());
            // Two blank canvases would also be equal, so some ink is required.
            EXPECT_NE(plain.boundsNot(kWhite).right, 0) << "something is drawn";
        }
}

// Word wrap against its definition: a line ends at the last space before the first unit at which the
// line's text (up to and including that unit, as GetTextExtentPoint32W measures it) is wider than the
// box; a word wider than the box stays whole; spaces at a line's start are dropped. DT_CALCRECT gives
// the widest line and the number of lines.
TEST(RealFace, WordWrapBreaksWhereTheLineFirstOverflows) {
    const std::u16string texts[] = {
        u"The quick brown fox jumps over the lazy dog",
        u"a\U0001F600b cd \U0001F600\U0001F600 efgh \U0001F600",
        u"Supercalifragilistic is long",
        u"  two  spaces   and more   ",
        u"\u65E5\u672C\u8A9E \u30C6\u30AD\u30B9\u30C8 mixed",
    };
    TextCanvas c(200, 200, makeFont(u"Tahoma", -13));
    HDC dc = c.dc();
    // Width of the units from from up to but not including to, measured by the same DC that
    // DrawTextW uses.
    auto extent = [&](const std::u16string& s, int from, int to) {
        SIZE z{};
        GetTextExtentPoint32W(dc, s.data() + from, to - from, &z);
        return int(z.cx);
    };
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    for (const std::u16string& text : texts)
        for (int width = 8; width <= 160; width += 9) {
            const int n = int(text.size());
            int lines = 0, widest = 0;
            // Each pass finds one line. Its end lies beyond its start in every case, so the loop
            // moves on even when a single character is wider than the box.
            for (int start = 0; start < n;) {
                int end = n, lastBreak = -1;
                for (int i = start; i < n; ++i) {
                    // Recorded before the width is tested, so when the overflowing unit is itself
                    // a space, the line ends at that space.
                    if (text[size_t(i)] == u' ') lastBreak = i;
                    // The first unit of a line is never tested, so a line holds at least one unit.
                    if (i > start && extent(text, start, i + 1) > width) {
                        // If "The quick" overflows inside "quick", the last space is at 3: the
                        // line is "The" and the next one starts at 4. A space at the very start
                        // does not count, as breaking there would give an empty line.
                        end = lastBreak > start ? lastBreak : i;
                        // No usable space came before the overflow, so the word is longer than the
                        // box and the line runs on to the next space or the end of the text.
                        if (lastBreak <= start)
                            while (end < n && text[size_t(end)] != u' ') ++end;
                        break;
                    }
                }
                ++lines;
                // The space at which the line breaks is not part of its width.
                widest = std::max(widest, extent(text, start, end));
                start = end;
                while (start < n && text[size_t(start)] == u' ') ++start;
            }
            RECT r{0, 0, width, 10};
            // Only the measuring is compared: the height must be a whole number of lines, and
            // right becomes the widest line, which can exceed the given width when a long word
            // stays whole.
            const int h = DrawTextW(dc, text.data(), n, &r, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
            EXPECT_EQ(h, lines * tm.tmHeight) << "width " << width << ", text " << std::string(text.begin(), text.end());
            EXPECT_EQ(r.right, widest) << "width " << width << ", text " << std::string(text.begin(), text.end());
        }
}
