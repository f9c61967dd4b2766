// CSubWndCont: class registration, window creation, key list, painting and stylus routing.
#include "numpad/SubWndCont.h"

#include "numpad/PadKey.h"

// Routes window messages to a list of key objects that have no windows of their own. A press looks
// up the key under the point and stores it in m_pCapturedKey; the release, or a loss of capture,
// then goes to that stored key. Create attaches the window, after which its messages reach these
// handlers.
BEGIN_MESSAGE_MAP(CSubWndCont, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SETFONT, &CSubWndCont::OnSetFont)
    ON_MESSAGE(WM_CAPTURECHANGED, &CSubWndCont::OnCaptureChanged)
END_MESSAGE_MAP()

CSubWndCont::CSubWndCont()
    : m_pCapturedKey(NULL), m_hFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT))), m_bReleasing(false)
{
    m_keys.reserve(64);
    RegisterWndClass();
}

CSubWndCont::~CSubWndCont()
{
    // Keys go first and the references to them are reset, so a message sent while DestroyWindow
    // runs finds no deleted key.
    for (CPadKey* pKey : m_keys)
        delete pKey;
    m_keys.clear();
    m_pCapturedKey = NULL;
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CSubWndCont::RegisterWndClass()
{
    HINSTANCE hInst = AfxGetInstanceHandle();
    WNDCLASSW wc = {};
    if (GetClassInfoW(hInst, SUBWNDCONT_CLASSNAME, &wc))
        return TRUE;

    // Without CS_DBLCLKS the second tap would arrive as another WM_LBUTTONDOWN.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcW;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInst;
    wc.hIcon = NULL;
    wc.hCursor = NULL;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszMenuName = NULL;
    wc.lpszClassName = SUBWNDCONT_CLASSNAME;
    if (!RegisterClassW(&wc))
        AfxThrowResourceException();
    RegisterSubWndContProbe();
    return TRUE;
}

BOOL CSubWndCont::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    HWND hWnd = CreateWindowExW(0, SUBWNDCONT_CLASSNAME, u"", dwStyle, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top,
                                pParentWnd != NULL ? pParentWnd->m_hWnd : NULL,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(), NULL);
    if (hWnd == NULL)
        return FALSE;
    // The class procedure is DefWindowProcW, so the message map takes effect only from here;
    // messages sent during CreateWindowExW bypass it.
    SubclassWindow(hWnd);
    return TRUE;
}

void CSubWndCont::AddKey(CPadKey* pKey)
{
    if (pKey == NULL)
        return;
    // Order of adding matters where keys overlap: HitTest prefers the earlier one unless the later
    // is captured, while OnPaint draws the later one last.
    pKey->m_pOwner = this;
    m_keys.push_back(pKey);
}

CPadKey* CSubWndCont::HitTest(int x, int y)
{
    const POINT pt = {x, y};
    if (m_pCapturedKey != NULL && PtInRect(&m_pCapturedKey->m_rect, pt))
        return m_pCapturedKey;
    for (CPadKey* pKey : m_keys)
        if (PtInRect(&pKey->m_rect, pt))
            return pKey;
    return NULL;
}

void CSubWndCont::OnPaint()
{
    CPaintDC dc(this);
    HGDIOBJ hOldFont = dc.SelectObject(m_hFont);
    for (CPadKey* pKey : m_keys)
        if (dc.RectVisible(&pKey->m_rect))
            pKey->Draw(&dc);
    dc.SelectObject(hOldFont);
}

void CSubWndCont::PressAt(UINT nEvents, CPoint point)
{
    // Assigned even when nothing is hit, so a tap on the background forgets the previous key and
    // its release reaches none.
    m_pCapturedKey = HitTest(point.x, point.y);
    if (m_pCapturedKey == NULL)
        return;
    // Held from press to release, so the release is seen wherever the stylus is lifted.
    SetCapture();
    m_pCapturedKey->OnPointer(nEvents, point.x, point.y);
}

void CSubWndCont::OnLButtonDown(UINT nFlags, CPoint point)
{
    PressAt(KEY_PRESS, point);
}

void CSubWndCont::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    PressAt(KEY_PRESS | KEY_DBLCLK, point);
}

void CSubWndCont::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pCapturedKey != NULL)
        m_pCapturedKey->OnPointer(KEY_RELEASE, point.x, point.y);
    // The key's command may have closed the keypad; the capture goes back only if still held.
    if (m_hWnd != NULL && ::GetCapture() == m_hWnd) {
        // ReleaseCapture sends WM_CAPTURECHANGED before it returns; the flag keeps
        // OnCaptureChanged from giving the key a second release.
        m_bReleasing = true;
        ::ReleaseCapture();
        m_bReleasing = false;
    }
}

// PtInRect excludes the right and bottom edges, so a key at {0, 0, 40, 30} gets (40, 30), just
// outside it.
LRESULT CSubWndCont::OnCaptureChanged(WPARAM wParam, LPARAM lParam)
{
    // A release outside the key: a held button is drawn released and sends nothing.
    if (!m_bReleasing && m_pCapturedKey != NULL)
        m_pCapturedKey->OnPointer(KEY_RELEASE, m_pCapturedKey->m_rect.right, m_pCapturedKey->m_rect.bottom);
    return 0;
}

LRESULT CSubWndCont::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Only the handle is kept, so the font must outlive its use here.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam) != 0) {
        InvalidateRect(NULL, FALSE);
        UpdateWindow();
    }
    return 0;
}
