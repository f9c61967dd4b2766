// The dialog manager: the dialog class and its default procedure, creation of dialogs and their
// controls from templates, modal loops, keyboard navigation and dialog units.
//
// Modal run (DialogBoxIndirectParamW):
//   create (hidden) -> WM_SETFONT, controls, WM_INITDIALOG -> disable owner -> show -> loop
//   (each message: the WH_MSGFILTER hooks, then IsDialogMessageW, then dispatch) until EndDialog (or the window is gone, or WM_QUIT, which is posted again) -> enable owner
//   -> destroy -> EndDialog's result.
#include "controls/DialogManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "controls/DialogTemplate.h"
#include "gdi/wingdi.h"

namespace plat::controls {

namespace {

// Runs dialogs on top of ordinary windows, with one shared DialogState per dialog found by window
// handle in this map. Creation parks a new state in g_pending, and the first message that reaches
// DefDlgProcW moves it into the map, so the dialog procedure can answer messages sent while the
// window is still being made. The modal loop, EndDialog and the default procedure then read and
// write that same state. WM_NCDESTROY takes it out of the map, but a caller that still holds the
// shared pointer, as the modal loop does, can read the result afterwards.
std::unordered_map<HWND, std::shared_ptr<DialogState>>& States() {
    static std::unordered_map<HWND, std::shared_ptr<DialogState>> states;
    return states;
}

// The state of the dialog being created, taken by its first DefDlgProcW call.
std::shared_ptr<DialogState> g_pending;

// Tests the control's own style bits, not whether it is really on screen. Creation relies on this:
// the dialog is still hidden when its first tab stop is looked up.
bool IsDialogControlTarget(HWND h) {
    LONG style = ::GetWindowLongW(h, GWL_STYLE);
    return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// Writes *id only when it returns true. Check boxes, radio buttons and group boxes share the class
// but carry another type in the low style bits, so they are turned down here and Enter on them
// goes to the default button.
bool IsPushButton(HWND h, UINT* id) {
    WCHAR cls[16];
    if (::GetClassNameW(h, cls, 16) <= 0) return false;
    std::u16string c(cls);
    // Window class names ignore case, so "BUTTON" and "Button" must both match.
    for (auto& ch : c) ch = (ch >= u'A' && ch <= u'Z') ? ch - u'A' + u'a' : ch;
    if (c != u"button") return false;
    LONG type = ::GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
    if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) return false;
    *id = (UINT)::GetDlgCtrlID(h);
    return true;
}

// Null is not among the stops, so the search falls back to the front of the list.
HWND FirstTabStop(HWND hDlg) { return ::GetNextDlgTabItem(hDlg, nullptr, FALSE); }

// Runs the dialog procedure and turns its answer into a window procedure result. A zero return
// means "not handled" and leaves *handled false, so the caller goes on to the default processing.
// The result slot is cleared first, so a procedure that returns TRUE without setting
// DWLP_MSGRESULT answers 0, not a value left from an earlier message.
INT_PTR CallDialogProc(HWND hDlg, const std::shared_ptr<DialogState>& st, UINT msg, WPARAM wp, LPARAM lp,
                       bool* handled) {
    *handled = false;
    if (!st->proc) return 0;
    ::SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 0);
    INT_PTR r = st->proc(hDlg, msg, wp, lp);
    if (!r) return 0;
    *handled = true;
    switch (msg) {
    // Messages whose answer is the procedure's return value itself.
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return r;
    default:
        // The procedure may have destroyed its own window, and then there is no result slot left
        // to read.
        return ::IsWindow(hDlg) ? ::GetWindowLongPtrW(hDlg, DWLP_MSGRESULT) : 0;
    }
}

// Called from WM_NCDESTROY. The local pointer keeps the state alive after the erase, and clearing
// the fields matters because others may still hold it. An owner still disabled at this point is
// enabled, which covers a modal dialog destroyed without EndDialog.
void FreeDialogState(HWND hDlg) {
    auto& m = States();
    auto it = m.find(hDlg);
    if (it == m.end()) return;
    std::shared_ptr<DialogState> st = it->second;
    m.erase(it);
    // SYSTEM_FONT is a stock object shared by everyone, so only a font made from the template is
    // deleted.
    if (st->ownsFont && st->font) ::DeleteObject(st->font);
    st->font = nullptr;
    if (st->disabledOwner) {
        ::EnableWindow(st->disabledOwner, TRUE);
        st->disabledOwner = nullptr;
    }
}

// Builds a font from the template's face and point size at the screen's resolution.
HFONT CreateDialogFont(const DialogTemplate& t) {
    HDC hdc = ::GetDC(nullptr);
    int dpi = hdc ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 96;
    if (hdc) ::ReleaseDC(nullptr, hdc);
    LOGFONTW lf{};
    // A negative height asks for the character height without internal leading, which is what a
    // point size means: 8 points at 96 dpi give MulDiv(8, 96, 72) = 11, so -11.
    lf.lfHeight = -::MulDiv(t.pointSize, dpi, 72);
    lf.lfWeight = FW_NORMAL;
    // At most LF_FACESIZE - 1 characters are copied; the zeroed structure supplies the terminator.
    size_t n = std::min(t.faceName.size(), (size_t)LF_FACESIZE - 1);
    std::copy(t.faceName.begin(), t.faceName.begin() + (long)n, lf.lfFaceName);
    return ::CreateFontIndirectW(&lf);
}

// Position and size are rounded separately. With base units 7 by 13, x = 10 gives 17.5, rounded to
// 18, and cx = 50 gives 87.5, rounded to 88, so the right edge is 106.
RECT ItemRect(const DialogItemTemplate& it, SIZE base) {
    int x = ::MulDiv(it.x, base.cx, 4), y = ::MulDiv(it.y, base.cy, 8);
    return RECT{x, y, x + ::MulDiv(it.cx, base.cx, 4), y + ::MulDiv(it.cy, base.cy, 8)};
}

// Shared by the modal and modeless calls. Returns null for a template that does not parse, a
// failed window or control, or a dialog destroyed while WM_INITDIALOG ran. The window is made
// without WS_VISIBLE so that controls and initial values are in place before it shows.
HWND CreateDialogFromTemplate(HINSTANCE hInst, LPCDLGTEMPLATEW lpTemplate, HWND hOwner, DLGPROC proc,
                              LPARAM init, bool modal) {
    DialogTemplate t;
    if (!t.Parse(lpTemplate)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    RegisterDialogControls();

    auto st = std::make_shared<DialogState>();
    st->proc = proc;
    st->initParam = init;
    st->modal = modal;
    if (t.hasFont) {
        st->font = CreateDialogFont(t);
        st->ownsFont = st->font != nullptr;
    }
    if (!st->font) st->font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    // Template coordinates are in units of this font, so it must be settled before the sizes below
    // are worked out.
    st->baseUnits = DialogBaseUnits(st->font);

    // Top-level dialogs take no frame here (their caption is the shell's title bar), so the
    // window is the client size of the template.
    DWORD style = t.style & ~(DWORD)WS_VISIBLE;
    bool child = (style & WS_CHILD) != 0;
    int w = ::MulDiv(t.cx, st->baseUnits.cx, 4), h = ::MulDiv(t.cy, st->baseUnits.cy, 8);
    RECT frame{0, 0, w, h};
    ::AdjustWindowRectEx(&frame, style, FALSE, t.exStyle);
    w = frame.right - frame.left;
    h = frame.bottom - frame.top;
    int x, y;
    if (modal || (t.style & DS_CENTER)) {
        // Centred in the work area (a caller may move it afterwards).
        RECT work{0, 0, 0, 0};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        x = work.left + ((work.right - work.left) - w) / 2;
        y = work.top + ((work.bottom - work.top) - h) / 2;
    } else {
        POINT p{::MulDiv(t.x, st->baseUnits.cx, 4), ::MulDiv(t.y, st->baseUnits.cy, 8)};
        // A template position is relative to the owner's client area, while a top-level window
        // needs screen coordinates. A child dialog keeps the parent's coordinates, and DS_ABSALIGN
        // says they are screen coordinates already.
        if (hOwner && !(t.style & DS_ABSALIGN) && !child) ::ClientToScreen(hOwner, &p);
        x = p.x;
        y = p.y;
    }
    HWND hParent = hOwner;
    // A top-level dialog is owned by a top-level window, so a control passed as owner is replaced
    // by its root.
    if (hOwner && !child) hParent = ::GetAncestor(hOwner, GA_ROOT);

    LPCWSTR cls = u"Dialog";
    std::u16string clsName;
    if (t.windowClass.present) {
        if (t.windowClass.isOrdinal)
            cls = MAKEINTATOM(t.windowClass.ordinal);
        else
            cls = (clsName = t.windowClass.name).c_str();
    }
    g_pending = st;
    HWND hDlg = ::CreateWindowExW(t.exStyle, cls, t.title.c_str(), style, x, y, w, h, hParent, nullptr, hInst,
                                  reinterpret_cast<LPVOID>(init));
    // Still set if no message reached DefDlgProcW. Left there, it would be taken by the next
    // unrelated dialog window.
    if (g_pending == st) g_pending.reset();
    if (!hDlg) return nullptr;
    if (!FindDialogState(hDlg)) {
        // A class of its own that never reached DefDlgProcW: keep the state anyway.
        States()[hDlg] = st;
    }

    if (t.hasFont) ::SendMessageW(hDlg, WM_SETFONT, reinterpret_cast<WPARAM>(st->font), FALSE);

    for (const DialogItemTemplate& it : t.items) {
        RECT r = ItemRect(it, st->baseUnits);
        // Ordinal titles (an icon id of a static) travel as 0xFFFF, ordinal.
        WCHAR ordinalTitle[3] = {0xFFFF, it.title.ordinal, 0};
        LPCWSTR title = !it.title.present ? u"" : it.title.isOrdinal ? ordinalTitle : it.title.name.c_str();
        LPVOID data = it.creationData.empty() ? nullptr : const_cast<BYTE*>(it.creationData.data());
        HWND hCtl = ::CreateWindowExW(it.exStyle | WS_EX_NOPARENTNOTIFY, it.className.c_str(), title,
                                      it.style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top, hDlg,
                                      reinterpret_cast<HMENU>((UINT_PTR)it.id), hInst, data);
        if (!hCtl) {
            // DS_NOFAILCREATE accepts a dialog with controls left out; otherwise one failed
            // control undoes the whole dialog.
            if (t.style & DS_NOFAILCREATE) continue;
            ::DestroyWindow(hDlg);
            return nullptr;
        }
        ::SendMessageW(hCtl, WM_SETFONT, reinterpret_cast<WPARAM>(st->font), FALSE);
        // These style bits mean other things in other classes, so IsPushButton confirms the class
        // before the id is stored. With several default buttons the last one wins.
        if ((it.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            UINT id;
            if (IsPushButton(hCtl, &id)) st->defId = id;
        }
    }

    HWND hFirst = FirstTabStop(hDlg);
    LRESULT setFocus = ::SendMessageW(hDlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(hFirst), init);
    // The procedure may destroy the dialog while it initialises, and the handle must not be used
    // after that.
    if (!::IsWindow(hDlg)) return nullptr;
    // A zero answer means that the procedure has set the focus itself, so it is left where it is.
    if (setFocus) {
        // Controls made during WM_INITDIALOG count as well; without a tab stop the dialog itself
        // takes the keyboard.
        if (!hFirst || !::IsWindow(hFirst)) hFirst = FirstTabStop(hDlg);
        ::SetFocus(hFirst ? hFirst : hDlg);
    }
    // A dialog that called EndDialog during WM_INITDIALOG must not flash up.
    if ((t.style & WS_VISIBLE) && !st->ended) ::ShowWindow(hDlg, SW_SHOW);
    return hDlg;
}

}  // namespace

// Returns a shared copy, so the state outlives the window for as long as the caller holds it. Null
// means that the window is not a dialog or has passed WM_NCDESTROY.
std::shared_ptr<DialogState> FindDialogState(HWND hDlg) {
    auto& m = States();
    auto it = m.find(hDlg);
    return it == m.end() ? nullptr : it->second;
}

void RegisterDialogClass() {
    WNDCLASSW wc{};
    // Makes later calls do nothing once "Dialog" exists.
    if (::GetClassInfoW(nullptr, u"Dialog", &wc)) return;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefDlgProcW;
    // Reserves the window bytes that hold DWLP_MSGRESULT and DWLP_DLGPROC, which the code here
    // writes to.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    // System colour indexes stand in for a brush when raised by one, so that index 0 differs from
    // a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>((INT_PTR)(COLOR_WINDOW + 1));
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = u"Dialog";
    ::RegisterClassW(&wc);
    wc.lpszClassName = u"#32770";  // the classic name of the dialog class, for callers that use it
    ::RegisterClassW(&wc);
}

}  // namespace plat::controls

using plat::controls::DialogState;
using plat::controls::FindDialogState;

// Gives the dialog procedure first refusal on a message and supplies the dialog behaviour for what
// it leaves. The local shared pointer keeps the state valid even if the procedure destroys the
// window on the way.
LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<DialogState> st = FindDialogState(hDlg);
    if (!st && plat::controls::g_pending) {
        st = plat::controls::g_pending;
        plat::controls::g_pending.reset();
        plat::controls::States()[hDlg] = st;
        ::SetWindowLongPtrW(hDlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(st->proc));
    }
    if (!st) return ::DefWindowProcW(hDlg, msg, wParam, lParam);

