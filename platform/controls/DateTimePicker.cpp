// The date-time picker: picture and fields, value messages, painting, input and the drop-down calendar.
#include "controls/DateTimePicker.h"

#include <algorithm>

#include "controls/MonthCal.h"
#include "controls/commctrl.h"
#include "locale/winnls.h"

namespace plat::controls {

namespace {

// Seconds are the finest unit compared: wMilliseconds and wDayOfWeek are ignored, so a difference
// in those alone is no change for SetValue and sends no DTN_DATETIMECHANGE.
bool SameTime(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

// Picks the locale's picture for the style bits. The result goes to ParseDatePicture, and
// LoadPicture asks for it only while no DTM_SETFORMAT picture is set.
std::u16string LocalePicture(DWORD style) {
    LCTYPE type = LOCALE_SSHORTDATE;
    const char16_t* fallback = u"M/d/yyyy";
    // These styles overlap. The century format contains the DTS_LONGDATEFORMAT bit, and the time
    // format shares a bit with DTS_UPDOWN, so both are compared as whole masks and tested before
    // the long date. A plain & test would take an up/down date picker for a time picker.
    if ((style & DTS_SHORTDATECENTURYFORMAT) == DTS_SHORTDATECENTURYFORMAT) {
        type = LOCALE_SSHORTDATE;
    } else if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) {
        type = LOCALE_STIMEFORMAT;
        fallback = u"h:mm:ss tt";
    } else if (style & DTS_LONGDATEFORMAT) {
        type = LOCALE_SLONGDATE;
        fallback = u"dddd, MMMM dd, yyyy";
    }
    WCHAR buf[128];
    int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buf, 128);
    // The count includes the terminating null: 0 is a failure and 1 an empty string, and both take
    // the fallback.
    std::u16string pic = n > 1 ? std::u16string(buf, (size_t)n - 1) : std::u16string(fallback);
    if ((style & DTS_SHORTDATECENTURYFORMAT) == DTS_SHORTDATECENTURYFORMAT) {
        // The century form always shows four-digit years.
        std::u16string out;
        // Each run of y becomes one "yyyy", whatever its length: "M/d/yy" gives "M/d/yyyy", and a
        // picture that already has four stays the same.
        for (size_t i = 0; i < pic.size();) {
            if (pic[i] == u'y') {
                while (i < pic.size() && pic[i] == u'y') ++i;
                out += u"yyyy";
            } else {
                out += pic[i++];
            }
        }
        pic = out;
    }
    return pic;
}

}  // namespace

