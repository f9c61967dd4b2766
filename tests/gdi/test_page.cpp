// Renders the graphics test page (lines, wide pens, round rectangles, polygons, text, CJK, outlines) to a PNG:
//   gdi_test_page OUT.png [dpi [zoom]]   (zoom enlarges the image by whole pixels for inspection)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Canvas.h"
#include "host/Png.h"

namespace {

// Scales a length given at 96 dpi, rounding to the nearest pixel: at 120 dpi, 3 gives 408 / 96 = 4
// and 5 gives 648 / 96 = 6. The rounding suits values from zero up, since the division truncates
// toward zero.
int S(int v, int dpi) { return (v * dpi + 48) / 96; }

// The negative height asks for a character height rather than a cell height: 8 points at 96 dpi
// gives 804 / 72 = 11, so -11. The caller owns the returned font.
HFONT font(const char16_t* face, int pt, int dpi, int weight = FW_NORMAL, bool italic = false, bool underline = false) {
    LOGFONTW lf{};
    lf.lfHeight = -((pt * dpi + 36) / 72);
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    // The terminator is not copied but comes from the zeroed structure, so a face name must be
    // shorter than the lfFaceName array.
    for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

// Takes ownership of f and deletes it, so each call needs a font of its own. The old font goes
// back first because a font must not be deleted while selected. The text colour stays changed
// afterwards.
void text(HDC dc, int x, int y, const char16_t* s, HFONT f, COLORREF c = RGB(0, 0, 0)) {
    HGDIOBJ o = SelectObject(dc, f);
    SetTextColor(dc, c);
    TextOutW(dc, x, y, s, int(std::char_traits<char16_t>::length(s)));
    SelectObject(dc, o);
    DeleteObject(f);
}

// Holds the pen only while draw runs and then puts back the one it found, which lets calls be
// nested. The width is in device pixels, so callers scale it themselves where it should follow the
// dpi.
void pen(HDC dc, int style, int w, COLORREF c, auto&& draw) {
    HPEN p = CreatePen(style, w, c);
    HGDIOBJ o = SelectObject(dc, p);
    draw();
    SelectObject(dc, o);
    DeleteObject(p);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gdi_test_page OUT.png [dpi]\n");
        return 2;
    }
    int dpi = argc > 2 ? std::atoi(argv[2]) : 96;
    plat::gdi::SetDisplayResolution(dpi, dpi);
    auto s = [dpi](int v) { return S(v, dpi); };
    // The page is laid out as 240 by 384 units at 96 dpi, and new rows must fit within that
    // height.
    gditest::Canvas c(s(240), s(384));
    HDC dc = c.dc();

    // Lines: 1-pixel solid, dash and dot; wide pens.
    text(dc, s(4), s(2), u"Lines and pens", font(u"Tahoma", 8, dpi, FW_BOLD), RGB(0, 0, 156));
    int styles[] = {PS_SOLID, PS_DASH, PS_DOT};
    for (int i = 0; i < 3; ++i)
        pen(dc, styles[i], 1, RGB(0, 0, 0), [&] {
            MoveToEx(dc, s(4), s(20 + 5 * i), nullptr);
            LineTo(dc, s(116), s(20 + 5 * i));
        });
    for (int w = 1; w <= 6; ++w)
        pen(dc, PS_SOLID, w, RGB(0, 0, 192), [&] {
            // Each mark starts 19 units after the last, so the sixth runs from 99 to 113.
            POINT pts[] = {{s(4 + 19 * (w - 1)), s(48)}, {s(12 + 19 * (w - 1)), s(38)}, {s(18 + 19 * (w - 1)), s(48)}};
            Polyline(dc, pts, 3);
        });
    // A check box with its mark drawn as the check item draws it (three rows thick).
    pen(dc, PS_SOLID, s(1), RGB(0, 0, 0), [&] {
        Rectangle(dc, s(128), s(16), s(143), s(31));
        // k is added after scaling, which keeps the three strokes on adjacent rows at every dpi.
        // Scaling it too could leave gaps between them.
        for (int k = 0; k < 3; ++k) {
            POINT m[] = {{s(128 + 3), s(16 + 6) + k}, {s(128 + 6), s(16 + 9) + k}, {s(128 + 12), s(16 + 3) + k}};
            Polyline(dc, m, 3);
        }
    });
    // An expand glyph: a gray box with a plus.
    pen(dc, PS_SOLID, s(1), RGB(192, 192, 192), [&] { Rectangle(dc, s(150), s(19), s(159), s(28)); });
    pen(dc, PS_SOLID, s(1), RGB(0, 0, 0), [&] {
        // A thin line leaves out its last point, so at 96 dpi the bars cover 152 to 156 and 21 to
        // 25 and cross at the box's centre, 154, 23.
        POINT h[] = {{s(152), s(23)}, {s(157), s(23)}};
        POINT v[] = {{s(154), s(21)}, {s(154), s(26)}};
        Polyline(dc, h, 2);
        Polyline(dc, v, 2);
    });
    // Focus frame.
    pen(dc, PS_DASH, 1, RGB(0, 0, 192), [&] {
        // Without the hollow brush, Rectangle would also fill the inside of the frame.
        HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, s(166), s(16), s(236), s(32));
        SelectObject(dc, ob);
    });

