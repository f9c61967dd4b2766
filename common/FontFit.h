// Fitting a single-line text to a width by its font's size: the largest character height at which it
// fits, and a copy of a font at another height.
#pragma once

#include "gdi/wingdi.h"

// The font's own character height in pixels (|lfHeight|); 0 when the font cannot be read.
int FontCharHeight(HFONT hFont);

// A new font like hFont with the character height nHeight; NULL when it cannot be made. The caller
// deletes it.
HFONT CreateFontSized(HFONT hFont, int nHeight);

// The largest character height, from hFont's own down to nFloor one pixel at a time, at which the
// first nLength characters of pszText (-1: all) are at most cxRoom wide in hdc; 0 when they are wider
// even at nFloor, or a smaller font cannot be made. The context's font is as it was on return.
int FitFontHeight(HDC hdc, HFONT hFont, LPCWSTR pszText, int nLength, int cxRoom, int nFloor);
