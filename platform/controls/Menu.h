// Menu: the data behind an HMENU (entries, states, submenus) and the handle registry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win/winuser.h"

namespace plat::controls {

class Menu;

// One entry of a menu. A popup entry owns nothing: its submenu is a menu of its own that is
// destroyed together with the parent (DestroyMenu is recursive).
struct MenuEntry {
    UINT type = MFT_STRING;  // MFT_STRING or MFT_SEPARATOR (plus the break bits, kept but not used)
    UINT state = 0;          // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_DEFAULT, MF_HILITE
    UINT id = 0;
    HMENU subMenu = nullptr;
    ULONG_PTR data = 0;
    std::u16string text;

    bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
    bool IsPopup() const { return subMenu != nullptr; }
    // Grayed or disabled entries cannot be chosen.
    bool IsSelectable() const { return !IsSeparator() && (state & (MF_GRAYED | MF_DISABLED)) == 0; }
};

// Handles are serial numbers, never reused: a stale handle is always recognised as dead.
class Menu {
public:
    explicit Menu(bool popup) : m_popup(popup) {}

    // Creates a menu and registers its handle.
    static HMENU Create(bool popup);
    // The live menu of a handle, or null (and ERROR_INVALID_MENU_HANDLE) for anything else.
    static Menu* FromHandle(HMENU hmenu);
    // Destroys the menu and, recursively, every submenu it refers to.
    static bool Destroy(HMENU hmenu);
    // Number of menus alive (tests check that nothing leaks).
    static size_t LiveCount();

    HMENU Handle() const { return m_handle; }
    bool IsPopup() const { return m_popup; }

    std::vector<MenuEntry>& Entries() { return m_entries; }
    const std::vector<MenuEntry>& Entries() const { return m_entries; }

    // Locates an entry by position or (MF_BYCOMMAND) by id, searching submenus depth first as the
    // platform does. Returns the menu holding the entry and its index, or {nullptr, -1}.
    struct Location {
        Menu* menu = nullptr;
        int index = -1;
        MenuEntry* Entry() const { return menu ? &menu->m_entries[(size_t)index] : nullptr; }
    };
    Location Find(UINT item, UINT flags);

    // Builds an entry from the classic AppendMenu/InsertMenu arguments. Fails for an invalid
    // submenu handle.
    static bool MakeEntry(UINT flags, UINT_PTR idOrSubMenu, LPCWSTR text, MenuEntry* out);

private:
    HMENU m_handle = nullptr;
    bool m_popup;
    std::vector<MenuEntry> m_entries;
};

}  // namespace plat::controls
