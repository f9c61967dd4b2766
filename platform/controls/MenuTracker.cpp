// MenuTracker: the nested loop of TrackPopupMenu(Ex): the open popups (a menu and its cascaded
// submenus), stylus and key handling, the chosen command and the menu's dump line.
#include "controls/MenuTracker.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "controls/Menu.h"
#include "controls/MenuPopup.h"
#include "gdi/wingdi.h"
#include "win/probe.h"

namespace plat::controls {
namespace {

// Runs a popup menu modally: Track builds a tracker on the stack, publishes it in s_active, opens
// the root popup and pumps messages until m_done is set, then closes the popups and reports the
// result. RunLoop turns stylus and key messages into screen points and characters, and the
// handlers either move the hot entry, open or close levels through Activate, or end the loop
// through Choose or Dismiss. The static entry points and the dump reach the running menu through
// s_active, which is null while no menu is open, so only one menu can be tracked at a time.
MenuTracker* s_active = nullptr;

// The character marked by a single '&' in an entry's text, upper-cased; 0 when none.
WCHAR Mnemonic(const std::u16string& text) {
    // Stopping one short of the end means a trailing '&' marks nothing. A doubled "&&" is a
    // literal ampersand and is skipped as a pair, so "A && &B" yields 'B'. The character comes
    // back as written; OnChar folds the case of both sides.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1];
        ++i;
    }
    return 0;
}

WCHAR Upper(WCHAR c) {
    // Covers ASCII and the Latin-1 letters, whose cases lie 0x20 apart. 0xF7 is the division sign
    // in the middle of that range and would otherwise turn into the multiplication sign 0xD7.
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return (WCHAR)(c - 0x20);
    return c;
}

void WriteMenuLines(plat::win::DumpWriter& out) {
    for (HMENU hmenu : MenuTracker::OpenMenus()) {
        Menu* menu = Menu::FromHandle(hmenu);
        if (!menu) continue;
        std::string line = "menu", grayed;
        for (const MenuEntry& e : menu->Entries()) {
            line += " " + (e.IsSeparator() ? std::string("-") : plat::win::Quote(e.text));
            // Only plain entries are listed by id; a grayed popup entry is left out.
            if (!e.IsSeparator() && !e.IsPopup() && (e.state & MF_GRAYED))
                grayed += (grayed.empty() ? "" : ",") + std::to_string(e.id);
        }
        out.Line(0, line + " grayed=" + grayed);
    }
}

void EnsureRegistered() {
    static bool done = false;
    if (done) return;
    done = true;
    MenuPopup::RegisterWindowClass();
    plat::win::RegisterDumpSection("menu", 10, WriteMenuLines);
}

// Nine points in pixels of the screen's resolution: 12 at 96 dpi, 24 at 192. The negative height
// asks for character height instead of cell height. The tracker owns the font and deletes it only
// after its popups are closed.
HFONT CreateMenuFont() {
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return CreateFontW(-MulDiv(9, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                       FF_SWISS, u"Tahoma");
}

}  // namespace

MenuTracker::MenuTracker(HWND owner, UINT flags) : m_owner(owner), m_flags(flags), m_font(CreateMenuFont()) {}

MenuTracker::~MenuTracker() {
    CloseLevelsAbove(0);
    if (m_font) DeleteObject(m_font);
}

BOOL MenuTracker::Track(HMENU menu, UINT flags, POINT pt, HWND owner, const RECT* exclude) {
    if (s_active || !Menu::FromHandle(menu)) return FALSE;
    if (!IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    EnsureRegistered();
    bool notify = !(flags & TPM_NONOTIFY);
    MenuTracker tracker(owner, flags);
    if (exclude) tracker.m_exclude = *exclude;
    // The stylus is already down, so the menu starts pressed. The press point is kept so that
    // OnStylus can tell a plain tap from a slide when this press ends.
    if (GetKeyState(VK_LBUTTON) & 0x8000) {
        tracker.m_pressed = tracker.m_opening = true;
        DWORD pos = GetMessagePos();
        tracker.m_pressPt = POINT{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
    }
    // Set before the owner hears of the menu, so a handler of the messages below can already call
    // Cancel. OpenLevel then sees m_done and opens nothing.
    s_active = &tracker;
    if (notify) SendMessageW(owner, WM_ENTERMENULOOP, TRUE, 0);
    RECT anchor = {pt.x, pt.y, pt.x, pt.y};
    bool shown = tracker.OpenLevel(menu, 0, anchor, false);
    if (shown) tracker.RunLoop();
    // The popups go and s_active is cleared before WM_EXITMENULOOP, so the owner may open another
    // menu from that handler. The owner is tested again because its own handlers may have
    // destroyed it during the loop.
    tracker.CloseLevelsAbove(0);
    s_active = nullptr;
    if (notify && IsWindow(owner)) SendMessageW(owner, WM_EXITMENULOOP, TRUE, 0);
    if (!shown) return FALSE;
    if (flags & TPM_RETURNCMD) return (BOOL)tracker.m_chosen;
    // Posted, not sent, so the command runs after this call has returned. An entry with id 0 posts
    // nothing, just like a dismissal.
    if (tracker.m_chosen && IsWindow(owner)) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(tracker.m_chosen, 0), 0);
    return TRUE;
}

// Only marks the tracker done; Track destroys the popups after RunLoop has seen the mark. That
// lets a window procedure called from inside the loop use it.
bool MenuTracker::Cancel() {
    if (!s_active) return false;
    s_active->Dismiss();
    return true;
}

void MenuTracker::MenuChanged(HMENU menu) {
    if (!s_active) return;
    for (size_t depth = 0; depth < s_active->m_levels.size(); ++depth)
        if (MenuPopup* popup = s_active->Level(depth); popup && popup->Menu() == menu) popup->Relayout();
}

std::vector<HMENU> MenuTracker::OpenMenus() {
    std::vector<HMENU> menus;
    if (!s_active) return menus;
    for (size_t depth = 0; depth < s_active->m_levels.size(); ++depth)
        if (MenuPopup* popup = s_active->Level(depth)) menus.push_back(popup->Menu());
    return menus;
}

MenuPopup* MenuTracker::Level(size_t depth) const {
    return depth < m_levels.size() ? MenuPopup::From(m_levels[depth]) : nullptr;
}

bool MenuTracker::OpenLevel(HMENU hmenu, int parentIndex, const RECT& anchor, bool cascade) {
    // The owner may fill or change the menu in this message, so the menu is looked up and tested
    // for entries only afterwards. The same handler may also cancel the menu or destroy the owner,
    // which the next test covers.
    if (!(m_flags & TPM_NONOTIFY)) SendMessageW(m_owner, WM_INITMENUPOPUP, (WPARAM)hmenu, MAKELPARAM(parentIndex, FALSE));
    Menu* menu = Menu::FromHandle(hmenu);
    if (m_done || !menu || menu->Entries().empty() || !IsWindow(m_owner)) return false;
    MenuPopup* popup = MenuPopup::Create(m_owner, hmenu, m_font);
    if (!popup) return false;
    SIZE size = popup->Size();
    int x, y;
    if (cascade) {
        // Beside the parent entry, on the left when there is no room on the right.
        x = anchor.right;
        y = anchor.top - 1;
        // With the parent entry at 100 to 180 on a screen 240 wide, a popup 90 wide would end at
        // 270, so it opens at 100 - 90 = 10 instead.
        if (x + size.cx > GetSystemMetrics(SM_CXSCREEN)) x = anchor.left - size.cx;
    } else {
        POINT at = PlaceRoot(size, POINT{anchor.left, anchor.top});
        x = at.x;
        y = at.y;
    }
    // Kept on the screen.
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - (int)size.cx));
    // The outer max wins, so a popup larger than the screen keeps its top left corner visible.
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - (int)size.cy));
    SetWindowPos(popup->Hwnd(), HWND_TOPMOST, x, y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_levels.push_back(popup->Hwnd());
    // Only the root captures the stylus. Submenus get by without it because RunLoop converts
    // points to the screen and LevelAt finds the popup under them.
    if (m_levels.size() == 1) SetCapture(popup->Hwnd());
    return true;
}

