// Memory DCs, bitmaps and DIB sections, and block transfers.
#include <gtest/gtest.h>

#include <cstring>

#include "Canvas.h"

using gditest::Canvas;

// Exercises bitmaps held in memory DCs: copying them to a canvas, combining source and destination
// by raster operation, moving pixels within one surface, and reaching DIB section memory directly.
// The tests share no state; each makes its own DCs and bitmaps and checks exact pixels or counts.
// Where a bitmap is selected, the previous object goes back before the bitmap is deleted, since a
// GDI object must not be deleted while it is selected.
TEST(Blit, MemoryDcRoundTrip) {
    Canvas screen(40, 30);
    HDC mem = CreateCompatibleDC(screen.dc());
    HBITMAP bm = CreateCompatibleBitmap(screen.dc(), 10, 8);
    HGDIOBJ old = SelectObject(mem, bm);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(0, 0, 0)) << "a new bitmap is black";
    RECT r{2, 2, 6, 6};
    FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetPixel(mem, 10, 0), CLR_INVALID) << "outside the bitmap";
    EXPECT_TRUE(BitBlt(screen.dc(), 5, 5, 10, 8, mem, 0, 0, SRCCOPY));
    EXPECT_EQ(screen.at(5, 5), RGB(0, 0, 0));
    EXPECT_EQ(screen.at(7, 7), RGB(255, 255, 255));
    EXPECT_EQ(screen.at(14, 12), RGB(0, 0, 0));
    EXPECT_EQ(screen.at(15, 12), RGB(255, 255, 255));
    // The 10 by 8 bitmap is black except for the 4 by 4 square at 2 to 5.
    EXPECT_EQ(screen.count(RGB(0, 0, 0)), 80 - 16);
    // Source pixels beyond the bitmap leave the destination alone.
    screen.clear(RGB(255, 255, 255));
    BitBlt(screen.dc(), 0, 0, 40, 30, mem, 5, 5, SRCCOPY);
    // From (5,5) on, the bitmap has 5 columns and 3 rows left; its pixel (5,5) is the last corner
    // of the white square, so 14 are black.
    EXPECT_EQ(screen.count(RGB(0, 0, 0)), 5 * 3 - 1);
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
}

TEST(Blit, RopsWithSource) {
    // Each want follows from the operation bit by bit: SRCINVERT is XOR, so red 0xFF with 0x0F
    // gives 0xF0; MERGEPAINT ORs the inverted source into the destination, so yellow over black
    // gives blue.
    struct {
        DWORD rop;
        COLORREF dst, src, want;
    } cases[] = {
        {SRCCOPY, RGB(1, 2, 3), RGB(10, 20, 30), RGB(10, 20, 30)},
        {SRCINVERT, RGB(0xFF, 0, 0x0F), RGB(0x0F, 0xF0, 0xFF), RGB(0xF0, 0xF0, 0xF0)},
        {SRCAND, RGB(0xFF, 0x0F, 0), RGB(0x0F, 0xFF, 0xFF), RGB(0x0F, 0x0F, 0)},
        {SRCPAINT, RGB(0xF0, 0, 0), RGB(0x0F, 0, 1), RGB(0xFF, 0, 1)},
        {NOTSRCCOPY, RGB(1, 2, 3), RGB(0xFF, 0, 0x0F), RGB(0, 0xFF, 0xF0)},
        {MERGEPAINT, RGB(0, 0, 0), RGB(0xFF, 0xFF, 0), RGB(0, 0, 0xFF)},
    };
    for (auto& k : cases) {
        Canvas dst(4, 4, k.dst), src(4, 4, k.src);
        EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, k.rop));
        EXPECT_EQ(dst.at(2, 2), k.want) << std::hex << k.rop;
    }
}

