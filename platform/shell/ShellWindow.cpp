#include "shell/ShellWindow.h"

#include "gdi/wingdi.h"
#include "win/probe.h"

namespace plat::shell {

namespace {
// The object of a shell window. A property rather than the user-data slot, which belongs to
// whoever subclasses the window (the class library does so for soft-key bars).
constexpr LPCWSTR kPropObject = u"plat.shell.object";

ShellWindow* ObjectOf(HWND hwnd) { return static_cast<ShellWindow*>(GetPropW(hwnd, kPropObject)); }
}  // namespace

bool ShellWindow::EnsureClass(LPCWSTR className) {
    WNDCLASSW wc{};
    if (GetClassInfoW(GetModuleHandleW(nullptr), className, &wc)) return true;
    wc.lpfnWndProc = &ShellWindow::StaticProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    return RegisterClassW(&wc) != 0;
}

bool ShellWindow::CreateShellWindow(LPCWSTR className, const RECT& rc, HWND owner) {
    // Held like a running WndProc call, so that a creation failing after WM_NCCREATE leaves the
    // object to the caller, who deletes it when this returns false.
    ++m_depth;
    HWND h = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, className, u"",
                             WS_POPUP | WS_CLIPSIBLINGS, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                             owner, nullptr, GetModuleHandleW(nullptr), this);
    --m_depth;
    if (!h) return false;
    plat::win::SetShellWindow(h, true);
    return true;
}

RECT ShellWindow::ClientToScreenRect(RECT rc) const {
    MapWindowPoints(m_hwnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

void ShellWindow::Show(bool show) {
    if (!m_hwnd || (IsWindowVisible(m_hwnd) != FALSE) == show) return;
    SetWindowPos(m_hwnd, HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

ShellWindow* ShellWindow::FromHandle(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) return nullptr;
    return ObjectOf(hwnd);
}

LRESULT ShellWindow::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        return 1;  // Paint covers the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(m_hwnd, &ps);
        RECT client;
        GetClientRect(m_hwnd, &client);
        Paint(dc, client);
        EndPaint(m_hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(m_hwnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK ShellWindow::StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<ShellWindow*>(cs->lpCreateParams);
        self->m_hwnd = hwnd;
        SetPropW(hwnd, kPropObject, self);
    }
    ShellWindow* self = ObjectOf(hwnd);
    if (!self) return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        RemovePropW(hwnd, kPropObject);
        self->OnDestroyed();
        self->m_hwnd = nullptr;
        if (self->m_depth == 0)
            delete self;
        else
            self->m_deletePending = true;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    ++self->m_depth;
    LRESULT r = self->WndProc(msg, wParam, lParam);
    if (--self->m_depth == 0 && self->m_deletePending) delete self;
    return r;
}

}  // namespace plat::shell
