// Device-independent sizes: sizes written for a 96-DPI display, converted to the display's resolution.
#pragma once

#include "base/wintypes.h"

// Returns GetDeviceCaps(index) of the screen's device context, or -1 when no screen context can be had.
int ReadScreenCaps(int index);

// The display's horizontal and vertical resolution, read once and cached for the life of the process.
int ScreenDpiX();
int ScreenDpiY();

// (v * dpi + 48) / 96 in integer arithmetic: horizontal sizes with ScreenDpiX, vertical ones with ScreenDpiY.
int DpiScaleX(int v);
int DpiScaleY(int v);

// The LOGFONT height (negative: the character height) of a font of nPoints points at nDpiY, rounded.
LONG PointsToFontHeight(int nPoints, int nDpiY);
