// The headless test device.
#include "host/HeadlessDevice.h"

#include <cstdio>
#include <cstdlib>

#include "host/Dump.h"
#include "host/HeadlessHost.h"
#include "host/KeyNames.h"
#include "host/Png.h"
#include "win/host.h"

namespace plat::host {

// Boots a screen on a host with a virtual clock and turns a test's calls into injected input. The
// input methods inject their events and then go through Pump, so the program's handlers have run
// by the time the call returns. Time moves when Advance sets the host's clock, and the screen is
// read straight from the framebuffer. The host is set before the device boots and is deleted only
// after shutdown.
HeadlessDevice::HeadlessDevice(int width, int height, int dpi) : host_(new HeadlessHost) {
    // Runs when the host idles with no step queued; returning instead would leave a nested loop
    // waiting forever.
    host_->SetStarved([](uint64_t) {
        std::fprintf(stderr, "HeadlessDevice: a loop waits for input and no OnIdle action is queued\n");
        std::abort();
    });
    plat::win::SetHost(host_);
    plat::win::DeviceConfig cfg;
    cfg.width = width;
    cfg.height = height;
    cfg.dpi = dpi;
    plat::win::BootDevice(cfg);
}

HeadlessDevice::~HeadlessDevice() {
    plat::win::ShutdownDevice();
    plat::win::SetHost(nullptr);
    delete host_;
}

bool HeadlessDevice::Pump() {
    int code = 0;
    if (plat::win::PumpPending(&code)) {
        // Callers such as Advance and Tap drop the false result, so the stored code is what
        // remains of a quit seen there.
        quitCode_ = code;
        return false;
    }
    return true;
}

void HeadlessDevice::Advance(uint64_t ms) {
    uint64_t target = host_->Now() + ms;
    // Work already pending runs at the old time first, as it may set timers that fall due before
    // the target.
    Pump();
    // Step from timer to timer so each fires at its time.
    for (int guard = 0; guard < 1000000; ++guard) {
        uint64_t next = plat::win::NextTimerDeadline();
        // From 100, Advance(500) gives target 600: timers at 350 and 600 fire, one at 700 stays
        // pending.
        if (next == plat::win::Host::kNoDeadline || next > target) break;
        host_->SetNow(next);
        Pump();
    }
    host_->SetNow(target);
    Pump();
}

uint64_t HeadlessDevice::Now() const { return host_->Now(); }

void HeadlessDevice::Down(int x, int y) {
    plat::win::InjectStylusDown(x, y);
    Pump();
}

void HeadlessDevice::Move(int x, int y) {
    plat::win::InjectStylusMove(x, y);
    Pump();
}

void HeadlessDevice::Up(int x, int y) {
    plat::win::InjectStylusUp(x, y);
    Pump();
}

void HeadlessDevice::Tap(int x, int y) {
    Down(x, y);
    Up(x, y);
}

void HeadlessDevice::Key(UINT vk, int repeat) {
    plat::win::InjectKeyDown(vk, repeat);
    plat::win::InjectKeyUp(vk);
    Pump();
}

bool HeadlessDevice::Key(const std::string& name, int repeat) {
    KeyChord k;
    if (!ParseKeyChord(name, &k)) return false;
    for (UINT m : k.modifiers) plat::win::InjectKeyDown(m, 1);
    plat::win::InjectKeyDown(k.vk, repeat);
    plat::win::InjectKeyUp(k.vk);
    // Modifiers are released in reverse order, after the main key, which alone repeats.
    for (auto it = k.modifiers.rbegin(); it != k.modifiers.rend(); ++it) plat::win::InjectKeyUp(*it);
    Pump();
    return true;
}

void HeadlessDevice::Char(WCHAR ch) {
    plat::win::InjectChar(ch);
    Pump();
}

void HeadlessDevice::Type(const std::u16string& text) {
    // Characters outside the BMP arrive as two surrogate units.
    for (char16_t c : text) plat::win::InjectChar(c);
    Pump();
}

void HeadlessDevice::OnIdle(std::function<void()> action) { host_->Queue(std::move(action)); }

uint32_t HeadlessDevice::Pixel(int x, int y) const {
    const plat::gdi::Surface& s = Screen();
    // Off-screen points read as 0, the same as black.
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return s.row(y)[x] & 0xFFFFFFu;
}

const plat::gdi::Surface& HeadlessDevice::Screen() const { return *plat::win::Framebuffer(); }
std::string HeadlessDevice::Dump() const { return ComposeDump(); }
bool HeadlessDevice::Screenshot(const std::string& path) const { return WritePng(path, Screen()); }
int HeadlessDevice::Width() const { return plat::win::CurrentDevice().width; }
int HeadlessDevice::Height() const { return plat::win::CurrentDevice().height; }
int HeadlessDevice::Dpi() const { return plat::win::CurrentDevice().dpi; }

}  // namespace plat::host
