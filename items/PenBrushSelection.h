// CPenBrushSelection: a pen and a solid brush created for one drawing, selected into a device
// context for the lifetime of the object, then deselected and deleted.
#pragma once

#include "gdi/wingdi.h"

class CPenBrushSelection {
public:
    // Selects the two only when both could be created.
    CPenBrushSelection(HDC hdc, int nPenStyle, int nPenWidth, COLORREF crPen, COLORREF crBrush);
    ~CPenBrushSelection();
    CPenBrushSelection(const CPenBrushSelection&) = delete;
    CPenBrushSelection& operator=(const CPenBrushSelection&) = delete;

    BOOL IsSelected() const { return m_hOldPen != NULL; }

private:
    HDC m_hdc;
    HPEN m_hPen;
    HBRUSH m_hBrush;
    HGDIOBJ m_hOldPen;
    HGDIOBJ m_hOldBrush;
};
