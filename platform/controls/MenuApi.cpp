// Menu functions of the window API: creation, entries, states, queries and popup tracking.
#include <algorithm>
#include <cstring>

#include "controls/Menu.h"
#include "controls/MenuTemplate.h"
#include "controls/MenuTracker.h"
#include "controls/TextBuffer.h"

using plat::controls::Menu;
using plat::controls::MenuEntry;
using plat::controls::MenuTracker;

namespace {

// Translates the Win32 menu functions into operations on Menu objects and their entry lists. A
// handle is resolved with Menu::FromHandle, an entry is located with Menu::Find, which may land in
// a submenu, and the edit is made in the menu that holds the entry. Successful edits end in
// MenuTracker::MenuChanged with that menu's handle, so an open popup showing it is measured and
// drawn again. The loaders hand over to ParseMenuTemplate and the tracking calls to MenuTracker.
// State and id queries report failure as all ones, because 0 is a valid answer.
constexpr DWORD kNotFound = 0xFFFFFFFFu;

// Shared tail of the append and insert calls. By command, the new entry goes in front of the one
// with that id, and an unknown id fails.
bool InsertEntry(HMENU hMenu, UINT uPosition, UINT uFlags, MenuEntry entry) {
    Menu* menu = Menu::FromHandle(hMenu);
    if (!menu) return false;
    Menu* target = menu;
    size_t index = menu->Entries().size();
    if (uFlags & MF_BYPOSITION) {
        // A position past the end appends: with 3 entries, position 10 becomes 3, while position 1
        // goes before the second entry.
        index = std::min<size_t>(uPosition, menu->Entries().size());
    } else {
        Menu::Location at = menu->Find(uPosition, MF_BYCOMMAND);
        if (!at.menu) return false;
        // The id may belong to an entry of a submenu; the index counts within that submenu, so the
        // insert must go there too.
        target = at.menu;
        index = (size_t)at.index;
    }
    target->Entries().insert(target->Entries().begin() + (ptrdiff_t)index, std::move(entry));
    MenuTracker::MenuChanged(target->Handle());
    return true;
}

// Applies the MIIM_* fields of an item-info record to an entry.
bool ApplyItemInfo(const MENUITEMINFOW* mii, MenuEntry* e) {
    // Both checks that can fail come before the first write, so a false result leaves the entry
    // untouched.
    if (!mii || mii->cbSize < sizeof(MENUITEMINFOW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (mii->fMask & MIIM_SUBMENU) {
        // A null handle is accepted and turns the entry back into one without a submenu.
        if (mii->hSubMenu && !Menu::FromHandle(mii->hSubMenu)) return false;
        e->subMenu = mii->hSubMenu;
    }
    if (mii->fMask & (MIIM_TYPE | MIIM_FTYPE)) e->type = mii->fType & ~(UINT)MFT_BITMAP;
    // MIIM_TYPE asks for type and text together, but for a separator it leaves the text alone.
    // MIIM_STRING sets the text whatever the type, and a null pointer clears it.
    if ((mii->fMask & MIIM_STRING) || ((mii->fMask & MIIM_TYPE) && !(mii->fType & MFT_SEPARATOR)))
        e->text = mii->dwTypeData ? std::u16string(mii->dwTypeData) : std::u16string();
    // The state is replaced as a whole, so a flag absent from fState is cleared.
    if (mii->fMask & MIIM_STATE) e->state = mii->fState & (MFS_GRAYED | MFS_CHECKED | MFS_DEFAULT | MFS_HILITE);
    if (mii->fMask & MIIM_ID) e->id = mii->wID;
    if (mii->fMask & MIIM_DATA) e->data = mii->dwItemData;
    return true;
}

}  // namespace

HMENU WINAPI CreateMenu() { return Menu::Create(false); }

HMENU WINAPI CreatePopupMenu() { return Menu::Create(true); }

BOOL WINAPI DestroyMenu(HMENU hMenu) { return Menu::Destroy(hMenu) ? TRUE : FALSE; }

HMENU WINAPI LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName) {
    HRSRC res = FindResourceW(hInstance, lpMenuName, RT_MENU);
    if (!res) return nullptr;
    HGLOBAL data = LoadResource(hInstance, res);
    const void* bytes = data ? LockResource(data) : nullptr;
    if (!bytes) return nullptr;
    // The resource size bounds the parse. The texts are copied into the entries, so the menu does
    // not need the resource afterwards.
    return plat::controls::ParseMenuTemplate(bytes, SizeofResource(hInstance, res));
}

HMENU WINAPI LoadMenuIndirectW(const void* lpMenuTemplate) {
    // The caller vouches for a well-formed template; the parse still stops at its end marker.
    return plat::controls::ParseMenuTemplate(lpMenuTemplate, SIZE_MAX);
}

BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
    MenuEntry e;
    if (!Menu::FromHandle(hMenu) || !Menu::MakeEntry(uFlags, uIDNewItem, lpNewItem, &e)) return FALSE;
    // InsertEntry clamps this largest position to the end of the list. MF_BYPOSITION is passed
    // alone so that the caller's flags cannot turn the append into a search by id.
    return InsertEntry(hMenu, 0xFFFFFFFFu, MF_BYPOSITION, std::move(e)) ? TRUE : FALSE;
}

