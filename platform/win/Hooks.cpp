// Message filter hooks: the WH_MSGFILTER chain that modal loops consult before they handle a
// message themselves. The newest hook is called first; CallNextHookEx goes on to the one before it.
#include <algorithm>
#include <vector>

#include "win/WinState.h"

namespace plat::win {
namespace {

struct Hook {
    HHOOK handle;
    HOOKPROC proc;
};

struct HookState {
    std::vector<Hook> chain;  // oldest first
    uintptr_t nextHandle = 1;
};

HookState& H() {
    static HookState h;
    return h;
}

// The chain's entry of hhk, or the chain's end.
std::vector<Hook>::iterator Find(HHOOK hhk) {
    std::vector<Hook>& c = H().chain;
    return std::find_if(c.begin(), c.end(), [hhk](const Hook& h) { return h.handle == hhk; });
}

// The hook installed before hhk, or null at the end of the chain.
const Hook* Before(HHOOK hhk) {
    auto it = Find(hhk);
    if (it == H().chain.end() || it == H().chain.begin()) return nullptr;
    return &*(it - 1);
}

}  // namespace
}  // namespace plat::win

using namespace plat::win;

HHOOK WINAPI SetWindowsHookExW(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD) {
    if (idHook != WH_MSGFILTER || !lpfn) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HHOOK h = reinterpret_cast<HHOOK>(H().nextHandle++);
    H().chain.push_back(Hook{h, lpfn});
    return h;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
    auto it = Find(hhk);
    if (it == H().chain.end()) return FALSE;
    H().chain.erase(it);
    return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
    const Hook* next = Before(hhk);
    if (!next) return 0;
    HOOKPROC proc = next->proc;
    return proc(nCode, wParam, lParam);
}

BOOL WINAPI CallMsgFilterW(LPMSG lpMsg, int nCode) {
    if (!lpMsg || H().chain.empty()) return FALSE;
    HOOKPROC proc = H().chain.back().proc;
    return proc(nCode, 0, reinterpret_cast<LPARAM>(lpMsg)) != 0;
}
