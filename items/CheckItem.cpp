// CCheckItem: toggling and the check box painting.
#include "items/CheckItem.h"

#include "common/DpiScale.h"
#include "itemlist/ItemListCtrl.h"
#include "items/ItemPaint.h"

CCheckItem::CCheckItem()
    : m_bChecked(FALSE)
{
}

CCheckItem::~CCheckItem() = default;

BOOL CCheckItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    m_bChecked = !m_bChecked;
    pList->RedrawItems(nRow, nRow);
    pList->OnItemChanged(this, 0);
    return FALSE;
}

LRESULT CCheckItem::Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw)
{
    if (pDraw->nmcd.dwDrawStage != (CDDS_SUBITEM | CDDS_ITEMPREPAINT))
        return CDRF_SKIPDEFAULT;
    if (pDraw->iSubItem != 1)
        return CListItem::Draw(pList, pDraw);

    // The box is outlined in the pen the context already holds and filled white; the cell itself
    // is not erased and its look depends neither on ITEMF_ENABLED nor on validity.
    HDC hdc = pDraw->nmcd.hdc;
    const RECT& rc = pDraw->nmcd.rc;
    HGDIOBJ hOldBrush = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    const int x = rc.left + DpiScaleX(4);
    const int y = rc.top + DpiScaleY(1);
    DrawInsetRect(hdc, x, y, rc.left + DpiScaleX(19), rc.top + DpiScaleY(16));
    if (m_bChecked)
        DrawCheckMark(hdc, x, y);
    if (m_nFlags & ITEMF_SEPARATOR)
        DrawSeparator(pDraw);
    DrawFocusFrame(hdc, &rc);
    SelectObject(hdc, hOldBrush);
    return CDRF_SKIPDEFAULT;
}

void CCheckItem::DrawCheckMark(HDC hdc, int x, int y)
{
    // Down to the right, then up to the right; three device-pixel rows thick at any resolution.
    POINT pts[3] = {
        {x + DpiScaleX(3), y + DpiScaleY(6)},
        {x + DpiScaleX(6), y + DpiScaleY(9)},
        {x + DpiScaleX(12), y + DpiScaleY(3)},
    };
    for (int pass = 0; pass < 3; ++pass) {
        DrawAlignedPolyline(hdc, pts, 3, PLA_EXTEND_RIGHT | PLA_EXTEND_DOWN);
        for (POINT& pt : pts)
            ++pt.y;
    }
}
