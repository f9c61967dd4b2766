// StaticControl: the static control ("Static"): a text (left, centred or right) or an icon.
#pragma once

#include <string>

#include "controls/EditorWindow.h"

namespace plat::controls {

class StaticControl : public EditorWindow<StaticControl> {
public:
    explicit StaticControl(HWND hwnd) : EditorWindow(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    // Registers "Static" with its dump line (static id=N rect=... text="...") and tap target.
    static void RegisterWindowClass();

    std::u16string Text() const;
    HICON Icon() const { return m_icon; }

private:
    void Paint();

    HICON m_icon = nullptr;
};

// Draws icon resource hIcon (LoadIconW) scaled into rc: the image of the group whose size is
// nearest to rc's width, at the deepest colour depth available. FALSE when it has no image.
BOOL DrawIconInRect(HDC hdc, HICON hIcon, const RECT& rc);

}  // namespace plat::controls