    if (msg != WM_NCDESTROY) {
        bool handled;
        INT_PTR r = plat::controls::CallDialogProc(hDlg, st, msg, wParam, lParam, &handled);
        // WM_INITDIALOG stops here even when unhandled: the 0 tells creation to leave the focus
        // alone.
        if (handled || msg == WM_INITDIALOG) return r;
        if (!::IsWindow(hDlg)) return 0;
    }

    switch (msg) {
    // Kept apart from the path above so that the state is freed even when the procedure claims the
    // message. The procedure runs first, while its state can still be found.
    case WM_NCDESTROY: {
        bool handled;
        plat::controls::CallDialogProc(hDlg, st, msg, wParam, lParam, &handled);
        plat::controls::FreeDialogState(hDlg);
        return ::DefWindowProcW(hDlg, msg, wParam, lParam);
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(st->font);
    case WM_CLOSE: {
        // Closing a dialog is its Cancel button.
        HWND hCancel = ::GetDlgItem(hDlg, IDCANCEL);
        // Posted, not sent, so the command runs after WM_CLOSE has returned. A disabled Cancel
        // button blocks closing; with no such button the command still goes out, with a null
        // handle.
        if (!hCancel || ::IsWindowEnabled(hCancel))
            ::PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(hCancel));
        return 0;
    }
    case DM_GETDEFID:
        // The marker in the high word lets the caller tell a real id from an unanswered message.
        return MAKELRESULT(st->defId, DC_HASDEFID);
    case DM_SETDEFID:
        st->defId = (UINT)wParam;
        return TRUE;
    case WM_NEXTDLGCTL: {
        // With lParam set, wParam is the control itself; otherwise it is a direction, nonzero for
        // the previous stop.
        HWND target = lParam ? reinterpret_cast<HWND>(wParam)
                             : ::GetNextDlgTabItem(hDlg, ::GetFocus(), wParam != 0);
        if (target) ::SetFocus(target);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND f = ::GetFocus();
            // Remembers the control on the way out so that it gets the focus back on return. The
            // handle is checked again there, since the control may be gone by then.
            if (f && ::IsChild(hDlg, f)) st->lastFocus = f;
        } else if (st->lastFocus && ::IsWindow(st->lastFocus) && ::IsChild(hDlg, st->lastFocus)) {
            ::SetFocus(st->lastFocus);
            return 0;
        }
        return ::DefWindowProcW(hDlg, msg, wParam, lParam);
    // The dialog window passes the focus on to a control, and keeps it only when there is no tab
    // stop.
    case WM_SETFOCUS: {
        HWND target = (st->lastFocus && ::IsWindow(st->lastFocus) && ::IsChild(hDlg, st->lastFocus))
                          ? st->lastFocus
                          : plat::controls::FirstTabStop(hDlg);
        if (target) ::SetFocus(target);
        return 0;
    }
    default:
        return ::DefWindowProcW(hDlg, msg, wParam, lParam);
    }
}

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    return plat::controls::CreateDialogFromTemplate(hInstance, lpTemplate, hWndParent, lpDialogFunc, dwInitParam,
                                                    false);
}

