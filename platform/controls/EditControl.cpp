// The single-line edit control: text, selection, caret, undo, clipboard, painting and input.
#include "controls/EditControl.h"

#include "base/Utf.h"

#include <algorithm>

#include "win/winbase.h"

namespace plat::controls {

namespace {

// Keeps one line of UTF-16 text with an anchor and a caret, where the two being equal means no
// selection. Handle turns window messages into calls; range edits go through ReplaceRange, which
// fits the new text, records undo, changes the string and then calls Changed to scroll, repaint
// and notify the parent. Positions are code unit indexes, while scrolling and painting work in
// pixels taken from the cached extents, so those must be told of a text or font change before
// anything is measured. Notifications run the parent's code, which may destroy the control, hence
// the Destroyed checks. This id marks the caret's blink timer.
constexpr UINT_PTR kCaretTimer = 0xED17;

using plat::base::IsHighSurrogate;
using plat::base::IsLowSurrogate;

// Word classes for double taps and Ctrl+arrows: blanks, ASCII punctuation, everything else.
int WordClass(char16_t c) {
    // Class 0 is the only one that word movement skips over. In "don't" the apostrophe is class 1
    // and splits the word in two, while an underscore joins. Characters from 0x80 up count as word
    // characters, apart from the two blanks listed here.
    if (c == u' ' || c == u'\t' || c == 0x00A0 || c == 0x3000) return 0;
    if (c < 0x80 && !((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'))
        return 1;
    return 2;
}

// Measures with the control's font through a window DC taken only when a measurement is needed.
class TextMeasure {
public:
    TextMeasure(HWND hwnd, HFONT font) : m_hwnd(hwnd), m_font(font) {}
    ~TextMeasure() {
        if (m_dc) {
            // The old font goes back before the DC is released, so the control's font is not left
            // selected in it.
            SelectObject(m_dc, m_old);
            ReleaseDC(m_hwnd, m_dc);
        }
    }
    // A copy would restore and release the same DC a second time.
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    // The returned function points at this object and must not be used after it is gone.
    EditExtents::MeasureFn Fn() {
        return [this](const char16_t* s, int n, int* dx) { Partial(s, n, dx); };
    }
    void Partial(const char16_t* s, int n, int* dx) {
        SIZE size;
        // On failure the widths become zero, so callers do not read an unfilled array.
        if (!GetTextExtentExPointW(Dc(), s, n, 0, nullptr, dx, &size)) std::fill(dx, dx + n, 0);
    }
    int Width(std::u16string_view s) {
        SIZE size{0, 0};
        GetTextExtentPoint32W(Dc(), s.data(), (int)s.size(), &size);
        return size.cx;
    }

private:
    // Work answered from cached extents need not take a DC at all, so it is fetched on first use
    // and then kept until the destructor.
    HDC Dc() {
        if (!m_dc) {
            m_dc = GetDC(m_hwnd);
            m_old = SelectObject(m_dc, ControlFont(m_font));
        }
        return m_dc;
    }

    HWND m_hwnd;
    HFONT m_font;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------------

LRESULT EditControl::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
        // Margins and font come before the text, since scrolling and layout depend on them. The
        // initial text raises no notification and leaves the modified flag alone.
        m_leftMargin = m_rightMargin = ScaleToDpi(1);
        OnSetFont(nullptr, false);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) SetTextInternal(cs->lpszName);
        return 0;
    }
    case WM_DESTROY:
        KillTimer(m_hwnd, kCaretTimer);
        // A control destroyed in the middle of a drag must not keep the mouse.
        if (GetCapture() == m_hwnd) ReleaseCapture();
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT:
        SetTextInternal(lp ? std::u16string_view(reinterpret_cast<LPCWSTR>(lp)) : std::u16string_view());
        Changed(true);
        // Changed sets the flag, so it is cleared afterwards: text set by the program does not
        // count as the user's edit.
        m_modified = false;
        return TRUE;
    case WM_GETTEXT:
        return CopyTextOut(m_text, wp, lp);
    case WM_GETTEXTLENGTH:
        return (LRESULT)m_text.size();
    case WM_SETFONT:
        OnSetFont(reinterpret_cast<HFONT>(wp), LOWORD(lp) != 0);
        return 0;
    case WM_GETFONT:
        return FontMessage(msg, wp, lp);
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint fills the whole client area
    case WM_SETFOCUS:
        m_focused = true;
        CaretChanged();
        Invalidate();
        NotifyCommand(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        m_focused = false;
        m_tracking = false;
        KillTimer(m_hwnd, kCaretTimer);
        m_caretOn = false;
        // Typing after the focus returns starts a new undo step.
        m_undo.open = false;
        Invalidate();
        NotifyCommand(EN_KILLFOCUS);
        return 0;
    case WM_TIMER:
        if (wp == kCaretTimer) {
            m_caretOn = !m_caretOn;
            Invalidate();
        }
        return 0;
    case WM_ENABLE:
    case WM_STYLECHANGED:
        Invalidate();
        return 0;
    case WM_SIZE:
        ScrollCaretIntoView();
        Invalidate();
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(wp, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    case WM_LBUTTONDBLCLK:
        if (!m_focused) SetFocus(m_hwnd);
        // Taking the focus notifies the parent, which may have destroyed the control.
        if (Destroyed()) return 0;
        SelectWordAt(PosOfX(GET_X_LPARAM(lp)));
        return 0;
    case WM_MOUSEMOVE:
        if (m_tracking) OnMouseMove(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    case WM_LBUTTONUP:
        if (m_tracking) {
            // Cleared before the capture is released, so the WM_CAPTURECHANGED that follows finds
            // the drag already over.
            m_tracking = false;
            if (GetCapture() == m_hwnd) ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        m_tracking = false;
        return 0;
    case WM_KEYDOWN:
        OnKeyDown((UINT)wp);
        return 0;
    case WM_CHAR:
        OnChar((WCHAR)wp);
        return 0;
    case WM_CUT:
        if (SelStart() == SelEnd() || (Style() & ES_READONLY)) return 0;
        CopyToClipboard();
        ReplaceSelection(u"", UndoKind::Closed);
        return 0;
    case WM_COPY:
        CopyToClipboard();
        return 0;
    case WM_PASTE:
        PasteFromClipboard();
        return 0;
    case WM_CLEAR:
        ReplaceSelection(u"", UndoKind::Closed);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        return DoUndo();
    case EM_CANUNDO:
        return m_undo.valid;
    case EM_EMPTYUNDOBUFFER:
        m_undo = Undo{};
        return 0;
    case EM_GETSEL: {
        auto s = (DWORD)SelStart(), e = (DWORD)SelEnd();
        if (wp) *reinterpret_cast<DWORD*>(wp) = s;
        if (lp) *reinterpret_cast<DWORD*>(lp) = e;
        // The packed result holds 16 bits for each end, so larger positions are reported only
        // through the pointers.
        if (s > 0xFFFF || e > 0xFFFF) return -1;
        return MAKELRESULT(s, e);
    }
    case EM_SETSEL: {
        // A start of -1 drops the selection, and a negative end means the end of the text, so 0,
        // -1 selects everything. Positions past the end are clamped: in "hello", 2, 99 selects
        // from 2 to 5. The view does not scroll; EM_SCROLLCARET does that.
        auto start = (long)(LONG_PTR)(INT_PTR)wp, end = (long)lp;
        if (start == -1) {
            SetSel(m_caret, m_caret, false);  // removes the selection, the caret stays
            return 0;
        }
        size_t len = m_text.size();
        size_t s = start < 0 ? len : std::min((size_t)start, len);
        size_t e = end < 0 ? len : std::min((size_t)end, len);
        SetSel(s, e, false);
        return 0;
    }
    case EM_REPLACESEL: {
        auto* text = reinterpret_cast<LPCWSTR>(lp);
        std::u16string_view sv = text ? std::u16string_view(text) : std::u16string_view();
        ReplaceSelection(sv, UndoKind::Closed, false);
        // A zero wParam makes the replacement impossible to undo. Whether the control still exists
        // is checked first, because the replacement notifies the parent.
        if (!Destroyed() && !wp) m_undo = Undo{};
        return 0;
    }
    case EM_SCROLLCARET:
        ScrollCaretIntoView();
        Invalidate();
        return TRUE;
    case EM_LIMITTEXT:
        // Zero asks for the default limit, which is also the maximum. Text already longer than the
        // new limit is kept; the limit applies to insertions.
        m_limit = wp ? (DWORD)std::min<WPARAM>(wp, kDefaultLimit) : kDefaultLimit;
        return 0;
    case EM_GETLIMITTEXT:
        return m_limit;
    case EM_GETMODIFY:
        return m_modified;
    case EM_SETMODIFY:
        m_modified = wp != 0;
        return 0;
    case EM_GETLINECOUNT:
        return 1;
    case EM_LINEINDEX:
        return ((int)wp == -1 || wp == 0) ? 0 : -1;
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR:
        return msg == EM_LINELENGTH ? (LRESULT)m_text.size() : 0;
    case EM_GETLINE: {
        auto* buf = reinterpret_cast<WCHAR*>(lp);
        if (!buf || wp != 0) return 0;
        // The caller passes the capacity in the first word of the buffer, so it has to be read
        // before the copy overwrites it. No terminator is written; the caller relies on the
        // returned count.
        size_t cap = *reinterpret_cast<WORD*>(buf);
        size_t n = std::min(cap, m_text.size());
        std::copy(m_text.begin(), m_text.begin() + (ptrdiff_t)n, buf);
        return (LRESULT)n;
    }
    case EM_GETFIRSTVISIBLELINE: {
        TextMeasure tm(m_hwnd, m_font);
        // For a single-line control the answer is the first visible character, not a line.
        return (LRESULT)m_extents.PosFromX(m_text, m_scroll, tm.Fn());
    }
    case EM_SETREADONLY: {
        DWORD style = Style();
        style = wp ? (style | ES_READONLY) : (style & ~(DWORD)ES_READONLY);
        SetWindowLongW(m_hwnd, GWL_STYLE, (LONG)style);
        Invalidate();
        return TRUE;
    }
    case EM_SETMARGINS:
        if (wp & EC_LEFTMARGIN) m_leftMargin = LOWORD(lp) == EC_USEFONTINFO ? ScaleToDpi(1) : LOWORD(lp);
        if (wp & EC_RIGHTMARGIN) m_rightMargin = HIWORD(lp) == EC_USEFONTINFO ? ScaleToDpi(1) : HIWORD(lp);
        ScrollCaretIntoView();
        Invalidate();
        return 0;
    case EM_GETMARGINS:
        return MAKELRESULT(m_leftMargin, m_rightMargin);
    case EM_GETRECT:
        if (lp) *reinterpret_cast<RECT*>(lp) = TextRect();
        return 0;
    case EM_POSFROMCHAR:
        if (wp > m_text.size()) return -1;
        // The position after the last character is valid. The cast through short keeps the sign of
        // an x scrolled off to the left.
        return MAKELRESULT((WORD)(short)XOfPos(wp), (WORD)LineTop());
    case EM_CHARFROMPOS:
        return MAKELRESULT((WORD)std::min<size_t>(PosOfX(GET_X_LPARAM(lp)), 0xFFFF), 0);
    default:
        return DefWindowProcW(m_hwnd, msg, wp, lp);
    }
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------

RECT EditControl::TextRect() const {
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    rc.left += m_leftMargin;
    // Margins wider than the window give an empty rectangle, not a reversed one.
    rc.right = std::max(rc.left, rc.right - m_rightMargin);
    return rc;
}

int EditControl::LineTop() const {
    RECT rc;
    GetClientRect(m_hwnd, &rc);
    // Centres the line: a height of 30 with a line of 16 starts at 7. A line taller than the
    // window starts at 0, so its top stays visible.
    return std::max(0, (int)(rc.bottom - rc.top - m_lineHeight) / 2);
}

// The counterpart of PosOfX. With the text starting at 1, a scroll of 40 and an extent of 100, the
// client x is 1 + 100 - 40 = 61.
int EditControl::XOfPos(size_t pos) {
    TextMeasure tm(m_hwnd, m_font);
    return TextRect().left + m_extents.X(m_text, pos, tm.Fn()) - m_scroll;
}

// Undoes the same offsets in reverse: 61 - 1 + 40 leads back to extent 100.
size_t EditControl::PosOfX(int clientX) {
    TextMeasure tm(m_hwnd, m_font);
    return m_extents.PosFromX(m_text, clientX - TextRect().left + m_scroll, tm.Fn());
}

void EditControl::OnSetFont(HFONT font, bool redraw) {
    m_font = font;
    m_lineHeight = FontHeight(font);
    // The cached widths belong to the old font and must go before the scroll below measures again.
    m_extents.Clear();
    ScrollCaretIntoView();
    if (redraw) Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Editing
// ---------------------------------------------------------------------------------------------

size_t EditControl::FitInsertion(size_t pos, size_t removeLen, std::u16string_view insert) {
    size_t kept = m_text.size() - removeLen;
    // With a limit of 10, a text of 8 and 2 being replaced, 6 are kept and 4 may be added. The
    // comparison comes first because the unsigned subtraction would wrap around for a text already
    // over the limit.
    size_t n = std::min(insert.size(), kept < m_limit ? (size_t)m_limit - kept : 0);
    if (!(Style() & ES_AUTOHSCROLL) && n > 0) {
        // Without horizontal scrolling the text must fit the formatting rectangle.
        RECT tr = TextRect();
        int avail = tr.right - tr.left;
        // Every character that can be shown is at least a pixel wide in practice, so more than a
        // few characters per pixel can never fit: cut before measuring.
        n = std::min(n, (size_t)std::max(0, avail) * 4 + 16);
        TextMeasure tm(m_hwnd, m_font);
        // Measures the complete resulting line, including what follows the insertion.
        auto widthWith = [&](size_t k) {
            std::u16string cand;
            cand.reserve(kept + k);
            cand.append(m_text, 0, pos);
            cand.append(insert.substr(0, k));
            cand.append(m_text, pos + removeLen, std::u16string::npos);
            return tm.Width(cand);
        };
        if (widthWith(n) > avail) {
            size_t lo = 0, hi = n;  // widthWith(lo) fits or lo == 0; widthWith(hi) does not
            // Halves the range until the bounds meet. If 5 of 8 fit, it tries 4 (fits), 6 (too
            // wide) and 5 (fits), and stops with lo = 5.
            while (hi - lo > 1) {
                size_t mid = (lo + hi) / 2;
                if (widthWith(mid) <= avail) lo = mid;
                else hi = mid;
            }
            n = lo;
        }
    }
    // A cut between the two halves of a surrogate pair would leave a broken character, so the
    // first half is dropped too.
    if (n > 0 && n < insert.size() && IsHighSurrogate(insert[n - 1])) --n;
    return n;
}

// Must run before the text changes, since it copies the removed characters from m_text. The single
// record says that "inserted" units at pos replaced "removed". While it is open, neighbouring
// edits are merged, so one undo takes back a whole run of typing or deleting.
void EditControl::RecordUndo(size_t pos, size_t removeLen, size_t insertLen, UndoKind kind) {
    if (m_undo.valid && m_undo.open && kind != UndoKind::Closed) {
        size_t end = m_undo.pos + m_undo.inserted;
        switch (kind) {
        case UndoKind::Typing:
            // Typing joins the run only directly behind it: after "ab" at 0 the next character
            // must arrive at 2.
            if (removeLen == 0 && pos == end) {
                m_undo.inserted += insertLen;
                return;
            }
            break;
        case UndoKind::Backspace:
            if (insertLen == 0 && m_undo.inserted >= removeLen && pos + removeLen == end) {
                m_undo.inserted -= removeLen;  // takes back what was typed
                return;
            }
            // Going further back, the removed text grows at the front. In "abcd", deleting "c"
            // records pos 2 and "c"; deleting "b" makes it pos 1 and "bc".
            if (insertLen == 0 && m_undo.inserted == 0 && pos + removeLen == m_undo.pos) {
                m_undo.removed.insert(0, m_text, pos, removeLen);
                m_undo.pos = pos;
                return;
            }
            break;
        case UndoKind::Delete:
            // Forward deletion stays at the same position, so each removed character follows the
            // earlier ones.
            if (insertLen == 0 && pos == end) {
                m_undo.removed.append(m_text, pos, removeLen);
                return;
            }
            break;
        case UndoKind::Closed:
            break;
        }
    }
    // An edit that does not continue the run replaces the record, and the earlier step can no
    // longer be undone.
    m_undo.valid = true;
    m_undo.open = kind != UndoKind::Closed;
    m_undo.pos = pos;
    m_undo.removed.assign(m_text, pos, removeLen);
    m_undo.inserted = insertLen;
}

// Replaces the range [from, to) and leaves the caret behind the new text. Returns true when the
// text was edited, even if only part of the insertion fitted. With user set, a read-only control
// refuses.
bool EditControl::ReplaceRange(size_t from, size_t to, std::u16string_view text, UndoKind kind, bool user) {
    if (user && (Style() & ES_READONLY)) return false;
    from = std::min(from, m_text.size());
    to = std::clamp(to, from, m_text.size());
    size_t n = FitInsertion(from, to - from, text);
    bool truncated = n < text.size();
    // Nothing to remove and nothing that fits: the undo record stays intact, and EN_MAXTEXT tells
    // the parent why the input had no effect.
    if (n == 0 && from == to) {
        if (truncated) NotifyCommand(EN_MAXTEXT);
        return false;
    }
    RecordUndo(from, to - from, n, kind);
    m_text.replace(from, to - from, text.substr(0, n));
    // The extents have to learn of the edit before Changed scrolls and paints with them.
    m_extents.TextChanged(from);
    m_anchor = m_caret = from + n;
    Changed(true);
    if (truncated) NotifyCommand(EN_MAXTEXT);
    return true;
}

// Swaps the whole text without checking the limit or notifying; callers do what else is needed.
// The undo record is dropped because its positions refer to the old text.
void EditControl::SetTextInternal(std::u16string_view text) {
    m_text.assign(text);
    m_extents.Clear();
    m_anchor = m_caret = 0;
    m_scroll = 0;
    m_undo = Undo{};
}

// Undo swaps the record for its opposite, so a second undo restores the edit. If "X" replaced "c"
// in "abcd", the text goes from "abXd" to "abcd" and the new record holds "X". It edits the string
// directly, because ReplaceRange would overwrite the record and could cut the restored text.
bool EditControl::DoUndo() {
    if (!m_undo.valid || (Style() & ES_READONLY)) return FALSE;
    Undo redo;
    redo.valid = true;
    redo.pos = m_undo.pos;
    redo.removed.assign(m_text, m_undo.pos, m_undo.inserted);
    redo.inserted = m_undo.removed.size();
    m_text.replace(m_undo.pos, m_undo.inserted, m_undo.removed);
    m_extents.TextChanged(m_undo.pos);
    // The restored text comes back selected.
    m_anchor = redo.pos;
    m_caret = redo.pos + redo.inserted;
    m_undo = std::move(redo);
    Changed(true);
    return TRUE;
}

// A selection is removed as a whole; otherwise PrevPos makes sure that both halves of a surrogate
// pair go together.
void EditControl::DeleteBack() {
    if (SelStart() != SelEnd()) ReplaceSelection(u"", UndoKind::Backspace);
    else if (m_caret > 0) ReplaceRange(PrevPos(m_caret), m_caret, u"", UndoKind::Backspace, true);
}

void EditControl::DeleteForward() {
    if (SelStart() != SelEnd()) ReplaceSelection(u"", UndoKind::Delete);
    else if (m_caret < m_text.size()) ReplaceRange(m_caret, NextPos(m_caret), u"", UndoKind::Delete, true);
}

// The common end of an edit: the text, caret and extents must already be up to date. EN_UPDATE
// goes out before the new text is painted and EN_CHANGE after it.
void EditControl::Changed(bool notify) {
    m_modified = true;
    ScrollCaretIntoView();
    CaretChanged();
    Invalidate();
    if (!notify) return;
    NotifyCommand(EN_UPDATE);
    // The parent may destroy the control while handling EN_UPDATE.
    if (Destroyed()) return;
    UpdateWindow(m_hwnd);
    NotifyCommand(EN_CHANGE);
}

void EditControl::CopyToClipboard() {
    size_t s = SelStart(), e = SelEnd();
    // An empty selection leaves the clipboard's contents alone.
    if (s == e || !OpenClipboard(m_hwnd)) return;
    EmptyClipboard();
    // One extra unit for the terminator: three characters take 8 bytes.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (e - s + 1) * sizeof(WCHAR));
    if (mem) {
        auto* p = static_cast<WCHAR*>(GlobalLock(mem));
        if (p) {
            std::copy(m_text.begin() + (ptrdiff_t)s, m_text.begin() + (ptrdiff_t)e, p);
            p[e - s] = 0;
            GlobalUnlock(mem);
        }
        // After a successful SetClipboardData the system owns the memory; it is freed here only if
        // the hand-over did not happen.
        if (!p || !SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
    }
    CloseClipboard();
}

bool EditControl::PasteFromClipboard() {
    if ((Style() & ES_READONLY) || !OpenClipboard(m_hwnd)) return false;
    std::u16string text;
    auto isBreak = [](auto c) { return c == '\r' || c == '\n' || c == 0; };
    if (HANDLE mem = GetClipboardData(CF_UNICODETEXT)) {
        if (auto* p = static_cast<const WCHAR*>(GlobalLock(mem))) {
            // The block's size bounds the search, in case the data has no terminator.
            size_t max = GlobalSize(mem) / sizeof(WCHAR);
            // A single-line control takes the text up to its first line break.
            text.assign(p, (size_t)(std::find_if(p, p + max, isBreak) - p));
            GlobalUnlock(mem);
        }
    } else if (HANDLE mem8 = GetClipboardData(CF_TEXT)) {
        if (auto* p = static_cast<const unsigned char*>(GlobalLock(mem8))) {
            size_t max = GlobalSize(mem8);
            const unsigned char* end = std::find_if(p, p + max, isBreak);
            text.assign(p, end);  // 8-bit text read as Latin-1
            GlobalUnlock(mem8);
        }
    }
    // Closed before the text goes in, since the replacement runs the parent's handlers and they
    // may want the clipboard.
    CloseClipboard();
    // Other control characters (tabs) are not shown by a single-line control.
    text.erase(std::remove_if(text.begin(), text.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; }),
               text.end());
    // With nothing usable to paste, the current selection is kept instead of being deleted.
    if (text.empty()) return false;
    return ReplaceSelection(text, UndoKind::Closed);
}

// ---------------------------------------------------------------------------------------------
// Selection, caret and scrolling
// ---------------------------------------------------------------------------------------------

size_t EditControl::PrevPos(size_t pos) const {
    if (pos == 0) return 0;
    --pos;
    if (pos > 0 && IsLowSurrogate(m_text[pos]) && IsHighSurrogate(m_text[pos - 1])) --pos;
    return pos;
}

size_t EditControl::NextPos(size_t pos) const {
    if (pos >= m_text.size()) return m_text.size();
    ++pos;
    if (pos < m_text.size() && IsLowSurrogate(m_text[pos]) && IsHighSurrogate(m_text[pos - 1])) ++pos;
    return pos;
}

// Moves to the start of the word at or before pos. In "foo  bar", 8 leads to 5, and 5 skips the
// blanks and leads to 0.
size_t EditControl::WordLeft(size_t pos) const {
    while (pos > 0 && WordClass(m_text[pos - 1]) == 0) --pos;  // blanks before the word
    if (pos == 0) return 0;
    int cls = WordClass(m_text[pos - 1]);
    while (pos > 0 && WordClass(m_text[pos - 1]) == cls) --pos;
    return pos;
}

// Moves to the start of the next word: in "foo  bar", 0 passes the word and its blanks and stops
// at 5.
size_t EditControl::WordRight(size_t pos) const {
    size_t n = m_text.size();
    if (pos < n) {
        int cls = WordClass(m_text[pos]);
        while (pos < n && WordClass(m_text[pos]) == cls) ++pos;
    }
    while (pos < n && WordClass(m_text[pos]) == 0) ++pos;  // and the blanks after it
    return pos;
}

void EditControl::SelectWordAt(size_t pos) {
    size_t n = m_text.size();
    if (n == 0) return;
    // A tap behind the text selects the last word: in "foo bar", position 7 uses the character at
    // 6 and selects 4 to 7. A run of blanks or punctuation is selected in the same way.
    size_t at = pos < n ? pos : n - 1;
    int cls = WordClass(m_text[at]);
    size_t s = at, e = at + 1;
    while (s > 0 && WordClass(m_text[s - 1]) == cls) --s;
    while (e < n && WordClass(m_text[e]) == cls) ++e;
    SetSel(s, e, true);
}

void EditControl::SetSel(size_t anchor, size_t caret, bool scroll) {
    m_anchor = std::min(anchor, m_text.size());
    m_caret = std::min(caret, m_text.size());
    // Moving the caret or selection ends the current undo run, even if typing later resumes at the
    // same place.
    m_undo.open = false;
    if (scroll) ScrollCaretIntoView();
    CaretChanged();
    Invalidate();
}

void EditControl::ScrollCaretIntoView() {
    if (!(Style() & ES_AUTOHSCROLL)) {
        // Without horizontal scrolling the view stays at the start of the text.
        m_scroll = 0;
        return;
    }
    RECT tr = TextRect();
    // At least one pixel, so the arithmetic below also holds for a window with no room for text.
    int w = std::max(1, (int)(tr.right - tr.left));
    int caretW = ScaleToDpi(1);
    TextMeasure tm(m_hwnd, m_font);
    auto fn = tm.Fn();
    int cx = m_extents.X(m_text, m_caret, fn);
    if (cx < m_scroll) {
        // Leaving at the left jumps back by a third of the width, to show what comes before.
        m_scroll = std::max(0, cx - w / 3);
    } else if (cx + caretW > m_scroll + w) {
        // Moves just far enough to show the full caret: at 120 with a caret of 1 and a width of
        // 100, the scroll becomes 21.
        m_scroll = cx + caretW - w;
    }
    // With the end of the text inside the view, show as much text as fits.
    if (m_scroll > 0 && m_extents.PosFromX(m_text, m_scroll + w, fn) >= m_text.size()) {
        int endX = m_extents.X(m_text, m_text.size(), fn);
        // After text is deleted at the end, this takes back the empty space on the right. With the
        // end at 130, a width of 100 and a caret of 1, a scroll of 60 shrinks to 31.
        m_scroll = std::max(0, std::min(m_scroll, endX + caretW - w));
    }
}

void EditControl::CaretChanged() {
    if (!m_focused) return;
    m_caretOn = true;  // solid right after every change, then blinking again
    // Setting the timer again under the same id restarts its interval, so the caret does not
    // vanish in the middle of typing.
    SetTimer(m_hwnd, kCaretTimer, GetCaretBlinkTime(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------

void EditControl::OnPaint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    if (!dc) return;
    RECT rc = paint.Client();
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    bool editable = enabled && !(Style() & ES_READONLY);

    // Defaults are set before the parent is asked, so that it can override them; the text colour
    // is read back afterwards.
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(editable ? COLOR_WINDOW : COLOR_BTNFACE));
    HBRUSH brush = ParentColorBrush(m_hwnd, dc, editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
    // Asking for the brush runs the parent's code, which may destroy the control.
    if (Destroyed()) return;
    // A disabled control stays grey whatever colour the parent has chosen.
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    COLORREF textColor = GetTextColor(dc);
    if (brush) FillRect(dc, &rc, brush);
    else FillSolid(dc, rc, GetBkColor(dc));

    RECT tr = TextRect();
    int top = LineTop();
    ScopedFont font(dc, m_font);
    // Keeps the text output from painting its own background over the highlight or the parent's
    // brush.
    SetBkMode(dc, TRANSPARENT);

    // Only the visible characters are drawn.
    TextMeasure tm(m_hwnd, m_font);
    auto fn = tm.Fn();
    size_t first = m_extents.PosFromX(m_text, m_scroll, fn);
    // The range is widened by one character on each side, so characters cut by the edge are drawn
    // too; clipping trims the excess.
    if (first > 0) first = PrevPos(first);
    size_t last = m_extents.PosFromX(m_text, m_scroll + (tr.right - tr.left), fn);
    last = NextPos(last);
    auto xOf = [&](size_t pos) { return (int)tr.left + m_extents.X(m_text, pos, fn) - m_scroll; };

    size_t ss = SelStart(), se = SelEnd();
    bool showSel = ss != se && (m_focused || (Style() & ES_NOHIDESEL));
    // Without a visible selection both ends move to the end of the range, so the first run draws
    // everything and the other two are empty.
    if (!showSel) ss = se = last;
    ss = std::clamp(ss, first, last);
    se = std::clamp(se, first, last);

    auto run = [&](size_t a, size_t b, COLORREF color) {
        if (a >= b) return;
        SetTextColor(dc, color);
        ExtTextOutW(dc, xOf(a), top, ETO_CLIPPED, &tr, m_text.data() + a, (UINT)(b - a), nullptr);
    };
    run(first, ss, textColor);
    if (ss < se) {
        // The fill is not clipped to the text rectangle as the text is, so its sides are limited
        // here.
        RECT hl{std::max(xOf(ss), (int)tr.left), top, std::min(xOf(se), (int)tr.right), top + m_lineHeight};
        FillSolid(dc, hl, GetSysColor(COLOR_HIGHLIGHT));
        run(ss, se, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    run(se, last, textColor);

    // The caret shows where typing goes; a selection shows that by itself.
    if (m_focused && m_caretOn && m_anchor == m_caret) {
        int x = xOf(m_caret);
        // Keeps a caret at the far right visible: x = 100 in a window 100 wide is drawn at 99.
        if (x >= rc.right) x = rc.right - 1;
        RECT caret{x, top, x + ScaleToDpi(1), top + m_lineHeight};
        FillSolid(dc, caret, textColor);
    }
}

// ---------------------------------------------------------------------------------------------
// Keyboard and stylus
// ---------------------------------------------------------------------------------------------

void EditControl::OnKeyDown(UINT vk) {
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    size_t pos;
    switch (vk) {
    case VK_LEFT:
    case VK_UP:  // a single-line control moves along its line
        // With a selection, an arrow without Shift goes to the selection's edge instead of moving
        // on from the caret.
        if (!shift && m_anchor != m_caret) pos = SelStart();
        else pos = ctrl ? WordLeft(m_caret) : PrevPos(m_caret);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        if (!shift && m_anchor != m_caret) pos = SelEnd();
        else pos = ctrl ? WordRight(m_caret) : NextPos(m_caret);
        break;
    case VK_HOME:
        pos = 0;
        break;
    case VK_END:
        pos = m_text.size();
        break;
    case VK_DELETE:
        // Sent as a message, not called directly, so the key takes the same path as a WM_CUT from
        // outside.
        if (shift) SendMessageW(m_hwnd, WM_CUT, 0, 0);
        else DeleteForward();
        return;
    case VK_INSERT:
        if (shift) SendMessageW(m_hwnd, WM_PASTE, 0, 0);
        else if (ctrl) SendMessageW(m_hwnd, WM_COPY, 0, 0);
        return;
    default:
        return;
    }
    // Shift keeps the anchor and so extends the selection; otherwise anchor and caret meet at the
    // new position.
    SetSel(shift ? m_anchor : pos, pos, true);
}

void EditControl::OnChar(WCHAR ch) {
    switch (ch) {
    // Control characters arrive here once the key press has been translated. They come before the
    // read-only test below because select all and copy must work in a read-only control too.
    case 0x08:  // Backspace
        DeleteBack();
        return;
    case 0x01:  // Ctrl+A
        SetSel(0, m_text.size(), true);
        return;
    case 0x03:  // Ctrl+C
        SendMessageW(m_hwnd, WM_COPY, 0, 0);
        return;
    case 0x16:  // Ctrl+V
        SendMessageW(m_hwnd, WM_PASTE, 0, 0);
        return;
    case 0x18:  // Ctrl+X
        SendMessageW(m_hwnd, WM_CUT, 0, 0);
        return;
    case 0x1A:  // Ctrl+Z
        SendMessageW(m_hwnd, WM_UNDO, 0, 0);
        return;
    default:
        break;
    }
    if (ch < 0x20 || ch == 0x7F) return;  // other control characters are not text
    DWORD style = Style();
    if (style & ES_READONLY) return;
    if ((style & ES_NUMBER) && !(ch >= u'0' && ch <= u'9')) {
        MessageBeep(MB_OK);
        return;
    }
    // Case conversion covers the ASCII letters only; others go in as typed.
    if ((style & ES_UPPERCASE) && ch >= u'a' && ch <= u'z') ch = (WCHAR)(ch - u'a' + u'A');
    if ((style & ES_LOWERCASE) && ch >= u'A' && ch <= u'Z') ch = (WCHAR)(ch - u'A' + u'a');
    char16_t one[1] = {ch};
    ReplaceSelection(std::u16string_view(one, 1), UndoKind::Typing);
}

void EditControl::OnButtonDown(WPARAM flags, int x, int y) {
    if (!m_focused) {
        SetFocus(m_hwnd);
        // The focus change runs other code, which may destroy the control or move the focus
        // elsewhere; the press is then dropped.
        if (Destroyed() || GetFocus() != m_hwnd) return;
    }
    size_t pos = PosOfX(x);
    // Shift extends from the old anchor; a plain press sets a new one, which a following drag
    // keeps.
    SetSel((flags & MK_SHIFT) ? m_anchor : pos, pos, true);
    m_tracking = true;
    // With the mouse captured, a drag goes on outside the window and its release is still seen.
    SetCapture(m_hwnd);
}

void EditControl::OnMouseMove(int x, int y) {
    size_t pos = PosOfX(x);
    // Repaints only when the drag reaches another character. The scroll that comes with it brings
    // text beyond the edge into view.
    if (pos != m_caret) SetSel(m_anchor, pos, true);
}

}  // namespace plat::controls
