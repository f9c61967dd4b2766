// CDemoItemList: the demo form's item list: two groups of value rows and the item menu of its choice row.
#pragma once

#include "afx/afxwin.h"
#include "format/DateItem.h"
#include "format/NumberItem.h"
#include "itemlist/ItemListCtrl.h"
#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "items/ChoiceItem.h"
#include "items/TextItem.h"

class CDemoItemList : public CItemListCtrl {
public:
    CDemoItemList();

    BOOL Init() override;
    void OnItemMenu(CListItem* pItem) override;

    // Declaration order is construction order; the rows are listed by Init.
    CCaptionItem m_capUser;
    CCaptionItem m_capData;
    CTextItem m_txtFirstName;
    CTextItem m_txtLastName;
    CDateItem m_dateBirth;
    CNumberItem m_numInteger;
    CNumberItem m_numNumber;
    CNumberItem m_numCurrency;
    CChoiceItem m_choiceSelection;
    CCheckItem m_chkCheck;
    CMenu m_menuItem;
};
