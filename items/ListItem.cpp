// CListItem: base behaviour of the row contract and the standard painting of label and value cells.
#include "items/ListItem.h"

#include "common/DpiScale.h"
#include "common/FontFit.h"
#include "itemlist/ItemListCtrl.h"
#include "items/ItemPaint.h"
#include "items/PenBrushSelection.h"

namespace {

// Gives a list row its default behaviour and paints its cells during the list's custom draw. Draw
// erases the cell, sets the text colour and passes on to the label or value painter. The value
// painter gets text and validity through virtual calls, so a derived row needs no painting code of
// its own. Focus and menu state are bits in the flag word that take effect at the next paint;
// setting them redraws nothing.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kDisabledText = RGB(128, 128, 128);
const COLORREF kRequiredLabel = RGB(255, 0, 0);
const COLORREF kEditedRow = RGB(200, 200, 255);
const COLORREF kInvalidCell = RGB(255, 255, 127);
const COLORREF kSeparator = RGB(192, 192, 192);
const COLORREF kFocusFrame = RGB(0, 0, 192);

const WCHAR kEmpty[] = u"";

} // namespace

CListItem::CListItem()
    : m_nFlags(ITEMF_DEFAULT)
{
}

CListItem::~CListItem() = default;

// The result points into the item or to static storage, so the caller frees nothing, and a label
// pointer holds only until the label changes.
LPCTSTR CListItem::GetText(const NMLVDISPINFOW* pDispInfo)
{
    if (pDispInfo != NULL && pDispInfo->item.iSubItem == 0)
        return m_strLabel;
    return kEmpty;
}

LRESULT CListItem::Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw)
{
    return DrawCells(pList, pDraw, 0);
}

LRESULT CListItem::DrawCells(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw, int nFloorHeight)
{
    if (pDraw->nmcd.dwDrawStage != (CDDS_SUBITEM | CDDS_ITEMPREPAINT))
        return CDRF_DODEFAULT;

    HDC hdc = pDraw->nmcd.hdc;
    const RECT& rc = pDraw->nmcd.rc;

    {
        // Erase the cell.
        CPenBrushSelection erase(hdc, PS_SOLID, 1, kWhite, kWhite);
        if (erase.IsSelected())
            DrawInsetRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
    }

    COLORREF crOldText = SetTextColor(hdc, (m_nFlags & ITEMF_ENABLED) ? pDraw->clrText : kDisabledText);
    if (pDraw->iSubItem == 1)
        DrawValueCell(pList, pDraw, nFloorHeight);
    else
        DrawLabelCell(pList, pDraw);
    SetTextColor(hdc, crOldText);
    return CDRF_SKIPDEFAULT;
}

BOOL CListItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    return FALSE;
}

BOOL CListItem::SetFocused(CItemListCtrl* pList, BOOL bFocused, int nRow)
{
    if (bFocused)
        m_nFlags |= ITEMF_FOCUSED;
    else
        m_nFlags &= ~ITEMF_FOCUSED;
    return TRUE;
}

BOOL CListItem::IsValid()
{
    return TRUE;
}

BOOL CListItem::OnEditorNotify(CItemListCtrl* pList, int nRow, UINT nCode)
{
    return FALSE;
}

BOOL CListItem::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return FALSE;
}

BOOL CListItem::MoveEditor(const RECT* pCell)
{
    return FALSE;
}

