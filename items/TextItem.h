// CTextItem: a free-text row edited in place by a CMenuEdit over its value cell.
#pragma once

#include "items/ListItem.h"
#include "items/MenuEdit.h"

// A text row is idle (no editor window) or editing (editor open over the value cell, input panel
// asked up, the row is the list's edited row):
//
//   state    event                                   next     action
//   idle     Edit(begin) / SetFocused(TRUE)          editing  editor opened with the whole value selected
//   editing  Edit(begin) / SetFocused(TRUE)          editing  nothing (FALSE)
//   editing  Edit(end) / SetFocused(FALSE)           idle     text stored (empty too), panel down
//   editing  CancelEdit                              idle     text dropped, panel down
//   idle     Edit(end) / SetFocused(FALSE)           idle     nothing (FALSE)
//
// Until the edit ends, the typed text lives only in the edit control.
class CTextItem : public CListItem {
public:
    CTextItem();
    ~CTextItem() override;

    // The value for a null request or sub-item 1, otherwise the base answer.
    LPCTSTR GetText(const NMLVDISPINFOW* pDispInfo) override;
    BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn) override;
    // Focus arriving opens the editor, focus leaving ends the edit; ITEMF_FOCUSED is never set.
    BOOL SetFocused(CItemListCtrl* pList, BOOL bFocused, int nRow) override;
    // FALSE only for a required row with an empty value.
    BOOL IsValid() override;
    // The open editor's own command routing (the edit commands and their updates); FALSE without one.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL MoveEditor(const RECT* pCell) override;
    // Copies the open editor's text into the value, leaving the editor open.
    void UpdateValue() override;
    // Closes the editor; the value stays as it was.
    BOOL CancelEdit(CItemListCtrl* pList, int nRow) override;

    CString m_strValue;
    CMenuEdit m_edit;

private:
    // Closes the open editor (bKeep: its text becomes the value) and puts the input panel down.
    BOOL CloseEditor(CItemListCtrl* pList, BOOL bKeep);
    // The editor rectangle inside a value cell: 6 device pixels in from the left, 1 from top and bottom.
    static CRect EditorRect(const RECT& rcCell);
};
