// CDialog: modal runs through the dialog manager, initialisation, data exchange, OK/Cancel and
// the shell's handling of activation and setting changes.
#include "afx/Dialog.h"

#include "afx/DataExchange.h"
#include "afx/WinApp.h"

// Runs dialog templates through the system's dialog manager and binds the resulting window to a
// C++ object. DoModal and CreateIndirect register the object with AfxHookWindowCreate before they
// create the window, and AfxDlgProc picks it up on the first message and subclasses the window so
// that messages reach the map below. WM_INITDIALOG leads to OnInitDialog, which fills the
// controls; OnOK reads them back and ends the run. Activation and setting changes are passed to
// the shell with the shared m_sai state.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_WM_ACTIVATE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_bFullScreen(TRUE), m_sai{}, m_lpszTemplateName(nullptr), m_nIDHelp(0), m_lpDialogTemplate(nullptr),
      m_hDialogTemplate(nullptr), m_lpDialogInit(nullptr), m_pParentWnd(nullptr) {
    // The shell identifies the structure by its size field. The other constructors delegate to
    // this one, so the size is set for them too.
    m_sai.cbSize = sizeof(m_sai);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog() {
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : CDialog() {
    // Only the pointer is kept: a template name passed as text must stay valid until LockTemplate
    // has looked it up.
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
}

CDialog::~CDialog() {
    // A window still open is destroyed with its object. The derived part is already gone here, so
    // virtual calls made during the destruction end in CDialog's versions.
    if (m_hWnd) DestroyWindow();
}

// Clears the other two template sources, since LockTemplate takes the first one that is set. The
// template is not copied and must outlive the modal run; lpDialogInit travels as the lParam of
// WM_INITDIALOG.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit) {
    m_lpDialogTemplate = lpDialogTemplate;
    m_hDialogTemplate = nullptr;
    m_lpszTemplateName = nullptr;
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return TRUE;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
    m_hDialogTemplate = hDialogTemplate;
    m_lpDialogTemplate = nullptr;
    m_lpszTemplateName = nullptr;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// Tries the sources in order: template pointer, global memory handle, resource name. Only the
// global handle takes a lock that has to be released, which DoModal does after the run.
LPCDLGTEMPLATE CDialog::LockTemplate() {
    if (m_lpDialogTemplate) return m_lpDialogTemplate;
    if (m_hDialogTemplate) return static_cast<LPCDLGTEMPLATE>(::GlobalLock(m_hDialogTemplate));
    if (!m_lpszTemplateName) return nullptr;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceW(hInst, m_lpszTemplateName, RT_DIALOG);
    if (!hRes) return nullptr;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    return hData ? static_cast<LPCDLGTEMPLATE>(::LockResource(hData)) : nullptr;
}

HWND CDialog::PreModal() {
    // The top-level ancestor becomes the owner, so a child control given as parent still gets its
    // whole window disabled during the run.
    if (m_pParentWnd && m_pParentWnd->m_hWnd) return ::GetAncestor(m_pParentWnd->m_hWnd, GA_ROOT);
    HWND hActive = ::GetActiveWindow();
    // A hidden or disabled active window is passed over in favour of the main window; without a
    // main window the dialog has no owner.
    if (hActive && ::IsWindowVisible(hActive) && ::IsWindowEnabled(hActive)) return hActive;
    CWnd* pMain = AfxGetMainWnd();
    return pMain ? pMain->m_hWnd : nullptr;
}

INT_PTR CDialog::DoModal() {
    LPCDLGTEMPLATE lpTemplate = LockTemplate();
    if (!lpTemplate || m_hWnd) return -1;
    HWND hOwner = PreModal();
    // Must come before the creation call, because AfxDlgProc asks for the pending object while
    // that call is still running.
    AfxHookWindowCreate(this);
    INT_PTR nResult = ::DialogBoxIndirectParamW(AfxGetInstanceHandle(), lpTemplate, hOwner, &AfxDlgProc,
                                                reinterpret_cast<LPARAM>(m_lpDialogInit));
    AfxUnhookWindowCreate();
    if (m_hDialogTemplate) ::GlobalUnlock(m_hDialogTemplate);
    if (m_hWnd) {
        // Not detached by its WM_NCDESTROY (never adopted): let go of the handle.
        Detach();
    }
    return nResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    LPCDLGTEMPLATE lpTemplate = LockTemplate();
    return lpTemplate ? CreateIndirect(lpTemplate, pParentWnd) : FALSE;
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    if (m_hWnd || !lpDialogTemplate) return FALSE;
    m_pParentWnd = pParentWnd;
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(AfxGetInstanceHandle(), lpDialogTemplate,
                                             pParentWnd ? pParentWnd->m_hWnd : nullptr, &AfxDlgProc,
                                             reinterpret_cast<LPARAM>(m_lpDialogInit));
    AfxUnhookWindowCreate();
    // A window handle alone is not enough: m_hWnd must match it, which shows that this object was
    // bound to the new window.
    return hWnd != nullptr && m_hWnd == hWnd;
}

BOOL CDialog::OnInitDialog() {
    // Runs first so that controls bound in DoDataExchange are usable in an override as soon as it
    // has called this base version.
    UpdateData(FALSE);
    if (m_bFullScreen) {
        SHINITDLGINFO shidi{};
        shidi.dwMask = SHIDIM_FLAGS;
        shidi.hDlg = m_hWnd;
        shidi.dwFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN | SHIDIF_EMPTYMENU;
        ::SHInitDialog(&shidi);
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::OnOK() {
    // A failed check keeps the dialog open with its contents, so the user can correct the entry.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
    // For a modal run this only marks the dialog as finished; nResult becomes DoModal's return
    // value once the nested loop ends.
    if (m_hWnd) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Commands and their updates get a last chance at the application.
    if (nCode != CN_COMMAND && (UINT)nCode != CN_UPDATE_COMMAND_UI) return FALSE;
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // The dialog's keyboard navigation, after its child windows had the key (the application's
    // loop for modeless dialogs, the message filter for modal ones).
    if (m_hWnd && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return ::IsDialogMessageW(m_hWnd, pMsg);
    return FALSE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    // With lParam 1 the wParam is a control handle; NextDlgCtrl and PrevDlgCtrl send lParam 0,
    // where wParam 0 means forward and 1 backward. Going through the dialog manager, unlike a
    // plain SetFocus, also keeps the default button's border right.
    if (pWndCtrl && pWndCtrl->m_hWnd) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
}
void CDialog::NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID, 0); }
// The identifier is in the low word and DC_HASDEFID in the high word: with IDOK (1) as default the
// result is 0x534B0001. It is 0 when there is no default button, so callers must split it before
// comparing.
DWORD CDialog::GetDefID() const { return (DWORD)SendMessage(DM_GETDEFID, 0, 0); }
void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

void CDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    ::SHHandleWMActivate(m_hWnd, MAKEWPARAM(nState, bMinimized),
                         reinterpret_cast<LPARAM>(pWndOther ? pWndOther->m_hWnd : nullptr), &m_sai, 0);
}

void CDialog::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CWnd::OnSettingChange(uFlags, lpszSection);
    ::SHHandleWMSettingChange(m_hWnd, uFlags, reinterpret_cast<LPARAM>(lpszSection), &m_sai);
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd) {
        // The first message of a dialog created by DoModal / CreateIndirect: adopt it, with the
        // dialog manager's procedure as the original one.
        pWnd = AfxTakePendingWnd(hWnd);
        if (!pWnd) return FALSE;
        // From here messages enter AfxWndProc first. The previous procedure is kept in m_pfnSuper
        // so that the dialog manager's default handling, which in turn calls this function, stays
        // reachable.
        WNDPROC old = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
        // The cast relies on the pending object being a CDialog, which holds because DoModal and
        // CreateIndirect hook themselves.
        static_cast<CDialog*>(pWnd)->m_pfnSuper = old ? old : ::DefDlgProcW;
    }
    if (message == WM_INITDIALOG) {
        // The result decides the focus: TRUE lets the dialog manager set it, FALSE means
        // OnInitDialog has already placed it.
        if (CDialog* pDlg = dynamic_cast<CDialog*>(pWnd)) return pDlg->OnInitDialog();
    }
    // FALSE tells the dialog manager to carry on with its default processing.
    return FALSE;
}
