// EditorWindow: the window-procedure trampoline, object lifetime and font of the controls written as
// classes (button, static, edit, combo box, date-time picker, month calendar, list view), plus
// small painting, text and notification helpers.
#pragma once

#include <string>

#include "gdi/wingdi.h"
#include "win/family.h"
#include "win/winuser.h"

namespace plat::controls {

// T derives from EditorWindow<T>, has a constructor T(HWND) and LRESULT Handle(UINT, WPARAM, LPARAM).
// The object lives in the window's first extra slot from WM_NCCREATE on. It is deleted after
// WM_NCDESTROY once no handler of it is running any more, so a handler whose notification made the
// parent destroy the window can still check Destroyed() and return.
template <class T>
class EditorWindow {
public:
    explicit EditorWindow(HWND hwnd) : m_hwnd(hwnd) {}
    virtual ~EditorWindow() = default;

    HWND Hwnd() const { return m_hwnd; }
    bool Destroyed() const { return m_destroyed; }

    static T* From(HWND hwnd) {
        if (!hwnd || !IsWindow(hwnd)) return nullptr;
        return reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, 0));
    }

    // Registers the class once; later calls do nothing. Returns false when registration failed.
    static bool Register(LPCWSTR className, UINT classStyle) {
        WNDCLASSW existing;
        if (GetClassInfoW(nullptr, className, &existing)) return true;
        WNDCLASSW wc = {};
        wc.style = classStyle | CS_GLOBALCLASS;
        wc.lpfnWndProc = &EditorWindow::WndProc;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.lpszClassName = className;
        return RegisterClassW(&wc) != 0;
    }

    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        T* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, 0));
        if (!self) {
            if (msg != WM_NCCREATE) return DefWindowProcW(hwnd, msg, wp, lp);
            self = new T(hwnd);
            SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(self));
        }
        ++self->m_depth;
        LRESULT r;
        if (msg == WM_NCDESTROY) {
            r = self->Handle(msg, wp, lp);
            self->m_destroyed = true;
            SetWindowLongPtrW(hwnd, 0, 0);
        } else {
            r = self->Handle(msg, wp, lp);
        }
        if (--self->m_depth == 0 && self->m_destroyed) delete self;
        return r;
    }

protected:
    // WM_SETFONT and WM_GETFONT of a control that keeps its font for painting only: the font is
    // stored in m_font and the control redrawn when the sender asks for it (erasing the background
    // first when erase is TRUE).
    LRESULT FontMessage(UINT msg, WPARAM wp, LPARAM lp, BOOL erase = FALSE) {
        if (msg == WM_GETFONT) return reinterpret_cast<LRESULT>(m_font);
        m_font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(m_hwnd, nullptr, erase);
        return 0;
    }
    // The whole control is painted again (its paint fills every pixel, so nothing is erased).
    void Invalidate() { InvalidateRect(m_hwnd, nullptr, FALSE); }

    // WM_COMMAND notification to the parent with the control id.
    void NotifyCommand(UINT code) {
        HWND parent = GetParent(m_hwnd);
        if (parent && !m_destroyed)
            SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hwnd), code), (LPARAM)m_hwnd);
    }
    // WM_NOTIFY to the parent (or owner) with the header filled in.
    LRESULT NotifyParent(NMHDR* hdr, UINT code) { return plat::win::NotifyParent(m_hwnd, hdr, code, !m_destroyed); }

    HWND m_hwnd;
    HFONT m_font = nullptr;  // from WM_SETFONT; null paints with the stock system font

private:
    int m_depth = 0;
    bool m_destroyed = false;
};

// Font of a control: the one given with WM_SETFONT, else the stock system font.
inline HFONT ControlFont(HFONT font) {
    return font ? font : (HFONT)GetStockObject(SYSTEM_FONT);
}

// BeginPaint and EndPaint for the scope of the object. Declare it before any ScopedFont of the same
// DC, so that the font is deselected before the DC is released, on every return path.
class ScopedPaint {
public:
    explicit ScopedPaint(HWND hwnd) : m_hwnd(hwnd), m_dc(BeginPaint(hwnd, &m_ps)) {
        if (!m_dc || !GetClientRect(hwnd, &m_client)) m_client = RECT{0, 0, 0, 0};
    }
    ~ScopedPaint() {
        if (m_dc) EndPaint(m_hwnd, &m_ps);
    }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;

    HDC Dc() const { return m_dc; }               // null when there is nothing to paint
    const RECT& Client() const { return m_client; }
    const RECT& Update() const { return m_ps.rcPaint; }

private:
    HWND m_hwnd;
    PAINTSTRUCT m_ps{};
    HDC m_dc;
    RECT m_client{0, 0, 0, 0};
};

// Selects a font into a DC for the scope of the object.
class ScopedFont {
public:
    ScopedFont(HDC dc, HFONT font) : m_dc(dc), m_old(SelectObject(dc, ControlFont(font))) {}
    ~ScopedFont() { SelectObject(m_dc, m_old); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// The window's text (GetWindowTextW).
std::u16string WindowText(HWND hwnd);
// WM_GETTEXT answered from text: copies as much as fits in the cch-character buffer lp with its
// terminator and returns the characters copied (0 with no buffer).
LRESULT CopyTextOut(const std::u16string& text, WPARAM cch, LPARAM lp);
// Asks the parent for the control's colours (WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC): the parent may
// set the text and background colours on dc, and returns its background brush or null.
HBRUSH ParentColorBrush(HWND control, HDC dc, UINT ctlColorMsg);
// Destroys a popup the control owns; the handle is cleared first, so that the messages sent while
// the popup goes find it closed already.
void DestroyPopup(HWND& popup);

// Height of a font's character cell.
int FontHeight(HFONT font);
// Width of a text in a font.
int TextWidth(HDC dc, const std::u16string& text);
// A size written for 96 DPI, scaled to the display.
int ScaleToDpi(int px);
// A small solid triangle pointing down (drop-down arrows) or left/right, centred in rc.
enum class Arrow { Down, Left, Right, Up };
void DrawArrow(HDC dc, const RECT& rc, Arrow dir, COLORREF color);
// Three-dimensional button face (drop-down buttons): face colour, light top-left, dark bottom-right.
void DrawButtonFace(HDC dc, const RECT& rc, bool pressed);
// Fills a rectangle with a solid colour.
void FillSolid(HDC dc, const RECT& rc, COLORREF color);

// Screen rectangle of a width x height popup dropping from field (screen coordinates) with its left
// edge at left: below the field, above it when there is no room below, up from the screen's bottom
// over the field when there is room on neither side; moved sideways onto the screen.
RECT DropDownRect(const RECT& field, int left, int width, int height);

// Closes-and-forwards for popups (the combo box's dropped list and the picker's calendar): a tap
// outside the popup closes it, and the same stylus-down is then delivered again, routed afresh to
// the window under the point, so that what the user tapped reacts as well.
void ForwardStylusDown(POINT screenPt);
// For a popup holding the capture: when clientPt (popup client coordinates) lies outside the popup,
// sends closeMsg to the control that opened it and, unless the tap was on that control itself,
// forwards the tap. Returns true when the tap was outside (the popup is closed by then).
bool PopupTapOutside(HWND popup, HWND control, POINT clientPt, UINT closeMsg);

// Start of a control's dump line: "<keyword> id=N rect=l,t,r,b" (the rectangle in the parent).
std::string DumpHead(const char* keyword, HWND hwnd);

// Registers the edit, combo box, date-time picker and month calendar classes and their dump
// and tap-target descriptions. Safe to call more than once.
void RegisterEditorClasses();

}  // namespace plat::controls
