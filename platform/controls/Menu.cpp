// Menu: the data behind an HMENU (entries, states, submenus) and the handle registry.
#include "controls/Menu.h"

#include <unordered_map>
#include <unordered_set>

namespace plat::controls {
namespace {

// The map owns every menu, so erasing an entry frees the Menu, and pointers obtained from
// FromHandle are good only until then.
std::unordered_map<HMENU, std::unique_ptr<Menu>>& Registry() {
    static std::unordered_map<HMENU, std::unique_ptr<Menu>> registry;
    return registry;
}

void CollectTree(HMENU hmenu, std::unordered_set<HMENU>* seen) {
    Menu* menu = Menu::FromHandle(hmenu);
    // The set holds each handle once, which ends the recursion when submenus are shared or form a
    // loop. Handles no longer registered are skipped.
    if (!menu || !seen->insert(hmenu).second) return;
    for (const MenuEntry& e : menu->Entries())
        if (e.subMenu) CollectTree(e.subMenu, seen);
}

// Searches depth first in entry order and returns the menu that directly holds the match, with the
// index inside that menu. A popup entry's own id is not compared; only its contents are searched.
Menu::Location FindIn(Menu* menu, UINT id, std::unordered_set<Menu*>* visited) {
    if (!visited->insert(menu).second) return {};
    auto& entries = menu->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        MenuEntry& e = entries[i];
        if (!e.IsPopup()) {
            if (e.id == id) return {menu, (int)i};
            continue;
        }
        if (Menu* sub = Menu::FromHandle(e.subMenu)) {
            Menu::Location found = FindIn(sub, id, visited);
            if (found.menu) return found;
        }
    }
    return {};
}

}  // namespace

HMENU Menu::Create(bool popup) {
    static uintptr_t serial = 0;
    auto menu = std::make_unique<Menu>(popup);
    // Handles are made from a rising serial, not from addresses: the first is 0x6100000010, the
    // next 0x6100000020. A destroyed menu's handle is therefore not handed to a later one.
    HMENU handle = reinterpret_cast<HMENU>((uintptr_t(0x61) << 32) + (++serial << 4));
    menu->m_handle = handle;
    Registry().emplace(handle, std::move(menu));
    return handle;
}

Menu* Menu::FromHandle(HMENU hmenu) {
    auto& registry = Registry();
    auto it = hmenu ? registry.find(hmenu) : registry.end();
    if (it == registry.end()) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return it->second.get();
}

bool Menu::Destroy(HMENU hmenu) {
    if (!FromHandle(hmenu)) return false;
    std::unordered_set<HMENU> tree;
    // The whole tree is gathered before anything is erased, because the walk reads the entries of
    // menus that must still exist. A submenu also attached elsewhere is destroyed too.
    CollectTree(hmenu, &tree);
    for (HMENU h : tree) Registry().erase(h);
    return true;
}

size_t Menu::LiveCount() { return Registry().size(); }

Menu::Location Menu::Find(UINT item, UINT flags) {
    // Lookup by position stays in this menu, while lookup by id descends into submenus.
    if (flags & MF_BYPOSITION) {
        if (item >= m_entries.size()) return {};
        return {this, (int)item};
    }
    std::unordered_set<Menu*> visited;
    return FindIn(this, item, &visited);
}

bool Menu::MakeEntry(UINT flags, UINT_PTR idOrSubMenu, LPCWSTR text, MenuEntry* out) {
    MenuEntry e;
    if (flags & MF_SEPARATOR) {
        e.type = MFT_SEPARATOR;
    } else {
        e.type = MFT_STRING | (flags & (MF_MENUBARBREAK | MF_MENUBREAK));
        if (text) e.text = text;
    }
    e.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT | MF_HILITE);
    if (flags & MF_POPUP) {
        HMENU sub = reinterpret_cast<HMENU>(idOrSubMenu);
        // A failed call leaves the output entry untouched, since it is written only at the end.
        if (!FromHandle(sub)) return false;
        e.subMenu = sub;
        // The id keeps just the low 32 bits of the handle, so 0x6100000010 is stored as 0x10;
        // subMenu holds the full value.
        e.id = (UINT)idOrSubMenu;
    } else {
        e.id = (UINT)idOrSubMenu;
    }
    *out = std::move(e);
    return true;
}

}  // namespace plat::controls
