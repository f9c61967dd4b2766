// MenuTracker: the nested loop of TrackPopupMenu(Ex): the open popups (a menu and its cascaded
// submenus), stylus and key handling, the chosen command and the menu's dump line.
#pragma once

#include <vector>

#include "win/winuser.h"

namespace plat::controls {

class MenuPopup;

// Stylus (screen coordinates; the root popup holds the capture). A menu opened while the stylus is
// down (from a key's or a label's stylus-down) starts pressed, so the same press can slide to an
// entry and lift there:
//   event | where                          | action
//   down  | on an entry of an open popup   | entry becomes hot, pressed; a popup entry opens its submenu
//         |                                | (deeper popups than this one close)
//   down  | outside every popup            | the menu is dismissed (result 0)
//   move  | while pressed                  | the entry under the stylus becomes hot (none outside)
//   up    | the opening press, on its      | the end of a plain tap (or hold): the menu stays open
//         | anchor (the exclude rectangle) |
//         | or where it went down          |
//   up    | the opening press, outside     | the menu is dismissed
//         | every popup                    |
//   up    | pressed, on a choosable entry  | that entry is chosen
//   up    | pressed, elsewhere             | nothing chosen, the menu stays open
//   up    | not pressed                    | ignored
// Keys (the deepest popup):
//   Up/Down move the hot entry (skipping separators, wrapping); Right or Enter on a popup entry opens
//   it; Enter on a choosable entry chooses it; Left closes a submenu; Escape closes a submenu or
//   dismisses the menu; a character that is an entry's '&' mnemonic acts as Enter on it (several
//   entries with that mnemonic: the hot entry moves to the next of them).
// Grayed and disabled entries become hot but are never chosen.
//
// Placement of the menu at its point: by the alignment flags; a menu that does not fit on its side
// vertically opens on the other side of its anchor (the exclude rectangle, else the point), so it
// never covers the anchor while it fits on either side; horizontally it flips about the point. It is
// kept on the screen.
class MenuTracker {
public:
    // TrackPopupMenuEx: runs the loop; with TPM_RETURNCMD returns the chosen command (0 when
    // dismissed), otherwise posts WM_COMMAND for it to the owner and returns TRUE. FALSE on failure.
    static BOOL Track(HMENU menu, UINT flags, POINT pt, HWND owner, const RECT* exclude);
    // Dismisses the open menu, if any.
    static bool Cancel();
    // A menu's entries changed: an open popup showing it is laid out and painted again.
    static void MenuChanged(HMENU menu);
    // The open popups, root first (for the dump); empty when no menu is open.
    static std::vector<HMENU> OpenMenus();

    HFONT Font() const { return m_font; }

private:
    MenuTracker(HWND owner, UINT flags);
    ~MenuTracker();

    bool OpenLevel(HMENU menu, int parentIndex, const RECT& anchor, bool cascade);
    // The root popup's top-left corner for its size at the point.
    POINT PlaceRoot(SIZE size, POINT pt) const;
    // The release of the press that opened the menu lies on its anchor or where the press began.
    bool AtOpeningPlace(POINT screen) const;
    void CloseLevelsAbove(size_t depth);
    void RunLoop();
    void OnStylus(UINT msg, POINT screen);
    void OnKey(UINT vk);
    void OnChar(WCHAR ch);
    void Activate(size_t depth, int index, bool fromKey);
    void Choose(UINT id);
    void Dismiss();
    MenuPopup* Level(size_t depth) const;
    // The deepest open popup containing the point, or -1.
    int LevelAt(POINT screen) const;

    HWND m_owner;
    UINT m_flags;
    HFONT m_font = nullptr;
    std::vector<HWND> m_levels;  // popup windows, root first
    bool m_pressed = false;
    bool m_opening = false;  // the press that opened the menu is still down
    POINT m_pressPt = {0, 0};
    RECT m_exclude = {0, 0, 0, 0};
    bool m_done = false;
    UINT m_chosen = 0;
};

}  // namespace plat::controls