POINT MenuTracker::PlaceRoot(SIZE size, POINT pt) const {
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    // TPM_LEFTALIGN and TPM_TOPALIGN are zero, so they are what remains when none of these bits is
    // set.
    UINT h = m_flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN), v = m_flags & (TPM_VCENTERALIGN | TPM_BOTTOMALIGN);
    int x = h == TPM_RIGHTALIGN ? pt.x - size.cx : h == TPM_CENTERALIGN ? pt.x - size.cx / 2 : pt.x;
    // A menu that does not fit on its side of the point flips to the other side.
    if (h == TPM_LEFTALIGN && x + size.cx > screenW && pt.x - size.cx >= 0) x = pt.x - size.cx;
    if (h == TPM_RIGHTALIGN && x < 0 && pt.x + size.cx <= screenW) x = pt.x;
    // Vertically the menu lies beyond its anchor, the exclude rectangle (or the point itself): below
    // it for TPM_TOPALIGN, above it for TPM_BOTTOMALIGN; on the other side when its own has no room,
    // and when neither has, on the side with more.
    bool anchored = !IsRectEmpty(&m_exclude);
    // With the point at 300, an exclude rectangle from 290 to 320 and a screen 320 high, above is
    // 290 and below is 320. A top-aligned menu 100 high does not fit below but fits above, so it
    // starts at 190.
    int above = anchored ? std::min(pt.y, (int)m_exclude.top) : pt.y;
    int below = anchored ? std::max(pt.y, (int)m_exclude.bottom) : pt.y;
    bool fitsAbove = above - size.cy >= 0, fitsBelow = below + size.cy <= screenH;
    // Stays in force for vertical centring, which ignores the exclude rectangle and is corrected
    // only by the clamp in OpenLevel.
    int y = pt.y - size.cy / 2;
    if (v == TPM_TOPALIGN) {
        y = below;
        if (!fitsBelow && (fitsAbove || above > screenH - below)) y = above - size.cy;
    } else if (v == TPM_BOTTOMALIGN) {
        y = above - size.cy;
        if (!fitsAbove && (fitsBelow || screenH - below > above)) y = below;
    }
    return POINT{x, y};
}

