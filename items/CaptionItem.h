// CCaptionItem: a group header row with a plus/minus box; it lists or unlists its shown children
// directly below its own row.
#pragma once

#include <vector>

#include "items/ListItem.h"

class CCaptionItem : public CListItem {
public:
    CCaptionItem();
    ~CCaptionItem() override;

    // Bold dark-blue label across the row, the expand glyph, a gray underline.
    LRESULT Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw) override;
    // Begin: folds or unfolds the group and clears the list's edited row; end: nothing. TRUE.
    BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn) override;
    // Valid when every child is, shown or not.
    BOOL IsValid() override;
    // The caption's own row, then (while expanded) its shown children below it.
    int Insert(CItemListCtrl* pList, int nRow) override;

    void InsertChildren(CItemListCtrl* pList, int nRow);
    void DeleteChildren(CItemListCtrl* pList, int nRow);
    // The plus/minus box in the caption's column-0 cell.
    void DrawExpandGlyph(HDC hdc, const RECT* pRect);

    BOOL m_bExpanded;
    std::vector<CListItem*> m_children;  // not owned, in display order
};
