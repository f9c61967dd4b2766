/*
 * Decides whether a stylus press is a tap-and-hold by running its own message loop, drawing dots
 * straight onto the screen meanwhile. Run() takes the capture, works out from the elapsed time
 * which dots are due, draws them, arms a timer for the next step and then handles one message per
 * pass. Deadlines count from construction, where the start tick is read, not from the call to
 * Run(). m_drawn links drawing and erasing, so a ring that never appeared causes no repaint.
 */
#include "shell/GestureTracker.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "gdi/wingdi.h"
#include "shell/Shell.h"
#include "shell/ShellMetrics.h"
#include "shell/ShellPaint.h"
#include "shell/shellhost.h"

namespace plat::shell {

namespace {

int RingRadius() { return ScaleX(13); }
int DotSize() { return ScaleX(4); }

POINT DotCentre(POINT c, int k) {
    // Clockwise from the top.
    constexpr double pi = std::numbers::pi;
    // Screen y grows downwards, so -pi/2 puts dot 0 at the top; with eight dots, k = 2 gives angle
    // 0, the rightmost point.
    double a = -pi / 2 + 2 * pi * k / GestureTracker::kDots;
    return POINT{c.x + (LONG)std::lround(RingRadius() * std::cos(a)), c.y + (LONG)std::lround(RingRadius() * std::sin(a))};
}

bool IsKeyMessage(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }
bool IsMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

}  // namespace

GestureTracker::GestureTracker(HWND client, POINT screenPt, DWORD holdMs, bool animate)
    : m_client(client), m_pt(screenPt), m_holdMs(holdMs), m_animate(animate), m_start(GetTickCount()) {
    if (Shell* s = Shell::Current()) m_timerWnd = s->TitleBarWindow();
}

GestureTracker::~GestureTracker() {
    if (m_timerWnd) KillTimer(m_timerWnd, Shell::kTimerGesture);
}

DWORD GestureTracker::DotTime(int k) const {
    // With a holdMs of 900 the dots come at 100, 200 and so on up to 800, so the full ring shows
    // for one step before the hold is recognised.
    return kFirstDotMs + (DWORD)k * (m_holdMs - kFirstDotMs) / kDots;
}

RECT GestureTracker::RingRect() const {
    int r = RingRadius() + DotSize();
    return RECT{m_pt.x - r, m_pt.y - r, m_pt.x + r + 1, m_pt.y + r + 1};
}

bool GestureTracker::EndsGesture(const MSG& m) const {
    if (IsKeyMessage(m.message)) return true;
    if (!IsMouseMessage(m.message)) return false;
    if (m.message != WM_MOUSEMOVE) return true;  // up, another down, wheel
    POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    // A move carries client coordinates of its own window, while m_pt is a screen point.
    if (m.hwnd) ClientToScreen(m.hwnd, &p);
    int slopX = ScaleX(kHoldSlop), slopY = ScaleY(kHoldSlop);
    return std::abs(p.x - m_pt.x) > slopX || std::abs(p.y - m_pt.y) > slopY;
}

void GestureTracker::DrawDotsUpTo(int count) {
    if (!m_animate || count <= m_drawn) return;
    HDC dc = GetDC(nullptr);
    if (!dc) return;
    HBRUSH brush = CreateSolidBrush(kRingDot);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    int d = DotSize();
    for (int k = m_drawn; k < count; ++k) {
        POINT c = DotCentre(m_pt, k);
        // A null pen leaves out the right and bottom edges: one more pixel each way.
        Ellipse(dc, c.x - d / 2, c.y - d / 2, c.x - d / 2 + d + 1, c.y - d / 2 + d + 1);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    ReleaseDC(nullptr, dc);
    m_drawn = count;
}

void GestureTracker::EraseRing() {
    if (m_drawn == 0) return;
    RECT rc = RingRect();
    InvalidateRect(nullptr, &rc, TRUE);  // every window under the ring paints it away
    m_drawn = 0;
}

void GestureTracker::ArmTimer(DWORD elapsed) {
    if (!m_timerWnd) return;
    DWORD next = m_holdMs;
    for (int k = 0; k < kDots && m_animate; ++k)
        if (DotTime(k) > elapsed) {
            next = DotTime(k);
            break;
        }
    // At 250 ms of a 900 ms hold the next dot is due at 300, so the timer is set for 50 ms.
    // Without animation it waits straight for holdMs.
    SetTimer(m_timerWnd, Shell::kTimerGesture, next > elapsed ? next - elapsed : 1, nullptr);
}

bool GestureTracker::Run() {
    if (!IsWindow(m_client)) return false;
    SetCapture(m_client);
    bool held = false;
    DWORD armedFor = (DWORD)-1;
    for (;;) {
        // Messages dispatched below can destroy the window or move the capture, so both are tested
        // again on each pass.
        if (!IsWindow(m_client) || GetCapture() != m_client) break;
        // Unsigned subtraction gives the right span even when the tick counter wraps.
        DWORD elapsed = GetTickCount() - m_start;
        if (elapsed >= m_holdMs) {
            held = true;
            break;
        }
        int due = 0;
        while (due < kDots && DotTime(due) <= elapsed) ++due;
        DrawDotsUpTo(due);
        if (armedFor != (DWORD)due) {
            ArmTimer(elapsed);
            armedFor = (DWORD)due;
        }

        MSG m;
        // The message is only looked at here, so one that ends the gesture can stay in the queue.
        if (!PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE)) {
            WaitMessage();
            continue;
        }
        if (EndsGesture(m)) break;  // left in the queue for the caller
        PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE);
        if (m.message == WM_QUIT) {
            // WM_QUIT has just been taken off the queue, so it is posted again for the outer loop
            // to see.
            PostQuitMessage((int)m.wParam);
            break;
        }
        if (m.message == WM_MOUSEMOVE) continue;  // within the slop: consumed
        if (m.message == WM_TIMER && m.hwnd == m_timerWnd && m.wParam == Shell::kTimerGesture) {
            armedFor = (DWORD)-1;  // re-arm for the next step
            continue;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    if (m_timerWnd) KillTimer(m_timerWnd, Shell::kTimerGesture);
    EraseRing();
    if (IsWindow(m_client) && GetCapture() == m_client) ReleaseCapture();
    return held;
}

}  // namespace plat::shell
