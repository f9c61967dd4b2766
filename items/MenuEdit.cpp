// CMenuEdit: the tap-and-hold edit menu and the standard edit commands of the text editor.
#include "items/MenuEdit.h"

#include "shell/aygshell.h"

BEGIN_MESSAGE_MAP(CMenuEdit, CEdit)
    ON_WM_LBUTTONDOWN()
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, &CMenuEdit::OnUpdateEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CMenuEdit::OnUpdateEditCutCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CMenuEdit::OnUpdateEditCutCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CMenuEdit::OnUpdateEditPaste)
    ON_COMMAND(ID_EDIT_UNDO, &CMenuEdit::OnEditUndo)
    ON_COMMAND(ID_EDIT_CUT, &CMenuEdit::OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, &CMenuEdit::OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, &CMenuEdit::OnEditPaste)
    ON_MESSAGE(WM_PASTE, &CMenuEdit::OnPaste)
END_MESSAGE_MAP()

CMenuEdit::CMenuEdit()
{
    if (m_menu.CreatePopupMenu()) {
        m_menu.AppendMenu(MF_STRING, ID_EDIT_UNDO, u"&Undo");
        m_menu.AppendMenu(MF_SEPARATOR);
        m_menu.AppendMenu(MF_STRING, ID_EDIT_CUT, u"Cu&t");
        m_menu.AppendMenu(MF_STRING, ID_EDIT_COPY, u"&Copy");
        m_menu.AppendMenu(MF_STRING, ID_EDIT_PASTE, u"&Paste");
    }
}

CMenuEdit::~CMenuEdit()
{
    m_menu.DestroyMenu();
    // The window, if it still exists, goes with the CWnd base.
}

BOOL CMenuEdit::HasSelection()
{
    DWORD dwStart = 0;
    DWORD dwEnd = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    return dwStart != dwEnd;
}

BOOL CMenuEdit::ClipboardHasText()
{
    if (!::OpenClipboard(m_hWnd))
        return FALSE;
    HANDLE hUnicode = ::GetClipboardData(CF_UNICODETEXT);
    HANDLE hText = ::GetClipboardData(CF_TEXT);
    ::CloseClipboard();
    return hUnicode != NULL || hText != NULL;
}

// Stylus down:
//   SHRecognizeGesture answer   action
//   GN_CONTEXTMENU (held)       entries enabled or grayed, menu tracked at the point, owner = this
//   anything else (plain tap)   the edit control's own button-down handling
void CMenuEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    SHRGINFO shrg = {};
    shrg.cbSize = SHRGINFO_DEVICE_SIZE;
    shrg.hwndClient = m_hWnd;
    shrg.ptDown = point;
    shrg.dwFlags = SHRG_RETURNCMD;
    if (SHRecognizeGesture(&shrg) != GN_CONTEXTMENU) {
        CEdit::OnLButtonDown(nFlags, point);
        return;
    }
    if (m_menu.m_hMenu == NULL)
        return;  // no menu could be made: a hold does nothing

    const UINT nCutCopy = HasSelection() ? MF_ENABLED : MF_GRAYED;
    m_menu.EnableMenuItem(ID_EDIT_CUT, MF_BYCOMMAND | nCutCopy);
    m_menu.EnableMenuItem(ID_EDIT_COPY, MF_BYCOMMAND | nCutCopy);
    m_menu.EnableMenuItem(ID_EDIT_UNDO, MF_BYCOMMAND | (SendMessage(EM_CANUNDO) != 0 ? MF_ENABLED : MF_GRAYED));
    m_menu.EnableMenuItem(ID_EDIT_PASTE, MF_BYCOMMAND | (ClipboardHasText() ? MF_ENABLED : MF_GRAYED));

    // The chosen entry comes back to this control as a command.
    ClientToScreen(&point);
    m_menu.TrackPopupMenu(0, point.x, point.y, this);
}

void CMenuEdit::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(SendMessage(EM_CANUNDO) != 0);
}

void CMenuEdit::OnUpdateEditCutCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasSelection());
}

void CMenuEdit::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ClipboardHasText());
}

void CMenuEdit::OnEditUndo()
{
    SendMessage(EM_UNDO);
}

void CMenuEdit::OnEditCut()
{
    SendMessage(WM_CUT);
}

void CMenuEdit::OnEditCopy()
{
    SendMessage(WM_COPY);
}

void CMenuEdit::OnEditPaste()
{
    SendMessage(WM_PASTE);
}

LRESULT CMenuEdit::OnPaste(WPARAM wParam, LPARAM lParam)
{
    if ((GetStyle() & ES_READONLY) || !::OpenClipboard(m_hWnd))
        return Default();
    CString strText;
    bool bBreaks = false;
    if (HANDLE hMem = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const WCHAR* p = static_cast<const WCHAR*>(::GlobalLock(hMem))) {
            const size_t nMax = ::GlobalSize(hMem) / sizeof(WCHAR);
            for (size_t i = 0; i < nMax && p[i] != 0; ++i) {
                const WCHAR c = p[i];
                if (c == '\r' || c == '\n' || c == '\t') {
                    bBreaks = true;
                    if (!(c == '\n' && i > 0 && p[i - 1] == '\r'))
                        strText += u' ';
                } else if (c >= 0x20 && c != 0x7F) {
                    strText += c;
                }
            }
            ::GlobalUnlock(hMem);
        }
    }
    ::CloseClipboard();
    // Text without breaks or tabs (or only 8-bit text) is the control's own paste.
    if (!bBreaks)
        return Default();
    ReplaceSel(strText, TRUE);
    return 0;
}
