// CFormDlg: the full-screen modal dialog whose only control, list view 1000, is adopted by an item
// list object and kept filling the client area.
#pragma once

#include "afx/afxwin.h"

class CItemListCtrl;

class CFormDlg : public CDialog {
public:
    explicit CFormDlg(CWnd* pParent = nullptr);

    // The list that adopts control 1000; set by the creator before the dialog runs, not owned.
    CItemListCtrl* m_pList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
