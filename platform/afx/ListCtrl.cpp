// CListCtrl: list view messages.
#include "afx/ListCtrl.h"

#include "afx/ImageList.h"

// Drives the list view by turning calls into LVM messages, with no state kept on this side: the
// convenience overloads fill a zeroed LVCOLUMNW or LVITEMW and pass it to the overload that sends
// it. The structures can live on the stack because SendMessage returns only after the control has
// handled the message. Text and image lists take extra work, a growing buffer for the first and a
// temporary wrapper for the second.
BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    return CWnd::FromHandleAs<CHeaderCtrl>(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMNW* pColumn) {
    return (int)SendMessage(LVM_INSERTCOLUMNW, (WPARAM)nCol, reinterpret_cast<LPARAM>(pColumn));
}
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMNW col{};
    col.mask = LVCF_FMT | LVCF_TEXT;
    col.fmt = nFormat;
    // The cast only satisfies the structure's non-const field; an insert reads the text and does
    // not write it.
    col.pszText = const_cast<LPWSTR>(lpszColumnHeading);
    // The mask tells the control which fields to read, so -1 leaves the width out. A width of 80
    // adds LVCF_WIDTH and goes into cx, and 0 still counts as a given width.
    if (nWidth != -1) {
        col.mask |= LVCF_WIDTH;
        col.cx = nWidth;
    }
    if (nSubItem != -1) {
        col.mask |= LVCF_SUBITEM;
        col.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &col);
}
BOOL CListCtrl::DeleteColumn(int nCol) { return (BOOL)SendMessage(LVM_DELETECOLUMN, (WPARAM)nCol); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    return (BOOL)SendMessage(LVM_SETCOLUMNWIDTH, (WPARAM)nCol, MAKELPARAM(cx, 0));
}
int CListCtrl::GetColumnWidth(int nCol) const { return (int)SendMessage(LVM_GETCOLUMNWIDTH, (WPARAM)nCol); }
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMNW* pColumn) const {
    return (BOOL)SendMessage(LVM_GETCOLUMNW, (WPARAM)nCol, reinterpret_cast<LPARAM>(pColumn));
}

