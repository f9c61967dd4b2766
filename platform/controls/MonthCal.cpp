// The month calendar: layout, painting, navigation, selection and its notifications.
#include "controls/MonthCal.h"

#include <algorithm>

#include "controls/commctrl.h"
#include "locale/LocaleSelect.h"
#include "locale/winnls.h"

namespace plat::controls {

namespace {

// First day of the week of the user locale, 0 = Sunday (the locale answers 0 = Monday).
int LocaleFirstDayOfWeek() {
    // The buffer holds the single digit the locale answers with and its terminator, with room to
    // spare.
    WCHAR buf[8];
    // GetLocaleInfoW counts the terminator, so a result above 1 means at least one character
    // arrived. Answer '6' (Sunday) gives (6 + 1) % 7 = 0 and '0' (Monday) gives 1. A failed call
    // or another character falls through to Sunday.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, buf, 8) > 1 && buf[0] >= u'0' && buf[0] <= u'6')
        return (buf[0] - u'0' + 1) % 7;
    return 0;
}

std::u16string ShortDatePicture() {
    WCHAR buf[128];
    int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, buf, 128);
    // n includes the terminator, which must not become part of the string. A failed call (0) or an
    // empty picture (1) takes the fixed picture instead.
    return n > 1 ? std::u16string(buf, (size_t)n - 1) : std::u16string(u"M/d/yyyy");
}

std::u16string YearMonthPicture() {
    WCHAR buf[128];
    int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SYEARMONTH, buf, 128);
    return n > 1 ? std::u16string(buf, (size_t)n - 1) : std::u16string(u"MMMM yyyy");
}

// Copies only the calendar date into a zeroed record, so the caller's time and day of the week are
// dropped. The result can still be an impossible date; code that takes dates from outside checks
// it with IsValidSystemTime.
SYSTEMTIME DateOnly(const SYSTEMTIME& st) {
    SYSTEMTIME d{};
    d.wYear = st.wYear;
    d.wMonth = st.wMonth;
    d.wDay = st.wDay;
    NormalizeSystemTime(&d);
    return d;
}

// Compares the three date fields alone, so a difference in wDayOfWeek or the time does not count
// as another date.
bool SameDate(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

std::u16string Digits(int v) {
    std::string s = std::to_string(v);
    // The characters are ASCII, so widening them one by one gives correct UTF-16.
    return std::u16string(s.begin(), s.end());
}

// A bold copy of a font for the title; deleted by the caller.
HFONT BoldOf(HFONT font) {
    LOGFONTW lf{};
    // On failure the caller gets null, and OnPaint then draws the title in the ordinary font.
    if (!GetObjectW(ControlFont(font), sizeof lf, &lf)) return nullptr;
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&lf);
}

}  // namespace

