// Sizes and places of the shell's bands (title bar, soft-key bar, input panel) on the current screen.
#pragma once

#include "win/winuser.h"

namespace plat::shell {

// 96-DPI sizes scaled to the display, rounded (plat::base::ScaleFrom96).
int ScaleX(int v);
int ScaleY(int v);

int ScreenWidth();
int ScreenHeight();

int TitleBarHeight();   // 26 at 96 DPI
int MenuBarHeight();    // 26 at 96 DPI
int InputPanelHeight(); // 80 at 96 DPI

RECT TitleBarRect();    // top band
RECT MenuBarRect();     // bottom band
RECT InputPanelRect();  // just above the soft-key bar
// Screen minus title bar and soft-key bar, minus the panel when sipUp.
RECT WorkAreaFor(bool sipUp);

}  // namespace plat::shell
