// Fills left out over pixels that already hold their colour: every sequence of drawing calls gives the
// same pixels with the skipping on and off (each write path drawn into a known area that is then filled
// again, under rectangular and banded clips, through a second DC, across the release of the DC), and
// what is known lasts exactly as long as it should (a pixel changed behind the module's back shows
// whether a fill was left out). A span set's box, kept until the set changes, follows every change.
// The module's answers (fill left out, box held and its colour) equal those of a plain model of the
// same rules, kept pixel by pixel, over written sequences and random ones, and every answer is true
// of the pixels the calls wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gdi/Region.h"
#include "gdi/SolidAreas.h"
#include "gdi/SpanSet.h"
#include "gdi/surface.h"
#include "gdi/wingdi.h"

namespace {

constexpr int W = 64, H = 48;
constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(200, 30, 40), kBlue = RGB(20, 40, 220);

// A screen of noise with a DC that keeps solid areas (as a paint DC does), a second DC on the same
// pixels that does not, and a memory DC holding a picture to copy from.
class Screen {
public:
    // sysClip: the clip the window system gives the keeping DC, as a union of rectangles (none: the
    // whole surface).
    explicit Screen(std::vector<RECT> sysClip = {}) : sysClip_(std::move(sysClip)) {
        std::mt19937 rng(11);
        px_.resize(size_t(W) * H);
        for (uint32_t& p : px_) p = rng() & 0x00FFFFFF;
        s_ = {px_.data(), W, H, W};
        open();
        other = plat::gdi::CreateSurfaceDC(&s_, POINT{0, 0}, nullptr);
        mem = CreateCompatibleDC(dc);
        bitmap = CreateCompatibleBitmap(dc, 24, 16);
        oldBitmap = SelectObject(mem, bitmap);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) SetPixel(mem, x, y, RGB(x * 10, y * 15, (x ^ y) * 8));
    }
    ~Screen() {
        plat::gdi::DeleteSurfaceDC(dc);
        plat::gdi::DeleteSurfaceDC(other);
        SelectObject(mem, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(mem);
    }

    // Releases the keeping DC and gets a new one, as EndPaint and the next BeginPaint do.
    void reopen() {
        plat::gdi::DeleteSurfaceDC(dc);
        open();
    }
    // FillRect with a solid brush; the pixels after it are kept in history.
    void fill(HDC to, RECT r, COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        FillRect(to, &r, b);
        DeleteObject(b);
        history.push_back(px_);
    }
    void fill(RECT r, COLORREF c) { fill(dc, r, c); }
    // Gives both surface DCs an own clip of the union of rects (none: no own clip).
    void clip(const std::vector<RECT>& rects) {
        HRGN own = rects.empty() ? nullptr : regionOf(rects);
        SelectClipRgn(dc, own);
        SelectClipRgn(other, own);
        if (own) DeleteObject(own);
    }
    // A pixel written straight into the framebuffer.
    void poke(int x, int y, uint32_t v) { px_[size_t(y) * W + size_t(x)] = v; }
    uint32_t at(int x, int y) const { return px_[size_t(y) * W + size_t(x)]; }
    plat::gdi::Surface& surface() { return s_; }
    const std::vector<uint32_t>& pixels() const { return px_; }

    HDC dc = nullptr, other = nullptr, mem = nullptr;
    std::vector<std::vector<uint32_t>> history;

private:
    static HRGN regionOf(const std::vector<RECT>& rects) {
        HRGN r = CreateRectRgn(0, 0, 0, 0);
        for (const RECT& q : rects) {
            HRGN one = CreateRectRgnIndirect(&q);
            CombineRgn(r, r, one, RGN_OR);
            DeleteObject(one);
        }
        return r;
    }
    void open() {
        HRGN sys = sysClip_.empty() ? nullptr : regionOf(sysClip_);
        dc = plat::gdi::CreateSurfaceDC(&s_, POINT{0, 0}, sys);
        if (sys) DeleteObject(sys);
        plat::gdi::KeepSolidAreas(dc);
    }

    std::vector<RECT> sysClip_;
    std::vector<uint32_t> px_;
    plat::gdi::Surface s_{};
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
};

// Selects a pen and a brush into dc for the scope.
struct Tools {
    Tools(HDC dc, HPEN p, HBRUSH b) : dc_(dc), pen(p), brush(b) {
        oldPen = SelectObject(dc, p ? static_cast<HGDIOBJ>(p) : GetStockObject(NULL_PEN));
        oldBrush = SelectObject(dc, b ? static_cast<HGDIOBJ>(b) : GetStockObject(NULL_BRUSH));
    }
    ~Tools() {
        SelectObject(dc_, oldPen);
        SelectObject(dc_, oldBrush);
        if (pen) DeleteObject(pen);
        if (brush) DeleteObject(brush);
    }
    HDC dc_;
    HPEN pen;
    HBRUSH brush;
    HGDIOBJ oldPen, oldBrush;
};

struct SelectedFont {
    SelectedFont(HDC dc, const char16_t* face, int height, bool underline = false) : dc_(dc) {
        LOGFONTW lf{};
        lf.lfHeight = height;
        lf.lfUnderline = underline ? 1 : 0;
        for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
        font = CreateFontIndirectW(&lf);
        old = SelectObject(dc, font);
    }
    ~SelectedFont() {
        SelectObject(dc_, old);
        DeleteObject(font);
    }
    HDC dc_;
    HFONT font;
    HGDIOBJ old;
};

// The known area of every case, and the calls that write into it.
const RECT kArea{4, 4, 60, 44};

struct Write {
    const char* name;
    std::function<void(Screen&)> draw;
};

// Rectangle(10, 10, 40, 30) with a pen of the given style, width and colour, and a brush of the given
// colour or none.
std::function<void(Screen&)> RectangleWith(int style, int width, COLORREF pen, bool brush, COLORREF colour) {
    return [=](Screen& s) {
        Tools t(s.dc, CreatePen(style, width, pen), brush ? CreateSolidBrush(colour) : nullptr);
        Rectangle(s.dc, 10, 10, 40, 30);
    };
}

const std::vector<Write>& writes() {
    static const std::vector<Write> list = {
        {"FillRectOtherColour", [](Screen& s) { s.fill({10, 10, 30, 20}, kRed); }},
        {"FillRectOtherDC", [](Screen& s) { s.fill(s.other, {10, 10, 30, 20}, kRed); }},
        {"SetPixel", [](Screen& s) { SetPixel(s.dc, 20, 20, kRed); }},
        {"SetPixelOtherDC", [](Screen& s) { SetPixel(s.other, 20, 20, kRed); }},
        {"LineTo", [](Screen& s) {
             Tools t(s.dc, CreatePen(PS_SOLID, 1, kRed), nullptr);
             MoveToEx(s.dc, 6, 8, nullptr);
             LineTo(s.dc, 50, 30);
         }},
        {"AxisLine", [](Screen& s) {
             Tools t(s.dc, CreatePen(PS_SOLID, 1, kRed), nullptr);
             MoveToEx(s.dc, 6, 20, nullptr);
             LineTo(s.dc, 50, 20);
         }},
        {"WidePolyline", [](Screen& s) {
             Tools t(s.dc, CreatePen(PS_SOLID, 5, kRed), nullptr);
             POINT p[] = {{8, 30}, {30, 8}, {52, 30}};
             Polyline(s.dc, p, 3);
         }},
        {"DashedPolylineOpaque", [](Screen& s) {
             Tools t(s.dc, CreatePen(PS_DOT, 1, kRed), nullptr);
             SetBkColor(s.dc, kBlue);
             POINT p[] = {{6, 12}, {56, 12}, {56, 40}};
             Polyline(s.dc, p, 3);
             SetBkColor(s.dc, kWhite);
         }},
        {"RectangleRedPen", RectangleWith(PS_SOLID, 1, kRed, true, kWhite)},
        {"RectangleWhitePenRedBrush", RectangleWith(PS_SOLID, 1, kWhite, true, kRed)},
        {"RectanglePenIsBrush", RectangleWith(PS_SOLID, 1, kRed, true, kRed)},
        {"RectangleWidePenNoBrush", RectangleWith(PS_SOLID, 4, kRed, false, 0)},
        {"RectangleDashedPen", RectangleWith(PS_DASH, 1, kRed, true, kWhite)},
        {"Ellipse", [](Screen& s) {
             Tools t(s.dc, CreatePen(PS_SOLID, 2, kRed), CreateSolidBrush(kBlue));
             Ellipse(s.dc, 8, 8, 50, 40);
         }},
        {"RoundRect", [](Screen& s) {
             Tools t(s.dc, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kWhite));
             RoundRect(s.dc, 8, 8, 50, 40, 12, 10);
         }},
        {"Polygon", [](Screen& s) {
             Tools t(s.dc, nullptr, CreateSolidBrush(kRed));
             POINT p[] = {{30, 6}, {56, 40}, {6, 40}};
             Polygon(s.dc, p, 3);
         }},
        {"FrameRect", [](Screen& s) {
             RECT r{10, 10, 40, 30};
             HBRUSH b = CreateSolidBrush(kRed);
             FrameRect(s.dc, &r, b);
             DeleteObject(b);
         }},
        {"InvertRect", [](Screen& s) {
             RECT r{10, 10, 40, 30};
             InvertRect(s.dc, &r);
         }},
        {"DrawFocusRect", [](Screen& s) {
             RECT r{10, 10, 40, 30};
             DrawFocusRect(s.dc, &r);
         }},
        {"FillRgn", [](Screen& s) {
             HRGN r = CreateRectRgn(10, 10, 30, 20);
             HRGN q = CreateRectRgn(20, 15, 50, 35);
             CombineRgn(r, r, q, RGN_OR);
             HBRUSH b = CreateSolidBrush(kRed);
             FillRgn(s.dc, r, b);
             DeleteObject(b);
             DeleteObject(q);
             DeleteObject(r);
         }},
        {"GradientFill", [](Screen& s) {
             TRIVERTEX v[2] = {{10, 10, 0xFF00, 0xFF00, 0xFF00, 0}, {40, 30, 0x2000, 0x4000, 0xC000, 0}};
             GRADIENT_RECT r{0, 1};
             GradientFill(s.dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
         }},
        {"GradientFillNestedAndApart", [](Screen& s) {
             // One rectangle apart, then one with another inside it, in the same call.
             TRIVERTEX v[6] = {{34, 4, 0xC800, 0x1E00, 0x2800, 0}, {58, 11, 0xC800, 0x1E00, 0x2800, 0},
                               {10, 14, 0x2000, 0x4000, 0xC000, 0}, {40, 34, 0x2000, 0x4000, 0xC000, 0},
                               {14, 16, 0xFF00, 0xFF00, 0xFF00, 0}, {30, 24, 0xFF00, 0xFF00, 0xFF00, 0}};
             GRADIENT_RECT r[3] = {{0, 1}, {2, 3}, {4, 5}};
             GradientFill(s.dc, v, 6, r, 3, GRADIENT_FILL_RECT_H);
         }},
        {"SetDIBitsToDevice", [](Screen& s) {
             std::vector<uint32_t> bits(20 * 12, 0x00C81E28u);
             BITMAPINFO bi{};
             bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 20, -12, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
             SetDIBitsToDevice(s.dc, 12, 12, 20, 12, 0, 0, 0, 12, bits.data(), &bi, DIB_RGB_COLORS);
         }},
        {"PaintRgnXor", [](Screen& s) {
             Tools t(s.dc, nullptr, CreateSolidBrush(kRed));
             SetROP2(s.dc, R2_XORPEN);
             HRGN r = CreateRectRgn(10, 10, 30, 20);
             PaintRgn(s.dc, r);
             DeleteObject(r);
             SetROP2(s.dc, R2_COPYPEN);
         }},
        {"WhiteFillInXorMode", [](Screen& s) {
             // A white pen and brush in a mode that reads the pixels: not a fill of white.
             Tools t(s.dc, CreatePen(PS_SOLID, 1, kWhite), CreateSolidBrush(kWhite));
             SetROP2(s.dc, R2_NOTXORPEN);
             Rectangle(s.dc, 10, 10, 40, 30);
             SetROP2(s.dc, R2_COPYPEN);
         }},
        {"TextTransparent", [](Screen& s) {
             SelectedFont f(s.dc, u"Tahoma", -12);
             SetBkMode(s.dc, TRANSPARENT);
             SetTextColor(s.dc, kRed);
             TextOutW(s.dc, 8, 12, u"Wg", 2);
             SetBkMode(s.dc, OPAQUE);
         }},
        {"TextOpaqueOtherBackground", [](Screen& s) {
             SelectedFont f(s.dc, u"Tahoma", -12);
             SetBkColor(s.dc, kBlue);
             TextOutW(s.dc, 8, 12, u"ab", 2);
             SetBkColor(s.dc, kWhite);
         }},
        {"TextUnderlined", [](Screen& s) {
             SelectedFont f(s.dc, u"Tahoma", -12, true);
             SetBkMode(s.dc, TRANSPARENT);
             TextOutW(s.dc, 8, 12, u"  ", 2);  // no ink: the underline alone
             SetBkMode(s.dc, OPAQUE);
         }},
        {"TextTestFace", [](Screen& s) {
             SelectedFont f(s.dc, QV_TEST_FIXED_FACE, 10);
             SetTextColor(s.dc, kRed);
             TextOutW(s.dc, 8, 12, u"xy", 2);
         }},
        {"ExtTextOutOpaqueRect", [](Screen& s) {
             SetBkColor(s.dc, kBlue);
             RECT r{10, 10, 40, 30};
             ExtTextOutW(s.dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
             SetBkColor(s.dc, kWhite);
         }},
        {"DrawTextWhiteBackground", [](Screen& s) {
             SelectedFont f(s.dc, u"Tahoma", -12);
             RECT r{6, 6, 58, 26};
             DrawTextW(s.dc, u"Text", -1, &r, DT_SINGLELINE | DT_VCENTER);
         }},
        {"TextOverText", [](Screen& s) {
             // The second text meets the first one's pixels: it must blend over them, not be copied.
             SelectedFont f(s.dc, u"Tahoma", -12);
             SetBkMode(s.dc, TRANSPARENT);
             TextOutW(s.dc, 8, 12, u"Wg", 2);
             SetTextColor(s.dc, kBlue);
             TextOutW(s.dc, 11, 13, u"Wg", 2);
             TextOutW(s.dc, 30, 12, u"ij", 2);
             SetTextColor(s.dc, RGB(0, 0, 0));
             SetBkMode(s.dc, OPAQUE);
         }},
        {"TextAcrossTheAreaEdge", [](Screen& s) {
             SelectedFont f(s.dc, u"Tahoma", -12);
             SetBkMode(s.dc, TRANSPARENT);
             TextOutW(s.dc, 40, 36, u"Edge", 4);
             TextOutW(s.dc, 0, 2, u"Top", 3);
             SetBkMode(s.dc, OPAQUE);
         }},
        {"DrawTextOtherDC", [](Screen& s) {
             SelectedFont f(s.other, u"Tahoma", -12);
             RECT r{6, 6, 58, 26};
             SetBkMode(s.other, TRANSPARENT);
             DrawTextW(s.other, u"Text", -1, &r, DT_SINGLELINE);
             SetBkMode(s.other, OPAQUE);
         }},
        {"BitBltFromMemory", [](Screen& s) { BitBlt(s.dc, 12, 12, 24, 16, s.mem, 0, 0, SRCCOPY); }},
        {"StretchBltFromMemory", [](Screen& s) { StretchBlt(s.dc, 8, 8, 40, 30, s.mem, 0, 0, 24, 16, SRCCOPY); }},
        {"TransparentBlt", [](Screen& s) { TransparentBlt(s.dc, 12, 12, 24, 16, s.mem, 0, 0, 24, 16, RGB(0, 0, 0)); }},
        {"BitBltWithinScreen", [](Screen& s) {
             s.fill(s.other, {0, 0, 4, 48}, kBlue);
             BitBlt(s.dc, 8, 8, 20, 20, s.other, 0, 0, SRCCOPY);
         }},
        {"BitBltToOtherDC", [](Screen& s) { BitBlt(s.other, 30, 20, 24, 16, s.mem, 0, 0, SRCCOPY); }},
        {"PatBltBrush", [](Screen& s) {
             Tools t(s.dc, nullptr, CreateSolidBrush(kRed));
             PatBlt(s.dc, 10, 10, 20, 10, PATCOPY);
         }},
        {"PatBltInvert", [](Screen& s) { PatBlt(s.dc, 10, 10, 20, 10, DSTINVERT); }},
        {"PatBltBlack", [](Screen& s) { PatBlt(s.dc, 10, 10, 20, 10, BLACKNESS); }},
        {"ViewportOrigin", [](Screen& s) {
             SetViewportOrgEx(s.dc, 10, 5, nullptr);
             s.fill({0, 0, 12, 12}, kRed);
             SetViewportOrgEx(s.dc, 0, 0, nullptr);
         }},
        {"ManySmallWrites", [](Screen& s) {
             // More writes than one area keeps holes for.
             for (int i = 0; i < 40; ++i) SetPixel(s.dc, 5 + (i * 7) % 54, 5 + (i * 11) % 38, kRed);
             s.fill({40, 30, 50, 40}, kBlue);
         }},
        {"MoreWritesThanHoles", [](Screen& s) {
             // Along a row through the first refill: the area gives way to pieces clear of all of them.
             for (int x = 6; x < 46; x += 2) SetPixel(s.dc, x, 18, kRed);
         }},
        {"OverlappingWrites", [](Screen& s) {
             s.fill({10, 10, 20, 20}, kRed);
             s.fill({15, 15, 28, 28}, kBlue);
         }},
        {"WritesApart", [](Screen& s) {
             s.fill({10, 10, 20, 20}, kRed);
             SetPixel(s.dc, 50, 40, kBlue);
         }},
        {"WriteCoversTheArea", [](Screen& s) {
             s.fill({0, 0, 64, 48}, kRed);
             SetPixel(s.dc, 50, 40, kBlue);
         }},
        {"ManyColours", [](Screen& s) {
             // More areas than are kept, then writes over some of them.
             for (int i = 0; i < 10; ++i) s.fill({4 + i * 5, 4, 9 + i * 5, 44}, RGB(i * 20, 100, 50));
             s.fill({4, 20, 60, 24}, kRed);
             SetPixel(s.dc, 30, 30, kBlue);
             s.fill({4, 4, 30, 44}, RGB(20, 100, 50));
         }},
        {"DirectWriteReported", [](Screen& s) {
             for (int x = 10; x < 30; ++x) s.poke(x, 15, 0x123456);
             plat::gdi::SurfaceWritten(&s.surface());
         }},
        {"ReleaseAndDirectWrite", [](Screen& s) {
             s.reopen();
             for (int x = 10; x < 30; ++x) s.poke(x, 15, 0x123456);
         }},
    };
    return list;
}

// The known area filled, then the call under the given clip, then the fills that must bring the area
// back: parts of it (each inside what was known before the call) and the whole.
void FillDrawRefill(Screen& s, const Write& w, const std::vector<RECT>& clip) {
    s.fill(kArea, kWhite);
    s.clip(clip);
    w.draw(s);
    s.clip({});
    for (const RECT& r : {RECT{10, 10, 30, 20}, RECT{22, 21, 30, 30}, RECT{20, 16, 44, 36}, RECT{4, 4, 60, 12}, kArea})
        s.fill(r, kWhite);
}

// Runs a sequence with fills left out and with every fill painted: the pixels after every fill (and at
// the end) must be the same.
void ExpectSameWithoutSkipping(const std::vector<RECT>& sysClip, const std::function<void(Screen&)>& run) {
    std::vector<std::vector<uint32_t>> result[2];
    for (bool skip : {false, true}) {
        const bool was = plat::gdi::UseSolidAreas(skip);
        Screen s(sysClip);
        run(s);
        result[skip] = std::move(s.history);
        result[skip].push_back(s.pixels());
        plat::gdi::UseSolidAreas(was);
    }
    ASSERT_EQ(result[0].size(), result[1].size());
    for (size_t k = 0; k < result[0].size(); ++k) {
        int bad = 0, first = 0;
        for (int i = 0; i < W * H; ++i)
            if (result[0][k][size_t(i)] != result[1][k][size_t(i)] && bad++ == 0) first = i;
        EXPECT_EQ(bad, 0) << "after fill " << k << ", first differing pixel at " << first % W << "," << first / W;
    }
}

struct ClipCase {
    const char* name;
    std::vector<RECT> clip, sysClip;
};

// clip: the DCs' own clip while the call draws; sysClip: the window system's clip of the keeping DC
// (banded: it learns nothing).
const ClipCase kClips[] = {
    {"NoClip", {}, {}},
    {"RectClip", {{2, 2, 58, 40}}, {}},
    {"BandedClip", {{0, 0, 22, 48}, {24, 0, 64, 18}, {24, 19, 64, 48}}, {}},
    {"BandedSystemClip", {}, {{0, 0, 64, 14}, {0, 14, 25, 48}, {27, 14, 64, 48}}},
};

class SolidWrites : public ::testing::TestWithParam<Write> {};

// The same sequence with fills left out and with every fill painted gives the same pixels.
TEST_P(SolidWrites, PixelsEqualWithoutSkipping) {
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        ExpectSameWithoutSkipping(c.sysClip, [&](Screen& s) { FillDrawRefill(s, GetParam(), c.clip); });
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, SolidWrites, ::testing::ValuesIn(writes()),
                         [](const auto& info) { return std::string(info.param.name); });

// Sequences of fills alone: what a fill under a banded clip or beside another area leaves known.
struct FillSequence {
    const char* name;
    std::function<void(Screen&)> run;
};

const std::vector<FillSequence>& sequences() {
    static const std::vector<FillSequence> list = {
        {"BandedFillThenWhole", [](Screen& s) {
             // The banded fill leaves the gap between its bands as it was.
             HRGN a = CreateRectRgn(0, 0, 64, 20), b = CreateRectRgn(0, 24, 64, 48);
             CombineRgn(a, a, b, RGN_OR);
             SelectClipRgn(s.dc, a);
             s.fill(kArea, kWhite);
             SelectClipRgn(s.dc, nullptr);
             s.fill(kArea, kWhite);
             DeleteObject(a);
             DeleteObject(b);
         }},
        {"ClippedFillThenWhole", [](Screen& s) {
             IntersectClipRect(s.dc, 10, 10, 30, 30);
             s.fill(kArea, kWhite);
             SelectClipRgn(s.dc, nullptr);
             s.fill({12, 12, 28, 28}, kWhite);
             s.fill(kArea, kWhite);
         }},
        {"OtherColourInside", [](Screen& s) {
             s.fill(kArea, kWhite);
             s.fill({20, 20, 40, 30}, kRed);
             s.fill({10, 10, 50, 40}, kWhite);
         }},
        {"OverlappingColours", [](Screen& s) {
             s.fill({4, 4, 40, 40}, kWhite);
             s.fill({30, 10, 60, 44}, kRed);
             s.fill({4, 4, 40, 40}, kWhite);
             s.fill({30, 10, 60, 44}, kRed);
             s.fill({34, 12, 38, 36}, kWhite);
         }},
        {"SideBySide", [](Screen& s) {
             s.fill({4, 4, 30, 44}, kWhite);
             s.fill({30, 4, 60, 44}, kWhite);
             s.fill({20, 10, 40, 30}, kWhite);
             SetPixel(s.dc, 29, 20, kRed);
             s.fill({20, 10, 40, 30}, kWhite);
         }},
        {"BiggerThanKnown", [](Screen& s) {
             s.fill({10, 10, 30, 30}, kWhite);
             s.fill({8, 10, 30, 30}, kWhite);
             s.fill({10, 10, 30, 32}, kWhite);
         }},
        {"TwoKeepingDCs", [](Screen& s) {
             HDC second = plat::gdi::CreateSurfaceDC(&s.surface(), POINT{0, 0}, nullptr);
             plat::gdi::KeepSolidAreas(second);
             s.fill(second, kArea, kWhite);
             plat::gdi::DeleteSurfaceDC(second);
             s.poke(40, 40, 0x010203);
             s.fill(kArea, kWhite);
         }},
        {"OffsetDC", [](Screen& s) {
             HDC moved = plat::gdi::CreateSurfaceDC(&s.surface(), POINT{16, 8}, nullptr);
             s.fill(kArea, kWhite);
             s.fill(moved, {0, 0, 10, 10}, kRed);
             s.fill({10, 4, 30, 24}, kWhite);
             plat::gdi::DeleteSurfaceDC(moved);
         }},
    };
    return list;
}

class SolidFills : public ::testing::TestWithParam<FillSequence> {};

TEST_P(SolidFills, PixelsEqualWithoutSkipping) { ExpectSameWithoutSkipping({}, GetParam().run); }

INSTANTIATE_TEST_SUITE_P(Sequences, SolidFills, ::testing::ValuesIn(sequences()),
                         [](const auto& info) { return std::string(info.param.name); });

// A pixel changed straight in the framebuffer (without telling the module) between a fill and the
// same fill again stays when the second fill is left out and is painted over when it is not.
struct Lifetime {
    const char* name;
    std::function<void(Screen&)> between;  // after the first fill, before the pixel is changed
    std::function<void(Screen&)> again;    // the second fill
    bool leftOut;
};

const std::vector<Lifetime>& lifetimes() {
    static const auto refill = [](Screen& s) { s.fill(kArea, kWhite); };
    static const std::vector<Lifetime> list = {
        {"SameFill", [](Screen&) {}, refill, true},
        {"FillInside", [](Screen&) {}, [](Screen& s) { s.fill({10, 10, 40, 30}, kWhite); }, true},
        {"FillThroughOtherDC", [](Screen&) {}, [](Screen& s) { s.fill(s.other, kArea, kWhite); }, true},
        {"RectangleInBackgroundColours", [](Screen&) {},
         [](Screen& s) {
             Tools t(s.dc, CreatePen(PS_SOLID, 1, kWhite), CreateSolidBrush(kWhite));
             Rectangle(s.dc, 10, 10, 40, 30);
         },
         true},
        {"OpaqueTextBoxWithoutInk", [](Screen&) {},
         [](Screen& s) {
             SelectedFont f(s.dc, u"Tahoma", -12);
             TextOutW(s.dc, 12, 14, u"        ", 8);
         },
         true},
        {"WriteElsewhere", [](Screen& s) { SetPixel(s.dc, 50, 40, kRed); }, refill, false},
        {"WriteElsewhereThenFillAwayFromIt", [](Screen& s) { SetPixel(s.dc, 50, 40, kRed); },
         [](Screen& s) { s.fill({10, 10, 40, 30}, kWhite); }, true},
        {"OtherColour", [](Screen&) {}, [](Screen& s) { s.fill(kArea, kRed); }, false},
        {"FillOutgrowingTheArea", [](Screen&) {}, [](Screen& s) { s.fill({2, 4, 60, 44}, kWhite); }, false},
        {"DCReleased", [](Screen& s) { s.reopen(); }, refill, false},
        {"SurfaceReportedWritten", [](Screen& s) { plat::gdi::SurfaceWritten(&s.surface()); }, refill, false},
        {"SkippingOff", [](Screen&) { plat::gdi::UseSolidAreas(false); }, refill, false},
        {"XorMode",
         [](Screen&) {},
         [](Screen& s) {
             // The area's colour in a mode that reads the pixels.
             Tools t(s.dc, CreatePen(PS_SOLID, 1, kWhite), CreateSolidBrush(kWhite));
             SetROP2(s.dc, R2_XORPEN);
             Rectangle(s.dc, 4, 4, 60, 44);
         },
         false},
    };
    return list;
}

class SolidLifetime : public ::testing::TestWithParam<Lifetime> {};

TEST_P(SolidLifetime, FillIsLeftOutOnlyWhileTheAreaIsKnown) {
    const bool was = plat::gdi::UseSolidAreas(true);
    {
        Screen s;
        s.fill(kArea, kWhite);
        GetParam().between(s);
        constexpr uint32_t kPoked = 0x00ABCDEF;
        s.poke(20, 20, kPoked);
        GetParam().again(s);
        if (GetParam().leftOut)
            EXPECT_EQ(s.at(20, 20), kPoked);
        else
            EXPECT_NE(s.at(20, 20), kPoked);
    }
    plat::gdi::UseSolidAreas(was);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolidLifetime, ::testing::ValuesIn(lifetimes()),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules of the solid areas in their plainest form: a list of areas, each a rectangle of one colour
// with a list of holes, every pixel looked at one by one.
class PlainAreas {
public:
    using SA = plat::gdi::SolidAreas;

    void reset() { areas_.clear(); }
    bool fill(const RECT& clipBox, bool rectClip, const RECT& r, uint32_t px, int rop2) {
        const RECT a = Cut(r, clipBox);
        if (Empty(a)) return false;
        const bool copy = rop2 == R2_COPYPEN;
        if (copy) {
            const Area* k = holding(a);
            if (k && k->px == px) return true;
        }
        cut(a);
        if (copy && rectClip) {
            const RECT k = Cut(a, {0, 0, kSide, kSide});
            if (Worth(k)) add(k, px);
        }
        return false;
    }
    void written(const RECT& box) {
        if (!Empty(box)) cut(box);
    }
    bool holds(const RECT& box, uint32_t* px) const {
        const Area* k = holding(box);
        if (k) *px = k->px;
        return k != nullptr;
    }

    static constexpr int kSide = 64;

private:
    struct Area {
        RECT r;
        uint32_t px;
        std::vector<RECT> holes;
    };

    static bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }
    static RECT Cut(const RECT& a, const RECT& b) {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }
    static bool Within(const RECT& in, const RECT& out) {
        return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
    }
    static long Pixels(const RECT& r) { return long(r.right - r.left) * (r.bottom - r.top); }
    static bool Worth(const RECT& r) {
        return r.right - r.left >= 2 && r.bottom - r.top >= 2 && Pixels(r) >= SA::kMinArea;
    }
    static bool InHole(const Area& k, int x, int y) {
        for (const RECT& h : k.holes)
            if (x >= h.left && x < h.right && y >= h.top && y < h.bottom) return true;
        return false;
    }
    // The first area that contains box with none of its pixels in a hole.
    const Area* holding(const RECT& box) const {
        for (const Area& k : areas_) {
            if (!Within(box, k.r)) continue;
            bool clear = true;
            for (int y = box.top; y < box.bottom && clear; ++y)
                for (int x = box.left; x < box.right && clear; ++x) clear = !InHole(k, x, y);
            if (clear) return &k;
        }
        return nullptr;
    }
    void cut(const RECT& box) {
        for (int i = int(areas_.size()) - 1; i >= 0; --i) {
            if (i >= int(areas_.size())) continue;
            const RECT r = areas_[size_t(i)].r;
            const RECT h = Cut(box, r);
            if (Empty(h)) continue;
            if (Within(r, box)) {
                remove(i);
                continue;
            }
            Area& k = areas_[size_t(i)];
            bool known = false;
            for (const RECT& o : k.holes) known = known || Within(h, o);
            if (known) continue;
            if (int(k.holes.size()) < SA::kMaxHoles) {
                k.holes.push_back(h);
                continue;
            }
            // The area gives way to the parts of its rectangle clear of the box of its holes and h.
            RECT u = h;
            for (const RECT& o : k.holes)
                u = {std::min(u.left, o.left), std::min(u.top, o.top), std::max(u.right, o.right),
                     std::max(u.bottom, o.bottom)};
            const uint32_t px = k.px;
            remove(i);
            for (const RECT& p : {RECT{r.left, r.top, r.right, u.top}, RECT{r.left, u.bottom, r.right, r.bottom},
                                  RECT{r.left, r.top, u.left, r.bottom}, RECT{u.right, r.top, r.right, r.bottom}})
                if (!Empty(p) && Worth(p)) add(p, px);
        }
    }
    void add(const RECT& r, uint32_t px) {
        if (int(areas_.size()) == SA::kMaxAreas) {
            size_t at = 0;
            for (size_t i = 1; i < areas_.size(); ++i)
                if (Pixels(areas_[i].r) < Pixels(areas_[at].r)) at = i;
            if (Pixels(areas_[at].r) >= Pixels(r)) return;
            areas_[at] = {r, px, {}};
            return;
        }
        areas_.push_back({r, px, {}});
    }
    // The last area takes the place of the one removed.
    void remove(int i) {
        if (size_t(i) + 1 != areas_.size()) areas_[size_t(i)] = areas_.back();
        areas_.pop_back();
    }

    std::vector<Area> areas_;
};

// One call on the areas of a kept surface, as the drawing calls make them.
struct Step {
    enum Kind { kFill, kBandedFill, kWrite, kHolds, kRelease } kind;
    RECT box;                  // the fill's rectangle, the written box or the box asked about
    RECT clip{0, 0, 64, 64};   // a fill's clip box
    uint32_t px = 0;           // a fill's colour
    int rop2 = R2_COPYPEN;
    char want = 0;             // when set: 's' left out or held, '-' painted or not held
};

// Runs steps on the module and on the model side by side, with the pixels the calls write kept in a
// map: every answer is the model's, a fill left out changes no pixel, a held box holds its colour.
void RunSteps(const std::vector<Step>& steps) {
    using plat::gdi::Region;
    using plat::gdi::SolidAreas;
    constexpr int N = PlainAreas::kSide;
    SolidAreas& known = SolidAreas::get();
    const bool was = known.enable(true);
    std::vector<uint32_t> bits(size_t(N) * N, 0);
    plat::gdi::Surface s{bits.data(), N, N, N};
    std::vector<uint32_t> truth(size_t(N) * N, 0xFF000000u);  // what the calls wrote (none yet: no colour)
    const HDC dc = reinterpret_cast<HDC>(uintptr_t(0x5A1D));
    ASSERT_TRUE(known.keep(dc, &s));
    PlainAreas model;
    uint32_t noise = 0x01000000u;  // values no fill writes
    const auto paint = [&](const RECT& r, bool value, uint32_t v) {
        for (LONG y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, N); ++y)
            for (LONG x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, N); ++x)
                truth[size_t(y) * N + size_t(x)] = value ? v : noise++;
    };
    const auto allOf = [&](const RECT& r, uint32_t v) {
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                if (truth[size_t(y) * N + size_t(x)] != v) return false;
        return true;
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& st = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        switch (st.kind) {
        case Step::kFill:
        case Step::kBandedFill: {
            const bool banded = st.kind == Step::kBandedFill;
            // A banded clip with the same box: two opposite corner pixels of it.
            const Region clip = banded
                ? Region::combine(Region({st.clip.left, st.clip.top, st.clip.left + 1, st.clip.top + 1}),
                                  Region({st.clip.right - 1, st.clip.bottom - 1, st.clip.right, st.clip.bottom}),
                                  RGN_OR)
                : Region(st.clip);
            const bool got = known.fill(s, clip, st.box, st.px, st.rop2);
            ASSERT_EQ(got, model.fill(clip.box(), !banded, st.box, st.px, st.rop2));
            if (st.want) {
                EXPECT_EQ(got, st.want == 's');
            }
            const RECT a{std::max(st.box.left, clip.box().left), std::max(st.box.top, clip.box().top),
                         std::min(st.box.right, clip.box().right), std::min(st.box.bottom, clip.box().bottom)};
            if (got) {
                EXPECT_TRUE(allOf(a, st.px));
            } else if (banded) {
                for (const RECT& c : clip.rects()) paint(
                    {std::max(a.left, c.left), std::max(a.top, c.top), std::min(a.right, c.right), std::min(a.bottom, c.bottom)},
                    st.rop2 == R2_COPYPEN, st.px);
            } else {
                paint(a, st.rop2 == R2_COPYPEN, st.px);
            }
            break;
        }
        case Step::kWrite:
            known.written(s, st.box);
            model.written(st.box);
            paint(st.box, false, 0);
            break;
        case Step::kHolds: {
            uint32_t got = 0, want = 0;
            const bool held = known.holds(s, st.box, &got);
            ASSERT_EQ(held, model.holds(st.box, &want));
            if (st.want) {
                EXPECT_EQ(held, st.want == 's');
            }
            if (held) {
                EXPECT_EQ(got, want);
                EXPECT_TRUE(allOf(st.box, got));
            }
            break;
        }
        case Step::kRelease:
            known.release(dc);
            model.reset();
            ASSERT_TRUE(known.keep(dc, &s));
            break;
        }
    }
    known.release(dc);
    known.enable(was);
}

