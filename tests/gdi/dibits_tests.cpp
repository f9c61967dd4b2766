// SetDIBitsToDevice against a pixel-by-pixel reading of its rules: both row orders, source rectangles
// partly outside the DIB, bands of scan lines, a banded clip and a moved viewport, and the formats and
// arguments it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Canvas.h"
#include "gdi/PlainPaths.h"
#include "gdi/RowFill.h"
#include "gdi/wingdi.h"

using gditest::Canvas;
using gditest::Noise;

namespace {

constexpr int DW = 7, DH = 5;  // the DIB

BITMAPINFO Info(bool topDown, WORD bits = 32, DWORD compression = BI_RGB, LONG width = DW, LONG height = DH) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = topDown ? -height : height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = bits;
    bi.bmiHeader.biCompression = compression;
    return bi;
}

// Pixel (x, y) of the picture, y from the top; the top byte is set so that the copy must clear it.
uint32_t Picture(int x, int y) { return 0xAB000000u | uint32_t(x * 30) << 16 | uint32_t(y * 40) << 8 | 0x11u; }

// The picture's rows in storage order (the bottom row first for a bottom-up DIB).
std::vector<uint32_t> Stored(bool topDown) {
    std::vector<uint32_t> v;
    for (int k = 0; k < DH; ++k)
        for (int x = 0; x < DW; ++x) v.push_back(Picture(x, topDown ? k : DH - 1 - k));
    return v;
}

struct Call {
    const char* name;
    int xDest, yDest, w, h, xSrc, ySrc;
    UINT start, lines;
};

const Call kCalls[] = {
    {"whole", 3, 2, DW, DH, 0, 0, 0, DH},
    {"inner rectangle", 4, 4, 3, 2, 2, 1, 0, DH},
    {"rectangle past the DIB", -2, 1, 9, 8, -1, -2, 0, DH},
    {"band of scan lines", 3, 2, DW, DH, 0, 0, 1, 2},
    {"band past the end", 3, 2, DW, DH, 0, 0, 3, 9},
};

TEST(SetDIBitsToDevice, CopiesTheGivenScanLinesOfTheSourceRectangle) {
    for (bool topDown : {true, false})
        for (bool clipped : {false, true})
            for (const Call& c : kCalls) {
                Canvas got(20, 16);
                const std::vector<uint32_t> noise = Noise(20, 16, 4);
                got.load(noise);
                std::vector<uint32_t> want = noise;
                const POINT viewport = clipped ? POINT{2, -1} : POINT{0, 0};
                SetViewportOrgEx(got.dc(), viewport.x, viewport.y, nullptr);
                const RECT keep{5, 0, 9, 16}, keep2{0, 4, 20, 5};  // own clip in device coordinates
                if (clipped) {
                    HRGN a = CreateRectRgnIndirect(&keep), b = CreateRectRgnIndirect(&keep2);
                    CombineRgn(a, a, b, RGN_OR);
                    SelectClipRgn(got.dc(), a);
                    DeleteObject(a);
                    DeleteObject(b);
                }
                const UINT given = std::min<UINT>(c.lines, DH - c.start);
                for (int j = 0; j < c.h; ++j)
                    for (int i = 0; i < c.w; ++i) {
                        const int sx = c.xSrc + i;
                        // Source row from the top of the picture; scan line in the DIB's own order.
                        const int fromTop = topDown ? c.ySrc + j : DH - 1 - (c.ySrc + c.h - 1 - j);
                        const int scan = topDown ? fromTop : DH - 1 - fromTop;
                        if (sx < 0 || sx >= DW || fromTop < 0 || fromTop >= DH) continue;
                        if (scan < int(c.start) || scan >= int(c.start + given)) continue;
                        const int dx = c.xDest + i + viewport.x, dy = c.yDest + j + viewport.y;
                        if (dx < 0 || dx >= 20 || dy < 0 || dy >= 16) continue;
                        const POINT p{dx, dy};
                        if (clipped && !PtInRect(&keep, p) && !PtInRect(&keep2, p)) continue;
                        want[size_t(dy) * 20 + size_t(dx)] = Picture(sx, fromTop) & 0x00FFFFFF;
                    }
                const std::vector<uint32_t> all = Stored(topDown);
                const BITMAPINFO bi = Info(topDown);
                const int n = SetDIBitsToDevice(got.dc(), c.xDest, c.yDest, DWORD(c.w), DWORD(c.h), c.xSrc, c.ySrc,
                                                c.start, c.lines, all.data() + size_t(c.start) * DW, &bi,
                                                DIB_RGB_COLORS);
                EXPECT_EQ(n, int(given)) << c.name;
                int bad = 0;
                for (size_t k = 0; k < want.size(); ++k) bad += want[k] != got.pixels()[k];
                EXPECT_EQ(bad, 0) << c.name << (topDown ? " top-down" : " bottom-up") << (clipped ? " clipped" : "");
            }
}

