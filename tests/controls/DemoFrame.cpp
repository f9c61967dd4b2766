// The frame and message loop of the demo programs.
#include "tests/controls/DemoFrame.h"

#include "gdi/wingdi.h"

namespace demo {

namespace {

WNDPROC g_proc = nullptr;

// The program's procedure, and the end of the message loop when the frame goes.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return g_proc(hwnd, msg, wParam, lParam);
}

}  // namespace

int Scale(int px) {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return (px * dpi + 48) / 96;
}

int RunFrame(LPCWSTR className, LPCWSTR title, WNDPROC proc) {
    g_proc = proc;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    RegisterClassW(&wc);
    // Where a full-screen dialog sits: between the title bar and the soft-key bar.
    int top = GetSystemMetrics(SM_CYSCREEN) * 26 / 320, bottom = GetSystemMetrics(SM_CYSCREEN) * 294 / 320;
    CreateWindowExW(0, className, title, WS_POPUP | WS_VISIBLE, 0, top, GetSystemMetrics(SM_CXSCREEN), bottom - top,
                    nullptr, nullptr, nullptr, nullptr);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}

}  // namespace demo
