// Object rules: stock objects, selection, deletion, queries, DC defaults, save/restore and live counts.
#include <gtest/gtest.h>

#include "Canvas.h"

using gditest::Canvas;
using plat::gdi::LiveObjects;
using plat::gdi::ObjectCounts;

namespace {

// Compares kind by kind rather than by a total, so a leaked pen cannot be hidden by a missing
// brush. Callers take one snapshot before they create anything and compare it with a later one.
bool sameCounts(const ObjectCounts& a, const ObjectCounts& b) {
    return a.pens == b.pens && a.brushes == b.brushes && a.fonts == b.fonts && a.bitmaps == b.bitmaps &&
           a.regions == b.regions && a.dcs == b.dcs;
}

}  // namespace

TEST(Objects, StockObjectsHaveTheirTypesAndSurviveDeletion) {
    struct {
        int index;
        DWORD type;
    } cases[] = {{WHITE_BRUSH, OBJ_BRUSH}, {LTGRAY_BRUSH, OBJ_BRUSH}, {GRAY_BRUSH, OBJ_BRUSH},
                 {DKGRAY_BRUSH, OBJ_BRUSH}, {BLACK_BRUSH, OBJ_BRUSH}, {NULL_BRUSH, OBJ_BRUSH},
                 {WHITE_PEN, OBJ_PEN},     {BLACK_PEN, OBJ_PEN},     {NULL_PEN, OBJ_PEN},
                 {SYSTEM_FONT, OBJ_FONT},  {DEFAULT_GUI_FONT, OBJ_FONT}};
    // The type is asked for before and after DeleteObject. A delete that reports success but
    // really frees the stock object would pass the first three checks and fail the last.
    for (auto& c : cases) {
        HGDIOBJ h = GetStockObject(c.index);
        ASSERT_NE(h, nullptr) << c.index;
        EXPECT_EQ(GetObjectType(h), c.type) << c.index;
        EXPECT_TRUE(DeleteObject(h)) << "deleting a stock object succeeds and does nothing";
        EXPECT_EQ(GetObjectType(h), c.type) << "stock object still valid";
    }
    // Both names must give the very same handle, not just two equal empty brushes, since callers
    // compare handles to recognise a stock object.
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
    // Index 9 is a gap in the platform's numbering between NULL_PEN and the first stock font, and
    // -1 lies below the range. Both must give null rather than a neighbouring object.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    LOGBRUSH lb;
    // GetObjectW returns the number of bytes written. ASSERT stops the test here if nothing was
    // filled in, because lb is uninitialised and the next line reads it.
    ASSERT_EQ(GetObjectW(GetStockObject(LTGRAY_BRUSH), sizeof lb, &lb), int(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(192, 192, 192));
    ASSERT_EQ(GetObjectW(GetStockObject(NULL_BRUSH), sizeof lb, &lb), int(sizeof lb));
    EXPECT_EQ(lb.lbStyle, UINT(BS_NULL));
}

TEST(Objects, DcDefaults) {
    Canvas c(4, 4);
    HDC dc = c.dc();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // Starts away from the origin, so the zeros below prove that the call wrote both fields.
    POINT p{-1, -1};
    EXPECT_TRUE(GetCurrentPositionEx(dc, &p));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

TEST(Objects, SelectReturnsPreviousAndDeleteRefusesSelected) {
    // Taken before the canvas exists, because the canvas brings a DC of its own; that is the one
    // extra DC expected below.
    ObjectCounts base = LiveObjects();
    Canvas c(4, 4);
    HDC dc = c.dc();
    HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    EXPECT_EQ(LiveObjects().pens, base.pens + 1);
    EXPECT_EQ(LiveObjects().brushes, base.brushes + 1);
    EXPECT_EQ(LiveObjects().dcs, base.dcs + 1);

    // SelectObject hands back what it replaced. The old handle must be kept, since putting it back
    // is what later frees the pen for deletion.
    HGDIOBJ oldPen = SelectObject(dc, pen);
    EXPECT_EQ(oldPen, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    EXPECT_EQ(oldBrush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);

    EXPECT_FALSE(DeleteObject(pen)) << "a selected pen is not deleted";
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN)) << "and stays valid";
    LOGPEN lp;
    ASSERT_EQ(GetObjectW(pen, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    // Two bytes cannot hold a LOGPEN, so the query fails instead of filling in part of it. With a
    // null buffer the same call answers with the size needed.
    EXPECT_EQ(GetObjectW(pen, 2, &lp), 0) << "buffer too small";
    EXPECT_EQ(GetObjectW(pen, 0, nullptr), int(sizeof(LOGPEN)));

    // Reselecting the old tools returns the ones just released, which proves the refused
    // DeleteObject did not disturb the selection. Both deletions below depend on this step.
    EXPECT_EQ(SelectObject(dc, oldPen), pen);
    EXPECT_EQ(SelectObject(dc, oldBrush), brush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(pen), 0u) << "deleted handle is stale";
    EXPECT_FALSE(DeleteObject(pen)) << "double delete is refused";
    EXPECT_EQ(SelectObject(dc, pen), nullptr);

    // A handle reused for a new object is not confused with the old one.
    HPEN again = CreatePen(PS_SOLID, 1, 0);
    EXPECT_NE(again, pen);
    EXPECT_EQ(GetObjectType(pen), 0u);
    DeleteObject(again);
}

TEST(Objects, CountsReturnToBaselineAfterDrawing) {
    ObjectCounts base = LiveObjects();
    {
        // The inner block ends the canvas's life before the counts are compared; outside it the
        // canvas's own DC would still show as a difference from base.
        Canvas c(40, 40);
        HDC dc = c.dc();
        for (int i = 0; i < 10; ++i) {
            HPEN p = CreatePen(PS_SOLID, i + 1, RGB(i, 0, 0));
            HBRUSH b = CreateSolidBrush(RGB(0, i, 0));
            LOGFONTW lf{};
            // Each pass asks for a different height, -10 to -19, just as the pen widths run from 1
            // to 10, so the passes do not merely repeat one object.
            lf.lfHeight = -10 - i;
            HFONT f = CreateFontIndirectW(&lf);
            HRGN r = CreateRectRgn(0, 0, 20, 20);
            HGDIOBJ op = SelectObject(dc, p), ob = SelectObject(dc, b), of = SelectObject(dc, f);
            // Selecting a region makes it the clip, so the rectangle up to 30 is cut at 20. The
            // previous clip is not kept; SelectClipRgn with null removes it again before the next
            // pass.
            SelectObject(dc, r);
            Rectangle(dc, 1, 1, 30, 30);
            TextOutW(dc, 0, 0, u"x", 1);
            SelectObject(dc, op);
            SelectObject(dc, ob);
            SelectObject(dc, of);
            SelectClipRgn(dc, nullptr);
            EXPECT_TRUE(DeleteObject(p));
            EXPECT_TRUE(DeleteObject(b));
            EXPECT_TRUE(DeleteObject(f));
            EXPECT_TRUE(DeleteObject(r)) << "selecting a region copies it; it is not held";
        }
        HDC mem = CreateCompatibleDC(dc);
        HBITMAP bm = CreateCompatibleBitmap(dc, 8, 8);
        HGDIOBJ old = SelectObject(mem, bm);
        // Bitmaps follow the rule for pens: while mem holds bm the deletion is refused. It
        // succeeds below once the old bitmap is back in its place.
        EXPECT_FALSE(DeleteObject(bm));
        SelectObject(mem, old);
        EXPECT_TRUE(DeleteDC(mem));
        EXPECT_TRUE(DeleteObject(bm));
    }
    EXPECT_TRUE(sameCounts(LiveObjects(), base));
}

TEST(Objects, DeletingADcReleasesItsSelections) {
    HDC mem = CreateCompatibleDC(nullptr);
    HPEN p = CreatePen(PS_SOLID, 1, 0);
    SelectObject(mem, p);
    // The pen is now held twice, by the current state and by the saved one. DeleteDC has to let go
    // of both, or the deletion of p below would be refused.
    SaveDC(mem);
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_TRUE(DeleteObject(p)) << "no longer selected anywhere";
    EXPECT_FALSE(DeleteDC(mem));
}

TEST(Objects, BitmapGoesIntoOneDcAtATime) {
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateCompatibleBitmap(a, 5, 7);
    HGDIOBJ defA = SelectObject(a, bm);
    ASSERT_NE(defA, nullptr);
    EXPECT_EQ(GetObjectType(defA), DWORD(OBJ_BITMAP)) << "a fresh memory DC holds the default bitmap";
    // While a holds bm, b must refuse it and keep its own bitmap. Once a gets its default bitmap
    // back, the same call on b succeeds.
    EXPECT_EQ(SelectObject(b, bm), nullptr);
    BITMAP info;
    ASSERT_EQ(GetObjectW(bm, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 7);
    EXPECT_EQ(info.bmBitsPixel, 32);
    SelectObject(a, defA);
    EXPECT_NE(SelectObject(b, bm), nullptr);
    // The bitmap is still selected into b when b is deleted, so the last check rests on DeleteDC
    // giving up its hold.
    DeleteDC(a);
    DeleteDC(b);
    EXPECT_TRUE(DeleteObject(bm)) << "deleting the DC deselected it";
}

TEST(Objects, SaveAndRestore) {
    Canvas c(10, 10);
    HDC dc = c.dc();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, red);
    SetTextColor(dc, RGB(1, 1, 1));
    // SaveDC returns the depth of the saved state, counted from 1. Level 1 holds the red brush,
    // text colour (1,1,1), opaque background and the full clip; level 2 holds the blue brush and
    // the 5x5 clip.
    int l1 = SaveDC(dc);
    EXPECT_EQ(l1, 1);
    SelectObject(dc, blue);
    SetTextColor(dc, RGB(2, 2, 2));
    SetBkMode(dc, TRANSPARENT);
    IntersectClipRect(dc, 0, 0, 5, 5);
    int l2 = SaveDC(dc);
    EXPECT_EQ(l2, 2);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    EXPECT_FALSE(DeleteObject(blue)) << "held by a saved state";

    // A negative argument counts back from the newest state, so -1 restores level 2 and removes
    // it. A positive one names the level itself, so the later call with 1 goes back to the red
    // state.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), blue);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 5);
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), red);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 10) << "the clip came back too";
    // Restoring level 1 emptied the stack, so neither the absolute 1 nor the relative -1 has a
    // state to find, and 0 names no level at all.
    EXPECT_FALSE(RestoreDC(dc, 1)) << "that level is gone";
    EXPECT_FALSE(RestoreDC(dc, -1));
    EXPECT_FALSE(RestoreDC(dc, 0));
    EXPECT_TRUE(DeleteObject(blue));
    // Red came back as the current brush with level 1, so it must be replaced before it can be
    // deleted. Blue needed no such step, as no state held it any more.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(red));
}

