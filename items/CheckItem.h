// CCheckItem: a yes/no row whose value cell shows a check box; beginning an edit toggles it.
#pragma once

#include "items/ListItem.h"

class CCheckItem : public CListItem {
public:
    CCheckItem();
    ~CCheckItem() override;

    // Toggles the value, redraws the row, tells the list; never stays in editing (FALSE).
    BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn) override;
    // Label cell as the base; value cell: the box and, while checked, the mark.
    LRESULT Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw) override;

    // The check mark of a box whose top-left corner is (x, y), in the selected pen.
    void DrawCheckMark(HDC hdc, int x, int y);

    BOOL m_bChecked;
};
