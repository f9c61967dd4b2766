// CPenBrushSelection: create, select, restore and delete a pen and a solid brush.
#include "items/PenBrushSelection.h"

// Creates a pen and a brush, selects them as a pair and undoes it all in the destructor; if either
// creation fails, the context is left alone and the other object is still deleted.
CPenBrushSelection::CPenBrushSelection(HDC hdc, int nPenStyle, int nPenWidth, COLORREF crPen, COLORREF crBrush)
    : m_hdc(hdc),
      m_hPen(CreatePen(nPenStyle, nPenWidth, crPen)),
      m_hBrush(CreateSolidBrush(crBrush)),
      m_hOldPen(NULL),
      m_hOldBrush(NULL)
{
    if (m_hPen != NULL && m_hBrush != NULL) {
        m_hOldPen = SelectObject(hdc, m_hPen);
        m_hOldBrush = SelectObject(hdc, m_hBrush);
    }
}

CPenBrushSelection::~CPenBrushSelection()
{
    // GDI objects must leave the context before they are deleted.
    if (m_hOldPen != NULL) {
        SelectObject(m_hdc, m_hOldBrush);
        SelectObject(m_hdc, m_hOldPen);
    }
    if (m_hBrush != NULL)
        DeleteObject(m_hBrush);
    if (m_hPen != NULL)
        DeleteObject(m_hPen);
}