TEST(Objects, FontQueriesAndCreateFont) {
    HFONT f = CreateFontW(-13, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Tahoma");
    LOGFONTW lf;
    ASSERT_EQ(GetObjectW(f, sizeof lf, &lf), int(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(std::u16string(lf.lfFaceName), u"Tahoma");
    DeleteObject(f);
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
    // An unsupported style gives null rather than a solid substitute, so a caller can tell that it
    // got no pen.
    EXPECT_EQ(CreatePen(7, 1, 0), nullptr) << "user-defined styles are not offered";
    LOGBRUSH hatch{BS_HATCHED, 0, HS_CROSS};
    EXPECT_EQ(CreateBrushIndirect(&hatch), nullptr) << "patterns are not offered";
}

TEST(Objects, DeviceCapsFollowTheDisplayResolution) {
    Canvas c(8, 8);
    for (int dpi : {96, 192, 131}) {
        // The resolution is shared by all DCs, and the stock fonts must follow it even after
        // earlier use, so they are queried afresh in each pass.
        plat::gdi::SetDisplayResolution(dpi, dpi);
        EXPECT_EQ(GetDeviceCaps(c.dc(), LOGPIXELSX), dpi);
        EXPECT_EQ(GetDeviceCaps(c.dc(), LOGPIXELSY), dpi);
        LOGFONTW lf;
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        // Eight points in pixels, rounded to the nearest by adding half of 72. At 131 DPI that is
        // (1048 + 36) / 72 = 15, where plain division would give 14. The system font uses 10
        // points: (1310 + 36) / 72 = 18.
        EXPECT_EQ(lf.lfHeight, -((8 * dpi + 36) / 72));
        GetObjectW(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
        EXPECT_EQ(lf.lfHeight, -((10 * dpi + 36) / 72));
    }
    // Back to 96 for the tests that follow. The checks in the loop are EXPECT, not ASSERT, so a
    // failed one still lets the test get here.
    plat::gdi::SetDisplayResolution(96, 96);
    EXPECT_EQ(GetDeviceCaps(c.dc(), BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
}

TEST(Objects, DcBrushAndDcPenPaintInTheColoursOfTheirDc) {
    const ObjectCounts base = LiveObjects();
    HGDIOBJ dcBrush = GetStockObject(DC_BRUSH), dcPen = GetStockObject(DC_PEN);
    ASSERT_EQ(GetObjectType(dcBrush), DWORD(OBJ_BRUSH));
    ASSERT_EQ(GetObjectType(dcPen), DWORD(OBJ_PEN));
    EXPECT_TRUE(DeleteObject(dcBrush)) << "stock objects are never deleted";
    EXPECT_EQ(GetObjectType(dcBrush), DWORD(OBJ_BRUSH));

    Canvas a(12, 12), b(12, 12);
    HDC dc = a.dc();
    EXPECT_EQ(GetDCBrushColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetDCPenColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(SetDCBrushColor(dc, RGB(10, 20, 30)), RGB(255, 255, 255)) << "the previous colour";
    // A COLORREF holds red in its lowest byte, then green, then blue. The top byte 0x01 is
    // dropped, and 0x405060 reads back as red 0x60, green 0x50, blue 0x40.
    EXPECT_EQ(SetDCPenColor(dc, 0x01405060), RGB(0, 0, 0));
    EXPECT_EQ(GetDCPenColor(dc), RGB(0x60, 0x50, 0x40));
    EXPECT_EQ(GetDCBrushColor(b.dc()), RGB(255, 255, 255)) << "each DC has its own colours";
    for (HDC bad : {static_cast<HDC>(nullptr), reinterpret_cast<HDC>(dcBrush)}) {
        EXPECT_EQ(SetDCBrushColor(bad, 0), CLR_INVALID);
        EXPECT_EQ(GetDCBrushColor(bad), CLR_INVALID);
        EXPECT_EQ(SetDCPenColor(bad, 0), CLR_INVALID);
        EXPECT_EQ(GetDCPenColor(bad), CLR_INVALID);
    }

    // Passed as a brush, without being selected.
    const RECT all = gditest::R(0, 0, 12, 12);
    // The stock brush has no colour of its own; it is looked up in the DC being painted. The same
    // handle therefore gives (10,20,30) on a and white on b.
    EXPECT_TRUE(FillRect(dc, &all, static_cast<HBRUSH>(dcBrush)));
    EXPECT_EQ(a.count(RGB(10, 20, 30)), 144);
    EXPECT_TRUE(FillRect(b.dc(), &all, static_cast<HBRUSH>(dcBrush)));
    EXPECT_EQ(b.count(RGB(255, 255, 255)), 144);
    HRGN rgn = CreateRectRgn(2, 2, 4, 4);
    SetDCBrushColor(dc, RGB(1, 2, 3));
    EXPECT_TRUE(FillRgn(dc, rgn, static_cast<HBRUSH>(dcBrush)));
    EXPECT_EQ(a.count(RGB(1, 2, 3)), 4);
    DeleteObject(rgn);

    // Selected: the colours in force when drawing count, whatever was selected in between.
    HGDIOBJ oldPen = SelectObject(dc, dcPen);
    HGDIOBJ oldBrush = SelectObject(dc, dcBrush);
    struct Step {
        COLORREF pen, brush;
    } steps[] = {{RGB(0, 200, 0), RGB(200, 0, 0)}, {RGB(7, 8, 9), RGB(90, 91, 92)}};
    // The colours are set while the DC brush is selected, then another brush goes in and out. The
    // result must still show the new colours, and the second pass must not reuse those of the
    // first.
    for (const Step& s : steps) {
        SetDCPenColor(dc, s.pen);
        SetDCBrushColor(dc, s.brush);
        SelectObject(dc, GetStockObject(GRAY_BRUSH));
        SelectObject(dc, dcBrush);
        a.clear(RGB(255, 255, 255));
        Rectangle(dc, 1, 1, 11, 11);
        EXPECT_EQ(a.at(1, 1), s.pen);
        EXPECT_EQ(a.at(10, 5), s.pen);
        EXPECT_EQ(a.at(5, 5), s.brush);
        EXPECT_EQ(a.at(0, 0), RGB(255, 255, 255));
        // Row 11 lies just below the rectangle, whose outline ends at row 10, so the pixel at (6,
        // 11) can only come from this line.
        const POINT line[2] = {{0, 11}, {12, 11}};
        Polyline(dc, line, 2);
        EXPECT_EQ(a.at(6, 11), s.pen);
        PatBlt(dc, 0, 0, 1, 1, PATCOPY);
        EXPECT_EQ(a.at(0, 0), s.brush) << "the pattern of a block transfer";
    }

    // SaveDC keeps both colours.
    const int level = SaveDC(dc);
    SetDCBrushColor(dc, RGB(1, 1, 1));
    SetDCPenColor(dc, RGB(2, 2, 2));
    EXPECT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetDCBrushColor(dc), RGB(90, 91, 92));
    EXPECT_EQ(GetDCPenColor(dc), RGB(7, 8, 9));

    EXPECT_EQ(SelectObject(dc, oldBrush), dcBrush);
    EXPECT_EQ(SelectObject(dc, oldPen), dcPen);
    // Both canvases are still alive, hence two DCs more than at the start. The other kinds must
    // match exactly: the region was deleted and changing the DC colours creates no objects.
    EXPECT_TRUE(sameCounts(LiveObjects(), ObjectCounts{base.pens, base.brushes, base.fonts, base.bitmaps,
                                                       base.regions, base.dcs + 2}));
}