LRESULT MonthCal::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        // The popup style decides the role for the window's whole life. Only then is
        // lpCreateParams read, as the window to notify.
        m_popup = cs && (cs->style & WS_POPUP);
        if (m_popup) m_notify = static_cast<HWND>(cs->lpCreateParams);
        SYSTEMTIME now;
        GetLocalTime(&now);
        m_today = DateOnly(now);
        // The selection has to be set before ShowMonth below, which opens the view on its month.
        m_sel = m_today;
        m_names = LoadUserLocaleNames();
        m_firstDow = LocaleFirstDayOfWeek();
        ShowMonth(m_sel.wYear, m_sel.wMonth);
        return 0;
    }
    case WM_DESTROY:
        // Cleared before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED to this
        // window, and that handler would otherwise send kMsgClose during destruction.
        m_notify = nullptr;
        if (GetCapture() == m_hwnd) ReleaseCapture();
        return 0;
    case WM_MOUSEACTIVATE:
        // Refusing activation leaves the active window as it was while the drop-down is tapped.
        return m_popup ? MA_NOACTIVATE : DefWindowProcW(m_hwnd, msg, wp, lp);
    case WM_GETDLGCODE:
        // Without this answer a dialog would use the arrow keys to move between its controls and
        // OnKeyDown would not see them.
        return DLGC_WANTARROWS;
    case WM_SETFONT:
    case WM_GETFONT:
        return FontMessage(msg, wp, lp);
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        // Nonzero reports the background as erased. OnPaint fills the whole client area itself, so
        // erasing here would only add flicker.
        return 1;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair can arrive as a double click. Handling it as a press lets
    // rapid taps on an arrow move one step each.
    case WM_LBUTTONDBLCLK:
        OnButtonDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    case WM_CAPTURECHANGED:
        // A drop-down that loses the stylus closes.
        if (m_popup && m_notify && reinterpret_cast<HWND>(lp) != m_hwnd) {
            // lp is the window gaining the capture. The target is copied and m_notify cleared
            // before the send, so a nested capture change cannot send kMsgClose twice. Notify has
            // no target from then on.
            HWND notify = m_notify;
            m_notify = nullptr;
            SendMessageW(notify, kMsgClose, 0, 0);
        }
        return 0;
    case WM_KEYDOWN:
        OnKeyDown((UINT)wp);
        return 0;

    case MCM_GETCURSEL:
        if (!lp) return FALSE;
        *reinterpret_cast<SYSTEMTIME*>(lp) = m_sel;
        return TRUE;
    case MCM_SETCURSEL: {
        auto* st = reinterpret_cast<SYSTEMTIME*>(lp);
        if (!st) return FALSE;
        // The date is checked before any member changes, so a refused call leaves the selection
        // alone. Unlike Select, this path sends no notification and does not leave the months
        // view.
        SYSTEMTIME d = DateOnly(*st);
        if (!IsValidSystemTime(d)) return FALSE;
        m_sel = d;
        ShowMonth(d.wYear, d.wMonth);
        return TRUE;
    }
    case MCM_SETTODAY: {
        SYSTEMTIME now;
        // A null lp means today by the local clock. An invalid date keeps the earlier m_today,
        // though the window is still repainted.
        if (lp) now = *reinterpret_cast<SYSTEMTIME*>(lp);
        else GetLocalTime(&now);
        SYSTEMTIME d = DateOnly(now);
        if (IsValidSystemTime(d)) m_today = d;
        Invalidate();
        return 0;
    }
    case MCM_GETTODAY:
        if (!lp) return FALSE;
        *reinterpret_cast<SYSTEMTIME*>(lp) = m_today;
        return TRUE;
    case MCM_SETFIRSTDAYOFWEEK: {
        // Days are counted from Monday (0) to Sunday (6) in these messages; -1 is the locale's.
        LRESULT prev = MAKELONG((m_firstDow + 6) % 7, 0);
        int day = (int)lp;
        // Converts to the 0 = Sunday count of m_firstDow: 6 (Sunday) becomes 0 and 0 (Monday)
        // becomes 1. Any value outside 0 to 6 is treated like -1. The old value was taken above,
        // before this overwrites it.
        m_firstDow = day < 0 || day > 6 ? LocaleFirstDayOfWeek() : (day + 1) % 7;
        Invalidate();
        return prev;
    }
    case MCM_GETFIRSTDAYOFWEEK:
        // Adding 6 modulo 7 reverses the conversion: a stored 0 (Sunday) is reported as 6 and a
        // stored 1 (Monday) as 0.
        return MAKELONG((m_firstDow + 6) % 7, 0);
    case MCM_GETMINREQRECT: {
        if (!lp) return FALSE;
        SIZE sz = MinSize();
        *reinterpret_cast<RECT*>(lp) = RECT{0, 0, sz.cx, sz.cy};
        return TRUE;
    }
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------

