// CCaptionItem: folding and unfolding a group and the caption row's painting.
#include "items/CaptionItem.h"

#include "common/DpiScale.h"
#include "itemlist/ItemListCtrl.h"
#include "items/ItemPaint.h"
#include "items/PenBrushSelection.h"

namespace {

const COLORREF kCaptionText = RGB(0, 0, 156);
const COLORREF kUnderline = RGB(128, 128, 128);
const COLORREF kGlyphBox = RGB(192, 192, 192);

} // namespace

CCaptionItem::CCaptionItem()
    : m_bExpanded(TRUE)
{
    // This only sets aside room so that early additions do not reallocate; a group may hold more
    // than 16 children.
    m_children.reserve(16);
}

CCaptionItem::~CCaptionItem() = default;

// Children are placed from the row the base insert reports, not from the one asked for, and not at
// all when it reports -1. The result is the caption's own row, so a caller that goes on inserting
// has to allow for the child rows itself.
int CCaptionItem::Insert(CItemListCtrl* pList, int nRow)
{
    const int nOwnRow = CListItem::Insert(pList, nRow);
    if (m_bExpanded && nOwnRow != -1)
        InsertChildren(pList, nOwnRow + 1);
    return nOwnRow;
}

// The row index advances only for shown children, which leaves no gaps: with the caption at row 3
// and children shown, hidden, shown, they are inserted at rows 4 and 5.
void CCaptionItem::InsertChildren(CItemListCtrl* pList, int nRow)
{
    for (CListItem* pChild : m_children) {
        if (pChild->m_nFlags & ITEMF_SHOWN) {
            pChild->Insert(pList, nRow);
            ++nRow;
        }
    }
}

// The number of rows deleted comes from the ITEMF_SHOWN flags as they are now. They must match the
// flags the rows were inserted with; changing one while the group is unfolded would delete a row
// of another item or leave a child's row behind.
void CCaptionItem::DeleteChildren(CItemListCtrl* pList, int nRow)
{
    // Each deletion moves the following rows up, so the index stays.
    for (CListItem* pChild : m_children) {
        if (pChild->m_nFlags & ITEMF_SHOWN)
            pList->SendMessage(LVM_DELETEITEM, (WPARAM)nRow);
    }
}

BOOL CCaptionItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    if (!bBegin)
        return TRUE;
    // The state flips first because the branch below acts on the new value.
    m_bExpanded = !m_bExpanded;
    if (m_bExpanded)
        InsertChildren(pList, nRow + 1);
    else
        DeleteChildren(pList, nRow + 1);
    // The children lie below the caption, so nRow is still its row after the change; the redraw
    // updates the plus/minus glyph.
    pList->RedrawItems(nRow, nRow);
    // Folding is complete at this point and leaves no editor open, so no row may stay marked as
    // edited.
    pList->m_nEditRow = -1;
    return TRUE;
}

// Stops at the first invalid child and is TRUE for an empty group. m_bExpanded plays no part, so
// folding a group does not hide an invalid child from the check.
BOOL CCaptionItem::IsValid()
{
    for (CListItem* pChild : m_children) {
        if (!pChild->IsValid())
            return FALSE;
    }
    return TRUE;
}

