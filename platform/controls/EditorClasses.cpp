// Registration of the edit, combo box, date-time picker and month calendar classes with their dump
// lines and tap targets, and the drawing and popup helpers they share.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/Dpi.h"
#include "controls/ComboBox.h"
#include "controls/ComboBoxList.h"
#include "controls/DateTimePicker.h"
#include "controls/EditControl.h"
#include "controls/MonthCal.h"
#include "controls/commctrl.h"
#include "gdi/surface.h"
#include "win/WinState.h"
#include "win/probe.h"

namespace plat::controls {

// ---------------------------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------------------------

std::u16string WindowText(HWND hwnd) {
    int n = GetWindowTextLengthW(hwnd);
    std::u16string s((size_t)std::max(n, 0), u'\0');
    // The count passed includes the terminator, which lands on the string's own slot at s[n]. A
    // length of zero skips the call and gives an empty string.
    if (n > 0) GetWindowTextW(hwnd, s.data(), n + 1);
    return s;
}

// cch counts the terminator while the result does not: with cch 5, "abcdef" is cut to "abcd" and 4
// is returned; with cch 1, only the terminator is written and 0 is returned. The test for cch of
// zero or less must come first, because cch - 1 would otherwise wrap to a huge size.
LRESULT CopyTextOut(const std::u16string& text, WPARAM cch, LPARAM lp) {
    auto* buf = reinterpret_cast<LPWSTR>(lp);
    if (!buf || (int)cch <= 0) return 0;
    size_t n = std::min(text.size(), (size_t)cch - 1);
    std::copy(text.begin(), text.begin() + (ptrdiff_t)n, buf);
    buf[n] = 0;
    return (LRESULT)n;
}

// The message is sent synchronously, so the parent can set the text and background colours on dc
// before its brush comes back. The brush stays the parent's, so callers must not delete it. The
// result is null without a parent or when the parent answers 0.
HBRUSH ParentColorBrush(HWND control, HDC dc, UINT ctlColorMsg) {
    HWND parent = GetParent(control);
    if (!parent) return nullptr;
    return reinterpret_cast<HBRUSH>(
        SendMessageW(parent, ctlColorMsg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
}

void DestroyPopup(HWND& popup) {
    if (!popup) return;
    HWND h = popup;
    // Cleared before the window is destroyed: DestroyWindow sends messages while it runs, and a
    // handler that reads this variable or comes back here must find it already null.
    popup = nullptr;
    DestroyWindow(h);
}

int FontHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    if (!dc) return 0;
    TEXTMETRICW tm{};
    {
        // The inner scope ends f while dc is still held; ReleaseDC must not run before that.
        ScopedFont f(dc, font);
        GetTextMetricsW(dc, &tm);
    }
    ReleaseDC(nullptr, dc);
    return tm.tmHeight;
}

// Measures with the font currently selected into dc, so the caller selects it first.
int TextWidth(HDC dc, const std::u16string& text) {
    SIZE size{0, 0};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.c_str(), (int)text.size(), &size);
    return size.cx;
}

int ScaleToDpi(int px) {
    return plat::base::ScaleFrom96(px, plat::gdi::DisplayDpiX());
}

void FillSolid(HDC dc, const RECT& rc, COLORREF color) {
    // Empty and inverted rectangles draw nothing, so callers can pass computed edges unchecked.
    // For example, the top edge of a button one pixel wide has right equal to left.
    if (rc.right <= rc.left || rc.bottom <= rc.top) return;
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
}

void DrawArrow(HDC dc, const RECT& rc, Arrow dir, COLORREF color) {
    // A solid triangle, one span per row (or column), so it looks the same at every size.
    int size = std::max(2, ScaleToDpi(4));
    int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    for (int i = 0; i < size; ++i) {
        // For size 4, half runs 3, 2, 1, 0, giving spans of 7, 5, 3 and 1 pixels centred on cx or
        // cy. The last span is the tip.
        int half = size - 1 - i;  // the widest span first
        switch (dir) {
        case Arrow::Down: {
            int y = cy - size / 2 + i;
            FillSolid(dc, RECT{cx - half, y, cx + half + 1, y + 1}, color);
            break;
        }
        case Arrow::Up: {
            // Walks the other way from Down, with y as the exclusive bottom edge. With size 4 and
            // cy 10, y runs 12 to 9 and fills rows 11 to 8, the same rows that Down fills from 8
            // to 11.
            int y = cy + size / 2 - i;
            FillSolid(dc, RECT{cx - half, y - 1, cx + half + 1, y}, color);
            break;
        }
        case Arrow::Right: {
            int x = cx - size / 2 + i;
            FillSolid(dc, RECT{x, cy - half, x + 1, cy + half + 1}, color);
            break;
        }
        case Arrow::Left: {
            int x = cx + size / 2 - i;
            FillSolid(dc, RECT{x - 1, cy - half, x, cy + half + 1}, color);
            break;
        }
        }
    }
}

void DrawButtonFace(HDC dc, const RECT& rc, bool pressed) {
    FillSolid(dc, rc, GetSysColor(COLOR_BTNFACE));
    if (pressed) {
        FrameRect(dc, &rc, GetSysColorBrush(COLOR_BTNSHADOW));
        return;
    }
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    // The light edges stop one pixel short and the dark ones run the full length, so the top right
    // and bottom left corner pixels come out dark.
    FillSolid(dc, RECT{rc.left, rc.top, rc.right - 1, rc.top + 1}, light);
    FillSolid(dc, RECT{rc.left, rc.top, rc.left + 1, rc.bottom - 1}, light);
    FillSolid(dc, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, dark);
    FillSolid(dc, RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, dark);
}

// Works in screen coordinates. On a screen 320 high with a field from 200 to 220, a popup 150 high
// does not fit below (370) and goes above at 50; one 250 high fits on neither side and starts at
// 70, covering the field.
RECT DropDownRect(const RECT& field, int left, int width, int height) {
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    int top = (int)field.bottom;
    if (top + height > screenH) {
        // Above when it fits there; with room on neither side (a month calendar on a landscape
        // screen), up from the screen's bottom over the field, so that none of it is cut off.
        top = field.top - height >= 0 ? (int)field.top - height : std::max(0, screenH - height);
    }
    // The clamp to 0 comes last, so a popup wider than the screen keeps its left edge visible and
    // runs off at the right.
    left = std::max(0, std::min(left, screenW - width));
    return RECT{left, top, left + width, top + height};
}

void ForwardStylusDown(POINT pt) {
    // The tap is put back at the front of the input queue, so it is routed again (the capture is
    // gone by then) before the stylus release that follows it.
    plat::win::QueueEntry e;
    e.kind = plat::win::QueueEntry::StylusDown;
    e.x = pt.x;
    e.y = pt.y;
    e.time = plat::win::Now32();
    plat::win::PostEntry(e, true);
}

// Returns false, having done nothing, for a tap inside the popup. True means the tap is used up
// and closeMsg has been handled, so the popup may no longer exist and the caller should not go on
// using it.
bool PopupTapOutside(HWND popup, HWND control, POINT clientPt, UINT closeMsg) {
    POINT screen = clientPt;
    ClientToScreen(popup, &screen);
    RECT wr;
    GetWindowRect(popup, &wr);
    if (PtInRect(&wr, screen)) return false;
    RECT cr{0, 0, 0, 0};
    // Taken before closeMsg is sent, since handling that message may move or destroy the control.
    // If the call fails, the zeroed rectangle contains no point and the tap counts as off the
    // control.
    GetWindowRect(control, &cr);
    bool onControl = PtInRect(&cr, screen) != FALSE;
    // Sent, not posted, so the control has handled the close before the tap is queued again.
    SendMessageW(control, closeMsg, 0, 0);
    // A tap on the control itself only closes the popup. Forwarded, it would reach the control as
    // a new press and could open the popup again.
    if (!onControl) ForwardStylusDown(screen);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Dump lines and tap targets
// ---------------------------------------------------------------------------------------------

std::string DumpHead(const char* keyword, HWND h) {
    return std::string(keyword) + " id=" + std::to_string(GetDlgCtrlID(h)) + " rect=" +
           plat::win::RectText(plat::win::RectInParent(h));
}

namespace {

using plat::win::DumpWriter;
using plat::win::Quote;
using plat::win::RectText;
using plat::win::TextTarget;

const char* YesNo(bool b) { return b ? "yes" : "no"; }

// IsWindowVisible also fails when a parent is hidden, while IsWindowEnabled looks at the window's
// own state only.
bool Showing(HWND h) { return IsWindowVisible(h) && IsWindowEnabled(h); }

// Each probe is tied to its class by name, so the names here must match those in
// RegisterEditorClasses. The callbacks get a bare window handle and write nothing when From finds
// no control object for it.
void RegisterProbe() {
    plat::win::ClassProbe edit;
    edit.dump = [](HWND h, DumpWriter& out, int indent) {
        EditControl* e = EditControl::From(h);
        if (!e) return;
        out.Line(indent, DumpHead("edit", h) + " text=" + Quote(e->Text()) + " sel=" + std::to_string(e->SelStart()) +
                             "," + std::to_string(e->SelEnd()) + " focus=" + YesNo(GetFocus() == h));
    };
    edit.dumpChildren = false;
    edit.targets = [](HWND h, std::vector<TextTarget>& out) {
        EditControl* e = EditControl::From(h);
        // The whole control is one target labelled with its full text; empty text and text over
        // 256 units give none.
        if (e && Showing(h) && !e->Text().empty() && e->Text().size() <= 256)
            out.push_back(TextTarget{e->Text(), plat::win::ScreenRectOf(h)});
    };
    plat::win::RegisterClassProbe(u"Edit", edit);

    plat::win::ClassProbe combo;
    combo.dump = [](HWND h, DumpWriter& out, int indent) {
        ComboBox* c = ComboBox::From(h);
        if (!c) return;
        std::string items;
        for (const auto& it : c->Items()) items += (items.empty() ? "" : ",") + Quote(it.text);
        out.Line(indent, DumpHead("combo", h) + " sel=" + std::to_string(c->Sel()) + " dropped=" + YesNo(c->Dropped()) +
                             " items=" + items);
    };
    combo.dumpChildren = false;
    combo.targets = [](HWND h, std::vector<TextTarget>& out) {
        ComboBox* c = ComboBox::From(h);
        // A negative Sel means there is no item to show, and it has to be ruled out before the
        // cast to size_t.
        if (c && Showing(h) && c->Sel() >= 0)
            out.push_back(TextTarget{c->Items()[(size_t)c->Sel()].text, plat::win::ScreenRectOf(h)});
    };
    plat::win::RegisterClassProbe(u"ComboBox", combo);

    plat::win::ClassProbe list;
    list.dump = [](HWND h, DumpWriter& out, int indent) {
        ComboBoxList* l = ComboBoxList::From(h);
        if (!l) return;
        RECT r = plat::win::ScreenRectOf(h);
        out.Line(indent, "combolist rect=" + RectText(r) + " top=" + std::to_string(l->TopIndex()) +
                             " scrollbar=" + YesNo(l->HasScrollBar()));
    };
    list.dumpChildren = false;
    list.targets = [](HWND h, std::vector<TextTarget>& out) {
        ComboBoxList* l = ComboBoxList::From(h);
        if (!l || !IsWindowVisible(h)) return;
        RECT r;
        // ItemScreenRect both ends the loop, by returning false, and fills r for the target added
        // in the same pass.
        for (int i = l->TopIndex(); l->ItemScreenRect(i, &r); ++i) out.push_back(TextTarget{l->ItemText(i), r});
    };
    plat::win::RegisterClassProbe(u"ComboLBox", list);

    plat::win::ClassProbe picker;
    picker.dump = [](HWND h, DumpWriter& out, int indent) {
        DateTimePicker* p = DateTimePicker::From(h);
        if (!p) return;
        const SYSTEMTIME& st = p->Value();
        // The date and time are written even when none=yes, so a reader of the dump must check
        // none before relying on value.
        out.Line(indent, DumpHead("datetime", h) + " value=" + IsoDate(st) + " none=" + YesNo(!p->HasValue()) +
                             " dropped=" + YesNo(p->Dropped()) + " time=" + IsoTime(st) +
                             " text=" + Quote(p->DisplayText()) + " field=" + std::to_string(p->SelectedField()));
    };
    picker.dumpChildren = false;
    picker.targets = [](HWND h, std::vector<TextTarget>& out) {
        DateTimePicker* p = DateTimePicker::From(h);
        if (p && Showing(h)) out.push_back(TextTarget{p->DisplayText(), plat::win::ScreenRectOf(h)});
    };
    plat::win::RegisterClassProbe(DATETIMEPICK_CLASSW, picker);

    plat::win::ClassProbe cal;
    cal.dump = [](HWND h, DumpWriter& out, int indent) {
        MonthCal* c = MonthCal::From(h);
        if (!c) return;
        char month[16];
        std::snprintf(month, sizeof month, "%04d-%02d", c->ViewYear(), c->ViewMonth());
        out.Line(indent, std::string("monthcal month=") + month + " sel=" + IsoDate(c->Selection()) +
                             " today=" + IsoDate(c->Today()) + " view=" + (c->MonthsView() ? "months" : "days") +
                             " rect=" + RectText(plat::win::RectInParent(h)));
    };
    cal.dumpChildren = false;
    cal.targets = [](HWND h, std::vector<TextTarget>& out) {
        MonthCal* c = MonthCal::From(h);
        // Unlike the other controls, which offer their text over one rectangle, the calendar adds
        // its own targets.
        if (c && Showing(h)) c->AddTargets(out);
    };
    plat::win::RegisterClassProbe(MONTHCAL_CLASSW, cal);
}

}  // namespace

// CS_DBLCLKS is what makes Windows send double-click messages to a class; without it a second tap
// arrives as another plain press, and the edit control's word selection depends on the difference.
void RegisterEditorClasses() {
    EditControl::Register(u"Edit", CS_DBLCLKS);
    ComboBox::Register(u"ComboBox", CS_DBLCLKS);
    // CS_SAVEBITS lets the system keep the pixels under the list and put them back when it closes,
    // sparing the windows below a repaint.
    ComboBoxList::Register(u"ComboLBox", CS_DBLCLKS | CS_SAVEBITS);
    DateTimePicker::Register(DATETIMEPICK_CLASSW, CS_DBLCLKS);
    MonthCal::Register(MONTHCAL_CLASSW, CS_DBLCLKS);
    RegisterProbe();
}

}  // namespace plat::controls
