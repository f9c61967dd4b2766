// CDateItem: a date row shown in the user's date or time pattern and edited with a date-time picker.
#pragma once

#include "afx/afxdisp.h"
#include "afx/afxdtctl.h"
#include "format/DateFormatter.h"
#include "items/ListItem.h"

// Bit of m_dwPickerStyle (beside the picker's own style bits): the value is neither drawn nor editable.
#define DATEITEM_NOVALUE 0x1000

// Edit states:
//
//   state     picker window   entered by                 left by
//   idle      none            construction, end          Edit(begin) that created the picker
//   editing   over the cell   Edit(begin) returned TRUE  Edit(end): the picked date is stored;
//                                                        CancelEdit: the date stays as it was
//
// While editing, the picker follows its cell (MoveEditor) when the list scrolls or is resized.
class CDateItem : public CListItem {
public:
    CDateItem();
    // Destroys the picker (and an open picker window) before the formatter and the base.
    ~CDateItem() override;

    // The value column (or a null request): the date in the pattern m_dwPickerStyle selects
    // (0 short date, 0x4 long date, 0x1 / 0x8 time); other sub-items as the base.
    LPCTSTR GetText(const NMLVDISPINFOW* pDispInfo) override;
    // Label cell as the base; value cell: the text 6 device pixels in, cut with an ellipsis.
    LRESULT Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw) override;
    // Begin opens the picker over the value cell; end reads the date back and closes it.
    BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn) override;
    // Moves an open picker over the value cell (a dropped calendar goes with it).
    BOOL MoveEditor(const RECT* pCell) override;
    // Closes the picker without reading it back.
    BOOL CancelEdit(CItemListCtrl* pList, int nRow) override;

    COleDateTime m_value;
    CDateFormatter m_formatter;
    DWORD m_dwPickerStyle;  // set by the owner before the item is listed
    CDateTimeCtrl m_picker;

private:
    BOOL BeginEdit(CItemListCtrl* pList, int nRow);
    BOOL EndEdit(CItemListCtrl* pList);
    // Puts the input panel down and destroys the picker window.
    void ClosePicker(CItemListCtrl* pList);
    // The picker rectangle for a value cell: 4 device pixels in from the left, 1 up.
    static RECT PickerRect(const RECT& rcCell);
};
