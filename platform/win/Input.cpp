// Input injection and routing: stylus to the capture window or the window under the point (with
// double clicks for CS_DBLCLKS classes and scroll-bar handling), keys and characters to the focus window,
// hot keys to the window that registered them.
//
// Stylus down on window W at time t, point p (previous down: window W0, time t0, point p0, flag dbl):
//   W has CS_DBLCLKS, W == W0, t - t0 <= double-click time, |p - p0| within half the double-click
//   rectangle, and the previous down was not itself a double click  -> WM_LBUTTONDBLCLK
//   otherwise                                                       -> WM_LBUTTONDOWN
// A disabled window takes no stylus input: a disabled child passes the point to its parent, a disabled
// top-level window swallows it.
#include <cstdlib>

#include "win/WinState.h"
#include "win/WindowClass.h"

namespace plat::win {

namespace {

WPARAM MouseKeys(bool buttonDown) {
    const BYTE* ks = S().keyState;
    WPARAM k = buttonDown ? MK_LBUTTON : 0;
    if (ks[VK_SHIFT] & 0x80) k |= MK_SHIFT;
    if (ks[VK_CONTROL] & 0x80) k |= MK_CONTROL;
    return k;
}

void SetKey(UINT vk, bool down) {
    BYTE& k = S().keyState[vk & 0xFF];
    if (down && !(k & 0x80)) k ^= 0x01;
    k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

void SetKeyWithGeneric(UINT vk, bool down) {
    SetKey(vk, down);
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT: SetKey(VK_SHIFT, down); break;
    case VK_LCONTROL:
    case VK_RCONTROL: SetKey(VK_CONTROL, down); break;
    case VK_LMENU:
    case VK_RMENU: SetKey(VK_MENU, down); break;
    default: break;
    }
}

HWND KeyTarget() {
    WinState& s = S();
    if (FromHandleQuiet(s.focus)) return s.focus;
    if (FromHandleQuiet(s.active)) return s.active;
    return nullptr;
}

bool RouteStylus(QueueEntry& e) {
    WinState& s = S();
    POINT p{e.x, e.y};
    s.stylusPos = p;
    bool down = e.kind == QueueEntry::StylusDown;
    bool up = e.kind == QueueEntry::StylusUp;
    if (down) {
        s.stylusDown = true;
        SetKey(VK_LBUTTON, true);
    }
    if (up) {
        s.stylusDown = false;
        SetKey(VK_LBUTTON, false);
    }

    // A scroll bar being operated keeps the stylus until the release (a new stylus-down ends it).
    if (Window* sb = FromHandleQuiet(s.sbWnd)) {
        if (!down) {
            ScrollBarInput(sb, s.sbBar, up ? WM_LBUTTONUP : WM_MOUSEMOVE, p);
            return false;
        }
        EndScrollBarTracking(s.sbWnd);
    }

    Window* target = FromHandleQuiet(s.capture);
    int ht = HTCLIENT;
    if (!target) {
        bool blocked = false;
        target = HitTestScreen(p, &ht, &blocked);
        if (!target) return false;
    }
    if (down) {
        Window* top = TopLevelOf(target);
        if (top && top->handle != s.active && !top->shell && !top->disabledFlag() &&
            !(top->exStyle & WS_EX_NOACTIVATE)) {
            HWND th = target->handle;
            ActivateTopLevel(top, WA_CLICKACTIVE);
            if (!FromHandleQuiet(th)) return false;
        }
    }
    if (ht == HTVSCROLL || ht == HTHSCROLL) {
        if (down) ScrollBarInput(target, ht == HTVSCROLL ? SB_VERT : SB_HORZ, WM_LBUTTONDOWN, p);
        return false;
    }
    if (ht != HTCLIENT && !FromHandleQuiet(s.capture)) return false;

    UINT msg = down ? WM_LBUTTONDOWN : up ? WM_LBUTTONUP : WM_MOUSEMOVE;
    if (down) {
        int cx = GetSystemMetrics(SM_CXDOUBLECLK), cy = GetSystemMetrics(SM_CYDOUBLECLK);
        bool dbl = (target->cls->info().style & CS_DBLCLKS) && s.lastDownWnd == target->handle &&
                   !s.lastDownWasDbl && e.time - s.lastDownTime <= GetDoubleClickTime() &&
                   std::abs(p.x - s.lastDownPt.x) <= cx / 2 && std::abs(p.y - s.lastDownPt.y) <= cy / 2;
        if (dbl) msg = WM_LBUTTONDBLCLK;
        s.lastDownWasDbl = dbl;
        s.lastDownWnd = target->handle;
        s.lastDownTime = e.time;
        s.lastDownPt = p;
    }
    POINT o = ClientOrigin(target);
    e.msg = MSG{target->handle, msg, MouseKeys(s.stylusDown && !up),
                MAKELPARAM(static_cast<WORD>(p.x - o.x), static_cast<WORD>(p.y - o.y)), e.time, p};
    return true;
}

UINT HeldModifiers() {
    const BYTE* k = S().keyState;
    return ((k[VK_MENU] & 0x80) ? MOD_ALT : 0) | ((k[VK_CONTROL] & 0x80) ? MOD_CONTROL : 0) |
           ((k[VK_SHIFT] & 0x80) ? MOD_SHIFT : 0) | (((k[VK_LWIN] | k[VK_RWIN]) & 0x80) ? MOD_WIN : 0);
}

// A press (or, registered with MOD_KEYUP, a release) of a hot key becomes its WM_HOTKEY.
bool RouteHotKey(QueueEntry& e, bool down) {
    UINT mods = HeldModifiers();
    for (const HotKey& k : S().hotKeys) {
        if (k.vk != (e.vk & 0xFF) || (k.modifiers & ~(UINT)MOD_KEYUP) != mods) continue;
        if (!down && !(k.modifiers & MOD_KEYUP)) return false;
        e.msg = MSG{k.hwnd, WM_HOTKEY, (WPARAM)k.id, MAKELPARAM(mods | (down ? 0 : MOD_KEYUP), e.vk), e.time,
                    S().stylusPos};
        return true;
    }
    return false;
}

bool RouteKey(QueueEntry& e) {
    WinState& s = S();
    bool down = e.kind == QueueEntry::KeyDown;
    bool wasDown = (s.keyState[e.vk & 0xFF] & 0x80) != 0;
    SetKeyWithGeneric(e.vk, down);
    if (RouteHotKey(e, down)) return true;
    HWND t = KeyTarget();
    if (!t) return false;
    bool alt = (s.keyState[VK_MENU] & 0x80) != 0 || e.vk == VK_MENU;
    bool ctrl = (s.keyState[VK_CONTROL] & 0x80) != 0;
    bool sys = alt && !ctrl;
    UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    LPARAM lp = static_cast<LPARAM>(static_cast<DWORD>(down ? (e.repeat & 0xFFFF) : 1));
    if (alt) lp |= 1L << 29;
    if (!down || wasDown) lp |= 1L << 30;
    if (!down) lp |= static_cast<LPARAM>(0x80000000u);
    e.msg = MSG{t, msg, e.vk, lp, e.time, s.stylusPos};
    return true;
}

void Queue(QueueEntry::Kind k, int x, int y, UINT vk, int repeat, WCHAR ch) {
    QueueEntry e;
    e.kind = k;
    e.x = x;
    e.y = y;
    e.vk = vk;
    e.repeat = repeat < 1 ? 1 : repeat;
    e.ch = ch;
    e.time = Now32();
    PostEntry(e);
}

}  // namespace

bool RouteInput(QueueEntry& e) {
    bool ok = false;
    switch (e.kind) {
    case QueueEntry::StylusDown:
    case QueueEntry::StylusMove:
    case QueueEntry::StylusUp: ok = RouteStylus(e); break;
    case QueueEntry::KeyDown:
    case QueueEntry::KeyUp: ok = RouteKey(e); break;
    case QueueEntry::Char: {
        HWND t = KeyTarget();
        if (t) {
            e.msg = MSG{t, WM_CHAR, e.ch, 1, e.time, S().stylusPos};
            ok = true;
        }
        break;
    }
    default: return true;
    }
    e.routed = true;
    return ok;
}

void InjectStylusDown(int x, int y) { Queue(QueueEntry::StylusDown, x, y, 0, 1, 0); }
void InjectStylusMove(int x, int y) { Queue(QueueEntry::StylusMove, x, y, 0, 1, 0); }
void InjectStylusUp(int x, int y) { Queue(QueueEntry::StylusUp, x, y, 0, 1, 0); }
void InjectKeyDown(UINT vk, int repeat) { Queue(QueueEntry::KeyDown, 0, 0, vk, repeat, 0); }
void InjectKeyUp(UINT vk) { Queue(QueueEntry::KeyUp, 0, 0, vk, 1, 0); }
void InjectChar(WCHAR ch) { Queue(QueueEntry::Char, 0, 0, 0, 1, ch); }

}  // namespace plat::win

