// Key names of scripts ("RETURN", "F5", "A", "CTRL+SHIFT+TAB") to virtual keys and modifiers.
#pragma once

#include <string>
#include <vector>

#include "win/winuser.h"

namespace plat::host {

struct KeyChord {
    std::vector<UINT> modifiers;  // VK_CONTROL, VK_SHIFT, VK_MENU in the order written
    UINT vk = 0;
};

// False for an unknown name.
bool ParseKeyChord(const std::string& name, KeyChord* out);

}  // namespace plat::host
