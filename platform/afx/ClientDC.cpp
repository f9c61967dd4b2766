// CClientDC.
#include "afx/ClientDC.h"

#include "afx/ResourceException.h"
#include "afx/Wnd.h"

// Borrows a window's DC on construction and gives it back through ReleaseDC on destruction.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }
