// CNumPadDlg: the modal numeric keypad built from an in-memory template, with its key field and the
// four-function calculator behind the keys.
#pragma once

#include "afx/afxwin.h"
#include "numpad/DlgTemplateBuffer.h"
#include "numpad/SubWndCont.h"

class CDisplayKey;

// Commands of the keypad's keys (the OK and Cancel keys send IDOK and IDCANCEL).
#define IDC_KEY_0 1000
#define IDC_KEY_9 1009
#define IDC_KEY_DECIMAL 1011
#define IDC_KEY_EQUALS 1012
#define IDC_KEY_NEGATE 1013
#define IDC_KEY_ADD 1014
#define IDC_KEY_SUBTRACT 1015
#define IDC_KEY_MULTIPLY 1016
#define IDC_KEY_DIVIDE 1017
#define IDC_KEY_CLEARALL 1018
#define IDC_KEY_CLEAR 1019
#define IDC_KEY_DISPLAY 1020
#define IDC_KEYS 101  // the key container

// Pending operations (m_nPendingOp).
#define NUMPAD_OP_NONE 0
#define NUMPAD_OP_ADD 1
#define NUMPAD_OP_SUBTRACT 2
#define NUMPAD_OP_MULTIPLY 3
#define NUMPAD_OP_DIVIDE 4

// Calculator states (left to right, no precedence, one value register that the display shows):
//
//   state              flags                entered by                          next digit
//   showing a value    m_bNewEntry          construction, =, an operator, C, AC starts a new number from 0
//   integer entry      none                 a digit while showing a value       appended (while |value| < 1e14)
//   fraction entry     m_bDecimalEntry      the decimal point                   added at m_dDecimalWeight
//   error              m_bError (+ any)     = or an operator on "x / 0"          entered as usual, "ERROR" shown
//
// Only =, an operator (through =), C and AC clear the error. OK returns m_dValue as it stands.
class CNumPadDlg : public CDialog {
public:
    // Mode 0 integer, 1 number, 2 currency: builds the template and the keys; ready for DoModal.
    explicit CNumPadDlg(int nMode);
    ~CNumPadDlg() override;

    // Calculator operations (also reached through the key commands and typed characters).
    void OnDigit(int nDigit);
    void OnDecimalPoint();
    void OnEquals();
    void OnOperator(int nOp);
    void OnNegate();
    void OnClear();
    void OnClearAll();
    // "ERROR" or the number text of the value register for the mode, into the display key.
    void RefreshDisplay();
    // Grows the dialog where its template is too small for the key field.
    void FitClientToKeys(CRect& rcClient);

    int m_nMode;
    CFont m_fontBold;    // 9 pt bold: the display
    CFont m_fontNormal;  // 8 pt: the button keys
    double m_dValue;
    double m_dAccumulator;
    double m_dDecimalWeight;
    int m_nPendingOp;
    bool m_bError;
    bool m_bDecimalEntry;
    bool m_bNewEntry;
    WCHAR m_szDecimalSep[7];
    CDlgTemplateBuffer m_template;
    CSubWndCont m_wndKeys;
    CDisplayKey* m_pDisplayKey;
    CString m_strTitle;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnKeyDigit(UINT nID);
    afx_msg void OnKeyAdd();
    afx_msg void OnKeySubtract();
    afx_msg void OnKeyMultiply();
    afx_msg void OnKeyDivide();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    void CreateKeys();
    void CreateKeyFont(CFont& font, int nPoints, LONG nWeight, int nDpiY);
};
