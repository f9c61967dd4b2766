// A control's notification to its parent, sent with one lookup of the control's handle.
#pragma once

#include "base/wintypes.h"

struct NMHDR;

namespace plat::win {

// A control's WM_NOTIFY to its parent (or owner), as a control sends it: fills hdr->hwndFrom (h),
// hdr->idFrom (its id) and hdr->code, then, when send is true and there is a parent, returns
// SendMessageW(parent, WM_NOTIFY, idFrom, hdr); 0 otherwise. One lookup of h and none of the parent's
// handle beyond the one SendMessageW makes.
LRESULT NotifyParent(HWND h, NMHDR* hdr, UINT code, bool send);

}  // namespace plat::win
