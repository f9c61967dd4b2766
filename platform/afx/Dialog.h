// CDialog: modal dialogs from a resource template or an in-memory template.
#pragma once

#include "afx/Wnd.h"
#include "shell/aygshell.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Prepares a modal run from a template in memory (LPCDLGTEMPLATE or HGLOBAL).
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr,
                           void* lpDialogInit = nullptr);
    BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog in a nested loop with the owner disabled; the EndDialog result, or -1
    // when the dialog could not be created.
    virtual INT_PTR DoModal();
    // Modeless creation.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);

    // Data exchange (DoDataExchange), then on this device the full-screen treatment unless
    // m_bFullScreen was cleared. Returns TRUE (focus to the first tab stop).
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;

    // Shell dialog initialisation (SHInitDialog with SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN |
    // SHIDIF_SIPDOWN | SHIDIF_EMPTYMENU) in OnInitDialog. Clear it in the constructor to keep the
    // template size.
    BOOL m_bFullScreen;
    // Input panel state handed to the shell with WM_ACTIVATE / WM_SETTINGCHANGE.
    SHACTIVATEINFO m_sai;

    LPCTSTR m_lpszTemplateName;
    UINT m_nIDHelp;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    HGLOBAL m_hDialogTemplate;
    void* m_lpDialogInit;
    CWnd* m_pParentWnd;

protected:
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);

    // The owner of a modal run: the given parent, else the active window, else the main window.
    HWND PreModal();
    LPCDLGTEMPLATE LockTemplate();

    DECLARE_MESSAGE_MAP()

    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// The framework's dialog procedure: runs OnInitDialog for WM_INITDIALOG.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
