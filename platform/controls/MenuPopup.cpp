// MenuPopup: the window of one open popup menu: entry layout, painting, hit testing and its tap targets.
#include "controls/MenuPopup.h"

#include <algorithm>

#include "controls/Menu.h"
#include "controls/MenuTracker.h"
#include "win/probe.h"

namespace plat::controls {
namespace {

// Draws one popup level and tells where its entries are; which entry is highlighted or chosen is
// decided by MenuTracker. Layout turns the menu's entries into one rectangle each, kept in m_items
// under the same index, and Paint, HitTest and the tap targets read those rectangles. The menu is
// held by handle and looked up again for each layout and paint, so one destroyed in the meantime
// gives an empty window. Relayout has to follow a change of the entries, or the rectangles no
// longer match them.
constexpr const char16_t* kClassName = u"#32768";

// Sizes at 96 DPI: the touch height of an entry, the separator, the check-mark column on the
// left, the text margin and the submenu-arrow column on the right.
int EntryHeight(HFONT font) { return std::max(ScaleToDpi(20), FontHeight(font) + ScaleToDpi(6)); }
int SeparatorHeight() { return ScaleToDpi(7); }
int CheckColumn() { return ScaleToDpi(16); }
int TextMargin() { return ScaleToDpi(6); }
int ArrowColumn() { return ScaleToDpi(14); }

void DrawCheckMark(HDC dc, const RECT& box, COLORREF color) {
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2, s = ScaleToDpi(3);
    HPEN pen = CreatePen(PS_SOLID, std::max(1, ScaleToDpi(2)), color);
    HGDIOBJ old = SelectObject(dc, pen);
    // At 96 DPI s is 3, so the points are (cx-3, cy), (cx-1, cy+3) and (cx+4, cy-3): a short
    // stroke down, then a longer one up.
    POINT pts[3] = {{cx - s, cy}, {cx - s / 2, cy + s}, {cx + s + 1, cy - s}};
    Polyline(dc, pts, 3);
    // A pen must be out of the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void MenuPopup::RegisterWindowClass() {
    Register(kClassName, CS_SAVEBITS);
    plat::win::ClassProbe ci;
    // The open menu is described by its own dump section; the window adds no line of its own.
    ci.dump = [](HWND, plat::win::DumpWriter&, int) {};
    ci.dumpChildren = false;
    ci.targets = [](HWND h, std::vector<plat::win::TextTarget>& out) {
        MenuPopup* popup = From(h);
        plat::controls::Menu* menu = popup ? plat::controls::Menu::FromHandle(popup->m_menu) : nullptr;
        if (!menu || !IsWindowVisible(h)) return;
        POINT origin = {0, 0};
        ClientToScreen(h, &origin);
        const auto& entries = menu->Entries();
        // Bounded by both lists, since the entries may have changed after the last layout.
        for (int i = 0; i < popup->ItemCount() && i < (int)entries.size(); ++i) {
            if (entries[(size_t)i].IsSeparator()) continue;
            RECT r = popup->ItemRect(i);
            OffsetRect(&r, origin.x, origin.y);
            out.push_back({entries[(size_t)i].text, r});
        }
    };
    plat::win::RegisterClassProbe(kClassName, ci);
}

MenuPopup* MenuPopup::Create(HWND owner, HMENU menu, HFONT font) {
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassName, nullptr, WS_POPUP, 0, 0, 0, 0, owner,
                                nullptr, nullptr, nullptr);
    MenuPopup* popup = From(hwnd);
    if (!popup) return nullptr;
    // Menu and font must be set before Layout, which measures one with the other. The window stays
    // hidden at size 0; the caller places it using Size().
    popup->m_menu = menu;
    popup->m_font = font;
    popup->Layout();
    return popup;
}

void MenuPopup::Layout() {
    m_items.clear();
    plat::controls::Menu* menu = plat::controls::Menu::FromHandle(m_menu);
    if (!menu) {
        // Without a menu there is room for the one-pixel border only.
        m_size = {2, 2};
        return;
    }
    HDC dc = GetDC(m_hwnd);
    HGDIOBJ old = SelectObject(dc, ControlFont(m_font));
    int widest = 0;
    bool anyPopup = false;
    int y = 1;
    for (const MenuEntry& e : menu->Entries()) {
        int height = e.IsSeparator() ? SeparatorHeight() : EntryHeight(ControlFont(m_font));
        // The right edge is filled in after the loop, when the widest text is known. Rows start at
        // 1 to leave the border free.
        m_items.push_back(RECT{1, y, 1, y + height});
        y += height;
        if (e.IsSeparator()) continue;
        RECT calc = {0, 0, 0, 0};
        DrawTextW(dc, e.text.c_str(), (int)e.text.size(), &calc, DT_SINGLELINE | DT_CALCRECT);
        widest = std::max(widest, (int)(calc.right - calc.left));
        anyPopup |= e.IsPopup();
    }
    SelectObject(dc, old);
    ReleaseDC(m_hwnd, dc);
    // At 96 DPI a widest text of 50 without submenus gives 16 + 50 + 6 + 6 = 78, and a window 80
    // wide with its border. One popup entry swaps the last margin for the arrow column in every
    // row: 86, so 88.
    int inner = CheckColumn() + widest + TextMargin() + (anyPopup ? ArrowColumn() : TextMargin());
    inner = std::max(inner, ScaleToDpi(48));
    for (RECT& r : m_items) r.right = 1 + inner;
    m_size = {inner + 2, y + 1};
}

void MenuPopup::Relayout() {
    Layout();
    // Keeps the highlight inside a menu that became shorter; an empty menu gives -1, no highlight.
    m_hot = std::min(m_hot, ItemCount() - 1);
    SetWindowPos(m_hwnd, nullptr, 0, 0, m_size.cx, m_size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void MenuPopup::SetHot(int index) {
    if (index == m_hot) return;
    // Only the rows losing and gaining the highlight are repainted. The range test matters because
    // either index may be -1.
    if (m_hot >= 0 && m_hot < ItemCount()) InvalidateRect(m_hwnd, &m_items[(size_t)m_hot], FALSE);
    m_hot = index;
    if (m_hot >= 0 && m_hot < ItemCount()) InvalidateRect(m_hwnd, &m_items[(size_t)m_hot], FALSE);
}

int MenuPopup::HitTest(POINT pt) const {
    // PtInRect leaves out the right and bottom edges, so two adjoining rows never claim the same
    // point.
    for (int i = 0; i < ItemCount(); ++i)
        if (PtInRect(&m_items[(size_t)i], pt)) return i;
    return -1;
}

void MenuPopup::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    const RECT& client = paint.Client();
    FillSolid(dc, client, GetSysColor(COLOR_MENU));
    FrameRect(dc, &client, (HBRUSH)GetStockObject(BLACK_BRUSH));
    plat::controls::Menu* menu = plat::controls::Menu::FromHandle(m_menu);
    if (menu) {
        ScopedFont font(dc, m_font);
        SetBkMode(dc, TRANSPARENT);
        const auto& entries = menu->Entries();
        for (int i = 0; i < ItemCount() && i < (int)entries.size(); ++i) {
            const MenuEntry& e = entries[(size_t)i];
            RECT r = m_items[(size_t)i];
            if (e.IsSeparator()) {
                int mid = (r.top + r.bottom) / 2;
                RECT line = {r.left + ScaleToDpi(2), mid, r.right - ScaleToDpi(2), mid + 1};
                FillSolid(dc, line, GetSysColor(COLOR_BTNSHADOW));
                continue;
            }
            bool hot = i == m_hot;
            bool grayed = (e.state & MF_GRAYED) != 0;
            if (hot) FillSolid(dc, r, GetSysColor(COLOR_HIGHLIGHT));
            // Gray wins over the highlight: a grayed entry under the stylus gets the highlight
            // background but keeps its gray text.
            COLORREF text = grayed ? GetSysColor(COLOR_GRAYTEXT)
                            : hot  ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                   : GetSysColor(COLOR_MENUTEXT);
            SetTextColor(dc, text);
            if (e.state & MF_CHECKED) {
                RECT box = {r.left, r.top, r.left + CheckColumn(), r.bottom};
                DrawCheckMark(dc, box, text);
            }
            RECT tr = {r.left + CheckColumn(), r.top, r.right - TextMargin(), r.bottom};
            DrawTextW(dc, e.text.c_str(), (int)e.text.size(), &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
            if (e.IsPopup()) {
                RECT arrow = {r.right - ArrowColumn(), r.top, r.right, r.bottom};
                DrawArrow(dc, arrow, Arrow::Right, text);
            }
        }
    }
}

LRESULT MenuPopup::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // Paint fills the whole client area, so erasing first would only add flicker.
            return 1;
        case WM_MOUSEACTIVATE:
            // A tap on the menu must not take activation away from the owner.
            return MA_NOACTIVATE;
        case WM_CANCELMODE:
            MenuTracker::Cancel();
            return 0;
        default:
            return DefWindowProcW(m_hwnd, msg, wParam, lParam);
    }
}

}  // namespace plat::controls
