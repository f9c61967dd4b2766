#include "shell/InputPanel.h"

#include "shell/Shell.h"
#include "shell/ShellMetrics.h"
#include "shell/ShellPaint.h"
#include "locale/winnls.h"
#include "win/host.h"

namespace plat::shell {

namespace {

constexpr int kRows = 4;
constexpr int kUnits = 24;

// The characters of a page, row by row, without and with Shift. Every page fits the same frame:
// row 0 has 10 keys, row 1 12, row 2 9 and row 3 up to 7.
struct PageChars {
    const char16_t* normal[kRows];
    const char16_t* shifted[kRows];
};

const PageChars kLetters = {
    {u"1234567890", u"qwertyuiop,.", u"asdfghjkl", u"zxcvbnm"},
    {u"!@#$%^&*()", u"QWERTYUIOP<>", u"ASDFGHJKL", u"ZXCVBNM"},
};

// Row 3 leaves one key free: the locale's key (LocaleKey).
const PageChars kSymbols = {
    {u"1234567890", u"-'/.,:;@&()!", u"?\"#%+=_*$", u"<>[]~\\"},
    {u"\u20AC\u00A3\u00A5\u00A2\u00A7\u00B0\u00B1\u00D7\u00F7\u00B5", u"_\"\\><|^{}[]\u00A1",
     u"\u00BF\u00AB\u00BB\u2030\u00B1~\u00AC\u00B7\u00A9", u"\u00AE\u2122\u00B6\u00A8\u00B4`"},
};

const PageChars kAccents = {
    {u"\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E6\u00E7\u00E8\u00E9",
     u"\u00EA\u00EB\u00EC\u00ED\u00EE\u00EF\u00F1\u00F2\u00F3\u00F4\u00F5\u00F6",
     u"\u00F8\u0153\u00DF\u00F9\u00FA\u00FB\u00FC\u00FD\u00FF", u"\u00F0\u00FE\u00A1\u00BF\u00AB\u00BB"},
    {u"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00C7\u00C8\u00C9",
     u"\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF\u00D1\u00D2\u00D3\u00D4\u00D5\u00D6",
     u"\u00D8\u0152\u00DF\u00D9\u00DA\u00DB\u00DC\u00DD\u0178", u"\u00D0\u00DE\u00A1\u00BF\u00AB\u00BB"},
};

const PageChars& CharsOf(InputPanel::Page page) {
    switch (page) {
    case InputPanel::Page::Symbols: return kSymbols;
    case InputPanel::Page::Accents: return kAccents;
    default: return kLetters;
    }
}

bool OnPage(const PageChars& chars, char16_t c) {
    for (int r = 0; r < kRows; ++r)
        for (const char16_t* row : {chars.normal[r], chars.shifted[r]})
            for (const char16_t* p = row; *p; ++p)
                if (*p == c) return true;
    return false;
}

// The first character of a locale item that shows: bidirectional marks and spaces are skipped
// (ar-SA's date separator is U+200F "/"). 0 when the item is empty or longer than one such
// character, as a currency like "kr" or "zł" is.
char16_t SingleShownChar(LCTYPE type) {
    WCHAR text[16] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 16) <= 1) return 0;
    char16_t shown = 0;
    for (const WCHAR* p = text; *p; ++p) {
        if (*p == u' ' || *p == 0x200E || *p == 0x200F || *p == 0x061C || *p == 0x00A0 || *p == 0x202F) continue;
        if (shown) return 0;
        shown = *p;
    }
    return shown;
}

// The character of the symbols page's free key: the user locale's date separator when no key of
// the page types it, else the locale's currency sign when it is one character the page lacks
// (₽, ₹, ₩), else none. The common separators ("/", ".", "-") are on the page already.
char16_t LocaleKey() {
    for (LCTYPE type : {LOCALE_SDATE, LOCALE_SCURRENCY}) {
        char16_t c = SingleShownChar(type);
        if (c && !OnPage(kSymbols, c)) return c;
    }
    return 0;
}

// Left edge of row r's first character key, in 24ths.
const int kRowStart[kRows] = {0, 0, 3, 6};

const char16_t kSymbolsLabel[] = u"123";
const char16_t kAccentsLabel[] = u"\u00E1\u00FC";

}  // namespace

// Layout, in 24ths of the width, four rows (letters shown):
//   1 2 3 4 5 6 7 8 9 0                 Backspace(4)
//   q w e r t y u i o p , .
//   Shift(3) a s d f g h j k l          Enter(3)
//   123(3) áü(3) z x c v b n m          Space(4)
// The other pages put their characters in the same places. Shift holds for one key on every page;
// a page key opens its page, which stays until the key is tapped again (back to the letters).
InputPanel::InputPanel() { ShowPage(Page::Letters); }

