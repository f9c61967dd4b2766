#include "shell/MenuBar.h"

#include "gdi/surface.h"
#include "shell/MenuBarResource.h"
#include "shell/Shell.h"
#include "shell/ShellMetrics.h"
#include "shell/ShellPaint.h"
#include "shell/SolidRects.h"
#include "win/probe.h"

namespace plat::shell {

namespace {

constexpr DWORD kDeviceMenuBarInfoSize = 36;  // the structure's size on the 32-bit device
constexpr size_t kMaxSoftKeys = 2;

// Gives an empty string when the resource is missing; text beyond 255 units is cut, as the buffer
// also holds the terminator.
std::u16string LoadString16(HINSTANCE inst, UINT id) {
    WCHAR buf[256];
    int n = LoadStringW(inst, id, buf, 256);
    return n > 0 ? std::u16string(buf, (size_t)n) : std::u16string();
}

}  // namespace

MenuBar* MenuBar::Create(const SHMENUBARINFO& info, DWORD* error) {
    *error = ERROR_SUCCESS;
    // Both the native structure size and the one of the 32-bit device are accepted, because
    // pointer-sized members make the two differ on a 64-bit build.
    if ((info.cbSize != sizeof(SHMENUBARINFO) && info.cbSize != kDeviceMenuBarInfoSize) ||
        !IsWindow(info.hwndParent)) {
        *error = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    if (!EnsureClass(kClassName)) {
        *error = ERROR_CANNOT_FIND_WND_CLASS;
        return nullptr;
    }
    auto* bar = new MenuBar();
    bar->m_face = (info.dwFlags & SHCMBF_COLORBK) ? info.clrBk : kBarFace;
    bar->m_sipButton = (info.dwFlags & SHCMBF_HIDESIPBUTTON) == 0;
    bar->m_owner = info.hwndParent;
    // The bar's window is made against the top-level window, while commands still go to the exact
    // window the caller named, kept in m_owner.
    bar->m_topOwner = GetAncestor(info.hwndParent, GA_ROOT);
    if (!bar->m_topOwner) bar->m_topOwner = info.hwndParent;
    if (!bar->Build(info, error)) {
        // Build() can fail after loading the menu. No window exists yet, so OnDestroyed() will not
        // run and the menu must be freed here.
        if (bar->m_menu) DestroyMenu(bar->m_menu);
        delete bar;
        return nullptr;
    }
    if (!bar->CreateShellWindow(kClassName, MenuBarRect(), bar->m_topOwner)) {
        if (bar->m_menu) DestroyMenu(bar->m_menu);
        delete bar;
        *error = ERROR_NOT_ENOUGH_MEMORY;
        return nullptr;
    }
    return bar;
}

MenuBar* MenuBar::CreateDefault() {
    // Build() is not run for this bar, so it has no soft keys and no menu.
    auto* bar = new MenuBar();
    bar->m_face = kBarFace;
    return OpenShellWindow(bar, kClassName, MenuBarRect(), nullptr);
}

bool MenuBar::Build(const SHMENUBARINFO& info, DWORD* error) {
    // An empty bar is a success, and its resource id is not looked at.
    if (info.dwFlags & SHCMBF_EMPTYBAR) return true;
    // With no module given, resources come from the executable itself.
    HINSTANCE inst = info.hInstRes ? info.hInstRes : GetModuleHandleW(nullptr);
    if (info.dwFlags & SHCMBF_HMENU) return BuildFromMenu(inst, info.nToolBarId, error);
    return BuildFromMenuBarResource(inst, info.nToolBarId, error);
}

bool MenuBar::BuildFromMenuBarResource(HINSTANCE inst, UINT id, DWORD* error) {
    HRSRC res = FindResourceW(inst, MAKEINTRESOURCEW(id), RT_RCDATA);
    // The template may be stored as plain RCDATA or under its own resource type; RCDATA is tried
    // first.
    if (!res) res = FindResourceW(inst, MAKEINTRESOURCEW(id), u"SHMENUBAR");
    HGLOBAL data = res ? LoadResource(inst, res) : nullptr;
    const void* bytes = data ? LockResource(data) : nullptr;
    MenuBarTemplate tpl;
    if (!bytes || !ParseMenuBarResource(bytes, SizeofResource(inst, res), &tpl)) {
        *error = ERROR_RESOURCE_NOT_FOUND;
        return false;
    }
    bool needsMenu = false;
    // Buttons after the second are ignored, since the layout has only a left and a right place.
    for (size_t i = 0; i < tpl.buttons.size() && i < kMaxSoftKeys; ++i) {
        const MenuBarButton& b = tpl.buttons[i];
        SoftKey key;
        key.command = b.command;
        key.state = b.state;
        key.style = b.style;
        key.subMenu = b.subMenu;
        key.label = LoadString16(inst, b.labelId);
        needsMenu |= key.OpensPopup();
        m_keys.push_back(key);
    }
    // A bar whose keys all send commands never loads its menu, so m_menu stays null and
    // SHCMBM_GETMENU answers 0.
    if (!needsMenu) return true;
    m_menu = LoadMenuW(inst, MAKEINTRESOURCEW(tpl.menuId));
    for (const SoftKey& key : m_keys) {
        // A key whose popup is missing is a resource error: the bar is not made.
        if (key.OpensPopup() && (!m_menu || !GetSubMenu(m_menu, (int)key.subMenu))) {
            *error = ERROR_RESOURCE_NOT_FOUND;
            return false;
        }
    }
    return true;
}

bool MenuBar::BuildFromMenu(HINSTANCE inst, UINT id, DWORD* error) {
    m_menu = LoadMenuW(inst, MAKEINTRESOURCEW(id));
    if (!m_menu) {
        *error = ERROR_RESOURCE_NOT_FOUND;
        return false;
    }
    int count = GetMenuItemCount(m_menu);
    // The first two top-level items become the keys. For a menu with a plain item and then a
    // popup, key 0 posts the item's command and key 1 opens submenu 1.
    for (int i = 0; i < count && (size_t)i < kMaxSoftKeys; ++i) {
        SoftKey key;
        WCHAR text[128];
        int n = GetMenuStringW(m_menu, (UINT)i, text, 128, MF_BYPOSITION);
        // The ampersands mark menu mnemonics and would otherwise show in the label.
        key.label = plat::win::StripAmpersands(n > 0 ? std::u16string(text, (size_t)n) : std::u16string());
        if (GetSubMenu(m_menu, i)) {
            key.style = TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE;
            key.subMenu = (UINT)i;
        } else {
            key.style = TBSTYLE_AUTOSIZE;
            key.command = GetMenuItemID(m_menu, i);
        }
        m_keys.push_back(key);
    }
    return true;
}

// Layout: [ left key | input-panel button | right key ]; without the button the keys meet in the middle.
RECT MenuBar::SipButtonRect() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    return SipButtonRect(client);
}

RECT MenuBar::SipButtonRect(const RECT& client) const {
    // An empty rectangle in the middle lets KeyRect() use the same sums with or without the
    // button: at width 240 both keys meet at 120.
    if (!m_sipButton) return RECT{client.right / 2, 0, client.right / 2, client.bottom};
    int w = ScaleX(36);
    // At width 240 with a 36-pixel button, left is 102, so the keys cover 0 to 102 and 138 to 240.
    int left = (client.right - w) / 2;
    return RECT{left, 0, left + w, client.bottom};
}

RECT MenuBar::KeyRect(int i) const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    RECT sip = SipButtonRect();
    // Any index other than 0 gives the right-hand place, so callers check the range themselves.
    if (i == 0) return RECT{0, 0, sip.left, client.bottom};
    return RECT{sip.right, 0, client.right, client.bottom};
}