static LPCDLGTEMPLATEW FindDialogResource(HINSTANCE hInstance, LPCWSTR lpTemplateName) {
    HRSRC hRes = ::FindResourceW(hInstance, lpTemplateName, RT_DIALOG);
    if (!hRes) return nullptr;
    HGLOBAL hData = ::LoadResource(hInstance, hRes);
    return hData ? static_cast<LPCDLGTEMPLATEW>(::LockResource(hData)) : nullptr;
}

HWND WINAPI CreateDialogParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
    LPCDLGTEMPLATEW t = FindDialogResource(hInstance, lpTemplateName);
    return t ? CreateDialogIndirectParamW(hInstance, t, hWndParent, lpDialogFunc, dwInitParam) : nullptr;
}

INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW hDialogTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    // The whole top-level window is disabled, even when the caller names a control inside it.
    HWND hOwner = hWndParent ? ::GetAncestor(hWndParent, GA_ROOT) : nullptr;
    HWND hDlg = plat::controls::CreateDialogFromTemplate(hInstance, hDialogTemplate, hOwner, lpDialogFunc,
                                                         dwInitParam, true);
    if (!hDlg) return -1;
    // Held for the rest of the call, because the result is read after the window may have been
    // destroyed.
    std::shared_ptr<DialogState> st = FindDialogState(hDlg);
    if (!st) return -1;
    // An owner that was disabled before, say by an outer dialog, is not recorded, so ending this
    // dialog does not enable it too early.
    if (hOwner && ::IsWindowEnabled(hOwner) && !st->ended) {
        ::EnableWindow(hOwner, FALSE);
        st->disabledOwner = hOwner;
    }
    if (!st->ended) {
        ::ShowWindow(hDlg, SW_SHOW);
        ::UpdateWindow(hDlg);
    }
    // Messages are taken without blocking, and the end is checked before every wait: whatever
    // runs while the loop waits (a nested loop, a test driving the host) may end the dialog.
    while (!st->ended && ::IsWindow(hDlg)) {
        MSG msg;
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::WaitMessage();
            // Goes back to the loop condition, so a dialog ended during the wait is noticed before
            // another message is taken.
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The application is quitting: end this loop and let the outer one see WM_QUIT too.
            ::PostQuitMessage((int)msg.wParam);
            if (!st->ended) st->result = IDCANCEL;
            break;
        }
        // The message filter hooks see each message first; one that takes it ends it there.
        if (::CallMsgFilterW(&msg, MSGF_DIALOGBOX)) continue;
        // Dialog keys are taken before translation, so a Tab or Enter handled there produces no
        // WM_CHAR.
        if (!::IsDialogMessageW(hDlg, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    if (!st->ended && !::IsWindow(hDlg)) st->result = IDCANCEL;  // destroyed under the loop
    if (st->disabledOwner) {
        // Enable the owner before the dialog goes, so that activation returns to it.
        ::EnableWindow(st->disabledOwner, TRUE);
        st->disabledOwner = nullptr;
    }
    // Copied before the window goes: the procedure still runs during destruction and could call
    // EndDialog again.
    INT_PTR result = st->result;
    if (::IsWindow(hDlg)) ::DestroyWindow(hDlg);
    if (hOwner && ::IsWindow(hOwner) && ::IsWindowVisible(hOwner)) ::SetActiveWindow(hOwner);
    return result;
}

INT_PTR WINAPI DialogBoxParamW(HINSTANCE hInstance, LPCWSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
    LPCDLGTEMPLATEW t = FindDialogResource(hInstance, lpTemplateName);
    return t ? DialogBoxIndirectParamW(hInstance, t, hWndParent, lpDialogFunc, dwInitParam) : -1;
}

// Only records the end and the result; the modal loop destroys the window once control returns to
// it. That makes it callable from inside the dialog procedure. The owner is enabled before the
// dialog hides, so it can take the activation. A modeless dialog stays as it is, and its creator
// destroys it.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
    std::shared_ptr<DialogState> st = FindDialogState(hDlg);
    if (!st) return FALSE;
    st->ended = true;
    st->result = nResult;
    if (st->modal) {
        if (st->disabledOwner) {
            ::EnableWindow(st->disabledOwner, TRUE);
            st->disabledOwner = nullptr;
        }
        ::ShowWindow(hDlg, SW_HIDE);
    }
    return TRUE;
}