SIZE MonthCal::MinSize() const {
    // These row heights are worked out again in ComputeLayout with the same offsets. A change in
    // one place must be made in the other, or the rows no longer fit the reported size.
    int line = FontHeight(m_font);
    HDC dc = GetDC(m_hwnd);
    int digits;
    {
        // The inner block ends ScopedFont before the device context is released.
        ScopedFont f(dc, m_font);
        digits = TextWidth(dc, u"30");
    }
    ReleaseDC(m_hwnd, dc);
    // With digits 14 wide and ScaleToDpi leaving its values unchanged, the cell is max(22, 24) =
    // 24 wide and the calendar 7 * 24 + 2 * 4 = 176.
    int cellW = std::max(ScaleToDpi(22), digits + ScaleToDpi(10));
    int cellH = line + ScaleToDpi(5);
    int margin = ScaleToDpi(4);
    int titleH = line + ScaleToDpi(10);
    int namesH = line + ScaleToDpi(4);
    int todayH = line + ScaleToDpi(8);
    // There is a margin on both sides but only one vertically, under the today line.
    return SIZE{7 * cellW + 2 * margin, titleH + namesH + 6 * cellH + todayH + margin};
}

MonthCal::Layout MonthCal::ComputeLayout() const {
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    SIZE min = MinSize();
    int line = FontHeight(m_font);
    int margin = ScaleToDpi(4);
    Layout l;
    // Undoes the width sum of MinSize. The division is exact, because what remains after the two
    // margins is seven cells.
    l.cellW = (min.cx - 2 * margin) / 7;
    l.cellH = line + ScaleToDpi(5);
    int titleH = line + ScaleToDpi(10);
    int namesH = line + ScaleToDpi(4);
    int todayH = line + ScaleToDpi(8);
    // The calendar is centred when the window is larger than it needs.
    int left = rc.left + std::max(0, (int)(rc.right - rc.left) - (int)min.cx) / 2 + margin;
    // For a client 240 wide and a minimum of 176, left is 64 / 2 + 4 = 36 and right is 36 + 7 * 24
    // = 204. A window that is too narrow starts at the margin and is cut off on the right.
    int right = left + 7 * l.cellW;
    int top = rc.top;
    l.title = RECT{left, top, right, top + titleH};
    int btn = std::min(titleH, l.cellW + ScaleToDpi(2));
    l.prev = RECT{left, top + ScaleToDpi(2), left + btn, top + titleH - ScaleToDpi(2)};
    l.next = RECT{right - btn, l.prev.top, right, l.prev.bottom};
    // top runs down the window, so each band starts exactly where the one before it ends.
    top += titleH;
    l.names = RECT{left, top, right, top + namesH};
    top += namesH;
    l.grid = RECT{left, top, right, top + 6 * l.cellH};
    top += 6 * l.cellH;
    l.today = RECT{left, top, right, top + todayH};
    return l;
}

// Cells are numbered 0 to 41 row by row, so cell 16 is row 2, column 2. OnButtonDown does the
// reverse with row * 7 + col.
RECT MonthCal::CellRect(const Layout& l, int cell) const {
    int row = cell / 7, col = cell % 7;
    int x = l.grid.left + col * l.cellW, y = l.grid.top + row * l.cellH;
    return RECT{x, y, x + l.cellW, y + l.cellH};
}

RECT MonthCal::MonthRect(const Layout& l, int m) const {
    // Months view: three columns, four rows over the names row and the grid.
    int w = (l.grid.right - l.grid.left) / 3;
    // The height runs from the top of the names row, which is not drawn in this view. Month 8
    // falls in column 1, row 2. Pixels left over by the integer divisions belong to no month.
    int h = (l.grid.bottom - l.names.top) / 4;
    int col = (m - 1) % 3, row = (m - 1) / 3;
    int x = l.grid.left + col * w, y = l.names.top + row * h;
    return RECT{x, y, x + w, y + h};
}

std::u16string MonthCal::TitleText() const {
    if (m_monthsView) return Digits(m_year);
    // The month named on its own (the nominative, "декабрь"), then the year; languages that put
    // the year first write the heading by their year-month picture ("1899年12月").
    std::vector<DtToken> picture = ParseDatePicture(YearMonthPicture());
    // Other tokens are skipped: only whether the year or the month comes first matters.
    auto first = std::find_if(picture.begin(), picture.end(), [](const DtToken& t) {
        return t.kind == DtField::Year || t.kind == DtField::Month;
    });
    SYSTEMTIME st{};
    st.wYear = (WORD)m_year;
    st.wMonth = (WORD)m_month;
    // The picture is formatted from a full date, so the day is set to one that exists in every
    // month.
    st.wDay = 1;
    if (first != picture.end() && first->kind == DtField::Year) return FormatPicture(picture, st, m_names);
    return m_names.month[m_month - 1] + u" " + Digits(m_year);
}

