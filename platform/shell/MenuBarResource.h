// The soft-key bar resource: its word layout and the parser that reads it.
#pragma once

#include <cstddef>
#include <vector>

#include "win/winuser.h"

namespace plat::shell {

// One button of the resource. Layout per button, 16-bit words:
//   image, command, state, style, label string id, 0, submenu index (NOMENU for none)
struct MenuBarButton {
    int image = 0;          // I_IMAGENONE (-2) for a text key
    UINT command = 0;
    BYTE state = 0;         // TBSTATE_*
    WORD style = 0;         // TBSTYLE_*
    UINT labelId = 0;       // string table id
    UINT subMenu = 0xFFFF;  // index of a popup of the bar's menu, or NOMENU
};

// The resource: menu id, button count, then the buttons.
struct MenuBarTemplate {
    UINT menuId = 0;
    std::vector<MenuBarButton> buttons;
};

// Parses `bytes` bytes of resource data. False when the data is shorter than its button count says.
bool ParseMenuBarResource(const void* data, size_t bytes, MenuBarTemplate* out);

}  // namespace plat::shell
