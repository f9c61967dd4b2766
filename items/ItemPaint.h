// Painting primitives shared by every row kind: an inset rectangle, a pen-aligned polyline and
// single-line text fitted with an ellipsis.
#pragma once

#include "gdi/wingdi.h"

// Alignment bits of DrawAlignedPolyline (only the high nibble counts). w is the width of the
// selected pen; a steep segment (|dx| <= |dy|) moves sideways, a flat one up or down:
//   PLA_EXTEND_RIGHT  steep segments move right by w / 2        (wins over PLA_EXTEND_LEFT)
//   PLA_EXTEND_LEFT   steep segments move left by (w - 1) / 2
//   PLA_EXTEND_DOWN   flat segments move down by w / 2          (wins over PLA_EXTEND_UP)
//   PLA_EXTEND_UP     flat segments move up by (w - 1) / 2
#define PLA_EXTEND_RIGHT 0x10
#define PLA_EXTEND_LEFT 0x20
#define PLA_EXTEND_DOWN 0x40
#define PLA_EXTEND_UP 0x80

// Rectangle with the selected pen and brush, moved inward by half the pen's width on every side so
// that a wide pen stays inside the bounds. FALSE (nothing drawn) when the pen cannot be read.
BOOL DrawInsetRect(HDC hdc, int left, int top, int right, int bottom);

// Polyline whose segments are shifted by the alignment bits so that wide strokes grow to one side of
// their design coordinates. Without alignment bits it is one plain Polyline.
BOOL DrawAlignedPolyline(HDC hdc, const POINT* pPoints, int nCount, UINT nAlign);

// DrawTextW that, with DT_END_ELLIPSIS or DT_MODIFYSTRING, shortens the text in place so that it
// ends in U+2026 and fits the rectangle's width; the buffer is touched only when shortened.
void DrawTextFitted(HDC hdc, LPWSTR pszText, int nLength, LPRECT pRect, UINT nFormat);
