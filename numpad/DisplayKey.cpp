// CDisplayKey: painting of the display key, with its text fitted to the key's width.
#include "numpad/DisplayKey.h"

#include "common/FontFit.h"

CDisplayKey::~CDisplayKey() = default;

RECT CDisplayKey::TextRect() const
{
    // The inset is 2 device pixels at every resolution, so a key 130 pixels wide leaves 126 for
    // its text.
    RECT rc = m_rect;
    InflateRect(&rc, -2, -2);
    return rc;
}

int CDisplayKey::FitTextHeight(CDC* pDC, LPCTSTR pszText) const
{
    if (m_pFont == NULL) {
        TEXTMETRICW tm = {};
        pDC->GetTextMetrics(&tm);
        // If GetTextMetrics fails, tm is still zeroed and the answer becomes 1.
        return tm.tmHeight > 0 ? tm.tmHeight : 1;
    }
    const RECT rc = TextRect();
    // Only the width is passed on, so the key's height never limits the size.
    const int nHeight = FitFontHeight(pDC->m_hDC, (HFONT)m_pFont->m_hObject, pszText, -1, rc.right - rc.left, 1);
    return nHeight > 0 ? nHeight : 1;
}

void CDisplayKey::Draw(CDC* pDC)
{
    if (m_nStyle & KS_ROUNDED)
        pDC->RoundRect(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, 8, 8);
    else
        pDC->Rectangle(&m_rect);

    RECT rcText = TextRect();
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    UINT nFormat = DT_SINGLELINE | DT_VCENTER;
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

    // The display's own font, or the size of it at which the whole text fits.
    CFont sized;
    CFont* pFont = m_pFont;
    if (m_pFont != NULL) {
        const int nHeight = FitTextHeight(pDC, m_strText);
        if (nHeight != FontCharHeight((HFONT)m_pFont->m_hObject)) {
            sized.Attach(CreateFontSized((HFONT)m_pFont->m_hObject, nHeight));
            // If the smaller font cannot be created, pFont stays at m_pFont and the text may be
            // clipped.
            if (sized.m_hObject != NULL)
                pFont = &sized;
        }
    }
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->DrawText(m_strText, &rcText, nFormat);
    // Restores the context's font before sized goes out of scope, since GDI must not delete a font
    // that is still selected.
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}
