// The dropped list of a combo box: painting, its own scroll bar and stylus tracking.
#include "controls/ComboBoxList.h"

#include <algorithm>

#include "controls/ComboBox.h"

namespace plat::controls {

// Creates, paints and tracks the popup that shows the entries of a combo box. Items, selection,
// font and item height are read from the combo box when needed, so the list itself keeps just the
// row count, the scroll position and the stylus state. Open takes the capture, which brings stylus
// messages from outside the window to Handle and on to the button and move methods. A pick or a
// close goes back to the combo box as a private message, and m_closing is raised first so that a
// capture change during that call does not send another close.
HWND ComboBoxList::Open(ComboBox* combo, const RECT& r, int visibleRows, bool tracking) {
    HWND h = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, u"ComboLBox", u"",
                             WS_POPUP | WS_BORDER, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             combo->Hwnd(), nullptr, nullptr, nullptr);
    ComboBoxList* list = From(h);
    if (!list) return nullptr;
    list->m_combo = combo->Hwnd();
    list->m_rows = std::max(1, visibleRows);
    // With tracking set, the stylus that opened the list counts as already down, so sliding onto
    // an entry and lifting picks it without a second tap.
    list->m_tracking = tracking;
    list->m_hot = tracking ? combo->Sel() : -1;
    ShowWindow(h, SW_SHOWNA);
    SetCapture(h);
    return h;
}

ComboBox* ComboBoxList::Combo() const {
    return ComboBox::From(m_combo);
}

int ComboBoxList::Count() const {
    ComboBox* c = Combo();
    return c ? (int)c->Items().size() : 0;
}

bool ComboBoxList::HasScrollBar() const {
    ComboBox* c = Combo();
    // Without ListScrollBar a long list shows no bar but still scrolls when the stylus is dragged
    // past an edge.
    return c && c->ListScrollBar() && Count() > m_rows;
}