RECT MenuBar::KeyScreenRect(int i) const {
    if (i < 0 || (size_t)i >= m_keys.size()) return RECT{0, 0, 0, 0};
    return ClientToScreenRect(KeyRect(i));
}

RECT MenuBar::SipButtonScreenRect() const {
    if (!m_sipButton) return RECT{0, 0, 0, 0};
    return ClientToScreenRect(SipButtonRect());
}

int MenuBar::HitTest(POINT pt) const {
    RECT sip = SipButtonRect();
    // The button is tested only when it is shown; its index is not a key index, so callers must
    // tell the two apart before using m_keys.
    if (m_sipButton && PtInRect(&sip, pt)) return kSipButton;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        RECT rc = KeyRect((int)i);
        if (PtInRect(&rc, pt)) return (int)i;
    }
    return kNone;
}

void MenuBar::InvalidatePart(int part) {
    // Without a window there is nothing to repaint, and a null handle would invalidate every
    // window on the screen.
    if (part == kNone || !m_hwnd) return;
    RECT rc = part == kSipButton ? SipButtonRect() : KeyRect(part);
    InvalidateRect(m_hwnd, &rc, FALSE);
}

void MenuBar::SipChanged() {
    // The button looks different while the panel is up, so a change of the panel needs it redrawn.
    if (m_sipButton) InvalidatePart(kSipButton);
}

