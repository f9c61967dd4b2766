// MessageBoxW: a modal dialog with an icon, the text and a row of buttons. The caption is the
// dialog's title, shown in the shell's title bar like every dialog's; the box itself shows icon,
// text and buttons. Open boxes appear in the dump as `msgbox caption="..." text="..."`.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "controls/ButtonControl.h"
#include "controls/DialogManager.h"
#include "controls/StaticControl.h"
#include "gdi/wingdi.h"
#include "win/probe.h"

namespace plat::controls {
namespace {

// Runs a modal message box around one record that lives on the caller's stack. MessageBoxW fills
// the record, puts its address in a shared list and starts a dialog from an in-memory template
// without controls. When the dialog initialises, its procedure stores the window handle in the
// record, and the layout step measures the text, creates the controls and sizes the window. Later
// messages find their record by that handle, so a box must stay listed until its dialog has
// returned. The button that ends the dialog supplies the return value.
struct MessageBoxInfo {
    std::u16string caption;
    std::u16string text;
    UINT type = 0;
    std::vector<int> buttons;
    HWND hwnd = nullptr;
};

// Holds plain pointers that own nothing; each points to a local of a MessageBoxW call that has not
// returned yet. It is a list because a second box can open while the first is still waiting.
std::vector<MessageBoxInfo*>& OpenBoxes() {
    static std::vector<MessageBoxInfo*> boxes;
    return boxes;
}

// Must differ from the button ids, since WM_COMMAND ends the box on any id found in the button
// list.
constexpr int kTextId = 0xFFFF;

// The order matters twice: it is the left-to-right order of the row, and the MB_DEFBUTTON index
// counts along it. A type not listed gets a single OK, so the result is never empty.
std::vector<int> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

// IDNO has no case of its own and takes the default, so a new id added to ButtonsOf would read
// "No" until it gets a case here.
LPCWSTR ButtonText(int id) {
    switch (id) {
    case IDOK: return u"OK";
    case IDCANCEL: return u"Cancel";
    case IDABORT: return u"Abort";
    case IDRETRY: return u"Retry";
    case IDIGNORE: return u"Ignore";
    case IDYES: return u"Yes";
    default: return u"No";
    }
}

// The picture of an MB_ICON* kind: a coloured disc with a white sign.
void DrawBoxIcon(HDC dc, UINT icon, const RECT& r) {
    // Expects the value already masked with MB_ICONMASK. Kinds other than hand and exclamation
    // share the blue disc, and of those only the question mark has its own sign; the rest show
    // "i".
    COLORREF color = icon == MB_ICONHAND ? RGB(200, 0, 0) : icon == MB_ICONEXCLAMATION ? RGB(230, 160, 0)
                                                                                     : RGB(0, 90, 200);
    LPCWSTR sign = icon == MB_ICONHAND ? u"X" : icon == MB_ICONEXCLAMATION ? u"!" : icon == MB_ICONQUESTION ? u"?" : u"i";
    HBRUSH brush = CreateSolidBrush(color);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ ob = SelectObject(dc, brush), op = SelectObject(dc, pen);
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
    // The old brush and pen go back first, because a GDI object must not be deleted while it is
    // selected into a DC.
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(brush);
    DeleteObject(pen);
    LOGFONTW lf{};
    // A negative height asks for the character height without internal leading. A disc 32 pixels
    // high gives -21.
    lf.lfHeight = -((r.bottom - r.top) * 2 / 3);
    lf.lfWeight = FW_BOLD;
    // Seven units are the six letters and the terminating zero.
    std::memcpy(lf.lfFaceName, u"Tahoma", 7 * sizeof(WCHAR));
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ of = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    COLORREF oc = SetTextColor(dc, RGB(255, 255, 255));
    RECT t = r;
    DrawTextW(dc, sign, -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, oc);
    SelectObject(dc, of);
    DeleteObject(font);
}

// The margin of 8 and size of 32 are repeated in Layout, which keeps the text clear of the icon;
// change both together.
RECT IconRect() {
    int m = ScaleToDpi(8), s = ScaleToDpi(32);
    return RECT{m, m, m + s, m + s};
}

// Runs once per box, from WM_INITDIALOG: it creates the controls, so a second call would add a
// second set. The text is measured first because the button row and the height of the box depend
// on it.
void Layout(HWND hDlg, MessageBoxInfo* info) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int margin = ScaleToDpi(8);
    int width = (work.right - work.left) - 2 * ScaleToDpi(10);
    bool icon = (info->type & MB_ICONMASK) != 0;
    // With an icon the text starts after margin, icon and margin: 8 + 32 + 8 = 48 at a scale of 1,
    // otherwise at 8.
    int textLeft = margin + (icon ? ScaleToDpi(32) + margin : 0);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(hDlg, WM_GETFONT, 0, 0));
    RECT tr{0, 0, width - textLeft - margin, 0};
    HDC dc = GetDC(hDlg);
    HGDIOBJ old = SelectObject(dc, ControlFont(font));
    // DT_CALCRECT draws nothing; it keeps the given width and grows the bottom to fit the wrapped
    // lines. DT_NOPREFIX matches SS_NOPREFIX below, so an '&' is measured as it is shown.
    DrawTextW(dc, info->text.c_str(), (int)info->text.size(), &tr, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(hDlg, dc);
    // Empty text still takes up one line.
    int textHeight = std::max<int>(tr.bottom, FontHeight(font));
    // The buttons go below the taller of text and icon. With an icon and one 13-pixel line at a
    // scale of 1, top is 8 + 32 + 8 = 48 and the height 48 + 22 + 8 = 78.
    int top = margin + std::max(textHeight, icon ? ScaleToDpi(32) : 0) + margin;
    int bw = ScaleToDpi(60), bh = ScaleToDpi(22), gap = ScaleToDpi(6);
    int n = (int)info->buttons.size();
    int height = top + bh + margin;

    HWND hText = CreateWindowExW(WS_EX_NOPARENTNOTIFY, u"Static", info->text.c_str(),
                                 WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, textLeft, margin,
                                 width - textLeft - margin, textHeight, hDlg, reinterpret_cast<HMENU>((UINT_PTR)kTextId),
                                 nullptr, nullptr);
    SendMessageW(hText, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The shift turns the flag into an index: MB_DEFBUTTON2 is 0x100 and gives 1. An index past
    // the end of the row falls back to the first button.
    UINT def = (info->type & MB_DEFMASK) >> 8;
    if ((int)def >= n) def = 0;
    // Centres the row: three buttons take 3 * 60 + 2 * 6 = 192, so in a width of 220 the first
    // starts at 14.
    int x = (width - (n * bw + (n - 1) * gap)) / 2;
    HWND hDefault = nullptr;
    for (int i = 0; i < n; ++i, x += bw + gap) {
        int id = info->buttons[(size_t)i];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ((UINT)i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND b = CreateWindowExW(WS_EX_NOPARENTNOTIFY, u"Button", ButtonText(id), style, x, top, bw, bh, hDlg,
                                 reinterpret_cast<HMENU>((UINT_PTR)id), nullptr, nullptr);
        SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if ((UINT)i == def) {
            hDefault = b;
            // The style only makes the button look like the default; this message tells the dialog
            // which id Enter stands for.
            SendMessageW(hDlg, DM_SETDEFID, (WPARAM)id, 0);
        }
    }
    // Centred in the work area.
    int left = work.left + ((work.right - work.left) - width) / 2;
    int y = work.top + ((work.bottom - work.top) - height) / 2;
    SetWindowPos(hDlg, nullptr, left, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (hDefault) SetFocus(hDefault);
}

INT_PTR CALLBACK MessageBoxProc(HWND hDlg, UINT msg, WPARAM wp, LPARAM lp) {
    auto& boxes = OpenBoxes();
    MessageBoxInfo* info = nullptr;
    // Nothing matches before WM_INITDIALOG has stored the handle, so the cases below must allow
    // for a null record.
    for (MessageBoxInfo* b : boxes)
        if (b->hwnd == hDlg) info = b;
    switch (msg) {
    case WM_INITDIALOG:
        info = reinterpret_cast<MessageBoxInfo*>(lp);
        // Stored before Layout, so that messages arriving while the controls are created already
        // find the record.
        info->hwnd = hDlg;
        Layout(hDlg, info);
        return FALSE;  // the default button has the focus
    case WM_COMMAND: {
        if (!info) return FALSE;
        int id = LOWORD(wp);
        auto& bs = info->buttons;
        // Only ids the box offers can end it. Escape arrives as IDCANCEL, so a Yes/No box ignores
        // it.
        if (std::find(bs.begin(), bs.end(), id) != bs.end()) {
            EndDialog(hDlg, id);
        } else if (id == IDCANCEL && bs.size() == 1) {
            EndDialog(hDlg, bs[0]);  // Escape closes a box with a single button
        }
        return TRUE;
    }
    case WM_PAINT: {
        if (!info) return FALSE;
        // The caption lives in the title bar, so the box draws its own frame to stand out from
        // the window below it.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hDlg, &ps);
        RECT rc;
        GetClientRect(hDlg, &rc);
        HBRUSH frame = CreateSolidBrush(RGB(64, 64, 64));
        // FrameRect draws one pixel thick, so a thicker frame is built from nested rectangles,
        // each one pixel further in.
        for (int i = 0; i < ScaleToDpi(2); ++i) {
            FrameRect(dc, &rc, frame);
            InflateRect(&rc, -1, -1);
        }
        DeleteObject(frame);
        if (info->type & MB_ICONMASK) DrawBoxIcon(dc, info->type & MB_ICONMASK, IconRect());
        EndPaint(hDlg, &ps);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Low byte first, the order in which a dialog template holds its words.
void AppendWord(std::vector<BYTE>& b, WORD w) {
    b.push_back(LOBYTE(w));
    b.push_back(HIBYTE(w));
}

void AppendString(std::vector<BYTE>& b, const std::u16string& s) {
    for (char16_t c : s) AppendWord(b, (WORD)c);
    AppendWord(b, 0);
}

// The box's template: a bordered popup with a caption and the dialog font, no items (the
// procedure lays the controls out in pixels once the text is measured).
std::vector<BYTE> BoxTemplate(const std::u16string& caption) {
    // These 18 bytes are the fixed DLGTEMPLATE header. Zero filling leaves the extended style,
    // item count and position at 0; the size goes in at offsets 14 and 16 and is replaced by
    // Layout.
    std::vector<BYTE> b(18, 0);
    DWORD style = WS_POPUP | WS_CAPTION | WS_BORDER | DS_SETFONT | DS_MODALFRAME;
    std::memcpy(b.data(), &style, 4);
    short cx = 100, cy = 40;
    std::memcpy(b.data() + 14, &cx, 2);
    std::memcpy(b.data() + 16, &cy, 2);
    AppendWord(b, 0);  // menu
    AppendWord(b, 0);  // class
    AppendString(b, caption);
    // DS_SETFONT makes the dialog manager expect a point size and a face name right after the
    // title, so these two must come last and in this order.
    AppendWord(b, 8);
    AppendString(b, u"Tahoma");
    return b;
}

void RegisterMessageBoxDump() {
    static bool done = false;
    if (done) return;
    done = true;
    // The callback reads the list when a dump is written, so one registration covers later boxes
    // too.
    plat::win::RegisterDumpSection("msgbox", 40, [](plat::win::DumpWriter& out) {
        for (MessageBoxInfo* b : OpenBoxes())
            out.Line(0, "msgbox caption=" + plat::win::Quote(b->caption) + " text=" + plat::win::Quote(b->text));
    });
}

}  // namespace

// MessageBoxW calls this for every box before creating its dialog, so anything added here must
// tolerate repeated calls.
void RegisterDialogControls() {
    StaticControl::RegisterWindowClass();
    ButtonControl::RegisterWindowClass();
    RegisterDialogClass();
    RegisterMessageBoxDump();
}

}  // namespace plat::controls

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
    using namespace plat::controls;
    RegisterDialogControls();
    MessageBoxInfo info;
    info.caption = lpCaption ? lpCaption : u"Error";
    info.text = lpText ? lpText : u"";
    info.type = uType;
    info.buttons = ButtonsOf(uType);
    std::vector<BYTE> tmpl = BoxTemplate(info.caption);
    // Listed before the dialog starts, because the procedure searches this list for its record.
    OpenBoxes().push_back(&info);
    INT_PTR r = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(tmpl.data()),
                                        hWnd, &MessageBoxProc, reinterpret_cast<LPARAM>(&info));
    auto& boxes = OpenBoxes();
    // Removed by address before info goes out of scope; otherwise the list would keep a dangling
    // pointer.
    boxes.erase(std::remove(boxes.begin(), boxes.end(), &info), boxes.end());
    // A negative result means the dialog could not be created, which MessageBoxW reports as 0.
    return r < 0 ? 0 : (int)r;
}
