#include "shell/ShellPaint.h"

#include "base/Dpi.h"
#include "shell/ShellMetrics.h"

namespace plat::shell {

HFONT CreateShellFont(int points, bool bold) {
    int dpi = ScaleY(96);
    int height = plat::base::PointsToHeight(points, dpi);
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                       u"Tahoma");
}

void FillSolid(HDC dc, const RECT& rc, COLORREF color) {
    // Through the DC's own brush colour: no brush object per fill.
    COLORREF old = SetDCBrushColor(dc, color);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, old);
}

void FillVerticalGradient(HDC dc, const RECT& rc, COLORREF top, COLORREF bottom) {
    TRIVERTEX v[2] = {VertexOf(rc.left, rc.top, top), VertexOf(rc.right, rc.bottom, bottom)};
    GRADIENT_RECT r{0, 1};
    GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
}

namespace {
// Selects a pen and brush for one shape and puts the previous ones back afterwards. A 1-pixel pen and the
// brush are the DC's own (DC_PEN, DC_BRUSH, whose colours are put back too): no objects per shape.
template <typename Draw>
void WithPenAndBrush(HDC dc, COLORREF face, COLORREF line, int width, Draw draw) {
    const bool dcPen = width == 1;
    HPEN pen = dcPen ? static_cast<HPEN>(GetStockObject(DC_PEN)) : CreatePen(PS_SOLID, width, line);
    const COLORREF oldLine = dcPen ? SetDCPenColor(dc, line) : 0;
    const COLORREF oldFace = SetDCBrushColor(dc, face);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    draw();
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SetDCBrushColor(dc, oldFace);
    if (dcPen)
        SetDCPenColor(dc, oldLine);
    else
        DeleteObject(pen);
}
}  // namespace

void OutlinedRect(HDC dc, const RECT& rc, COLORREF face, COLORREF line) {
    WithPenAndBrush(dc, face, line, 1, [&] { Rectangle(dc, rc.left, rc.top, rc.right, rc.bottom); });
}

void OutlinedEllipse(HDC dc, const RECT& rc, COLORREF face, COLORREF line, int width) {
    WithPenAndBrush(dc, face, line, width, [&] { Ellipse(dc, rc.left, rc.top, rc.right, rc.bottom); });
}

void BandText(HDC dc, const RECT& rc, const std::u16string& text, HFONT font, COLORREF color, UINT align) {
    HGDIOBJ oldFont = SelectObject(dc, font);
    COLORREF oldColor = SetTextColor(dc, color);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT r = rc;
    DrawTextW(dc, text.c_str(), (int)text.size(), &r,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColor);
    SelectObject(dc, oldFont);
}

}  // namespace plat::shell
