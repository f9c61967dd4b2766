// ListView: the report-mode list view control ("SysListView32"): rows, columns, geometry, scrolling,
// selection, notifications and its message interface.
#include "controls/ListView.h"

#include <algorithm>

#include "controls/ImageList.h"
#include "controls/ListViewProbe.h"
#include "controls/ListViewPainter.h"
#include "controls/TextBuffer.h"
#include "win/layout.h"

namespace plat::controls {
namespace {

// Implements a report-mode list view as one window object: messages enter through Handle, which
// deals with window, input and painting messages and passes the LVM_* interface to
// HandleListMessage. Both work on shared state: the rows, the header's columns with a parallel
// table of sub-item numbers, and the two scroll positions. Changes to rows, columns, font or size
// go through Layout, which settles header, scroll bar and offsets in a fixed order, and then
// invalidate what must be repainted. Selection and focus changes funnel through ChangeState.
// Parent notifications can re-enter the control, delete rows or destroy the window, so code that
// goes on using rows afterwards checks Destroyed() and the row count again.
constexpr int kHScrollLine = 8;  // pixels per horizontal line step

// Posted to itself to show or hide the scroll bar once a size change has been handled.
UINT UpdateBarMessage() {
    // The number is handed out at run time, once per process thanks to the static, and lies in the
    // range reserved for registered messages, so it cannot collide with an LVM_* value. Not being
    // a constant, it cannot be a case label; Handle compares it in its default branch.
    static const UINT msg = RegisterWindowMessageW(u"SysListView32.UpdateScrollBar");
    return msg;
}

}  // namespace

// m_header starts as a stand-alone Header, so column queries work before WM_CREATE and also when
// the header window cannot be created. OnCreate normally replaces it with the header window's own
// object.
ListView::ListView(HWND hwnd) : EditorWindow(hwnd), m_header(std::make_unique<Header>(false)) {}

ListView::~ListView() = default;

// The header class is registered along with the list's own because OnCreate creates a header
// child; without it that creation would fail.
void ListView::RegisterWindowClass() {
    Header::RegisterWindowClass();
    Register(WC_LISTVIEWW, 0);  // no CS_DBLCLKS: every tap arrives as WM_LBUTTONDOWN
    RegisterListViewProbe();
}

// Read from the window at every call rather than cached, so a style changed from outside with
// SetWindowLongW counts from the next query on.
DWORD ListView::Style() const { return (DWORD)GetWindowLongW(m_hwnd, GWL_STYLE); }

// ---------------------------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------------------------

// The view rectangle depends only on the window system's geometry (the client area, the header's
// visibility and height), so it is worked out again only when that changed.
void ListView::RefreshViewRect() const {
    // The generation is taken before the rectangle is computed. Should the geometry change in
    // between, the stored number is already outdated and the cached rectangle is not mistaken for
    // a current one.
    const uint64_t generation = plat::win::LayoutGeneration();
    m_view = ComputeViewRect();
    m_viewGeneration = generation;
}

// Resolves the three colours together and stamps them with the system colour generation. SetColor
// resets that stamp to 0 when one of the sources changes.
void ListView::RefreshColors() const {
    m_colors = {Resolve(m_text, COLOR_WINDOWTEXT), Resolve(m_textBk, COLOR_WINDOW), Resolve(m_bk, COLOR_WINDOW)};
    m_colorsGeneration = plat::win::SysColorGeneration();
}

RECT ListView::ComputeViewRect() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // Tests the header's own WS_VISIBLE bit, not IsWindowVisible: the latter is also false while
    // the list or a parent is hidden, and the rows would then be laid out as if there were no
    // header.
    if (m_headerWnd && (GetWindowLongW(m_headerWnd, GWL_STYLE) & WS_VISIBLE)) {
        RECT hr;
        GetWindowRect(m_headerWnd, &hr);
        client.top += hr.bottom - hr.top;
    }
    // A client area shorter than the header gives an empty rectangle, not an inverted one: with a
    // height of 12 and a header of 20, top is 20 and bottom is raised from 12 to 20. Callers may
    // therefore subtract the edges without getting a negative size.
    if (client.bottom < client.top) client.bottom = client.top;
    if (client.right < client.left) client.right = client.left;
    return client;
}

int ListView::CountPerPage() const {
    RECT view = ViewRect();
    // Counts rows shown whole: a view 185 pixels high with rows of 18 holds 10, and the 5 pixels
    // left over show part of an eleventh. The result can be 0. UpdateRowHeight keeps the divisor
    // at 1 or more.
    return std::max(0, (int)(view.bottom - view.top) / m_rowHeight);
}

// The largest first row that still fills the page: 30 rows with a page of 10 give 20. A page of 0
// counts as 1, so that 5 rows give 4; otherwise the top could move past the last row.
int ListView::MaxTop() const { return std::max(0, RowCount() - std::max(1, CountPerPage())); }

int ListView::MaxHScroll() const {
    RECT view = ViewRect();
    return std::max(0, m_header->TotalWidth() - (int)(view.right - view.left));
}