void ComboBoxList::SetTopIndex(int top) {
    // Callers may pass a top outside the range: 20 entries in 6 rows allow 0 to 14, and a list
    // shorter than its rows stays at 0.
    top = std::clamp(top, 0, std::max(0, Count() - m_rows));
    if (top == m_top) return;
    m_top = top;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

bool ComboBoxList::SetRows(int rows) {
    rows = std::max(1, rows);
    if (rows == m_rows) return false;
    m_rows = rows;
    // More rows can leave the top past the last full page: with 20 entries and top 14, growing
    // from 6 to 8 rows moves the top to 12.
    m_top = std::clamp(m_top, 0, std::max(0, Count() - m_rows));
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return true;
}

// Scrolls no further than needed: with 6 rows and top 0, index 9 becomes the last row at top 4.
void ComboBoxList::EnsureVisible(int index) {
    if (index < 0) return;
    if (index < m_top) SetTopIndex(index);
    else if (index >= m_top + m_rows) SetTopIndex(index - m_rows + 1);
}

RECT ComboBoxList::ScrollRect() const {
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    rc.left = std::max(rc.left, rc.right - GetSystemMetrics(SM_CXVSCROLL));
    return rc;
}

RECT ComboBoxList::ThumbRect() const {
    RECT sr = ScrollRect();
    // Arrow buttons are square but take at most a third of the height, so a short bar keeps some
    // track. OnButtonDown, OnMove and OnPaint repeat this formula and must stay in step with it.
    int arrow = std::min((int)(sr.right - sr.left), (int)(sr.bottom - sr.top) / 3);
    int trackTop = sr.top + arrow, trackH = std::max(0, (int)(sr.bottom - sr.top) - 2 * arrow);
    int count = std::max(1, Count());
    int thumbH = std::clamp(trackH * m_rows / count, std::min(trackH, ScaleToDpi(8)), trackH);
    int range = std::max(1, count - m_rows);
    // Spreads the free part of the track over the possible tops: 75 free pixels and a range of 15
    // put top 3 at 15 pixels down.
    int y = trackTop + (trackH - thumbH) * m_top / range;
    return RECT{sr.left, y, sr.right, y + thumbH};
}

int ComboBoxList::ItemAt(POINT p) const {
    ComboBox* c = Combo();
    if (!c) return -1;
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    int right = HasScrollBar() ? ScrollRect().left : rc.right;
    int h = std::max(1, c->ItemHeight());
    if (p.x < 0 || p.x >= right || p.y < 0 || p.y >= m_rows * h) return -1;
    int i = m_top + p.y / h;
    return i < Count() ? i : -1;
}

std::u16string ComboBoxList::ItemText(int i) const {
    ComboBox* c = Combo();
    if (!c || i < 0 || i >= Count()) return {};
    return c->Items()[(size_t)i].text;
}

bool ComboBoxList::ItemScreenRect(int i, RECT* out) const {
    ComboBox* c = Combo();
    if (!c || i < m_top || i >= m_top + m_rows || i >= Count()) return false;
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    int right = HasScrollBar() ? ScrollRect().left : rc.right;
    int h = c->ItemHeight();
    RECT r{0, (i - m_top) * h, right, (i - m_top + 1) * h};
    POINT o{0, 0};
    ClientToScreen(m_hwnd, &o);
    OffsetRect(&r, o.x, o.y);
    *out = r;
    return true;
}

LRESULT ComboBoxList::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        // OnPaint fills the whole client area, so erasing first would just add flicker.
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    case WM_MOUSEMOVE:
        OnMove(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    case WM_CAPTURECHANGED:
        // Someone else took the stylus: the list closes as it does on a tap elsewhere.
        if (!m_closing && reinterpret_cast<HWND>(lp) != m_hwnd) {
            m_closing = true;
            SendMessageW(m_combo, ComboBox::kMsgListClose, 0, 0);
        }
        return 0;
    case WM_DESTROY:
        // Raised first because ReleaseCapture sends WM_CAPTURECHANGED back here, which would
        // otherwise ask the combo box to close again.
        m_closing = true;
        if (GetCapture() == m_hwnd) ReleaseCapture();
        return 0;
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

void ComboBoxList::OnButtonDown(POINT p) {
    m_closing = true;  // a tap outside closes the list
    if (PopupTapOutside(m_hwnd, m_combo, p, ComboBox::kMsgListClose)) return;
    m_closing = false;
    if (HasScrollBar()) {
        RECT sr = ScrollRect();
        if (PtInRect(&sr, p)) {
            int arrow = std::min((int)(sr.right - sr.left), (int)(sr.bottom - sr.top) / 3);
            RECT th = ThumbRect();
            if (p.y < sr.top + arrow) SetTopIndex(m_top - 1);
            else if (p.y >= sr.bottom - arrow) SetTopIndex(m_top + 1);
            else if (p.y < th.top) SetTopIndex(m_top - m_rows);
            else if (p.y >= th.bottom) SetTopIndex(m_top + m_rows);
            else {
                m_thumbDrag = true;
                // Keeps the grabbed spot of the thumb under the stylus, so the thumb does not jump
                // when dragging starts.
                m_thumbGrab = p.y - th.top;
            }
            return;
        }
    }
    m_tracking = true;
    m_hot = ItemAt(p);
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ComboBoxList::OnMove(POINT p) {
    if (m_thumbDrag) {
        RECT sr = ScrollRect();
        int arrow = std::min((int)(sr.right - sr.left), (int)(sr.bottom - sr.top) / 3);
        RECT th = ThumbRect();
        int trackTop = sr.top + arrow, trackH = (int)(sr.bottom - sr.top) - 2 * arrow;
        int free = std::max(1, trackH - (int)(th.bottom - th.top));
        int range = std::max(0, Count() - m_rows);
        int y = p.y - m_thumbGrab - trackTop;
        // Inverse of the position formula in ThumbRect, rounded to the nearest top: 75 free
        // pixels, range 15 and y 18 give 307 / 75 = 4. SetTopIndex clamps what lies beyond the
        // ends.
        SetTopIndex((y * range + free / 2) / free);
        return;
    }
    if (!m_tracking) return;
    // Dragging past the top or bottom edge scrolls.
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    if (p.y < 0) SetTopIndex(m_top - 1);
    else if (p.y >= rc.bottom) SetTopIndex(m_top + 1);
    // The point is pulled into the window so that the entry at the edge stays highlighted while
    // the stylus is outside; OnButtonUp uses the real point, so lifting there picks nothing.
    int i = ItemAt(POINT{std::clamp((int)p.x, 0, std::max(0, (int)rc.right - 1)),
                         std::clamp((int)p.y, 0, std::max(0, (int)rc.bottom - 1))});
    if (i >= 0 && i != m_hot) {
        m_hot = i;
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
}

void ComboBoxList::OnButtonUp(POINT p) {
    if (m_thumbDrag) {
        m_thumbDrag = false;
        return;
    }
    if (!m_tracking) return;
    m_tracking = false;
    int i = ItemAt(p);
    if (i >= 0) {
        m_closing = true;
        SendMessageW(m_combo, ComboBox::kMsgListPick, (WPARAM)i, 0);  // closes the list
        return;
    }
    // Lifted off the entries: the list stays open and the highlight returns to the selection.
    m_hot = -1;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ComboBoxList::OnPaint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    RECT rc = paint.Client();
    ComboBox* c = Combo();
    FillSolid(dc, rc, GetSysColor(COLOR_WINDOW));
    if (c) {
        bool scroll = HasScrollBar();
        int right = scroll ? ScrollRect().left : rc.right;
        int h = c->ItemHeight();
        int highlight = m_tracking && m_hot >= 0 ? m_hot : c->Sel();
        ScopedFont font(dc, c->Font());
        SetBkMode(dc, TRANSPARENT);
        const auto& items = c->Items();
        for (int k = 0; k < m_rows; ++k) {
            int i = m_top + k;
            if (i >= (int)items.size()) break;
            RECT ir{0, k * h, right, (k + 1) * h};
            bool hl = i == highlight;
            if (hl) FillSolid(dc, ir, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(hl ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            RECT tr = ir;
            tr.left += ScaleToDpi(2);
            const std::u16string& t = items[(size_t)i].text;
            DrawTextW(dc, t.c_str(), (int)t.size(), &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        if (scroll) {
            RECT sr = ScrollRect();
            FillSolid(dc, sr, GetSysColor(COLOR_SCROLLBAR));
            int arrow = std::min((int)(sr.right - sr.left), (int)(sr.bottom - sr.top) / 3);
            RECT up{sr.left, sr.top, sr.right, sr.top + arrow};
            RECT down{sr.left, sr.bottom - arrow, sr.right, sr.bottom};
            DrawButtonFace(dc, up, false);
            // An arrow is grey when the list cannot scroll further that way.
            DrawArrow(dc, up, Arrow::Up, GetSysColor(m_top > 0 ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            DrawButtonFace(dc, down, false);
            DrawArrow(dc, down, Arrow::Down,
                      GetSysColor(m_top < Count() - m_rows ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            RECT th = ThumbRect();
            DrawButtonFace(dc, th, false);
        }
    }
}

}  // namespace plat::controls
