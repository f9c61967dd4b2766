// Shell: the shell's state on the booted device (its windows, the input panel state, the soft-key
// bars and which one shows, the work area).
#pragma once

#include <vector>

#include "win/winuser.h"

namespace plat::shell {

class InputPanel;
class MenuBar;
class TitleBar;

class Shell {
public:
    // Messages the shell posts to its title bar window to run work once the current call is done.
    static constexpr UINT kMsgRefresh = WM_APP + 0x5301;
    static constexpr UINT kMsgSipDown = WM_APP + 0x5302;
    // Timers of the title bar window.
    static constexpr UINT_PTR kTimerGesture = 0x5301;
    static constexpr UINT_PTR kTimerInstance = 0x5302;
    // Hot keys of the title bar window: the soft keys' hardware buttons.
    static constexpr int kHotKeySoftKey1 = 0x5301;
    static constexpr int kHotKeySoftKey2 = 0x5302;

    // The running shell, or null before Start (or after its windows went with the device).
    static Shell* Current();
    // The running shell; creates its windows first when needed. Null when no device is booted.
    static Shell* Start();

    HWND TitleBarWindow() const;
    HWND InputPanelWindow() const;
    InputPanel* Panel() const { return m_panel; }

    // Input panel. SetSip acts at once; RequestSipDown lowers the panel once the current messages
    // are handled, unless an up request comes first (so moving between two text fields does not
    // make the panel flicker).
    bool SipUp() const { return m_sipUp; }
    void SetSip(bool up);
    void RequestSipDown();
    void ApplyPendingSipDown();
    RECT WorkArea() const;

    // Soft-key bars: one per owner window, plus the shell's own empty bar for windows without one.
    void AddBar(MenuBar* bar);
    void RemoveBar(MenuBar* bar);
    MenuBar* BarOf(HWND owner) const;
    MenuBar* ShownBar() const { return m_shownBar; }
    // The hardware button of soft key i (0 left, 1 right): a tap on that key of the bar that shows;
    // while a menu is open it closes the menu, as a tap beside the menu does.
    void PressSoftKey(int i);

    // The application window in front (shell windows and no-activate popups skipped), or null.
    HWND AppForeground();
    // Shows the bar of the window in front and repaints the title bar when what it shows changed.
    void Refresh();
    // Refresh once the current messages are handled.
    void ScheduleRefresh();

    // The title bar's OK button: shown for dialogs that asked for it (SHInitDialog with the Done
    // button, SHDoneButton) or that carry WS_EX_CAPTIONOKBTN.
    static bool WantsOkButton(HWND hwnd);
    static void SetOkButton(HWND hwnd, bool show);

    // Full-screen placement recorded by SHInitDialog (SHIDIF_* sizing flags, 0 for none).
    static void SetFullScreenFlags(HWND hwnd, DWORD flags);
    static DWORD FullScreenFlags(HWND hwnd);
    // The rectangle a full-screen window with these flags takes now.
    RECT FullScreenRect(DWORD flags) const;

    // Called by the shell's windows when they are destroyed (device shutdown).
    void TitleBarGone();
    void PanelGone();

private:
    Shell() = default;
    ~Shell() = default;
    bool CreateWindows();
    void ShowBar(MenuBar* bar);

    TitleBar* m_titleBar = nullptr;
    InputPanel* m_panel = nullptr;
    MenuBar* m_defaultBar = nullptr;
    MenuBar* m_shownBar = nullptr;
    std::vector<MenuBar*> m_bars;
    bool m_sipUp = false;
    bool m_sipDownPending = false;
    bool m_refreshPending = false;
    HWND m_lastForeground = nullptr;
};

}  // namespace plat::shell
