// The frame's client window: a borderless child with the window-colour background.
#include "app/ClientWnd.h"

BEGIN_MESSAGE_MAP(CClientWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CClientWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CWnd::PreCreateWindow(cs))
        return FALSE;

    cs.style &= ~WS_BORDER;
    cs.lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    return TRUE;
}

void CClientWnd::OnPaint()
{
    CPaintDC dc(this);  // validates the area; the class background is all there is to show
}
