// Kernel services the window system provides: global/local memory handles, tick count, time, module handle.
#pragma once

#include "base/wintypes.h"

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

// Memory blocks addressed by handle. A handle stays valid until freed; locking returns its data.
HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
LPVOID WINAPI GlobalLock(HGLOBAL hMem);
BOOL WINAPI GlobalUnlock(HGLOBAL hMem);
HGLOBAL WINAPI GlobalFree(HGLOBAL hMem);
SIZE_T WINAPI GlobalSize(HGLOBAL hMem);
HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes);
HLOCAL WINAPI LocalFree(HLOCAL hMem);

// Milliseconds of the host clock (virtual when headless).
DWORD WINAPI GetTickCount();
// The device's date and time, local and UTC. Booting sets the clock from the host's wall clock;
// setting it (TRUE on success; FALSE with ERROR_INVALID_PARAMETER for an invalid date or time, the
// day of the week is not looked at) moves it, and it runs on with the host's clock from there.
void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime);
void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime);
BOOL WINAPI SetLocalTime(const SYSTEMTIME* lpSystemTime);
BOOL WINAPI SetSystemTime(const SYSTEMTIME* lpSystemTime);
// The process's one module; any name gives the same handle.
HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName);
void WINAPI Sleep(DWORD dwMilliseconds);
