// CItemListCtrl: rows through items, painting, editor placement, input, focus and editing.
#include "itemlist/ItemListCtrl.h"

#include <cstdlib>

#include "common/DpiScale.h"
#include "items/ItemPaint.h"
#include "items/ListItem.h"

namespace {

const WCHAR kFaceName[] = u"Tahoma";

// Height of a font of nPoints points at the display's vertical resolution.
LONG FontHeight(int nPoints)
{
    return PointsToFontHeight(nPoints, ScreenDpiY());
}

// Keyboard divider moves keep this many raw pixels on either side.
const int kDividerMargin = 20;

} // namespace

BEGIN_MESSAGE_MAP(CItemListCtrl, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_DESTROY()
    ON_MESSAGE(ILM_REPOSITIONEDITOR, &CItemListCtrl::OnRepositionEditor)
    ON_MESSAGE(ILM_FOCUSNEXT, &CItemListCtrl::OnFocusNext)
    ON_MESSAGE(ILM_FOCUSPREV, &CItemListCtrl::OnFocusPrev)
    ON_MESSAGE(ILM_ENDEDIT, &CItemListCtrl::OnEndEdit)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CItemListCtrl::OnCustomDraw)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOW, &CItemListCtrl::OnGetDispInfo)
END_MESSAGE_MAP()

CItemListCtrl::CItemListCtrl()
    : m_nEditRow(-1),
      m_nFocusRow(-1),
      m_bEditEnabled(false),
      m_bDragging(false),
      m_nDragX(0)
{
}

CItemListCtrl::~CItemListCtrl() = default;

void CItemListCtrl::OnItemChanged(CListItem* pItem, int nReason)
{
}

void CItemListCtrl::OnItemMenu(CListItem* pItem)
{
}

// ---------------------------------------------------------------------------------------------
// Rows, columns and painting
// ---------------------------------------------------------------------------------------------

BOOL CItemListCtrl::Init()
{
    LOGFONTW lf = {};
    lf.lfHeight = FontHeight(9);
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = FF_SWISS;
    for (int i = 0; kFaceName[i] != 0; ++i)
        lf.lfFaceName[i] = kFaceName[i];
    m_fontNormal.DeleteObject();
    m_fontNormal.CreateFontIndirect(&lf);

    lf.lfWeight = FW_BOLD;
    lf.lfHeight = FontHeight(8);
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&lf);

    lf.lfWeight = FW_NORMAL;
    lf.lfUnderline = TRUE;
    m_fontUnderline.DeleteObject();
    m_fontUnderline.CreateFontIndirect(&lf);

    WCHAR szLabel[] = u"0";
    WCHAR szValue[] = u"1";
    LVCOLUMNW col = {};
    col.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
    col.fmt = LVCFMT_LEFT;
    col.pszText = szLabel;
    col.cx = DpiScaleX(80);
    SendMessage(LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&col));

    col.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    col.pszText = szValue;
    col.cx = DpiScaleX(140);
    col.iSubItem = 1;
    SendMessage(LVM_INSERTCOLUMNW, 1, reinterpret_cast<LPARAM>(&col));

    // The row height follows the small image list; nothing is ever drawn from it.
    if (m_imlRowHeight.m_hImageList != NULL)
        m_imlRowHeight.DeleteImageList();
    m_imlRowHeight.Create(1, DpiScaleY(18), 0, 1, 1);
    SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(m_imlRowHeight.m_hImageList));

    FitValueColumn();
    return TRUE;
}

void CItemListCtrl::SetColumnWidth16(int nCol, int cx)
{
    if (cx < 0)
        cx = 0;
    SendMessage(LVM_SETCOLUMNWIDTH, (WPARAM)nCol, MAKELPARAM(cx, 0));
}

void CItemListCtrl::FitValueColumn()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    SetColumnWidth16(1, rcClient.Width() - GetColumnWidth(0) - GetSystemMetrics(SM_CXVSCROLL));
}

CListItem* CItemListCtrl::GetItem(int nRow) const
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nRow;
    item.iSubItem = 0;
    SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return reinterpret_cast<CListItem*>(item.lParam);
}

int CItemListCtrl::FindRow(const CListItem* pItem) const
{
    const int nCount = GetItemCount();
    for (int nRow = 0; nRow < nCount; ++nRow) {
        if (GetItem(nRow) == pItem)
            return nRow;
    }
    return -1;
}