LRESULT DateTimePicker::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE:
        GetLocalTime(&m_st);
        NormalizeSystemTime(&m_st);
        LoadPicture();
        return 0;
    case WM_DESTROY:
        DestroyPopup(m_cal);
        return 0;
    case WM_STYLECHANGED:
        LoadPicture();
        Invalidate();
        return 0;
    case WM_GETDLGCODE: {
        // With the calendar open, Enter (picks the day) and Escape (closes it) are the picker's.
        LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        auto* m = reinterpret_cast<MSG*>(lp);
        if (m_cal && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_WINDOWPOSCHANGED:
        // A moved picker takes its open calendar along.
        if (m_cal) PlaceCalendar();
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    case WM_SETFONT:
    case WM_GETFONT:
        return FontMessage(msg, wp, lp);
    case WM_GETTEXT:
        return CopyTextOut(DisplayText(), wp, lp);
    case WM_GETTEXTLENGTH:
        return (LRESULT)DisplayText().size();
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_ENABLE:
        if (!wp) CloseUp();
        Invalidate();
        return 0;
    case WM_SETFOCUS:
        m_focused = true;
        if (m_field < 0) MoveField(1);
        Invalidate();
        return 0;
    case WM_KILLFOCUS:
        m_focused = false;
        CommitTyping(true);
        if (Destroyed()) return 0;
        CloseUp();
        Invalidate();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    case WM_KEYDOWN:
        OnKeyDown((UINT)wp);
        return 0;
    case WM_SYSKEYDOWN:
        if (wp == VK_DOWN) {
            Drop();
            return 0;
        }
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    case WM_CHAR:
        OnChar((WCHAR)wp);
        return 0;
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lp);
        if (hdr && m_cal && hdr->hwndFrom == m_cal && hdr->code == MCN_SELECT) {
            // A day picked in the calendar: the date changes, the time of day stays.
            auto* ns = reinterpret_cast<NMSELCHANGE*>(lp);
            SYSTEMTIME st = m_st;
            st.wYear = ns->stSelStart.wYear;
            st.wMonth = ns->stSelStart.wMonth;
            st.wDay = ns->stSelStart.wDay;
            NormalizeSystemTime(&st);
            SetValue(st, true);
            if (!Destroyed()) CloseUp();
        }
        return 0;
    }
    case MonthCal::kMsgClose:
        CloseUp();
        return 0;

    case DTM_GETSYSTEMTIME: {
        auto* st = reinterpret_cast<SYSTEMTIME*>(lp);
        if (!st) return GDT_ERROR;
        CommitTyping(false);  // the reader gets what the user typed
        if (!m_valid) return GDT_NONE;
        *st = m_st;
        return GDT_VALID;
    }
    case DTM_SETSYSTEMTIME: {
        if (wp == GDT_VALID) {
            auto* st = reinterpret_cast<const SYSTEMTIME*>(lp);
            if (!st || !IsValidSystemTime(*st)) return FALSE;
            m_st = *st;
            NormalizeSystemTime(&m_st);
            m_valid = true;
        } else if (wp == GDT_NONE) {
            // Only a picker with a check box can hold no date.
            if (!(Style() & DTS_SHOWNONE)) return FALSE;
            m_valid = false;
        } else {
            return FALSE;
        }
        m_typed.Stop();
        m_moved = false;
        Invalidate();
        return TRUE;
    }
    case DTM_SETFORMATW:
        m_format = lp ? std::u16string(reinterpret_cast<LPCWSTR>(lp)) : std::u16string();
        LoadPicture();
        Invalidate();
        return TRUE;
    case DTM_GETMONTHCAL:
        return reinterpret_cast<LRESULT>(m_cal);
    case DTM_SETMCFONT:
        m_calFont = reinterpret_cast<HFONT>(wp);
        if (m_cal) SendMessageW(m_cal, WM_SETFONT, wp, lp);
        return 0;
    case DTM_GETMCFONT:
        return reinterpret_cast<LRESULT>(m_calFont);
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

// ---------------------------------------------------------------------------------------------
// Picture, value and fields
// ---------------------------------------------------------------------------------------------

void DateTimePicker::LoadPicture() {
    m_tokens = ParseDatePicture(m_format.empty() ? LocalePicture(Style()) : m_format);
    m_names = LoadUserLocaleNames();
    m_typed.Stop();
    m_moved = false;
    DWORD yearMax = 0;
    m_twoDigitYearMax = GetCalendarInfoW(LOCALE_USER_DEFAULT, CAL_GREGORIAN, CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER,
                                         nullptr, 0, &yearMax) && yearMax >= 99 && yearMax <= 9999
                            ? (int)yearMax : 2029;
    // The picture's own literal text parts fields as well ("2005年4月1日" typed as it is shown).
    m_separators = u"/.-:, ";
    for (const DtToken& t : m_tokens)
        if (t.kind == DtField::Literal) m_separators += t.text;
    WCHAR sep[8];
    for (LCTYPE type : {LOCALE_SDATE, LOCALE_STIME})
        if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, sep, 8) > 1) m_separators += sep;
    if (m_field >= (int)m_tokens.size() || (m_field >= 0 && !IsEditableField(m_tokens[(size_t)m_field].kind)))
        m_field = -1;
}

std::u16string DateTimePicker::FieldText(size_t i) const {
    std::u16string s = (int)i == m_field ? m_typed.PendingText(m_tokens[i]) : std::u16string();
    return s.empty() ? FormatToken(m_tokens[i], Shown(), m_names) : s;
}

std::u16string DateTimePicker::DisplayText() const {
    std::u16string out;
    for (size_t i = 0; i < m_tokens.size(); ++i) out += FieldText(i);
    return out;
}

