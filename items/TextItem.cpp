// CTextItem: in-place text editing, the input panel and the routing of edit commands.
#include "items/TextItem.h"

#include "itemlist/ItemListCtrl.h"
#include "shell/aygshell.h"

CTextItem::CTextItem() = default;

CTextItem::~CTextItem()
{
    m_edit.DestroyWindow();
}

LPCTSTR CTextItem::GetText(const NMLVDISPINFOW* pDispInfo)
{
    if (pDispInfo == NULL || pDispInfo->item.iSubItem == 1)
        return m_strValue;
    return CListItem::GetText(pDispInfo);
}

CRect CTextItem::EditorRect(const RECT& rcCell)
{
    return CRect(rcCell.left + 6, rcCell.top + 1, rcCell.right, rcCell.bottom - 1);
}

BOOL CTextItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    if (!bBegin)
        return CloseEditor(pList, TRUE);

    if (m_edit.GetSafeHwnd() != NULL)
        return FALSE;
    CRect rcCell;
    if (!pList->GetCellRect(nRow, 1, &rcCell))
        return FALSE;
    if (!m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, EditorRect(rcCell), pList, IDC_ITEMEDITOR))
        return FALSE;

    m_edit.SetWindowText(m_strValue);
    m_edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pList->m_fontNormal.m_hObject), TRUE);
    m_edit.SetFocus();
    m_edit.SendMessage(EM_SETSEL, 0, -1);
    m_edit.SendMessage(EM_SCROLLCARET);
    SHSipPreference(pList->m_hWnd, SIP_UP);
    return TRUE;
}

BOOL CTextItem::CancelEdit(CItemListCtrl* pList, int nRow)
{
    return CloseEditor(pList, FALSE);
}

BOOL CTextItem::CloseEditor(CItemListCtrl* pList, BOOL bKeep)
{
    if (m_edit.GetSafeHwnd() == NULL)
        return FALSE;
    if (bKeep)
        m_edit.GetWindowText(m_strValue);
    SHSipPreference(pList->m_hWnd, SIP_DOWN);
    m_edit.DestroyWindow();
    return TRUE;
}

BOOL CTextItem::SetFocused(CItemListCtrl* pList, BOOL bFocused, int nRow)
{
    // A row that is not editable opens no editor when the focus arrives (a tap on it only beeps):
    // it takes the focus as other rows do, shown by its frame.
    if (!(m_nFlags & ITEMF_ENABLED) && m_edit.GetSafeHwnd() == NULL)
        return CListItem::SetFocused(pList, bFocused, nRow);
    if (bFocused) {
        // The keyboard focus can reach this row while another row still edits (the focus was moved
        // to the list itself): that edit ends first, or this row stays closed. Two editors would
        // both be window 1201, and the other row's value would never be read back.
        if (pList->m_nEditRow != -1 && pList->m_nEditRow != nRow && !pList->EndEdit())
            return FALSE;
        pList->m_nEditRow = nRow;
    }
    const BOOL bResult = Edit(pList, bFocused, nRow, 1);
    if (bResult) {
        // The focus leaving has ended this row's edit: the list must not keep naming it as its
        // edited row, or every later tap would be refused by an editor that no longer exists.
        if (!bFocused && pList->m_nEditRow == nRow)
            pList->m_nEditRow = -1;
        pList->RedrawItems(nRow, nRow);
    }
    return bResult;
}

BOOL CTextItem::IsValid()
{
    return !((m_nFlags & ITEMF_REQUIRED) && m_strValue.IsEmpty());
}

BOOL CTextItem::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_edit.GetSafeHwnd() == NULL)
        return FALSE;
    return m_edit.CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CTextItem::MoveEditor(const RECT* pCell)
{
    if (m_edit.GetSafeHwnd() == NULL)
        return FALSE;
    const CRect rc = EditorRect(*pCell);
    return ::MoveWindow(m_edit.m_hWnd, rc.left, rc.top, rc.Width(), rc.Height(), FALSE);
}

void CTextItem::UpdateValue()
{
    if (m_edit.GetSafeHwnd() != NULL)
        m_edit.GetWindowText(m_strValue);
}
