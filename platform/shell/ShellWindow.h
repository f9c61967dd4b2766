// ShellWindow: base of the shell's own windows (title bar, soft-key bars, input panel): a top-level,
// topmost window that never takes activation or focus, bound to its object.
#pragma once

#include "win/winuser.h"

namespace plat::shell {

class ShellWindow {
public:
    ShellWindow(const ShellWindow&) = delete;
    ShellWindow& operator=(const ShellWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    // The object behind a shell window, or null for any other window.
    static ShellWindow* FromHandle(HWND hwnd);

protected:
    ShellWindow() = default;
    virtual ~ShellWindow() = default;

    // Registers a class of the shell once per process (classes outlive device reboots).
    static bool EnsureClass(LPCWSTR className);
    // Creates the window hidden at rc (screen coordinates) and marks it as a shell window. On
    // failure the caller still owns (and deletes) the object.
    bool CreateShellWindow(LPCWSTR className, const RECT& rc, HWND owner);
    // Gives a newly made object its window: registers className and creates the window hidden at rc.
    // Returns the object, or null (having deleted it) when either fails.
    template <class T>
    static T* OpenShellWindow(T* object, LPCWSTR className, const RECT& rc, HWND owner) {
        if (EnsureClass(className) && object->CreateShellWindow(className, rc, owner)) return object;
        delete object;
        return nullptr;
    }
    // Shows or hides the window without activating anything.
    void Show(bool show);
    // A rectangle of the window's client area in screen coordinates.
    RECT ClientToScreenRect(RECT rc) const;

    virtual LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void Paint(HDC dc, const RECT& client) = 0;
    // The window is being destroyed; the object is deleted once no call of WndProc is running
    // (a handler that calls out, e.g. into a popup menu loop, finds m_hwnd null afterwards).
    virtual void OnDestroyed() {}

    HWND m_hwnd = nullptr;

private:
    int m_depth = 0;             // calls of WndProc in progress
    bool m_deletePending = false;

    static LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

}  // namespace plat::shell
