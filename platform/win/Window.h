// Window: the record behind an HWND (class, procedure, styles, geometry, tree links, text, paint state).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gdi/Region.h"
#include "win/winuser.h"

namespace plat::win {

class WindowClass;

// State of one standard scroll bar (WS_VSCROLL / WS_HSCROLL).
struct ScrollBarState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool disabled = false;
};

struct Window {
    HWND handle = nullptr;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // window rectangle in the parent's client coordinates (screen for top-level windows)
    Window* parent = nullptr;  // the desktop for top-level windows; null only for the desktop
    Window* owner = nullptr;   // top-level windows only
    std::vector<Window*> children;  // z-order, front first
    std::u16string text;
    UINT_PTR id = 0;  // control id of child windows; the menu handle value of top-level windows
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    std::vector<unsigned char> extra;  // cbWndExtra bytes
    std::vector<std::pair<std::u16string, HANDLE>> props;

    plat::gdi::Region update;  // invalid part of the client area, client coordinates
    bool erase = false;        // the update region wants WM_ERASEBKGND
    bool ncDirty = false;      // the frame (border, scroll bars) needs WM_NCPAINT
    bool internalPaint = false;
    bool shell = false;        // a shell window: left out of generic dump lines and of shutdown closing

    ScrollBarState vbar, hbar;

    // Visible regions cached per tree generation (screen coordinates): [0] client area, [1] whole window,
    // [2] client area with the parts its own children cover.
    plat::gdi::Region visCache[3];
    uint64_t visGen[3] = {0, 0, 0};
    // ClientOrigin as of the tree generation originGen (0: not worked out).
    mutable POINT originCache{0, 0};
    mutable uint64_t originGen = 0;

    bool destroying = false;  // WM_DESTROY sent
    bool dead = false;        // unlinked; freed when no call into its procedure is in progress
    int locks = 0;            // calls into the procedure in progress

    bool isChild() const { return (style & WS_CHILD) != 0; }
    // The window GetParent names: a child's parent, a top-level window's owner.
    Window* parentOrOwner() const { return isChild() ? parent : owner; }
    bool visibleFlag() const { return (style & WS_VISIBLE) != 0; }
    bool disabledFlag() const { return (style & WS_DISABLED) != 0; }
};

}  // namespace plat::win
