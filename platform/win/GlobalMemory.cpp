// Global and local memory handles: each handle owns one heap block; locking returns its address.
// Also the module handle and Sleep.
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#include "win/WinState.h"

namespace {

// Keeps a table from handle to heap block. GlobalAlloc enters a zeroed block, and the lock,
// unlock, size and free calls find it again by handle. An unknown handle sets
// ERROR_INVALID_HANDLE, except in GlobalSize, which just returns 0. The Local functions forward to
// the Global ones, so both share one table.
struct Block {
    void* data;
    SIZE_T size;
    int locks;
};

std::unordered_map<HGLOBAL, Block>& Blocks() {
    static std::unordered_map<HGLOBAL, Block> blocks;
    return blocks;
}

uintptr_t g_nextHandle = 0x70000;

}  // namespace

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    // A request for 0 bytes still allocates one byte, so null means out of memory; GlobalSize
    // reports 0 for it.
    void* p = std::calloc(bytes ? bytes : 1, 1);
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    (void)flags;  // blocks are always zeroed and addressed through their handle
    auto h = reinterpret_cast<HGLOBAL>(g_nextHandle);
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
    // FALSE means either a count of 0 or a bad handle; clearing the last error lets the caller
    // tell them apart.
    SetLastError(ERROR_SUCCESS);
    return it->second.locks > 0;
}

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

HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) { return GlobalAlloc(flags, bytes); }
HLOCAL WINAPI LocalFree(HLOCAL h) { return GlobalFree(h); }

HMODULE WINAPI GetModuleHandleW(LPCWSTR) { return reinterpret_cast<HMODULE>(0x400000); }

void WINAPI Sleep(DWORD) {}
