// A small program on the shell, run through the host's command line by the script tests: a frame
// with the soft keys "New" and "Menu" (Show Form, Exit), an edit field that asks for the input panel,
// and a pad that answers a tap-and-hold with a context menu; the frame's title says what happened.
#include <string>

#include "ShellTestSupport.h"
#include "controls/commctrl.h"
#include "host/HostMain.h"
#include "shell/aygshell.h"

namespace {

constexpr UINT kIdNew = 57600, kIdShowForm = 32771, kIdExit = 32772;
constexpr UINT kIdCopy = 57634, kIdPaste = 57637;
constexpr int kIdEdit = 1201, kIdPad = 1202;

HMENU g_context = nullptr;

void SetTitle(HWND frame, const std::u16string& text) { SetWindowTextW(frame, text.c_str()); }

// The pad: a tap-and-hold opens the context menu at the point; a plain tap just says so.
LRESULT CALLBACK PadProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_LBUTTONDOWN) {
        SHRGINFO rg{SHRGINFO_DEVICE_SIZE, h, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, SHRG_RETURNCMD};
        HWND frame = GetParent(h);
        if (SHRecognizeGesture(&rg) != GN_CONTEXTMENU) {
            SetTitle(frame, u"Tapped");
            return 0;
        }
        POINT pt = rg.ptDown;
        ClientToScreen(h, &pt);
        UINT cmd = (UINT)TrackPopupMenu(g_context, TPM_RETURNCMD, pt.x, pt.y, 0, frame, nullptr);
        SetTitle(frame, cmd == kIdPaste ? u"Paste chosen" : cmd == kIdCopy ? u"Copy chosen" : u"Menu dismissed");
        return 0;
    }
    return DefWindowProcW(h, m, wp, lp);
}

LRESULT CALLBACK FrameProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_CREATE: {
        CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 220, 22, h,
                        (HMENU)(UINT_PTR)kIdEdit, nullptr, nullptr);
        CreateWindowExW(0, u"DemoPad", u"Hold here", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 60, 220, 80, h,
                        (HMENU)(UINT_PTR)kIdPad, nullptr, nullptr);
        SHMENUBARINFO mbi{};
        mbi.cbSize = sizeof mbi;
        mbi.hwndParent = h;
        mbi.nToolBarId = 128;
        return SHCreateMenuBar(&mbi) ? 0 : -1;
    }
    case WM_COMMAND:
        switch (LOWORD(wp)) {
        case kIdEdit:
            // The edit field wants the input panel while it has the focus.
            if (HIWORD(wp) == EN_SETFOCUS) SHSipPreference(h, SIP_UP);
            if (HIWORD(wp) == EN_KILLFOCUS) SHSipPreference(h, SIP_DOWN);
            return 0;
        case kIdNew: SetTitle(h, u"New pressed"); return 0;
        case kIdShowForm: SetTitle(h, u"Show Form chosen"); return 0;
        case kIdExit: PostMessageW(h, WM_CLOSE, 0, 0); return 0;
        default: return 0;
        }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

int DemoEntry() {
    SHInitExtraControls();
    InitCommonControls();
    shelltest::RegisterAppResources();
    g_context = CreatePopupMenu();
    AppendMenuW(g_context, MF_STRING, kIdCopy, u"Copy");
    AppendMenuW(g_context, MF_STRING, kIdPaste, u"Paste");

    WNDCLASSW wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = u"DemoFrame";
    RegisterClassW(&wc);
    wc.lpfnWndProc = PadProc;
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = u"DemoPad";
    RegisterClassW(&wc);
    HWND frame = CreateWindowExW(0, u"DemoFrame", u"Shell Demo", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    if (!frame) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DestroyMenu(g_context);
    return (int)msg.wParam;
}

}  // namespace

int main(int argc, char** argv) { return plat::host::RunMain(argc, argv, DemoEntry); }
