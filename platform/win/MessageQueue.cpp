// The message queue and loops: sending, posting, getting and peeking, dispatching and translating keys.
//
// GetMessageW/PeekMessageW take, in this order: posted messages and input (input is routed to its window
// when taken, so capture set by an earlier message applies), WM_QUIT, WM_PAINT for a window with an
// invalid region (after its WM_NCPAINT), then WM_TIMER for a due timer. GetMessageW with nothing to take
// presents the framebuffer and asks the host to idle until input or the next timer.
#include <map>

#include "win/WinState.h"
#include "win/family.h"

namespace plat::win {

namespace {
// CallProc's body, inline in SendMessageW (every notification a control sends goes through it).
inline LRESULT CallLive(WinState& s, Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (!w->proc) return 0;
    // The procedure may destroy its own window, yet w is still passed to Unlock afterwards, so
    // Lock and Unlock must stay paired around the call.
    Lock(w);
    ++s.sendDepth;
    LRESULT r = w->proc(w->handle, msg, wp, lp);
    --s.sendDepth;
    Unlock(w);
    return r;
}
}  // namespace

LRESULT CallProc(Window* w, UINT msg, WPARAM wp, LPARAM lp) { return w ? CallLive(S(), w, msg, wp, lp) : 0; }

// Fills in the header even when nothing is sent, so hdr must not be null. The result is 0 without
// a parent, with send false, or when the parent's handle is no longer in the window table.
LRESULT NotifyParent(HWND h, NMHDR* hdr, UINT code, bool send) {
    WinState& s = S();
    Window* w = s.windows.find(h);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    Window* parent = w ? w->parentOrOwner() : nullptr;
    // Going through int sign-extends a negative control id: -1 fills every bit of the UINT_PTR. A
    // window that is not a child reports id 0.
    const UINT_PTR id = w && w->isChild() ? static_cast<UINT_PTR>(static_cast<int>(w->id)) : 0;
    hdr->hwndFrom = h;
    hdr->idFrom = id;
    hdr->code = code;
    if (!parent || !parent->handle || !send) return 0;
    Window* target = s.windows.find(parent->handle);
    if (!target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return CallLive(s, target, WM_NOTIFY, id, reinterpret_cast<LPARAM>(hdr));
}

void PostEntry(const QueueEntry& e, bool front) {
    if (front)
        S().queue.push_front(e);
    else
        S().queue.push_back(e);
}

uint64_t NowMs() { return CurrentHost()->Now(); }
// Keeps the low 32 bits, which wrap after about 49.7 days of milliseconds. Compare such times by
// unsigned subtraction, as the double-click test does; timers are compared with the full NowMs
// value.
DWORD Now32() { return static_cast<DWORD>(NowMs()); }

namespace {

bool InRange(UINT m, UINT lo, UINT hi) { return (lo == 0 && hi == 0) || (m >= lo && m <= hi); }

bool WindowMatches(HWND target, HWND filter) {
    if (!filter) return true;
    // A filter of -1 selects the messages posted without a window.
    if (filter == reinterpret_cast<HWND>(-1)) return target == nullptr;
    return target == filter || IsChild(filter, target);
}

// WM_PAINT is made up on demand and not queued. The window's update region stays set until
// BeginPaint or a validate call clears it, so a window that does neither is reported again.
bool TakePaint(MSG* out, HWND filter) {
    // Each WM_NCPAINT can change the tree or leave its window with nothing more to paint, so the
    // search starts over after it. The bound ends the loop if a handler keeps marking frames
    // dirty.
    for (int guard = 0; guard < 10000; ++guard) {
        HWND h = FindWindowToPaint();
        if (!h) return false;
        Window* w = FromHandleQuiet(h);
        if (filter && !WindowMatches(h, filter)) return false;
        if (w->ncDirty) {
            // Cleared before the call, so that a frame marked dirty by the handler itself is not
            // lost.
            w->ncDirty = false;
            CallProc(w, WM_NCPAINT, 1, 0);
            continue;
        }
        *out = MSG{h, WM_PAINT, 0, 0, Now32(), S().stylusPos};
        return true;
    }
    return false;
}

}  // namespace

// Takes and routes nothing. Input still waiting counts as work even if routing later finds no
// window for it and discards it.
bool HasPendingWork() {
    WinState& s = S();
    if (!s.queue.empty() || s.quitPosted) return true;
    if (FindWindowToPaint()) return true;
    return NextTimerDue() <= NowMs();
}

bool PumpPending(int* quitCode) {
    MSG m;
    bool quit = false;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            quit = true;
            if (quitCode) *quitCode = static_cast<int>(m.wParam);
            // Taking WM_QUIT cleared quitPosted, so the loop goes on and drains what remains, such
            // as paints and due timers. quitCode is written only when a quit was seen.
            continue;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    // Painting hides the caret through MakeDc, so it is brought back once the queue is drained.
    CaretRestore();
    return quit;
}

}  // namespace plat::win

using namespace plat::win;

LRESULT WINAPI SendMessageW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (h == HWND_BROADCAST) {
        // A handler may create or destroy top-level windows, which changes the desktop's child
        // list. The handles are therefore copied first and looked up again before each call,
        // skipping windows that are gone.
        std::vector<HWND> tops;
        for (Window* t : S().desktop->children) tops.push_back(t->handle);
        for (HWND t : tops)
            if (Window* w = FromHandleQuiet(t)) CallProc(w, msg, wp, lp);
        return 0;
    }
    Window* w = FromHandle(h);
    if (!w) return 0;
    return CallLive(S(), w, msg, wp, lp);
}