// Gives the header the full client width and its preferred height, or hides it with height 0 under
// LVS_NOCOLUMNHEADER. The window is touched only when visibility, height or width differ, which
// makes the two calls in each Layout cheap when nothing changed.
void ListView::PlaceHeader() {
    if (!m_headerWnd) return;
    RECT client;
    GetClientRect(m_hwnd, &client);
    bool show = !(Style() & LVS_NOCOLUMNHEADER);
    int height = show ? m_header->PreferredHeight() : 0;
    RECT now;
    GetWindowRect(m_headerWnd, &now);
    bool visible = (GetWindowLongW(m_headerWnd, GWL_STYLE) & WS_VISIBLE) != 0;
    if (visible != show || now.bottom - now.top != height || now.right - now.left != client.right)
        SetWindowPos(m_headerWnd, nullptr, 0, 0, client.right, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// The vertical scroll bar is the window's standard one: rows are its positions and a page the rows shown
// whole. It appears when the rows overflow the page and then narrows the client area (WM_SIZE); the
// page height does not depend on it.
//
// While a WM_SIZE is being handled the bar does not come or go at once: the nested WM_SIZE would reach
// a subclass in the middle of its own size handling, which then finishes with the outdated width. The
// change is posted and made when that handling is over.
void ListView::UpdateScrollBar() {
    bool shown = (Style() & WS_VSCROLL) != 0;
    // A single row is excluded because its scroll range is 0 to 0, for which the system shows no
    // bar even when the page is 0. The prediction has to agree with what SetScrollInfo does below,
    // or a bar change during sizing would be missed.
    bool wanted = !(Style() & LVS_NOSCROLL) && RowCount() > 1 && RowCount() > CountPerPage();
    if (shown != wanted && m_sizing) {
        // One posted message is enough for several size changes in a row; Handle clears the flag
        // when it arrives. If posting fails the flag stays false and the next call tries again.
        if (!m_barUpdatePosted) m_barUpdatePosted = PostMessageW(m_hwnd, UpdateBarMessage(), 0, 0) != FALSE;
        return;
    }
    if (Style() & LVS_NOSCROLL) {
        if (shown) ShowScrollBar(m_hwnd, SB_VERT, FALSE);
        return;
    }
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range is inclusive and the system limits the position to nMax - nPage + 1: for 30 rows
    // and a page of 10 that is 29 - 10 + 1 = 20, the same as MaxTop(). SetScrollInfo also shows or
    // hides the bar, depending on whether the page covers the range.
    si.nMax = std::max(0, RowCount() - 1);
    si.nPage = (UINT)CountPerPage();
    si.nPos = m_top;
    SetScrollInfo(m_hwnd, SB_VERT, &si, TRUE);
}

// Brings header, scroll bar and both scroll positions in line with the current rows, columns and
// client area. The order matters: the header's height decides the page, the page limits m_top, and
// m_top goes to the scroll bar, whose coming or going changes the width that limits m_hscroll.
// Callers invalidate the view themselves.
void ListView::Layout() {
    PlaceHeader();
    m_top = std::clamp(m_top, 0, MaxTop());
    UpdateScrollBar();
    // Showing or hiding the bar sends a nested WM_SIZE, and code reacting to it may destroy the
    // window.
    if (Destroyed()) return;
    PlaceHeader();  // the bar coming or going changes the header's width
    m_hscroll = std::clamp(m_hscroll, 0, MaxHScroll());
    m_header->SetOffset(m_hscroll);
}

void ListView::UpdateRowHeight() {
    // The font's cell plus 2 scaled pixels, or the small icon's height if that is larger: at 96
    // DPI a 16-pixel font gives 18, and with 24-pixel icons 24. When no icon size can be had, the
    // font alone decides. The minimum of 1 protects the divisions by m_rowHeight.
    int height = FontHeight(Font()) + ScaleToDpi(2);
    int cx = 0, cy = 0;
    if (m_small && ImageList_GetIconSize(m_small, &cx, &cy)) height = std::max(height, cy);
    m_rowHeight = std::max(1, height);
}

// Invalidated rows are erased to the background before they are painted again: a parent that paints
// its cells itself may leave parts of a cell untouched and relies on them being blank.
void ListView::InvalidateView() { InvalidateRect(m_hwnd, nullptr, TRUE); }

// Takes an inclusive range and cuts it to the rows on screen, so callers may pass rows that are
// scrolled out or an end that is too large, as InsertItem does with VisibleEnd(). An empty range
// invalidates nothing.
void ListView::InvalidateRows(int first, int last) {
    first = std::max(first, m_top);
    last = std::min(last, VisibleEnd() - 1);
    if (first > last) return;
    RECT view = ViewRect(), top = {}, bottom = {}, rc;
    RowBounds(first, &top);
    RowBounds(last, &bottom);
    rc = {view.left, top.top, view.right, bottom.bottom};
    if (IntersectRect(&rc, &rc, &view)) InvalidateRect(m_hwnd, &rc, TRUE);
}

// The one place that moves the rows vertically on request. Out-of-range targets are clamped, so
// callers can pass m_top - 1 or m_top + page unchecked, and an unchanged position costs no
// repaint.
void ListView::ScrollToTop(int top) {
    top = std::clamp(top, 0, MaxTop());
    if (top == m_top) return;
    // Negative when moving down the list: going from top row 5 to 8 with rows of 20 pixels gives
    // (5 - 8) * 20 = -60, and the pixels move up by 60. Once the distance reaches the view's
    // height no pixel can be kept and the whole view is invalidated.
    const int dy = (m_top - top) * m_rowHeight;
    m_top = top;
    SetScrollPos(m_hwnd, SB_VERT, m_top, TRUE);
    // The rows that stay in view move with their pixels; only the rows that come in are painted. A
    // child window over the rows (an in-place editor) stays where it is or is placed by its owner, so
    // with one the rows are all painted afresh.
    RECT view = ViewRect();
    if (std::abs(dy) < view.bottom - view.top && !ChildOverView(view))
        ScrollWindowEx(m_hwnd, 0, dy, &view, &view, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
    else
        InvalidateView();
}

// The header is a visible child too, but does not count: the view begins at its bottom edge, so
// the two rectangles do not intersect.
bool ListView::ChildOverView(const RECT& view) const {
    for (HWND h = GetWindow(m_hwnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h)) continue;
        RECT r, over;
        GetWindowRect(h, &r);
        // Child positions come in screen coordinates while view is in client coordinates; both
        // corners are converted in one call.
        MapWindowPoints(nullptr, m_hwnd, reinterpret_cast<POINT*>(&r), 2);
        if (IntersectRect(&over, &r, &view)) return true;
    }
    return false;
}

void ListView::SetHScroll(int x) {
    x = std::clamp(x, 0, MaxHScroll());
    if (x == m_hscroll) return;
    m_hscroll = x;
    // The header paints its items shifted by the same offset, so it must follow each change or the
    // captions would no longer stand above their cells.
    m_header->SetOffset(m_hscroll);
    InvalidateView();
}

// ---------------------------------------------------------------------------------------------
// Columns
// ---------------------------------------------------------------------------------------------

int ListView::SubItemOfColumn(int col) const {
    // A column without an entry maps to itself, so column 0 still means sub-item 0 in a list that
    // has no columns yet.
    return col >= 0 && col < (int)m_subItems.size() ? m_subItems[(size_t)col] : col;
}

// Inserts the column into the header and its sub-item number into m_subItems at the same position;
// the two must stay the same length and order. Without LVCF_SUBITEM the column shows the sub-item
// equal to its index. An index past the end appends, and the index really used is returned, or -1
// for bad input.
int ListView::InsertColumn(int index, const LVCOLUMNW* col) {
    if (!col || index < 0) return -1;
    index = std::min(index, ColumnCount());
    HeaderItem item;
    if (col->mask & LVCF_FMT) item.fmt = col->fmt & LVCFMT_JUSTIFYMASK;
    if (col->mask & LVCF_WIDTH) item.width = std::max(0, col->cx);
    // LPSTR_TEXTCALLBACKW is a marker value and not a readable string, so it must be ruled out
    // before the pointer is copied from.
    if ((col->mask & LVCF_TEXT) && col->pszText && col->pszText != LPSTR_TEXTCALLBACKW) item.text = col->pszText;
    if (col->mask & LVCF_IMAGE) item.image = col->iImage;
    item.order = (col->mask & LVCF_ORDER) ? col->iOrder : index;
    index = m_header->Insert(index, item);
    m_subItems.insert(m_subItems.begin() + index, (col->mask & LVCF_SUBITEM) ? col->iSubItem : index);
    Layout();
    InvalidateView();
    return index;
}

// Translates the LVCF_* mask into the header's HDI_* mask, so that fields not asked for keep their
// values. The sub-item number is not known to the header and is stored here. Header::Apply
// notifies nobody, hence the explicit layout and repaint.
bool ListView::SetColumn(int index, const LVCOLUMNW* col) {
    if (!col || index < 0 || index >= ColumnCount()) return false;
    HDITEMW hd = {};
    if (col->mask & LVCF_FMT) {
        hd.mask |= HDI_FORMAT;
        hd.fmt = col->fmt & LVCFMT_JUSTIFYMASK;
    }
    if (col->mask & LVCF_WIDTH) {
        hd.mask |= HDI_WIDTH;
        hd.cxy = col->cx;
    }
    if (col->mask & LVCF_TEXT) {
        hd.mask |= HDI_TEXT;
        hd.pszText = col->pszText;
    }
    if (col->mask & LVCF_IMAGE) {
        hd.mask |= HDI_IMAGE;
        hd.iImage = col->iImage;
    }
    if (col->mask & LVCF_ORDER) {
        hd.mask |= HDI_ORDER;
        hd.iOrder = col->iOrder;
    }
    m_header->Apply(index, hd);
    if (col->mask & LVCF_SUBITEM) m_subItems[(size_t)index] = col->iSubItem;
    Layout();
    InvalidateView();
    return true;
}

bool ListView::GetColumn(int index, LVCOLUMNW* col) const {
    if (!col || index < 0 || index >= ColumnCount()) return false;
    const HeaderItem& item = m_header->Item(index);
    if (col->mask & LVCF_FMT) col->fmt = item.fmt;
    if (col->mask & LVCF_WIDTH) col->cx = item.width;
    if (col->mask & LVCF_TEXT) CopyToBuffer(item.text, col->pszText, col->cchTextMax);
    if (col->mask & LVCF_SUBITEM) col->iSubItem = m_subItems[(size_t)index];
    if (col->mask & LVCF_IMAGE) col->iImage = item.image;
    if (col->mask & LVCF_ORDER) col->iOrder = item.order;
    return true;
}

bool ListView::DeleteColumn(int index) {
    // The header goes first: if it refuses the index, m_subItems is left alone and the two stay in
    // step. The cells of the rows are not touched, since they are stored by sub-item and not by
    // column.
    if (!m_header->Remove(index)) return false;
    m_subItems.erase(m_subItems.begin() + index);
    Layout();
    InvalidateView();
    return true;
}

bool ListView::SetColumnWidth(int index, int width) {
    if (index < 0 || index >= ColumnCount()) return false;
    // The two autosize requests are negative marker values and have to be recognised before the
    // width is clamped to 0 or more.
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        bool header = width == LVSCW_AUTOSIZE_USEHEADER;
        HDC dc = GetDC(m_hwnd);
        HGDIOBJ old = SelectObject(dc, Font());
        int widest = header ? TextWidth(dc, m_header->Item(index).text) : 0;
        WCHAR buf[kTextMax];
        // Measuring a callback cell asks the parent for its text, which can change the row count
        // or destroy the window; both are looked at again in each pass. With
        // LVSCW_AUTOSIZE_USEHEADER no row is measured.
        for (int row = 0; !header && row < RowCount() && !Destroyed(); ++row)
            widest = std::max(widest, TextWidth(dc, CellText(row, index, buf)));
        // The font is put back and the DC released before the Destroyed() check, so the early
        // return leaks neither.
        SelectObject(dc, old);
        ReleaseDC(m_hwnd, dc);
        if (Destroyed()) return false;
        // Room of 6 scaled pixels on both sides: at 96 DPI a widest text of 50 gives a column of
        // 62.
        width = widest + 2 * ScaleToDpi(6);
        // The last column sized to its header takes the rest of the view.
        if (header && index == ColumnCount() - 1) {
            RECT view = ViewRect();
            // With a view 300 wide and the last column starting at 180, the column becomes at
            // least 120 wide.
            width = std::max(width, (int)(view.right - view.left) - m_header->Left(index));
        }
    }
    m_header->SetWidth(index, std::max(0, width));
    Layout();
    InvalidateView();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------------------------

ListCell* ListView::CellFor(int row, int sub, bool create) {
    // The row must exist and sub must not be negative; neither is checked here. Storage is made on
    // demand: a row has no vector until a cell is created, and creating sub-item 3 in a row with
    // one cell grows it to four. Growing moves the cells, so a returned pointer holds only until
    // the next change to the row.
    ListRow& r = m_rows[(size_t)row];
    if (!r.cells) {
        if (!create) return nullptr;
        r.cells = std::make_unique<std::vector<ListCell>>();
    }
    if ((size_t)sub >= r.cells->size()) {
        if (!create) return nullptr;
        r.cells->resize((size_t)sub + 1);
    }
    return &(*r.cells)[(size_t)sub];
}

// Returns the text to show for a column. The pointer may lead to the stored cell, to buf, to a
// string of the parent's or to a constant, so it must be used before the rows change or buf is
// reused. buf must hold kTextMax characters. Asking the parent runs foreign code, after which
// callers have to check Destroyed() and the row count.
const WCHAR* ListView::CellText(int row, int col, WCHAR* buf) {
    int sub = SubItemOfColumn(col);
    const ListRow& r = m_rows[(size_t)row];
    const ListCell* cell = CellFor(row, sub, false);
    // A cell that was set decides for itself; one that was not follows its row. In a virtual list,
    // where the rows are callback rows without cells, each column is therefore asked from the
    // parent.
    bool callback = cell && cell->set ? cell->callback : r.callback;
    if (!callback) return cell && cell->set ? cell->text.c_str() : u"";

    NMLVDISPINFOW di = {};
    di.item.mask = LVIF_TEXT;
    di.item.iItem = row;
    di.item.iSubItem = sub;
    di.item.state = r.state;
    di.item.lParam = r.param;
    di.item.pszText = buf;
    di.item.cchTextMax = kTextMax;
    // An empty buffer makes a parent that does not answer yield an empty text instead of stray
    // characters.
    buf[0] = 0;
    Notify(&di.hdr, LVN_GETDISPINFOW);
    // A parent that filled the whole buffer still gets a terminated text.
    if (di.item.pszText == buf) buf[kTextMax - 1] = 0;
    if (!di.item.pszText || di.item.pszText == LPSTR_TEXTCALLBACKW) return u"";
    // LVIF_DI_SETITEM asks the list to keep the answer: the cell becomes an ordinary text cell and
    // later calls do not ask again. The handler may have deleted rows, so the row is checked and
    // looked up afresh instead of through the earlier reference.
    if ((di.item.mask & LVIF_DI_SETITEM) && !Destroyed() && row < RowCount()) {
        ListCell* keep = CellFor(row, sub, true);
        keep->set = true;
        keep->callback = false;
        keep->text = di.item.pszText;
        return keep->text.c_str();
    }
    return di.item.pszText;
}

// Accepts only the main item (sub-item 0); a position past the end appends. The row is stored and
// laid out before its focus and selection are applied and the parent is told, so a handler already
// finds it in place. Returns the index used, or -1.
int ListView::InsertItem(const LVITEMW* item) {
    if (!item || item->iItem < 0 || item->iSubItem != 0) return -1;
    int index = std::min(item->iItem, RowCount());
    ListRow row;
    if (item->mask & LVIF_PARAM) row.param = item->lParam;
    if (item->mask & LVIF_STATE) row.state = item->state & item->stateMask;
    if (item->mask & LVIF_IMAGE) row.image = item->iImage;
    if (item->mask & LVIF_INDENT) row.indent = item->iIndent;
    if (item->mask & LVIF_TEXT) {
        if (item->pszText == LPSTR_TEXTCALLBACKW) {
            // The flag sits on the row and not on a cell, so sub-items that were not set are asked
            // from the parent as well.
            row.callback = true;
        } else if (item->pszText) {
            row.cells = std::make_unique<std::vector<ListCell>>(1);
            (*row.cells)[0] = ListCell{true, false, item->pszText};
        }
    }
    UINT state = row.state;
    // Focus and selection are held back and go through ChangeState once the row exists. That way
    // the previous focus is dropped, single selection is enforced and the parent gets the change
    // notifications.
    row.state &= ~(UINT)(LVIS_FOCUSED | LVIS_SELECTED);
    m_rows.insert((size_t)index, std::move(row));
    // Both marks keep pointing at the same row: with the focus on row 3, an insertion at 1 moves
    // it to 4. A mark of -1 is below any index and stays.
    for (int* mark : {&m_focus, &m_selectionMark})
        if (*mark >= index) ++*mark;
    Layout();
    InvalidateRows(index, VisibleEnd());
    if (state & (LVIS_FOCUSED | LVIS_SELECTED)) ChangeState(index, state, LVIS_FOCUSED | LVIS_SELECTED);

    NMLISTVIEW nm = {};
    nm.iItem = index;
    nm.lParam = item->mask & LVIF_PARAM ? item->lParam : 0;
    Notify(&nm.hdr, LVN_INSERTITEM);
    return index;
}

bool ListView::DeleteItem(int row) {
    if (row < 0 || row >= RowCount()) return false;
    NMLISTVIEW nm = {};
    nm.iItem = row;
    nm.lParam = m_rows[(size_t)row].param;
    // Sent while the row still exists, so that the parent can read it and free what belongs to its
    // lParam. The handler may itself remove rows or destroy the window, which the next line
    // checks.
    Notify(&nm.hdr, LVN_DELETEITEM);
    if (Destroyed() || row >= RowCount()) return false;
    m_rows.erase((size_t)row);
    // A mark on the deleted row becomes -1 and marks below it move up by one; the focus does not
    // pass to a neighbour.
    for (int* mark : {&m_focus, &m_selectionMark}) {
        if (*mark == row)
            *mark = -1;
        else if (*mark > row)
            --*mark;
    }
    Layout();
    InvalidateView();
    return true;
}

bool ListView::DeleteAllItems() {
    NMLISTVIEW nm = {};
    nm.iItem = -1;
    // A parent answering TRUE does not want one notification per row.
    if (!Notify(&nm.hdr, LVN_DELETEALLITEMS)) {
        // The rows stay in place until all notifications are out, so the indices reported match
        // what the parent can query. The count is read again in each pass because a handler may
        // change it.
        for (int row = 0; row < RowCount() && !Destroyed(); ++row) {
            NMLISTVIEW each = {};
            each.iItem = row;
            each.lParam = m_rows[(size_t)row].param;
            Notify(&each.hdr, LVN_DELETEITEM);
        }
    }
    if (Destroyed()) return false;
    m_rows.clear();
    m_focus = m_selectionMark = -1;
    // Set directly instead of through ScrollToTop; the Layout that follows passes the new position
    // to the scroll bar.
    m_top = 0;
    Layout();
    InvalidateView();
    return true;
}

bool ListView::SetItemText(int row, int sub, LPCWSTR text) {
    // Sub-item 0 is accepted even without columns; higher ones must be below the column count, so
    // with three columns 2 is valid and 3 is refused.
    if (row < 0 || row >= RowCount() || sub < 0 || (sub > 0 && sub >= std::max(ColumnCount(), 1))) return false;
    ListCell* cell = CellFor(row, sub, true);
    cell->set = true;
    cell->callback = text == LPSTR_TEXTCALLBACKW;
    cell->text = text && !cell->callback ? text : u"";
    // Sub-item 0 also sets the rule for the row's cells that were not set: after a plain text they
    // show blank, after LPSTR_TEXTCALLBACKW they are asked from the parent.
    if (sub == 0) m_rows[(size_t)row].callback = cell->callback;
    InvalidateRows(row, row);
    return true;
}

bool ListView::SetItem(const LVITEMW* item) {
    if (!item || item->iItem < 0 || item->iItem >= RowCount()) return false;
    int row = item->iItem;
    if ((item->mask & LVIF_TEXT) && !SetItemText(row, item->iSubItem, item->pszText)) return false;
    // Data, image, indent and state belong to the whole row; for another sub-item only the text is
    // applied.
    if (item->iSubItem == 0) {
        ListRow& r = m_rows[(size_t)row];
        if (item->mask & LVIF_PARAM) r.param = item->lParam;
        if (item->mask & LVIF_IMAGE) r.image = item->iImage;
        if (item->mask & LVIF_INDENT) r.indent = item->iIndent;
        // Comes last because ChangeState notifies the parent, whose handler may change the rows
        // and leave the reference r dangling.
        if (item->mask & LVIF_STATE) ChangeState(row, item->state, item->stateMask);
    }
    InvalidateRows(row, row);
    return true;
}

bool ListView::GetItem(LVITEMW* item) {
    if (!item || item->iItem < 0 || item->iItem >= RowCount() || item->iSubItem < 0) return false;
    int row = item->iItem;
    if (item->mask & LVIF_TEXT) {
        // The cell of the sub-item, whichever column shows it.
        auto column = std::find(m_subItems.begin(), m_subItems.end(), item->iSubItem);
        // CellText expects a column, so the sub-item is turned back into one: with m_subItems {2,
        // 0, 1}, sub-item 1 is column 2, which CellText maps to sub-item 1 again.
        int col = column != m_subItems.end() ? (int)(column - m_subItems.begin()) : item->iSubItem;
        WCHAR buf[kTextMax];
        const WCHAR* text = CellText(row, col, buf);
        // Fetching the text may have run a handler of the parent. For the same reason the row
        // reference below is taken only after this check.
        if (Destroyed() || row >= RowCount()) return false;
        CopyToBuffer(text, item->pszText, item->cchTextMax);
    }
    const ListRow& r = m_rows[(size_t)row];
    if (item->mask & LVIF_PARAM) item->lParam = r.param;
    if (item->mask & LVIF_STATE) item->state = r.state & item->stateMask;
    if (item->mask & LVIF_IMAGE) item->iImage = r.image;
    if (item->mask & LVIF_INDENT) item->iIndent = r.indent;
    return true;
}

int ListView::GetItemText(int row, LVITEMW* item) {
    if (!item || row < 0 || row >= RowCount()) return 0;
    // Works on a copy so that the caller's mask and item number stay unchanged. The copy shares
    // the text pointer, so the text still lands in the caller's buffer, and the length is counted
    // there.
    LVITEMW request = *item;
    request.mask = LVIF_TEXT;
    request.iItem = row;
    if (!GetItem(&request) || !item->pszText || item->cchTextMax <= 0) return 0;
    return (int)std::char_traits<char16_t>::length(item->pszText);
}

// Every change of a row's state bits after insertion passes here. mask selects the bits to change
// and state gives their values: old selected, state focused, mask focused gives both. An unchanged
// state is silent. Otherwise the parent is asked with LVN_ITEMCHANGING, may refuse by a nonzero
// answer, and hears LVN_ITEMCHANGED once the state is stored. An invalid row is ignored, so
// m_focus may be passed while it is -1.
void ListView::ChangeState(int row, UINT state, UINT mask) {
    if (row < 0 || row >= RowCount()) return;
    UINT old = m_rows[(size_t)row].state;
    UINT now = (old & ~mask) | (state & mask);
    if (now == old) return;
    NMLISTVIEW nm = {};
    nm.iItem = row;
    nm.uNewState = now;
    nm.uOldState = old;
    nm.uChanged = LVIF_STATE;
    nm.lParam = m_rows[(size_t)row].param;
    if (Notify(&nm.hdr, LVN_ITEMCHANGING) || Destroyed() || row >= RowCount()) return;

    // Only one row holds the focus; a single-selection list has at most one selected row.
    if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED) && m_focus != row) ChangeState(m_focus, 0, LVIS_FOCUSED);
    // Other rows are cleared through the same function, so the parent is notified of each. These
    // nested calls only remove bits and do not lead to further ones.
    if ((now & LVIS_SELECTED) && !(old & LVIS_SELECTED) && (Style() & LVS_SINGLESEL))
        for (int i = 0; i < RowCount() && !Destroyed(); ++i)
            if (i != row && (m_rows[(size_t)i].state & LVIS_SELECTED)) ChangeState(i, 0, LVIS_SELECTED);
    if (Destroyed() || row >= RowCount()) return;

    // Merged into the present state rather than assigned from now: the notifications above may
    // have changed bits outside the mask, and those are kept.
    m_rows[(size_t)row].state = (m_rows[(size_t)row].state & ~mask) | (state & mask);
    // m_focus mirrors the focused bit so that painting, keys and GetNextItem need no search
    // through the rows; the two have to change together.
    if (now & LVIS_FOCUSED)
        m_focus = row;
    else if (m_focus == row)
        m_focus = -1;
    InvalidateRows(row, row);
    Notify(&nm.hdr, LVN_ITEMCHANGED);
}

