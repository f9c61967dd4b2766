// ListViewScrollBar: geometry, hit testing and painting of the vertical scroll bar a list view draws
// inside its client area (arrows at both ends, page areas, a thumb sized to the page).
#include "controls/ListViewScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "controls/EditorWindow.h"
#include "gdi/wingdi.h"

namespace plat::controls {

// Total and page are stored before the position because MaxPos is computed from them. With 100
// rows and a page of 20, a requested position of 95 becomes 80.
void ListViewScrollBar::SetRange(int total, int page, int pos) {
    m_total = std::max(0, total);
    m_page = std::max(0, page);
    m_pos = std::clamp(pos, 0, MaxPos());
}

int ListViewScrollBar::ArrowHeight() const {
    int height = m_rect.bottom - m_rect.top;
    // Capping each arrow at half the height keeps the two from overlapping on a short bar; the
    // track then shrinks to nothing.
    return std::min(GetSystemMetrics(SM_CYVSCROLL), height / 2);
}

int ListViewScrollBar::ThumbLength() const {
    int track = TrackBottom() - TrackTop();
    if (track <= 0) return 0;
    if (m_total <= 0 || m_page >= m_total) return track;
    // The product is taken in 64 bits, as track times page can overflow an int with many rows. A
    // track of 200 with 20 of 100 rows shown gives 40.
    int length = (int)((int64_t)track * m_page / m_total);
    // The minimum is itself limited to the track, which keeps the clamp's lower bound from
    // exceeding its upper one.
    int minimum = std::min(track, std::max(GetSystemMetrics(SM_CYVTHUMB), (int)(m_rect.right - m_rect.left)));
    return std::clamp(length, minimum, track);
}

int ListViewScrollBar::ThumbTop() const {
    int span = TrackBottom() - TrackTop() - ThumbLength();
    int maxPos = MaxPos();
    if (span <= 0 || maxPos <= 0) return TrackTop();
    // The thumb travels over the track less its own length, so the last position puts it flush
    // with the lower arrow. With a span of 160 and a maximum of 80, position 40 lies 80 pixels
    // down.
    return TrackTop() + (int)((int64_t)span * m_pos / maxPos);
}

int ListViewScrollBar::PosFromThumbTop(int y) const {
    int span = TrackBottom() - TrackTop() - ThumbLength();
    int maxPos = MaxPos();
    if (span <= 0 || maxPos <= 0) return 0;
    int64_t offset = std::clamp(y - TrackTop(), 0, span);
    // Adding half the span rounds to the nearest row instead of down: with a span of 160 and a
    // maximum of 80, offset 79 gives row 40. Clamping the offset first makes a drag beyond either
    // end stop at the first or last position.
    return (int)((offset * maxPos + span / 2) / span);
}

RECT ListViewScrollBar::PartRect(Part part) const {
    RECT r = m_rect;
    switch (part) {
        case LineUp:
            r.bottom = TrackTop();
            break;
        case LineDown:
            r.top = TrackBottom();
            break;
        case Thumb:
            r.top = ThumbTop();
            r.bottom = r.top + ThumbLength();
            break;
        case PageUp:
            r.top = TrackTop();
            r.bottom = ThumbTop();
            break;
        case PageDown:
            r.top = ThumbTop() + ThumbLength();
            r.bottom = TrackBottom();
            break;
        case None:
            SetRectEmpty(&r);
            break;
    }
    return r;
}

ListViewScrollBar::Part ListViewScrollBar::HitTest(POINT pt) const {
    if (!PtInRect(&m_rect, pt)) return None;
    // PtInRect leaves out the right and bottom edges, so a point on the border of two parts
    // belongs to the lower one, and an empty page area is never hit. When all rows fit, the thumb
    // spans the track, so a point there reports Thumb.
    for (Part part : {LineUp, LineDown, Thumb, PageUp, PageDown}) {
        RECT r = PartRect(part);
        if (PtInRect(&r, pt)) return part;
    }
    return None;
}

void ListViewScrollBar::Paint(HDC dc) const {
    // The track is lighter than the buttons so that the thumb stands out.
    COLORREF face = GetSysColor(COLOR_SCROLLBAR), window = GetSysColor(COLOR_WINDOW);
    COLORREF light = RGB((GetRValue(face) + GetRValue(window)) / 2, (GetGValue(face) + GetGValue(window)) / 2,
                         (GetBValue(face) + GetBValue(window)) / 2);
    RECT track = {m_rect.left, TrackTop(), m_rect.right, TrackBottom()};
    FillSolid(dc, track, light);
    if (m_pressed == PageUp || m_pressed == PageDown) {
        RECT page = PartRect(m_pressed);
        FillSolid(dc, page, GetSysColor(COLOR_BTNSHADOW));
    }
    COLORREF arrow = GetSysColor(COLOR_BTNTEXT);
    RECT up = PartRect(LineUp), down = PartRect(LineDown);
    DrawButtonFace(dc, up, m_pressed == LineUp);
    DrawArrow(dc, up, Arrow::Up, arrow);
    DrawButtonFace(dc, down, m_pressed == LineDown);
    DrawArrow(dc, down, Arrow::Down, arrow);
    // With nothing to scroll the track stays bare, although PartRect would return a thumb filling
    // it.
    if (MaxPos() > 0) {
        RECT thumb = PartRect(Thumb);
        if (!IsRectEmpty(&thumb)) DrawButtonFace(dc, thumb, false);
    }
}

}  // namespace plat::controls