BOOL WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
    MenuEntry e;
    if (!Menu::FromHandle(hMenu) || !Menu::MakeEntry(uFlags, uIDNewItem, lpNewItem, &e)) return FALSE;
    return InsertEntry(hMenu, uPosition, uFlags, std::move(e)) ? TRUE : FALSE;
}

BOOL WINAPI ModifyMenuW(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
    Menu* menu = Menu::FromHandle(hMnu);
    if (!menu) return FALSE;
    Menu::Location at = menu->Find(uPosition, uFlags);
    MenuEntry e;
    // The new entry is built before the old one is touched, so an invalid submenu handle changes
    // nothing.
    if (!at.menu || !Menu::MakeEntry(uFlags, uIDNewItem, lpNewItem, &e)) return FALSE;
    MenuEntry* old = at.Entry();
    // A replaced submenu goes with its entry.
    if (old->subMenu && old->subMenu != e.subMenu) Menu::Destroy(old->subMenu);
    *old = std::move(e);
    MenuTracker::MenuChanged(at.menu->Handle());
    return TRUE;
}

// Common part of RemoveMenu and DeleteMenu, which differ only in the fate of a submenu: the first
// leaves it alive for the caller, the second destroys it.
static BOOL RemoveEntry(HMENU hMenu, UINT uPosition, UINT uFlags, bool destroySubMenu) {
    Menu* menu = Menu::FromHandle(hMenu);
    if (!menu) return FALSE;
    Menu::Location at = menu->Find(uPosition, uFlags);
    if (!at.menu) return FALSE;
    // Read before the erase, after which the location would point at the following entry or past
    // the end.
    HMENU sub = at.Entry()->subMenu;
    at.menu->Entries().erase(at.menu->Entries().begin() + at.index);
    if (destroySubMenu && sub) Menu::Destroy(sub);
    MenuTracker::MenuChanged(at.menu->Handle());
    return TRUE;
}

BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    return RemoveEntry(hMenu, uPosition, uFlags, false);
}

BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    return RemoveEntry(hMenu, uPosition, uFlags, true);
}

DWORD WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
    Menu* menu = Menu::FromHandle(hMenu);
    Menu::Location at = menu ? menu->Find(uIDEnableItem, uEnable) : Menu::Location{};
    if (!at.menu) return kNotFound;
    MenuEntry* e = at.Entry();
    DWORD previous = e->state & (MF_GRAYED | MF_DISABLED);
    // Only the two bits that block a choice are replaced. MF_ENABLED is 0, so passing it for a
    // checked and grayed entry clears the gray bit, keeps the check mark and returns MF_GRAYED.
    e->state = (e->state & ~(UINT)(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    MenuTracker::MenuChanged(at.menu->Handle());
    return previous;
}

DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck) {
    Menu* menu = Menu::FromHandle(hMenu);
    Menu::Location at = menu ? menu->Find(uIDCheckItem, uCheck) : Menu::Location{};
    if (!at.menu) return kNotFound;
    MenuEntry* e = at.Entry();
    DWORD previous = e->state & MF_CHECKED;
    e->state = (e->state & ~(UINT)MF_CHECKED) | (uCheck & MF_CHECKED);
    MenuTracker::MenuChanged(at.menu->Handle());
    return previous;
}

BOOL WINAPI CheckMenuRadioItem(HMENU hMenu, UINT first, UINT last, UINT check, UINT flags) {
    Menu* menu = Menu::FromHandle(hMenu);
    if (!menu) return FALSE;
    Menu::Location a = menu->Find(first, flags), b = menu->Find(last, flags), c = menu->Find(check, flags);
    // All three must lie in one menu, the checked one between the ends.
    if (!a.menu || a.menu != b.menu || a.menu != c.menu || a.index > b.index || c.index < a.index ||
        c.index > b.index)
        return FALSE;
    // With the ends at 2 and 5 and the checked entry at 3, entries 2 to 5 lose their mark and
    // entry 3 gets it back.
    for (int i = a.index; i <= b.index; ++i) {
        MenuEntry& e = a.menu->Entries()[(size_t)i];
        e.state &= ~(UINT)MF_CHECKED;
        if (i == c.index) {
            e.state |= MF_CHECKED;
            e.type |= MFT_RADIOCHECK;
        }
    }
    MenuTracker::MenuChanged(a.menu->Handle());
    return TRUE;
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos) {
    Menu* menu = Menu::FromHandle(hMenu);
    if (!menu || nPos < 0 || (size_t)nPos >= menu->Entries().size()) return nullptr;
    return menu->Entries()[(size_t)nPos].subMenu;
}