int MenuBar::KeyIndexOfCommand(UINT command) const {
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i].command == command) return (int)i;
    return kNone;
}

void MenuBar::PressKey(int i) {
    if (i < 0 || (size_t)i >= m_keys.size() || !m_keys[(size_t)i].Enabled()) return;
    const SoftKey key = m_keys[(size_t)i];
    HWND owner = m_owner;
    if (!key.OpensPopup()) {
        PostMessageW(owner, WM_COMMAND, MAKEWPARAM(key.command, 0), 0);
        return;
    }
    HMENU popup = m_menu ? GetSubMenu(m_menu, (int)key.subMenu) : nullptr;
    if (!popup) return;
    // The key stays down while its popup is open; the popup sits on top of the bar, on the key's side.
    m_popupKey = i;
    InvalidatePart(i);
    UpdateWindow(m_hwnd);
    // The key is the menu's anchor: a press that began on it and ends on it leaves the menu open.
    TPMPARAMS tpm{sizeof(TPMPARAMS), KeyScreenRect(i)};
    const RECT& rc = tpm.rcExclude;
    UINT align = i == 0 ? TPM_LEFTALIGN : TPM_RIGHTALIGN;
    int x = i == 0 ? rc.left : rc.right;
    UINT cmd = (UINT)TrackPopupMenuEx(popup, align | TPM_BOTTOMALIGN | TPM_VERTICAL | TPM_RETURNCMD, x, rc.top,
                                      owner, &tpm);
    if (!m_hwnd) return;  // the bar went with its owner while the popup was open
    m_popupKey = kNone;
    InvalidatePart(i);
    if (cmd != 0 && IsWindow(owner)) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(cmd, 0), 0);
}