int CListCtrl::GetItemCount() const { return (int)SendMessage(LVM_GETITEMCOUNT); }
BOOL CListCtrl::GetItem(LVITEMW* pItem) const {
    return (BOOL)SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(pItem));
}
BOOL CListCtrl::SetItem(const LVITEMW* pItem) {
    return (BOOL)SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(pItem));
}
int CListCtrl::InsertItem(const LVITEMW* pItem) {
    return (int)SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(pItem));
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    // Only LVIF_TEXT is set, so the control ignores the zero state, image and lParam.
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
    LVITEMW item{};
    item.mask = nMask;
    item.iItem = nItem;
    item.state = nState;
    item.stateMask = nStateMask;
    item.pszText = const_cast<LPWSTR>(lpszItem);
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}
BOOL CListCtrl::DeleteItem(int nItem) { return (BOOL)SendMessage(LVM_DELETEITEM, (WPARAM)nItem); }
BOOL CListCtrl::DeleteAllItems() { return (BOOL)SendMessage(LVM_DELETEALLITEMS); }
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A failed read gives 0, the same as an item whose stored value is 0.
    return GetItem(&item) ? (DWORD_PTR)item.lParam : 0;
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEMW item{};
    // With LVIF_PARAM alone in the mask, the item's text, image and state stay as they are.
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = (LPARAM)dwData;
    return SetItem(&item);
}
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    // The rectangle carries input as well as output: left holds the portion code on the way in and
    // is overwritten by the result.
    lpRect->left = (LONG)nCode;
    return (BOOL)SendMessage(LVM_GETITEMRECT, (WPARAM)nItem, reinterpret_cast<LPARAM>(lpRect));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
    // The subitem index travels in top and the area code in left, so subitem 2 is sent as top = 2.
    // Both must be set before the message, which replaces them with coordinates.
    ref.top = iSubItem;
    ref.left = nArea;
    return (BOOL)SendMessage(LVM_GETSUBITEMRECT, (WPARAM)iItem, reinterpret_cast<LPARAM>(static_cast<RECT*>(&ref)));
}
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
    LVITEMW item{};
    // The item index goes in wParam, so iItem stays zero here.
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return (int)SendMessage(LVM_GETITEMTEXTW, (WPARAM)nItem, reinterpret_cast<LPARAM>(&item));
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    CString s;
    // Doubles the buffer until the text surely fits. The size passed is cap + 1 to leave room for
    // the terminator, so a full buffer returns n == cap and may be cut short. A text of 256
    // characters fills the first pass, is read again with cap 512, and returns there because 256 <
    // 512. At 65536 the loop stops and keeps what it has.
    for (int cap = 256;; cap *= 2) {
        LPWSTR p = s.GetBuffer(cap);
        int n = GetItemText(nItem, nSubItem, p, cap + 1);
        if (n < cap || cap >= 65536) {
            // A negative length would be no valid size for the buffer, so it becomes an empty
            // string.
            s.ReleaseBuffer(n < 0 ? 0 : n);
            return s;
        }
    }
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    LVITEMW item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPWSTR>(lpszText);
    return (BOOL)SendMessage(LVM_SETITEMTEXTW, (WPARAM)nItem, reinterpret_cast<LPARAM>(&item));
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return (UINT)SendMessage(LVM_GETITEMSTATE, (WPARAM)nItem, (LPARAM)nMask);
}
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEMW item{};
    item.state = nState;
    // Only the state bits named in the mask change; the others keep their value.
    item.stateMask = nMask;
    return (BOOL)SendMessage(LVM_SETITEMSTATE, (WPARAM)nItem, reinterpret_cast<LPARAM>(&item));
}
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    // The search starts after nItem, so passing -1 includes the first item.
    return (int)SendMessage(LVM_GETNEXTITEM, (WPARAM)nItem, MAKELPARAM(nFlags, 0));
}
int CListCtrl::GetSelectionMark() const { return (int)SendMessage(LVM_GETSELECTIONMARK); }

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    // A null pImageList sends a null handle, which takes the current list away from the control.
    HIMAGELIST old = reinterpret_cast<HIMAGELIST>(SendMessage(
        LVM_SETIMAGELIST, (WPARAM)nImageListType, reinterpret_cast<LPARAM>(pImageList ? pImageList->m_hImageList : nullptr)));
    // The previous list comes back in a temporary wrapper that does not own it, or as null if
    // there was none.
    return CImageList::FromHandle(old);
}
HIMAGELIST CListCtrl::GetImageList(int nImageListType) const {
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, (WPARAM)nImageListType));
}

int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const {
    return (int)SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo));
}
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO hti{};
    hti.pt = pt;
    int n = HitTest(&hti);
    // The flags are copied even when no item was hit, since they also tell where the point lies
    // outside the items.
    if (pFlags) *pFlags = hti.flags;
    return n;
}
int CListCtrl::GetTopIndex() const { return (int)SendMessage(LVM_GETTOPINDEX); }
int CListCtrl::GetCountPerPage() const { return (int)SendMessage(LVM_GETCOUNTPERPAGE); }
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return (BOOL)SendMessage(LVM_ENSUREVISIBLE, (WPARAM)nItem, MAKELPARAM(bPartialOK, 0));
}
BOOL CListCtrl::Scroll(CSize size) { return (BOOL)SendMessage(LVM_SCROLL, (WPARAM)size.cx, (LPARAM)size.cy); }
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    return (BOOL)SendMessage(LVM_REDRAWITEMS, (WPARAM)nFirst, (LPARAM)nLast);
}
BOOL CListCtrl::Update(int nItem) { return (BOOL)SendMessage(LVM_UPDATE, (WPARAM)nItem); }
DWORD CListCtrl::GetExtendedStyle() const { return (DWORD)SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE); }
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    // A zero mask in wParam replaces the whole extended style, so a caller adding one bit must
    // combine it with GetExtendedStyle first.
    return (DWORD)SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)dwNewStyle);
}
COLORREF CListCtrl::GetBkColor() const { return (COLORREF)SendMessage(LVM_GETBKCOLOR); }
BOOL CListCtrl::SetBkColor(COLORREF cr) { return (BOOL)SendMessage(LVM_SETBKCOLOR, 0, (LPARAM)cr); }