bool ListView::SetItemState(int row, UINT state, UINT mask) {
    // Row -1 addresses all rows. The loop rereads the count because the notifications may remove
    // rows.
    if (row == -1) {
        for (int i = 0; i < RowCount() && !Destroyed(); ++i) ChangeState(i, state, mask);
        return true;
    }
    if (row < 0 || row >= RowCount()) return false;
    ChangeState(row, state, mask);
    return true;
}

// Clears the other rows before selecting the new one, so the parent sees the deselections first.
// With row -1 it just clears the selection. The selection mark follows the row chosen.
void ListView::SelectOnly(int row) {
    for (int i = 0; i < RowCount() && !Destroyed(); ++i)
        if (i != row && (m_rows[(size_t)i].state & LVIS_SELECTED)) ChangeState(i, 0, LVIS_SELECTED);
    if (row >= 0 && !Destroyed()) {
        ChangeState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_selectionMark = row;
    }
}

void ListView::FocusAndSelect(int row) {
    SelectOnly(row);
    if (!Destroyed()) EnsureVisible(row, false);
}

int ListView::GetNextItem(int start, UINT flags) const {
    int step = (flags & (LVNI_ABOVE | LVNI_TOLEFT)) ? -1 : 1;
    UINT want = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
    // A forward search for the focus alone is answered from m_focus without walking the rows,
    // which matters in long lists.
    if (want == LVNI_FOCUSED && step > 0) return m_focus > start ? m_focus : -1;
    // The start row itself is not examined: from 4 the search goes on at 5, or at 3 when going up.
    // A start of -1 begins at row 0. With no state flag in want the first row reached matches.
    for (int i = start < 0 && step > 0 ? 0 : start + step; i >= 0 && i < RowCount(); i += step)
        if ((m_rows[(size_t)i].state & want) == want) return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Rectangles, hit testing, visibility, scrolling
// ---------------------------------------------------------------------------------------------

bool ListView::GetItemRect(int row, RECT* rc) const {
    if (!rc) return false;
    // The caller passes the wanted LVIR_* code in rc->left, so it must be read before the
    // rectangle is written.
    int code = rc->left;
    RECT bounds;
    if (!RowBounds(row, &bounds)) return false;
    int cx = 0, cy = 0;
    if (m_small) ImageList_GetIconSize(m_small, &cx, &cy);
    // Without a small image list cx is 0: the icon part is empty and the label covers the whole
    // first cell. With 16-pixel icons and a first cell from 0 to 50 the label runs from 16 to 50;
    // in a cell only 10 wide it is empty at 16 instead of inverted.
    RECT first = CellRect(row, 0);
    switch (code) {
        case LVIR_BOUNDS:
            *rc = bounds;
            return true;
        case LVIR_ICON:
            *rc = {first.left, bounds.top, first.left + cx, bounds.bottom};
            return true;
        case LVIR_LABEL:
            *rc = {first.left + cx, bounds.top, std::max(first.left + cx, first.right), bounds.bottom};
            return true;
        case LVIR_SELECTBOUNDS:
            *rc = (m_exStyle & LVS_EX_FULLROWSELECT) ? bounds : first;
            return true;
        default:
            return false;
    }
}

bool ListView::GetSubItemRect(int row, RECT* rc) const {
    if (!rc) return false;
    // Both inputs arrive in the output rectangle, the sub-item in top and the LVIR_* code in left,
    // and are saved before anything overwrites them. Sub-item 0 is handled as the item itself, so
    // LVIR_BOUNDS gives the whole row there.
    int sub = rc->top, code = rc->left;
    if (sub == 0) {
        rc->left = code == LVIR_BOUNDS ? LVIR_BOUNDS : code;
        return GetItemRect(row, rc);
    }
    if (row < 0 || row >= RowCount() || sub < 0 || sub >= ColumnCount()) return false;
    *rc = CellRect(row, sub);
    return true;
}

int ListView::HitTest(LVHITTESTINFO* info, bool subItems) const {
    if (!info) return -1;
    POINT pt = info->pt;
    info->flags = 0;
    info->iItem = -1;
    info->iSubItem = 0;
    RECT client, view = ViewRect();
    GetClientRect(m_hwnd, &client);
    // A point outside the client area can be off in two directions at once, so these flags add up.
    // Inside, exactly one of nowhere, icon or label is reported.
    if (pt.y < client.top) info->flags |= LVHT_ABOVE;
    if (pt.y >= client.bottom) info->flags |= LVHT_BELOW;
    if (pt.x < client.left) info->flags |= LVHT_TOLEFT;
    if (pt.x >= client.right) info->flags |= LVHT_TORIGHT;
    if (info->flags) return -1;
    info->flags = LVHT_NOWHERE;
    if (!PtInRect(&view, pt)) return -1;
    // With the view starting at 20, rows of 18 and top row 5, y = 60 gives 5 + 40 / 18 = row 7.
    // The point is known to lie in the view here, so the division has no negative operand.
    int row = m_top + (int)(pt.y - view.top) / m_rowHeight;
    // From here on x counts from the left edge of the first column, not of the window. With
    // columns 50, 80 and 40 wide and a scroll of 30, a point at 110 becomes 140 and falls in
    // column 2, which starts at 130. Columns of zero width are passed over.
    int x = pt.x + m_hscroll;
    if (row >= RowCount() || x < 0 || x >= m_header->TotalWidth()) return -1;
    int col = 0;
    while (col + 1 < ColumnCount() && x >= m_header->Left(col + 1)) ++col;
    int cx = 0, cy = 0;
    if (m_small) ImageList_GetIconSize(m_small, &cx, &cy);
    info->flags = (col == 0 && x < cx) ? LVHT_ONITEMICON : LVHT_ONITEMLABEL;
    info->iItem = row;
    if (subItems) info->iSubItem = col;
    return row;
}

// Scrolls as little as needed: a row above the view becomes the first, one below becomes the last
// shown whole. With top row 0 and a page of 10, row 25 gives top 25 - 10 + 1 = 16. A cut-off
// bottom row is left as it is when partialOK is set.
bool ListView::EnsureVisible(int row, bool partialOK) {
    if (row < 0 || row >= RowCount()) return false;
    int perPage = CountPerPage();
    if (row < m_top) {
        ScrollToTop(row);
    } else if (row >= m_top + perPage) {
        bool partlyShown = row < VisibleEnd();
        if (!(partialOK && partlyShown)) ScrollToTop(row - std::max(1, perPage) + 1);
    }
    return true;
}

bool ListView::Scroll(int dx, int dy) {
    // dx is in pixels and may overshoot, since SetHScroll clamps it.
    SetHScroll(m_hscroll + dx);
    if (dy != 0) {
        // Vertical scrolling moves whole rows: the amount is rounded to rows, at least one.
        int rows = dy / m_rowHeight;
        if (rows == 0) rows = dy > 0 ? 1 : -1;
        ScrollToTop(m_top + rows);
    }
    return true;
}

bool ListView::RedrawItems(int first, int last) {
    if (first > last) return false;
    InvalidateRows(first, last);
    return true;
}

HIMAGELIST ListView::SetImageList(int which, HIMAGELIST himl) {
    HIMAGELIST* slot = which == LVSIL_SMALL ? &m_small : which == LVSIL_NORMAL ? &m_normal : &m_state;
    if (which != LVSIL_SMALL && which != LVSIL_NORMAL && which != LVSIL_STATE) return nullptr;
    HIMAGELIST previous = *slot;
    *slot = himl;
    // Only the small images affect the row height and so the layout. The previous list is handed
    // back to the caller and not destroyed here.
    if (which == LVSIL_SMALL) {
        UpdateRowHeight();
        Layout();
        InvalidateView();
    }
    return previous;
}

void ListView::OnVScroll(WPARAM wParam) {
    // A page is at least one row, so paging still moves in a view too low for a whole row. The
    // targets below need no limits because ScrollToTop clamps them.
    int page = std::max(1, CountPerPage());
    switch (LOWORD(wParam)) {
        case SB_LINEUP:
            ScrollToTop(m_top - 1);
            break;
        case SB_LINEDOWN:
            ScrollToTop(m_top + 1);
            break;
        case SB_PAGEUP:
            ScrollToTop(m_top - page);
            break;
        case SB_PAGEDOWN:
            ScrollToTop(m_top + page);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The message has 16 bits of the position; while the bar's thumb is dragged the bar knows
            // all of it (lists of more than 65,535 rows).
            int pos = (int)HIWORD(wParam);
            SCROLLINFO si = {};
            si.cbSize = sizeof si;
            si.fMask = SIF_TRACKPOS;
            // The tracked position is trusted only if its low 16 bits match the message. At row
            // 70,000 the message carries 70,000 - 65,536 = 4,464; the bar's 70,000 has the same
            // low bits and is used. A message sent without a drag keeps its own value.
            if (GetScrollInfo(m_hwnd, SB_VERT, &si) && (si.nTrackPos & 0xFFFF) == pos) pos = si.nTrackPos;
            ScrollToTop(pos);
            break;
        }
        case SB_TOP:
            ScrollToTop(0);
            break;
        case SB_BOTTOM:
            ScrollToTop(MaxTop());
            break;
        default:
            break;
    }
}