LRESULT MenuBar::ToolbarMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    int i = KeyIndexOfCommand((UINT)wParam);
    switch (msg) {
    case TB_ENABLEBUTTON:
    case TB_SETSTATE: {
        if (i == kNone) return FALSE;
        BYTE& state = m_keys[(size_t)i].state;
        BYTE next = msg == TB_SETSTATE ? (BYTE)LOWORD(lParam)
                                       : (BYTE)(LOWORD(lParam) ? state | TBSTATE_ENABLED : state & ~TBSTATE_ENABLED);
        if (next != state) {
            state = next;
            InvalidatePart(i);
        }
        return TRUE;
    }
    case TB_ISBUTTONENABLED:
        return i != kNone && m_keys[(size_t)i].Enabled();
    case TB_GETSTATE:
        return i == kNone ? -1 : m_keys[(size_t)i].state;
    case TB_BUTTONCOUNT:
        return (LRESULT)m_keys.size();
    case TB_GETBUTTON: {
        auto* button = reinterpret_cast<TBBUTTON*>(lParam);
        if (!button || wParam >= m_keys.size()) return FALSE;
        const SoftKey& key = m_keys[wParam];
        *button = TBBUTTON{};
        button->iBitmap = I_IMAGENONE;
        button->idCommand = (int)key.command;
        button->fsState = key.state;
        button->fsStyle = (BYTE)key.style;
        return TRUE;
    }
    case SHCMBM_GETMENU:
        return (LRESULT)m_menu;
    case SHCMBM_GETSUBMENU: {
        int k = KeyIndexOfCommand((UINT)lParam);
        if (k == kNone || !m_menu || m_keys[(size_t)k].subMenu == NOMENU) return 0;
        return (LRESULT)GetSubMenu(m_menu, (int)m_keys[(size_t)k].subMenu);
    }
    default:
        return 0;
    }
}

// Stylus on the bar:
//   state     event                         next      action
//   idle      down on an enabled menu key   idle      its popup opens at once; the same press may slide
//                                                     to an entry and lift there (the menu's own loop)
//   idle      down on an enabled key/button tracking  capture, draw pressed
//   tracking  move off / back on            tracking  draw released / pressed
//   tracking  up on the same part           idle      key: its command; button: panel up/down
//   tracking  up elsewhere, lost capture    idle      nothing
LRESULT MenuBar::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        int part = HitTest(pt);
        if (part == kNone || (part != kSipButton && !m_keys[(size_t)part].Enabled())) return 0;
        if (part != kSipButton && m_keys[(size_t)part].OpensPopup()) {
            PressKey(part);
            return 0;
        }
        m_tracked = part;
        m_pressed = true;
        SetCapture(m_hwnd);
        InvalidatePart(part);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_tracked != kNone) {
            bool on = HitTest(pt) == m_tracked;
            if (on != m_pressed) {
                m_pressed = on;
                InvalidatePart(m_tracked);
            }
        }
        return 0;
    case WM_LBUTTONUP: {
        if (m_tracked == kNone) return 0;
        int part = m_tracked;
        bool fire = HitTest(pt) == part;
        m_tracked = kNone;
        m_pressed = false;
        if (GetCapture() == m_hwnd) ReleaseCapture();
        InvalidatePart(part);
        if (!fire) return 0;
        if (part == kSipButton) {
            if (Shell* s = Shell::Current()) s->SetSip(!s->SipUp());
        } else {
            PressKey(part);
        }
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (m_tracked != kNone && (HWND)lParam != m_hwnd) {
            InvalidatePart(m_tracked);
            m_tracked = kNone;
            m_pressed = false;
        }
        return 0;
    case TB_ENABLEBUTTON:
    case TB_ISBUTTONENABLED:
    case TB_SETSTATE:
    case TB_GETSTATE:
    case TB_GETBUTTON:
    case TB_BUTTONCOUNT:
    case SHCMBM_GETMENU:
    case SHCMBM_GETSUBMENU:
        return ToolbarMessage(msg, wParam, lParam);
    default:
        return ShellWindow::WndProc(msg, wParam, lParam);
    }
}

