// ListViewScrollBar: geometry, hit testing and painting of the vertical scroll bar a list view draws
// inside its client area (arrows at both ends, page areas, a thumb sized to the page).
#pragma once

#include "win/winuser.h"

namespace plat::controls {

// Positions are rows: the bar covers `total` rows of which `page` are shown from `pos` on.
//
// Stylus tracking, run by the list view (every step sends WM_VSCROLL to the list view itself):
//   part under stylus-down | on down                 | while held (timer)          | on release
//   LineUp / LineDown      | SB_LINEUP / SB_LINEDOWN | repeats while on the part   | SB_ENDSCROLL
//   PageUp / PageDown      | SB_PAGEUP / SB_PAGEDOWN | repeats until the thumb     | SB_ENDSCROLL
//                          |                         | reaches the stylus          |
//   Thumb                  | (grab)                  | moves: SB_THUMBTRACK(pos)   | SB_THUMBPOSITION(pos),
//                          |                         |                             | SB_ENDSCROLL
class ListViewScrollBar {
public:
    enum Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

    void SetRect(const RECT& rc) { m_rect = rc; }
    void SetRange(int total, int page, int pos);
    void SetPressed(Part part) { m_pressed = part; }

    const RECT& Rect() const { return m_rect; }
    int Pos() const { return m_pos; }
    int MaxPos() const { return m_total > m_page ? m_total - m_page : 0; }

    Part HitTest(POINT pt) const;
    RECT PartRect(Part part) const;
    // Row position for a thumb whose top edge is at y.
    int PosFromThumbTop(int y) const;

    void Paint(HDC dc) const;

private:
    int ArrowHeight() const;
    int TrackTop() const { return m_rect.top + ArrowHeight(); }
    int TrackBottom() const { return m_rect.bottom - ArrowHeight(); }
    int ThumbLength() const;
    int ThumbTop() const;

    RECT m_rect = {0, 0, 0, 0};
    int m_total = 0, m_page = 0, m_pos = 0;
    Part m_pressed = None;
};

}  // namespace plat::controls
