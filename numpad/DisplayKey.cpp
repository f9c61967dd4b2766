// CDisplayKey: painting of the display key, with its text fitted to the key's width.
#include "numpad/DisplayKey.h"

#include <cstdlib>

namespace {

// A copy of the font's description with another character height.
bool CreateSized(const CFont& font, int nHeight, CFont& sized)
{
    LOGFONTW lf = {};
    if (font.GetLogFont(&lf) == 0)
        return false;
    lf.lfHeight = -nHeight;
    return sized.CreateFontIndirect(&lf) != FALSE;
}

int OwnHeight(const CFont& font)
{
    LOGFONTW lf = {};
    return font.GetLogFont(&lf) != 0 ? std::abs(lf.lfHeight) : 0;
}

} // namespace

CDisplayKey::~CDisplayKey() = default;

RECT CDisplayKey::TextRect() const
{
    RECT rc = m_rect;
    InflateRect(&rc, -2, -2);
    return rc;
}

int CDisplayKey::FitTextHeight(CDC* pDC, LPCTSTR pszText) const
{
    const RECT rc = TextRect();
    const LONG cxRoom = rc.right - rc.left;
    CString strText(pszText);
    if (m_pFont == NULL) {
        TEXTMETRICW tm = {};
        pDC->GetTextMetrics(&tm);
        return tm.tmHeight > 0 ? tm.tmHeight : 1;
    }

    const int nOwn = OwnHeight(*m_pFont);
    int nHeight = nOwn;
    for (; nHeight > 1; --nHeight) {
        CFont sized;
        CFont* pFont = const_cast<CFont*>(m_pFont);
        if (nHeight != nOwn) {
            if (!CreateSized(*m_pFont, nHeight, sized))
                return nOwn;
            pFont = &sized;
        }
        CFont* pOld = pDC->SelectObject(pFont);
        const LONG cx = pDC->GetTextExtent(strText).cx;
        pDC->SelectObject(pOld);
        if (cx <= cxRoom)
            break;
    }
    return nHeight;
}

void CDisplayKey::Draw(CDC* pDC)
{
    if (m_nStyle & KS_ROUNDED)
        pDC->RoundRect(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, 8, 8);
    else
        pDC->Rectangle(&m_rect);

    RECT rcText = TextRect();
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
        if (nHeight != OwnHeight(*m_pFont) && CreateSized(*m_pFont, nHeight, sized))
            pFont = &sized;
    }
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->DrawText(m_strText, &rcText, nFormat);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}
