// CFormDlg: binds the item list to control 1000, initialises it and keeps it full size.
#include "app/FormDlg.h"

#include "itemlist/ItemListCtrl.h"
#include "res/resource.h"

BEGIN_MESSAGE_MAP(CFormDlg, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFormDlg::CFormDlg(CWnd* pParent)
    : CDialog(IDD_FORM, pParent),
      m_pList(nullptr)
{
}

void CFormDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Without a list object there is nothing to bind the control to.
    if (m_pList != nullptr)
        DDX_Control(pDX, IDC_ITEMLIST, *m_pList);
}

BOOL CFormDlg::OnInitDialog()
{
    // Runs the binding and makes the dialog full screen, which sizes the list through OnSize.
    CDialog::OnInitDialog();
    if (m_pList != nullptr)
        m_pList->Init();
    return TRUE;
}

void CFormDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_pList != nullptr && m_pList->GetSafeHwnd() != NULL)
        m_pList->MoveWindow(0, 0, cx, cy, TRUE);
}