bool MenuTracker::AtOpeningPlace(POINT screen) const {
    // An empty exclude rectangle contains no point, so without one only the drag distance around
    // the press counts.
    if (PtInRect(&m_exclude, screen)) return true;
    return std::abs(screen.x - m_pressPt.x) <= GetSystemMetrics(SM_CXDRAG) &&
           std::abs(screen.y - m_pressPt.y) <= GetSystemMetrics(SM_CYDRAG);
}

// The argument is the number of levels to keep: 0 closes everything, 1 leaves the root. Each
// window leaves m_levels before it is destroyed, so messages sent during its destruction no longer
// find it there.
void MenuTracker::CloseLevelsAbove(size_t depth) {
    while (m_levels.size() > depth) {
        HWND hwnd = m_levels.back();
        m_levels.pop_back();
        if (m_levels.empty() && GetCapture() == hwnd) ReleaseCapture();
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
}

int MenuTracker::LevelAt(POINT screen) const {
    // Deepest first, because a submenu that was flipped or clamped to the screen can overlap its
    // parent and lies on top of it.
    for (int depth = (int)m_levels.size() - 1; depth >= 0; --depth) {
        RECT r;
        if (GetWindowRect(m_levels[(size_t)depth], &r) && PtInRect(&r, screen)) return depth;
    }
    return -1;
}

void MenuTracker::RunLoop() {
    while (!m_done) {
        // Dispatched messages can destroy the owner or a popup, so both are checked before each
        // wait; otherwise the loop could go on with no window left to end it.
        bool alive = IsWindow(m_owner) != FALSE;
        for (HWND level : m_levels) alive = alive && IsWindow(level);
        if (!alive) {
            Dismiss();
            break;
        }
        MSG msg;
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            // The application is quitting: leave the menu and let the outer loop see the quit.
            PostQuitMessage((int)msg.wParam);
            Dismiss();
            break;
        }
        switch (msg.message) {
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_LBUTTONUP:
            case WM_MOUSEMOVE: {
                POINT pt = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
                // Captured positions are relative to the window that got the message and may be
                // negative outside it, so they are made screen points before the popups are
                // searched.
                ClientToScreen(msg.hwnd, &pt);
                OnStylus(msg.message == WM_LBUTTONDBLCLK ? (UINT)WM_LBUTTONDOWN : msg.message, pt);
                break;
            }
            // Swallowed, so neither the owner nor the focused window reacts to them while the menu
            // is open.
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
            case WM_RBUTTONDBLCLK:
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_SYSCHAR:
            case WM_DEADCHAR:
                break;
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                // Queues the WM_CHAR that OnChar needs for mnemonics; the key message itself is
                // not dispatched.
                TranslateMessage(&msg);
                OnKey((UINT)msg.wParam);
                break;
            case WM_CHAR:
                OnChar((WCHAR)msg.wParam);
                break;
            default:
                DispatchMessageW(&msg);
                break;
        }
    }
}