void ListView::OnHScroll(int code) {
    RECT view = ViewRect();
    // One page is the width of the view. SetHScroll clamps the results, so no case checks its
    // limits.
    int page = std::max(1, (int)(view.right - view.left));
    switch (code) {
        case SB_LINELEFT:
            SetHScroll(m_hscroll - kHScrollLine);
            break;
        case SB_LINERIGHT:
            SetHScroll(m_hscroll + kHScrollLine);
            break;
        case SB_PAGELEFT:
            SetHScroll(m_hscroll - page);
            break;
        case SB_PAGERIGHT:
            SetHScroll(m_hscroll + page);
            break;
        case SB_LEFT:
            SetHScroll(0);
            break;
        case SB_RIGHT:
            SetHScroll(MaxHScroll());
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------------------------

void ListView::OnKeyDown(UINT vk) {
    NMLVKEYDOWN nm = {};
    nm.wVKey = (WORD)vk;
    // The parent hears of the key before the list acts on it, so its handler may empty the list or
    // destroy it. The row count and focus are therefore read afterwards.
    Notify(&nm.hdr, LVN_KEYDOWN);
    if (Destroyed() || RowCount() == 0) return;
    int last = RowCount() - 1, page = std::max(1, CountPerPage());
    int target;
    switch (vk) {
        case VK_UP:
            // Without a focused row both arrow keys go to the first row.
            target = m_focus < 0 ? 0 : std::max(0, m_focus - 1);
            break;
        case VK_DOWN:
            target = m_focus < 0 ? 0 : std::min(last, m_focus + 1);
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = last;
            break;
        case VK_PRIOR:
            target = std::max(0, m_focus - page);
            break;
        case VK_NEXT:
            // With the focus on row 5, a page of 10 and last row 12 the target is 12, not 15. A
            // focus of -1 counts as row 0.
            target = std::min(last, std::max(0, m_focus) + page);
            break;
        case VK_RETURN: {
            NMHDR hdr = {};
            Notify(&hdr, NM_RETURN);
            return;
        }
        default:
            return;
    }
    FocusAndSelect(target);
}

void ListView::OnLButtonDown(POINT pt) {
    // Taking the focus sends notifications to the parent, which may close the window; the hit test
    // comes after that check.
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    if (Destroyed()) return;
    LVHITTESTINFO hit = {};
    hit.pt = pt;
    int row = HitTest(&hit, false);
    // Set before the selection changes, so that OnLButtonUp can tell a tap begun on this list from
    // a button release whose press went elsewhere.
    m_clickPending = true;
    // A tap beside the rows clears the selection but leaves the focused row.
    if (row >= 0)
        FocusAndSelect(row);
    else
        SetItemState(-1, 0, LVIS_SELECTED);
}

void ListView::OnLButtonUp(POINT pt) {
    if (!m_clickPending) return;
    m_clickPending = false;
    LVHITTESTINFO hit = {};
    hit.pt = pt;
    NMITEMACTIVATE nm = {};
    // Tested again at the point of release, and with columns this time. A release beside the rows
    // still sends NM_CLICK, with item -1.
    nm.iItem = HitTest(&hit, true);
    nm.iSubItem = hit.iSubItem;
    nm.ptAction = pt;
    if (nm.iItem >= 0) nm.lParam = m_rows[(size_t)nm.iItem].param;
    Notify(&nm.hdr, NM_CLICK);
}

// Column widths can be changed by the header itself, so the list lays itself out again when told.
// A tap on a caption is passed on to the parent as LVN_COLUMNCLICK, with the column in iSubItem
// and -1 as the row.
void ListView::OnHeaderNotify(const NMHDR* hdr) {
    if (hdr->code == HDN_ITEMCHANGEDW) {
        Layout();
        InvalidateView();
    } else if (hdr->code == HDN_ITEMCLICKW) {
        NMLISTVIEW nm = {};
        nm.iItem = -1;
        nm.iSubItem = reinterpret_cast<const NMHEADERW*>(hdr)->iItem;
        Notify(&nm.hdr, LVN_COLUMNCLICK);
    }
}

// ---------------------------------------------------------------------------------------------
// Painting, creation, destruction
// ---------------------------------------------------------------------------------------------

void ListView::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hwnd, &ps);
    // The painter is a temporary that is gone at the end of this statement, before EndPaint
    // releases the DC it works on.
    ListViewPainter(*this, dc, ps.rcPaint).Paint();
    EndPaint(m_hwnd, &ps);
}

