// CNumberItem: value text and the keypad edit.
#include "format/NumberItem.h"

#include "common/FontFit.h"
#include "format/NumberText.h"
#include "itemlist/ItemListCtrl.h"
#include "numpad/NumPadDlg.h"
#include "shell/aygshell.h"

CNumberItem::CNumberItem()
    : m_dValue(0.0), m_szText{}, m_nMode(1)
{
}

CNumberItem::~CNumberItem() = default;

LPCTSTR CNumberItem::GetText(const NMLVDISPINFOW* pDispInfo)
{
    if (pDispInfo != NULL && pDispInfo->item.iSubItem != 1)
        return CListItem::GetText(pDispInfo);
    // A mode NumberText does not know leaves the text as it was: empty until a known mode wrote it.
    NumberText(m_dValue, m_szText, 64, m_nMode);
    return m_szText;
}

LRESULT CNumberItem::Draw(CItemListCtrl* pList, NMLVCUSTOMDRAW* pDraw)
{
    // The keypad shows any number it takes whole; the row must show the same number, not a part of it.
    const int nOwn = FontCharHeight((HFONT)pList->m_fontNormal.m_hObject);
    return DrawCells(pList, pDraw, (2 * nOwn + 2) / 3);
}

BOOL CNumberItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    if (!bBegin)
        return FALSE;

    CNumPadDlg dlg(m_nMode);
    dlg.m_dValue = m_dValue;
    dlg.m_strTitle = m_strLabel;
    SHSipPreference(pList->m_hWnd, SIP_FORCEDOWN);
    pList->RedrawItems(nRow, nRow);
    if (dlg.DoModal() == IDOK) {
        m_dValue = dlg.m_dValue;
        pList->OnItemChanged(this, 0);
    }
    pList->RedrawItems(nRow, nRow);
    return FALSE;
}
