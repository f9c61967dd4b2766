// CListItem: the row object of the item list, its flag word and the eleven virtual operations
// through which the list asks a row for its text, painting, editing and focus.
#pragma once

#include "afx/afxwin.h"
#include "controls/commctrl.h"
#include "res/resource.h"  // IDC_ITEMEDITOR: the control id of every in-place editor

class CItemListCtrl;

// Bits of CListItem::m_nFlags.
#define ITEMF_SEPARATOR 0x01  // light-gray line along the bottom of the value cell
#define ITEMF_SHOWN 0x02      // listed: a caption inserts and deletes only children with this bit
#define ITEMF_ENABLED 0x04    // editable; texts in the list's text colour, otherwise gray
#define ITEMF_REQUIRED 0x08   // a value is required: red label
#define ITEMF_UNDERLINE 0x10  // label in the list's underlined font
#define ITEMF_LABELMENU 0x20  // label shows the item-menu marker; a tap on it opens the item menu
#define ITEMF_MENUOPEN 0x40   // the item menu is open for this row (marker drawn inverted)
#define ITEMF_FOCUSED 0x80    // keyboard focus: dashed frame
#define ITEMF_DEFAULT (ITEMF_SEPARATOR | ITEMF_SHOWN | ITEMF_ENABLED)

class CListItem {
public:
    CListItem();
    // Slot 0.
    virtual ~CListItem();

    // Slot 1: the cell text named by the request's sub-item (0 label, 1 value; null = value).
    // The base has no value: the label for sub-item 0, the empty text otherwise.
    virtual LPCTSTR GetText(const NMLVDISPINFOW* pDispInfo);
    // Slot 2: paints one cell at the sub-item pre-paint stage; the custom-draw result.
    virtual LRESULT Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw);
    // Slot 3: begin (TRUE: an editor is open now) or end (TRUE: the editor closed) an edit.
    virtual BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn);
    // Slot 4: the list's focus moved onto or off the row.
    virtual BOOL SetFocused(CItemListCtrl* pList, BOOL bFocused, int nRow);
    // Slot 5: whether the value satisfies the item's rules.
    virtual BOOL IsValid();
    // Slot 6: a WM_COMMAND notification of the open editor; TRUE when handled.
    virtual BOOL OnEditorNotify(CItemListCtrl* pList, int nRow, UINT nCode);
    // Slot 7: command routing while the row is edited; TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // Slot 8: moves the open editor into the row's value cell (list client coordinates).
    virtual BOOL MoveEditor(const RECT* pCell);
    // Slot 9: inserts the item as row nRow (-1: appended); the new row or -1.
    virtual int Insert(CItemListCtrl* pList, int nRow);
    // Slot 10: copies an open editor's text into the value without closing the editor.
    virtual void UpdateValue();
    // Slot 11: closes the open editor without its value: the item keeps (or gets back) the value
    // it had when the edit began; TRUE when an editor was closed. The base has no editor: FALSE.
    virtual BOOL CancelEdit(CItemListCtrl* pList, int nRow);

    void SetMenuOpen(BOOL bOpen);

    // The standard painting that the base Draw composes; kinds reuse them for their own cells.
    void DrawLabelCell(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw);
    // The base Draw, with nFloorHeight passed on to DrawValueCell.
    LRESULT DrawCells(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw, int nFloorHeight);
    // The value text in the list's normal font. With nFloorHeight > 0 a text wider than the cell is
    // drawn whole in the largest size of the font, down to nFloorHeight pixels, at which it fits (on
    // the same baseline); only a text wider even then ends in an ellipsis, as every text does at 0.
    void DrawValueCell(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw, int nFloorHeight);
    void DrawSeparator(NMLVCUSTOMDRAW* pDraw);
    void DrawFocusFrame(HDC hdc, const RECT* pRect);
    void DrawMenuMarker(HDC hdc, const RECT* pBox, BOOL bPressed);

    CString m_strLabel;
    UINT m_nFlags;

private:
    CListItem(const CListItem&) = delete;
    CListItem& operator=(const CListItem&) = delete;
};
