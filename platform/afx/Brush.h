// CBrush: a GDI brush object.
#pragma once

#include "afx/GdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    // Throws CResourceException when the brush cannot be created.
    explicit CBrush(COLORREF crColor);
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateSysColorBrush(int nIndex);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH hBrush);
};