std::u16string MonthCal::TodayText() const {
    // The locale's own word: "Today:" in English, "Heute:" in German.
    return std::u16string(plat::locale::TodayWord()) + u": " +
           FormatPicture(ParseDatePicture(ShortDatePicture()), m_today, m_names);
}

void MonthCal::AddTargets(std::vector<plat::win::TextTarget>& out) const {
    // The rectangles and texts come from the same helpers as in OnPaint, so the targets match what
    // is drawn.
    Layout l = ComputeLayout();
    POINT o{0, 0};
    ClientToScreen(m_hwnd, &o);
    auto add = [&](std::u16string text, RECT r) {
        OffsetRect(&r, o.x, o.y);
        out.push_back(plat::win::TextTarget{std::move(text), r});
    };
    add(u"<", l.prev);
    add(u">", l.next);
    add(TitleText(), RECT{l.prev.right, l.title.top, l.next.left, l.title.bottom});
    if (m_monthsView) {
        for (int m = 1; m <= 12; ++m) add(m_names.abbrevMonth[m - 1], MonthRect(l, m));
        // The months cover the names row and the grid, and OnPaint draws no today line in this
        // view, so neither days nor that line are added.
        return;
    }
    MonthGrid g = MakeMonthGrid(m_year, m_month, m_firstDow);
    // Only days of the shown month are listed. The gray neighbouring days would add a second
    // target with the same number.
    for (int d = 1; d <= DaysInMonth(m_year, m_month); ++d) add(Digits(d), CellRect(l, g.CellOf(d)));
    add(TodayText(), l.today);
}

// ---------------------------------------------------------------------------------------------
// Selection and navigation
// ---------------------------------------------------------------------------------------------

void MonthCal::ShowMonth(int year, int month) {
    // An out-of-range year leaves the view where it is, which is how browsing stops at either end.
    // The month is not checked, so callers must pass 1 to 12.
    if (year < kMinYear || year > kMaxYear) return;
    m_year = year;
    m_month = month;
    Invalidate();
}

void MonthCal::Notify(UINT code) {
    HWND target = m_popup ? m_notify : GetParent(m_hwnd);
    // The receiver of one notification may destroy the calendar before the next is sent, as Select
    // can send two in a row; hence the check on every call.
    if (!target || Destroyed()) return;
    NMSELCHANGE ns{};
    ns.nmhdr.hwndFrom = m_hwnd;
    ns.nmhdr.idFrom = (UINT_PTR)GetDlgCtrlID(m_hwnd);
    ns.nmhdr.code = code;
    ns.stSelStart = m_sel;
    // One day is selected at a time, so both ends of the range are the same date.
    ns.stSelEnd = m_sel;
    SendMessageW(target, WM_NOTIFY, ns.nmhdr.idFrom, reinterpret_cast<LPARAM>(&ns));
}

void MonthCal::Select(const SYSTEMTIME& st, bool select) {
    SYSTEMTIME d = DateOnly(st);
    if (!IsValidSystemTime(d)) return;
    // Has to be worked out before m_sel is overwritten. An invalid date has already returned, with
    // no change and no notification.
    bool changed = !SameDate(d, m_sel);
    m_sel = d;
    m_monthsView = false;
    ShowMonth(d.wYear, d.wMonth);
    // The members and the view are up to date before anything is sent, so a receiver that asks for
    // the selection gets the new date.
    if (changed) Notify(MCN_SELCHANGE);
    if (select) Notify(MCN_SELECT);
}

