// CChoiceItem: a row whose value is one of a fixed list of options, edited with a drop-down list
// combo box that opens dropped down over the value cell.
#pragma once

#include <vector>

#include "items/ListItem.h"

// A choice row is idle (no combo box) or editing (combo box over the value cell):
//
//   state    event                          next     action
//   idle     Edit(begin)                    editing  combo box filled, selection m_nSel, dropped down
//   editing  Edit(begin)                    editing  nothing (FALSE)
//   editing  CBN_SELCHANGE                  editing  m_nSel follows, the list's OnItemChanged
//   editing  Edit(end), valid afterwards    idle     combo box destroyed (TRUE)
//   editing  Edit(end), still invalid       editing  nothing more (FALSE): the list keeps the edit
//   editing  CancelEdit                     idle     combo box destroyed, m_nSel back to its value
//                                                    at the begin (the list's OnItemChanged if it moved)
//   idle     Edit(end)                      idle     nothing (FALSE)
class CChoiceItem : public CListItem {
public:
    CChoiceItem();
    ~CChoiceItem() override;

    // Appends an option; its index (the new count - 1). m_nSel is not changed.
    int AddOption(LPCTSTR lpszText, DWORD dwData);

    // The selected option's text for a null request or sub-item 1 (empty without a valid
    // selection), otherwise the base answer.
    LPCTSTR GetText(const NMLVDISPINFOW* pDispInfo) override;
    // FALSE only for a required row with nothing selected.
    BOOL IsValid() override;
    BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn) override;
    // CBN_SELCHANGE takes the new selection at once; never handled (FALSE).
    BOOL OnEditorNotify(CItemListCtrl* pList, int nRow, UINT nCode) override;
    // Keeps its dropped list when a layout change moves it.
    BOOL MoveEditor(const RECT* pCell) override;
    BOOL CancelEdit(CItemListCtrl* pList, int nRow) override;

    struct COption {
        CString strText;
        DWORD dwData;
    };

    CComboBox m_combo;
    int m_nSel;
    std::vector<COption> m_options;

private:
    int m_nBeginSel;  // m_nSel when the edit began: what Escape goes back to

    // The combo box rectangle for a value cell: DpiScaleX(3) in from the left, DpiScaleY(1) above
    // the top, five times the resulting row height tall (the dropped list included).
    static CRect ComboRect(const RECT& rcCell);
};
