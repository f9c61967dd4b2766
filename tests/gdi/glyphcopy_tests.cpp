// Glyphs over pixels of one colour: the pixels a glyph keeps blended in advance for a few colour pairs,
// the run that copies them (only each glyph's width, never past the surface's pixels, blends where
// glyphs overlap or cross the clip), and text in OPAQUE mode, which copies them over its own fill,
// against the same calls blending every glyph (the plain paths).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "gdi/FontCache.h"
#include "gdi/GdiState.h"
#include "gdi/GlyphBlend.h"
#include "gdi/GlyphVariants.h"
#include "gdi/Painter.h"
#include "gdi/PlainPaths.h"
#include "gdi/SizedFace.h"

using gditest::Canvas;
using gditest::Noise;
using plat::gdi::BlendGlyphRun;
using plat::gdi::GlyphMask;
using plat::gdi::GlyphVariants;
using plat::gdi::PlacedGlyph;
using plat::gdi::Surface;

namespace {

// Text colours and backgrounds (pixels), a background with its top byte set among them.
const uint32_t kColours[] = {0x000000, 0x0000FF, 0xFF0000, 0x808080, 0xFFFFFF, 0xA53C9A11};

// A w x h mask with coverage 0 (at least its first pixel), 255 and values between.
struct TestMask {
    TestMask(int w, int h) : bits(size_t((w + 7) & ~7) * size_t(h), 0) {
        const int pitch = (w + 7) & ~7;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const int v = (w * 31 + j * 17 + i * 53) % 256;
                bits[size_t(j * pitch + i)] = uint8_t((i + j) % 6 == 0 ? 0 : (i + j) % 5 == 0 ? 255 : v);
            }
        mask = {w, h, pitch, bits.data(), &variants};
    }
    std::vector<uint8_t> bits;
    GlyphVariants variants;
    GlyphMask mask;
};

// Each pair's pixels are the mix over rows of the background, padding included, whatever order the
// pairs come in and however many there are beyond the slots.
TEST(GlyphVariants, MorePairsThanSlotsGiveTheMixOfEachPair) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide blend" : "baseline blend");
        plat::gdi::UsePlainPaths(!wide);
        for (int w : {1, 5, 8, 13}) {
            TestMask t(w, 4);
            const GlyphMask& m = t.mask;
            int visit = 0;
            // Pairs in a pattern that returns to kept ones and to replaced ones.
            for (int round = 0; round < 3; ++round)
                for (uint32_t bg : kColours)
                    for (uint32_t px : {kColours[(visit * 7) % 6], kColours[(visit * 5 + round) % 6]}) {
                        ++visit;
                        const uint32_t* got = t.variants.pixels(m, px, bg);
                        int bad = 0;
                        for (int j = 0; j < m.height; ++j)
                            for (int i = 0; i < m.pitch; ++i)
                                bad += got[j * m.pitch + i] != gditest::RoundedMix(bg, m.bits[j * m.pitch + i], px);
                        EXPECT_EQ(bad, 0) << "width " << w << ", colour " << px << " over " << bg;
                    }
        }
    }
    plat::gdi::UsePlainPaths(false);
}

// The pair asked for last answers without a search: asked again at once, after other pairs, after its slot
// went to another pair and once made again, each answer is the mix of the pair asked for.
TEST(GlyphVariants, ThePairAskedLastFollowsEveryAnswer) {
    TestMask t(6, 5);
    const GlyphMask& m = t.mask;
    // Indices into kColours as (text, background); pair 0 comes back after four others took every slot.
    const int order[][2] = {{0, 4}, {0, 4}, {1, 4}, {0, 4}, {2, 4}, {3, 4}, {1, 5}, {2, 3},
                            {0, 4}, {0, 4}, {2, 3}, {2, 3}, {1, 4}, {5, 0}, {0, 4}};
    for (const auto& pair : order) {
        const uint32_t px = kColours[pair[0]], bg = kColours[pair[1]];
        const uint32_t* got = t.variants.pixels(m, px, bg);
        int bad = 0;
        for (int j = 0; j < m.height; ++j)
            for (int i = 0; i < m.pitch; ++i)
                bad += got[j * m.pitch + i] != gditest::RoundedMix(bg, m.bits[j * m.pitch + i], px);
        EXPECT_EQ(bad, 0) << "colour " << px << " over " << bg;
    }
}

