// What hosts and tests ask of the shell beyond the public API: start-up, state queries, timing and
// the single-instance switch.
#pragma once

#include "shell/aygshell.h"

namespace plat::shell {

// Time the stylus must stay still for a tap-and-hold (SHRG_LONGDELAY waits kLongHoldMs).
constexpr DWORD kHoldMs = 500;
constexpr DWORD kLongHoldMs = 1000;
// Moving further than this (96-DPI pixels, scaled) on either axis cancels a tap-and-hold.
constexpr int kHoldSlop = 5;

// Creates the shell's windows on the booted device (title bar, default soft-key bar, input panel)
// and sets the work area. Every shell call that needs them does this itself; a host may call it
// at start so that the bars show before the application creates its first window.
void StartShell();
// True once StartShell ran on the current device.
bool ShellRunning();

// Input panel state and the work area left for applications (screen coordinates).
bool IsSipUp();
RECT WorkArea();

// Shell windows (null before StartShell).
HWND TitleBarWindow();
HWND InputPanelWindow();
// The soft-key bar on screen now.
HWND ShownMenuBar();

// Rechecks which window is in front and updates the title bar and the soft-key bar. The shell does
// this after its own calls and when the window system reports activation or text changes.
void RefreshShell();

// Single instance: off unless the desktop host switches it on before the application starts
// (headless runs are each their own device and never look for other processes).
void SetSingleInstanceEnabled(bool enabled);
bool SingleInstanceEnabled();
// The listening socket of the running first instance (-1 when none); a host may poll it in its idle
// wait and call ServeInstanceRequests when it is readable. The shell also polls it by a timer.
int InstanceListenFd();
void ServeInstanceRequests();
// Stops serving (removes the socket).
void StopSingleInstance();
// Called when a later start asks this instance to come to the front, after the window system made
// its window active: the desktop host raises its display window. Null removes it.
void SetRaiseHandler(void (*raise)());

}  // namespace plat::shell