BOOL WINAPI SendNotifyMessageW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // Checked up front because a 0 from SendMessageW could be either a failure or the procedure's
    // own answer. The message is delivered before this returns.
    if (h != HWND_BROADCAST && !FromHandle(h)) return FALSE;
    SendMessageW(h, msg, wp, lp);
    return TRUE;
}

LRESULT WINAPI CallWindowProcW(WNDPROC prev, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (!prev) return 0;
    // prev is called even when h names no live window; the lock is then simply left out.
    Window* w = FromHandleQuiet(h);
    if (w) Lock(w);
    LRESULT r = prev(h, msg, wp, lp);
    if (w) Unlock(w);
    return r;
}

BOOL WINAPI PostMessageW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (h == HWND_BROADCAST) {
        // Posting only appends to the queue and runs no window procedure, so the child list can be
        // walked directly here.
        for (Window* t : S().desktop->children) PostMessageW(t->handle, msg, wp, lp);
        return TRUE;
    }
    if (h && !FromHandle(h)) return FALSE;
    QueueEntry e;
    e.kind = QueueEntry::Posted;
    e.msg = MSG{h, msg, wp, lp, Now32(), S().stylusPos};
    PostEntry(e);
    return TRUE;
}

void WINAPI PostQuitMessage(int code) {
    // Quit is a flag rather than a queue entry, so messages already waiting come out first. A
    // second call before it is taken replaces the code.
    S().quitPosted = true;
    S().quitCode = code;
}

BOOL WINAPI PeekMessageW(LPMSG out, HWND filter, UINT lo, UINT hi, UINT remove) {
    WinState& s = S();
    if (!out || !s.booted) return FALSE;
    bool take = (remove & PM_REMOVE) != 0;
    for (auto it = s.queue.begin(); it != s.queue.end();) {
        // Routing updates the key state, stylus position and double-click record, so it must
        // happen once per entry. The routed mark keeps an entry that was only peeked at, or
        // filtered out, from being routed again.
        if (it->kind != QueueEntry::Posted && !it->routed) {
            if (!RouteInput(*it)) {
                it = s.queue.erase(it);
                continue;
            }
        }
        const MSG& m = it->msg;
        if (WindowMatches(m.hwnd, filter) && InRange(m.message, lo, hi)) {
            *out = m;
            s.lastMessageTime = m.time;
            s.lastMessagePos = m.pt;
            // m refers into the queue entry, so everything needed from it has been copied before
            // the erase.
            if (take) s.queue.erase(it);
            return TRUE;
        }
        ++it;
    }
    // The quit flag is reported whatever the window and range filters are, and stays set when the
    // caller only peeks.
    if (s.quitPosted) {
        *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(s.quitCode), 0, Now32(), s.stylusPos};
        if (take) s.quitPosted = false;
        return TRUE;
    }
    if (InRange(WM_PAINT, lo, hi) && TakePaint(out, filter)) return TRUE;
    if (InRange(WM_TIMER, lo, hi)) {
        if (take ? TakeDueTimer(out, filter) : false) return TRUE;
        if (!take) {
            MSG probe;
            // Peeking without removing must not reschedule: look only.
            for (const Timer& t : s.timers)
                if (t.due <= NowMs() && WindowMatches(t.hwnd, filter)) {
                    probe = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), Now32(), s.stylusPos};
                    *out = probe;
                    return TRUE;
                }
        }
    }
    return FALSE;
}

