// Global and local memory handles: each handle owns one heap block; locking returns its address.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <unordered_map>

#include "win/WinState.h"

namespace {

struct Block {
    void* data;
    // The size as requested, which may be 0 although at least one byte is allocated.
    SIZE_T size;
    int locks;
};

std::unordered_map<HGLOBAL, Block>& Blocks() {
    // Built on first use, so allocations made by static initialisers elsewhere find a ready table.
    static std::unordered_map<HGLOBAL, Block> blocks;
    return blocks;
}

uintptr_t g_nextHandle = 0x70000;

}  // namespace

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    // A request for 0 bytes still allocates one, so null means only that memory ran out.
    void* p = std::calloc(bytes ? bytes : 1, 1);
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    (void)flags;  // blocks are always zeroed and addressed through their handle
    auto h = reinterpret_cast<HGLOBAL>(g_nextHandle);
    // Handles are not reused after a free, so a stale one fails the lookup instead of reaching a
    // newer block.
    g_nextHandle += 8;
    Blocks()[h] = Block{p, bytes, 0};
    return h;
}

LPVOID WINAPI GlobalLock(HGLOBAL h) {
    auto it = Blocks().find(h);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Blocks never move, so the address is the same for each lock; the count only feeds
    // GlobalUnlock's result.
    ++it->second.locks;
    return it->second.data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL h) {
    auto it = Blocks().find(h);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (it->second.locks > 0) --it->second.locks;
    // FALSE has two meanings, told apart by the error code. Going from 2 locks to 1 returns TRUE;
    // from 1 to 0 returns FALSE with ERROR_SUCCESS; an unknown handle returns FALSE with
    // ERROR_INVALID_HANDLE.
    SetLastError(ERROR_SUCCESS);
    return it->second.locks > 0;
}

// Null means success, and the handle itself comes back on failure. Locks are not checked, so
// addresses from GlobalLock end here.
HGLOBAL WINAPI GlobalFree(HGLOBAL h) {
    auto it = Blocks().find(h);
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return h;
    }
    std::free(it->second.data);
    Blocks().erase(it);
    return nullptr;
}

SIZE_T WINAPI GlobalSize(HGLOBAL h) {
    auto it = Blocks().find(h);
    return it == Blocks().end() ? 0 : it->second.size;
}

// Local and global handles share one table, so either family of calls accepts the other's.
HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) { return GlobalAlloc(flags, bytes); }
HLOCAL WINAPI LocalFree(HLOCAL h) { return GlobalFree(h); }

DWORD WINAPI GetTickCount() { return plat::win::Now32(); }

namespace {
void FillTime(SYSTEMTIME* st, bool local) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    if (local)
        localtime_r(&t, &tm);
    else
        gmtime_r(&t, &tm);
    // Seconds and milliseconds come from the same clock reading, so they cannot disagree; 12345678
    // ms leaves 678.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    *st = SYSTEMTIME{static_cast<WORD>(tm.tm_year + 1900), static_cast<WORD>(tm.tm_mon + 1),
                     static_cast<WORD>(tm.tm_wday), static_cast<WORD>(tm.tm_mday), static_cast<WORD>(tm.tm_hour),
                     static_cast<WORD>(tm.tm_min), static_cast<WORD>(tm.tm_sec), static_cast<WORD>(ms)};
}
}  // namespace

void WINAPI GetLocalTime(LPSYSTEMTIME st) {
    if (!st) return;
    if (plat::win::S().fixedTime) {
        *st = plat::win::S().fixedLocalTime;
        return;
    }
    FillTime(st, true);
}

void WINAPI GetSystemTime(LPSYSTEMTIME st) {
    if (!st) return;
    if (plat::win::S().fixedTime) {
        *st = plat::win::S().fixedLocalTime;
        return;
    }
    FillTime(st, false);
}

void plat::win::SetFixedLocalTime(const SYSTEMTIME* st) {
    // Null switches back to the real clock.
    S().fixedTime = st != nullptr;
    if (st) S().fixedLocalTime = *st;
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR) { return reinterpret_cast<HMODULE>(0x400000); }

// Returns at once and advances no clock.
void WINAPI Sleep(DWORD) {}