void ListView::OnEraseBackground(HDC dc) {
    RECT clip;
    // The DC is clipped to the update region: the whole invalid area becomes background.
    if (GetClipBox(dc, &clip) != NULLREGION)
        FillSolid(dc, clip, BkColor());
}

LRESULT ListView::OnCreate(const CREATESTRUCTW* cs) {
    m_headerWnd = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | HDS_HORZ, 0, 0, 0, 0, m_hwnd, nullptr,
                                  cs->hInstance, nullptr);
    // From here on list and header window share one object: columns inserted by the list are what
    // the header paints. The list owns it, so the columns remain when the child window is
    // destroyed first.
    if (std::unique_ptr<Header> header = Header::TakeOwnership(m_headerWnd)) m_header = std::move(header);
    // The row height must be known before Layout, which divides by it to get the page.
    UpdateRowHeight();
    Layout();
    return 0;
}

void ListView::OnDestroy() {
    // Image lists go with the control unless they are shared.
    if (!(Style() & LVS_SHAREIMAGELISTS)) {
        for (HIMAGELIST* himl : {&m_small, &m_normal, &m_state}) {
            // Clearing the slots keeps the control from using or returning destroyed handles in
            // later messages.
            if (*himl) ImageList_Destroy(*himl);
            *himl = nullptr;
        }
    }
}

