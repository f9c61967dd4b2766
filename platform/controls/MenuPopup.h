// MenuPopup: the window of one open popup menu: entry layout, painting, hit testing and its tap targets.
#pragma once

#include <vector>

#include "controls/EditorWindow.h"
#include "win/winuser.h"

namespace plat::controls {

class MenuPopup : public EditorWindow<MenuPopup> {
public:
    explicit MenuPopup(HWND hwnd) : EditorWindow(hwnd) {}

    static void RegisterWindowClass();
    // A hidden popup showing menu in font, sized to its entries.
    static MenuPopup* Create(HWND owner, HMENU menu, HFONT font);

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    HMENU Menu() const { return m_menu; }
    SIZE Size() const { return m_size; }
    int Hot() const { return m_hot; }
    void SetHot(int index);
    // Entry under a point in client coordinates, or -1 (the border and separators count as entries
    // of no choice: a separator's index is returned, the border gives -1).
    int HitTest(POINT pt) const;
    RECT ItemRect(int index) const { return m_items[(size_t)index]; }
    int ItemCount() const { return (int)m_items.size(); }
    // Measures the entries again (after the menu changed) and resizes the window.
    void Relayout();

private:
    void Layout();
    void Paint();

    HMENU m_menu = nullptr;
    HFONT m_font = nullptr;
    std::vector<RECT> m_items;
    SIZE m_size = {0, 0};
    int m_hot = -1;
};

}  // namespace plat::controls
