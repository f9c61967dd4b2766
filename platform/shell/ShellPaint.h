// Painting shared by the shell's windows: colours, fonts and a few filled shapes and labels.
#pragma once

#include <string>

#include "gdi/wingdi.h"
#include "win/winuser.h"

namespace plat::shell {

// Colours of the shell.
constexpr COLORREF kTitleTop = RGB(16, 72, 168);
constexpr COLORREF kTitleBottom = RGB(0, 32, 104);
constexpr COLORREF kTitleText = RGB(255, 255, 255);
constexpr COLORREF kBarFace = RGB(214, 214, 214);
constexpr COLORREF kBarLine = RGB(128, 128, 128);
constexpr COLORREF kBarText = RGB(0, 0, 0);
constexpr COLORREF kGrayText = RGB(140, 140, 140);
constexpr COLORREF kPressedFace = RGB(0, 40, 120);
constexpr COLORREF kPressedText = RGB(255, 255, 255);
constexpr COLORREF kPanelFace = RGB(190, 194, 200);
constexpr COLORREF kKeyFace = RGB(255, 255, 255);
constexpr COLORREF kKeyLine = RGB(96, 96, 104);
constexpr COLORREF kRingDot = RGB(224, 0, 0);

// A Tahoma font of the given point size at the display's resolution. The caller deletes it.
HFONT CreateShellFont(int points, bool bold);

// Fills rc with color; the DC's brush colour (DC_BRUSH) is left as it was.
void FillSolid(HDC dc, const RECT& rc, COLORREF color);
// A GradientFill corner at (x, y) of colour c.
inline TRIVERTEX VertexOf(LONG x, LONG y, COLORREF c) {
    return TRIVERTEX{x, y, COLOR16(GetRValue(c) << 8), COLOR16(GetGValue(c) << 8), COLOR16(GetBValue(c) << 8), 0};
}
// Vertical blend from the top colour in the first row to the bottom colour in the last (GradientFill).
void FillVerticalGradient(HDC dc, const RECT& rc, COLORREF top, COLORREF bottom);
// Rectangle outlined with a 1-pixel pen of `line` and filled with `face`.
void OutlinedRect(HDC dc, const RECT& rc, COLORREF face, COLORREF line);
// Ellipse inside rc, outlined with a pen of `width` pixels.
void OutlinedEllipse(HDC dc, const RECT& rc, COLORREF face, COLORREF line, int width);
// Single-line text, vertically centred in rc, transparent background; align is DT_CENTER,
// DT_LEFT or DT_RIGHT, possibly with DT_END_ELLIPSIS.
void BandText(HDC dc, const RECT& rc, const std::u16string& text, HFONT font, COLORREF color,
              UINT align = DT_CENTER);

}  // namespace plat::shell