UINT CItemListCtrl::TrackItemMenu(CListItem* pItem, CMenu* pMenu)
{
    int nRow = FindRow(pItem);
    if (nRow == -1)
        return 0;

    CRect rc;
    if (!GetItemRect(nRow, &rc, LVIR_BOUNDS))
        return 0;
    ClientToScreen(&rc);

    // The row is the menu's exclusion rectangle. With TPM_RETURNCMD the chosen command comes back
    // instead of being sent.
    TPMPARAMS tpm = {sizeof(TPMPARAMS), rc};
    return pMenu->TrackPopupMenuEx(TPM_RETURNCMD | TPM_VERTICAL, rc.left, rc.bottom, this, &tpm);
}

BOOL CItemListCtrl::IsValidRow(int nRow) const
{
    return nRow >= 0 && nRow < GetItemCount();
}

void CItemListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVCUSTOMDRAW* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    switch (pDraw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT:
        *pResult = CDRF_NOTIFYSUBITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
    case CDDS_ITEMPOSTPAINT | CDDS_SUBITEM: {
        CListItem* pItem = reinterpret_cast<CListItem*>(pDraw->nmcd.lItemlParam);
        if (pItem != NULL) {
            pDraw->clrTextBk = RGB(255, 255, 255);
            pDraw->clrText = RGB(0, 0, 0);
            *pResult = pItem->Draw(this, pDraw);
        }
        break;
    }
    default:
        break;
    }
}

void CItemListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVDISPINFOW* pInfo = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
    *pResult = 0;
    CListItem* pItem = reinterpret_cast<CListItem*>(pInfo->item.lParam);
    if (!(pInfo->item.mask & LVIF_TEXT) || pItem == NULL)
        return;
    if (pInfo->item.pszText == NULL || pInfo->item.cchTextMax <= 0)
        return;

    // Copy at most cchTextMax - 1 characters and always terminate: a longer text is cut.
    LPCTSTR pszText = pItem->GetText(pInfo);
    const int nMax = pInfo->item.cchTextMax - 1;
    int n = 0;
    if (pszText != NULL) {
        for (; n < nMax && pszText[n] != 0; ++n)
            pInfo->item.pszText[n] = pszText[n];
    }
    pInfo->item.pszText[n] = 0;
}

BOOL CItemListCtrl::GetCellRect(int nRow, int nColumn, LPRECT pRect)
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (pHeader == NULL)
        return FALSE;
    if (nColumn < 0 || nColumn >= pHeader->GetItemCount())
        return FALSE;
    const int nWidth = GetColumnWidth(nColumn);
    if (nWidth < 5)
        return FALSE;

    int nOffset = 0;
    for (int j = 0; j < nColumn; ++j)
        nOffset += GetColumnWidth(j);

    CRect rc;
    if (!GetItemRect(nRow, &rc, LVIR_BOUNDS))
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);

    if (rc.left + nOffset < 0 || rc.left + nOffset > rcClient.right) {
        // Scroll so that the cell's left edge comes to the client's left edge; the row's bounds are
        // read again because the list view may stop short at the end of its scroll range.
        Scroll(CSize(rc.left + nOffset - rcClient.left, 0));
        CRect rcScrolled;
        if (GetItemRect(nRow, &rcScrolled, LVIR_BOUNDS))
            rc.left = rcScrolled.left;
    }

    rc.left += nOffset;
    rc.right = rc.left + nWidth;
    if (rc.right > rcClient.right)
        rc.right = rcClient.right;
    *pRect = rc;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Hit testing, focus and the editing protocol
// ---------------------------------------------------------------------------------------------

int CItemListCtrl::HitTestCell(CPoint point, int* pColumn)
{
    *pColumn = 0;
    LVHITTESTINFO hti = {};
    hti.pt = point;
    const int nHit = (int)SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hti));
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return nHit;

    const int nTop = GetTopIndex();
    int nLast = nTop + GetCountPerPage();
    if (nLast > GetItemCount() - 1)
        nLast = GetItemCount() - 1;
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int nColumns = pHeader != NULL ? pHeader->GetItemCount() : 0;

    for (int nRow = nTop; nRow <= nLast; ++nRow) {
        CRect rc;
        if (!GetItemRect(nRow, &rc, LVIR_BOUNDS) || !rc.PtInRect(point))
            continue;
        // A point on a column boundary belongs to the column on its left.
        int nLeft = rc.left;
        for (int j = 0; j < nColumns; ++j) {
            const int nWidth = GetColumnWidth(j);
            if (nLeft <= point.x && point.x <= nLeft + nWidth) {
                *pColumn = j;
                return nRow;
            }
            nLeft += nWidth;
        }
    }
    return -1;
}

