// Parent and control id of a window found in one handle lookup, for code that sends notifications.
#pragma once

#include "win/wintypes.h"

namespace plat::win {

// GetParent(h) as the result and GetDlgCtrlID(h) in *id, with one lookup of h (a control fills both
// into every notification header it sends).
HWND ParentAndId(HWND h, int* id);

}  // namespace plat::win
