// Fitting a text to a width by its font's size.
#include "common/FontFit.h"

#include <cstdlib>

int FontCharHeight(HFONT hFont)
{
    LOGFONTW lf = {};
    if (hFont == NULL || GetObjectW(hFont, sizeof(lf), &lf) == 0)
        return 0;
    return std::abs(lf.lfHeight);
}

HFONT CreateFontSized(HFONT hFont, int nHeight)
{
    LOGFONTW lf = {};
    if (hFont == NULL || GetObjectW(hFont, sizeof(lf), &lf) == 0)
        return NULL;
    // Negative asks for a character height, the measure FontCharHeight reports, rather than a cell
    // height.
    lf.lfHeight = -nHeight;
    return CreateFontIndirectW(&lf);
}

int FitFontHeight(HDC hdc, HFONT hFont, LPCWSTR pszText, int nLength, int cxRoom, int nFloor)
{
    const int nOwn = FontCharHeight(hFont);
    if (nOwn == 0)
        return 0;
    if (nLength == -1) {
        nLength = 0;
        while (pszText[nLength] != 0)
            ++nLength;
    }
    // Height 0 would select a default size, so a zero or negative floor stops at 1.
    if (nFloor < 1)
        nFloor = 1;

    for (int nHeight = nOwn; nHeight >= nFloor; --nHeight) {
        // The first pass measures with the caller's own font, which must survive; only smaller
        // copies are deleted below.
        HFONT hSized = nHeight == nOwn ? hFont : CreateFontSized(hFont, nHeight);
        if (hSized == NULL)
            return 0;
        HGDIOBJ hOld = SelectObject(hdc, hSized);
        SIZE size = {0, 0};
        // With no fit count requested, the limit of 0 is ignored and size covers the whole text.
        GetTextExtentExPointW(hdc, pszText, nLength, 0, NULL, NULL, &size);
        // Deselect before deleting: a font still selected into a context must not be deleted.
        SelectObject(hdc, hOld);
        if (hSized != hFont)
            DeleteObject(hSized);
        if (size.cx <= cxRoom)
            return nHeight;
    }
    return 0;
}