LRESULT ListView::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE:
            return OnCreate(reinterpret_cast<const CREATESTRUCTW*>(lParam));
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_SIZE: {
            // Showing the scroll bar can send a WM_SIZE inside this one. Only the outermost call
            // resets m_sizing, otherwise the rest of the outer Layout would change the bar at once
            // instead of posting it.
            bool outer = !m_sizing;
            m_sizing = true;
            Layout();
            if (outer) m_sizing = false;
            InvalidateView();
            return 0;
        }
        case WM_STYLECHANGED:
            Layout();
            InvalidateView();
            return 0;
        case WM_SETFONT:
            m_font = reinterpret_cast<HFONT>(wParam);
            // The header gets the font first, because Layout asks it for the height that fits its
            // font.
            if (m_headerWnd) SendMessageW(m_headerWnd, WM_SETFONT, wParam, lParam);
            UpdateRowHeight();
            Layout();
            if (LOWORD(lParam)) InvalidateView();
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            // Repaints the focused row both when the focus comes and when it goes.
            if (m_focus >= 0) InvalidateRows(m_focus, m_focus);
            NMHDR hdr = {};
            Notify(&hdr, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
            return 0;
        }
        case WM_ERASEBKGND:
            OnEraseBackground(reinterpret_cast<HDC>(wParam));
            // A nonzero answer tells the system that the background is done.
            return 1;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_KEYDOWN:
            OnKeyDown((UINT)wParam);
            return 0;
        case WM_GETDLGCODE: {
            // The action key belongs to the list (it activates the focused row) rather than to the
            // dialog's default button.
            LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
            const MSG* m = reinterpret_cast<const MSG*>(lParam);
            if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_VSCROLL:
            OnVScroll(wParam);
            return 0;
        case WM_HSCROLL:
            if (LOWORD(wParam) == SB_THUMBTRACK || LOWORD(wParam) == SB_THUMBPOSITION)
                SetHScroll((int)HIWORD(wParam));
            else
                OnHScroll(LOWORD(wParam));
            return 0;
        case WM_NOTIFY: {
            const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
            // The extra test of m_headerWnd keeps a notification with a null sender from matching
            // while there is no header window.
            if (hdr && hdr->hwndFrom == m_headerWnd && m_headerWnd) OnHeaderNotify(hdr);
            return 0;
        }
        default:
            if (msg == UpdateBarMessage()) {
                // Cleared before Layout, so that a bar change put off during it can be posted
                // again. By now no size change is being handled, and UpdateScrollBar may act
                // directly.
                m_barUpdatePosted = false;
                Layout();
                return 0;
            }
            return HandleListMessage(msg, wParam, lParam);
    }
}