    // Shapes: round rectangles, ellipse, polygons.
    text(dc, s(4), s(54), u"Shapes", font(u"Tahoma", 8, dpi, FW_BOLD), RGB(0, 0, 156));
    HBRUSH blue = CreateSolidBrush(RGB(200, 200, 255)), grey = CreateSolidBrush(RGB(192, 192, 192)),
           yellow = CreateSolidBrush(RGB(255, 255, 127));
    // ob keeps the brush the DC came with until all shapes are drawn. It has to be selected again
    // before the three brushes are deleted.
    HGDIOBJ ob = SelectObject(dc, blue);
    pen(dc, PS_SOLID, 1, RGB(200, 200, 255), [&] { RoundRect(dc, s(4), s(70), s(70), s(88), s(8), s(8)); });
    SelectObject(dc, grey);
    pen(dc, PS_SOLID, 1, RGB(0, 0, 0), [&] { RoundRect(dc, s(76), s(70), s(126), s(98), s(8), s(8)); });
    SelectObject(dc, yellow);
    pen(dc, PS_SOLID, 3, RGB(128, 0, 0), [&] { Ellipse(dc, s(132), s(68), s(180), s(100)); });
    pen(dc, PS_SOLID, 1, RGB(0, 128, 0), [&] {
        POINT star[5];
        for (int i = 0; i < 5; ++i) {
            // Starts at the top, since y grows downward, and steps 144 degrees, so each edge skips
            // a corner and the outline crosses itself. At 96 dpi the first corner is 208, 69.
            double a = -3.14159265 / 2 + i * 4 * 3.14159265 / 5;
            star[i] = {LONG(s(208) + s(16) * std::cos(a)), LONG(s(85) + s(16) * std::sin(a))};
        }
        Polygon(dc, star, 5);
    });
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    pen(dc, PS_SOLID, 1, RGB(0, 0, 0), [&] {
        POINT tri[] = {{s(4 + 2), s(92 + 7)}, {s(4 + 8), s(92 + 7)}, {s(4 + 5), s(92 + 10)}};
        Polygon(dc, tri, 3);
    });
    SelectObject(dc, ob);
    DeleteObject(blue);
    DeleteObject(grey);
    DeleteObject(yellow);

