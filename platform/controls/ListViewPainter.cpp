// ListViewPainter: one paint pass of a list view: the custom-draw stages sent to the parent, the
// default painting of what the parent leaves, the background and the scroll bar.
#include "controls/ListViewPainter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "controls/ListView.h"

namespace plat::controls {

// Both rectangles non-empty and overlapping.
bool ListViewPainter::Overlap(const RECT& a, const RECT& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to
    // 10 and 10 to 20 fail because 10 < 10 is false.
    return a.left < a.right && a.top < a.bottom && b.left < b.right && b.top < b.bottom && a.left < b.right &&
           b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Asked after each call that can run the parent's handler, which may destroy the control or delete
// rows. The destroyed test comes first, so the row count is not read in that case.
bool ListViewPainter::Gone(int row) const { return m_list.Destroyed() || row >= m_list.RowCount(); }

// Starts from a zeroed record each time, so colours or state the parent wrote in an earlier stage
// do not carry over. The row is read only when the stage has the CDDS_ITEM bit; whole-control
// stages can therefore pass row 0 even when the list is empty.
void ListViewPainter::Prepare(NMLVCUSTOMDRAW& cd, DWORD stage, int row, int col, const RECT& rc) const {
    cd = NMLVCUSTOMDRAW{};
    cd.nmcd.dwDrawStage = stage;
    cd.nmcd.hdc = m_dc;
    cd.nmcd.rc = rc;
    cd.clrText = m_list.TextColor();
    cd.clrTextBk = m_list.TextBkColor();
    cd.iSubItem = col;
    if (stage & CDDS_ITEM) {
        const ListRow& r = m_list.Row(row);
        cd.nmcd.dwItemSpec = (DWORD_PTR)row;
        cd.nmcd.lItemlParam = r.param;
        if (r.state & LVIS_SELECTED) cd.nmcd.uItemState |= CDIS_SELECTED;
        if ((r.state & LVIS_FOCUSED) && m_hasFocus) cd.nmcd.uItemState |= CDIS_FOCUS;
    }
}

LRESULT ListViewPainter::Send(NMLVCUSTOMDRAW& cd) { return m_list.Notify(&cd.nmcd.hdr, NM_CUSTOMDRAW); }

void ListViewPainter::Paint() {
    // Read once per pass, so every row agrees on the focus even if a handler moves it while
    // painting.
    m_hasFocus = GetFocus() == m_list.Hwnd();
    int saved = SaveDC(m_dc);
    RECT view = m_list.ViewRect();
    // Narrows the clip so that partly scrolled rows and wide cells cannot draw over the header.
    IntersectClipRect(m_dc, view.left, view.top, view.right, view.bottom);
    SelectObject(m_dc, m_list.Font());

    RECT client;
    GetClientRect(m_list.Hwnd(), &client);
    NMLVCUSTOMDRAW cd;
    Prepare(cd, CDDS_PREPAINT, 0, 0, client);
    LRESULT prepaint = Send(cd);
    if (m_list.Destroyed()) return;
    if (!(prepaint & CDRF_SKIPDEFAULT)) {
        // The end is worked out again on each turn because a handler may have deleted rows.
        for (int row = m_list.TopIndex(); row < m_list.VisibleEnd() && !m_list.Destroyed(); ++row) {
            RECT bounds{};
            m_list.RowBounds(row, &bounds);
            // Spans the view rather than the columns, so a row still gets its stages when only the
            // area right of its last column needs painting.
            RECT line = {view.left, bounds.top, view.right, bounds.bottom};
            if (Overlap(line, m_update)) PaintRow(row, prepaint);
        }
        if (m_list.Destroyed()) return;
        PaintBackground();
    }
    if (prepaint & CDRF_NOTIFYPOSTPAINT) {
        Prepare(cd, CDDS_POSTPAINT, 0, 0, client);
        Send(cd);
        if (m_list.Destroyed()) return;
    }
    RestoreDC(m_dc, saved);
}

void ListViewPainter::PaintRow(int row, LRESULT prepaint) {
    RECT bounds{}, view = m_list.ViewRect();
    m_list.RowBounds(row, &bounds);
    NMLVCUSTOMDRAW item;
    Prepare(item, CDDS_ITEMPREPAINT, row, 0, bounds);
    // A parent that did not ask for item stages gets default painting, and with no answer from it
    // the cell stages are not sent either.
    LRESULT answer = (prepaint & CDRF_NOTIFYITEMDRAW) ? Send(item) : CDRF_DODEFAULT;
    if (Gone(row)) return;
    if (!(answer & CDRF_SKIPDEFAULT)) {
        for (int col = 0; col < m_list.ColumnCount(); ++col) {
            RECT cell = m_list.CellRect(row, col);
            // Every cell of the row in view gets its stages, also one outside the update area: what a
            // cell draws may reach into its neighbours (a caption's label across its row), and the
            // clip keeps the pixels outside the update area as they are.
            if (cell.right <= view.left || cell.left >= view.right) continue;
            NMLVCUSTOMDRAW cd;
            Prepare(cd, CDDS_ITEMPREPAINT | CDDS_SUBITEM, row, col, cell);
            LRESULT cellAnswer = CDRF_DODEFAULT;
            if (answer & CDRF_NOTIFYSUBITEMDRAW) {
                cellAnswer = Send(cd);
                if (Gone(row)) return;
            } else {
                // Without cell stages the row's answer decides the colours.
                cd.clrText = item.clrText;
                cd.clrTextBk = item.clrTextBk;
                cd.nmcd.uItemState = item.nmcd.uItemState;
            }
            if (!(cellAnswer & CDRF_SKIPDEFAULT)) {
                // A new font reported for the row or for this cell keeps the font now selected in
                // the DC.
                PaintCell(row, col, cd, ((answer | cellAnswer) & CDRF_NEWFONT) != 0);
                if (Gone(row)) return;
            }
            if (cellAnswer & CDRF_NOTIFYPOSTPAINT) {
                Prepare(cd, CDDS_ITEMPOSTPAINT | CDDS_SUBITEM, row, col, cell);
                Send(cd);
                if (Gone(row)) return;
            }
        }
    }
    // Sent even when the answer also had CDRF_SKIPDEFAULT, which leaves out only the cells.
    if (answer & CDRF_NOTIFYPOSTPAINT) {
        Prepare(item, CDDS_ITEMPOSTPAINT, row, 0, bounds);
        Send(item);
    }
}

void ListViewPainter::PaintCell(int row, int col, const NMLVCUSTOMDRAW& cd, bool keepFont) {
    WCHAR buf[ListView::kTextMax];
    // Fetched before the row reference below is taken, because asking the parent for text may
    // change the rows and leave an earlier reference dangling.
    const WCHAR* text = m_list.CellText(row, col, buf);
    if (Gone(row)) return;
    const ListRow& r = m_list.Row(row);
    RECT rc = cd.nmcd.rc;
    bool fullRow = (m_list.ExStyle() & LVS_EX_FULLROWSELECT) != 0;
    // Uses the state in the record, not the row's own, so a parent that clears CDIS_SELECTED in
    // its handler turns the highlight off and its colours apply.
    bool highlight = (cd.nmcd.uItemState & CDIS_SELECTED) && (col == 0 || fullRow) &&
                     (m_hasFocus || (m_list.Style() & LVS_SHOWSELALWAYS));
    COLORREF back = highlight ? GetSysColor(COLOR_HIGHLIGHT) : cd.clrTextBk;
    COLORREF fore = highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : cd.clrText;
    if (back == CLR_DEFAULT) back = m_list.BkColor();
    // CLR_NONE leaves the pixels already under the cell, with the text drawn over them.
    if (back != CLR_NONE) FillSolid(m_dc, rc, back);

    RECT textRc = rc;
    int margin = ScaleToDpi(2);
    textRc.left += margin;
    textRc.right -= margin;
    if (col == 0) {
        int cx = 0, cy = 0;
        if (m_list.SmallImages()) ImageList_GetIconSize(m_list.SmallImages(), &cx, &cy);
        // Room for the icon plus one icon width per indent level: with 16-pixel icons and indent
        // 2, the text moves 16 + 32 = 48 pixels beyond the margin. Without an image list cx is 0
        // and the indent has no effect.
        textRc.left += cx + r.indent * cx;
    }
    if (!keepFont) SelectObject(m_dc, m_list.Font());
    SetBkMode(m_dc, TRANSPARENT);
    SetTextColor(m_dc, fore == CLR_DEFAULT ? m_list.TextColor() : fore);
    int fmt = m_list.ColumnFormat(col) & LVCFMT_JUSTIFYMASK;
    UINT align = fmt == LVCFMT_RIGHT ? DT_RIGHT : fmt == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
    // In a column narrower than its two margins the right edge falls at or before the left, and no
    // text is drawn.
    if (text[0] && textRc.right > textRc.left)
        DrawTextW(m_dc, text, -1, &textRc, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);

    if ((cd.nmcd.uItemState & CDIS_FOCUS) && (col == 0 || fullRow)) {
        RECT focus = rc;
        if (fullRow) m_list.RowBounds(row, &focus);
        DrawFocusRect(m_dc, &focus);
    }
}

// Fills what the rows do not cover: the strip below the last row and the one right of the last
// column, each cut to the update area.
void ListViewPainter::PaintBackground() {
    RECT view = m_list.ViewRect();
    COLORREF back = m_list.BkColor();
    // With the view top at 20 and 3 visible rows of 18 pixels, the rows end at 74. The clamp below
    // handles a last row that is only partly in view.
    int rowsBottom = (int)view.top + (m_list.VisibleEnd() - m_list.TopIndex()) * m_list.RowHeight();
    rowsBottom = std::min(rowsBottom, (int)view.bottom);
    RECT below = {view.left, rowsBottom, view.right, view.bottom}, hit;
    if (IntersectRect(&hit, &below, &m_update)) FillSolid(m_dc, hit, back);
    int columnsRight = 0;
    for (int col = 0; col < m_list.ColumnCount(); ++col) columnsRight += m_list.ColumnWidth(col);
    // Columns 300 wide scrolled by 50 end at 250, where this strip begins. It stops at the rows'
    // bottom, so it does not overlap the strip below.
    RECT right = {std::max((int)view.left, columnsRight - m_list.HScroll()), view.top, view.right, rowsBottom};
    if (IntersectRect(&hit, &right, &m_update)) FillSolid(m_dc, hit, back);
}

}  // namespace plat::controls
