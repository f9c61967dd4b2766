// CDataExchange and DDX_Control: binding dialog controls to control objects.
#pragma once

#include "base/wintypes.h"

class CWnd;
class CString;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The dialog reports a failed check; UpdateData then returns FALSE.
    void Fail();

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    BOOL m_bFailed;
};

// Adopts dialog control nIDC into rControl (once; later exchanges leave it bound).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Text of control nIDC to and from a string.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