TEST(Blit, OverlappingCopyOnOneSurface) {
    // Scrolling a surface onto itself moves the pixels without smearing.
    Canvas c(20, 1);
    for (int x = 0; x < 20; ++x) SetPixel(c.dc(), x, 0, RGB(x, 0, 0));
    // A plain left-to-right copy would overwrite pixel 3 before reading it for pixel 6, which
    // would then hold 0 instead of 3.
    BitBlt(c.dc(), 3, 0, 17, 1, c.dc(), 0, 0, SRCCOPY);
    for (int x = 3; x < 20; ++x) EXPECT_EQ(GetRValue(c.at(x, 0)), x - 3);
    // Here a right-to-left copy would be the one to smear, so both directions are tested.
    BitBlt(c.dc(), 0, 0, 17, 1, c.dc(), 3, 0, SRCCOPY);
    for (int x = 0; x < 17; ++x) EXPECT_EQ(GetRValue(c.at(x, 0)), x);
}

TEST(Blit, DibSectionsInBothRowOrders) {
    for (int sign : {1, -1}) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = 4;
        bi.bmiHeader.biHeight = 3 * sign;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP bm = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bm, nullptr);
        ASSERT_NE(bits, nullptr);
        HDC mem = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(mem, bm);
        SetPixel(mem, 1, 0, RGB(0x11, 0x22, 0x33));  // top row
        auto* px = static_cast<uint32_t*>(bits);
        size_t topRow = sign > 0 ? 2 : 0;  // bottom-up storage keeps the top row last
        // The memory holds red in the highest colour byte, so the number differs from the COLORREF
        // 0x00332211 passed to SetPixel.
        EXPECT_EQ(px[topRow * 4 + 1], 0x00112233u);
        DIBSECTION ds;
        ASSERT_EQ(GetObjectW(bm, sizeof ds, &ds), int(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        EXPECT_EQ(ds.dsBmih.biHeight, 3 * sign);
        SelectObject(mem, old);
        DeleteDC(mem);
        DeleteObject(bm);
    }
    BITMAPINFO bad{};
    bad.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bad.bmiHeader.biWidth = 4;
    bad.bmiHeader.biHeight = 4;
    bad.bmiHeader.biPlanes = 1;
    bad.bmiHeader.biBitCount = 8;
    // Starts non-null so that the last check proves the failed call reset it.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &bad, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
}

TEST(Blit, CreateBitmapFromBitsAndStretch) {
    // A 2x2 monochrome bitmap: rows padded to 16 bits, 1 is white.
    const uint8_t mono[] = {0x80, 0, 0x40, 0};
    // The high bit is the leftmost pixel: 0x80 gives white, black and 0x40 gives black, white.
    HBITMAP bm = CreateBitmap(2, 2, 1, 1, mono);
    ASSERT_NE(bm, nullptr);
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, bm);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mem, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(mem, 1, 1), RGB(255, 255, 255));
    Canvas c(8, 8, RGB(0, 0, 255));
    EXPECT_TRUE(StretchBlt(c.dc(), 0, 0, 8, 8, mem, 0, 0, 2, 2, SRCCOPY));
    // Each source pixel grows to 4 by 4, so the two white ones cover 32 pixels and the first ends
    // at column 3.
    EXPECT_EQ(c.count(RGB(255, 255, 255)), 32);
    EXPECT_EQ(c.at(3, 3), RGB(255, 255, 255));
    EXPECT_EQ(c.at(4, 3), RGB(0, 0, 0));
    c.clear(RGB(0, 0, 255));
    EXPECT_TRUE(TransparentBlt(c.dc(), 0, 0, 8, 8, mem, 0, 0, 2, 2, RGB(0, 0, 0)));
    EXPECT_EQ(c.at(4, 3), RGB(0, 0, 255)) << "the transparent colour is skipped";
    EXPECT_EQ(c.at(3, 3), RGB(255, 255, 255));
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    EXPECT_EQ(CreateBitmap(2, 2, 1, 8, nullptr), nullptr);
}

TEST(Blit, EmptyMemoryDcDrawsNowhereButSucceeds) {
    HDC mem = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(Rectangle(mem, 0, 0, 10, 10));
    EXPECT_TRUE(TextOutW(mem, 0, 0, u"x", 1));
    RECT r{0, 0, 5, 5};
    EXPECT_TRUE(FillRect(mem, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    DeleteDC(mem);
    EXPECT_FALSE(Rectangle(mem, 0, 0, 10, 10)) << "a deleted DC is invalid";
}
