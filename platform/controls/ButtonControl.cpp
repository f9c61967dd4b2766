// ButtonControl: push buttons with rounded handheld-style faces, check boxes and radio buttons.
#include "controls/ButtonControl.h"

#include "win/probe.h"

namespace plat::controls {

// Runs a button window from messages: Handle turns stylus, key and BM_ messages into changes of
// the pressed, inside, check and focus fields and invalidates, and Paint later draws from those
// fields. A completed stylus press, the Space key and BM_CLICK all end in Click, which updates an
// automatic check state and then sends BN_CLICKED. The button type and text are read from the
// window each time, so a style or text change needs only a repaint. The registered probe reads the
// same state for dumps and tap targets.
std::u16string ButtonControl::Text() const { return WindowText(m_hwnd); }

DWORD ButtonControl::Type() const { return (DWORD)GetWindowLongW(m_hwnd, GWL_STYLE) & BS_TYPEMASK; }

// BS_PUSHLIKE changes only how the button is classed here: Click() switches on Type(), so a
// push-like BS_AUTOCHECKBOX still toggles m_check.
bool ButtonControl::IsPush() const {
    DWORD t = Type();
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_PUSHBOX || t == BS_OWNERDRAW ||
           (GetWindowLongW(m_hwnd, GWL_STYLE) & BS_PUSHLIKE);
}

// Repaints only when the combined Pressed() value changes. Dragging off the button goes from
// (true, true) to (true, false) and repaints once; further moves outside change nothing.
void ButtonControl::SetPressed(bool pressed, bool inside) {
    bool before = Pressed();
    m_pressed = pressed;
    m_inside = inside;
    if (before != Pressed()) Invalidate();
}

// The check state changes before BN_CLICKED goes out, so a parent that asks BM_GETCHECK in
// response gets the new value. Types that are not automatic keep m_check until BM_SETCHECK.
void ButtonControl::Click() {
    switch (Type()) {
    case BS_AUTOCHECKBOX:
        // An indeterminate state also becomes checked here.
        m_check = m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        Invalidate();
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2, 0: unchecked, checked, indeterminate.
        m_check = (m_check + 1) % 3;
        Invalidate();
        break;
    case BS_AUTORADIOBUTTON:
        m_check = BST_CHECKED;
        Invalidate();
        break;
    default:
        break;
    }
    NotifyCommand(BN_CLICKED);
}

LRESULT ButtonControl::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SETFONT:
    case WM_GETFONT:
        return FontMessage(msg, wp, lp, TRUE);
    case WM_SETTEXT: {
        // The default procedure stores the text, and Text() reads it back when the repaint comes.
        LRESULT r = DefWindowProcW(m_hwnd, msg, wp, lp);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return r;
    }
    case WM_GETDLGCODE: {
        DWORD t = Type();
        // Tested before IsPush(), which accepts the default button too and would report it as an
        // ordinary one.
        if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (IsPush()) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        return DLGC_BUTTON;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Capture keeps move and up messages coming when the stylus leaves the button. The class
        // has CS_DBLCLKS, so the second tap of a quick pair arrives as a double click; handling it
        // as a press makes both taps count.
        SetCapture(m_hwnd);
        // Without WS_TABSTOP the focus stays where it was, for example in an edit field.
        if (GetWindowLongW(m_hwnd, GWL_STYLE) & WS_TABSTOP) SetFocus(m_hwnd);
        SetPressed(true, true);
        return 0;
    case WM_MOUSEMOVE:
        if (m_pressed) {
            RECT rc;
            GetClientRect(m_hwnd, &rc);
            // The signed macros matter: under capture the stylus can be left of or above the
            // button, and x = -3 must not turn into a large positive number.
            POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            SetPressed(true, PtInRect(&rc, pt) != 0);
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!m_pressed) return 0;
        // Saved first because SetPressed() clears m_inside. The pressed state is cleared before
        // ReleaseCapture(), whose WM_CAPTURECHANGED then finds nothing to cancel. Click() comes
        // last, after which no member is used.
        bool click = m_inside;
        SetPressed(false, false);
        if (GetCapture() == m_hwnd) ReleaseCapture();
        if (click) Click();
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Losing the capture to another window cancels the press without a click. lp is the window
        // that gains it.
        if (m_pressed && reinterpret_cast<HWND>(lp) != m_hwnd) SetPressed(false, false);
        return 0;
    case WM_KEYUP:
        // Acting on the release gives one click per key press, however long the key repeats.
        if (wp == VK_SPACE) Click();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_focused = msg == WM_SETFOCUS;
        Invalidate();
        return 0;
    case WM_ENABLE:
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    case BM_GETCHECK:
        return m_check;
    case BM_SETCHECK:
        m_check = (int)wp;
        Invalidate();
        return 0;
    case BM_GETSTATE:
        // The check value fills the low two bits and the flags lie above it: checked with focus
        // gives 1 | 8 = 9.
        return m_check | (Pressed() ? BST_PUSHED : 0) | (m_focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
        // Both flags are set together because Pressed() needs both. No BN_CLICKED is sent.
        SetPressed(wp != 0, wp != 0);
        return 0;
    case BM_SETSTYLE: {
        DWORD style = (DWORD)GetWindowLongW(m_hwnd, GWL_STYLE);
        // The low 16 bits hold the button styles and the high 16 the general window styles, which
        // are kept: 0x50010000 with wp = 1 becomes 0x50010001.
        SetWindowLongW(m_hwnd, GWL_STYLE, (LONG)((style & ~0xFFFFu) | (wp & 0xFFFF)));
        if (LOWORD(lp)) InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    }
    case BM_CLICK:
        Click();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

void ButtonControl::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    RECT rc = paint.Client();
    bool enabled = IsWindowEnabled(m_hwnd) != 0;
    COLORREF window = GetSysColor(COLOR_WINDOW);
    COLORREF text = enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
    // Fills the whole client area, so the corners outside a rounded face show the window colour.
    FillSolid(dc, rc, window);
    ScopedFont font(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    std::u16string label = Text();
    if (IsPush()) {
        // A rounded face: black when pressed (white text), light grey otherwise; a default button
        // has a thicker outline.
        bool down = Pressed();
        COLORREF face = down ? RGB(0, 0, 0) : RGB(224, 224, 224);
        HBRUSH brush = CreateSolidBrush(face);
        int width = Type() == BS_DEFPUSHBUTTON ? 2 : 1;
        HPEN pen = CreatePen(PS_SOLID, width, enabled ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT));
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        int r = ScaleToDpi(8);
        // The pen is centred on the outline. At width 2, left and top move in by 2 / 2 = 1 to keep
        // the line inside the window, while right and bottom move by (2 - 1) / 2 = 0; at width 1
        // nothing moves.
        RoundRect(dc, rc.left + width / 2, rc.top + width / 2, rc.right - (width - 1) / 2, rc.bottom - (width - 1) / 2,
                  r, r);
        // The old objects go back first, since a pen or brush must not be deleted while selected
        // into a device context.
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
        SetTextColor(dc, down ? RGB(255, 255, 255) : text);
        DrawTextW(dc, label.c_str(), (int)label.size(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (m_focused && !down) {
            RECT f = rc;
            InflateRect(&f, -ScaleToDpi(3), -ScaleToDpi(3));
            DrawFocusRect(dc, &f);
        }
    } else if (Type() == BS_GROUPBOX) {
        SetTextColor(dc, text);
        RECT t = rc;
        DrawTextW(dc, label.c_str(), (int)label.size(), &t, DT_LEFT | DT_SINGLELINE);
        // Lowers the frame's top edge to the middle of the caption: a font height of 16 moves it
        // down by 8.
        int h = FontHeight(m_font) / 2;
        HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_GRAYTEXT));
        RECT box{rc.left, rc.top + h, rc.right, rc.bottom};
        FrameRect(dc, &box, frame);
        DeleteObject(frame);
    } else {
        // Check box or radio button: a box (or circle) on the left, the text beside it.
        int box = ScaleToDpi(12);
        // Centres the box vertically: in a client area 30 high, a box of 12 starts 9 below the
        // top.
        int top = rc.top + ((rc.bottom - rc.top) - box) / 2;
        RECT b{rc.left, top, rc.left + box, top + box};
        bool radio = Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON;
        HPEN pen = CreatePen(PS_SOLID, 1, text);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        if (radio)
            Ellipse(dc, b.left, b.top, b.right, b.bottom);
        else
            Rectangle(dc, b.left, b.top, b.right, b.bottom);
        // An indeterminate box gets the same mark as a checked one, only in grey.
        if (m_check != BST_UNCHECKED) {
            RECT in = b;
            InflateRect(&in, -ScaleToDpi(3), -ScaleToDpi(3));
            COLORREF mark = m_check == BST_INDETERMINATE ? GetSysColor(COLOR_GRAYTEXT) : text;
            if (radio) {
                HBRUSH dot = CreateSolidBrush(mark);
                SelectObject(dc, dot);
                Ellipse(dc, in.left, in.top, in.right, in.bottom);
                // Takes the dot brush out of the device context so it can be deleted; the original
                // brush is restored further down.
                SelectObject(dc, GetStockObject(WHITE_BRUSH));
                DeleteObject(dot);
            } else {
                FillSolid(dc, in, mark);
            }
        }
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
        RECT t{b.right + ScaleToDpi(4), rc.top, rc.right, rc.bottom};
        SetTextColor(dc, text);
        DrawTextW(dc, label.c_str(), (int)label.size(), &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

void ButtonControl::RegisterWindowClass() {
    Register(u"Button", CS_DBLCLKS);
    plat::win::ClassProbe ci;
    ci.dump = [](HWND h, plat::win::DumpWriter& out, int indent) {
        ButtonControl* b = From(h);
        std::string line = DumpHead("button", h) + " text=" + plat::win::Quote(b ? b->Text() : std::u16string());
        // Push buttons report pressed, the other types their numeric check state, such as
        // checked=1. With no object for the window, neither is written.
        if (b && b->IsPush())
            line += std::string(" pressed=") + (b->Pressed() ? "yes" : "no");
        else if (b)
            line += " checked=" + std::to_string(b->Check());
        line += std::string(" enabled=") + (IsWindowEnabled(h) ? "yes" : "no");
        out.Line(indent, line);
    };
    ci.targets = [](HWND h, std::vector<plat::win::TextTarget>& out) {
        ButtonControl* b = From(h);
        // Hidden or disabled buttons, and below those without text, offer no tap target.
        if (!b || !IsWindowVisible(h) || !IsWindowEnabled(h)) return;
        std::u16string text = b->Text();
        if (!text.empty()) out.push_back({text, plat::win::ScreenRectOf(h)});
    };
    plat::win::RegisterClassProbe(u"Button", ci);
}

}  // namespace plat::controls
