// CEdit: wrapper of the edit control ("EDIT").
#pragma once

#include "afx/Wnd.h"

// Gives an EDIT window typed methods for selection, clipboard, undo and text limits, and adds no
// data members of its own.
class CEdit : public CWnd {
public:
    CEdit() = default;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    BOOL Undo();
    BOOL CanUndo() const;
    void EmptyUndoBuffer();
    void Clear();
    void Cut();
    void Copy();
    void Paste();
    // The default 0 asks for the control's largest limit, not for an empty field.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText((int)nMax); }
    UINT GetLimitText() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    int GetLineCount() const;
    // -1 asks for the line with the caret, or the one where the selection starts.
    int LineFromChar(int nIndex = -1) const;
    void SetReadOnly(BOOL bReadOnly = TRUE);
    void SetPasswordChar(WCHAR ch);
};