// For GDT_NONE the time in the notification stays zeroed.
void DateTimePicker::NotifyChange() {
    NMDATETIMECHANGE n{};
    n.dwFlags = m_valid ? GDT_VALID : GDT_NONE;
    if (m_valid) n.st = m_st;
    NotifyParent(&n.nmhdr, DTN_DATETIMECHANGE);
}

// The change is worked out before m_st is overwritten, and going from no date to a date counts
// even if the date is the same. The repaint is unconditional because pending digits may have
// changed the text. The notification comes last, since the picker may be gone when it returns.
void DateTimePicker::SetValue(const SYSTEMTIME& st, bool notify) {
    bool changed = !m_valid || !SameTime(st, m_st);
    m_st = st;
    m_valid = true;
    Invalidate();
    if (notify && changed) NotifyChange();
}

void DateTimePicker::SetChecked(bool checked) {
    m_valid = checked;
    m_typed.Stop();
    m_moved = false;
    Invalidate();
    NotifyChange();
}

void DateTimePicker::SelectField(int index) {
    if (index < 0 || index >= (int)m_tokens.size() || !IsEditableField(m_tokens[(size_t)index].kind)) return;
    if (index != m_field && !CanLeaveField()) return;
    if (index != m_field) FinishField();
    m_moved = false;
    m_field = index;
    Invalidate();
}

void DateTimePicker::MoveField(int delta) {
    if (!CanLeaveField()) return;
    int n = (int)m_tokens.size();
    int i = m_field < 0 ? (delta > 0 ? -1 : n) : m_field;
    for (i += delta; i >= 0 && i < n; i += delta) {
        if (IsEditableField(m_tokens[(size_t)i].kind)) {
            SelectField(i);
            return;
        }
    }
}

void DateTimePicker::StepSelected(int delta) {
    if (m_field < 0) MoveField(1);
    if (m_field < 0 || !CanLeaveField()) return;
    CommitTyping(true);
    if (Destroyed()) return;
    SYSTEMTIME st = m_st;
    StepField(&st, m_tokens[(size_t)m_field].kind, delta);
    SetValue(st, true);
}

// ---------------------------------------------------------------------------------------------
// Layout and painting
// ---------------------------------------------------------------------------------------------

DateTimePicker::Parts DateTimePicker::Layout() const {
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    RECT inner = rc;
    // Leaves out the one-pixel frame that OnPaint draws.
    InflateRect(&inner, -1, -1);
    Parts p{};
    // The button is as wide as a scroll bar but takes at most half of a narrow picker: with 18
    // pixels inside and a 16-pixel scroll bar it gets 9.
    int bw = std::min(GetSystemMetrics(SM_CXVSCROLL), std::max(0, (int)(inner.right - inner.left) / 2));
    p.button = RECT{inner.right - bw, inner.top, inner.right, inner.bottom};
    int left = inner.left + ScaleToDpi(2);
    if (Style() & DTS_SHOWNONE) {
        int size = std::min(FontHeight(m_font), (int)(inner.bottom - inner.top) - 2);
        int top = inner.top + ((inner.bottom - inner.top) - size) / 2;
        p.check = RECT{left, top, left + size, top + size};
        left = p.check.right + ScaleToDpi(3);
    }
    // When the check box reaches the button, the text area shrinks to zero width instead of
    // turning negative.
    p.text = RECT{left, inner.top, std::max(left, (int)p.button.left), inner.bottom};
    return p;
}

std::vector<RECT> DateTimePicker::FieldRects(HDC dc, const RECT& text) const {
    std::vector<RECT> out;
    int x = text.left;
    for (size_t i = 0; i < m_tokens.size(); ++i) {
        int w = TextWidth(dc, FieldText(i));
        out.push_back(RECT{x, text.top, x + w, text.bottom});
        x += w;
    }
    // A picture wider than the text area is moved left as far as the selected field needs to be
    // seen whole (its left edge first, when it is wider than the area), as an edit scrolls to its caret.
    if (m_field >= 0 && m_field < (int)out.size()) {
        const RECT& f = out[(size_t)m_field];
        int shift = std::max(0, (int)(f.right - text.right));
        shift = std::min(shift, (int)(f.left - text.left));
        for (RECT& r : out) OffsetRect(&r, -shift, 0);
    }
    return out;
}

