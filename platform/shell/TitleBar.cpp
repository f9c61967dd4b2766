#include "shell/TitleBar.h"

#include "gdi/surface.h"
#include "shell/Shell.h"
#include "shell/ShellMetrics.h"
#include "shell/ShellPaint.h"
#include "shell/shellhost.h"

namespace plat::shell {

TitleBar* TitleBar::Create() {
    TitleBar* bar = OpenShellWindow(new TitleBar(), kClassName, TitleBarRect(), nullptr);
    if (bar) bar->Show(true);
    return bar;
}

void TitleBar::SetContent(HWND target, const std::u16string& title, bool okButton) {
    if (target == m_target && title == m_title && okButton == m_ok) return;
    if (target != m_target && m_tracking) {
        // A press on the OK button does not carry over to another window.
        m_tracking = m_pressed = false;
        if (GetCapture() == m_hwnd) ReleaseCapture();
    }
    m_target = target;
    m_title = title;
    m_ok = okButton;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

RECT TitleBar::OkButtonRect() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    return OkButtonRect(client);
}

RECT TitleBar::OkButtonRect(const RECT& client) const {
    int d = ScaleY(20);
    int top = (client.bottom - d) / 2;
    int right = client.right - ScaleX(4);
    return RECT{right - ScaleX(20), top, right, top + d};
}

RECT TitleBar::OkButtonScreenRect() const {
    if (!m_ok) return RECT{0, 0, 0, 0};
    return ClientToScreenRect(OkButtonRect());
}

void TitleBar::Paint(HDC dc, const RECT& client) {
    FillVerticalGradient(dc, client, kTitleTop, kTitleBottom);
    HFONT bold = CreateShellFont(9, true);
    RECT text = client;
    text.left += ScaleX(6);
    const RECT ok = OkButtonRect(client);
    if (m_ok) text.right = ok.left - ScaleX(4);
    BandText(dc, text, m_title, bold, kTitleText, DT_LEFT | DT_END_ELLIPSIS);
    DeleteObject(bold);
    if (!m_ok) return;
    // The round button over the blend, kept as a picture for each look it has. The outline's pen is
    // centred on the button's edge, so the picture reaches a pen width beyond it.
    const int pen = ScaleX(1);
    const RECT box{ok.left - pen, ok.top - pen, ok.right + pen, ok.bottom + pen};
    const ShellPicture::Key key{box.right - box.left, box.bottom - box.top, plat::gdi::DisplayDpiX(),
                                plat::gdi::DisplayDpiY(), m_pressed, client.bottom};
    m_okPicture.Draw(dc, box.left, box.top, key, [&](HDC mem) {
        SetViewportOrgEx(mem, -box.left, -box.top, nullptr);
        FillVerticalGradient(mem, client, kTitleTop, kTitleBottom);
        OutlinedEllipse(mem, ok, m_pressed ? kTitleText : kTitleTop, kTitleText, pen);
        HFONT small = CreateShellFont(8, true);
        BandText(mem, ok, u"ok", small, m_pressed ? kTitleBottom : kTitleText);
        DeleteObject(small);
    });
}

// OK button tracking:
//   state        event                      next        action
//   idle         down on the button         tracking    capture, draw pressed
//   tracking     move off / back on         tracking    draw released / pressed
//   tracking     up on the button           idle        release, post WM_COMMAND IDOK to the dialog
//   tracking     up elsewhere, lost capture idle        release, nothing sent
LRESULT TitleBar::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        RECT ok = OkButtonRect();
        if (m_ok && PtInRect(&ok, pt)) {
            m_tracking = m_pressed = true;
            SetCapture(m_hwnd);
            InvalidateRect(m_hwnd, &ok, FALSE);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_tracking) {
            RECT ok = OkButtonRect();
            bool on = PtInRect(&ok, pt) != FALSE;
            if (on != m_pressed) {
                m_pressed = on;
                InvalidateRect(m_hwnd, &ok, FALSE);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (m_tracking) {
            RECT ok = OkButtonRect();
            bool fire = m_ok && PtInRect(&ok, pt) && IsWindow(m_target);
            m_tracking = m_pressed = false;
            if (GetCapture() == m_hwnd) ReleaseCapture();
            InvalidateRect(m_hwnd, &ok, FALSE);
            if (fire) PostMessageW(m_target, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (m_tracking && (HWND)lParam != m_hwnd) {
            m_tracking = m_pressed = false;
            InvalidateRect(m_hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_HOTKEY:
        if (Shell* s = Shell::Current(); s && (wParam == Shell::kHotKeySoftKey1 || wParam == Shell::kHotKeySoftKey2))
            s->PressSoftKey(wParam == Shell::kHotKeySoftKey1 ? 0 : 1);
        return 0;
    case WM_TIMER:
        if (wParam == Shell::kTimerInstance) {
            // The single-instance socket is served from here when no host polls it.
            ServeInstanceRequests();
        }
        return 0;
    default:
        if (msg == Shell::kMsgRefresh) {
            if (Shell* s = Shell::Current()) s->Refresh();
            return 0;
        }
        if (msg == Shell::kMsgSipDown) {
            if (Shell* s = Shell::Current()) s->ApplyPendingSipDown();
            return 0;
        }
        return ShellWindow::WndProc(msg, wParam, lParam);
    }
}

void TitleBar::OnDestroyed() {
    if (Shell* s = Shell::Current()) s->TitleBarGone();
}

}  // namespace plat::shell
