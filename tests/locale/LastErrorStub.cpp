// Thread-last-error for test programs built before the window module provides it.
#include "win/wintypes.h"

namespace {
DWORD g_lastError = 0;
}

DWORD WINAPI GetLastError() { return g_lastError; }
void WINAPI SetLastError(DWORD dwErrCode) { g_lastError = dwErrCode; }
