// The clipboard written through the window system's clipboard calls.
#include "host/ClipboardText.h"

#include <cstring>

#include "win/winbase.h"
#include "win/winuser.h"

namespace plat::host {

bool PutClipboardText(const std::u16string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
    std::memcpy(GlobalLock(h), text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    GlobalUnlock(h);
    SetClipboardData(CF_UNICODETEXT, h);
    CloseClipboard();
    return true;
}

}  // namespace plat::host
