// CFormItemList: the item list of a form read from a file: one item per described row, grouped under
// their captions, with the item menus the file gives.
#pragma once

#include <memory>
#include <vector>

#include "forms/FormDesc.h"
#include "itemlist/ItemListCtrl.h"
#include "items/ListItem.h"

class CFormItemList : public CItemListCtrl {
public:
    // Builds the items with the description's labels, flags, settings and values.
    explicit CFormItemList(const CFormDesc& desc);
    ~CFormItemList() override;

    // Fonts and columns, the dialog's title, then the top-level rows (each caption lists its group).
    BOOL Init() override;
    // The row's own menu entries; the chosen one shows its message in a box captioned "Option".
    void OnItemMenu(CListItem* pItem) override;

    // Copies the items' values into the matching rows of *pDesc (the description they were built from).
    void ReadValues(CFormDesc* pDesc) const;

    // The item of each described row, in the description's order.
    std::vector<std::unique_ptr<CListItem>> m_items;

private:
    const CFormDesc& m_desc;
};
