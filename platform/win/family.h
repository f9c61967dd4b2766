// Parent and control id of a window found in one handle lookup, for code that sends notifications.
#pragma once

#include "win/wintypes.h"

struct NMHDR;

namespace plat::win {

// GetParent(h) as the result and GetDlgCtrlID(h) in *id, with one lookup of h (a control fills both
// into every notification header it sends).
HWND ParentAndId(HWND h, int* id);

// A control's WM_NOTIFY to its parent (or owner), as a control sends it: fills hdr->hwndFrom (h),
// hdr->idFrom (its id) and hdr->code, then, when send is true and there is a parent, returns
// SendMessageW(parent, WM_NOTIFY, idFrom, hdr); 0 otherwise. One lookup of h and none of the parent's
// handle beyond the one SendMessageW makes.
LRESULT NotifyParent(HWND h, NMHDR* hdr, UINT code, bool send);

}  // namespace plat::win
