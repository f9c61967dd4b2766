#include "shell/Shell.h"

#include <algorithm>

#include "shell/InputPanel.h"
#include "shell/MenuBar.h"
#include "shell/ShellProbe.h"
#include "shell/ShellMetrics.h"
#include "shell/TitleBar.h"
#include "shell/aygshell.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/shellnotify.h"

namespace plat::shell {

namespace {

Shell* g_shell = nullptr;

constexpr LPCWSTR kPropOk = u"plat.shell.ok";           // 1 shown, 2 hidden by SHDoneButton
constexpr LPCWSTR kPropFullScreen = u"plat.shell.full";  // SHIDIF_* sizing flags | kFullScreenSet
constexpr ULONG_PTR kOkShown = 1, kOkHidden = 2;
constexpr ULONG_PTR kFullScreenSet = 0x80000000u;

void NotifyFromWindowSystem() {
    if (g_shell) g_shell->ScheduleRefresh();
}

// Windows that never count as "the window in front" for the bars: the shell's own and the
// no-activate popups (menus, drop-downs) that open over an application window.
bool IsAppWindow(HWND h) {
    if (!h || !IsWindow(h) || plat::win::IsShellWindow(h)) return false;
    return (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0;
}

}  // namespace

Shell* Shell::Current() { return g_shell; }

Shell* Shell::Start() {
    if (g_shell) return g_shell;
    if (!plat::win::DeviceBooted()) return nullptr;
    g_shell = new Shell();
    if (!g_shell->CreateWindows()) {
        // Whatever was made goes with the device; nothing of it is used.
        Shell* s = g_shell;
        g_shell = nullptr;
        for (ShellWindow* w : {(ShellWindow*)s->m_titleBar, (ShellWindow*)s->m_panel, (ShellWindow*)s->m_defaultBar})
            if (w && w->Handle()) DestroyWindow(w->Handle());
        delete s;
        return nullptr;
    }
    RegisterShellProbe();
    plat::win::SetWorkArea(g_shell->WorkArea());
    plat::win::SetShellNotifier(&NotifyFromWindowSystem);
    g_shell->Refresh();
    return g_shell;
}

bool Shell::CreateWindows() {
    m_titleBar = TitleBar::Create();
    m_defaultBar = m_titleBar ? MenuBar::CreateDefault() : nullptr;
    m_panel = m_defaultBar ? InputPanel::Create() : nullptr;
    if (!m_panel) return false;
    m_bars.push_back(m_defaultBar);
    RegisterHotKey(TitleBarWindow(), kHotKeySoftKey1, 0, VK_TSOFT1);
    RegisterHotKey(TitleBarWindow(), kHotKeySoftKey2, 0, VK_TSOFT2);
    return true;
}

void Shell::PressSoftKey(int i) {
    if (EndMenu()) return;
    if (m_refreshPending) Refresh();  // the bar of the window in front now
    if (m_shownBar) m_shownBar->PressKey(i);
}

HWND Shell::TitleBarWindow() const { return m_titleBar ? m_titleBar->Handle() : nullptr; }
HWND Shell::InputPanelWindow() const { return m_panel ? m_panel->Handle() : nullptr; }

void Shell::TitleBarGone() {
    // The device is going down: the shell ends with its title bar. Windows still alive lose their
    // link to it (their own destruction finds no shell).
    m_titleBar = nullptr;
    if (g_shell == this) g_shell = nullptr;
    plat::win::SetShellNotifier(nullptr);
    delete this;
}

void Shell::PanelGone() { m_panel = nullptr; }

RECT Shell::WorkArea() const { return WorkAreaFor(m_sipUp); }

void Shell::SetSip(bool up) {
    m_sipDownPending = false;
    if (up == m_sipUp) return;
    m_sipUp = up;
    if (m_panel) m_panel->SetVisible(up);
    for (MenuBar* bar : m_bars) bar->SipChanged();
    plat::win::SetWorkArea(WorkArea());
    // Full-screen dialogs resize themselves around the panel when they pass this on to
    // SHHandleWMSettingChange; windows that do not keep their place.
    std::vector<HWND> tops;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
        if (!plat::win::IsShellWindow(h)) tops.push_back(h);
    for (HWND h : tops)
        if (IsWindow(h)) SendMessageW(h, WM_SETTINGCHANGE, SPI_SETSIPINFO, 0);
}

void Shell::RequestSipDown() {
    if (!m_sipUp || m_sipDownPending) return;
    m_sipDownPending = true;
    PostMessageW(TitleBarWindow(), kMsgSipDown, 0, 0);
}

void Shell::ApplyPendingSipDown() {
    if (m_sipDownPending) SetSip(false);
}

void Shell::AddBar(MenuBar* bar) {
    if (std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end()) m_bars.push_back(bar);
    ScheduleRefresh();
}

void Shell::RemoveBar(MenuBar* bar) {
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), bar), m_bars.end());
    if (bar == m_defaultBar) m_defaultBar = nullptr;
    if (bar == m_shownBar) {
        m_shownBar = nullptr;
        ScheduleRefresh();
    }
}