// The run over one colour against the blend, on a surface of noise whose glyph boxes alone hold the
// background: a copy writing past a glyph's width, or a copy where the blend was due, shows. Widths 1
// to 20, glyphs inside the clip, across its edges, at the surface's right edge and its last pixel
// (the address checker sees a step past it), and glyphs overlapping the one before them. Told a wrong
// background, the run must differ: the copies are there.
TEST(GlyphCopy, RunOverOneColourMatchesTheBlend) {
    constexpr int W = 70, H = 40;
    const RECT clips[] = {{0, 0, W, H}, {5, 6, 52, 34}};
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide blend" : "baseline blend");
        plat::gdi::UsePlainPaths(!wide);
        for (const RECT& clip : clips)
            for (int w = 1; w <= 20; ++w) {
                const int h = 1 + w % 4;
                TestMask t(w, h);
                const GlyphMask* m = &t.mask;
                const int l = clip.left, tp = clip.top, r = clip.right, b = clip.bottom;
                const PlacedGlyph run[] = {
                    {l + 4, tp, m},         {l + 4 + w, tp, m},           // side by side
                    {l + 3 + 2 * w, tp, m},                               // over the one before
                    {W - w, tp + 5, m},     {l + 2, tp + 10, m},          // right edge of the surface
                    {l - w / 2, tp + 16, m}, {r - w / 2 - 1, tp + 22, m}, // across the clip
                    {l + 7, b - 1, m},      {l + 1, tp + 28, m},          // across the bottom
                    {l + 1 + w / 2, tp + 28 + h / 2, m},                  // over an earlier one
                    {W - w, H - h, m},                                    // the last pixel
                };
                const int n = int(sizeof run / sizeof run[0]);
                (void)r;
                (void)b;
                for (uint32_t bg : {0xFFFFFFu, 0xA53C9A11u})
                    for (uint32_t px : {0x000000u, 0x0000FFu, bg}) {
                        std::vector<uint32_t> start = Noise(W, H, unsigned(w));
                        for (const PlacedGlyph& g : run)
                            for (int j = 0; j < h; ++j)
                                for (int i = 0; i < w; ++i) {
                                    const int x = g.x + i, y = g.y + j;
                                    if (x >= 0 && y >= 0 && x < W && y < H) start[size_t(y * W + x)] = bg;
                                }
                        auto draw = [&](bool over, uint32_t told) {
                            std::vector<uint32_t> p = start;
                            const Surface s{p.data(), W, H, W};
                            BlendGlyphRun(s, clip, run, n, px, over ? &told : nullptr);
                            return p;
                        };
                        const std::vector<uint32_t> want = draw(false, 0);
                        EXPECT_EQ(draw(true, bg), want) << "width " << w << ", clip from " << l << "," << tp;
                        EXPECT_NE(draw(true, bg ^ 0x010101), want) << "width " << w;
                    }
            }
    }
    plat::gdi::UsePlainPaths(false);
}

// More glyphs than the run holds back at once, nearly all overlapping: the blended ones keep their
// order among themselves.
TEST(GlyphCopy, LongRunsOfOverlappingGlyphsKeepTheirOrder) {
    constexpr int W = 120, H = 20;
    TestMask a(7, 9), b(11, 6);
    std::vector<PlacedGlyph> run;
    for (int i = 0; i < 100; ++i) run.push_back({2 + i, 2 + (i * 7) % 9, i % 3 ? &a.mask : &b.mask});
    std::vector<uint32_t> want(size_t(W * H), 0xFFFFFF), got = want;
    const RECT clip{0, 0, W, H};
    BlendGlyphRun({want.data(), W, H, W}, clip, run.data(), int(run.size()), 0x102030);
    const uint32_t white = 0xFFFFFF;
    BlendGlyphRun({got.data(), W, H, W}, clip, run.data(), int(run.size()), 0x102030, &white);
    EXPECT_EQ(got, want);
}

