// Menu templates: builds a menu from the standard binary menu-template layout of a resource.
#pragma once

#include <cstddef>

#include "win/winuser.h"

namespace plat::controls {

// Parses a normal (version 0) menu template of at most `size` bytes:
//   header  WORD version (0), WORD offset (bytes from the header's end to the first item)
//   item    WORD option, WORD id (not for popups), NUL-terminated UTF-16 text
// A popup item (MF_POPUP) is followed by its own items; MF_END marks the last item of a level.
// An item with id 0 and empty text is a separator. The top level becomes a menu bar, every
// popup a popup menu. Returns null for a malformed or truncated template (nothing leaks).
HMENU ParseMenuTemplate(const void* data, size_t size);

}  // namespace plat::controls