void MonthCal::MoveSelection(int days) {
    int y, m, d;
    // Going through a day number carries over month and year ends: 1 March 2005 with -1 becomes 28
    // February 2005.
    DateFromDayNumber(DayNumber(m_sel.wYear, m_sel.wMonth, m_sel.wDay) + days, &y, &m, &d);
    SYSTEMTIME st{};
    st.wYear = (WORD)y;
    st.wMonth = (WORD)m;
    st.wDay = (WORD)d;
    Select(st, false);
}

void MonthCal::MoveMonths(int delta) {
    // Counts months from year 0 so that the year carries. December 2005 plus 1 is 2005 * 12 + 11 +
    // 1 = 24072, giving 2006 and month 1. The selection is not moved.
    int index = m_year * 12 + (m_month - 1) + delta;
    ShowMonth(index / 12, index % 12 + 1);
}

void MonthCal::OnButtonDown(POINT p) {
    // Comes before the hit tests, since a drop-down holding the capture also receives presses that
    // fall outside its client area.
    if (m_popup && m_notify && PopupTapOutside(m_hwnd, m_notify, p, kMsgClose)) return;
    Layout l = ComputeLayout();
    if (PtInRect(&l.prev, p)) {
        MoveMonths(m_monthsView ? -12 : -1);
        return;
    }
    if (PtInRect(&l.next, p)) {
        MoveMonths(m_monthsView ? 12 : 1);
        return;
    }
    // The arrows lie inside the title band, so they must be tested before it; otherwise a tap on
    // them would switch the view.
    if (PtInRect(&l.title, p)) {
        m_monthsView = !m_monthsView;
        Invalidate();
        return;
    }
    if (m_monthsView) {
        for (int m = 1; m <= 12; ++m) {
            RECT r = MonthRect(l, m);
            if (PtInRect(&r, p)) {
                m_monthsView = false;
                // Choosing a month changes only the view; the selection stays and nothing is sent.
                ShowMonth(m_year, m);
                return;
            }
        }
        return;
    }
    if (PtInRect(&l.grid, p)) {
        // PtInRect leaves out the right and bottom edges, so col stays within 0 to 6 and row
        // within 0 to 5. With cells 24 wide, an offset of 50 is column 2. The max calls prevent a
        // division by zero.
        int col = (p.x - l.grid.left) / std::max(1, l.cellW), row = (p.y - l.grid.top) / std::max(1, l.cellH);
        int y, m, d;
        // A gray cell yields a date of the neighbouring month, and Select then turns the view to
        // that month.
        MakeMonthGrid(m_year, m_month, m_firstDow).CellDate(row * 7 + col, &y, &m, &d);
        SYSTEMTIME st{};
        st.wYear = (WORD)y;
        st.wMonth = (WORD)m;
        st.wDay = (WORD)d;
        Select(st, true);
        return;
    }
    if (PtInRect(&l.today, p)) Select(m_today, true);
}