// A colour set by LVM_SET*COLOR: CLR_NONE or a colour, resolved again at the next paint.
LRESULT ListView::SetColor(COLORREF* color, COLORREF value) {
    *color = value;
    // Marks the resolved colours as outdated, since RefreshColors stamps them with the system
    // colour generation.
    m_colorsGeneration = 0;
    InvalidateView();
    return TRUE;
}

// The list view's own messages (LVM_*); any other goes to DefWindowProcW.
LRESULT ListView::HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case LVM_GETBKCOLOR:
            return (LRESULT)m_bk;
        case LVM_SETBKCOLOR:
            return SetColor(&m_bk, (COLORREF)lParam);
        case LVM_GETTEXTCOLOR:
            return (LRESULT)m_text;
        case LVM_SETTEXTCOLOR:
            return SetColor(&m_text, (COLORREF)lParam);
        case LVM_GETTEXTBKCOLOR:
            return (LRESULT)m_textBk;
        case LVM_SETTEXTBKCOLOR:
            return SetColor(&m_textBk, (COLORREF)lParam);
        case LVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>((int)wParam == LVSIL_SMALL    ? m_small
                                             : (int)wParam == LVSIL_NORMAL ? m_normal
                                             : (int)wParam == LVSIL_STATE  ? m_state
                                                                           : nullptr);
        case LVM_SETIMAGELIST:
            return reinterpret_cast<LRESULT>(SetImageList((int)wParam, reinterpret_cast<HIMAGELIST>(lParam)));
        case LVM_GETITEMCOUNT:
            return RowCount();
        case LVM_SETITEMCOUNT:
            if (Style() & LVS_OWNERDATA) {
                // A virtual list: every row is a callback row without data.
                size_t n = (size_t)std::max(0, (int)wParam);
                // Without LVS_OWNERDATA the count is just a hint to reserve storage and the number
                // of rows does not change.
                m_rows.resize(n);
                for (ListRow& r : m_rows) r.callback = true;
                // A virtual list that shrinks may lose its focused row; m_focus must not point
                // past the end.
                if (m_focus >= (int)n) m_focus = -1;
                Layout();
                InvalidateView();
            } else {
                m_rows.reserve((size_t)std::max(0, (int)wParam));
            }
            return TRUE;
        case LVM_INSERTITEMW:
            return InsertItem(reinterpret_cast<const LVITEMW*>(lParam));
        case LVM_DELETEITEM:
            return DeleteItem((int)wParam) ? TRUE : FALSE;
        case LVM_DELETEALLITEMS:
            return DeleteAllItems() ? TRUE : FALSE;
        case LVM_GETITEMW:
            return GetItem(reinterpret_cast<LVITEMW*>(lParam)) ? TRUE : FALSE;
        case LVM_SETITEMW:
            return SetItem(reinterpret_cast<const LVITEMW*>(lParam)) ? TRUE : FALSE;
        case LVM_GETITEMTEXTW:
            return GetItemText((int)wParam, reinterpret_cast<LVITEMW*>(lParam));
        case LVM_SETITEMTEXTW: {
            const LVITEMW* item = reinterpret_cast<const LVITEMW*>(lParam);
            return item && SetItemText((int)wParam, item->iSubItem, item->pszText) ? TRUE : FALSE;
        }
        case LVM_SETITEMSTATE: {
            const LVITEMW* item = reinterpret_cast<const LVITEMW*>(lParam);
            return item && SetItemState((int)wParam, item->state, item->stateMask) ? TRUE : FALSE;
        }
        case LVM_GETITEMSTATE:
            return (int)wParam >= 0 && (int)wParam < RowCount() ? m_rows[wParam].state & (UINT)lParam : 0;
        case LVM_GETCALLBACKMASK:
            return m_callbackMask;
        case LVM_SETCALLBACKMASK:
            m_callbackMask = (UINT)wParam;
            return TRUE;
        case LVM_GETNEXTITEM:
            // Only the low word of lParam carries the flags.
            return GetNextItem((int)wParam, LOWORD(lParam));
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(m_rows.begin(), m_rows.end(),
                                 [](const ListRow& r) { return (r.state & LVIS_SELECTED) != 0; });
        case LVM_GETSELECTIONMARK:
            return m_selectionMark;
        case LVM_SETSELECTIONMARK: {
            int previous = m_selectionMark;
            // A row outside the list resets the mark to -1. The previous mark is returned in
            // either case.
            m_selectionMark = (int)lParam >= -1 && (int)lParam < RowCount() ? (int)lParam : -1;
            return previous;
        }
        case LVM_GETITEMRECT:
            return GetItemRect((int)wParam, reinterpret_cast<RECT*>(lParam)) ? TRUE : FALSE;
        case LVM_GETSUBITEMRECT:
            return GetSubItemRect((int)wParam, reinterpret_cast<RECT*>(lParam)) ? TRUE : FALSE;
        case LVM_HITTEST:
            return HitTest(reinterpret_cast<LVHITTESTINFO*>(lParam), false);
        case LVM_SUBITEMHITTEST:
            return HitTest(reinterpret_cast<LVHITTESTINFO*>(lParam), true);
        case LVM_ENSUREVISIBLE:
            return EnsureVisible((int)wParam, LOWORD(lParam) != 0) ? TRUE : FALSE;
        case LVM_SCROLL:
            return Scroll((int)wParam, (int)lParam) ? TRUE : FALSE;
        case LVM_REDRAWITEMS:
            return RedrawItems((int)wParam, (int)lParam) ? TRUE : FALSE;
        case LVM_UPDATE:
            return RedrawItems((int)wParam, (int)wParam) ? TRUE : FALSE;
        case LVM_GETTOPINDEX:
            return m_top;
        case LVM_GETCOUNTPERPAGE:
            return CountPerPage();
        case LVM_GETORIGIN: {
            POINT* pt = reinterpret_cast<POINT*>(lParam);
            // The origin is the scroll position in pixels: 30 pixels to the right and top row 5
            // with rows of 20 give (30, 100).
            if (!pt) return FALSE;
            *pt = POINT{m_hscroll, m_top * m_rowHeight};
            return TRUE;
        }
        case LVM_GETVIEWRECT: {
            RECT* rc = reinterpret_cast<RECT*>(lParam);
            // The rectangle of the whole content, placed relative to the scrolled view. For 50
            // rows of 20 pixels, 400 wide, with top row 5 and a scroll of 30 it is (-30, -100,
            // 370, 900).
            if (!rc) return FALSE;
            *rc = {-m_hscroll, -m_top * m_rowHeight, m_header->TotalWidth() - m_hscroll,
                   (RowCount() - m_top) * m_rowHeight};
            return TRUE;
        }
        case LVM_GETHEADER:
            return reinterpret_cast<LRESULT>(m_headerWnd);
        case LVM_INSERTCOLUMNW:
            return InsertColumn((int)wParam, reinterpret_cast<const LVCOLUMNW*>(lParam));
        case LVM_SETCOLUMNW:
            return SetColumn((int)wParam, reinterpret_cast<const LVCOLUMNW*>(lParam)) ? TRUE : FALSE;
        case LVM_GETCOLUMNW:
            return GetColumn((int)wParam, reinterpret_cast<LVCOLUMNW*>(lParam)) ? TRUE : FALSE;
        case LVM_DELETECOLUMN:
            return DeleteColumn((int)wParam) ? TRUE : FALSE;
        case LVM_GETCOLUMNWIDTH:
            return ColumnWidth((int)wParam);
        case LVM_SETCOLUMNWIDTH:
            // The width travels as a signed 16-bit value.
            return SetColumnWidth((int)wParam, (short)LOWORD(lParam)) ? TRUE : FALSE;
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return m_exStyle;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            // wParam selects the style bits to change and 0 means all of them. From 0x21, a mask
            // of 0x20 with value 0 leaves 0x01, while a mask of 0 would replace the whole value.
            DWORD previous = m_exStyle, mask = wParam ? (DWORD)wParam : 0xFFFFFFFFu;
            m_exStyle = (m_exStyle & ~mask) | ((DWORD)lParam & mask);
            InvalidateView();
            return previous;
        }
        default:
            return DefWindowProcW(m_hwnd, msg, wParam, lParam);
    }
}

}  // namespace plat::controls