BOOL WINAPI GetMessageW(LPMSG out, HWND filter, UINT lo, UINT hi) {
    if (!out) return -1;
    // Idle may return with nothing that passes the filter, so the queue is looked at again after
    // every wait.
    for (;;) {
        if (PeekMessageW(out, filter, lo, hi, PM_REMOVE)) return out->message != WM_QUIT;
        WaitMessage();
    }
}

BOOL WINAPI WaitMessage() {
    Host* host = CurrentHost();
    CaretRestore();
    // Taking the rectangle also resets it, so it has to be presented now or those pixels would not
    // reach the host.
    RECT d = TakeDirtyRect();
    if (d.right > d.left && d.bottom > d.top) host->Present(S().screen, d);
    host->Idle(NextTimerDue());
    return TRUE;
}

LRESULT WINAPI DispatchMessageW(const MSG* m) {
    if (!m) return 0;
    // A timer with a callback carries it in lParam and is called directly, even with a null
    // window. With lParam 0 the message goes on to the window procedure.
    if (m->message == WM_TIMER && m->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(m->lParam);
        proc(m->hwnd, WM_TIMER, m->wParam, Now32());
        return 0;
    }
    if (!m->hwnd) return 0;
    Window* w = FromHandle(m->hwnd);
    if (!w) return 0;
    return CallProc(w, m->message, m->wParam, m->lParam);
}

