// A small program for exercising the host end to end: a top-level window with two child buttons.
// Tapping "Press" changes its text to "Pressed N" and beeps; tapping "Quit" closes the window.
#include <string>

#include "host/HostMain.h"
#include "win/probe.h"
#include "gdi/wingdi.h"
#include "win/winuser.h"

namespace {

// A tap passes from the button's window procedure to the main one: ButtonProc turns the release
// into WM_COMMAND, and MainProc counts the press or starts closing. This counter is the only state
// the program keeps outside its windows. SampleEntry registers both classes before it creates the
// main window, because WM_CREATE already makes the buttons, and then runs the message loop until
// WM_QUIT.
int g_presses = 0;

LRESULT CALLBACK ButtonProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_LBUTTONUP: {
        int id = GetDlgCtrlID(h);
        // Same form as a standard button's notification: id and code in wParam, the child's handle
        // in lParam, which MainProc uses to change the text.
        SendMessageW(GetParent(h), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(h));
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        HBRUSH b = CreateSolidBrush(RGB(0, 0, 160));
        FillRect(dc, &r, b);
        // The brush was never selected into the DC, so it can be deleted as soon as the fill is
        // done.
        DeleteObject(b);
        WCHAR text[64];
        GetWindowTextW(h, text, 64);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        DrawTextW(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(h, &ps);
        return 0;
    }
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

LRESULT CALLBACK MainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_CREATE:
        // For a child window the menu argument carries the control id, which GetDlgCtrlID returns
        // later.
        CreateWindowExW(0, u"SampleButton", u"Press", WS_CHILD | WS_VISIBLE, 20, 40, 100, 30, h,
                        reinterpret_cast<HMENU>(101), nullptr, nullptr);
        CreateWindowExW(0, u"SampleButton", u"Quit", WS_CHILD | WS_VISIBLE, 20, 100, 100, 30, h,
                        reinterpret_cast<HMENU>(102), nullptr, nullptr);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wp) == 101) {
            ++g_presses;
            std::u16string t = u"Pressed ";
            for (char c : std::to_string(g_presses)) t += static_cast<char16_t>(c);
            SetWindowTextW(reinterpret_cast<HWND>(lp), t.c_str());
            // ButtonProc draws the text itself, so the new text needs a repaint request to show.
            InvalidateRect(reinterpret_cast<HWND>(lp), nullptr, TRUE);
            MessageBeep(MB_ICONEXCLAMATION);
        } else if (LOWORD(wp) == 102) {
            // Posted, not sent: this code runs inside the button's SendMessageW, and the window
            // should not be destroyed before that call has returned.
            PostMessageW(h, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

int SampleEntry() {
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = MainProc;
    // System colours are passed as index + 1, so that index 0 is not taken for a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = u"SampleMain";
    RegisterClassW(&wc);
    // The structure is reused, so the button class keeps CS_DBLCLKS and the background brush.
    wc.lpfnWndProc = ButtonProc;
    wc.lpszClassName = u"SampleButton";
    RegisterClassW(&wc);
    HWND main = CreateWindowExW(0, u"SampleMain", u"Sample", WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr,
                                nullptr, nullptr);
    if (!main) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int main(int argc, char** argv) { return plat::host::RunMain(argc, argv, SampleEntry); }