int CListItem::Insert(CItemListCtrl* pList, int nRow)
{
    // Row -1 becomes the current count, for example 5 in a list with rows 0 to 4, which places the
    // item at the end.
    if (nRow == -1)
        nRow = (int)pList->SendMessage(LVM_GETITEMCOUNT);

    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = nRow;
    item.iSubItem = 0;
    // The list stores no text and asks for it when it needs it, so a changed label or value takes
    // only a redraw.
    item.pszText = LPSTR_TEXTCALLBACKW;
    // The row keeps this object's address, so the object must outlive the row.
    item.lParam = reinterpret_cast<LPARAM>(this);
    return (int)pList->SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void CListItem::UpdateValue()
{
}

BOOL CListItem::CancelEdit(CItemListCtrl* pList, int nRow)
{
    return FALSE;
}

void CListItem::SetMenuOpen(BOOL bOpen)
{
    if (bOpen)
        m_nFlags |= ITEMF_MENUOPEN;
    else
        m_nFlags &= ~ITEMF_MENUOPEN;
}

void CListItem::DrawLabelCell(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw)
{
    HDC hdc = pDraw->nmcd.hdc;
    const RECT& rc = pDraw->nmcd.rc;
    const int nRow = (int)pDraw->nmcd.dwItemSpec;
    const BOOL bEdited = nRow == pList->m_nEditRow;
    RECT rcLabel = rc;

    if (m_nFlags & ITEMF_LABELMENU) {
        RECT rcBox = {0, rc.top, DpiScaleX(12), rc.bottom};
        // At unit scale, with the cell starting at 0, the marker box spans 0 to 12 and its
        // triangle 2 to 8. The label area begins at 10, so the edited row's bar covers the edge of
        // the box but not the triangle.
        rcLabel.left += DpiScaleX(10);
        DrawMenuMarker(hdc, &rcBox, bEdited && (m_nFlags & ITEMF_MENUOPEN));
    }

    if (bEdited) {
        // The edited row's label sits on a light-blue rounded bar.
        CPenBrushSelection highlight(hdc, PS_SOLID, 1, kEditedRow, kEditedRow);
        if (highlight.IsSelected()) {
            // Opaque text paints its own background, which has to match the bar or a box of
            // another colour would show behind the label.
            SetBkColor(hdc, kEditedRow);
            RoundRect(hdc, rcLabel.left, rc.top, rc.right, rc.bottom - 1, DpiScaleX(8), DpiScaleY(8));
        }
    }

    rcLabel.top += 1;
    rcLabel.right -= DpiScaleX(4);

    COLORREF crOldText = 0;
    if (m_nFlags & ITEMF_REQUIRED)
        crOldText = SetTextColor(hdc, kRequiredLabel);
    HGDIOBJ hOldFont = NULL;
    if ((m_nFlags & ITEMF_UNDERLINE) && pList->m_fontUnderline.m_hObject != NULL)
        hOldFont = SelectObject(hdc, pList->m_fontUnderline.m_hObject);

    DrawTextW(hdc, m_strLabel, -1, &rcLabel, DT_SINGLELINE | DT_RIGHT);

    // Later drawing in this context starts from a white background, whatever colour was set
    // before.
    SetBkColor(hdc, kWhite);
    if (hOldFont != NULL)
        SelectObject(hdc, hOldFont);
    if (m_nFlags & ITEMF_REQUIRED)
        SetTextColor(hdc, crOldText);
}

void CListItem::DrawValueCell(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw, int nFloorHeight)
{
    HDC hdc = pDraw->nmcd.hdc;
    const RECT& rc = pDraw->nmcd.rc;

    // Fitting may shorten the text in place, so it works on a private copy.
    CString strText(GetText(NULL));
    LPWSTR pszText = strText.GetBuffer(0);

    const COLORREF crCell = IsValid() ? pDraw->clrTextBk : kInvalidCell;
    COLORREF crOldBk = SetBkColor(hdc, crCell);

    RECT rcFill = rc;
    rcFill.left += DpiScaleX(4);
    HBRUSH hBrush = CreateSolidBrush(crCell);
    if (hBrush != NULL) {
        FillRect(hdc, &rcFill, hBrush);
        DeleteObject(hBrush);
    }

    RECT rcText = rcFill;
    rcText.left += DpiScaleX(2);
    rcText.top += 1;
    HFONT hFont = (HFONT)pList->m_fontNormal.m_hObject;
    HFONT hSized = NULL;
    if (hFont != NULL && nFloorHeight > 0) {
        // The whole text in the largest size of the font, down to the floor, at which it fits; the
        // smaller text keeps the baseline of the font's own.
        const int nHeight = FitFontHeight(hdc, hFont, pszText, -1, rcText.right - rcText.left, nFloorHeight);
        if (nHeight != 0 && nHeight != FontCharHeight(hFont))
            hSized = CreateFontSized(hFont, nHeight);
        if (hSized != NULL) {
            TEXTMETRICW tmOwn = {}, tmSized = {};
            HGDIOBJ hPrev = SelectObject(hdc, hFont);
            GetTextMetricsW(hdc, &tmOwn);
            SelectObject(hdc, hSized);
            GetTextMetricsW(hdc, &tmSized);
            SelectObject(hdc, hPrev);
            rcText.top += tmOwn.tmAscent - tmSized.tmAscent;
            hFont = hSized;
        }
    }
    HGDIOBJ hOldFont = NULL;
    if (hFont != NULL)
        hOldFont = SelectObject(hdc, hFont);
    DrawTextFitted(hdc, pszText, -1, &rcText, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    if (hOldFont != NULL)
        SelectObject(hdc, hOldFont);
    if (hSized != NULL)
        DeleteObject(hSized);
    strText.ReleaseBuffer();

    if (m_nFlags & ITEMF_SEPARATOR)
        DrawSeparator(pDraw);

    SetBkColor(hdc, crOldBk);
    DrawFocusFrame(hdc, &rc);
}

void CListItem::DrawSeparator(NMLVCUSTOMDRAW* pDraw)
{
    HDC hdc = pDraw->nmcd.hdc;
    const RECT& rc = pDraw->nmcd.rc;
    HPEN hPen = CreatePen(PS_SOLID, 1, kSeparator);
    if (hPen == NULL)
        return;
    HGDIOBJ hOldPen = SelectObject(hdc, hPen);
    // Polyline leaves out its end point: at unit scale a cell from x 100 to 200 with bottom 40
    // gets pixels 104 to 199 on row 39.
    POINT pts[2] = {{rc.left + DpiScaleX(4), rc.bottom - 1}, {rc.right, rc.bottom - 1}};
    Polyline(hdc, pts, 2);
    SelectObject(hdc, hOldPen);
    DeleteObject(hPen);
}

void CListItem::DrawFocusFrame(HDC hdc, const RECT* pRect)
{
    if (!(m_nFlags & ITEMF_FOCUSED))
        return;
    HPEN hPen = CreatePen(PS_DASH, 1, kFocusFrame);
    if (hPen == NULL)
        return;
    HGDIOBJ hOldPen = SelectObject(hdc, hPen);
    // Without the hollow brush the rectangle would be filled over the text already drawn.
    HGDIOBJ hOldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    // The bottom edge stays above the separator: with bottom 40 at unit scale the frame ends on
    // row 38 and the line lies on row 39.
    DrawInsetRect(hdc, pRect->left + DpiScaleX(4), pRect->top, pRect->right, pRect->bottom - DpiScaleY(1));
    SelectObject(hdc, hOldBrush);
    SelectObject(hdc, hOldPen);
    DeleteObject(hPen);
}

void CListItem::DrawMenuMarker(HDC hdc, const RECT* pBox, BOOL bPressed)
{
    const int w = pBox->right - pBox->left;
    const int h = pBox->bottom - pBox->top;
    const int x0 = pBox->left + w / 2 - DpiScaleX(4);
    const int y0 = pBox->top + h / 2 - DpiScaleY(2);
    const POINT triangle[3] = {
        {x0, y0},
        {x0 + DpiScaleX(6), y0},
        {x0 + DpiScaleX(3), y0 + DpiScaleY(3)},
    };

    // Normal: white box, black triangle; while the menu is open the colours swap.
    FillRect(hdc, pBox, (HBRUSH)GetStockObject(bPressed ? BLACK_BRUSH : WHITE_BRUSH));
    const COLORREF crMark = bPressed ? kWhite : kBlack;
    CPenBrushSelection mark(hdc, PS_SOLID, 1, crMark, crMark);
    if (mark.IsSelected())
        Polygon(hdc, triangle, 3);
}
