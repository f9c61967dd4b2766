// MenuBar: a soft-key bar at the bottom of the screen, owned by one window: the left and right soft
// keys built from a menu-bar resource, and the input-panel button between them.
#pragma once

#include <string>
#include <vector>

#include "shell/ShellPicture.h"
#include "shell/ShellWindow.h"
#include "shell/aygshell.h"

namespace plat::shell {

class SolidRects;

class MenuBar : public ShellWindow {
public:
    static constexpr LPCWSTR kClassName = u"ShellMenuBar";

    struct SoftKey {
        UINT command = 0;
        BYTE state = TBSTATE_ENABLED;
        WORD style = 0;
        UINT subMenu = NOMENU;  // popup index in the bar's menu
        std::u16string label;

        bool Enabled() const { return (state & TBSTATE_ENABLED) != 0; }
        bool OpensPopup() const { return (style & TBSTYLE_DROPDOWN) != 0 && subMenu != NOMENU; }
    };

    // Builds a bar for info.hwndParent from the resource (or empty with SHCMBF_EMPTYBAR), hidden.
    // Null on failure with the error code in *error.
    static MenuBar* Create(const SHMENUBARINFO& info, DWORD* error);
    // The shell's own empty bar for windows without a bar.
    static MenuBar* CreateDefault();

    HWND Owner() const { return m_owner; }        // receives the commands
    HWND TopOwner() const { return m_topOwner; }  // its top-level window, whose bar this is
    const std::vector<SoftKey>& Keys() const { return m_keys; }
    HMENU Menu() const { return m_menu; }
    void SetVisible(bool visible) { Show(visible); }

    // Screen rectangles of key i (0 left, 1 right) and of the input-panel button (empty if none).
    RECT KeyScreenRect(int i) const;
    RECT SipButtonScreenRect() const;
    // The input panel went up or down: the button shows it.
    void SipChanged();

    // Acts as a tap on key i (the stylus, or the key's hardware button): posts its command to the
    // owner or opens its popup above the bar. A disabled key does nothing.
    void PressKey(int i);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;
    void OnDestroyed() override;

private:
    static constexpr int kSipButton = 100;
    static constexpr int kNone = -1;

    MenuBar() = default;
    bool Build(const SHMENUBARINFO& info, DWORD* error);
    bool BuildFromMenuBarResource(HINSTANCE inst, UINT id, DWORD* error);
    bool BuildFromMenu(HINSTANCE inst, UINT id, DWORD* error);

    RECT KeyRect(int i) const;  // client coordinates
    RECT SipButtonRect() const;
    RECT SipButtonRect(const RECT& client) const;
    int HitTest(POINT pt) const;
    void InvalidatePart(int part);
    int KeyIndexOfCommand(UINT command) const;
    LRESULT ToolbarMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // Adds the button's pressed face to fills, paints them and then the keyboard picture.
    void PaintSipButton(HDC dc, SolidRects& fills, const RECT& rc);

    HWND m_owner = nullptr;
    HWND m_topOwner = nullptr;
    std::vector<SoftKey> m_keys;
    HMENU m_menu = nullptr;
    bool m_sipButton = true;
    COLORREF m_face;
    int m_tracked = kNone;   // part the stylus went down on
    bool m_pressed = false;  // the stylus is still on that part
    int m_popupKey = kNone;  // key whose popup is open
    ShellPicture m_keyboard;  // the input-panel button's keyboard
};

}  // namespace plat::shell