void MenuTracker::OnStylus(UINT msg, POINT screen) {
    int depth = LevelAt(screen);
    MenuPopup* popup = depth >= 0 ? Level((size_t)depth) : nullptr;
    int index = -1;
    if (popup) {
        POINT local = screen;
        ScreenToClient(popup->Hwnd(), &local);
        index = popup->HitTest(local);
    }
    switch (msg) {
        case WM_LBUTTONDOWN:
            if (!popup) {
                Dismiss();
                return;
            }
            m_pressed = true;
            if (index >= 0) Activate((size_t)depth, index, false);
            return;
        case WM_MOUSEMOVE:
            // Pressed or not, a move over an entry makes it hot and opens its submenu. Outside the
            // popups only a pressed stylus clears the hot entry, and only in the deepest popup, so
            // the path of open submenus stays marked.
            if (popup && index >= 0)
                Activate((size_t)depth, index, false);
            else if (m_pressed && !m_levels.empty())
                if (MenuPopup* deepest = Level(m_levels.size() - 1)) deepest->SetHot(-1);
            return;
        case WM_LBUTTONUP: {
            if (!m_pressed) return;
            m_pressed = false;
            // The flag is used up by the first release, so later presses are judged without regard
            // to the opening place.
            bool opening = m_opening;
            m_opening = false;
            // The press that opened the menu ends where it began: a plain tap (or a hold), the menu
            // stays open. Ending anywhere else outside the menu dismisses it.
            if (opening && AtOpeningPlace(screen)) return;
            if (!popup) {
                if (opening) Dismiss();
                return;
            }
            Menu* menu = popup ? Menu::FromHandle(popup->Menu()) : nullptr;
            if (!menu || index < 0 || index >= (int)menu->Entries().size()) return;
            const MenuEntry& e = menu->Entries()[(size_t)index];
            if (!e.IsPopup() && e.IsSelectable()) Choose(e.id);
            return;
        }
        default:
            return;
    }
}

void MenuTracker::Activate(size_t depth, int index, bool fromKey) {
    MenuPopup* popup = Level(depth);
    Menu* menu = popup ? Menu::FromHandle(popup->Menu()) : nullptr;
    if (!menu || index < 0 || index >= (int)menu->Entries().size()) return;
    // A copy, because OpenLevel lets the owner change the menu, which could move the entries while
    // this one is still in use.
    const MenuEntry e = menu->Entries()[(size_t)index];
    // A submenu already open for this entry stays; any other deeper popup closes.
    MenuPopup* child = Level(depth + 1);
    // Must be read before SetHot changes the hot entry. Without it, every move within a popup
    // entry would close and reopen its submenu. The hot test matters when two entries share one
    // submenu.
    bool keepChild = child && e.IsPopup() && child->Menu() == e.subMenu && popup->Hot() == index;
    if (!keepChild) CloseLevelsAbove(depth + 1);
    popup->SetHot(e.IsSeparator() ? -1 : index);
    if (keepChild || !e.IsPopup() || !e.IsSelectable()) return;
    RECT anchor = popup->ItemRect(index);
    POINT origin = {0, 0};
    ClientToScreen(popup->Hwnd(), &origin);
    OffsetRect(&anchor, origin.x, origin.y);
    // Opened by key, the submenu starts with its first entry that is no separator hot, so Enter
    // works at once; opened by stylus, nothing is hot.
    if (OpenLevel(e.subMenu, index, anchor, true) && fromKey) {
        MenuPopup* opened = Level(depth + 1);
        Menu* sub = opened ? Menu::FromHandle(opened->Menu()) : nullptr;
        for (size_t i = 0; sub && i < sub->Entries().size(); ++i)
            if (!sub->Entries()[i].IsSeparator()) {
                opened->SetHot((int)i);
                break;
            }
    }
}