// Rows of every width from 1 to 40 (the vector groups of four and eight and every tail), from two
// places in the source and to two in the surface, with both vector units: only the rectangle's
// pixels change, each to its source pixel with the top byte cleared.
TEST(SetDIBitsToDevice, CopiesRowsOfEveryWidthWithEitherVectorUnit) {
    constexpr int SW = 46, SH = 3, W = 50, H = 8;
    std::vector<uint32_t> src;
    for (int y = 0; y < SH; ++y)
        for (int x = 0; x < SW; ++x) src.push_back(0xC0000000u | uint32_t(x * 5) << 16 | uint32_t(y * 70) << 8 | 0x21u);
    const BITMAPINFO bi = Info(true, 32, BI_RGB, SW, SH);
    for (bool wide : {false, true})
        for (int w = 1; w <= 40; ++w)
            for (int xSrc : {0, 5})
                for (int xDest : {0, 7}) {
                    plat::gdi::UsePlainPaths(!wide);
                    Canvas got(W, H);
                    const std::vector<uint32_t> noise = Noise(W, H, unsigned(w));
                    got.load(noise);
                    std::vector<uint32_t> want = noise;
                    for (int j = 0; j < SH; ++j)
                        for (int i = 0; i < w; ++i)
                            want[size_t(2 + j) * W + size_t(xDest + i)] = src[size_t(j) * SW + size_t(xSrc + i)] & 0xFFFFFF;
                    EXPECT_EQ(SetDIBitsToDevice(got.dc(), xDest, 2, DWORD(w), SH, xSrc, 0, 0, SH, src.data(), &bi,
                                                DIB_RGB_COLORS),
                              SH);
                    int bad = 0;
                    for (size_t k = 0; k < want.size(); ++k) bad += want[k] != got.pixels()[k];
                    EXPECT_EQ(bad, 0) << "width " << w << " from " << xSrc << " to " << xDest
                                      << (wide ? " wide" : " baseline");
                }
    plat::gdi::UsePlainPaths(false);
}

TEST(SetDIBitsToDevice, RefusesOtherFormatsAndBadArguments) {
    Canvas got(20, 16);
    const std::vector<uint32_t> bits = Stored(true);
    const BITMAPINFO ok = Info(true), rgb24 = Info(true, 24), fields = Info(true, 32, BI_BITFIELDS);
    EXPECT_EQ(SetDIBitsToDevice(got.dc(), 0, 0, DW, DH, 0, 0, 0, DH, bits.data(), &rgb24, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(got.dc(), 0, 0, DW, DH, 0, 0, 0, DH, bits.data(), &fields, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(got.dc(), 0, 0, DW, DH, 0, 0, 0, DH, bits.data(), &ok, DIB_PAL_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(got.dc(), 0, 0, DW, DH, 0, 0, DH, 1, bits.data(), &ok, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(got.dc(), 0, 0, DW, DH, 0, 0, 0, DH, nullptr, &ok, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(got.dc(), 0, 0, DW, DH, 0, 0, 0, DH, bits.data(), nullptr, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(nullptr, 0, 0, DW, DH, 0, 0, 0, DH, bits.data(), &ok, DIB_RGB_COLORS), 0);
    EXPECT_EQ(got.count(RGB(255, 255, 255)), 20 * 16);
}

}  // namespace