LRESULT CCaptionItem::Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw)
{
    const RECT& rc = pDraw->nmcd.rc;
    RECT rcText;
    // The text rectangle comes from the client area, not the cell, so a long label can run on
    // across the column boundary.
    pList->GetClientRect(&rcText);
    rcText.top = rc.top;
    rcText.bottom = rc.bottom;
    rcText.right -= GetSystemMetrics(SM_CXVSCROLL);
    rcText.left += DpiScaleX(20);

    if (pDraw->nmcd.dwDrawStage != (CDDS_SUBITEM | CDDS_ITEMPREPAINT))
        return CDRF_SKIPDEFAULT;

    HDC hdc = pDraw->nmcd.hdc;
    HPEN hPen = CreatePen(PS_SOLID, 1, kUnderline);

    int xStart = rc.left;
    // Label and glyph are drawn with column 0 only. The other columns add their piece of the
    // underline and must not erase their background, or the part of the label reaching into them
    // would be lost.
    if (pDraw->iSubItem == 0) {
        DrawExpandGlyph(hdc, &rc);
        HGDIOBJ hOldFont = NULL;
        if (pList->m_fontBold.m_hObject != NULL)
            hOldFont = SelectObject(hdc, pList->m_fontBold.m_hObject);
        COLORREF crOldText = SetTextColor(hdc, kCaptionText);
        DrawTextW(hdc, m_strLabel, -1, &rcText, DT_SINGLELINE | DT_VCENTER);
        SetTextColor(hdc, crOldText);
        if (hOldFont != NULL)
            SelectObject(hdc, hOldFont);
        xStart = rcText.left;
    }

    if (hPen != NULL) {
        HGDIOBJ hOldPen = SelectObject(hdc, hPen);
        // The line starts under the text in column 0 and at the cell's left edge elsewhere, so the
        // pieces join into one. It lies on the cell's last pixel row, bottom - 1.
        const POINT pts[2] = {{xStart, rc.bottom - 1}, {rc.right, rc.bottom - 1}};
        DrawAlignedPolyline(hdc, pts, 2, PLA_EXTEND_RIGHT | PLA_EXTEND_DOWN);
        // The pen has to leave the context before it can be deleted.
        SelectObject(hdc, hOldPen);
        DeleteObject(hPen);
    }

    RECT rcFocus = rcText;
    // Unscaled, the text starts at 20 and the frame at 16, which clears the glyph box ending at
    // 13.
    rcFocus.left -= DpiScaleX(4);
    DrawFocusFrame(hdc, &rcFocus);
    return CDRF_SKIPDEFAULT;
}

void CCaptionItem::DrawExpandGlyph(HDC hdc, const RECT* pRect)
{
    const int x0 = pRect->left + DpiScaleX(4);
    // Centres the 9-unit box and lowers it by one: unscaled, a 20-pixel row gives (20 - 9) / 2 + 1
    // = 6 pixels below the top.
    const int y0 = pRect->top + (pRect->bottom - pRect->top - DpiScaleY(9)) / 2 + DpiScaleY(1);

    CPenBrushSelection box(hdc, PS_SOLID, DpiScaleX(1), kGlyphBox, RGB(255, 255, 255));
    if (!box.IsSelected())
        return;
    DrawInsetRect(hdc, x0, y0, x0 + DpiScaleX(9), y0 + DpiScaleY(9));

    HPEN hBlackPen = CreatePen(PS_SOLID, DpiScaleX(1), RGB(0, 0, 0));
    if (hBlackPen == NULL)
        return;
    HGDIOBJ hBoxPen = SelectObject(hdc, hBlackPen);
    // Minus always; the vertical stroke turns it into a plus while collapsed.
    const POINT minus[2] = {{x0 + DpiScaleX(2), y0 + DpiScaleY(4)}, {x0 + DpiScaleX(7), y0 + DpiScaleY(4)}};
    DrawAlignedPolyline(hdc, minus, 2, PLA_EXTEND_RIGHT | PLA_EXTEND_DOWN);
    if (!m_bExpanded) {
        const POINT bar[2] = {{x0 + DpiScaleX(4), y0 + DpiScaleY(2)}, {x0 + DpiScaleX(4), y0 + DpiScaleY(7)}};
        DrawAlignedPolyline(hdc, bar, 2, PLA_EXTEND_RIGHT | PLA_EXTEND_DOWN);
    }
    // Puts the box's pen back, so that the black one can be deleted and the context is as the
    // selection object left it.
    SelectObject(hdc, hBoxPen);
    DeleteObject(hBlackPen);
}
