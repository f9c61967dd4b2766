// The current host, booting the device (framebuffer, desktop window, metrics) and shutting it down.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win/WinState.h"
#include "win/WindowClass.h"

namespace plat::win {
namespace {

// Used when no host was set: a virtual clock that jumps to the next timer instead of waiting.
class FallbackHost : public Host {
public:
    uint64_t Now() override { return now_; }
    void Idle(uint64_t deadline) override {
        // Without a deadline there is no timer to jump to, so a virtual clock could never move on;
        // stopping with a message replaces an endless loop.
        if (deadline == kNoDeadline) {
            std::fprintf(stderr, "window system: the program waits for input but no host provides any\n");
            std::abort();
        }
        // The clock never runs backwards: at 100, a deadline of 250 sets it to 250, while one of
        // 80 leaves it at 100.
        if (deadline > now_) now_ = deadline;
    }

private:
    uint64_t now_ = 0;
};

Host* g_host = nullptr;

LRESULT CALLBACK DesktopProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CLOSE) return 0;  // the desktop is never closed
    return DefWindowProcW(h, m, wp, lp);
}

}  // namespace

void SetHost(Host* host) { g_host = host; }

Host* CurrentHost() {
    static FallbackHost fallback;
    // The fallback is built on the first call and keeps its clock while another host is set, so
    // clearing the host resumes from the old virtual time.
    return g_host ? g_host : &fallback;
}

bool DeviceBooted() { return S().booted; }
const DeviceConfig& CurrentDevice() { return S().config; }
plat::gdi::Surface* Framebuffer() { return S().booted ? &S().screen : nullptr; }

void BootDevice(const DeviceConfig& config) {
    if (S().booted) ShutdownDevice();
    WinState& s = S();
    s.config = config;
    s.pixels.reset(new uint32_t[static_cast<size_t>(config.width) * static_cast<size_t>(config.height)]);
    std::fill_n(s.pixels.get(), static_cast<size_t>(config.width) * static_cast<size_t>(config.height), 0x00FFFFFFu);
    // The screen's rows may be reordered: a block moved up or down may move row pointers, not pixels.
    s.screen = plat::gdi::Surface(s.pixels.get(), config.width, config.height, config.width, true);
    plat::gdi::SetScreenSurface(&s.screen);
    plat::gdi::SetDisplayResolution(config.dpi, config.dpi);
    s.workArea = RECT{0, 0, config.width, config.height};
    s.booted = true;
    ResetDeviceClock();
    SysColorsInit();

    // The desktop: the root of the tree, covering the screen.
    auto* d = new Window;
    d->handle = reinterpret_cast<HWND>(s.nextHandle);
    s.nextHandle += 4;
    static WNDCLASSW dc{0, DesktopProc, 0, 0, nullptr, nullptr, nullptr,
                        reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BACKGROUND + 1)), nullptr, u"#32769"};
    if (!GetClassInfoW(nullptr, u"#32769", nullptr)) RegisterClassW(&dc);
    d->cls = WindowClass::Find(u"#32769");
    d->proc = DesktopProc;
    d->style = WS_VISIBLE | WS_CLIPCHILDREN;
    d->rect = RECT{0, 0, config.width, config.height};
    s.windows.add(d);
    s.desktop = d;
    TreeChanged();
}

void ShutdownDevice() {
    WinState& s = S();
    if (!s.booted) return;
    // Top-level windows go with the usual messages, front to back.
    for (int guard = 0; guard < 10000 && s.desktop && !s.desktop->children.empty(); ++guard)
        DestroyWindow(s.desktop->children.front()->handle);
    DestroyCaret();
    Window* d = s.desktop;
    s.windows.clear();
    s.desktop = nullptr;
    delete d;
    s.timers.clear();
    s.queue.clear();
    s.quitPosted = false;
    s.focus = s.active = s.capture = nullptr;
    s.lastDownWnd = nullptr;
    s.sbWnd = nullptr;
    s.stylusDown = false;
    std::memset(s.keyState, 0, sizeof s.keyState);
    s.hotKeys.clear();
    s.beeps.clear();
    ClipboardReset();
    plat::gdi::SetScreenSurface(nullptr);
    s.pixels.reset();
    s.screen = plat::gdi::Surface();
    s.dirty = RECT{0, 0, 0, 0};
    s.booted = false;
    TreeChanged();
}

}  // namespace plat::win
