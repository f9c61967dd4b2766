// CWindowDC.
#include "afx/WindowDC.h"

#include "afx/ResourceException.h"
#include "afx/Wnd.h"

// Ties a GetWindowDC handle to the object's lifetime; the destructor detaches it before ReleaseDC.
CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    if (!Attach(::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