int WINAPI GetMenuItemCount(HMENU hMenu) {
    Menu* menu = Menu::FromHandle(hMenu);
    return menu ? (int)menu->Entries().size() : -1;
}

UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
    Menu* menu = Menu::FromHandle(hMenu);
    if (!menu || nPos < 0 || (size_t)nPos >= menu->Entries().size()) return kNotFound;
    const MenuEntry& e = menu->Entries()[(size_t)nPos];
    // A popup entry is reported like a missing one, as it opens a submenu instead of sending a
    // command.
    return e.IsPopup() ? kNotFound : e.id;
}

UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
    Menu* menu = Menu::FromHandle(hMenu);
    Menu::Location at = menu ? menu->Find(uId, uFlags) : Menu::Location{};
    if (!at.menu) return kNotFound;
    const MenuEntry* e = at.Entry();
    UINT state = e->state | (e->type & (MF_SEPARATOR | MF_MENUBARBREAK | MF_MENUBREAK));
    if (e->IsPopup()) {
        Menu* sub = Menu::FromHandle(e->subMenu);
        UINT count = sub ? (UINT)sub->Entries().size() : 0;
        // The entry count sits above the low byte: a checked entry with a submenu of 3 gives 0x300
        // | 0x08 | 0x10 = 0x318. Masking the state with 0xFF keeps its higher flags out of the
        // count.
        return (count << 8) | (state & 0xFF) | MF_POPUP;
    }
    return state;
}

int WINAPI GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags) {
    Menu* menu = Menu::FromHandle(hMenu);
    Menu::Location at = menu ? menu->Find(uIDItem, flags) : Menu::Location{};
    if (!at.menu) {
        // A failed lookup still leaves a terminated, empty string for callers that ignore the
        // result.
        if (lpString && cchMax > 0) lpString[0] = 0;
        return 0;
    }
    return plat::controls::CopyToBuffer(at.Entry()->text, lpString, cchMax);
}

BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii) {
    Menu* menu = Menu::FromHandle(hmenu);
    if (!menu) return FALSE;
    if (!lpmii || lpmii->cbSize < sizeof(MENUITEMINFOW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Menu::Location at = menu->Find(item, fByPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!at.menu) return FALSE;
    const MenuEntry* e = at.Entry();
    if (lpmii->fMask & (MIIM_TYPE | MIIM_FTYPE)) lpmii->fType = e->type;
    if (lpmii->fMask & MIIM_STATE) lpmii->fState = e->state;
    if (lpmii->fMask & MIIM_ID) lpmii->wID = e->id;
    if (lpmii->fMask & MIIM_SUBMENU) lpmii->hSubMenu = e->subMenu;
    if (lpmii->fMask & MIIM_DATA) lpmii->dwItemData = e->data;
    if (lpmii->fMask & (MIIM_TYPE | MIIM_STRING)) {
        // On input cch is the buffer's capacity, on output the count returned by the copy, so a
        // caller reusing the record has to set it again.
        int n = plat::controls::CopyToBuffer(e->text, lpmii->dwTypeData, (int)lpmii->cch);
        lpmii->cch = (UINT)n;
    }
    return TRUE;
}

BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOW lpmii) {
    Menu* menu = Menu::FromHandle(hmenu);
    if (!menu) return FALSE;
    Menu::Location at = menu->Find(item, fByPositon ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!at.menu) return FALSE;
    // The changes go into a copy that replaces the entry only once ApplyItemInfo has succeeded.
    MenuEntry updated = *at.Entry();
    if (!ApplyItemInfo(lpmii, &updated)) return FALSE;
    *at.Entry() = std::move(updated);
    MenuTracker::MenuChanged(at.menu->Handle());
    return TRUE;
}

BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi) {
    MenuEntry e;
    // Fields not named in the mask keep the defaults of MenuEntry: an enabled text entry with id
    // 0.
    if (!Menu::FromHandle(hmenu) || !ApplyItemInfo(lpmi, &e)) return FALSE;
    return InsertEntry(hmenu, item, fByPosition ? MF_BYPOSITION : MF_BYCOMMAND, std::move(e)) ? TRUE : FALSE;
}

BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect) {
    return TrackPopupMenuEx(hMenu, uFlags, x, y, hWnd, nullptr);
}

BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm) {
    // Runs a nested message loop and returns when the menu has closed. With TPM_RETURNCMD the BOOL
    // carries the chosen id, or 0 when nothing was chosen.
    return MenuTracker::Track(hMenu, uFlags, POINT{x, y}, hwnd, lptpm ? &lptpm->rcExclude : nullptr);
}

// Only marks the open menu as dismissed; its loop ends when it next tests the mark. FALSE means
// that no menu was open.
BOOL WINAPI EndMenu() { return MenuTracker::Cancel() ? TRUE : FALSE; }

BOOL WINAPI DrawMenuBar(HWND hWnd) {
    // Menus on this platform live in popups and the shell's soft-key bar; there is no bar to redraw.
    return IsWindow(hWnd);
}
