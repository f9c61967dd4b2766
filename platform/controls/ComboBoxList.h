// ComboBoxList: the dropped-down list of a combo box (popup window class "ComboLBox").
#pragma once

#include <string>

#include "controls/EditorWindow.h"

namespace plat::controls {

class ComboBox;

// Shows the combo box's items from a top index, highlights the selection (or the entry under the
// stylus while it is down), and draws its own scroll bar at the right when not every item fits.
// It holds the capture while shown, so that a tap anywhere else closes it.
//
// Stylus:
//   event                         where                action
//   down / up                     an entry             highlight follows; up picks the entry
//   down                          the scroll bar       arrows: one row; track: one page; thumb: drag
//   down                          the combo's field    close (the field's own toggle)
//   down                          anywhere else        close, then the tap goes to the window there
class ComboBoxList : public EditorWindow<ComboBoxList> {
public:
    explicit ComboBoxList(HWND hwnd) : EditorWindow(hwnd) {}

    // Creates and shows the list for combo at the given screen rectangle; visibleRows rows.
    static HWND Open(ComboBox* combo, const RECT& screenRect, int visibleRows, bool tracking);

    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    int TopIndex() const { return m_top; }
    void SetTopIndex(int top);
    // Shows this many rows (the list was resized with its field); true when that changed them.
    bool SetRows(int rows);
    void EnsureVisible(int index);
    bool HasScrollBar() const;
    // Screen rectangle of item i if it is shown.
    bool ItemScreenRect(int i, RECT* out) const;
    std::u16string ItemText(int i) const;

private:
    ComboBox* Combo() const;
    int Count() const;
    int ItemAt(POINT client) const;  // -1 outside the entries
    RECT ScrollRect() const;
    RECT ThumbRect() const;
    void OnPaint();
    void OnButtonDown(POINT client);
    void OnMove(POINT client);
    void OnButtonUp(POINT client);

    HWND m_combo = nullptr;
    int m_rows = 1;
    int m_top = 0;
    int m_hot = -1;          // entry under the stylus while tracking
    bool m_tracking = false;  // stylus down over the entries (or since the drop)
    bool m_thumbDrag = false;
    int m_thumbGrab = 0;      // stylus offset inside the thumb
    bool m_closing = false;
};

}  // namespace plat::controls
