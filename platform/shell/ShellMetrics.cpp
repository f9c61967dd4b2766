#include "shell/ShellMetrics.h"

#include "base/Dpi.h"
#include "gdi/surface.h"

namespace plat::shell {

int ScaleX(int v) { return plat::base::ScaleFrom96(v, plat::gdi::DisplayDpiX()); }
int ScaleY(int v) { return plat::base::ScaleFrom96(v, plat::gdi::DisplayDpiY()); }

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

int TitleBarHeight() { return ScaleY(26); }
int MenuBarHeight() { return ScaleY(26); }
int InputPanelHeight() { return ScaleY(80); }

RECT TitleBarRect() { return RECT{0, 0, ScreenWidth(), TitleBarHeight()}; }

RECT MenuBarRect() {
    int h = ScreenHeight();
    return RECT{0, h - MenuBarHeight(), ScreenWidth(), h};
}

RECT InputPanelRect() {
    RECT bar = MenuBarRect();
    return RECT{0, bar.top - InputPanelHeight(), bar.right, bar.top};
}

RECT WorkAreaFor(bool sipUp) {
    RECT rc{0, TitleBarHeight(), ScreenWidth(), MenuBarRect().top};
    // Bottom edges are exclusive, so sharing the panel's top leaves neither gap nor overlap.
    if (sipUp) rc.bottom = InputPanelRect().top;
    return rc;
}

}  // namespace plat::shell
