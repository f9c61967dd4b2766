// Key names of scripts to virtual keys.
#include "host/KeyNames.h"

#include <cstdlib>

namespace plat::host {
namespace {

// Turns the key text of a script into one virtual key and the modifiers held with it.
// ParseKeyChord upper-cases the text, takes modifiers off the front at each plus sign and gives
// the rest to KeyFromName, which tries single characters, then function keys, then the table.
struct Named {
    const char* name;
    UINT vk;
};

// Names must be upper case here, because the input is upper-cased before the comparison.
const Named kKeys[] = {
    {"RETURN", VK_RETURN}, {"ENTER", VK_RETURN}, {"ESCAPE", VK_ESCAPE}, {"ESC", VK_ESCAPE}, {"UP", VK_UP},
    {"DOWN", VK_DOWN},     {"LEFT", VK_LEFT},    {"RIGHT", VK_RIGHT},   {"BACK", VK_BACK},  {"DELETE", VK_DELETE},
    {"HOME", VK_HOME},     {"END", VK_END},      {"TAB", VK_TAB},       {"SPACE", VK_SPACE}, {"PRIOR", VK_PRIOR},
    {"NEXT", VK_NEXT},     {"INSERT", VK_INSERT}, {"SHIFT", VK_SHIFT},  {"CONTROL", VK_CONTROL},
    {"MENU", VK_MENU},     {"APPS", VK_APPS},    {"LWIN", VK_LWIN},
};

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

bool KeyFromName(const std::string& n, UINT* vk) {
    // The virtual keys of letters and digits equal their ASCII codes.
    if (n.size() == 1 && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= '0' && n[0] <= '9'))) {
        *vk = static_cast<UINT>(n[0]);
        return true;
    }
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'F') {
        int f = std::atoi(n.c_str() + 1);
        // Comparing the number written back refuses "F05" and "F1X", which atoi reads as 5 and 1.
        if (f >= 1 && f <= 24 && std::to_string(f) == n.substr(1)) {
            *vk = static_cast<UINT>(VK_F1 + f - 1);
            return true;
        }
    }
    for (const Named& k : kKeys)
        if (n == k.name) {
            *vk = k.vk;
            return true;
        }
    return false;
}

}  // namespace

bool ParseKeyChord(const std::string& name, KeyChord* out) {
    KeyChord k;
    std::string rest = Upper(name);
    if (rest.rfind("VK_", 0) == 0) rest = rest.substr(3);
    for (;;) {
        size_t plus = rest.find('+');
        // "CTRL+SHIFT+TAB" collects two modifiers and leaves "TAB" for the key lookup.
        if (plus == std::string::npos || plus == 0) break;
        std::string m = rest.substr(0, plus);
        if (m == "CTRL" || m == "CONTROL") k.modifiers.push_back(VK_CONTROL);
        else if (m == "SHIFT") k.modifiers.push_back(VK_SHIFT);
        else if (m == "ALT") k.modifiers.push_back(VK_MENU);
        else return false;
        rest = rest.substr(plus + 1);
    }
    if (!KeyFromName(rest, &k.vk)) return false;
    // A null out only checks the name, as ParseScript does.
    if (out) *out = k;
    return true;
}

}  // namespace plat::host