Step Fill(RECT r, uint32_t px, char want = 0) { return {Step::kFill, r, {0, 0, 64, 64}, px, R2_COPYPEN, want}; }
Step Write(RECT r) { return {Step::kWrite, r}; }
Step Held(RECT r, char want) { return {Step::kHolds, r, {}, 0, 0, want}; }

struct StepCase {
    const char* name;
    std::vector<Step> steps;
};

const std::vector<StepCase>& stepCases() {
    constexpr uint32_t W = 0xFFFFFF, R = 0xC81E28, B = 0x1428DC;
    static const std::vector<StepCase> list = {
        {"FillInsideKnownAreaIsLeftOut", {Fill({0, 0, 64, 40}, W, '-'), Fill({4, 4, 20, 20}, W, 's'), Held({5, 5, 9, 9}, 's')}},
        {"OtherColourPaints", {Fill({0, 0, 64, 40}, W), Fill({4, 4, 20, 20}, R, '-'), Fill({4, 4, 20, 20}, W, '-')}},
        {"WriteMakesHole",
         {Fill({0, 0, 64, 40}, W), Write({10, 10, 12, 12}), Held({11, 11, 12, 12}, '-'), Held({20, 8, 40, 20}, 's'),
          Fill({8, 8, 20, 20}, W, '-'), Fill({20, 8, 40, 20}, W, 's'), Held({12, 10, 30, 12}, '-')}},
        {"WriteInsideHeldBoxForgetsIt",
         {Fill({0, 0, 64, 40}, W), Held({2, 2, 30, 20}, 's'), Write({5, 5, 6, 6}), Held({4, 4, 8, 8}, '-'),
          Fill({3, 3, 10, 10}, W, '-'), Held({20, 2, 30, 20}, 's')}},
        {"WriteBesideHeldBoxKeepsIt",
         {Fill({0, 0, 64, 40}, W), Held({2, 2, 30, 20}, 's'), Write({40, 30, 41, 31}), Held({4, 4, 8, 8}, 's'),
          Fill({2, 2, 30, 20}, W, 's')}},
        {"FillOfAreaColourOverHoleRefillsIt",
         {Fill({0, 0, 64, 40}, W), Write({10, 10, 12, 12}), Fill({8, 8, 48, 40}, W, '-'), Fill({9, 9, 47, 39}, W, 's'),
          Held({10, 10, 12, 12}, 's')}},
        {"SeventeenthHoleGivesWayToParts",
         {Fill({0, 0, 64, 64}, W), Write({20, 20, 21, 21}), Write({22, 20, 23, 21}), Write({24, 20, 25, 21}),
          Write({26, 20, 27, 21}), Write({28, 20, 29, 21}), Write({30, 20, 31, 21}), Write({32, 20, 33, 21}),
          Write({34, 20, 35, 21}), Write({20, 22, 21, 23}), Write({22, 22, 23, 23}), Write({24, 22, 25, 23}),
          Write({26, 22, 27, 23}), Write({28, 22, 29, 23}), Write({30, 22, 31, 23}), Write({32, 22, 33, 23}),
          Write({34, 22, 35, 23}), Held({0, 0, 64, 20}, 's'), Write({36, 24, 37, 25}), Held({0, 0, 64, 20}, 's'),
          Held({21, 21, 22, 22}, '-'), Fill({0, 26, 64, 64}, W, 's'), Held({0, 0, 10, 64}, 's'), Held({30, 21, 31, 22}, '-')}},
        {"HoleInsideAHoleIsNotCounted",
         {Fill({0, 0, 64, 64}, W), Write({10, 10, 30, 30}), Write({12, 12, 14, 14}), Write({12, 12, 13, 13}),
          Held({31, 0, 64, 64}, 's'), Held({10, 10, 11, 11}, '-')}},
        {"FillCoveringAreaRemovesIt",
         {Fill({10, 10, 50, 50}, W), Held({20, 20, 30, 30}, 's'), Fill({0, 0, 64, 64}, R, '-'), Held({20, 20, 30, 30}, 's'), Fill({20, 20, 30, 30}, R, 's'),
          Fill({20, 20, 30, 30}, W, '-')}},
        {"FifthAreaTakesPlaceOfSmallest",
         {Fill({0, 0, 32, 32}, W), Fill({32, 0, 64, 32}, R), Fill({0, 32, 32, 64}, B), Fill({32, 32, 64, 64}, W),
          Held({1, 1, 6, 6}, 's'), Fill({8, 8, 56, 40}, B, '-'), Held({1, 1, 4, 4}, '-'), Held({40, 1, 60, 6}, 's'), Fill({10, 10, 50, 38}, B, 's'),
          Fill({40, 41, 60, 60}, W, 's'), Fill({2, 50, 30, 60}, B, 's')}},
        {"SmallFillIsNotLearnt", {Fill({0, 0, 20, 20}, W), Fill({1, 1, 19, 19}, W, '-'), Held({2, 2, 3, 3}, '-')}},
        {"LineIsNotLearnt", {Fill({0, 10, 64, 11}, W), Fill({0, 10, 64, 11}, W, '-')}},
        {"ClippedFillLearnsItsClippedBox",
         {{Step::kFill, {0, 0, 64, 64}, {8, 8, 48, 48}, W, R2_COPYPEN, '-'}, Fill({10, 10, 40, 40}, W, 's'),
          Fill({4, 10, 40, 40}, W, '-')}},
        {"BandedClipLearnsNothing",
         {{Step::kBandedFill, {0, 0, 64, 64}, {0, 0, 64, 64}, W, R2_COPYPEN, '-'}, Fill({4, 4, 20, 20}, W, '-')}},
        {"MixedModeFillWrites",
         {Fill({0, 0, 64, 64}, W), {Step::kFill, {4, 4, 20, 20}, {0, 0, 64, 64}, W, R2_XORPEN, '-'}, Fill({4, 4, 20, 20}, W, '-'),
          Fill({30, 30, 40, 40}, W, 's')}},
        {"WriteFarBeyondTheSurface",
         {Fill({0, 0, 64, 64}, W), Write({-100000, 30, 100000, 31}), Held({0, 0, 64, 30}, 's'), Held({0, 30, 1, 31}, '-'),
          Write({40, -100000, 41, 100000}), Held({0, 0, 40, 30}, 's'), Held({40, 0, 41, 1}, '-')}},
        {"FillFarBeyondTheSurfaceInsideClip",
         {Fill({-100000, -100000, 100000, 100000}, W, '-'), Fill({0, 0, 64, 64}, W, 's'), Held({63, 63, 64, 64}, 's')}},
        {"ReleaseForgetsEverything",
         {Fill({0, 0, 64, 64}, W), Held({2, 2, 30, 20}, 's'), {Step::kRelease, {}}, Held({2, 2, 30, 20}, '-'),
          Fill({0, 0, 64, 64}, R, '-'), Held({2, 2, 30, 20}, 's'), Fill({4, 4, 20, 20}, W, '-')}},
    };
    return list;
}

