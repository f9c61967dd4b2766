/*
 * Builds a fixed table of keys, draws it, and turns stylus taps into injected key strokes.
 * Painting, hit testing and the public key queries all go through the same table and KeyRect(), so
 * a change to the layout in the constructor reaches them together. A tap runs from WndProc()
 * through HitTest() to PressKey(), which types at once on the way down; the release only ends the
 * pressed look. The shift state lasts for one key and changes both the labels and the injected
 * strokes.
 */
#include "shell/InputPanel.h"

#include "shell/Shell.h"
#include "shell/ShellMetrics.h"
#include "shell/ShellPaint.h"
#include "win/host.h"

namespace plat::shell {

namespace {

constexpr int kRows = 4;
constexpr int kUnits = 24;

}  // namespace

// Layout, in 24ths of the width, four rows:
//   1 2 3 4 5 6 7 8 9 0          Backspace(4)
//   q w e r t y u i o p , .
//   Shift(3) a s d f g h j k l   Enter(3)
//   z x c v b n m                Space(10)
InputPanel::InputPanel() {
    // Adds a run of character keys, each two units wide, one for each unit of the zero-terminated
    // string; shifted, and vks if given, must be at least as long.
    auto row = [this](int r, int start, const char16_t* normal, const char16_t* shifted, const UINT* vks) {
        for (int i = 0; normal[i]; ++i) {
            Key k;
            // Virtual key codes of letters are the capitals, so 'a' (97) becomes 65, while digits
            // are their own codes. Comma and full stop have codes unlike their characters, which
            // is why their row passes a table.
            k.vk = vks ? vks[i] : (UINT)(normal[i] >= u'a' ? normal[i] - 32 : normal[i]);
            k.normal = normal[i];
            k.shifted = shifted[i];
            k.row = r;
            k.unit = start + 2 * i;
            m_keys.push_back(k);
        }
    };
    auto special = [this](KeyKind kind, UINT vk, int r, int unit, int span) {
        Key k;
        k.kind = kind;
        k.vk = vk;
        k.row = r;
        k.unit = unit;
        k.span = span;
        m_keys.push_back(k);
    };
    row(0, 0, u"1234567890", u"!@#$%^&*()", nullptr);
    special(KeyKind::Backspace, VK_BACK, 0, 20, 4);
    static const UINT row1[] = {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', VK_OEM_COMMA, VK_OEM_PERIOD};
    row(1, 0, u"qwertyuiop,.", u"QWERTYUIOP<>", row1);
    special(KeyKind::Shift, VK_SHIFT, 2, 0, 3);
    // Nine letters from unit 3 fill units 3 to 21, which is where Enter begins. Each row must add
    // up to 24 units to leave no gap.
    row(2, 3, u"asdfghjkl", u"ASDFGHJKL", nullptr);
    special(KeyKind::Enter, VK_RETURN, 2, 21, 3);
    row(3, 0, u"zxcvbnm", u"ZXCVBNM", nullptr);
    special(KeyKind::Space, VK_SPACE, 3, 14, 10);
}

InputPanel* InputPanel::Create() {
    return OpenShellWindow(new InputPanel(), kClassName, InputPanelRect(), nullptr);
}

std::u16string InputPanel::KeyName(size_t i) const {
    const Key& k = m_keys[i];
    switch (k.kind) {
    case KeyKind::Shift: return u"Shift";
    case KeyKind::Backspace: return u"Backspace";
    case KeyKind::Enter: return u"Enter";
    case KeyKind::Space: return u"Space";
    default: return std::u16string(1, m_shift ? k.shifted : k.normal);
    }
}

RECT InputPanel::KeyRect(size_t i) const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    const Key& k = m_keys[i];
    int w = client.right, h = client.bottom;
    // Multiplying before dividing makes neighbours share an edge at any width. At 250 pixels the
    // key at unit 2 runs from 20 to 41, and the next one, at unit 4, starts at 41.
    return RECT{k.unit * w / kUnits, k.row * h / kRows, (k.unit + k.span) * w / kUnits, (k.row + 1) * h / kRows};
}

RECT InputPanel::KeyScreenRect(size_t i) const { return ClientToScreenRect(KeyRect(i)); }

int InputPanel::HitTest(POINT pt) const {
    for (size_t i = 0; i < m_keys.size(); ++i) {
        RECT rc = KeyRect(i);
        // PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs to
        // one key only.
        if (PtInRect(&rc, pt)) return (int)i;
    }
    return -1;
}

void InputPanel::PressKey(size_t i) {
    if (i >= m_keys.size()) return;
    const Key& k = m_keys[i];
    if (k.kind == KeyKind::Shift) {
        m_shift = !m_shift;
        // The whole panel is repainted because every character label changes with the shift state.
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return;
    }
    // The keys reach the focus window through the ordinary input path, so the loop's
    // TranslateMessage makes the character from the key and the shift state.
    bool shift = m_shift && k.kind == KeyKind::Char;
    // Shift is held down around character keys only. Backspace, Enter and Space go out without it,
    // yet still use up the shift state below.
    if (shift) plat::win::InjectKeyDown(VK_SHIFT);
    plat::win::InjectKeyDown(k.vk);
    plat::win::InjectKeyUp(k.vk);
    if (shift) plat::win::InjectKeyUp(VK_SHIFT);
    if (m_shift) {  // shift holds for one key
        m_shift = false;
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
}

// Stylus on the panel: a key types when the stylus goes down on it and shows pressed until the
// stylus comes up; the panel captures the stylus meanwhile.
LRESULT InputPanel::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (msg) {
    case WM_LBUTTONDOWN:
    // The second tap of a quick pair can arrive as a double click, and it has to type as well.
    case WM_LBUTTONDBLCLK: {
        int k = HitTest(pt);
        if (k < 0) return 0;
        m_pressed = k;
        SetCapture(m_hwnd);
        RECT rc = KeyRect((size_t)k);
        InvalidateRect(m_hwnd, &rc, FALSE);
        PressKey((size_t)k);
        return 0;
    }
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        // For WM_CAPTURECHANGED lParam is the window gaining the capture; taking it again for this
        // same window must not end the press.
        if (m_pressed >= 0 && (msg == WM_LBUTTONUP || (HWND)lParam != m_hwnd)) {
            RECT rc = KeyRect((size_t)m_pressed);
            // Cleared before ReleaseCapture(), which sends WM_CAPTURECHANGED back into this
            // method; that nested call then finds nothing pressed.
            m_pressed = -1;
            InvalidateRect(m_hwnd, &rc, FALSE);
            if (msg == WM_LBUTTONUP && GetCapture() == m_hwnd) ReleaseCapture();
        }
        return 0;
    default:
        return ShellWindow::WndProc(msg, wParam, lParam);
    }
}

void InputPanel::PaintGlyph(HDC dc, const Key& key, const RECT& rc, COLORREF ink) const {
    int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    int a = ScaleY(4);  // arrow half-size
    HPEN pen = CreatePen(PS_SOLID, 1, ink);
    HBRUSH brush = CreateSolidBrush(ink);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The shift arrow is hollow while shift is off and filled while it is on.
    HGDIOBJ oldBrush = SelectObject(dc, key.kind == KeyKind::Shift && !m_shift ? GetStockObject(NULL_BRUSH) : brush);
    switch (key.kind) {
    case KeyKind::Shift: {  // an upward block arrow
        POINT p[] = {{cx, cy - a - 1}, {cx + a + 1, cy}, {cx + a / 2, cy}, {cx + a / 2, cy + a},
                     {cx - a / 2, cy + a}, {cx - a / 2, cy}, {cx - a - 1, cy}};
        Polygon(dc, p, 7);
        break;
    }
    case KeyKind::Backspace: {  // a left arrow with a shaft
        POINT head[] = {{cx - 2 * a, cy}, {cx - a, cy - a}, {cx - a, cy + a}};
        Polygon(dc, head, 3);
        FillSolid(dc, RECT{cx - a, cy - ScaleY(1), cx + 2 * a, cy + ScaleY(1) + 1}, ink);
        break;
    }
    case KeyKind::Enter: {  // a return arrow: down the right, then left
        POINT head[] = {{cx - 2 * a + 1, cy + a / 2}, {cx - a, cy - a / 2}, {cx - a, cy + 3 * a / 2}};
        Polygon(dc, head, 3);
        // The shaft is centred a/2 below the middle, level with the tip of the head, and the next
        // fill joins it to the upright on the right.
        FillSolid(dc, RECT{cx - a, cy + a / 2 - ScaleY(1), cx + a, cy + a / 2 + ScaleY(1) + 1}, ink);
        FillSolid(dc, RECT{cx + a - 2 * ScaleY(1) - 1, cy - a, cx + a, cy + a / 2 + ScaleY(1) + 1}, ink);
        break;
    }
    default:
        break;
    }
    // The old objects go back first, since a pen or brush must not be deleted while selected into
    // a DC.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void InputPanel::Paint(HDC dc, const RECT& client) {
    FillSolid(dc, client, kPanelFace);
    HFONT font = CreateShellFont(8, false);
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const Key& k = m_keys[i];
        RECT rc = KeyRect(i);
        // Leaving out the first column and row lets the panel colour show as a thin line between
        // keys.
        RECT face{rc.left + 1, rc.top + 1, rc.right, rc.bottom};
        bool down = (int)i == m_pressed || (k.kind == KeyKind::Shift && m_shift);
        COLORREF ink = down ? kPressedText : kBarText;
        OutlinedRect(dc, face, down ? kPressedFace : kKeyFace, kKeyLine);
        if (k.kind == KeyKind::Char)
            BandText(dc, face, std::u16string(1, m_shift ? k.shifted : k.normal), font, ink);
        else
            PaintGlyph(dc, k, face, ink);
    }
    DeleteObject(font);
}

void InputPanel::OnDestroyed() {
    if (Shell* s = Shell::Current()) s->PanelGone();
}

}  // namespace plat::shell