void InputPanel::ShowPage(Page page) {
    m_page = page;
    m_keys.clear();
    auto special = [this](KeyKind kind, UINT vk, int r, int unit, int span) {
        Key k;
        k.kind = kind;
        k.vk = vk;
        k.row = r;
        k.unit = unit;
        k.span = span;
        m_keys.push_back(k);
        return &m_keys.back();
    };
    const PageChars& chars = CharsOf(page);
    for (int r = 0; r < kRows; ++r) {
        const char16_t* normal = chars.normal[r];
        const char16_t* shifted = chars.shifted[r];
        for (int i = 0; normal[i]; ++i) {
            Key k;
            k.normal = normal[i];
            k.shifted = shifted[i] ? shifted[i] : normal[i];
            k.row = r;
            k.unit = kRowStart[r] + 2 * i;
            m_keys.push_back(k);
        }
    }
    if (page == Page::Symbols) {
        if (char16_t c = LocaleKey()) {
            Key k;
            k.normal = k.shifted = c;
            k.row = 3;
            k.unit = kRowStart[3] + 2 * 6;  // after the row's six characters
            m_keys.push_back(k);
        }
    }
    special(KeyKind::Backspace, VK_BACK, 0, 20, 4);
    special(KeyKind::Shift, VK_SHIFT, 2, 0, 3);
    special(KeyKind::Enter, VK_RETURN, 2, 21, 3);
    special(KeyKind::Page, 0, 3, 0, 3)->page = Page::Symbols;
    special(KeyKind::Page, 0, 3, 3, 3)->page = Page::Accents;
    special(KeyKind::Space, VK_SPACE, 3, 20, 4);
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
    case KeyKind::Page: return k.page == Page::Symbols ? kSymbolsLabel : kAccentsLabel;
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
    const Key k = m_keys[i];
    if (k.kind == KeyKind::Shift) {
        m_shift = !m_shift;
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return;
    }
    if (k.kind == KeyKind::Page) {
        ShowPage(m_page == k.page ? Page::Letters : k.page);
        // A page key under the stylus stays the pressed one: it is in the same place on every page.
        if (m_pressed == (int)i) {
            for (size_t j = 0; j < m_keys.size(); ++j)
                if (m_keys[j].kind == KeyKind::Page && m_keys[j].page == k.page) m_pressed = (int)j;
        }
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return;
    }
    // The keys reach the focus window through the ordinary input path, so the loop's
    // TranslateMessage makes the character from the key and the shift state. A character that no
    // key of the keyboard types goes as the character alone.
    UINT vk = k.vk;
    bool shift = false;
    if (k.kind == KeyKind::Char) {
        const WCHAR ch = m_shift ? k.shifted : k.normal;
        const SHORT scan = VkKeyScanW(ch);
        if (scan == -1) {
            plat::win::InjectChar(ch);
            vk = 0;
        } else {
            vk = (UINT)(scan & 0xFF);
            shift = (scan & 0x100) != 0;
        }
    }
    if (vk != 0) {
        if (shift) plat::win::InjectKeyDown(VK_SHIFT);
        plat::win::InjectKeyDown(vk);
        plat::win::InjectKeyUp(vk);
        if (shift) plat::win::InjectKeyUp(VK_SHIFT);
    }
    if (m_shift) {  // shift holds for one key
        m_shift = false;
        InvalidateRect(m_hwnd, nullptr, FALSE);
    }
}

bool InputPanel::LooksPressed(size_t i) const {
    const Key& k = m_keys[i];
    return (int)i == m_pressed || (k.kind == KeyKind::Shift && m_shift) || (k.kind == KeyKind::Page && k.page == m_page);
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
        RECT face{rc.left + 1, rc.top + 1, rc.right, rc.bottom};
        bool down = LooksPressed(i);
        COLORREF ink = down ? kPressedText : kBarText;
        OutlinedRect(dc, face, down ? kPressedFace : kKeyFace, kKeyLine);
        if (k.kind == KeyKind::Char || k.kind == KeyKind::Page)
            BandText(dc, face, KeyName(i), font, ink);
        else
            PaintGlyph(dc, k, face, ink);
    }
    DeleteObject(font);
}

void InputPanel::OnDestroyed() {
    if (Shell* s = Shell::Current()) s->PanelGone();
}

}  // namespace plat::shell
