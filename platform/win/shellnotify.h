// Notice from the window system to the shell that what the title bar and the soft-key bar show may
// have changed (the window in front, a top-level window's title, a top-level window coming or going).
#pragma once

namespace plat::win {

// The shell installs its handler once; null removes it. The handler runs inside window-system calls,
// so it only posts or invalidates.
void SetShellNotifier(void (*notify)());
// Called by the window system after the active window changes, after SetWindowText on a top-level
// window, and after a top-level window is shown, hidden or destroyed.
void NotifyShell();

}  // namespace plat::win