// Text calls of every kind: faces, sizes, styles, fallback, edges, clips, lines and advances.
struct TextCase {
    const char* name;
    const char16_t* face;
    int height, weight;
    bool italic;
    const char16_t* text;
    RECT box;          // DrawTextW's box, or ExtTextOutW's origin (left, top) and clip box
    UINT format;       // DrawTextW's format; ETO_* options when dx is not 0
    int dx;            // ExtTextOutW with every advance dx when not 0
    int shifts;        // the case drawn at this many places, one pixel further right and down each
    int clipRects;     // 0: the DC's own clip; 1: a rectangle cutting through glyphs; 2: two of them
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

constexpr int kW = 120, kH = 48;
constexpr UINT kLine = DT_SINGLELINE | DT_NOPREFIX;

const TextCase kTextCases[] = {
    {"plain", u"Tahoma", -13, FW_NORMAL, false, u"Hamburgefonstiv 0123", {2, 2, kW, kH}, kLine, 0, 1, 0},
    {"small", u"Tahoma", -11, FW_NORMAL, false, u"3/5/2005 12:30", {1, 1, kW, kH}, kLine, 0, 1, 0},
    {"bold", u"Tahoma", -12, FW_BOLD, false, u"Quick brown fox", {2, 3, kW, kH}, kLine, 0, 1, 0},
    {"large", u"Tahoma", -30, FW_NORMAL, false, u"Wmg", {0, 0, kW, kH}, kLine, 0, 1, 0},
    {"italic", u"Tahoma", -16, FW_NORMAL, true, u"fjffiVAWAy", {2, 2, kW, kH}, kLine, 0, 1, 0},
    {"bold italic", u"Tahoma", -14, FW_BOLD, true, u"Tfj/lT'f", {2, 2, kW, kH}, kLine, 0, 1, 0},
    {"fallback", u"Tahoma", -16, FW_NORMAL, false, u"2005\u5E743\u67085\u65E5", {2, 2, kW, kH}, kLine, 0, 1, 0},
    {"left edge", u"Tahoma", -13, FW_NORMAL, false, u"jWave", {-4, 2, kW, kH}, kLine, 0, 4, 0},
    {"right edge", u"Tahoma", -13, FW_NORMAL, false, u"Wide w", {0, 2, kW, kH}, kLine | DT_RIGHT, 0, 8, 0},
    {"bottom", u"Tahoma", -13, FW_NORMAL, false, u"gjpqy Qae", {2, 0, kW, kH}, kLine | DT_BOTTOM, 0, 3, 0},
    {"cut by the box", u"Tahoma", -13, FW_NORMAL, false, u"Cut cut cut", {3, 3, 40, 20}, kLine, 0, 3, 0},
    {"lines", u"Tahoma", -12, FW_NORMAL, false, u"Quick brown fox jumps", {2, 2, 50, kH}, DT_WORDBREAK, 0, 1, 0},
    {"rectangular clip", u"Tahoma", -13, FW_NORMAL, false, u"Clipped text", {2, 2, kW, kH}, kLine, 0, 2, 1},
    {"banded clip", u"Tahoma", -13, FW_NORMAL, false, u"Banded clip", {2, 2, kW, kH}, kLine, 0, 1, 2},
    {"squeezed", u"Tahoma", -13, FW_NORMAL, false, u"overlapping WWW", {2, 2, kW, kH}, 0, 4, 1, 0},
    {"backwards", u"Tahoma", -13, FW_NORMAL, false, u"backwards", {90, 4, kW, kH}, 0, -5, 1, 0},
    {"clipped squeeze", u"Tahoma", -13, FW_NORMAL, true, u"fffffjjjjj", {4, 4, 30, 16}, ETO_CLIPPED, 3, 2, 0},
};

// Draws the case (moved by shift pixels right and down) in text colour fg through dc, with the case's
// font and clip, in the DC's background mode.
void DrawCase(const TextCase& tc, HDC dc, int shift, uint32_t fg) {
    LOGFONTW lf{};
    lf.lfHeight = tc.height;
    lf.lfWeight = tc.weight;
    lf.lfItalic = tc.italic ? 1 : 0;
    for (int i = 0; tc.face[i]; ++i) lf.lfFaceName[i] = tc.face[i];
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, RGB((fg >> 16) & 0xFF, (fg >> 8) & 0xFF, fg & 0xFF));
    HRGN clip = nullptr;
    if (tc.clipRects == 1) clip = CreateRectRgn(9, 0, 70, 30);
    if (tc.clipRects == 2) {
        clip = CreateRectRgn(9, 0, 30, 14);
        HRGN more = CreateRectRgn(40, 6, 80, 30);
        CombineRgn(clip, clip, more, RGN_OR);
        DeleteObject(more);
    }
    if (clip) SelectClipRgn(dc, clip);
    RECT box = tc.box;
    OffsetRect(&box, shift, shift);
    const std::u16string text = tc.text;
    if (tc.dx != 0) {
        std::vector<INT> dx(text.size(), tc.dx);
        ExtTextOutW(dc, box.left, box.top, tc.format, &box, text.data(), UINT(text.size()), dx.data());
    } else {
        DrawTextW(dc, text.data(), int(text.size()), &box, tc.format);
    }
    SelectClipRgn(dc, nullptr);
    if (clip) DeleteObject(clip);
    SelectObject(dc, old);
    DeleteObject(font);
}

