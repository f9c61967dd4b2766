// CListCtrl: wrapper of the list view control ("SysListView32").
#pragma once

#include "afx/HeaderCtrl.h"
#include "afx/Wnd.h"
#include "controls/commctrl.h"

// Offers typed calls for the columns, items, images and scrolling of a list view window. The class
// adds no data members, so the control holds the state and the object needs a live window before
// its queries mean anything. Items are addressed by their current index, which shifts when earlier
// items are inserted or deleted.
class CImageList;

class CListCtrl : public CWnd {
public:
    CListCtrl() = default;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The header as a temporary wrapper (valid until idle time), or null.
    CHeaderCtrl* GetHeaderCtrl() const;
    int InsertColumn(int nCol, const LVCOLUMNW* pColumn);
    // A width or subitem of -1 leaves that attribute out of the request.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnWidth(int nCol) const;
    BOOL GetColumn(int nCol, LVCOLUMNW* pColumn) const;

    int GetItemCount() const;
    BOOL GetItem(LVITEMW* pItem) const;
    BOOL SetItem(const LVITEMW* pItem);
    int InsertItem(const LVITEMW* pItem);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    // Returns 0 on failure too; call GetItem directly when a stored 0 must be told apart.
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    // lpRect must not be null, because nCode is written into it before the message is sent.
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    CString GetItemText(int nItem, int nSubItem) const;
    // nLen is the buffer size in characters, with the terminator included.
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    int GetNextItem(int nItem, int nFlags) const;
    int GetSelectionMark() const;

    // The returned wrapper lasts only until the temporary map is cleared, so do not store the
    // pointer.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    HIMAGELIST GetImageList(int nImageListType) const;

    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    // pFlags may be null when only the index matters.
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL Scroll(CSize size);
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL Update(int nItem);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
};
