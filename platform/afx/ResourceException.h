// CResourceException: raised when a window, device context or other resource cannot be had.
#pragma once

#include "afx/Exception.h"

class CResourceException : public CException {
public:
    CResourceException() : CException(FALSE) {}
    BOOL GetErrorMessage(LPWSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const override;
};

[[noreturn]] void AfxThrowResourceException();
