// DemoFrame: the frame of the small demo programs run under the host (list view, editors): a window
// class of their own, a frame where a full-screen dialog sits, and the message loop.
#pragma once

#include "win/winuser.h"

namespace demo {

// A size written for 96 DPI, at the display's resolution.
int Scale(int px);

// Registers className with proc and a window-coloured background, opens the frame titled title
// between the title bar and the soft-key bar, and runs the message loop until the frame is
// destroyed. Returns the quit code.
int RunFrame(LPCWSTR className, LPCWSTR title, WNDPROC proc);

}  // namespace demo
