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
//   fraction entry     m_bDecimalEntry      the decimal point                   appended while the row's decimals
//                                                                                and 15 digits in all allow
//   error              m_bError (+ any)     = or an operator on "x / 0", or a   entered as usual, "ERROR" shown
//                                           result of 1e15 or more, inf or NaN
//
// The register holds what the row can store: a result is rounded (half away from zero) to the row's
// decimals (m_nRowDigits: none for whole units) before it is shown, and a digit the row could not
// keep is refused with a beep, as is the decimal point in a row of whole units. Digits after "+/-"
// extend the negative number (5 +/- 3 gives -53). Only =, an operator (through =), C and AC clear
// the error; OK in the error state closes the keypad as Cancel does, so an error is never stored.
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
    // Takes the caller's m_dValue as the row can hold it (rounded to its decimals) and shows it.
    void InitValue();
    // "ERROR" or the number text of the value register for the mode, into the display key; a text
    // the display cannot hold (DisplayHolds) in exponent form where that holds it with every digit.
    void RefreshDisplay();
    // Whether the display holds the text whole at its smallest size for long numbers.
    BOOL DisplayHolds(LPCTSTR pszText);
    // Sizes the dialog to the key field with its 4-pixel margin on every side, centred in the work
    // area (the template's dialog units follow whatever font the system gives "Tahoma").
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
    int m_nRowDigits;       // decimals the mode keeps (0 for whole units)
    int m_nFractionDigits;  // decimals typed in the number being entered
    WCHAR m_szDecimalSep[7];
    CDlgTemplateBuffer m_template;
    CSubWndCont m_wndKeys;
    CDisplayKey* m_pDisplayKey;
    CString m_strTitle;

protected:
    BOOL OnInitDialog() override;
    // The register rounded to the row's decimals is the value returned; in the error state the
    // keypad closes as Cancel does.
    void OnOK() override;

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
