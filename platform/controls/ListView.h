// ListView: the report-mode list view control ("SysListView32"): rows, columns, geometry, scrolling,
// selection, notifications and its message interface.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/EditorWindow.h"
#include "base/GapVector.h"
#include "controls/Header.h"
#include "controls/commctrl.h"
#include "win/layout.h"
#include "win/syscolors.h"

namespace plat::controls {

// Text of one cell when it was given explicitly (LVM_SETITEMTEXTW and friends).
struct ListCell {
    bool set = false;       // false: the cell follows the row (callback row or empty)
    bool callback = false;  // asked of the parent through LVN_GETDISPINFOW
    std::u16string text;
};

// One row. Rows are kept in a gap vector of these small records: inserting or deleting a run of
// rows at one place costs the same whatever the row count, and nothing else in the control depends
// on the row count.
struct ListRow {
    LPARAM param = 0;
    UINT state = 0;  // LVIS_*
    int image = 0;
    int indent = 0;
    bool callback = false;  // column 0 was given as LPSTR_TEXTCALLBACKW: every unset cell asks too
    std::unique_ptr<std::vector<ListCell>> cells;  // only when some cell text was stored
};

class ListViewPainter;

class ListView : public EditorWindow<ListView> {
public:
    explicit ListView(HWND hwnd);
    ~ListView() override;

    static void RegisterWindowClass();

    // Window messages here; the list view's own (LVM_*) in HandleListMessage.
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    // --- Read by the painter and the dump ---
    static constexpr int kTextMax = 260;  // capacity of the text buffer given to LVN_GETDISPINFOW

    int RowCount() const { return (int)m_rows.size(); }
    const ListRow& Row(int i) const { return m_rows[(size_t)i]; }
    int ColumnCount() const { return m_header->Count(); }
    int ColumnWidth(int col) const { return m_header->Width(col); }
    int ColumnFormat(int col) const { return m_header->Item(col).fmt; }
    int TopIndex() const { return m_top; }
    int RowHeight() const { return m_rowHeight; }
    int HScroll() const { return m_hscroll; }
    HFONT Font() const { return ControlFont(m_font); }
    HIMAGELIST SmallImages() const { return m_small; }
    DWORD Style() const;
    DWORD ExStyle() const { return m_exStyle; }
    // The colours with CLR_DEFAULT resolved to the system colours; a paint asks for them for every
    // record, so they are kept for the system-colour generation they were resolved in.
    COLORREF TextColor() const { return Colors().text; }
    COLORREF TextBkColor() const { return Colors().textBk; }
    COLORREF BkColor() const { return Colors().bk; }

    // Geometry in client coordinates. A paint asks for it for every row and cell, so the common
    // answers are inline and the view rectangle is kept for the layout generation it was worked out in.
    RECT ViewRect() const {  // where rows are shown: the client area below the header
        if (plat::win::LayoutGeneration() != m_viewGeneration) RefreshViewRect();
        return m_view;
    }
    int CountPerPage() const;
    int VisibleEnd() const {  // one past the last row touching the view
        const RECT view = ViewRect();
        const int shown = ((int)(view.bottom - view.top) + m_rowHeight - 1) / m_rowHeight;
        return std::min(RowCount(), m_top + shown);
    }
    bool RowBounds(int row, RECT* rc) const {
        if (row < 0 || row >= RowCount() || !rc) return false;
        const RECT view = ViewRect();
        rc->left = -m_hscroll;
        rc->right = m_header->TotalWidth() - m_hscroll;
        rc->top = view.top + (row - m_top) * m_rowHeight;
        rc->bottom = rc->top + m_rowHeight;
        return true;
    }
    RECT CellRect(int row, int col) const {  // assumes a valid row and column
        RECT rc{};
        RowBounds(row, &rc);
        int left, right;
        m_header->Edges(col, &left, &right);
        rc.left = left - m_hscroll;
        rc.right = right - m_hscroll;
        return rc;
    }

    // The text a cell shows: stored, or asked of the parent (LVN_GETDISPINFOW) into buf, whose
    // capacity is kTextMax. The result points into buf or into the row's storage.
    const WCHAR* CellText(int row, int col, WCHAR* buf);

