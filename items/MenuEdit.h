// CMenuEdit: the text item's edit control; a tap-and-hold opens a popup with Undo, Cut, Copy and
// Paste, and the four standard edit commands run here when command routing brings them.
#pragma once

#include "afx/afxwin.h"

class CMenuEdit : public CEdit {
public:
    // Creates the popup menu; without it the control works, a hold then shows nothing.
    CMenuEdit();
    ~CMenuEdit() override;

    // TRUE when the selection is not empty.
    BOOL HasSelection();
    // TRUE when the clipboard holds Unicode or plain text; FALSE when it cannot be opened.
    BOOL ClipboardHasText();

    CMenu m_menu;

protected:
    // Tap-and-hold: the menu with its entries enabled by the edit state; a plain tap is the edit
    // control's own (caret and selection).
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCutCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnEditUndo();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    // WM_PASTE (the Paste entry, Ctrl+V, Shift+Insert): the clipboard text pasted whole on the one
    // line, each line break (CR, LF, CR LF) and tab as a space; the control alone would keep only
    // the first line and drop the tabs, gluing words together.
    afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
