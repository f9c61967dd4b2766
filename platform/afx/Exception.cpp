// CException: deletion of heap exceptions and the default message.
#include "afx/Exception.h"

#include "afx/MemoryException.h"
#include "afx/ResourceException.h"

// Supports exceptions that are thrown by pointer and released with Delete, which frees an object
// only if it is marked for automatic deletion. Handlers must therefore call Delete and not the
// delete operator, since the two shortage exceptions are static objects. The message methods copy
// fixed texts through one helper.
void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

static BOOL CopyMessage(LPCWSTR text, LPWSTR out, UINT nMax) {
    if (!out || nMax == 0) return FALSE;
    UINT i = 0;
    // Keeps room for the terminator: nMax 4 gives three characters and a zero. Cut text still
    // returns TRUE.
    for (; text[i] && i + 1 < nMax; ++i) out[i] = text[i];
    out[i] = 0;
    return TRUE;
}

BOOL CException::GetErrorMessage(LPWSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    return CopyMessage(u"An unknown error occurred.", lpszError, nMaxError);
}

// The two resource-shortage exceptions are single static objects: throwing them needs no memory.
static CMemoryException g_memoryException;
static CResourceException g_resourceException;

BOOL CMemoryException::GetErrorMessage(LPWSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    return CopyMessage(u"Out of memory.", lpszError, nMaxError);
}

BOOL CResourceException::GetErrorMessage(LPWSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext) *pnHelpContext = 0;
    return CopyMessage(u"A required resource was unavailable.", lpszError, nMaxError);
}

void AfxThrowMemoryException() { throw &g_memoryException; }
void AfxThrowResourceException() { throw &g_resourceException; }
