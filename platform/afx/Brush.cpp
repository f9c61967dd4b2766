// CBrush.
#include "afx/Brush.h"

#include "afx/ResourceException.h"
#include "win/winuser.h"

// Creates solid brushes and attaches them to the CGdiObject base; this constructor throws on
// failure, whereas the Create functions return the result of Attach.
CBrush::CBrush(COLORREF crColor) {
    if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::CreateSolidBrush(::GetSysColor(nIndex))); }

CBrush* CBrush::FromHandle(HBRUSH hBrush) { return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush)); }
