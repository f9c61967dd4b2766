// A small program showing the editing controls under the host: a full-screen window with an edit
// box, a drop-down list and a date picker (ids 101, 102, 103), driven by a script.
//
//     editors_demo --headless --script tests/editors/editors_demo.script --screenshot out.png
#include "controls/commctrl.h"
#include "host/HostMain.h"
#include "tests/controls/DemoFrame.h"
#include "win/host.h"

namespace {

using demo::Scale;

// Shows three labelled controls in a frame window and returns the frame's exit code. main hands
// AppEntry to the host, which fixes the clock and runs the frame; FrameProc creates the controls
// on WM_CREATE and draws their labels on WM_PAINT. Both steps compute row i as Scale(10) + i * 2 *
// Scale(19), so a change to one needs the same change in the other. The font made in WM_CREATE is
// shared by labels and controls until the frame has ended.
HFONT g_font = nullptr;
// In the order of the row numbers passed to make below.
const char16_t* const kLabels[] = {u"Last name:", u"Selection:", u"Birth date:"};

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE: {
        g_font = CreateFontW(-Scale(11), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma");
        int x = Scale(86), w = Scale(150), row = Scale(19);
        // The row number i also sets the id: the picker, i = 2, gets id 103.
        auto make = [&](LPCWSTR cls, DWORD style, int i, int h, LPCWSTR text) {
            HWND c = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x,
                                     Scale(10) + i * 2 * row, w, h, hwnd, (HMENU)(INT_PTR)(101 + i), nullptr,
                                     nullptr);
            SendMessageW(c, WM_SETFONT, (WPARAM)g_font, TRUE);
            return c;
        };
        make(u"Edit", WS_BORDER | ES_AUTOHSCROLL, 0, row, u"Smith");
        // A combo box's creation height includes its dropped list, hence five rows instead of one.
        HWND combo = make(u"ComboBox", WS_VSCROLL | CBS_DROPDOWNLIST, 1, 5 * row, u"");
        for (const char16_t* s : {u"Apples", u"Oranges", u"Grapes"}) SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)s);
        SendMessageW(combo, CB_SETCURSEL, 0, 0);
        make(DATETIMEPICK_CLASSW, 0, 2, row, u"");
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HGDIOBJ old = SelectObject(dc, g_font);
        int row = Scale(19);
        for (int i = 0; i < 3; ++i) {
            RECT r{Scale(4), Scale(10) + i * 2 * row, Scale(84), Scale(10) + i * 2 * row + row};
            DrawTextW(dc, kLabels[i], -1, &r, DT_SINGLELINE | DT_VCENTER);
        }
        // Takes g_font out of the DC, since a font must not be deleted while selected.
        SelectObject(dc, old);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

int AppEntry() {
    InitCommonControls();
    // Reproducible runs: "today" is 5 March 2005.
    SYSTEMTIME today{2005, 3, 6, 5, 13, 45, 0, 0};
    SetLocalTime(&today);
    int code = demo::RunFrame(u"EditorsDemo", u"Editors", FrameProc);
    // WM_SETFONT does not pass ownership to the controls, so the font is freed here, after the
    // frame is done.
    DeleteObject(g_font);
    return code;
}

}  // namespace

int main(int argc, char** argv) { return plat::host::RunMain(argc, argv, AppEntry); }