MenuBar* Shell::BarOf(HWND owner) const {
    if (!owner) return nullptr;
    for (MenuBar* bar : m_bars)
        if (bar != m_defaultBar && bar->TopOwner() == owner) return bar;
    return nullptr;
}

HWND Shell::AppForeground() {
    HWND fg = GetForegroundWindow();
    if (IsAppWindow(fg)) m_lastForeground = fg;
    else if (!IsWindow(m_lastForeground) || !IsWindowVisible(m_lastForeground)) m_lastForeground = nullptr;
    return m_lastForeground;
}

void Shell::ShowBar(MenuBar* bar) {
    // Hide first, then show, so that two bars are never on screen together.
    for (MenuBar* b : m_bars)
        if (b != bar) b->SetVisible(false);
    if (bar) bar->SetVisible(true);
    m_shownBar = bar;
}

void Shell::Refresh() {
    m_refreshPending = false;
    HWND fg = AppForeground();
    // The bar of the window in front, else of its owners (a message box or the keypad over a dialog
    // leaves the dialog's bar), else the shell's empty bar.
    MenuBar* bar = nullptr;
    for (HWND w = fg; w && !bar; w = GetWindow(w, GW_OWNER)) bar = BarOf(w);
    if (!bar) bar = m_defaultBar;
    if (bar != m_shownBar) ShowBar(bar);
    if (m_titleBar) {
        std::u16string title;
        if (fg) {
            WCHAR buf[256];
            int n = GetWindowTextW(fg, buf, 256);
            title.assign(buf, (size_t)std::max(n, 0));
        }
        m_titleBar->SetContent(fg, title, fg && WantsOkButton(fg));
    }
}

void Shell::ScheduleRefresh() {
    if (m_refreshPending || !TitleBarWindow()) return;
    m_refreshPending = true;
    PostMessageW(TitleBarWindow(), kMsgRefresh, 0, 0);
}

bool Shell::WantsOkButton(HWND hwnd) {
    ULONG_PTR ok = (ULONG_PTR)GetPropW(hwnd, kPropOk);
    if (ok == kOkHidden) return false;
    return ok == kOkShown || (GetWindowLongW(hwnd, GWL_EXSTYLE) & (LONG)WS_EX_CAPTIONOKBTN) != 0;
}

void Shell::SetOkButton(HWND hwnd, bool show) {
    SetPropW(hwnd, kPropOk, (HANDLE)(show ? kOkShown : kOkHidden));
    if (g_shell) g_shell->ScheduleRefresh();
}

void Shell::SetFullScreenFlags(HWND hwnd, DWORD flags) {
    if (flags)
        SetPropW(hwnd, kPropFullScreen, (HANDLE)(kFullScreenSet | flags));
    else
        RemovePropW(hwnd, kPropFullScreen);
}

DWORD Shell::FullScreenFlags(HWND hwnd) {
    return (DWORD)((ULONG_PTR)GetPropW(hwnd, kPropFullScreen) & ~kFullScreenSet);
}

RECT Shell::FullScreenRect(DWORD flags) const {
    RECT rc = WorkArea();
    // Without a soft-key bar the window also takes the bar's band (the panel, when up, stays clear).
    if ((flags & SHIDIF_FULLSCREENNOMENUBAR) && !m_sipUp) rc.bottom = ScreenHeight();
    return rc;
}

}  // namespace plat::shell
