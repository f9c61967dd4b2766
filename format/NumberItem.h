// CNumberItem: a number row (whole number, number or currency amount) edited on the keypad.
#pragma once

#include "items/ListItem.h"

class CNumberItem : public CListItem {
public:
    CNumberItem();
    ~CNumberItem() override;

    // Sub-item 0 and other sub-items as the base; the value column (or a null request): the number
    // text of m_dValue for m_nMode, in m_szText.
    LPCTSTR GetText(const NMLVDISPINFOW* pDispInfo) override;
    // The base painting, except that a number wider than its cell is drawn whole in a smaller size of
    // the font, down to two thirds of its height, and only below that shortened with an ellipsis.
    LRESULT Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw) override;
    // Begin runs the keypad modally for the row and stores its value on OK. Always FALSE: the row
    // never stays in editing.
    BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn) override;

    double m_dValue;
    WCHAR m_szText[65];
    int m_nMode;  // 0 integer, 1 number, 2 currency
};
