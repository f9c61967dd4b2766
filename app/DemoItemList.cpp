// The demo form's rows and the item menu of "Selection:".
#include "app/DemoItemList.h"

#include "res/resource.h"

// Labels, flags and options are set here, before a window exists; Init later attaches the rows and
// inserts them, and OnItemMenu shows the menu built at the end. The rows are members, so the
// pointers Init hands out live as long as this object.
CDemoItemList::CDemoItemList()
{
    m_capUser.m_strLabel = _T("User");
    m_capData.m_strLabel = _T("Data");

    m_txtFirstName.m_strLabel = _T("First name:");
    m_txtLastName.m_strLabel = _T("Last name:");
    // Assignment replaces the whole flag word, so ITEMF_DEFAULT is named again beside the added
    // bit.
    m_txtLastName.m_nFlags = ITEMF_DEFAULT | ITEMF_REQUIRED;

    m_dateBirth.m_strLabel = _T("Birth date:");
    m_dateBirth.m_dwPickerStyle = 0;  // short date, plain drop-down picker

    m_numInteger.m_strLabel = _T("An integer:");
    m_numInteger.m_nMode = 0;
    m_numNumber.m_strLabel = _T("A number:");
    m_numNumber.m_nMode = 1;
    m_numCurrency.m_strLabel = _T("Currency:");
    m_numCurrency.m_nMode = 2;

    m_choiceSelection.m_strLabel = _T("Selection:");
    m_choiceSelection.m_nFlags = ITEMF_DEFAULT | ITEMF_LABELMENU;
    m_choiceSelection.AddOption(_T("Apples"), 1);
    m_choiceSelection.AddOption(_T("Oranges"), 2);
    m_choiceSelection.AddOption(_T("Grapes"), 3);
    m_choiceSelection.m_nSel = 0;

    m_chkCheck.m_strLabel = _T("Check:");

    if (m_menuItem.CreatePopupMenu()) {
        m_menuItem.AppendMenu(MF_STRING, ID_ITEM_ADD, _T("&Add"));
        m_menuItem.AppendMenu(MF_STRING, ID_ITEM_EDIT, _T("&Edit"));
        m_menuItem.AppendMenu(MF_STRING, ID_ITEM_DELETE, _T("&Delete"));
    }
}

BOOL CDemoItemList::Init()
{
    // Base set-up comes first; if it fails, no row is attached.
    if (!CItemListCtrl::Init())
        return FALSE;

    m_bEditEnabled = true;

    // Push order sets the children's order, so Last name precedes First name despite the
    // declarations. A second Init call would append every child again.
    m_capUser.m_children.push_back(&m_txtLastName);
    m_capUser.m_children.push_back(&m_txtFirstName);
    m_capUser.m_children.push_back(&m_dateBirth);
    m_capUser.m_children.push_back(&m_chkCheck);

    m_capData.m_children.push_back(&m_numInteger);
    m_capData.m_children.push_back(&m_numNumber);
    m_capData.m_children.push_back(&m_numCurrency);
    m_capData.m_children.push_back(&m_choiceSelection);

    // Both child lists are complete before either caption is inserted.
    m_capUser.Insert(this, -1);
    m_capData.Insert(this, -1);
    return TRUE;
}

void CDemoItemList::OnItemMenu(CListItem* pItem)
{
    if (pItem != &m_choiceSelection)
        return;

    // Only the three item IDs lead to a message box; any other result returns in the default case,
    // so pszText is never null below.
    UINT nCmd = TrackItemMenu(pItem, &m_menuItem);

    LPCTSTR pszText = nullptr;
    switch (nCmd) {
    case ID_ITEM_ADD:
        pszText = _T("Add new item");
        break;
    case ID_ITEM_EDIT:
        pszText = _T("Edit item");
        break;
    case ID_ITEM_DELETE:
        pszText = _T("Delete item");
        break;
    default:
        return;
    }
    MessageBox(pszText, _T("Option"), MB_OK);
}