void CItemListCtrl::SetItemFocused(int nRow, BOOL bFocused)
{
    CListItem* pItem = GetItem(nRow);
    if (pItem == NULL)
        return;
    // A row taking the focus is seen whole, and so is the editor a text row opens on it.
    if (bFocused)
        ScrollRowIntoView(nRow);
    pItem->SetFocused(this, bFocused, nRow);
    RedrawItems(nRow, nRow);
}

BOOL CItemListCtrl::EndEdit()
{
    return CloseEdit(TRUE);
}

BOOL CItemListCtrl::CancelEdit()
{
    return CloseEdit(FALSE);
}

BOOL CItemListCtrl::CloseEdit(BOOL bKeep)
{
    if (m_nEditRow == -1)
        return FALSE;
    CListItem* pItem = GetItem(m_nEditRow);
    if (pItem != NULL) {
        const BOOL bClosed = bKeep ? pItem->Edit(this, FALSE, m_nEditRow, 1) : pItem->CancelEdit(this, m_nEditRow);
        if (!bClosed)
            return FALSE;
    }
    // A row without item has no editor to close: the edit is over. A closed editor that had the
    // keyboard hands it to the list.
    RedrawItems(m_nEditRow, m_nEditRow);
    m_nEditRow = -1;
    return TRUE;
}

void CItemListCtrl::ScrollRowIntoView(int nRow)
{
    EnsureVisible(nRow, FALSE);
    MoveEditorToCell();
}

void CItemListCtrl::MoveEditorToCell()
{
    if (m_nEditRow == -1)
        return;
    CRect rcCell;
    if (!GetCellRect(m_nEditRow, 1, &rcCell))
        return;
    CListItem* pItem = GetItem(m_nEditRow);
    if (pItem != NULL)
        pItem->MoveEditor(&rcCell);
}

// Tap sequence (one stylus press):
//   1. hit test, remember x;  2. end an open edit (a refusing editor consumes the tap);
//   3. within the grab zone: start the divider drag, the list view never sees the tap;
//   4. list view default handling; the focus is cleared;
//   5. beep for a row without item or without ITEMF_ENABLED;
//   6. label of an ITEMF_LABELMENU row: the item menu, the row shown as edited meanwhile;
//   7. otherwise the row becomes edited and focused and its item begins editing.
void CItemListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nColumn;
    const int nRow = HitTestCell(point, &nColumn);
    const int nLabelWidth = GetColumnWidth(0);
    m_nDragX = point.x;

    if (m_nEditRow != -1 && !EndEdit())
        return;

    if (std::abs(point.x - nLabelWidth) < DpiScaleX(4)) {
        m_bDragging = true;
        // The release must come back here even when it happens outside the list.
        SetCapture();
        DrawDivider(point.x);
        return;
    }

    CListCtrl::OnLButtonDown(nFlags, point);

    if (m_nFocusRow != -1) {
        SetItemFocused(m_nFocusRow, FALSE);
        m_nFocusRow = -1;
    }

    if (nRow == -1 || !m_bEditEnabled)
        return;

    CListItem* pItem = GetItem(nRow);
    if (pItem == NULL || !(pItem->m_nFlags & ITEMF_ENABLED)) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }

    if ((pItem->m_nFlags & ITEMF_LABELMENU) && nColumn == 0) {
        pItem->SetMenuOpen(TRUE);
        m_nEditRow = nRow;
        RedrawItems(nRow, nRow);
        OnItemMenu(pItem);
        pItem->SetMenuOpen(FALSE);
        RedrawItems(nRow, nRow);
        m_nEditRow = -1;
        return;
    }

    ScrollRowIntoView(nRow);
    m_nEditRow = nRow;
    m_nFocusRow = nRow;
    if (pItem->Edit(this, TRUE, nRow, nColumn)) {
        pItem->SetFocused(this, TRUE, nRow);
        if (m_nEditRow != -1)
            RedrawItems(m_nEditRow, m_nEditRow);
    } else {
        m_nEditRow = -1;
    }
}

// ---------------------------------------------------------------------------------------------
// The label/value divider
// ---------------------------------------------------------------------------------------------

void CItemListCtrl::DrawDivider(int x)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    HDC hdc = ::GetDC(m_hWnd);
    if (hdc == NULL)
        return;
    HPEN hPen = CreatePen(PS_SOLID, DpiScaleX(2), RGB(128, 128, 128));
    HGDIOBJ hOldPen = hPen != NULL ? SelectObject(hdc, hPen) : NULL;
    const int nOldRop = SetROP2(hdc, R2_NOTXORPEN);
    const POINT pts[2] = {{x, rcClient.top}, {x, rcClient.bottom}};
    DrawAlignedPolyline(hdc, pts, 2, PLA_EXTEND_RIGHT | PLA_EXTEND_DOWN);
    SetROP2(hdc, nOldRop);
    if (hOldPen != NULL)
        SelectObject(hdc, hOldPen);
    ::ReleaseDC(m_hWnd, hdc);
    if (hPen != NULL)
        DeleteObject(hPen);
}

void CItemListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CListCtrl::OnMouseMove(nFlags, point);
        return;
    }
    DrawDivider(m_nDragX);
    DrawDivider(point.x);
    m_nDragX = point.x;
}

void CItemListCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        CRect rcClient;
        GetClientRect(&rcClient);
        // A release outside the list (the capture brings it here) may lie beyond the client area:
        // the label column then ends at the scroll bar's room and no width comes out negative.
        const int nMaxX = rcClient.Width() - GetSystemMetrics(SM_CXVSCROLL);
        SetColumnWidth16(0, point.x < nMaxX ? point.x : nMaxX);
        FitValueColumn();
        MoveEditorToCell();
        Invalidate(TRUE);
    }
    m_bDragging = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CListCtrl::OnLButtonUp(nFlags, point);
}

void CItemListCtrl::MoveDivider(int nDelta)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nMax = rcClient.Width() - GetSystemMetrics(SM_CXVSCROLL) - kDividerMargin;
    int nWidth = GetColumnWidth(0) + nDelta;
    if (nWidth < kDividerMargin)
        nWidth = kDividerMargin;
    else if (nWidth > nMax)
        nWidth = nMax;
    SetColumnWidth16(0, nWidth);
    FitValueColumn();
    MoveEditorToCell();
}

// ---------------------------------------------------------------------------------------------
// Keys and focus movement
// ---------------------------------------------------------------------------------------------

void CItemListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_RETURN:
        OnEnterKey();
        return;
    case VK_LEFT:
        MoveDivider(-2 * (int)nRepCnt);
        return;
    case VK_RIGHT:
        MoveDivider(2 * (int)nRepCnt);
        return;
    case VK_UP:
    case VK_DOWN:
        OnFocusKey(nChar);
        return;
    default:
        CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

// The key-down has done the move: the release of Up or Down does nothing (it may reach the list
// from an editor that the press closed).
void CItemListCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_UP || nChar == VK_DOWN)
        return;
    CListCtrl::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CItemListCtrl::OnEnterKey()
{
    // With an edit open, Enter stores it and does nothing more (an editor that refuses to end
    // stays open); otherwise it begins editing the focused row. A row that is not editable only
    // beeps, as a tap on it does.
    if (m_nEditRow != -1) {
        EndEdit();
        return;
    }
    if (!IsValidRow(m_nFocusRow))
        return;
    CListItem* pItem = GetItem(m_nFocusRow);
    if (pItem != NULL && !(pItem->m_nFlags & ITEMF_ENABLED)) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    ScrollRowIntoView(m_nFocusRow);
    m_nEditRow = m_nFocusRow;
    if (pItem == NULL || !pItem->Edit(this, TRUE, m_nEditRow, 1))
        m_nEditRow = -1;
    else if (m_nEditRow != -1)  // a caption has cleared it already
        RedrawItems(m_nEditRow, m_nEditRow);
}

void CItemListCtrl::OnFocusKey(UINT nChar)
{
    if (m_nEditRow != -1 && !EndEdit())
        return;
    if (nChar == VK_UP)
        OnFocusPrev(0, 0);
    else
        OnFocusNext(0, 0);
}

BOOL CItemListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || m_nEditRow == -1)
        return CListCtrl::PreTranslateMessage(pMsg);
    if (pMsg->hwnd == m_hWnd) {
        // The list's own keys reach OnKeyDown, but Escape would close the dialog: with an edit
        // open it cancels that edit.
        if (pMsg->wParam != VK_ESCAPE)
            return FALSE;
        CancelEdit();
        return TRUE;
    }
    HWND hEditor = ::GetDlgItem(m_hWnd, IDC_ITEMEDITOR);
    if (hEditor == NULL || (pMsg->hwnd != hEditor && !::IsChild(hEditor, pMsg->hwnd)))
        return FALSE;
    return OnEditorKey(pMsg);
}

