// The host the window system runs on (clock, idle wait, presentation, beep, clipboard bridge), device boot,
// and the input injection functions a host calls.
#pragma once

#include <cstdint>
#include <string>

#include "gdi/surface.h"
#include "win/winuser.h"

namespace plat::win {

// What the window system asks of the environment it runs in. One host is current at a time
// (SetHost); the headless host and the SDL desktop host in platform/host implement it.
class Host {
public:
    static constexpr uint64_t kNoDeadline = UINT64_MAX;

    virtual ~Host() = default;

    // Milliseconds since the host started: the wall clock on the desktop, a virtual clock headless.
    virtual uint64_t Now() = 0;

    // Called by GetMessageW/WaitMessage when the queue is empty and every paint is done. Returns once
    // input may have been injected or the clock reached deadline (a Now() value, or kNoDeadline when
    // no timer is pending). Returning early is harmless: the caller checks again.
    virtual void Idle(uint64_t deadline) = 0;

    // The framebuffer changed; dirty is the bounding box of what was drawn since the last call.
    virtual void Present(const plat::gdi::Surface& screen, const RECT& dirty) {}

    // MessageBeep was called (it is counted by the window system in any case).
    virtual void Beep(UINT type) {}

    // Clipboard bridge: a host with a system clipboard answers these; the default keeps the text in
    // the window system only.
    virtual bool HasClipboardBridge() { return false; }
    virtual bool ReadClipboardText(std::u16string& text) { return false; }
    virtual void WriteClipboardText(const std::u16string& text) {}
};

// Makes host current (null: the built-in fallback, a virtual clock that never waits).
void SetHost(Host* host);
Host* CurrentHost();

// ---------------------------------------------------------------------------------------------
// Device
// ---------------------------------------------------------------------------------------------
struct DeviceConfig {
    int width = 240;
    int height = 320;
    int dpi = 96;
};

// Creates the screen framebuffer (white), the desktop window, system colours and metrics for the
// configuration, and makes the framebuffer the graphics module's screen surface. Booting again
// first shuts the previous device down.
void BootDevice(const DeviceConfig& config);
// Destroys every window (with the usual messages), kills timers, empties queue and clipboard,
// resets focus, capture and beep counts, and frees the framebuffer. Window classes stay registered.
void ShutdownDevice();
bool DeviceBooted();
const DeviceConfig& CurrentDevice();
plat::gdi::Surface* Framebuffer();

// True while the queue holds messages or input, or a window needs painting.
bool HasPendingWork();
// Runs the posted-message/paint/timer cycle until the queue is empty and every window is painted,
// dispatching everything (including WM_QUIT, which it returns through *quitCode as true).
// Used by hosts and test fixtures that are not inside the application's own loop.
bool PumpPending(int* quitCode = nullptr);

// ---------------------------------------------------------------------------------------------
// Input injection (screen coordinates, device pixels). Events are queued with the host's Now()
// and routed when the application's loop takes them: the stylus to the capture window or the
// window under the point, keys and characters to the focus window.
// ---------------------------------------------------------------------------------------------
void InjectStylusDown(int x, int y);
void InjectStylusMove(int x, int y);
void InjectStylusUp(int x, int y);
// A key press with a repeat count (WM_KEYDOWN, or WM_SYSKEYDOWN while ALT is down) and its release.
void InjectKeyDown(UINT vk, int repeat = 1);
void InjectKeyUp(UINT vk);
// One WM_CHAR to the focus window.
void InjectChar(WCHAR ch);

// Beep counts by MessageBeep type value since boot, in ascending type order.
struct BeepCount {
    UINT type;
    int count;
};
int BeepCounts(BeepCount* out, int max);

// When the next timer falls due (a host clock value), or Host::kNoDeadline.
uint64_t NextTimerDeadline();

// The area of the framebuffer drawn since the last call (empty if nothing), cleared by the call.
RECT TakeDirtyRect();

// Work area reported by SystemParametersInfoW(SPI_GETWORKAREA); the shell sets it (default: the screen).
void SetWorkArea(const RECT& rc);

}  // namespace plat::win
