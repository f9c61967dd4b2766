// The drop-down list combo box: items, selection, field painting, dropping and keys.
#include "controls/ComboBox.h"

#include <algorithm>

#include "controls/ComboBoxList.h"

namespace plat::controls {

namespace {

// Runs a drop-down list combo box: Handle edits the items and selection, and the list itself is a
// separate popup window that exists only while dropped. Drop opens it; the popup answers with
// kMsgListPick or kMsgListClose, and CloseUp destroys it and tells the parent. The window is kept
// at field height, while the height given at creation or by an outside resize is stored as the
// dropped height. Notifications can make the parent destroy or change the control, hence the
// Destroyed() tests after some of them. Text matching ignores case for A to Z only.
char16_t Fold(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? (char16_t)(c - u'A' + u'a') : c;
}

// With exact set, the lengths must be equal, so the same loop then proves full equality. The
// length test also keeps s[i] in range. An empty prefix matches every string when exact is false.
bool StartsWithNoCase(const std::u16string& s, std::u16string_view prefix, bool exact) {
    if (exact ? s.size() != prefix.size() : s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Fold(s[i]) != Fold(prefix[i])) return false;
    return true;
}

// On a common beginning the shorter string sorts first: "Ab" against "abc" gives -1.
int CompareNoCase(const std::u16string& a, const std::u16string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t x = Fold(a[i]), y = Fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

LRESULT ComboBox::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg >= CB_GETEDITSEL && msg <= CB_INITSTORAGE) return OnComboMessage(msg, wp, lp);
    switch (msg) {
    case WM_NCCREATE: {
        // WS_VSCROLL asks for a scroll bar in the dropped list, not beside the field.
        LONG style = GetWindowLongW(m_hwnd, GWL_STYLE);
        m_listScrollBar = (style & WS_VSCROLL) != 0;
        SetWindowLongW(m_hwnd, GWL_STYLE, style & ~(LONG)WS_VSCROLL);
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        m_droppedHeight = cs ? cs->cy : 0;
        OnSetFont(nullptr, false);
        return 0;
    }
    case WM_DESTROY:
        DestroyPopup(m_list);
        return 0;
    case WM_WINDOWPOSCHANGING:
        OnPosChanging(reinterpret_cast<WINDOWPOS*>(lp));
        return 0;
    case WM_WINDOWPOSCHANGED:
        if (m_list) PlaceList();  // the dropped list goes where the field went
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    case WM_GETDLGCODE:
        return DialogCode(reinterpret_cast<const MSG*>(lp));
    case WM_SETFONT:
        OnSetFont(reinterpret_cast<HFONT>(wp), LOWORD(lp) != 0);
        return 0;
    case WM_GETFONT:
        return FontMessage(msg, wp, lp);
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_ENABLE:
        if (!wp && m_list) CloseUp(CBN_SELENDCANCEL);
        Invalidate();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocusChange(msg == WM_SETFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown();
        return 0;
    case WM_KEYDOWN:
        OnKeyDown((UINT)wp);
        return 0;
    case WM_SYSKEYDOWN:
        if (wp == VK_DOWN || wp == VK_UP) {
            if (m_list) CloseUp(CBN_SELENDOK);
            else Drop();
            return 0;
        }
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    case WM_CHAR:
        OnChar((WCHAR)wp);
        return 0;
    case WM_GETTEXT:
        return CopyTextOut(m_sel >= 0 ? m_items[(size_t)m_sel].text : std::u16string(), wp, lp);
    case WM_GETTEXTLENGTH:
        return m_sel >= 0 ? (LRESULT)m_items[(size_t)m_sel].text.size() : 0;
    case WM_SETTEXT: {
        int i = lp ? FindString(-1, reinterpret_cast<LPCWSTR>(lp), true) : CB_ERR;
        if (i == CB_ERR) return CB_ERR;
        SetSel(i, false);
        return TRUE;
    }
    case kMsgListPick:
        OnListPick((int)wp);
        return 0;
    case kMsgListClose:
        CloseUp(CBN_SELENDCANCEL);
        return 0;
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

void ComboBox::OnPosChanging(WINDOWPOS* pos) {
    // The field keeps the font's height; a new height is the dropped height.
    if (pos && !(pos->flags & SWP_NOSIZE)) {
        if (!m_keepHeight) m_droppedHeight = pos->cy;
        pos->cy = m_fieldHeight;
    }
}

LRESULT ComboBox::DialogCode(const MSG* m) const {
    // With the list dropped, Enter (takes the entry) and Escape (closes it) are the combo box's.
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (m_list && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
    return code;
}

void ComboBox::OnFocusChange(bool focused) {
    m_focused = focused;
    if (focused) {
        Invalidate();
        NotifyCommand(CBN_SETFOCUS);
        return;
    }
    if (m_list) CloseUp(CBN_SELENDCANCEL);
    if (Destroyed()) return;
    Invalidate();
    NotifyCommand(CBN_KILLFOCUS);
}

void ComboBox::OnButtonDown() {
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    if (Destroyed()) return;
    if (m_list) CloseUp(CBN_SELENDCANCEL);
    else Drop(true);
}

void ComboBox::OnListPick(int index) {
    bool changed = SetSel(index, false);
    DestroyList();
    if (changed) NotifyCommand(CBN_SELCHANGE);
    NotifyCommand(CBN_SELENDOK);
    NotifyCommand(CBN_CLOSEUP);
}

LRESULT ComboBox::OnComboMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
    case CB_GETCOUNT:
    case CB_INITSTORAGE:
    case CB_SETITEMDATA:
    case CB_GETITEMDATA:
    case CB_GETLBTEXT:
    case CB_GETLBTEXTLEN:
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return OnItemMessage(msg, wp, lp);
    case CB_SETCURSEL: {
        int i = (int)(INT_PTR)wp;
        if (i < 0 || i >= (int)m_items.size()) {
            SetSel(-1, false);
            return CB_ERR;
        }
        SetSel(i, false);
        return i;
    }
    case CB_GETCURSEL:
        return m_sel;
    case CB_SELECTSTRING: {
        int i = FindString((int)(INT_PTR)wp, reinterpret_cast<LPCWSTR>(lp), false);
        if (i != CB_ERR) SetSel(i, false);
        return i;
    }
    case CB_SHOWDROPDOWN:
        if (wp && !m_list) Drop();
        else if (!wp && m_list) CloseUp(CBN_SELENDCANCEL);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return m_list != nullptr;
    case CB_GETEXTENDEDUI:
        return m_extendedUI;
    case CB_SETEXTENDEDUI:
        m_extendedUI = wp != 0;
        return CB_OKAY;
    case CB_LIMITTEXT:
    case CB_SETEDITSEL:
        return TRUE;
    case CB_GETEDITSEL:
        return CB_ERR;
    default:
        return OnGeometryMessage(msg, wp, lp);
    }
}

LRESULT ComboBox::OnItemMessage(UINT msg, WPARAM wp, LPARAM lp) {
    const int i = (int)(INT_PTR)wp;
    const bool valid = i >= 0 && i < (int)m_items.size();
    switch (msg) {
    case CB_ADDSTRING:
        return AddItem(-2, reinterpret_cast<LPCWSTR>(lp));
    case CB_INSERTSTRING:
        return AddItem(i, reinterpret_cast<LPCWSTR>(lp));
    case CB_DELETESTRING:
        if (!valid) return CB_ERR;
        m_items.erase(m_items.begin() + i);
        if (m_sel == i) m_sel = -1;
        else if (m_sel > i) --m_sel;
        ItemsChanged();
        return (LRESULT)m_items.size();
    case CB_RESETCONTENT:
        m_items.clear();
        m_sel = -1;
        m_topIndex = 0;
        ItemsChanged();
        return CB_OKAY;
    case CB_GETCOUNT:
        return (LRESULT)m_items.size();
    case CB_INITSTORAGE:
        m_items.reserve(m_items.size() + wp);
        return (LRESULT)m_items.capacity();
    case CB_SETITEMDATA:
        if (!valid) return CB_ERR;
        m_items[(size_t)i].data = lp;
        return TRUE;
    case CB_GETITEMDATA:
        return valid ? m_items[(size_t)i].data : CB_ERR;
    case CB_GETLBTEXT: {
        if (!valid || !lp) return CB_ERR;
        const std::u16string& t = m_items[(size_t)i].text;
        auto* buf = reinterpret_cast<LPWSTR>(lp);
        std::copy(t.begin(), t.end(), buf);
        buf[t.size()] = 0;
        return (LRESULT)t.size();
    }
    case CB_GETLBTEXTLEN:
        return valid ? (LRESULT)m_items[(size_t)i].text.size() : CB_ERR;
    default:  // CB_FINDSTRING, CB_FINDSTRINGEXACT
        return FindString(i, reinterpret_cast<LPCWSTR>(lp), msg == CB_FINDSTRINGEXACT);
    }
}

LRESULT ComboBox::OnGeometryMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case CB_GETITEMHEIGHT:
        return (int)(INT_PTR)wp == -1 ? m_fieldHeight : m_itemHeight;
    case CB_SETITEMHEIGHT: {
        int h = (int)LOWORD(lp);
        if (h <= 0 || h > 255) return CB_ERR;
        if ((int)(INT_PTR)wp == -1) {
            m_fieldHeight = h;
            RECT r;
            GetWindowRect(m_hwnd, &r);
            m_keepHeight = true;
            SetWindowPos(m_hwnd, nullptr, 0, 0, r.right - r.left, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            m_keepHeight = false;
        } else {
            m_itemHeight = h;
        }
        Invalidate();
        return 0;
    }
    case CB_GETDROPPEDCONTROLRECT: {
        if (!lp) return CB_ERR;
        RECT r;
        GetWindowRect(m_hwnd, &r);
        r.bottom = r.top + std::max(m_droppedHeight, m_fieldHeight);
        *reinterpret_cast<RECT*>(lp) = r;
        return TRUE;
    }
    case CB_GETTOPINDEX:
        return m_list ? ComboBoxList::From(m_list)->TopIndex() : m_topIndex;
    case CB_SETTOPINDEX: {
        int i = (int)(INT_PTR)wp;
        if (i < 0 || i >= (int)m_items.size()) return CB_ERR;
        m_topIndex = i;
        if (m_list) ComboBoxList::From(m_list)->SetTopIndex(i);
        return 0;
    }
    case CB_GETDROPPEDWIDTH: {
        RECT r;
        GetWindowRect(m_hwnd, &r);
        return std::max<LRESULT>(m_droppedWidth, r.right - r.left);
    }
    case CB_SETDROPPEDWIDTH:
        m_droppedWidth = (int)wp;
        return OnGeometryMessage(CB_GETDROPPEDWIDTH, 0, 0);
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

// Index -2 adds (sorted if the style asks for it), -1 appends, and 0 to the item count inserts
// before that position; others give CB_ERR. A null text makes an empty item.
int ComboBox::AddItem(int index, LPCWSTR text) {
    Item item;
    if (text) item.text = text;
    if (index == -2) {
        // Append, or insert in order for a sorted combo box.
        if (GetWindowLongW(m_hwnd, GWL_STYLE) & CBS_SORT) {
            // Needs the items to be in order already. Equal texts go after the existing ones;
            // adding "B" to "a", "c" gives index 1.
            auto it = std::upper_bound(m_items.begin(), m_items.end(), item, [](const Item& a, const Item& b) {
                return CompareNoCase(a.text, b.text) < 0;
            });
            index = (int)(it - m_items.begin());
        } else {
            index = (int)m_items.size();
        }
    } else if (index == -1) {
        index = (int)m_items.size();
    } else if (index < 0 || index > (int)m_items.size()) {
        return CB_ERR;
    }
    m_items.insert(m_items.begin() + index, std::move(item));
    // The selected item moves down when something is inserted at or before it: 2 becomes 3 after
    // an insert at 1. With no selection, -1 is below every index.
    if (m_sel >= index) ++m_sel;
    ItemsChanged();
    return index;
}

void ComboBox::ItemsChanged() {
    if (m_list) CloseUp(CBN_SELENDCANCEL);  // the list is rebuilt on the next drop
    Invalidate();
}

// Searches circularly from the item after start, reaching start itself last. With 4 items, start 2
// tries 3, 0, 1, 2; start 3 gives first = 4, which the modulo wraps to 0. A start outside the list
// begins at 0.
int ComboBox::FindString(int start, LPCWSTR text, bool exact) const {
    if (!text || m_items.empty()) return CB_ERR;
    std::u16string_view t(text);
    int n = (int)m_items.size();
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (first + k) % n;
        if (StartsWithNoCase(m_items[(size_t)i].text, t, exact)) return i;
    }
    return CB_ERR;
}

// Returns whether the selection changed; an index out of range counts as -1, no selection. Callers
// acting on a message pass notify = false and keys pass true, so only user changes send
// CBN_SELCHANGE from here.
bool ComboBox::SetSel(int index, bool notify) {
    if (index < -1 || index >= (int)m_items.size()) index = -1;
    if (index == m_sel) return false;
    m_sel = index;
    Invalidate();
    if (m_list) {
        ComboBoxList::From(m_list)->EnsureVisible(index);
        InvalidateRect(m_list, nullptr, FALSE);
    }
    if (notify) NotifyCommand(CBN_SELCHANGE);
    return true;
}

// With toEnd, only the sign of delta counts. With nothing selected, moving down starts at the
// first item and up at the last. Otherwise the result is clamped: of 5 items, 3 + 4 stops at 4. At
// an edge SetSel() sees no change and sends nothing.
void ComboBox::MoveSel(int delta, bool toEnd) {
    int n = (int)m_items.size();
    if (n == 0) return;
    int i;
    if (toEnd) i = delta < 0 ? 0 : n - 1;
    else if (m_sel < 0) i = delta < 0 ? n - 1 : 0;
    else i = std::clamp(m_sel + delta, 0, n - 1);
    SetSel(i, true);
}

int ComboBox::MaxVisibleItems() const {
    int listHeight = m_droppedHeight - m_fieldHeight - 2;  // minus the list's border
    // A dropped height of 120, field of 22 and rows of 20 give (120 - 22 - 2) / 20 = 4 rows. The
    // inner max avoids division by zero and the outer one keeps a row when the height is too
    // small.
    return std::max(1, listHeight / std::max(1, m_itemHeight));
}

void ComboBox::Drop(bool fromStylus) {
    if (m_list || !IsWindowEnabled(m_hwnd)) return;
    NotifyCommand(CBN_DROPDOWN);
    if (Destroyed() || m_list) return;
    int rows = 1;
    RECT r = ListRect(&rows);
    m_list = ComboBoxList::Open(this, r, rows, fromStylus);
    if (m_list) {
        ComboBoxList* list = ComboBoxList::From(m_list);
        list->SetTopIndex(m_topIndex);
        list->EnsureVisible(m_sel);
    }
    Invalidate();
}

RECT ComboBox::ListRect(int* rows) const {
    RECT field;
    GetWindowRect(m_hwnd, &field);
    // The rows the items ask for, up to the dropped height; then the side of the field they fit
    // on: below when they fit there, else the side with more room, cut to the rows that side holds.
    const int h = std::max(1, m_itemHeight), border = 2;
    const int wanted = std::max(1, std::min((int)m_items.size(), MaxVisibleItems()));
    const int fitBelow = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - (int)field.bottom - border) / h);
    const int fitAbove = std::max(0, ((int)field.top - border) / h);
    int n = wanted;
    if (wanted > fitBelow) n = std::max(1, std::min(wanted, std::max(fitBelow, fitAbove)));
    *rows = n;
    int width = std::max((int)(field.right - field.left), m_droppedWidth);
    return DropDownRect(field, (int)field.left, width, n * h + border);
}

void ComboBox::PlaceList() {
    int rows = 1;
    RECT r = ListRect(&rows);
    ComboBoxList* list = ComboBoxList::From(m_list);
    const bool resized = list && list->SetRows(rows);
    SetWindowPos(m_list, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (resized) list->EnsureVisible(m_sel);  // the selection stays in view of fewer rows
}

void ComboBox::DestroyList() {
    HWND list = m_list;
    if (!list) return;
    // Must be read before the popup is destroyed; the next Drop() starts from it.
    if (ComboBoxList* l = ComboBoxList::From(list)) m_topIndex = l->TopIndex();
    DestroyPopup(m_list);
    Invalidate();
}

// endCode only decides which notification precedes CBN_CLOSEUP; the selection is not rolled back,
// so arrow key changes remain even after a cancel. Does nothing when no list is open.
void ComboBox::CloseUp(UINT endCode) {
    if (!m_list) return;
    DestroyList();
    NotifyCommand(endCode);
    NotifyCommand(CBN_CLOSEUP);
}

RECT ComboBox::ButtonRect() const {
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    // Limits the button to what fits between the borders. A client width of 100 with a 16-wide
    // scroll bar gives 83 to 99; in a very narrow field w turns negative and the max below makes
    // the button empty.
    int w = std::min((int)(rc.right - rc.left) - 2, GetSystemMetrics(SM_CXVSCROLL));
    return RECT{rc.right - 1 - std::max(0, w), rc.top + 1, rc.right - 1, rc.bottom - 1};
}

// Derives both heights from the font, replacing values set by CB_SETITEMHEIGHT. Unscaled, a font
// height of 16 gives rows of 20 and a field of 22.
void ComboBox::OnSetFont(HFONT font, bool redraw) {
    m_font = font;
    int h = FontHeight(font);
    m_itemHeight = h + ScaleToDpi(4);
    m_fieldHeight = h + ScaleToDpi(6);
    RECT r;
    GetWindowRect(m_hwnd, &r);
    m_keepHeight = true;
    SetWindowPos(m_hwnd, nullptr, 0, 0, r.right - r.left, m_fieldHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
    m_keepHeight = false;
    if (redraw) Invalidate();
}

void ComboBox::OnPaint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    RECT rc = paint.Client();
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;

    HBRUSH frame = GetSysColorBrush(COLOR_WINDOWFRAME);
    FrameRect(dc, &rc, frame);
    RECT button = ButtonRect();
    DrawButtonFace(dc, button, m_list != nullptr);
    DrawArrow(dc, button, Arrow::Down, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

    RECT text{rc.left + 1, rc.top + 1, button.left, rc.bottom - 1};
    FillSolid(dc, text, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    RECT inner = text;
    InflateRect(&inner, -1, -1);
    COLORREF color = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    // The highlight depends on the list being closed, which is why Drop() and DestroyList() both
    // invalidate the field.
    if (m_focused && enabled && !m_list) {
        FillSolid(dc, inner, GetSysColor(COLOR_HIGHLIGHT));
        color = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    if (m_sel >= 0) {
        ScopedFont font(dc, m_font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, color);
        RECT tr = inner;
        tr.left += ScaleToDpi(2);
        const std::u16string& t = m_items[(size_t)m_sel].text;
        // DT_NOPREFIX shows an ampersand in the item as it is instead of underlining the next
        // letter.
        DrawTextW(dc, t.c_str(), (int)t.size(), &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

// The movement keys change the selection whether or not the list is open, and each real change
// notifies the parent at once.
void ComboBox::OnKeyDown(UINT vk) {
    switch (vk) {
    case VK_UP: MoveSel(-1, false); break;
    case VK_DOWN: MoveSel(1, false); break;
    case VK_PRIOR: MoveSel(-MaxVisibleItems(), false); break;
    case VK_NEXT: MoveSel(MaxVisibleItems(), false); break;
    case VK_HOME: MoveSel(-1, true); break;
    case VK_END: MoveSel(1, true); break;
    case VK_F4:
        if (m_list) CloseUp(CBN_SELENDOK);
        else Drop();
        break;
    case VK_RETURN:
        if (m_list) CloseUp(CBN_SELENDOK);
        break;
    case VK_ESCAPE:
        if (m_list) CloseUp(CBN_SELENDCANCEL);
        break;
    default:
        break;
    }
}

void ComboBox::OnChar(WCHAR ch) {
    // Enter, Escape and other control characters also arrive as WM_CHAR and must not start a
    // search.
    if (ch < 0x20) return;
    // A letter selects the next entry that starts with it.
    char16_t one[2] = {ch, 0};
    // Starting after the current item makes a repeated letter cycle: with "Apple", "Avocado",
    // "Beet", pressing A selects 0, then 1, then 0 again.
    int i = FindString(m_sel, one, false);
    if (i != CB_ERR) SetSel(i, true);
}

}  // namespace plat::controls