void MonthCal::OnKeyDown(UINT vk) {
    switch (vk) {
    case VK_LEFT: MoveSelection(-1); break;
    case VK_RIGHT: MoveSelection(1); break;
    case VK_UP: MoveSelection(-7); break;
    case VK_DOWN: MoveSelection(7); break;
    case VK_PRIOR:
    case VK_NEXT: {
        // The same day a month earlier or later, clamped to that month's length.
        SYSTEMTIME st = m_sel;
        StepField(&st, DtField::Month, vk == VK_PRIOR ? -1 : 1);
        // The year is stepped separately when the month passes the turn of the year: PageUp from
        // 15 January 2005 gives December, then 2004. The tests read m_sel because the month in st
        // has already changed.
        if (vk == VK_PRIOR && m_sel.wMonth == 1) StepField(&st, DtField::Year, -1);
        if (vk == VK_NEXT && m_sel.wMonth == 12) StepField(&st, DtField::Year, 1);
        Select(st, false);
        break;
    }
    case VK_RETURN: Notify(MCN_SELECT); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------

void MonthCal::OnPaint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    RECT rc = paint.Client();
    FillSolid(dc, rc, GetSysColor(COLOR_WINDOW));
    Layout l = ComputeLayout();
    ScopedFont font(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    const UINT center = DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX;

    // Title band with the arrows.
    FillSolid(dc, l.title, GetSysColor(COLOR_BTNFACE));
    DrawArrow(dc, l.prev, Arrow::Left, GetSysColor(COLOR_BTNTEXT));
    DrawArrow(dc, l.next, Arrow::Right, GetSysColor(COLOR_BTNTEXT));
    std::u16string title = TitleText();
    RECT tr{l.prev.right, l.title.top, l.next.left, l.title.bottom};
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    HFONT bold = BoldOf(m_font);
    HGDIOBJ old = bold ? SelectObject(dc, bold) : nullptr;
    DrawTextW(dc, title.c_str(), (int)title.size(), &tr, center);
    if (bold) {
        // The bold font must be out of the device context before it is deleted. This also brings
        // back m_font for the rest of the drawing.
        SelectObject(dc, old);
        DeleteObject(bold);
    }

    COLORREF text = GetSysColor(COLOR_WINDOWTEXT), gray = GetSysColor(COLOR_GRAYTEXT);
    if (m_monthsView) {
        for (int m = 1; m <= 12; ++m) {
            RECT r = MonthRect(l, m);
            // Marks the shown month, which after browsing need not be the month of the selection.
            bool hl = m == m_month;
            if (hl) {
                RECT f = r;
                InflateRect(&f, -ScaleToDpi(2), -ScaleToDpi(2));
                FillSolid(dc, f, GetSysColor(COLOR_HIGHLIGHT));
            }
            SetTextColor(dc, hl ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
            const std::u16string& name = m_names.abbrevMonth[m - 1];
            DrawTextW(dc, name.c_str(), (int)name.size(), &r, center);
        }
        return;
    }

    // Day-name initials and the line under them.
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    for (int c = 0; c < 7; ++c) {
        // The names are indexed from Sunday. With a Monday start (1), the last column is (1 + 6) %
        // 7 = 0, Sunday.
        int dow = (m_firstDow + c) % 7;
        std::u16string initial = m_names.abbrevDay[dow].substr(0, 1);
        RECT r{l.names.left + c * l.cellW, l.names.top, l.names.left + (c + 1) * l.cellW, l.names.bottom};
        DrawTextW(dc, initial.c_str(), (int)initial.size(), &r, center);
    }
    FillSolid(dc, RECT{l.names.left, l.names.bottom - 1, l.names.right, l.names.bottom}, gray);

    // Six weeks of days.
    MonthGrid g = MakeMonthGrid(m_year, m_month, m_firstDow);
    for (int cell = 0; cell < 42; ++cell) {
        int y, m, d;
        g.CellDate(cell, &y, &m, &d);
        RECT r = CellRect(l, cell);
        // The month alone is enough: six weeks reach only into the adjacent months, never the same
        // month of another year.
        bool inMonth = m == m_month;
        bool sel = y == m_sel.wYear && m == m_sel.wMonth && d == m_sel.wDay;
        bool today = y == m_today.wYear && m == m_today.wMonth && d == m_today.wDay;
        COLORREF color = inMonth ? text : gray;
        RECT box = r;
        InflateRect(&box, -ScaleToDpi(1), -ScaleToDpi(1));
        if (sel) {
            FillSolid(dc, box, GetSysColor(COLOR_HIGHLIGHT));
            color = GetSysColor(COLOR_HIGHLIGHTTEXT);
        }
        // Drawn after the highlight, so a selected today shows both the fill and the frame.
        if (today) {
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FrameRect(dc, &box, red);
            DeleteObject(red);
        }
        SetTextColor(dc, color);
        std::u16string num = Digits(d);
        DrawTextW(dc, num.c_str(), (int)num.size(), &r, center);
    }

    // Today line.
    FillSolid(dc, RECT{l.today.left, l.today.top, l.today.right, l.today.top + 1}, gray);
    std::u16string t = TodayText();
    // The loop over the cells leaves the colour of its last cell set, often gray, so it is set
    // again here.
    SetTextColor(dc, text);
    DrawTextW(dc, t.c_str(), (int)t.size(), &l.today, center);
}

}  // namespace plat::controls
