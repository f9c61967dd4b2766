// StaticControl: texts and icons of dialogs (SS_LEFT / SS_CENTER / SS_RIGHT / SS_ICON, SS_NOPREFIX).
#include "controls/StaticControl.h"

#include <cstring>
#include <vector>

#include "win/probe.h"

namespace plat::controls {

// The window itself holds the only copy of the text, so painting, the dump and the tap target all
// read whatever WM_SETTEXT stored last.
std::u16string StaticControl::Text() const { return WindowText(m_hwnd); }

// Each case returns its own answer. Only WM_SETTEXT and messages without a case reach
// DefWindowProcW.
LRESULT StaticControl::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        // An icon static names its icon by ordinal (0xFFFF, id) or by a resource name.
        if ((cs->style & SS_TYPEMASK) == SS_ICON && cs->lpszName && cs->lpszName[0]) {
            // An ordinal sits in the second character: 0xFFFF, 5 becomes MAKEINTRESOURCE(5). Any
            // other first character means the whole string is the resource name.
            LPCWSTR name = cs->lpszName[0] == 0xFFFF ? MAKEINTRESOURCE(cs->lpszName[1]) : cs->lpszName;
            m_icon = LoadIconW(cs->hInstance ? cs->hInstance : GetModuleHandleW(nullptr), name);
            SetWindowTextW(m_hwnd, u"");
        }
        return 0;
    }
    case WM_SETFONT:
    case WM_GETFONT:
        return FontMessage(msg, wp, lp, TRUE);
    case STM_SETICON: {
        // The previous icon goes back to the sender and is not destroyed here. A null wp leaves
        // the control without an icon, and Paint then draws only the background.
        HICON old = m_icon;
        m_icon = reinterpret_cast<HICON>(wp);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(m_icon);
    case WM_SETTEXT: {
        // The default procedure must store the text before the repaint is requested, because Paint
        // fetches it from the window.
        LRESULT r = DefWindowProcW(m_hwnd, msg, wp, lp);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return r;
    }
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
        // Without SS_NOTIFY the tap is swallowed silently, so the parent hears of it only when it
        // asked for that style.
        if (GetWindowLongW(m_hwnd, GWL_STYLE) & SS_NOTIFY) NotifyCommand(STN_CLICKED);
        return 0;
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

void StaticControl::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    RECT rc = paint.Client();
    // The parent may choose the colours (WM_CTLCOLORSTATIC); the window colours otherwise.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    // The default colours are set before this call so that the parent's handler can override them
    // on the same DC. A null brush means it supplied none.
    HBRUSH brush = ParentColorBrush(m_hwnd, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &rc, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    DWORD style = (DWORD)GetWindowLongW(m_hwnd, GWL_STYLE);
    DWORD type = style & SS_TYPEMASK;
    if (type == SS_ICON) {
        if (m_icon) DrawIconInRect(dc, m_icon, rc);
    } else {
        ScopedFont font(dc, m_font);
        SetBkMode(dc, TRANSPARENT);
        UINT fmt = DT_WORDBREAK | DT_EXPANDTABS;
        // Left and centred texts keep word wrapping, but the two unwrapped types replace the flags
        // altogether and so lose tab expansion too.
        if (type == SS_CENTER) fmt |= DT_CENTER;
        else if (type == SS_RIGHT) fmt |= DT_RIGHT;
        else if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) fmt = DT_SINGLELINE;
        if (style & SS_NOPREFIX) fmt |= DT_NOPREFIX;
        // DrawTextW centres vertically only in single-line mode, so word breaking has to give way
        // here.
        if (style & SS_CENTERIMAGE) fmt = (fmt & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
        // This comes after the parent's colour choice, so a disabled text is gray whatever the
        // parent selected.
        if (style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        std::u16string text = Text();
        DrawTextW(dc, text.c_str(), (int)text.size(), &rc, fmt);
    }
}

// The class and its probe are registered under the same name, so that dumps and tap targets find
// these windows. Both lambdas cope with a handle for which From returns null.
void StaticControl::RegisterWindowClass() {
    Register(u"Static", 0);
    plat::win::ClassProbe ci;
    ci.dump = [](HWND h, plat::win::DumpWriter& out, int indent) {
        StaticControl* s = From(h);
        std::string line = DumpHead("static", h);
        if (s && s->Icon())
            line += " icon=yes";
        else
            line += " text=" + plat::win::Quote(s ? s->Text() : std::u16string());
        out.Line(indent, line);
    };
    ci.targets = [](HWND h, std::vector<plat::win::TextTarget>& out) {
        StaticControl* s = From(h);
        if (!s || !IsWindowVisible(h)) return;
        std::u16string text = s->Text();
        // A static with no text offers nothing to tap by name, so it adds no target.
        if (!text.empty()) out.push_back({text, plat::win::ScreenRectOf(h)});
    };
    plat::win::RegisterClassProbe(u"Static", ci);
}

// ---------------------------------------------------------------------------------------------
// Icons: a group resource (RT_GROUP_ICON) lists images (RT_ICON), each a DIB with its AND mask.
// ---------------------------------------------------------------------------------------------

namespace {

template <class T>
T Read(const BYTE* p) {
    // Resource bytes need not be aligned for T, so the value is copied out instead of being read
    // through a cast pointer.
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// Colour of pixel (x, y) of a DIB image (bottom-up rows), or false when it is transparent.
bool IconPixel(const BYTE* dib, size_t size, int x, int y, COLORREF* out) {
    int w = Read<LONG>(dib + 4);
    int h2 = Read<LONG>(dib + 8);  // colour rows + mask rows
    // The stored height counts both the colour and the mask rows: 64 means an image 32 pixels
    // high.
    int h = h2 / 2;
    int bpp = Read<WORD>(dib + 14);
    DWORD hdr = Read<DWORD>(dib);
    DWORD used = Read<DWORD>(dib + 32);
    // A used count of zero stands for the full palette, such as 16 entries at 4 bits. Deeper
    // images are read without a palette.
    int colors = bpp <= 8 ? (used ? (int)used : 1 << bpp) : 0;
    const BYTE* palette = dib + hdr;
    const BYTE* bits = palette + colors * 4;
    // Rows are padded to 4 bytes. A 20-pixel row at 4 bits is 80 bits, rounded up to 96, or 12
    // bytes; its mask row takes 4.
    size_t xorStride = (size_t)(((w * bpp + 31) / 32) * 4);
    size_t andStride = (size_t)(((w + 31) / 32) * 4);
    const BYTE* mask = bits + xorStride * (size_t)h;
    // An image whose planes run past the resource counts as transparent at every pixel, so nothing
    // is drawn from it.
    if ((size_t)(mask - dib) + andStride * (size_t)h > size) return false;
    // Rows are stored bottom first: with h = 32, y = 0 reads row 31.
    int row = h - 1 - y;
    if (mask[andStride * (size_t)row + (size_t)(x / 8)] & (0x80 >> (x % 8))) return false;
    const BYTE* line = bits + xorStride * (size_t)row;
    if (bpp == 24 || bpp == 32) {
        const BYTE* px = line + (size_t)x * (size_t)(bpp / 8);
        *out = RGB(px[2], px[1], px[0]);
        return true;
    }
    // The leftmost pixel is in the high bits: at 4 bits, x = 0 takes the upper nibble and x = 1
    // the lower.
    int index = bpp == 8 ? line[x] : bpp == 4 ? (line[x / 2] >> ((x & 1) ? 0 : 4)) & 15
                                               : (line[x / 8] >> (7 - x % 8)) & 1;
    const BYTE* c = palette + index * 4;
    *out = RGB(c[2], c[1], c[0]);
    return true;
}

}  // namespace

BOOL DrawIconInRect(HDC hdc, HICON hIcon, const RECT& rc) {
    HRSRC group = reinterpret_cast<HRSRC>(hIcon);
    HMODULE mod = GetModuleHandleW(nullptr);
    const BYTE* dir = static_cast<const BYTE*>(LockResource(LoadResource(mod, group)));
    DWORD dirSize = SizeofResource(mod, group);
    if (!dir || dirSize < 6) return FALSE;
    int want = rc.right - rc.left;
    int count = Read<WORD>(dir + 4);
    int best = -1, bestScore = 0;
    // Entries follow the 6-byte header at 14 bytes each, and the loop also stops where the
    // resource ends, whatever count claims.
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= (int)dirSize; ++i) {
        const BYTE* e = dir + 6 + 14 * i;
        // The width is one byte, so 256 is stored as 0.
        int size = e[0] ? e[0] : 256;
        int bpp = Read<WORD>(e + 6);
        // For want = 32, a 32-pixel image at 8 bits scores 8 and a 48-pixel one at 32 bits scores
        // -992. Equal scores keep the earlier entry.
        int score = -abs(size - want) * 64 + bpp;  // nearest size first, then the deepest colour
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best < 0) return FALSE;
    WORD id = Read<WORD>(dir + 6 + 14 * best + 12);
    HRSRC img = FindResourceW(mod, MAKEINTRESOURCE(id), RT_ICON);
    const BYTE* dib = img ? static_cast<const BYTE*>(LockResource(LoadResource(mod, img))) : nullptr;
    DWORD dibSize = img ? SizeofResource(mod, img) : 0;
    if (!dib || dibSize < 40) return FALSE;
    int w = Read<LONG>(dib + 4), h = Read<LONG>(dib + 8) / 2;
    if (w <= 0 || h <= 0) return FALSE;
    int dw = want, dh = rc.bottom - rc.top;
    int side = dw < dh ? dw : dh;
    // A 32-pixel image in a 48-pixel square stays at 32 with a margin of 8. From 64 upward it is
    // enlarged, and below 32 it is reduced.
    if (side > w && side < 2 * w) side = w;  // no blurry in-between sizes: draw at the image's size
    int ox = rc.left + (dw - side) / 2, oy = rc.top + (dh - side) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            COLORREF c;
            // Nearest-pixel sampling: since x < side, x * w / side stays below w. Transparent
            // pixels are skipped, which leaves the background already painted.
            if (IconPixel(dib, dibSize, x * w / side, y * h / side, &c)) SetPixel(hdc, ox + x, oy + y, c);
        }
    return TRUE;
}

}  // namespace plat::controls