std::string CaseName(const ::testing::TestParamInfo<TextCase>& i) {
    std::string s;
    for (const char* p = i.param.name; *p; ++p) s += *p == ' ' ? '_' : *p;
    return s;
}

// Text in OPAQUE mode over noise, whose glyphs inside the box the call fills are copies blended over its
// background colour in advance, against the same calls blending every glyph. Glyphs reaching out of the
// filled box (italic overhangs, the clip's edge, squeezed and backward advances) must be blended over
// what is there.
class OpaqueText : public ::testing::TestWithParam<TextCase> {};

TEST_P(OpaqueText, CopiesOverItsOwnFillGiveTheBlend) {
    const TextCase& tc = GetParam();
    for (uint32_t bk : {0xFFFFFFu, 0x00C0E0u})
        for (uint32_t fg : {0x000000u, 0x0000FFu, 0x808080u})
            for (int shift = 0; shift < tc.shifts; ++shift) {
                auto canvas = [&](std::unique_ptr<Canvas>& c) {
                    c = std::make_unique<Canvas>(kW, kH);
                    const std::vector<uint32_t> noise = Noise(kW, kH, unsigned(shift + 7));
                    c->load(noise);
                    SetBkColor(c->dc(), RGB((bk >> 16) & 0xFF, (bk >> 8) & 0xFF, bk & 0xFF));
                    SetBkMode(c->dc(), OPAQUE);
                };
                std::unique_ptr<Canvas> got, want;
                canvas(got);
                DrawCase(tc, got->dc(), shift, fg);
                canvas(want);
                plat::gdi::UsePlainPaths(true);
                DrawCase(tc, want->dc(), shift, fg);
                plat::gdi::UsePlainPaths(false);
                EXPECT_EQ(got->pixels(), want->pixels()) << "colour " << fg << " over " << bk << ", shift " << shift;
            }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpaqueText, ::testing::ValuesIn(kTextCases), CaseName);

// A face's glyphs take their variants with them when the face goes: faces made and dropped with
// variants of more pairs than slots (the address checker sees any pixels left behind or read after).
TEST(GlyphVariants, GoWithTheirFace) {
    Canvas c(40, 20);
    const auto file = plat::gdi::GdiState::get().fonts().resolve(u"Tahoma", 0, false, false);
    std::ifstream in(file.file, std::ios::binary);
    const std::vector<FT_Byte> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << file.file;
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face ft = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(lib, bytes.data(), FT_Long(bytes.size()), file.index, &ft), 0);
    for (int round = 0; round < 3; ++round) {
        auto face = std::make_unique<plat::gdi::SizedFace>(ft, (12 + round) * 64, round == 1, round == 2);
        ASSERT_TRUE(face->ok());
        for (char32_t ch : {U'A', U'g', U'5', U'W'}) {
            const GlyphMask& m = face->glyph(face->glyphIndex(ch)).mask;
            ASSERT_EQ(m.variants, &face->glyph(face->glyphIndex(ch)).variants);
            const PlacedGlyph g{3, 2, &m};
            for (uint32_t bg : kColours)
                for (uint32_t px : {0x000000u, 0x2040FFu}) {
                    std::vector<uint32_t> want(40 * 20, bg), got = want;
                    BlendGlyphRun({want.data(), 40, 20, 40}, {0, 0, 40, 20}, &g, 1, px);
                    BlendGlyphRun({got.data(), 40, 20, 40}, {0, 0, 40, 20}, &g, 1, px, &bg);
                    EXPECT_EQ(got, want) << "round " << round;
                }
        }
        face.reset();
    }
    FT_Done_FreeType(lib);
}

}  // namespace
