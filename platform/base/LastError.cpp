// The calling code's last error (GetLastError / SetLastError), shared by every layer.
#include "base/wintypes.h"

namespace {
DWORD g_lastError = 0;
}

DWORD WINAPI GetLastError() { return g_lastError; }
void WINAPI SetLastError(DWORD e) { g_lastError = e; }