using namespace plat::win;

SHORT WINAPI GetKeyState(int vk) {
    BYTE k = S().keyState[vk & 0xFF];
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

void plat::win::DropHotKeysOf(HWND h) {
    auto& keys = S().hotKeys;
    std::erase_if(keys, [h](const HotKey& k) { return k.hwnd == h; });
}

namespace {
// Removes the hot key of this window and id; the number removed (0 or 1).
size_t DropHotKey(HWND hWnd, int id) {
    return std::erase_if(S().hotKeys, [&](const HotKey& k) { return k.hwnd == hWnd && k.id == id; });
}
}  // namespace

BOOL WINAPI RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk) {
    if (hWnd && !FromHandle(hWnd)) return FALSE;
    if ((fsModifiers & ~(UINT)(MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN | MOD_KEYUP)) || vk == 0 || vk > 0xFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    constexpr UINT kCombo = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;
    for (HotKey& k : S().hotKeys) {
        if (k.vk == vk && (k.modifiers & kCombo) == (fsModifiers & kCombo)) {
            SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
            return FALSE;
        }
    }
    // The same window and id again replaces the earlier key.
    DropHotKey(hWnd, id);
    S().hotKeys.push_back(HotKey{hWnd, id, fsModifiers, vk});
    return TRUE;
}

BOOL WINAPI UnregisterHotKey(HWND hWnd, int id) {
    if (DropHotKey(hWnd, id) == 0) {
        SetLastError(ERROR_HOTKEY_NOT_REGISTERED);
        return FALSE;
    }
    return TRUE;
}

SHORT WINAPI GetAsyncKeyState(int vk) {
    BYTE k = S().keyState[vk & 0xFF];
    return static_cast<SHORT>((k & 0x80) ? 0x8000 : 0);
}