void DateTimePicker::OnPaint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    RECT rc = paint.Client();
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    FillSolid(dc, rc, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    FrameRect(dc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
    Parts p = Layout();

    if (Style() & DTS_SHOWNONE) {
        FillSolid(dc, p.check, GetSysColor(COLOR_WINDOW));
        FrameRect(dc, &p.check, GetSysColorBrush(COLOR_WINDOWTEXT));
        if (m_valid) {
            // A check mark: a short stroke down-right, then a long one up-right.
            int s = p.check.right - p.check.left;
            int x0 = p.check.left + s / 5, y0 = p.check.top + s / 2;
            int t = std::max(1, ScaleToDpi(2));
            COLORREF c = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
            int down = s / 4, up = s / 2;
            for (int i = 0; i <= down; ++i) FillSolid(dc, RECT{x0 + i, y0 + i, x0 + i + 1, y0 + i + t}, c);
            for (int i = 1; i <= up; ++i)
                FillSolid(dc, RECT{x0 + down + i, y0 + down - i, x0 + down + i + 1, y0 + down - i + t}, c);
        }
    }

    {
        ScopedFont font(dc, m_font);
        SetBkMode(dc, TRANSPARENT);
        std::vector<RECT> rects = FieldRects(dc, p.text);
        COLORREF text = GetSysColor(enabled && m_valid ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
        HRGN clip = CreateRectRgnIndirect(&p.text);
        SelectClipRgn(dc, clip);
        for (size_t i = 0; i < m_tokens.size(); ++i) {
            std::u16string s = FieldText(i);
            RECT r = rects[i];
            bool hl = (int)i == m_field && m_focused && m_valid && enabled && !m_cal;
            if (hl) {
                RECT f{r.left, r.top + 1, r.right, r.bottom - 1};
                FillSolid(dc, f, GetSysColor(COLOR_HIGHLIGHT));
            }
            SetTextColor(dc, hl ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
            DrawTextW(dc, s.c_str(), (int)s.size(), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        SelectClipRgn(dc, nullptr);
        DeleteObject(clip);
    }

    COLORREF arrow = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    if (Style() & DTS_UPDOWN) {
        int mid = (p.button.top + p.button.bottom) / 2;
        RECT up{p.button.left, p.button.top, p.button.right, mid};
        RECT down{p.button.left, mid, p.button.right, p.button.bottom};
        DrawButtonFace(dc, up, false);
        DrawArrow(dc, up, Arrow::Up, arrow);
        DrawButtonFace(dc, down, false);
        DrawArrow(dc, down, Arrow::Down, arrow);
    } else {
        DrawButtonFace(dc, p.button, m_cal != nullptr);
        DrawArrow(dc, p.button, Arrow::Down, arrow);
    }
}

// ---------------------------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------------------------

void DateTimePicker::OnButtonDown(POINT pt) {
    // Moving the focus runs handlers of other windows, which may destroy this one.
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    if (Destroyed()) return;
    Parts p = Layout();
    if (PtInRect(&p.button, pt)) {
        if (Style() & DTS_UPDOWN) StepSelected(pt.y < (p.button.top + p.button.bottom) / 2 ? 1 : -1);
        else if (m_cal) CloseUp();
        else Drop();
        return;
    }
    if ((Style() & DTS_SHOWNONE) && PtInRect(&p.check, pt)) {
        SetChecked(!m_valid);
        return;
    }
    // The field under the stylus, or the nearest editable one.
    HDC dc = GetDC(m_hwnd);
    std::vector<RECT> rects;
    {
        // The scope ends before ReleaseDC, so that the font is selected out while the DC is still
        // held.
        ScopedFont font(dc, m_font);
        rects = FieldRects(dc, p.text);
    }
    ReleaseDC(m_hwnd, dc);
    int best = -1, bestDist = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!IsEditableField(m_tokens[i].kind)) continue;
        // The right edge is exclusive, hence the + 1: for a field from 10 to 30, x = 5 is 5 away,
        // x = 29 is inside and x = 30 is 1 away. On a tie the earlier field wins.
        int dist = pt.x < rects[i].left ? rects[i].left - pt.x : (pt.x >= rects[i].right ? pt.x - rects[i].right + 1 : 0);
        if (best < 0 || dist < bestDist) {
            best = (int)i;
            bestDist = dist;
        }
    }
    if (best >= 0) SelectField(best);
}

void DateTimePicker::OnKeyDown(UINT vk) {
    if (m_cal) {
        if (vk == VK_ESCAPE || vk == VK_F4) CloseUp();
        else SendMessageW(m_cal, WM_KEYDOWN, vk, 0);  // Enter there picks the day
        return;
    }
    switch (vk) {
    case VK_LEFT: MoveField(-1); break;
    case VK_RIGHT:
        // Right after a field completed itself stays on the field it moved to.
        if (m_moved) m_moved = false;
        else MoveField(1);
        break;
    case VK_UP: StepSelected(1); break;
    case VK_DOWN: StepSelected(-1); break;
    case VK_HOME:
    case VK_END:
        if (!CanLeaveField()) break;
        FinishField();
        m_field = -1;
        MoveField(vk == VK_HOME ? 1 : -1);
        break;
    case VK_F4: Drop(); break;
    default: break;
    }
}

// Typed entry. The digits go into a draft of the date (DtTypedDate), which is shown; the value is
// the draft settled (a day beyond its month's end clamped), and the draft itself is settled when
// the edit of the date ends. "moved" is set when a field completed itself and the selection moved on:
//   state        input                          action
//   any          digit                          into the selected field (from a day name or AM/PM,
//                                               into the next field that takes digits, if any, else
//                                               the limit beep); complete: next field, moved;
//                                               one that starts the field again: the limit beep too
//   moved        separator, Right               nothing more (that move already happened); not moved
//   not moved    separator, Right               finish the field's digits, next field
//   any          Left, Home, End, tap a field   finish the field's digits, select that field
//   any          Up, Down, AM/PM letter         settle the date, then step the field
//   any          another printable character,   the limit beep, nothing else
//                or any with the calendar open
//   any          F4, Alt+Down, the button       settle the date, open the calendar
//   any          focus lost, value read         settle the date (the value keeps what was typed)
// A field whose digits make no value it takes (year 199, a lone 0) is not left and not stepped, and the
// calendar does not open: the limit beep sounds and the digits stay shown for more to follow. Only
// the edit's end (focus lost, value read) settles them to the nearest value the field takes.
void DateTimePicker::OnChar(WCHAR ch) {
    if (m_cal) {
        RefuseChar(ch);  // the open calendar takes keys, not text
        return;
    }
    if (ch == u' ' && (Style() & DTS_SHOWNONE)) {
        SetChecked(!m_valid);
        return;
    }
    if (m_field < 0) MoveField(1);
    if (m_field < 0) return;
    const DtToken& t = m_tokens[(size_t)m_field];
    if (ch >= u'0' && ch <= u'9') {
        // A field without digits (the day name a long date starts with) hands the digit on to
        // the next field that takes digits.
        if (!TakesDigits(t.kind)) {
            size_t next = (size_t)m_field + 1;
            while (next < m_tokens.size() && !TakesDigits(m_tokens[next].kind)) ++next;
            if (next < m_tokens.size()) SelectField((int)next);
        }
        if (TakesDigits(m_tokens[(size_t)m_field].kind)) TypeDigit(ch - u'0');
        else RefuseChar(ch);
        return;
    }
    if (t.kind == DtField::AmPm) {
        auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? (char16_t)(c - u'A' + u'a') : c; };
        const bool pm = !m_names.pm.empty() && lower(ch) == lower(m_names.pm[0]);
        if (pm || (!m_names.am.empty() && lower(ch) == lower(m_names.am[0]))) {
            CommitTyping(true);
            if (Destroyed()) return;
            if ((m_st.wHour >= 12) != pm) StepSelected(1);
            return;
        }
    }
    if (IsSeparator(ch)) {
        if (m_moved) m_moved = false;
        else MoveField(1);
        Invalidate();
        return;
    }
    RefuseChar(ch);
}

// A printable character that the selected field does not take (a letter in a number, "p" outside
// the AM/PM field) is not dropped without a sign: the limit beep. Control characters pass silently.
void DateTimePicker::RefuseChar(WCHAR ch) const {
    if (ch >= 0x20) MessageBeep(MB_OK);
}

bool DateTimePicker::IsSeparator(WCHAR ch) const {
    return m_separators.find((char16_t)ch) != std::u16string::npos;
}

void DateTimePicker::TypeDigit(int digit) {
    if (!m_typed.Active()) m_typed.Start(m_st);
    m_moved = false;
    bool complete = m_typed.Feed(m_tokens[(size_t)m_field], digit, m_twoDigitYearMax);
    // "14" in a 12-hour field, "39" in a day: the field starts again at the last digit, not silently.
    if (m_typed.Restarted()) MessageBeep(MB_OK);
    ApplyDraft();
    if (Destroyed()) return;
    if (complete) {
        int from = m_field;
        MoveField(1);
        m_moved = m_field != from;
    }
    Invalidate();
}

// The value is the draft as it would settle now, so that a reader never sees a date that does not exist.
void DateTimePicker::ApplyDraft() {
    if (m_typed.Active()) SetValue(m_typed.Settled(), true);
}

bool DateTimePicker::CanLeaveField() const {
    if (m_field < 0 || m_typed.Holds(m_tokens[(size_t)m_field], m_twoDigitYearMax)) return true;
    MessageBeep(MB_OK);
    return false;
}

void DateTimePicker::FinishField() {
    if (m_field < 0 || !m_typed.Pending()) return;
    m_typed.Finish(m_tokens[(size_t)m_field], m_twoDigitYearMax);
    ApplyDraft();
}

void DateTimePicker::CommitTyping(bool notify) {
    m_moved = false;
    if (!m_typed.Active()) return;
    if (m_field >= 0) m_typed.Finish(m_tokens[(size_t)m_field], m_twoDigitYearMax);
    SYSTEMTIME st = m_typed.Settled();
    m_typed.Stop();
    SetValue(st, notify);
}

// ---------------------------------------------------------------------------------------------
// Drop-down calendar
// ---------------------------------------------------------------------------------------------

void DateTimePicker::Drop() {
    if (m_cal || (Style() & DTS_UPDOWN) || !IsWindowEnabled(m_hwnd) || !CanLeaveField()) return;
    CommitTyping(true);
    if (Destroyed()) return;
    HWND cal = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, MONTHCAL_CLASSW, u"",
                               WS_POPUP | WS_BORDER, 0, 0, 0, 0, m_hwnd, nullptr, nullptr, m_hwnd);
    if (!cal) return;
    m_cal = cal;
    SendMessageW(cal, WM_SETFONT, reinterpret_cast<WPARAM>(m_calFont ? m_calFont : m_font), 0);
    if (m_valid) SendMessageW(cal, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&m_st));
    PlaceCalendar();
    SetCapture(cal);
    Invalidate();
    NMHDR hdr{};
    NotifyParent(&hdr, DTN_DROPDOWN);
}

void DateTimePicker::PlaceCalendar() {
    RECT need{0, 0, 0, 0};
    SendMessageW(m_cal, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&need));
    int w = need.right + 2, h = need.bottom + 2;  // with the border
    RECT field;
    GetWindowRect(m_hwnd, &field);
    RECT r = DropDownRect(field, (Style() & DTS_RIGHTALIGN) ? field.right - w : field.left, w, h);
    SetWindowPos(m_cal, HWND_TOPMOST, r.left, r.top, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Does nothing when no calendar is open, so focus loss and disabling can call it without a test
// and cause no stray DTN_CLOSEUP.
void DateTimePicker::CloseUp() {
    if (!m_cal) return;
    DestroyPopup(m_cal);
    Invalidate();
    NMHDR hdr{};
    NotifyParent(&hdr, DTN_CLOSEUP);
}

}  // namespace plat::controls