void MenuBar::PaintSipButton(HDC dc, SolidRects& fills, const RECT& rc) {
    Shell* shell = Shell::Current();
    bool down = (m_tracked == kSipButton && m_pressed);
    bool up = shell && shell->SipUp();
    if (down) fills.Add(rc, kPressedFace);
    // The pressed background must be on the DC before the picture goes over it; painted later, it
    // would cover the keyboard.
    fills.Flush();
    // A small keyboard: a framed block with two rows of keys and a space bar, kept as a picture for each
    // look it has.
    int w = ScaleX(20), h = ScaleY(13);
    int left = (rc.left + rc.right - w) / 2, top = (rc.top + rc.bottom - h) / 2;
    // Holds everything the drawing below depends on: size, resolution and the two states. A new
    // input to the drawing needs a place here, or an outdated picture could be reused.
    const ShellPicture::Key key{w, h, plat::gdi::DisplayDpiX(), plat::gdi::DisplayDpiY(), down, up};
    m_keyboard.Draw(dc, left, top, key, [&](HDC mem) {
        COLORREF ink = down ? kPressedText : kBarText;
        // While the panel is up the face and key colours trade places, so the button shows its
        // state without being pressed.
        COLORREF face = down ? kPressedFace : (up ? kBarText : kKeyFace);
        COLORREF keys = down ? kPressedText : (up ? kKeyFace : kBarText);
        SolidRects picture(mem);
        // The block's 1-pixel frame in ink around its face.
        picture.Add(RECT{0, 0, w, h}, ink);
        picture.Add(RECT{1, 1, w - 1, h - 1}, face);
        int kw = ScaleX(2), kh = ScaleY(2);
        // Five keys leave six gaps. With a 20-pixel block and 2-pixel keys the gap is (20 - 10) /
        // 6 = 1, so the columns start at 1, 4, 7, 10 and 13.
        int gapX = (w - 5 * kw) / 6;
        for (int row = 0; row < 2; ++row) {
            int y = ScaleY(2) + row * (kh + ScaleY(1));
            for (int col = 0; col < 5; ++col) {
                int x = gapX + col * (kw + gapX);
                picture.Add(RECT{x, y, x + kw, y + kh}, keys);
            }
        }
        // With a height of 13 the space bar covers rows 9 to 10, under key rows that start at 2
        // and 5.
        int sy = h - ScaleY(2) - kh;
        picture.Add(RECT{ScaleX(5), sy, w - ScaleX(5), sy + kh}, keys);
    });
}

void MenuBar::Paint(HDC dc, const RECT& client) {
    FillSolid(dc, client, m_face);
    if (!m_keys.empty()) {
        // Key faces and labels lie below the top line, apart from the input-panel button.
        HFONT font = CreateShellFont(9, true);
        for (size_t i = 0; i < m_keys.size(); ++i) {
            const SoftKey& key = m_keys[i];
            RECT rc = KeyRect((int)i);
            rc.top += ScaleY(1);
            // A key is also drawn down while its popup is open, when the stylus is no longer
            // tracked.
            bool down = ((int)i == m_tracked && m_pressed) || (int)i == m_popupKey;
            if (down) FillSolid(dc, rc, kPressedFace);
            // The pressed colour takes precedence over the enabled one, and a disabled key is
            // grey.
            BandText(dc, rc, key.label, font, down ? kPressedText : key.Enabled() ? kBarText : kGrayText);
        }
        DeleteObject(font);
    }
    // The top line, the button's separators and its keyboard: small fills, painted together.
    SolidRects fills(dc);
    fills.Add(RECT{client.left, client.top, client.right, client.top + ScaleY(1)}, kBarLine);
    if (m_sipButton) {
        // Uses the rectangle passed in, so the separators fit the area being painted.
        RECT sip = SipButtonRect(client);
        sip.top += ScaleY(1);
        int inset = ScaleY(4);
        fills.Add(RECT{sip.left, sip.top + inset, sip.left + 1, sip.bottom - inset}, kBarLine);
        fills.Add(RECT{sip.right - 1, sip.top + inset, sip.right, sip.bottom - inset}, kBarLine);
        // One pixel less on each side keeps the pressed fill off the separators.
        PaintSipButton(dc, fills, RECT{sip.left + 1, sip.top, sip.right - 1, sip.bottom});
    }
}

void MenuBar::OnDestroyed() {
    if (m_menu) DestroyMenu(m_menu);
    // Cleared so that a later menu request answers 0 and not a destroyed handle.
    m_menu = nullptr;
    if (Shell* s = Shell::Current()) s->RemoveBar(this);
}

}  // namespace plat::shell
