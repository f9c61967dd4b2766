// ButtonControl: the button control ("Button"): push buttons, check boxes and radio buttons.
#pragma once

#include <string>

#include "controls/EditorWindow.h"

namespace plat::controls {

// Stylus on a push button:
//   idle --down--> pressed (capture) --up inside--> idle + BN_CLICKED
//   pressed --move out--> pressed, drawn raised --up outside--> idle, nothing sent
// Check boxes toggle on a click when automatic (BS_AUTOCHECKBOX, BS_AUTO3STATE,
// BS_AUTORADIOBUTTON); Space and Enter on a focused check box click it as well.
class ButtonControl : public EditorWindow<ButtonControl> {
public:
    explicit ButtonControl(HWND hwnd) : EditorWindow(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    // Registers "Button" with its dump line (button id=N rect=... text="..." pressed=.. checked=..)
    // and tap target.
    static void RegisterWindowClass();

    std::u16string Text() const;
    bool Pressed() const { return m_pressed && m_inside; }
    int Check() const { return m_check; }

private:
    DWORD Type() const;
    bool IsPush() const;
    void Click();
    void Paint();
    void SetPressed(bool pressed, bool inside);

    bool m_pressed = false;  // stylus went down on the button and is still down
    bool m_inside = false;   // ...and is over it
    int m_check = BST_UNCHECKED;
    bool m_focused = false;
};

}  // namespace plat::controls
