// CFont.
#include "afx/Font.h"

#include "afx/DC.h"
#include "win/winuser.h"

// Creates GDI fonts from a LOGFONTW, a point size or a full parameter list, and passes each new
// handle to Attach, whose answer is the result.
BOOL CFont::CreateFontIndirect(const LOGFONTW* lpLogFont) { return Attach(::CreateFontIndirectW(lpLogFont)); }

// For nPointSize 120 (12 points) at 96 dpi, (11520 + 360) / 720 gives 16, so lfHeight is -16. The
// minus sign asks GDI for character height, not cell height.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    LOGFONTW lf{};
    int dpi = 96;
    if (pDC && pDC->m_hDC) {
        dpi = pDC->GetDeviceCaps(LOGPIXELSY);
    } else if (HDC hdc = ::GetDC(nullptr)) {
        dpi = ::GetDeviceCaps(hdc, LOGPIXELSY);
        ::ReleaseDC(nullptr, hdc);
    }
    // Tenths of a point to pixels, rounded: -(pt * dpi / 720).
    lf.lfHeight = -((nPointSize * dpi + 360) / 720);
    lf.lfWeight = FW_NORMAL;
    // Stops one short of LF_FACESIZE, so the zeroed structure supplies the terminator; a null name
    // leaves the face empty.
    for (int i = 0; lpszFaceName && lpszFaceName[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = lpszFaceName[i];
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
    return Attach(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily,
                                lpszFacename));
}

int CFont::GetLogFont(LOGFONTW* pLogFont) const { return ::GetObjectW(m_hObject, sizeof(LOGFONTW), pLogFont); }

CFont* CFont::FromHandle(HFONT hFont) { return static_cast<CFont*>(CGdiObject::FromHandle(hFont)); }
