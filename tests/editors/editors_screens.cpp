// Renders screenshots of the editing controls: editors_screens OUTDIR [DPI]
// writes OUTDIR/controls-edit.png (an edit with a selection), OUTDIR/controls-combo.png (a dropped
// list) and OUTDIR/controls-monthcal.png (a date picker with its month calendar open).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "controls/EditorWindow.h"
#include "controls/commctrl.h"
#include "host/HeadlessDevice.h"
#include "win/host.h"

namespace {

// Puts one control after another on a form, brings each into the state to be shown, and saves the
// screen after pumping its messages. FormProc paints the background and labels, while main creates
// the form, font and controls. The controls stay on the form, so later pictures also contain the
// earlier ones. The exit code is 0 when all three pictures were saved, 1 when one failed and 2 for
// a missing argument.
LRESULT CALLBACK FormProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        // Row labels and grid lines, as a form would show beside the controls.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT rc;
        GetClientRect(h, &rc);
        FillRect(dc, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
        // main stores the font in the window's user data once the form exists.
        auto* font = reinterpret_cast<HFONT>(GetWindowLongPtrW(h, GWLP_USERDATA));
        HGDIOBJ old = SelectObject(dc, font);
        const char16_t* labels[] = {u"Last name:", u"Selection:", u"Birth date:"};
        int dpi = GetDeviceCaps(dc, LOGPIXELSY);
        int row = 18 * dpi / 96, top = 40 * dpi / 96;
        for (int i = 0; i < 3; ++i) {
            RECT r{4 * dpi / 96, top + i * 2 * row, 80 * dpi / 96, top + i * 2 * row + row};
            DrawTextW(dc, labels[i], -1, &r, DT_SINGLELINE | DT_VCENTER);
        }
        SelectObject(dc, old);
        EndPaint(h, &ps);
        return 0;
    }
    // WM_PAINT fills the whole client area, so erasing first would be wasted work.
    if (msg == WM_ERASEBKGND) return 1;
    return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: editors_screens OUTDIR [DPI]\n");
        return 2;
    }
    std::string dir = argv[1];
    int dpi = argc > 2 ? std::atoi(argv[2]) : 96;
    // Scales from 96 DPI and rounds to nearest, 48 being half of 96: 18 at 120 DPI gives 2208 / 96
    // = 23.
    auto S = [dpi](int v) { return (v * dpi + 48) / 96; };
    plat::host::HeadlessDevice dev(240 * dpi / 96, 320 * dpi / 96, dpi);
    SYSTEMTIME today{2005, 3, 6, 5, 13, 45, 0, 0};
    SetLocalTime(&today);
    plat::controls::RegisterEditorClasses();

    WNDCLASSW wc{};
    wc.lpfnWndProc = FormProc;
    wc.lpszClassName = u"ScreensForm";
    RegisterClassW(&wc);
    // Converts 8 points to pixels, rounding to nearest: at 96 DPI, 804 / 72 = 11. The minus sign
    // asks for character height, not cell height.
    HFONT font = CreateFontW(-((8 * dpi + 36) / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma");
    HWND form = CreateWindowExW(0, u"ScreensForm", u"", WS_POPUP | WS_VISIBLE, 0, 0, dev.Width(), dev.Height(),
                                nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(font));
    int row = S(18), top = S(40);
    auto child = [&](LPCWSTR cls, DWORD style, int i, int h, LPCWSTR text) {
        HWND c = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, S(86), top + i * 2 * row,
                                 S(150), h, form, reinterpret_cast<HMENU>((INT_PTR)(1201 + i)), nullptr, nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        return c;
    };

    HWND edit = child(u"Edit", WS_BORDER | ES_AUTOHSCROLL, 0, row, u"Smith Johnson");
    SetFocus(edit);
    // "Smith " takes positions 0 to 5, so 6 to 13 selects "Johnson".
    SendMessageW(edit, EM_SETSEL, 6, 13);
    dev.Pump();
    bool ok = dev.Screenshot(dir + "/controls-edit.png");

    // The height covers the dropped list as well as the closed box.
    HWND combo = child(u"ComboBox", WS_VSCROLL | CBS_DROPDOWNLIST, 1, 5 * (row + 1), u"");
    for (const char16_t* s : {u"Apples", u"Oranges", u"Grapes"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    dev.Pump();
    // Screenshot stands left of && so that this picture is still taken when an earlier one failed.
    ok = dev.Screenshot(dir + "/controls-combo.png") && ok;
    // Closes the list so that it does not appear in the next picture.
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);

    HWND picker = child(DATETIMEPICK_CLASSW, 0, 2, row, u"");
    // The third field is the day of the week, left at 0; the fourth is the day, so this is 14 July
    // 1971.
    SYSTEMTIME birth{1971, 7, 0, 14, 0, 0, 0, 0};
    SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&birth));
    SetFocus(picker);
    // F4 is the date picker's key for opening its calendar, so no click position is needed.
    SendMessageW(picker, WM_KEYDOWN, VK_F4, 0);
    dev.Pump();
    ok = dev.Screenshot(dir + "/controls-monthcal.png") && ok;

    DestroyWindow(form);
    dev.Pump();
    // The form and its controls used this font, so it is deleted after they are gone.
    DeleteObject(font);
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
