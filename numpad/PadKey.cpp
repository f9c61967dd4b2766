// CPadKey: key geometry, text and the pressed state with its immediate redraw.
#include "numpad/PadKey.h"

#include "numpad/SubWndCont.h"

CPadKey::CPadKey(UINT nStyle, LPCTSTR pszText, int x, int y, int cx, int cy, UINT nID)
    : m_pOwner(NULL), m_rect{x, y, x + cx, y + cy}, m_nStyle(nStyle), m_nID(nID), m_pFont(NULL),
      m_strText(pszText)
{
}

CPadKey::~CPadKey() = default;

void CPadKey::Draw(CDC* pDC)
{
}

void CPadKey::OnPointer(UINT nEvents, int x, int y)
{
}

void CPadKey::SetText(LPCTSTR pszText)
{
    m_strText = pszText != NULL ? pszText : u"";
    if (m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->InvalidateRect(&m_rect, FALSE);
}

void CPadKey::SetPressed(bool bPressed)
{
    if (bPressed)
        m_nStyle |= KS_PRESSED;
    else
        m_nStyle &= ~KS_PRESSED;
    if ((m_nStyle & KS_REDRAWONPRESS) && m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL) {
        // The container's font, as its painting selects it, so a press does not change the text's look.
        CClientDC dc(m_pOwner);
        HGDIOBJ hOldFont = NULL;
        if (CSubWndCont* pCont = dynamic_cast<CSubWndCont*>(m_pOwner))
            hOldFont = dc.SelectObject(pCont->m_hFont);
        Draw(&dc);
        if (hOldFont != NULL)
            dc.SelectObject(hOldFont);
    }
}
