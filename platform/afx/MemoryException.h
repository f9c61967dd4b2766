// CMemoryException: raised when an allocation of the class library fails.
#pragma once

#include "afx/Exception.h"

class CMemoryException : public CException {
public:
    CMemoryException() : CException(FALSE) {}
    BOOL GetErrorMessage(LPWSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const override;
};

[[noreturn]] void AfxThrowMemoryException();
