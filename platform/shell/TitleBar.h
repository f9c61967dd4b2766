// TitleBar: the band at the top of the screen with the front window's title and, for dialogs that
// ask for it, the round OK button that sends the dialog WM_COMMAND IDOK.
#pragma once

#include <string>

#include "shell/ShellPicture.h"
#include "shell/ShellWindow.h"

namespace plat::shell {

class TitleBar : public ShellWindow {
public:
    static constexpr LPCWSTR kClassName = u"ShellTitleBar";

    // Creates the bar at the top of the screen, shown.
    static TitleBar* Create();

    // What the bar shows for the window in front; repaints when it changed.
    void SetContent(HWND target, const std::u16string& title, bool okButton);
    const std::u16string& Title() const { return m_title; }
    bool HasOkButton() const { return m_ok; }
    HWND Target() const { return m_target; }
    // The OK button on the screen (empty when hidden).
    RECT OkButtonScreenRect() const;

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;
    void OnDestroyed() override;

private:
    RECT OkButtonRect() const;  // client coordinates
    RECT OkButtonRect(const RECT& client) const;

    HWND m_target = nullptr;
    std::u16string m_title;
    bool m_ok = false;
    bool m_pressed = false;   // stylus went down on the OK button and is still on it
    bool m_tracking = false;  // stylus went down on the OK button and is not up yet
    ShellPicture m_okPicture;
};

}  // namespace plat::shell
