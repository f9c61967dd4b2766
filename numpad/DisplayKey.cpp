// CDisplayKey: painting of the display key.
#include "numpad/DisplayKey.h"

// Paints the display with whatever pen and brush the caller has selected, then its text; the one
// thing it changes in the context is the font, which it puts back.
CDisplayKey::~CDisplayKey() = default;

void CDisplayKey::Draw(CDC* pDC)
{
    if (m_nStyle & KS_ROUNDED)
        pDC->RoundRect(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, 8, 8);
    else
        pDC->Rectangle(&m_rect);

    RECT rcText = m_rect;
    InflateRect(&rcText, -2, -2);

    UINT nFormat = DT_SINGLELINE | DT_VCENTER;
    // Bits that name neither right nor centre count as left.
    switch (m_nStyle & KS_ALIGNMASK) {
    case KS_ALIGNRIGHT:
        nFormat |= DT_RIGHT;
        break;
    case KS_ALIGNCENTER:
        nFormat |= DT_CENTER;
        break;
    default:
        nFormat |= DT_LEFT;
        break;
    }

    // A null m_pFont keeps the font already selected.
    CFont* pOldFont = m_pFont != NULL ? pDC->SelectObject(m_pFont) : NULL;
    pDC->DrawText(m_strText, &rcText, nFormat);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}
