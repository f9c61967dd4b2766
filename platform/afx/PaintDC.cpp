// CPaintDC.
#include "afx/PaintDC.h"

#include "afx/ResourceException.h"
#include "afx/Wnd.h"

// Brackets painting between BeginPaint and EndPaint, then detaches the handle so the object no
// longer holds the ended DC.
CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    if (!Attach(::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}