    // Sends WM_NOTIFY to the parent with the header filled in.
    LRESULT Notify(NMHDR* hdr, UINT code) { return NotifyParent(hdr, code); }

private:
    // Messages
    LRESULT HandleListMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT SetColor(COLORREF* color, COLORREF value);
    LRESULT OnCreate(const CREATESTRUCTW* cs);
    void OnDestroy();
    int InsertColumn(int index, const LVCOLUMNW* col);
    bool SetColumn(int index, const LVCOLUMNW* col);
    bool GetColumn(int index, LVCOLUMNW* col) const;
    bool DeleteColumn(int index);
    bool SetColumnWidth(int index, int width);
    int InsertItem(const LVITEMW* item);
    bool DeleteItem(int row);
    bool DeleteAllItems();
    bool SetItem(const LVITEMW* item);
    bool GetItem(LVITEMW* item);
    int GetItemText(int row, LVITEMW* item);
    bool SetItemText(int row, int sub, LPCWSTR text);
    bool SetItemState(int row, UINT state, UINT mask);
    int GetNextItem(int start, UINT flags) const;
    bool GetItemRect(int row, RECT* rc) const;
    bool GetSubItemRect(int row, RECT* rc) const;
    int HitTest(LVHITTESTINFO* info, bool subItems) const;
    bool EnsureVisible(int row, bool partialOK);
    bool Scroll(int dx, int dy);
    bool RedrawItems(int first, int last);
    HIMAGELIST SetImageList(int which, HIMAGELIST himl);
    void OnVScroll(WPARAM wParam);
    void OnHScroll(int code);
    void OnKeyDown(UINT vk);
    void OnLButtonDown(POINT pt);
    void OnLButtonUp(POINT pt);
    void OnHeaderNotify(const NMHDR* hdr);
    void OnPaint();
    void OnEraseBackground(HDC dc);

    // Helpers
    static COLORREF Resolve(COLORREF c, int sysColor) { return c == CLR_DEFAULT ? GetSysColor(sysColor) : c; }
    struct ResolvedColors {
        COLORREF text, textBk, bk;
    };
    const ResolvedColors& Colors() const {
        if (plat::win::SysColorGeneration() != m_colorsGeneration) RefreshColors();
        return m_colors;
    }
    void RefreshColors() const;
    // Whether a visible child window lies over the rows of the view (client coordinates).
    bool ChildOverView(const RECT& view) const;
    RECT ComputeViewRect() const;
    void RefreshViewRect() const;
    void UpdateRowHeight();
    void Layout();  // header position, scroll bar range, clamped scroll positions
    void PlaceHeader();
    void UpdateScrollBar();  // may change the client width (WM_SIZE) when the bar comes or goes
    int MaxTop() const;
    int MaxHScroll() const;
    void ScrollToTop(int top);
    void SetHScroll(int x);
    void InvalidateRows(int first, int last);
    void InvalidateView();
    ListCell* CellFor(int row, int sub, bool create);
    int SubItemOfColumn(int col) const;
    void ChangeState(int row, UINT state, UINT mask);
    void SelectOnly(int row);
    void FocusAndSelect(int row);

    GapVector<ListRow> m_rows;
    std::unique_ptr<Header> m_header;
    std::vector<int> m_subItems;  // per column: the sub-item whose text it shows
    HWND m_headerWnd = nullptr;
    HIMAGELIST m_small = nullptr, m_normal = nullptr, m_state = nullptr;
    COLORREF m_bk = CLR_DEFAULT, m_text = CLR_DEFAULT, m_textBk = CLR_DEFAULT;
    DWORD m_exStyle = 0;
    UINT m_callbackMask = 0;
    int m_rowHeight = 1;
    int m_top = 0;
    int m_hscroll = 0;
    int m_focus = -1;
    int m_selectionMark = -1;
    bool m_clickPending = false;  // a stylus-down on the rows waits for its release (NM_CLICK)
    bool m_sizing = false;            // inside WM_SIZE
    bool m_barUpdatePosted = false;   // the bar comes or goes once the size change is handled
    mutable RECT m_view{};                // ViewRect as of the layout generation below
    mutable uint64_t m_viewGeneration = 0;
    mutable ResolvedColors m_colors{};          // TextColor, TextBkColor, BkColor as of the generation below
    mutable uint64_t m_colorsGeneration = 0;    // 0: to be resolved (set again whenever a colour is set)
};

}  // namespace plat::controls
