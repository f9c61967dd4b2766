// The single-instance service behind SHActivatePreviousInstance.
#include <unistd.h>

#include <climits>
#include <string>

#include "shell/InstanceChannel.h"
#include "shell/Shell.h"
#include "shell/shellhost.h"
#include "win/probe.h"

namespace plat::shell {

namespace {

bool g_enabled = false;
void (*g_raise)() = nullptr;

InstanceChannel& Channel() {
    static InstanceChannel channel;  // closed (socket removed) at exit
    return channel;
}

std::string ExecutablePath(LPCWSTR exePath) {
    std::string path = exePath ? plat::win::Utf8(exePath) : std::string();
    if (!path.empty() && path[0] == '/') return path;
    // A bare module name does not tell executables apart: use the running binary.
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return std::string(buf, (size_t)n);
    return path;
}

bool IsCandidate(HWND h) {
    return IsWindowVisible(h) && !plat::win::IsShellWindow(h) &&
           (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0;
}

// The window to bring forward: the one in front, else the front-most visible top-level window;
// a disabled window (its modal dialog open) gives way to the enabled window it owns.
bool BringMainWindowToFront() {
    HWND target = Shell::Current() ? Shell::Current()->AppForeground() : nullptr;
    if (!target)
        for (HWND h = GetTopWindow(nullptr); h && !target; h = GetWindow(h, GW_HWNDNEXT))
            if (IsCandidate(h)) target = h;
    if (!target) return false;
    if (!IsWindowEnabled(target))
        for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT))
            if (IsCandidate(h) && IsWindowEnabled(h) && GetWindow(h, GW_OWNER) == target) {
                target = h;
                break;
            }
    SetForegroundWindow(target);
    if (g_raise) g_raise();
    return true;
}

}  // namespace

void SetSingleInstanceEnabled(bool enabled) { g_enabled = enabled; }
bool SingleInstanceEnabled() { return g_enabled; }
int InstanceListenFd() { return Channel().ListenFd(); }
void ServeInstanceRequests() { Channel().ServePending(&BringMainWindowToFront); }
void SetRaiseHandler(void (*raise)()) { g_raise = raise; }

void StopSingleInstance() {
    if (Shell* s = Shell::Current()) KillTimer(s->TitleBarWindow(), Shell::kTimerInstance);
    Channel().Close();
}

}  // namespace plat::shell

BOOL WINAPI SHActivatePreviousInstance(LPCWSTR exePath) {
    using namespace plat::shell;
    if (!g_enabled) return FALSE;
    switch (Channel().Start(ExecutablePath(exePath))) {
    case InstanceChannel::Outcome::Activated:
        return TRUE;
    case InstanceChannel::Outcome::First:
        // Requests are answered from the GUI thread: by a timer of the shell, and sooner by a host
        // that polls InstanceListenFd() in its idle wait.
        if (Shell* s = Shell::Start()) SetTimer(s->TitleBarWindow(), Shell::kTimerInstance, 100, nullptr);
        return FALSE;
    default:
        return FALSE;
    }
}
