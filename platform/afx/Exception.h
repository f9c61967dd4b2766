// CException: base of the class library's exceptions; thrown by pointer, freed with Delete().
#pragma once

#include "afx/Object.h"

class CException : public CObject {
public:
    // Frees a heap exception; the shared static ones survive.
    void Delete();
    virtual BOOL GetErrorMessage(LPWSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;

protected:
    explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}

    BOOL m_bAutoDelete;
};

// Catches a class library exception escaping a handler: `catch (CException* e) { e->Delete(); }`.
#define AFX_CATCH_AND_DELETE catch (CException * pAfxException) { pAfxException->Delete(); }
