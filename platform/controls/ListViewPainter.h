// ListViewPainter: one paint pass of a list view: the custom-draw stages sent to the parent, the
// default painting of what the parent leaves, the background and the scroll bar.
#pragma once

#include "controls/commctrl.h"

namespace plat::controls {

class ListView;

// Custom draw, per paint:
//   CDDS_PREPAINT (rc = client)                    -> answer A
//   for each visible row touching the update area:
//     A & CDRF_NOTIFYITEMDRAW: CDDS_ITEMPREPAINT (rc = row bounds)           -> answer R
//     unless R & CDRF_SKIPDEFAULT, for each visible column (inside the update area or not):
//       R & CDRF_NOTIFYSUBITEMDRAW: CDDS_ITEMPREPAINT | CDDS_SUBITEM (rc = cell) -> answer C
//       unless C & CDRF_SKIPDEFAULT: default painting (text, selection, focus)
//       C & CDRF_NOTIFYPOSTPAINT: CDDS_ITEMPOSTPAINT | CDDS_SUBITEM
//     R & CDRF_NOTIFYPOSTPAINT: CDDS_ITEMPOSTPAINT
//   A & CDRF_NOTIFYPOSTPAINT: CDDS_POSTPAINT
// Every record carries hdc, rc, dwItemSpec (row), iSubItem (column), lItemlParam (row data),
// uItemState and clrText/clrTextBk preset to the list's text colours.
class ListViewPainter {
public:
    ListViewPainter(ListView& list, HDC dc, const RECT& update) : m_list(list), m_dc(dc), m_update(update) {}

    void Paint();
    // Fills what no row covers (below the last row, right of the last column) with the window colour.
    void PaintBackground();

    // IntersectRect's answer without the intersection (the painter asks it for every row and cell).
    static bool Overlap(const RECT& a, const RECT& b);

private:
    // Fills the record for a stage and, when the parent asked for that stage, sends it.
    void Prepare(NMLVCUSTOMDRAW& cd, DWORD stage, int row, int col, const RECT& rc) const;
    LRESULT Send(NMLVCUSTOMDRAW& cd);
    void PaintRow(int row, LRESULT prepaint);
    // Default painting of a cell with the colours and state the record ends up with.
    void PaintCell(int row, int col, const NMLVCUSTOMDRAW& cd, bool keepFont);
    bool Gone(int row) const;

    ListView& m_list;
    HDC m_dc;
    RECT m_update;
    bool m_hasFocus = false;
};

}  // namespace plat::controls