namespace {

// Character a key produces on a US keyboard with these modifiers, or 0.
WCHAR KeyCharWith(UINT vk, bool shift, bool ctrl, bool caps) {
    if (vk >= 'A' && vk <= 'Z') {
        // Control with a letter gives codes 1 to 26, whatever Shift and Caps Lock are: C is 67 -
        // 65 + 1 = 3.
        if (ctrl) return static_cast<WCHAR>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other. With neither or both, A gives 65 + 32 = 97, a
        // small a.
        return static_cast<WCHAR>((shift != caps) ? vk : vk + 32);
    }
    if (ctrl) {
        if (vk == VK_RETURN) return 10;
        if (vk == VK_BACK) return 127;
        return 0;
    }
    if (vk >= '0' && vk <= '9') {
        // Indexed by digit, starting at 0: key 2 with Shift picks the at sign.
        static const char16_t shifted[] = u")!@#$%^&*(";
        return shift ? shifted[vk - '0'] : static_cast<WCHAR>(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<WCHAR>(u'0' + (vk - VK_NUMPAD0));
    switch (vk) {
    case VK_SPACE: return u' ';
    case VK_RETURN: return u'\r';
    case VK_BACK: return 8;
    case VK_TAB: return u'\t';
    case VK_ESCAPE: return 27;
    case VK_MULTIPLY: return u'*';
    case VK_ADD: return u'+';
    case VK_SUBTRACT: return u'-';
    case VK_DECIMAL: return u'.';
    case VK_DIVIDE: return u'/';
    case VK_OEM_1: return shift ? u':' : u';';
    case VK_OEM_PLUS: return shift ? u'+' : u'=';
    case VK_OEM_COMMA: return shift ? u'<' : u',';
    case VK_OEM_MINUS: return shift ? u'_' : u'-';
    case VK_OEM_PERIOD: return shift ? u'>' : u'.';
    case VK_OEM_2: return shift ? u'?' : u'/';
    case VK_OEM_3: return shift ? u'~' : u'`';
    case VK_OEM_4: return shift ? u'{' : u'[';
    case VK_OEM_5: return shift ? u'|' : u'\\';
    case VK_OEM_6: return shift ? u'}' : u']';
    case VK_OEM_7: return shift ? u'"' : u'\'';
    default: return 0;
    }
}

// Character a key produces with the current modifier state, or 0.
WCHAR KeyChar(UINT vk) {
    const BYTE* ks = S().keyState;
    // Bit 0x80 means held down; bit 0x01 is the toggle that flips on each new press, which is what
    // counts for Caps Lock.
    return KeyCharWith(vk, (ks[VK_SHIFT] & 0x80) != 0, (ks[VK_CONTROL] & 0x80) != 0, (ks[VK_CAPITAL] & 0x01) != 0);
}

}  // namespace

SHORT WINAPI VkKeyScanW(WCHAR ch) {
    // The main keyboard's key first, unshifted before shifted; the numeric pad is not searched.
    for (UINT vk = 1; vk < 0xFF; ++vk) {
        // Without this skip, a plus sign would be found at VK_ADD (0x6B) before VK_OEM_PLUS
        // (0xBB). It now gives 0x1BB, where 0x100 stands for Shift.
        if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) continue;
        if (KeyCharWith(vk, false, false, false) == ch) return static_cast<SHORT>(vk);
        if (KeyCharWith(vk, true, false, false) == ch) return static_cast<SHORT>(vk | 0x100);
    }
    return -1;
}

BOOL WINAPI TranslateMessage(const MSG* m) {
    if (!m || (m->message != WM_KEYDOWN && m->message != WM_SYSKEYDOWN)) return FALSE;
    WCHAR ch = KeyChar(static_cast<UINT>(m->wParam));
    if (!ch) return FALSE;
    QueueEntry e;
    e.kind = QueueEntry::Posted;
    e.msg = MSG{m->hwnd, m->message == WM_KEYDOWN ? static_cast<UINT>(WM_CHAR) : static_cast<UINT>(WM_SYSCHAR), ch,
                m->lParam, m->time, m->pt};
    // Goes to the front so the character is read before keys already waiting behind the one just
    // taken; at the back, fast typing would deliver it after later key messages.
    PostEntry(e, true);
    return TRUE;
}

DWORD WINAPI GetQueueStatus(UINT flags) {
    WinState& s = S();
    DWORD st = 0;
    for (const QueueEntry& e : s.queue) {
        switch (e.kind) {
        case QueueEntry::Posted: st |= QS_POSTMESSAGE; break;
        case QueueEntry::KeyDown:
        case QueueEntry::KeyUp:
        case QueueEntry::Char: st |= QS_KEY; break;
        case QueueEntry::StylusMove: st |= QS_MOUSEMOVE; break;
        default: st |= QS_MOUSEBUTTON; break;
        }
    }
    if (FindWindowToPaint()) st |= QS_PAINT;
    if (NextTimerDue() <= NowMs()) st |= QS_TIMER;
    st &= flags;
    // No record is kept of what an earlier call reported, so the low word (new) and high word
    // (present) hold the same bits.
    return MAKELONG(st, st);
}

DWORD WINAPI GetMessagePos() {
    POINT p = S().lastMessagePos;
    // Each coordinate is cut to 16 bits, x in the low word. An x of -1 becomes 0xFFFF, so callers
    // must read the halves as signed.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

LONG WINAPI GetMessageTime() { return static_cast<LONG>(S().lastMessageTime); }
BOOL WINAPI InSendMessage() { return FALSE; }

UINT WINAPI RegisterWindowMessageW(LPCWSTR name) {
    static std::map<std::u16string, UINT> names;
    if (!name || !*name) return 0;
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    // Names are never removed, so the map's size is the next free offset: the third distinct name
    // gets 0xC002, and a repeated name gets its first id back.
    UINT id = 0xC000 + static_cast<UINT>(names.size());
    names[name] = id;
    return id;
}
