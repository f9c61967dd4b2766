// CChoiceItem: the options, the drop-down editor and the refusal to close while invalid.
#include "items/ChoiceItem.h"

#include "common/DpiScale.h"
#include "itemlist/ItemListCtrl.h"

namespace {

const WCHAR kEmpty[] = u"";

} // namespace

CChoiceItem::CChoiceItem()
    : m_nSel(-1), m_nBeginSel(-1)
{
}

CChoiceItem::~CChoiceItem()
{
    m_options.clear();
    m_combo.DestroyWindow();
}

int CChoiceItem::AddOption(LPCTSTR lpszText, DWORD dwData)
{
    m_options.push_back(COption{CString(lpszText), dwData});
    return (int)m_options.size() - 1;
}

// The result points into the stored option, so it holds only while that option is unchanged. The
// range test covers both -1 and an index past the last option.
LPCTSTR CChoiceItem::GetText(const NMLVDISPINFOW* pDispInfo)
{
    if (pDispInfo == NULL || pDispInfo->item.iSubItem == 1) {
        if (m_nSel < 0 || m_nSel >= (int)m_options.size())
            return kEmpty;
        return m_options[m_nSel].strText;
    }
    return CListItem::GetText(pDispInfo);
}

BOOL CChoiceItem::IsValid()
{
    // -1 is also what CB_GETCURSEL returns (CB_ERR) for a combo box without a selection, so its
    // result can be stored in m_nSel unconverted.
    return !((m_nFlags & ITEMF_REQUIRED) && m_nSel == -1);
}

// Creation and moving share this, so the editor lands in the same place either way. Unscaled, a
// cell with left 100, top 40 and bottom 60 gives left 103, top 39 and height 5 * 21 = 105.
CRect CChoiceItem::ComboRect(const RECT& rcCell)
{
    const int nTop = rcCell.top - DpiScaleY(1);
    return CRect(rcCell.left + DpiScaleX(3), nTop, rcCell.right, nTop + 5 * (rcCell.bottom - nTop));
}

BOOL CChoiceItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    if (!bBegin) {
        if (m_combo.GetSafeHwnd() == NULL)
            return FALSE;
        m_nSel = (int)m_combo.SendMessage(CB_GETCURSEL);
        if (!IsValid())
            return FALSE;  // the combo box stays: an option has to be chosen first
        m_combo.DestroyWindow();
        return TRUE;
    }

    if (m_combo.GetSafeHwnd() != NULL)
        return FALSE;
    CRect rcCell;
    if (!pList->GetCellRect(nRow, 1, &rcCell))
        return FALSE;
    if (!m_combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, ComboRect(rcCell), pList,
                        IDC_ITEMEDITOR))
        return FALSE;

    m_combo.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pList->m_fontNormal.m_hObject), TRUE);
    for (const COption& option : m_options) {
        // A refused option gets no data; the indices after it then differ from m_options.
        const LRESULT nIndex =
            m_combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>((LPCTSTR)option.strText));
        if (nIndex != CB_ERR)
            m_combo.SendMessage(CB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)option.dwData);
    }
    m_combo.SetFocus();
    m_nBeginSel = m_nSel;
    m_combo.SendMessage(CB_SETCURSEL, (WPARAM)m_nSel);
    m_combo.SendMessage(CB_SHOWDROPDOWN, TRUE);
    return TRUE;
}

BOOL CChoiceItem::OnEditorNotify(CItemListCtrl* pList, int nRow, UINT nCode)
{
    if (nCode == CBN_SELCHANGE) {
        // Stored before the list is told, so that OnItemChanged already finds the new value.
        m_nSel = (int)m_combo.SendMessage(CB_GETCURSEL);
        pList->OnItemChanged(this, 0);
    }
    return FALSE;
}

BOOL CChoiceItem::CancelEdit(CItemListCtrl* pList, int nRow)
{
    if (m_combo.GetSafeHwnd() == NULL)
        return FALSE;
    m_combo.DestroyWindow();
    if (m_nSel != m_nBeginSel) {
        m_nSel = m_nBeginSel;
        pList->OnItemChanged(this, 0);
    }
    return TRUE;
}

BOOL CChoiceItem::MoveEditor(const RECT* pCell)
{
    if (m_combo.GetSafeHwnd() == NULL)
        return FALSE;
    const CRect rc = ComboRect(*pCell);
    // The final FALSE moves the window without repainting, which leaves any redraw to the caller.
    return ::MoveWindow(m_combo.m_hWnd, rc.left, rc.top, rc.Width(), rc.Height(), FALSE);
}