    // Text in several sizes and weights.
    text(dc, s(4), s(106), u"Text", font(u"Tahoma", 8, dpi, FW_BOLD), RGB(0, 0, 156));
    int y = s(120);
    for (int pt : {7, 8, 9, 10, 12}) {
        text(dc, s(4), y, u"Regular Ag 1.50", font(u"Tahoma", pt, dpi));
        text(dc, s(150), y, u"Bold Ag", font(u"Tahoma", pt, dpi, FW_BOLD));
        // The two minus signs cancel, so y advances by the font's pixel height plus a gap: 11 + 4
        // = 15 for 8 points at 96 dpi.
        y += -((pt * dpi + 36) / 72) * -1 + s(4);
    }
    text(dc, s(4), y, u"Italic, underlined", font(u"Tahoma", 9, dpi, FW_NORMAL, true, true), RGB(255, 0, 0));
    y += s(16);
    // Opaque background and DrawText alignment.
    SetBkColor(dc, RGB(255, 255, 127));
    RECT r{s(4), y, s(236), y + s(18)};
    // This font serves all the DrawText calls below, so it is selected by hand instead of through
    // text(), which would delete it after one string.
    HGDIOBJ of = SelectObject(dc, font(u"Tahoma", 9, dpi));
    SetTextColor(dc, RGB(0, 0, 0));
    // The ampersand is a prefix that underlines the L and is not drawn itself. Vertical centring
    // takes effect only together with DT_SINGLELINE.
    DrawTextW(dc, u"&Left", -1, &r, DT_SINGLELINE | DT_VCENTER);
    DrawTextW(dc, u"Centre", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    DrawTextW(dc, u"Right", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    y += s(20);
    RECT fit{s(4), y, s(120), y + s(16)};
    FrameRect(dc, &fit, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawTextW(dc, u"A long value that does not fit", -1, &fit, DT_SINGLELINE | DT_END_ELLIPSIS);
    // CJK through fallback.
    y += s(20);
    r = {s(4), y, s(236), y + s(20)};
    DrawTextW(dc, u"Date: 2005年3月5日 (日本語, 中文)", -1, &r, DT_SINGLELINE);
    // SelectObject returns the font being replaced, so this deselects the block's own font and
    // deletes it in one step.
    DeleteObject(SelectObject(dc, of));
    y += s(18);
    text(dc, s(4), y, u"Greek αβγ, Cyrillic ДЖЯ, € ½ …", font(u"Tahoma", 9, dpi));

    // The test face.
    y += s(18);
    text(dc, s(4), y, u"QvTestFixed\u2026", font(QV_TEST_FIXED_FACE, 9, dpi));

    // Outlines: small circles (3 to 12 pixels), round pen tips (1 to 5), a line drawn and drawn back in
    // XOR (only its ends stay), dashed and dotted round outlines, inside-frame pens in their light grey
    // boxes.
    y += s(20);
    text(dc, s(4), y, u"Outlines", font(u"Tahoma", 8, dpi, FW_BOLD), RGB(0, 0, 156));
    y += s(16);
    int x = s(4);
    pen(dc, PS_SOLID, 1, RGB(0, 0, 0), [&] {
        HGDIOBJ hollow = SelectObject(dc, GetStockObject(NULL_BRUSH));
        // d is in pixels at any dpi, and the circles share a bottom edge at y + s(12).
        for (int d = 3; d <= 12; ++d) {
            Ellipse(dc, x, y + s(12) - d, x + d, y + s(12));
            x += d + s(3);
        }
        SelectObject(dc, hollow);
    });
    x += s(4);
    for (int w = 1; w <= 5; ++w) {
        pen(dc, PS_SOLID, w, RGB(0, 0, 192), [&] {
            // A line of no length draws nothing with a one-pixel pen, as its end point is left
            // out, so that case ends one pixel further on. Wider pens leave their round tip even
            // when both points are equal.
            POINT tip[] = {{x, y + s(6)}, {w == 1 ? x + 1 : x, y + s(6)}};
            Polyline(dc, tip, 2);
        });
        x += s(8);
    }
    pen(dc, PS_SOLID, 1, RGB(0, 0, 0), [&] {
        MoveToEx(dc, x, y + s(2), nullptr);
        LineTo(dc, x + s(24), y + s(8));
    });
    x += s(28);
    // The white pen is selected outside and the black one inside, so white is current again once
    // the first line is drawn. XOR with white then inverts each pixel passed: black turns white
    // again. Each direction omits its own end point, so the two end pixels are touched only once
    // and remain, provided both directions step through the same pixels.
    pen(dc, PS_SOLID, 1, RGB(255, 255, 255), [&] {
        pen(dc, PS_SOLID, 1, RGB(0, 0, 0), [&] {
            MoveToEx(dc, x, y + s(2), nullptr);
            LineTo(dc, x + s(24), y + s(8));
        });
        int rop = SetROP2(dc, R2_XORPEN);
        MoveToEx(dc, x + s(24), y + s(8), nullptr);
        LineTo(dc, x, y + s(2));
        SetROP2(dc, rop);
    });
    y += s(18);
    {
        HGDIOBJ hollow = SelectObject(dc, GetStockObject(NULL_BRUSH));
        // In opaque mode the gaps of dashed and dotted pens would be filled with the background
        // colour.
        SetBkMode(dc, TRANSPARENT);
        pen(dc, PS_DASH, 1, RGB(0, 0, 192), [&] { Ellipse(dc, s(4), y, s(60), y + s(30)); });
        pen(dc, PS_DOT, 1, RGB(0, 0, 192), [&] { RoundRect(dc, s(66), y, s(122), y + s(30), s(12), s(12)); });
        SetBkMode(dc, OPAQUE);
        const RECT boxes[] = {{s(128), y, s(160), y + s(30)}, {s(164), y, s(196), y + s(30)}, {s(200), y, s(236), y + s(30)}};
        for (const RECT& b : boxes) FrameRect(dc, &b, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        // This pen style keeps its whole width within the bounding box, whereas a solid pen this
        // wide would be centred on the edge and spill over the grey frames.
        pen(dc, PS_INSIDEFRAME, s(5), RGB(128, 0, 0), [&] {
            Rectangle(dc, boxes[0].left, boxes[0].top, boxes[0].right, boxes[0].bottom);
            Ellipse(dc, boxes[1].left, boxes[1].top, boxes[1].right, boxes[1].bottom);
            RoundRect(dc, boxes[2].left, boxes[2].top, boxes[2].right, boxes[2].bottom, s(12), s(12));
        });
        SelectObject(dc, hollow);
    }

    // Zero, negative or non-numeric input becomes 1, which keeps the buffer size and the divisions
    // below valid.
    int zoom = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    std::vector<uint32_t> big(c.pixels().size() * size_t(zoom * zoom));
    // The surface only points into big, so big must stay alive and unresized until the PNG is
    // written.
    plat::gdi::Surface out{big.data(), c.width() * zoom, c.height() * zoom, c.width() * zoom};
    // Each source pixel becomes a square block: with zoom 3, columns 0 to 2 read source column 0
    // and columns 3 to 5 read column 1.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) big[size_t(y * out.width + x)] = c.pixels()[size_t((y / zoom) * c.width() + x / zoom)];
    std::string error;
    bool ok = plat::host::WritePng(argv[1], out, &error);
    if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", argv[1], error.c_str());
    // A failed write exits with 1, distinct from the 2 for a missing output path.
    return ok ? 0 : 1;
}
