// Timers on the host clock: WM_TIMER is generated when the queue is otherwise empty and a timer is due.
#include <algorithm>

#include "win/WinState.h"

namespace plat::win {

void KillTimersOf(HWND h) {
    auto& t = S().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [h](const Timer& x) { return x.hwnd == h && h; }), t.end());
}

bool TakeDueTimer(MSG* out, HWND filter) {
    WinState& s = S();
    uint64_t now = NowMs();
    Timer* best = nullptr;
    for (Timer& t : s.timers) {
        if (t.due > now) continue;
        if (filter && t.hwnd != filter && !IsChild(filter, t.hwnd)) continue;
        if (!best || t.due < best->due) best = &t;
    }
    if (!best) return false;
    best->due = now + std::max<UINT>(best->elapse, 1);
    *out = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), static_cast<DWORD>(now),
               s.stylusPos};
    return true;
}

uint64_t NextTimerDue() {
    uint64_t due = Host::kNoDeadline;
    for (const Timer& t : S().timers) due = std::min(due, t.due);
    return due;
}

uint64_t NextTimerDeadline() { return NextTimerDue(); }

}  // namespace plat::win

using namespace plat::win;

UINT_PTR WINAPI SetTimer(HWND h, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    WinState& s = S();
    if (h && !FromHandle(h)) return 0;
    elapse = std::max<UINT>(elapse, 1);
    uint64_t due = NowMs() + elapse;
    if (h) {
        for (Timer& t : s.timers)
            if (t.hwnd == h && t.id == id) {
                t.elapse = elapse;
                t.due = due;
                t.proc = proc;
                return id ? id : 1;
            }
        s.timers.push_back(Timer{h, id, elapse, due, proc});
        return id ? id : 1;
    }
    // Thread timers get an id of their own unless an existing one is being reset.
    for (Timer& t : s.timers)
        if (!t.hwnd && t.id == id && id) {
            t.elapse = elapse;
            t.due = due;
            t.proc = proc;
            return id;
        }
    UINT_PTR nid = s.nextThreadTimerId++;
    s.timers.push_back(Timer{nullptr, nid, elapse, due, proc});
    return nid;
}

BOOL WINAPI KillTimer(HWND h, UINT_PTR id) {
    auto& t = S().timers;
    auto it = std::find_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == h && x.id == id; });
    if (it == t.end()) return FALSE;
    t.erase(it);
    // A WM_TIMER already taken but not yet dispatched is harmless; none is queued.
    return TRUE;
}