void MenuTracker::OnKey(UINT vk) {
    if (m_levels.empty()) return;
    size_t depth = m_levels.size() - 1;
    MenuPopup* popup = Level(depth);
    Menu* menu = popup ? Menu::FromHandle(popup->Menu()) : nullptr;
    if (!menu) return;
    const auto& entries = menu->Entries();
    int count = (int)entries.size(), hot = popup->Hot();
    switch (vk) {
        case VK_UP:
        case VK_DOWN: {
            int step = vk == VK_DOWN ? 1 : -1;
            // With nothing hot, the start lies just outside the list: for 5 entries Down goes from
            // -1 to 0 and Up from 5 to 4. The loop takes at most count steps, so a menu of
            // separators alone ends it unchanged.
            int i = hot < 0 ? (step > 0 ? -1 : count) : hot;
            for (int n = 0; n < count; ++n) {
                i = (i + step + count) % count;
                if (!entries[(size_t)i].IsSeparator()) {
                    popup->SetHot(i);
                    break;
                }
            }
            return;
        }
        case VK_RIGHT:
            if (hot >= 0 && entries[(size_t)hot].IsPopup()) Activate(depth, hot, true);
            return;
        case VK_RETURN:
            if (hot < 0) return;
            if (entries[(size_t)hot].IsPopup())
                Activate(depth, hot, true);
            else if (entries[(size_t)hot].IsSelectable())
                Choose(entries[(size_t)hot].id);
            return;
        case VK_LEFT:
            // Keeping depth levels closes just the deepest popup, and its parent takes the keys
            // again.
            if (depth > 0) CloseLevelsAbove(depth);
            return;
        case VK_ESCAPE:
            if (depth > 0)
                CloseLevelsAbove(depth);
            else
                Dismiss();
            return;
        default:
            return;
    }
}

void MenuTracker::OnChar(WCHAR ch) {
    // Enter and Escape also arrive here as control characters, after OnKey has already handled
    // them.
    if (ch < 0x20 || m_levels.empty()) return;
    size_t depth = m_levels.size() - 1;
    MenuPopup* popup = Level(depth);
    Menu* menu = popup ? Menu::FromHandle(popup->Menu()) : nullptr;
    if (!menu) return;
    const auto& entries = menu->Entries();
    std::vector<int> matches;
    // An entry without a mnemonic gives 0, which cannot match because ch is at least 0x20 here.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].IsSeparator() && Upper(Mnemonic(entries[i].text)) == Upper(ch)) matches.push_back((int)i);
    if (matches.empty()) return;
    if (matches.size() > 1) {
        // The matches are in ascending order, so this is the next one after the hot entry. With
        // matches 1, 4 and 6, hot 4 goes to 6, hot 6 wraps to 1, and -1 goes to 1.
        auto next = std::upper_bound(matches.begin(), matches.end(), popup->Hot());
        popup->SetHot(next == matches.end() ? matches.front() : *next);
        return;
    }
    const MenuEntry& e = entries[(size_t)matches.front()];
    if (e.IsPopup()) {
        Activate(depth, matches.front(), true);
    } else {
        popup->SetHot(matches.front());
        if (e.IsSelectable()) Choose(e.id);
    }
}

void MenuTracker::Choose(UINT id) {
    m_chosen = id;
    m_done = true;
}

void MenuTracker::Dismiss() {
    m_chosen = 0;
    m_done = true;
}

}  // namespace plat::controls