class SolidModel : public ::testing::TestWithParam<StepCase> {};

TEST_P(SolidModel, AnswersEqualPlainModel) { RunSteps(GetParam().steps); }

INSTANTIATE_TEST_SUITE_P(Cases, SolidModel, ::testing::ValuesIn(stepCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Random steps in the shapes the list and the bars paint: large erases, cells, lines, text boxes,
// writes, questions, now and then a banded clip, a mixed mode or the end of a paint.
TEST(SolidModelRandom, AnswersEqualPlainModel) {
    std::mt19937 rng(20261222);
    const auto below = [&](int n) { return int(rng() % unsigned(n)); };
    const uint32_t colours[3] = {0xFFFFFF, 0xD6D6D6, 0xC0C0C0};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::vector<Step> steps;
        for (int i = 0; i < 400; ++i) {
            const int kind = below(100);
            const int x = below(70) - 3, y = below(70) - 3;
            RECT box;
            if (kind < 8) box = {x / 4, y / 4, 64 - below(8), 64 - below(8)};  // large erase
            else if (kind < 55) box = {x, y, x + 2 + below(40), y + 2 + below(24)};  // a cell or a box
            else box = below(2) ? RECT{x, y, x + 1 + below(40), y + 1} : RECT{x, y, x + 1, y + 1 + below(30)};  // a line
            if (kind < 70) {
                Step st = Fill(box, colours[below(3)]);
                const int c = below(10);
                if (c == 0) st.clip = {below(20), below(20), 40 + below(25), 40 + below(25)};
                if (c == 1) st.kind = Step::kBandedFill;
                if (c == 2) st.rop2 = R2_NOTXORPEN;
                steps.push_back(st);
            } else if (kind < 84) {
                steps.push_back(Write(box));
            } else if (kind < 99) {
                const RECT in{std::max<LONG>(box.left, 0), std::max<LONG>(box.top, 0), std::min<LONG>(box.right, 64),
                              std::min<LONG>(box.bottom, 64)};
                if (in.left < in.right && in.top < in.bottom) steps.push_back(Held(in, 0));
            } else {
                steps.push_back({Step::kRelease, {}});
            }
        }
        RunSteps(steps);
        if (HasFatalFailure()) return;
    }
}

// Every change of a span set, each after the box was asked for: the kept box equals the box of its spans.
TEST(SpanSetBounds, FollowEveryChange) {
    using plat::gdi::SpanSet;
    const std::vector<std::pair<const char*, std::function<void(SpanSet&)>>> steps = {
        {"add", [](SpanSet& s) { s.add(5, 10, 20); }},
        {"add below", [](SpanSet& s) { s.add(9, 2, 4); }},
        {"add above, out of order", [](SpanSet& s) { s.add(1, 30, 31); }},
        {"pixel extending right", [](SpanSet& s) { s.addPixel(31, 1); }},
        {"pixel extending left", [](SpanSet& s) { s.addPixel(29, 1); }},
        {"pixel on a new row", [](SpanSet& s) { s.addPixel(40, 12); }},
        {"normalize", [](SpanSet& s) { s.normalize(); }},
        {"subtract", [](SpanSet& s) {
             SpanSet o;
             o.add(12, 0, 50);
             o.add(1, 0, 50);
             s.subtract(o);
         }},
        {"stamp", [](SpanSet& s) {
             SpanSet src;
             src.add(20, 3, 6);
             s.stamp(src, -1, {0, -2, 0}, {0, 2, 0});
         }},
        {"clear", [](SpanSet& s) { s.clear(); }},
        {"add after clear", [](SpanSet& s) { s.add(-3, -8, -2); }},
    };
    SpanSet set;
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        (void)set.bounds();
        change(set);
        RECT want{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (const plat::gdi::Span& sp : set.spans())
            want = {std::min<LONG>(want.left, sp.x0), std::min<LONG>(want.top, sp.y),
                    std::max<LONG>(want.right, sp.x1), std::max<LONG>(want.bottom, sp.y + 1)};
        const RECT got = set.bounds();
        if (set.empty()) {
            EXPECT_TRUE(got.left >= got.right || got.top >= got.bottom);
            continue;
        }
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.right, want.right);
        EXPECT_EQ(got.bottom, want.bottom);
    }
}

}  // namespace
