// Internal state of the window system and the helpers its source files share.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gdi/Region.h"
#include "gdi/surface.h"
#include "win/Window.h"
#include "win/WindowTable.h"
#include "win/host.h"
#include "win/layout.h"
#include "win/winuser.h"

namespace plat::win {

using plat::gdi::Region;

// A queue entry: a posted message, or raw input still to be routed when it is taken.
struct QueueEntry {
    enum Kind { Posted, StylusDown, StylusMove, StylusUp, KeyDown, KeyUp, Char };
    Kind kind = Posted;
    MSG msg{};      // Posted (or input once routed)
    bool routed = false;
    int x = 0, y = 0;
    UINT vk = 0;
    int repeat = 1;
    WCHAR ch = 0;
    DWORD time = 0;
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    uint64_t due;
    TIMERPROC proc;
};

struct HotKey {
    HWND hwnd;
    int id;
    UINT modifiers;  // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN, MOD_KEYUP
    UINT vk;
};

struct WinState {
    DeviceConfig config;
    bool booted = false;
    std::unique_ptr<uint32_t[]> pixels;
    plat::gdi::Surface screen;
    RECT dirty{0, 0, 0, 0};

    WindowTable windows;  // live handles
    uintptr_t nextHandle = 0x10010;
    Window* desktop = nullptr;

    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;

    std::deque<QueueEntry> queue;
    bool quitPosted = false;
    int quitCode = 0;
    DWORD lastMessageTime = 0;
    POINT lastMessagePos{0, 0};
    int sendDepth = 0;

    std::vector<Timer> timers;
    UINT_PTR nextThreadTimerId = 1;

    // Stylus
    bool stylusDown = false;
    POINT stylusPos{0, 0};
    HWND lastDownWnd = nullptr;
    DWORD lastDownTime = 0;
    POINT lastDownPt{0, 0};
    bool lastDownWasDbl = false;

    // Scroll bar being operated with the stylus
    HWND sbWnd = nullptr;
    int sbBar = 0;
    int sbPart = 0;  // SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN or SB_THUMBTRACK
    int sbGrab = 0;  // stylus offset inside the thumb

    BYTE keyState[256] = {};  // bit 0x80 down, bit 0x01 toggled
    std::vector<HotKey> hotKeys;

    std::map<UINT, int> beeps;
    RECT workArea{0, 0, 0, 0};
    // The device clock: local time clockLocalMs (ms since 1970) at host time clockMark, running on the
    // host's clock from there; UTC is local time minus clockBiasMs.
    bool clockSet = false;
    int64_t clockLocalMs = 0;
    uint64_t clockMark = 0;
    int64_t clockBiasMs = 0;
};

// The state, made on first use (static initialisers of other modules may already call into the
// window system); the pointer is set from then on, so S() is one load in the callers.
extern WinState* g_state;
WinState& MakeState();
inline WinState& S() { return g_state ? *g_state : MakeState(); }

// --- Handles and the tree ---
// Live window or null, no error.
inline Window* FromHandleQuiet(HWND h) { return S().windows.find(h); }
// Live window or null (sets ERROR_INVALID_WINDOW_HANDLE).
inline Window* FromHandle(HWND h) {
    Window* w = S().windows.find(h);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}
inline void Lock(Window* w) { ++w->locks; }
void FreeWindow(Window* w);  // delete w, out of line: callers of Unlock stay small
// Frees a dead window once unlocked.
inline void Unlock(Window* w) {
    if (--w->locks == 0 && w->dead) FreeWindow(w);
}
void TreeChanged();
bool IsDescendant(const Window* ancestor, const Window* w);  // w == ancestor counts
Window* TopLevelOf(Window* w);        // the ancestor whose parent is the desktop
bool ReallyVisible(const Window* w);  // it and every ancestor have WS_VISIBLE
void UnlinkFromParent(Window* w);
void LinkToParent(Window* w, Window* parent, bool front);
void BringToFrontOfGroup(Window* w);  // z-order among siblings, keeping topmost windows in front

// --- Geometry (screen coordinates) ---
// The window taking the stylus at p (honours HTTRANSPARENT; *blocked when a disabled window is there).
Window* HitTestScreen(POINT p, int* ht, bool* blocked);
POINT ClientOrigin(const Window* w);  // screen position of the client area's top-left
RECT WindowRectScreen(const Window* w);
RECT ClientRectScreen(const Window* w);
RECT ClientRectLocal(const Window* w);  // client area in window coordinates (0,0 = window top-left)
int BorderWidth(const Window* w);
bool HasVScroll(const Window* w);
bool HasHScroll(const Window* w);

// --- Visible regions and invalidation ---
// The part of the window (client area, or the whole window) that paint may touch, in screen
// coordinates: clipped by every ancestor's client area, minus siblings in front at every level and
// minus the window's own visible children.
Region VisibleRegion(Window* w, bool wholeWindow);
void InvalidateWindowRegion(Window* w, const Region& clientRgn, bool erase);  // client coordinates
void InvalidateScreenArea(const Region& screenRgn);  // every window showing part of it repaints
void InvalidateWholeWindow(Window* w, bool withChildren);
bool NeedsPaint(const Window* w);
HWND FindWindowToPaint();
void MarkDirty(const RECT& screenRect);
HRGN MakeHrgn(const Region& r);
Region RegionFromHrgn(HRGN h);
void PaintNonClient(Window* w);  // default WM_NCPAINT: border and scroll bars

// --- Messages ---
LRESULT CallProc(Window* w, UINT msg, WPARAM wp, LPARAM lp);  // locks the window around the call
void PostEntry(const QueueEntry& e, bool front = false);
bool RouteInput(QueueEntry& e);  // resolves raw input into e.msg; false when it goes nowhere
DWORD Now32();
uint64_t NowMs();

// --- Focus, activation, capture ---
void FocusWindowDestroyed(Window* w);    // focus/capture/activation leave a window being hidden/destroyed
void ActivateTopLevel(Window* w, int how);  // WA_ACTIVE / WA_CLICKACTIVE
void ActivateNextAfter(Window* w);          // activation moves away from w (hidden or destroyed)
void ReleaseCaptureOf(Window* w);

// --- Keys ---
void DropHotKeysOf(HWND h);

// --- Clock ---
void ResetDeviceClock();  // back to the host's wall clock (boot)

// --- Timers ---
void KillTimersOf(HWND h);
bool TakeDueTimer(MSG* out, HWND filter);
uint64_t NextTimerDue();  // Host::kNoDeadline when none

// --- Scroll bars ---
bool ScrollBarHit(Window* w, POINT screenPt, int* bar);
void ScrollBarInput(Window* w, int bar, UINT msg, POINT screenPt);
void EndScrollBarTracking(HWND h);  // a bar of h held with the stylus lets go (SB_ENDSCROLL)

// --- Caret ---
void CaretHide();
void CaretRestore();
void CaretWindowGone(HWND h);

// --- Clipboard and memory ---
void ClipboardReset();
void SysColorsInit();

// Text helpers
std::u16string ToU16(LPCWSTR s);
int CopyText(const std::u16string& src, LPWSTR dst, int cch);  // like GetWindowText: returns copied length

}  // namespace plat::win
