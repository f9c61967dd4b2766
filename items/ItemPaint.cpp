// Painting primitives shared by every row kind.
#include "items/ItemPaint.h"

#include <cstdlib>

#include "base/Utf.h"

namespace {

const WCHAR kEllipsis = 0x2026;

// Width of the pen selected in the context; false when there is none or it cannot be read.
bool GetSelectedPenWidth(HDC hdc, int* pWidth)
{
    HGDIOBJ hPen = GetCurrentObject(hdc, OBJ_PEN);
    if (hPen == NULL)
        return false;
    LOGPEN lp;
    if (GetObjectW(hPen, sizeof(lp), &lp) == 0)
        return false;
    *pWidth = lp.lopnWidth.x;
    return true;
}

int TextWidth(HDC hdc, LPCWSTR pszText, int nLength)
{
    // Without a fit count the maximum extent of 0 is ignored, so the full width is measured; a
    // failed call leaves 0.
    SIZE size = {0, 0};
    GetTextExtentExPointW(hdc, pszText, nLength, 0, NULL, NULL, &size);
    return size.cx;
}

int StringLength(LPCWSTR psz)
{
    int n = 0;
    while (psz[n] != 0)
        ++n;
    return n;
}

} // namespace

// GDI centres a wide pen on the outline, so half the pen width is taken off each side to keep the
// stroke inside the rectangle: a pen of 3 insets by 1, a pen of 1 by nothing.
BOOL DrawInsetRect(HDC hdc, int left, int top, int right, int bottom)
{
    int nWidth;
    if (!GetSelectedPenWidth(hdc, &nWidth))
        return FALSE;
    int nInset = nWidth / 2;
    return Rectangle(hdc, left + nInset, top + nInset, right - nInset, bottom - nInset);
}

BOOL DrawAlignedPolyline(HDC hdc, const POINT* pPoints, int nCount, UINT nAlign)
{
    if ((nAlign & (PLA_EXTEND_RIGHT | PLA_EXTEND_LEFT | PLA_EXTEND_DOWN | PLA_EXTEND_UP)) == 0)
        return Polyline(hdc, pPoints, nCount);

    int w;
    if (!GetSelectedPenWidth(hdc, &w))
        return FALSE;

    // Moves the centred stroke to one side of the given line. A pen of 4 shifts by +2 for right or
    // down and by -1 for left or up; a pen of 1 does not shift. Right wins over left, and down
    // over up.
    int sx = 0;
    if (nAlign & PLA_EXTEND_RIGHT)
        sx = w / 2;
    else if (nAlign & PLA_EXTEND_LEFT)
        sx = -((w - 1) / 2);
    int sy = 0;
    if (nAlign & PLA_EXTEND_DOWN)
        sy = w / 2;
    else if (nAlign & PLA_EXTEND_UP)
        sy = -((w - 1) / 2);

    for (int i = 0; i + 1 < nCount; ++i) {
        const POINT& p = pPoints[i];
        const POINT& q = pPoints[i + 1];
        POINT seg[2];
        // Each segment is shifted across its own direction only: steep ones and exact diagonals in
        // x, flatter ones in y. They are therefore drawn one by one, and fewer than two points
        // draw nothing.
        if (std::abs(q.x - p.x) <= std::abs(q.y - p.y)) {
            seg[0] = {p.x + sx, p.y};
            seg[1] = {q.x + sx, q.y};
        } else {
            seg[0] = {p.x, p.y + sy};
            seg[1] = {q.x, q.y + sy};
        }
        if (!Polyline(hdc, seg, 2))
            return FALSE;
    }
    return TRUE;
}

void DrawTextFitted(HDC hdc, LPWSTR pszText, int nLength, LPRECT pRect, UINT nFormat)
{
    if ((nFormat & (DT_END_ELLIPSIS | DT_MODIFYSTRING)) == 0) {
        DrawTextW(hdc, pszText, nLength, pRect, nFormat);
        return;
    }

    int nWidth = pRect->right - pRect->left;
    if (nLength == -1)
        nLength = StringLength(pszText);

    int nDraw = nLength;
    int nMeasured = TextWidth(hdc, pszText, nLength);
    if (nMeasured > nWidth && nMeasured != 0) {
        // Start from the proportional guess and only ever shorten it: nKeep characters of the text and
        // the ellipsis in place of the next one, cut between whole characters only.
        const size_t n = (size_t)nLength;
        int nKeep = (nWidth * nLength) / nMeasured;
        if (nKeep > nLength - 1)
            nKeep = nLength - 1;
        if (nKeep < 0)
            nKeep = 0;
        nKeep = (int)plat::base::CutBefore(pszText, n, (size_t)nKeep);
        WCHAR cSaved = pszText[nKeep];
        pszText[nKeep] = kEllipsis;
        int nFit = TextWidth(hdc, pszText, nKeep + 1);
        while (nFit > nWidth && nKeep > 0) {
            pszText[nKeep] = cSaved;
            nKeep = (int)plat::base::CutBefore(pszText, n, (size_t)nKeep - 1);
            cSaved = pszText[nKeep];
            pszText[nKeep] = kEllipsis;
            nFit = TextWidth(hdc, pszText, nKeep + 1);
        }
        if (nKeep + 1 < nLength)
            pszText[nKeep + 1] = 0;
        nDraw = nKeep + 1;
    }

    DrawTextW(hdc, pszText, nDraw, pRect, nFormat & ~(UINT)(DT_END_ELLIPSIS | DT_MODIFYSTRING));
}
