// The items of a form file's rows: building them, listing them and reading their values back.
#include "forms/FormItemList.h"

#include "format/DateItem.h"
#include "format/NumberItem.h"
#include "format/NumberText.h"
#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "items/ChoiceItem.h"
#include "items/TextItem.h"
#include "res/resource.h"

namespace {

std::unique_ptr<CListItem> MakeItem(const CFormDesc::CRow& row)
{
    switch (row.nKind) {
    case CFormDesc::KIND_CAPTION: {
        auto p = std::make_unique<CCaptionItem>();
        p->m_bExpanded = row.bExpanded ? TRUE : FALSE;
        return p;
    }
    case CFormDesc::KIND_TEXT: {
        auto p = std::make_unique<CTextItem>();
        p->m_strValue = CString(row.strText.c_str(), (int)row.strText.size());
        return p;
    }
    case CFormDesc::KIND_DATE: {
        auto p = std::make_unique<CDateItem>();
        p->m_dwPickerStyle = row.dwPickerStyle;
        p->m_value = row.dValue;
        return p;
    }
    case CFormDesc::KIND_CHECK: {
        auto p = std::make_unique<CCheckItem>();
        p->m_bChecked = row.bChecked ? TRUE : FALSE;
        return p;
    }
    case CFormDesc::KIND_NUMBER: {
        auto p = std::make_unique<CNumberItem>();
        p->m_nMode = row.nMode;
        // The value as the row shows it (2.5 in a row of whole units shows and keeps 3), so that the
        // values file gets back what the user saw, as the keypad would give it.
        p->m_dValue = RoundNumber(row.dValue, NumberDigits(row.nMode));
        return p;
    }
    case CFormDesc::KIND_CHOICE: {
        auto p = std::make_unique<CChoiceItem>();
        // The option data is the option's place counted from 1.
        for (size_t i = 0; i < row.options.size(); ++i)
            p->AddOption(row.options[i].c_str(), (DWORD)(i + 1));
        p->m_nSel = row.nSel;
        return p;
    }
    }
    return std::make_unique<CListItem>();
}

} // namespace

CFormItemList::CFormItemList(const CFormDesc& desc) : m_desc(desc)
{
    m_items.reserve(desc.m_rows.size());
    for (const CFormDesc::CRow& row : desc.m_rows) {
        m_items.push_back(MakeItem(row));
        CListItem* pItem = m_items.back().get();
        pItem->m_strLabel = CString(row.strLabel.c_str(), (int)row.strLabel.size());
        pItem->m_nFlags = row.nFlags;
        if (row.nParent != -1)
            static_cast<CCaptionItem*>(m_items[(size_t)row.nParent].get())->m_children.push_back(pItem);
    }
}

// The items go before the list: by then the dialog has destroyed the list window and every editor.
CFormItemList::~CFormItemList() = default;

BOOL CFormItemList::Init()
{
    if (!CItemListCtrl::Init())
        return FALSE;

    m_bEditEnabled = true;
    if (m_desc.m_bHasTitle && GetParent() != nullptr)
        GetParent()->SetWindowText(m_desc.m_strTitle.c_str());

    // Rows the file marks hidden are not listed, as a caption does not list its hidden children.
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_desc.m_rows[i].nParent == -1 && (m_items[i]->m_nFlags & ITEMF_SHOWN))
            m_items[i]->Insert(this, -1);
    }
    return TRUE;
}

void CFormItemList::OnItemMenu(CListItem* pItem)
{
    size_t nIndex = 0;
    while (nIndex < m_items.size() && m_items[nIndex].get() != pItem)
        ++nIndex;
    if (nIndex == m_items.size() || m_desc.m_rows[nIndex].menu.empty())
        return;
    const std::vector<CFormDesc::CMenuEntry>& entries = m_desc.m_rows[nIndex].menu;

    // The entries take the item-menu commands from ID_ITEM_ADD on.
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    for (size_t i = 0; i < entries.size(); ++i)
        menu.AppendMenu(MF_STRING, ID_ITEM_ADD + i, entries[i].strText.c_str());
    const UINT nCmd = TrackItemMenu(pItem, &menu);
    if (nCmd < ID_ITEM_ADD || nCmd >= ID_ITEM_ADD + entries.size())
        return;
    const std::u16string& strMessage = entries[nCmd - ID_ITEM_ADD].strMessage;
    if (!strMessage.empty())
        MessageBox(strMessage.c_str(), _T("Option"), MB_OK);
}

void CFormItemList::ReadValues(CFormDesc* pDesc) const
{
    for (size_t i = 0; i < m_items.size() && i < pDesc->m_rows.size(); ++i) {
        CFormDesc::CRow& row = pDesc->m_rows[i];
        CListItem* pItem = m_items[i].get();
        switch (row.nKind) {
        case CFormDesc::KIND_CAPTION:
            break;
        case CFormDesc::KIND_TEXT: {
            const CString& s = static_cast<CTextItem*>(pItem)->m_strValue;
            row.strText.assign(s.GetString(), (size_t)s.GetLength());
            break;
        }
        case CFormDesc::KIND_DATE:
            row.dValue = static_cast<CDateItem*>(pItem)->m_value.m_dt;
            break;
        case CFormDesc::KIND_CHECK:
            row.bChecked = static_cast<CCheckItem*>(pItem)->m_bChecked != FALSE;
            break;
        case CFormDesc::KIND_NUMBER:
            row.dValue = static_cast<CNumberItem*>(pItem)->m_dValue;
            break;
        case CFormDesc::KIND_CHOICE:
            row.nSel = static_cast<CChoiceItem*>(pItem)->m_nSel;
            break;
        }
    }
}
