// CItemListCtrl: a report list view whose rows are CListItem objects; it paints rows through the
// items, places their editors, and runs taps, keys, focus, the label/value divider and the
// begin/end protocol of in-place editing.
#pragma once

#include "afx/afxcmn.h"
#include "afx/afxwin.h"

class CListItem;

// The list's own messages (wParam of ILM_REPOSITIONEDITOR: non-zero first scrolls the edited row
// into view). Every result is 0.
#define ILM_REPOSITIONEDITOR 0x900
#define ILM_FOCUSNEXT 0x901
#define ILM_FOCUSPREV 0x902
#define ILM_ENDEDIT 0x903

// Edit state of the list (m_nEditRow), as the handlers move it:
//
//   state    m_nEditRow        entered by                          left by
//   idle     -1                start, end of an edit               tap, Enter, a text item taking the focus
//   editing  the edited row    Edit(begin) returned non-zero       EndEdit succeeding (tap elsewhere,
//                                                                  ILM_ENDEDIT, Enter, Up/Down), CancelEdit
//                                                                  (Escape), destruction
//   menu     the tapped row    tap on the label of an              return of OnItemMenu
//                              ITEMF_LABELMENU row
//
// An item that refuses to end keeps the list in "editing": taps then do nothing and Enter does not
// begin a second edit. The divider drag (m_bDragging) starts at a tap within DpiScaleX(4) of the
// column boundary and ends at the next button release.
//
// Keys while an edit is open (the editor's answer to WM_GETDLGCODE tells a one-line edit and an
// open drop-down apart), seen before the dialog's own keyboard handling:
//
//   key       where                                   action
//   Enter     editor with its drop-down open          the editor takes it (the drop-down closes on
//                                                     its highlighted entry), then the edit ends
//   Enter     any other editor, or the list           the edit ends: the value is stored
//   Escape    editor with its drop-down open          the editor's: only the drop-down closes
//   Escape    any other editor, or the list           the edit is cancelled: the row keeps the
//                                                     value it had when the edit began
//   Up/Down   one-line edit, or the list              the edit ends, the focus moves one row
//   Up/Down   other editors (date, choice)            the editor's: its field or choice steps
//
// Each key press acts once, on its key-down; the key-up does nothing. Any row that takes the
// focus or opens an editor is first scrolled fully into view, and an open editor follows its cell
// through scrolling, resizing and divider moves.
class CItemListCtrl : public CListCtrl {
public:
    CItemListCtrl();
    ~CItemListCtrl() override;

    // Called by an item after the user changed its value; items pass 0.
    virtual void OnItemChanged(CListItem* pItem, int nReason);
    // Called when the label of an enabled ITEMF_LABELMENU row is tapped.
    virtual void OnItemMenu(CListItem* pItem);
    // Fonts, columns and row height at the display's resolution; always TRUE here.
    virtual BOOL Init();

    using CListCtrl::GetItem;
    // The row's item, null when the row does not exist.
    CListItem* GetItem(int nRow) const;
    // First row whose item is pItem, -1 if none.
    int FindRow(const CListItem* pItem) const;
    // Runs pMenu for pItem's row: below the row's left end, or above the row when it does not fit
    // below, never over the row (its pressed marker stays in sight). Returns the chosen command, 0
    // when dismissed or when the row is not in the list.
    UINT TrackItemMenu(CListItem* pItem, CMenu* pMenu);
    // Rectangle of a cell for an editor (list client coordinates); FALSE without header, for a
    // missing column or row, or a column narrower than 5 pixels (the rectangle is then unchanged).
    BOOL GetCellRect(int nRow, int nColumn, LPRECT pRect);
    // The value column takes the rest of the client width, leaving the room of a scroll bar.
    void FitValueColumn();

    // Row and column under a point in client coordinates; -1 when no cell is there.
    int HitTestCell(CPoint point, int* pColumn);
    // Tells the row's item that it gained or lost the focus and redraws the row.
    void SetItemFocused(int nRow, BOOL bFocused);
    // Ends the open edit; TRUE when one was open and its item ended it.
    BOOL EndEdit();
    // Ends the open edit without its editor's value; TRUE when one was open and its item closed it.
    BOOL CancelEdit();
    // Keyboard divider move, kept 20 pixels from either side.
    void MoveDivider(int nDelta);
    // Inverts the gray divider line at x (drawing it twice removes it).
    void DrawDivider(int x);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The keys of the table above, for the open editor and for the list itself.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CImageList m_imlRowHeight;
    CFont m_fontNormal;     // Tahoma 9 pt: value texts and editors
    CFont m_fontUnderline;  // Tahoma 8 pt underlined: labels of ITEMF_UNDERLINE rows
    CFont m_fontBold;       // Tahoma 8 pt bold: captions
    int m_nEditRow;
    int m_nFocusRow;
    bool m_bEditEnabled;
    bool m_bDragging;
    int m_nDragX;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRepositionEditor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFocusNext(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFocusPrev(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndEdit(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // Column widths travel as 16-bit values; a width that would come out negative is set to 0.
    void SetColumnWidth16(int nCol, int cx);
    // Moves the edited item's editor over its value cell when that cell can be computed.
    void MoveEditorToCell();
    // Scrolls the row fully into view; an open editor follows its cell.
    void ScrollRowIntoView(int nRow);
    // Ends (bKeep) or cancels the open edit.
    BOOL CloseEdit(BOOL bKeep);
    // Enter on the list: ends an open edit, or begins editing the focused row.
    void OnEnterKey();
    // Up or Down: ends an open edit (a refusing editor keeps the focus where it is), then moves the
    // focus one row.
    void OnFocusKey(UINT nChar);
    // A key of the table above that went to the open editor; TRUE when the list took it.
    BOOL OnEditorKey(MSG* pMsg);
    BOOL IsValidRow(int nRow) const;
};