BOOL CItemListCtrl::OnEditorKey(MSG* pMsg)
{
    const UINT nKey = (UINT)pMsg->wParam;
    if (nKey != VK_RETURN && nKey != VK_ESCAPE && nKey != VK_UP && nKey != VK_DOWN)
        return FALSE;
    // An editor whose drop-down is open wants Enter and Escape (DLGC_WANTMESSAGE); a one-line
    // edit answers DLGC_HASSETSEL without DLGC_WANTALLKEYS.
    const LRESULT nCode = ::SendMessageW(pMsg->hwnd, WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg));
    switch (nKey) {
    case VK_RETURN:
        if (nCode & DLGC_WANTMESSAGE)
            ::SendMessageW(pMsg->hwnd, WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        EndEdit();
        return TRUE;
    case VK_ESCAPE:
        if (nCode & DLGC_WANTMESSAGE)
            return FALSE;  // the dialog passes it on to the editor
        CancelEdit();
        return TRUE;
    default:
        if (!(nCode & DLGC_HASSETSEL) || (nCode & DLGC_WANTALLKEYS))
            return FALSE;
        OnFocusKey(nKey);
        return TRUE;
    }
}

// Focus steps: none -> first (next) or last (prev); a row -> its neighbour; past either end ->
// none, so the next step in the same direction starts over. Focus moves never scroll.
LRESULT CItemListCtrl::OnFocusNext(WPARAM wParam, LPARAM lParam)
{
    if (m_nFocusRow == -1) {
        m_nFocusRow = 0;
        SetItemFocused(0, TRUE);
    } else if (!IsValidRow(m_nFocusRow)) {
        m_nFocusRow = -1;
    } else {
        SetItemFocused(m_nFocusRow, FALSE);
        ++m_nFocusRow;
        if (m_nFocusRow < GetItemCount())
            SetItemFocused(m_nFocusRow, TRUE);
        else
            m_nFocusRow = -1;
    }
    return 0;
}

LRESULT CItemListCtrl::OnFocusPrev(WPARAM wParam, LPARAM lParam)
{
    if (m_nFocusRow == -1) {
        m_nFocusRow = GetItemCount() - 1;
        SetItemFocused(m_nFocusRow, TRUE);
    } else if (!IsValidRow(m_nFocusRow)) {
        m_nFocusRow = -1;
    } else {
        SetItemFocused(m_nFocusRow, FALSE);
        --m_nFocusRow;
        if (m_nFocusRow >= 0)
            SetItemFocused(m_nFocusRow, TRUE);
        else
            m_nFocusRow = -1;
    }
    return 0;
}

LRESULT CItemListCtrl::OnEndEdit(WPARAM wParam, LPARAM lParam)
{
    EndEdit();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Scroll, resize, editor notifications, command routing and destruction
// ---------------------------------------------------------------------------------------------

LRESULT CItemListCtrl::OnRepositionEditor(WPARAM wParam, LPARAM lParam)
{
    if (m_nEditRow == -1)
        return 0;
    if (wParam != 0)
        ScrollRowIntoView(m_nEditRow);
    else
        MoveEditorToCell();
    return 0;
}

void CItemListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CListCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
    OnRepositionEditor(0, 0);
}

void CItemListCtrl::OnSize(UINT nType, int cx, int cy)
{
    CListCtrl::OnSize(nType, cx, cy);
    if (nType != SIZE_RESTORED)
        return;
    SetColumnWidth16(1, cx - GetColumnWidth(0) - GetSystemMetrics(SM_CXVSCROLL));
    // A form shrunk by the input panel keeps the edited row in sight.
    if (m_nEditRow != -1)
        ScrollRowIntoView(m_nEditRow);
}

BOOL CItemListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_ITEMEDITOR && m_nEditRow != -1) {
        if (HIWORD(wParam) == EN_UPDATE) {
            // Text typed or pasted into an editor whose row was scrolled out of sight: the row comes
            // back into view before the text is shown, so that the user sees what is typed.
            CRect rcRow, rcClient;
            GetClientRect(&rcClient);
            if (GetItemRect(m_nEditRow, &rcRow, LVIR_BOUNDS) && (rcRow.top < rcClient.top || rcRow.bottom > rcClient.bottom))
                ScrollRowIntoView(m_nEditRow);
        }
        CListItem* pItem = GetItem(m_nEditRow);
        if (pItem != NULL && pItem->OnEditorNotify(this, m_nEditRow, HIWORD(wParam)))
            return TRUE;
    }
    return CListCtrl::OnCommand(wParam, lParam);
}

BOOL CItemListCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_nEditRow != -1) {
        CListItem* pItem = GetItem(m_nEditRow);
        if (pItem != NULL)
            return pItem->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    return CListCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CItemListCtrl::OnDestroy()
{
    if (m_nEditRow != -1) {
        CListItem* pItem = GetItem(m_nEditRow);
        if (pItem != NULL)
            pItem->Edit(this, FALSE, m_nEditRow, 1);
    }
    m_nEditRow = -1;
    CListCtrl::OnDestroy();
}
