// A small program for the single-instance test: started twice on the same executable, the second
// start must bring the first one's window to the front and end with status 0.
//
//   instance_probe first [WINDOW_DELAY_MS]   becomes the first instance, prints "ready", creates its
//                                            window after the delay, and exits 0 once a later start
//                                            activated it ("activated" on stdout), 1 after 20 s.
//   instance_probe second                    exits 0 when it activated a running instance, else 1.
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/aygshell.h"
#include "shell/shellhost.h"
#include "win/host.h"

namespace {

bool g_raised = false;
void OnRaise() { g_raised = true; }

LRESULT CALLBACK ProbeProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }

HWND CreateProbeWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = u"InstanceProbe";
    RegisterClassW(&wc);
    // Shown without activation: only the later start's request makes it the active window.
    HWND h = CreateWindowExW(0, u"InstanceProbe", u"Probe", WS_POPUP, 0, 26, 240, 268, nullptr, nullptr, nullptr,
                             nullptr);
    ShowWindow(h, SW_SHOWNOACTIVATE);
    return h;
}

int RunFirst(int windowDelayMs) {
    if (SHActivatePreviousInstance(nullptr)) {
        std::puts("not first");
        return 2;
    }
    plat::shell::SetRaiseHandler(&OnRaise);
    std::puts("ready");
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    HWND main = nullptr;
    for (;;) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (ms > 20000) return 1;
        if (!main && ms >= windowDelayMs) main = CreateProbeWindow();
        pollfd p{plat::shell::InstanceListenFd(), POLLIN, 0};
        if (poll(&p, 1, 20) > 0) plat::shell::ServeInstanceRequests();
        plat::win::PumpPending();
        if (g_raised && main && GetForegroundWindow() == main) {
            std::puts("activated");
            std::fflush(stdout);
            return 0;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    plat::win::BootDevice(plat::win::DeviceConfig{});
    plat::shell::SetSingleInstanceEnabled(true);
    if (std::strcmp(argv[1], "first") == 0) return RunFirst(argc > 2 ? std::atoi(argv[2]) : 0);
    if (std::strcmp(argv[1], "second") == 0) return SHActivatePreviousInstance(nullptr) ? 0 : 1;
    return 2;
}