// Walks the direct children in sibling order and treats the stops as a ring. A control that is not
// a stop, or null, yields the first stop going forward and the last going back.
HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    std::vector<HWND> stops;
    for (HWND h = ::GetWindow(hDlg, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (plat::controls::IsDialogControlTarget(h)) stops.push_back(h);
    if (stops.empty()) return nullptr;
    auto it = std::find(stops.begin(), stops.end(), hCtl);
    if (it == stops.end()) return bPrevious ? stops.back() : stops.front();
    size_t i = (size_t)(it - stops.begin());
    size_t n = stops.size();
    // Adding n keeps the unsigned index from going below zero: with three stops, back from 0 gives
    // (0 + 3 - 1) % 3 = 2.
    return stops[bPrevious ? (i + n - 1) % n : (i + 1) % n];
}

HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    return GetNextDlgTabItem(hDlg, hCtl, bPrevious);
}

// Returns TRUE when the message was used up and must not be dispatched. Tab, Enter and Escape are
// handled on key down for the dialog and its descendants; the rest is left to the caller.
BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg) {
    if (!hDlg || !lpMsg || (lpMsg->hwnd != hDlg && !::IsChild(hDlg, lpMsg->hwnd))) return FALSE;
    if (lpMsg->message != WM_KEYDOWN) return FALSE;
    UINT key = (UINT)lpMsg->wParam;
    if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return FALSE;
    LRESULT code = ::SendMessageW(lpMsg->hwnd, WM_GETDLGCODE, lpMsg->wParam, reinterpret_cast<LPARAM>(lpMsg));
    // The focused control can claim the key for itself. The edit control asks for characters and
    // arrows but for neither of these flags nor DLGC_WANTTAB, so the three keys work from inside
    // it.
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return FALSE;
    switch (key) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB) return FALSE;
        bool back = ::GetKeyState(VK_SHIFT) < 0;
        HWND next = ::GetNextDlgTabItem(hDlg, ::GetFocus(), back);
        if (next) ::SetFocus(next);
        return TRUE;
    }
    case VK_RETURN: {
        // The focused push button, else the default button.
        UINT id;
        HWND hFocus = ::GetFocus();
        HWND hButton = nullptr;
        // IsPushButton also fills in id, which the command below needs.
        if (hFocus && ::IsChild(hDlg, hFocus) && plat::controls::IsPushButton(hFocus, &id)) {
            hButton = hFocus;
        } else {
            LRESULT def = ::SendMessageW(hDlg, DM_GETDEFID, 0, 0);
            // Falls back to IDOK when the answer lacks the marker, as with a window class that
            // does not know DM_GETDEFID.
            id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
            hButton = ::GetDlgItem(hDlg, (int)id);
        }
        // A disabled button swallows the key, so Enter cannot trigger what a click could not.
        if (hButton && !::IsWindowEnabled(hButton)) return TRUE;
        ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
        return TRUE;
    }
    default: {  // VK_ESCAPE
        HWND hCancel = ::GetDlgItem(hDlg, IDCANCEL);
        if (hCancel && !::IsWindowEnabled(hCancel)) return TRUE;
        ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(hCancel));
        return TRUE;
    }
    }
}

// Converts in place with the base units fixed at creation. With units 8 by 16, a point at 4, 8
// becomes 8, 16. Fails for a window without dialog state.
BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect) {
    std::shared_ptr<DialogState> st = FindDialogState(hDlg);
    if (!st || !lpRect) return FALSE;
    *lpRect = plat::controls::DialogUnitsToPixels(*lpRect, st->baseUnits);
    return TRUE;
}

// Based on the system font, so it can differ from the units of a dialog that has its own font.
// Width is in the low word, height in the high word.
LONG WINAPI GetDialogBaseUnits() {
    SIZE b = plat::controls::DialogBaseUnits(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT)));
    return MAKELONG(b.cx, b.cy);
}
