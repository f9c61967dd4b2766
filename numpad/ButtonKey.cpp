// CButtonKey: painting and the press/release protocol of a keypad button.
#include "numpad/ButtonKey.h"

namespace {

// Draws a keypad button and turns pointer events into commands for the parent of the keypad
// window. The pressed bit in the style word links the two: OnPointer tests it to recognise a
// completed tap and passes the new state to SetPressed, and Draw picks its colours from it.
const COLORREF kKeyFace = RGB(192, 192, 192);
const COLORREF kKeyFacePressed = RGB(0, 0, 0);
const COLORREF kKeyText = RGB(0, 0, 0);
const COLORREF kKeyTextPressed = RGB(255, 255, 255);

} // namespace

CButtonKey::~CButtonKey() = default;

void CButtonKey::Draw(CDC* pDC)
{
    const bool bPressed = (m_nStyle & KS_PRESSED) != 0;
    const COLORREF crFill = bPressed ? kKeyFacePressed : kKeyFace;

    CBrush brush;
    brush.CreateSolidBrush(crFill);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    COLORREF crOldText = pDC->SetTextColor(bPressed ? kKeyTextPressed : kKeyText);
    COLORREF crOldBk = pDC->SetBkColor(crFill);

    if (m_nStyle & KS_ROUNDED)
        pDC->RoundRect(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, 8, 8);
    else
        pDC->Rectangle(&m_rect);
    RECT rcText = m_rect;
    pDC->DrawText(m_strText, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBk);
    pDC->SelectObject(pOldBrush);
    brush.DeleteObject();
}

void CButtonKey::OnPointer(UINT nEvents, int x, int y)
{
    if (nEvents & KEY_DBLCLK)
        OnPointer(KEY_RELEASE, x, y);

    const POINT pt = {x, y};
    const bool bInside = PtInRect(&m_rect, pt) != FALSE;
    // Read after the nested release of a double tap, so that the press handled below starts from
    // the state it left.
    const bool bPressed = (m_nStyle & KS_PRESSED) != 0;

    if (bInside) {
        if (bPressed && !(nEvents & KEY_PRESS)) {
            CWnd* pParent = m_pOwner != NULL ? m_pOwner->GetParent() : NULL;
            // SendMessageW returns only after the parent has handled the command, so the key is
            // still in its pressed state meanwhile and must outlive the handler.
            if (pParent != NULL)
                ::SendMessageW(pParent->m_hWnd, WM_COMMAND, MAKEWPARAM(m_nID, 0),
                               reinterpret_cast<LPARAM>(m_pOwner->m_hWnd));
        }
        SetPressed((nEvents & KEY_PRESS) != 0);
    } else if (bPressed) {
        SetPressed(false);
    }
}
