// The random-input soak: action generator, invariant checks and the run of the application.
#include "tests/soak/Monkey.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "afx/afxwin.h"
#include "app/DemoApp.h"
#include "app/FormDlg.h"
#include "host/ClipboardText.h"
#include "host/KeyNames.h"
#include "host/Png.h"
#include "host/QuoteText.h"
#include "host/Shutdown.h"
#include "itemlist/ItemListCtrl.h"
#include "items/TextItem.h"
#include "locale/LocaleSelect.h"
#include "res/Resources.h"
#include "tests/soak/TypedText.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/winbase.h"

namespace qvsoak {
namespace {

using plat::gdi::ObjectCounts;

// Each kind is compared by itself, so a leaked pen is not hidden by a brush freed in the meantime.
bool operator==(const ObjectCounts& a, const ObjectCounts& b) {
    return a.pens == b.pens && a.brushes == b.brushes && a.fonts == b.fonts && a.bitmaps == b.bitmaps &&
           a.regions == b.regions && a.dcs == b.dcs;
}

std::string CountsText(const ObjectCounts& c) {
    char buf[160];
    // The labels take 44 characters and six 32-bit numbers at most 11 each, 110 in all, so the
    // text fits the buffer.
    std::snprintf(buf, sizeof buf, "pens %d brushes %d fonts %d bitmaps %d regions %d dcs %d", c.pens, c.brushes,
                  c.fonts, c.bitmaps, c.regions, c.dcs);
    return buf;
}

// Texts put on the clipboard: empty, 100,000 characters, line breaks, NUL inside, lone and paired
// surrogates, right-to-left text, and ordinary values.
std::u16string ClipboardText(std::mt19937_64& rng) {
    switch (rng() % 10) {
    case 0: return u"";
    case 1: return std::u16string(100000, u'W');
    case 2: return u"first line\r\nsecond line\nthird\rfourth";
    // The explicit length 12 (6 + 1 + 5) keeps the part after the NUL; without it the string would
    // end at "before".
    case 3: return std::u16string(u"before\0after", 12);
    case 4: return u"lone \xD800 high, lone \xDC00 low, \xDBFF";
    case 5: return u"pair \xD83D\xDE00 and \xD834\xDD1E";
    case 6: return u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u202Eabc\u202C";
    case 7: return u"12345.678";
    case 8: return u"-1e308";
    default: {
        std::u16string s;
        const int n = static_cast<int>(rng() % 300);
        // Yields 1 to 0xFFFF, so there is no NUL here, but lone surrogates can turn up. With n at
        // 0 the text is empty.
        for (int i = 0; i < n; ++i) s += static_cast<char16_t>(rng() % 0xFFFF + 1);
        return s;
    }
    }
}

char16_t RandomChar(std::mt19937_64& rng) {
    static const char16_t kSpecial[] = {u'\r', u'\n', u'\t', 0, u'\b', 0x1B, 0xD800, 0xDFFF, 0xD83D, 0xDE00,
                                        0x05D0, 0x0627, 0x202E, 0x3042, 0x4E2D, 0xFFFF, 0xFEFF, u'.', u',',
                                        u'-', u'+', u'*', u'/', u'=', u'_', u'a', u'A', u'c', u'C'};
    // A quarter each: digits, printable ASCII from 0x20 to 0x7E, the special list, and any 16-bit
    // unit including 0 and halves of surrogate pairs.
    switch (rng() % 4) {
    case 0: return static_cast<char16_t>(u'0' + rng() % 10);
    case 1: return static_cast<char16_t>(0x20 + rng() % 0x5F);
    case 2: return kSpecial[rng() % (sizeof kSpecial / sizeof kSpecial[0])];
    default: return static_cast<char16_t>(rng() % 0x10000);
    }
}

// Keys does not look at the result of ParseKeyChord, so every name here must be one it can parse.
const char* const kKeys[] = {"RETURN", "ESCAPE", "UP", "DOWN", "LEFT", "RIGHT", "BACK", "DELETE", "HOME", "END",
                             "TAB", "SPACE", "F1", "F2", "0", "5", "9", "A", "Z", "CTRL+C", "CTRL+X", "CTRL+V",
                             "CTRL+Z", "CTRL+N", "SHIFT+LEFT", "SHIFT+END", "SHIFT+TAB", "ALT+F4", "CTRL+A"};

// Texts the stylus is aimed at: soft keys, title-bar button, menu entries, message-box buttons,
// keypad keys, choice options, calendar days.
const char16_t* const kTargets[] = {u"Menu", u"Show Form", u"OK", u"Cancel", u"New", u"Yes", u"No",
                                    u"Add", u"Edit", u"Delete", u"Copy", u"Cut", u"Paste", u"Undo",
                                    u"0", u"1", u"5", u"9", u".", u"+", u"-", u"=", u"C", u"AC", u"+/-",
                                    u"*", u"/", u"15", u"28", u"1", u"Today"};

// What one pass over the top-level windows finds. ClassifyTop fills it and hands it on to FindList
// for the children; Check starts each pass with a fresh one.
struct ListProbe {
    CItemListCtrl* list = nullptr;
    HWND form = nullptr;
    HWND frame = nullptr;
    int others = 0;  // other visible top-level windows (keypad, drop-down, calendar, message box)
};

BOOL CALLBACK FindList(HWND h, LPARAM lp) {
    auto* p = reinterpret_cast<ListProbe*>(lp);
    // The first list found is kept. A window without a permanent CWnd gives null, which
    // dynamic_cast passes through.
    if (!p->list)
        if (auto* l = dynamic_cast<CItemListCtrl*>(CWnd::FromHandlePermanent(h))) p->list = l;
    return TRUE;
}

BOOL CALLBACK ClassifyTop(HWND h, LPARAM lp) {
    auto* p = reinterpret_cast<ListProbe*>(lp);
    // Shell windows and hidden ones are left out together with their children, so they neither
    // count as others nor supply a list.
    if (plat::win::IsShellWindow(h) || !IsWindowVisible(h)) return TRUE;
    CWnd* w = CWnd::FromHandlePermanent(h);
    // A window that is neither form nor frame counts as other, even when no CWnd belongs to it.
    if (dynamic_cast<CFormDlg*>(w)) p->form = h;
    else if (dynamic_cast<CFrameWnd*>(w)) p->frame = h;
    else ++p->others;
    EnumChildWindows(h, FindList, lp);
    return TRUE;
}

BOOL CALLBACK CountEditors(HWND h, LPARAM lp) {
    if (GetDlgCtrlID(h) == 1201) ++*reinterpret_cast<int*>(lp);
    return TRUE;
}

class Monkey {
public:
    explicit Monkey(const MonkeyConfig& c) : m_cfg(c), m_rng(c.seed) {}

    MonkeyResult Run();

private:
    bool Refill();
    void Check();
    void Fail(const std::string& what);
    void Queue(std::function<void()> fn) { m_host.Queue(std::move(fn)); }
    void Wait(uint64_t ms) { m_host.QueueWait(ms); }
    void Trace(const std::string& s) {
        if (m_cfg.trace) std::fprintf(stderr, "soak %ld: %s\n", m_result.events, s.c_str());
    }

    // Actions; each queues its stylus, key and character events one by one.
    void Generate();
    void TapAt(int x, int y, bool hold);
    void TapTarget(const std::u16string& text, bool hold);
    void TapCell(int row, int col, bool hold);
    void Drag();
    void Keys();
    void Chars();
    void TypeIntoRow();
    // From inside a step: the stylus goes down now and comes up as the very next step.
    void PressNow(int x, int y);

    int W() const { return plat::win::CurrentDevice().width; }
    int H() const { return plat::win::CurrentDevice().height; }
    // Gives 0 to n - 1, and 0 for an n of zero or less, which avoids a division by zero.
    int Rand(int n) { return n <= 0 ? 0 : static_cast<int>(m_rng() % static_cast<uint64_t>(n)); }

    MonkeyConfig m_cfg;
    std::mt19937_64 m_rng;
    plat::host::HeadlessHost m_host;
    MonkeyResult m_result;
    // Follows the injected stylus: the queued steps change it when they run, not when they are
    // queued.
    bool m_stylusDown = false;
    bool m_closing = false;
    // Whether the counts at rest have been taken in this run of the application, without and with
    // the form open.
    bool m_haveFrameRest = false, m_haveFormRest = false;
    ObjectCounts m_frameRest{}, m_formRest{};
    int m_unrestored = 0;
    // Checks in a row that found no form; Generate uses it to open the form again.
    long m_sinceForm = 0;
    // Checks in a row that found something modal or an editor open; Generate uses it to leave such
    // a state.
    long m_sinceRest = 0;
    bool m_warmup = false;  // the first run only opens the form  // actions since no menu, box, dialog or editor was open

public:
    // Bumped on each Refill and read by the watchdog thread in RunMonkey, hence atomic and static.
    static std::atomic<long> s_progress;
};

std::atomic<long> Monkey::s_progress{0};

void Monkey::Fail(const std::string& what) {
    // Only the first failure is kept and printed, as later ones may just follow from it.
    if (!m_result.ok) return;
    m_result.ok = false;
    m_result.failure = "after action " + std::to_string(m_result.events) + ": " + what;
    std::fprintf(stderr, "soak: FAILED seed %llu dpi %d locale %s %s\n", static_cast<unsigned long long>(m_cfg.seed),
                 m_cfg.dpi, m_cfg.locale.c_str(), m_result.failure.c_str());
    std::fprintf(stderr, "soak: dump at the failure:\n%s\n", plat::win::DumpWindowTree().c_str());
    // Drops the steps still queued and stops new ones, so after a failure the application is only
    // closed.
    m_closing = true;
    m_host.ClearSteps();
}

// Runs between two actions, when the steps of the last one are used up. Some rules hold at any
// time; the object counts are compared only at rest.
void Monkey::Check() {
    ListProbe p;
    EnumWindows(ClassifyTop, reinterpret_cast<LPARAM>(&p));
    // Counts checks that find the form open, not openings: a form that stays open over ten actions
    // adds ten.
    if (p.form) ++m_result.formsOpened, m_sinceForm = 0;
    else ++m_sinceForm;
    int editors = 0;
    if (p.list) {
        EnumChildWindows(p.list->m_hWnd, CountEditors, reinterpret_cast<LPARAM>(&editors));
        if (editors > 1) Fail(std::to_string(editors) + " windows with id 1201 under the list");
        const int rows = p.list->GetItemCount();
        // -1 means no row is being edited. Otherwise the row must exist: with 5 rows, 0 to 4 pass
        // and 5 fails.
        if (p.list->m_nEditRow != -1 && (p.list->m_nEditRow < 0 || p.list->m_nEditRow >= rows))
            Fail("edited row " + std::to_string(p.list->m_nEditRow) + " of " + std::to_string(rows) + " rows");
        if (editors) ++m_result.editorsSeen;
    }
    // Compared with the value last seen, so the message gives only the releases since then.
    const int unrestored = plat::gdi::UnrestoredDCReleases();
    if (unrestored != m_unrestored) {
        Fail(std::to_string(unrestored - m_unrestored) + " DC(s) released with a created object still selected");
        m_unrestored = unrestored;
    }

    const std::string sections = plat::win::DumpSections();
    // "menu " has to start a line, at the top of the dump or after a newline, so the word inside
    // other text does not count as an open menu.
    const bool modal = p.others > 0 || sections.rfind("menu ", 0) == 0 || sections.find("\nmenu ") != std::string::npos ||
                       sections.find("msgbox ") != std::string::npos;
    if (modal) ++m_result.modalSeen;
    m_sinceRest = modal || editors ? m_sinceRest + 1 : 0;
    // At rest means stylus up, no capture, nothing modal, no editor and a visible frame. In any
    // other state objects may be held for a while, and comparing the counts would raise false
    // alarms.
    const bool rest = !m_stylusDown && GetCapture() == nullptr && !modal && editors == 0 && p.frame;
    if (!rest) return;
    const ObjectCounts now = plat::gdi::LiveObjects();
    // The open form holds objects of its own, so form and frame each have their own base. The
    // first rest sets it; later ones must match it exactly, and a lower count fails as well as a
    // higher one.
    ObjectCounts* base = p.form ? &m_formRest : &m_frameRest;
    bool* have = p.form ? &m_haveFormRest : &m_haveFrameRest;
    ++m_result.restChecks;
    if (!*have) {
        *have = true;
        *base = now;
    } else if (!(now == *base)) {
        Fail(std::string("graphics objects at rest (") + (p.form ? "form" : "frame") + "): " + CountsText(now) +
             ", first time at rest: " + CountsText(*base));
    }
}

// Returns true when it has queued steps and false when there are none left to give. The progress
// counter moves before anything else, so calls made while closing also show the watchdog that the
// program is alive.
bool Monkey::Refill() {
    s_progress.fetch_add(1, std::memory_order_relaxed);
    if (m_closing) return false;
    if (m_warmup) {
        m_closing = true;  // after these two taps everything is closed
        TapTarget(u"Menu", false);
        TapTarget(u"Show Form", false);
        return true;
    }
    Check();
    // Check may have failed, and Fail sets m_closing.
    if (m_closing) return false;
    if (m_result.events >= m_cfg.events) {
        // Release the stylus if an action left it down, then close everything.
        if (m_stylusDown) {
            // Cleared right away, not in the step. Returning true brings another Refill, which
            // checks once more with the stylus up before the picture is taken.
            m_stylusDown = false;
            Queue([] { plat::win::InjectStylusUp(1, 1); });
            return true;
        }
        if (!m_cfg.screenshot.empty() && !plat::host::WritePng(m_cfg.screenshot, *plat::win::Framebuffer()))
            Fail("cannot write " + m_cfg.screenshot);
        m_closing = true;
        return false;
    }
    // Counted after Check, so a failure found there names the action that led to it.
    ++m_result.events;
    if (m_cfg.trace && m_result.events % 50 == 0)
        std::fprintf(stderr, "%s%s", plat::win::DumpWindowTree().c_str(), plat::win::DumpSections().c_str());
    Generate();
    return true;
}

// The point is fixed now, while the flag changes as each step runs. A hold puts 1000 ms between
// down and up.
void Monkey::TapAt(int x, int y, bool hold) {
    Trace((hold ? "hold " : "tap ") + std::to_string(x) + " " + std::to_string(y));
    Queue([this, x, y] {
        m_stylusDown = true;
        plat::win::InjectStylusDown(x, y);
    });
    if (hold) Wait(1000);
    Queue([this, x, y] {
        m_stylusDown = false;
        plat::win::InjectStylusUp(x, y);
    });
}

void Monkey::PressNow(int x, int y) {
    m_stylusDown = true;
    plat::win::InjectStylusDown(x, y);
    m_host.QueueFront([this, x, y] {
        m_stylusDown = false;
        plat::win::InjectStylusUp(x, y);
    });
}

// The target is looked up when the tap is due, on the screen as it is then; a random point otherwise.
void Monkey::TapTarget(const std::u16string& text, bool hold) {
    Trace("tapon " + plat::win::Utf8(text) + (hold ? " (hold)" : ""));
    // Drawn even if the target is found later, so the number of draws does not depend on that
    // lookup and a replay stays in step.
    const int fx = Rand(W()), fy = Rand(H());
    // Shared by both steps: the first may replace the point with the target's centre, and the
    // second lifts the stylus at the same place.
    auto point = std::make_shared<POINT>(POINT{fx, fy});
    Queue([this, text, point] {
        RECT r;
        if (plat::win::FindTextTarget(text, &r)) *point = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        m_stylusDown = true;
        plat::win::InjectStylusDown(point->x, point->y);
    });
    if (hold) Wait(1000);
    Queue([this, point] {
        m_stylusDown = false;
        plat::win::InjectStylusUp(point->x, point->y);
    });
}

void Monkey::TapCell(int row, int col, bool hold) {
    Trace("tapcell " + std::to_string(row) + " " + std::to_string(col) + (hold ? " (hold)" : ""));
    // The same scheme as in TapTarget: a random point that the first step replaces with the centre
    // of the cell, if there is such a cell on the screen by then.
    auto point = std::make_shared<POINT>(POINT{Rand(W()), Rand(H())});
    Queue([this, row, col, point] {
        RECT r;
        if (plat::win::FindCell(row, col, &r)) *point = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        m_stylusDown = true;
        plat::win::InjectStylusDown(point->x, point->y);
    });
    if (hold) Wait(1000);
    Queue([this, point] {
        m_stylusDown = false;
        plat::win::InjectStylusUp(point->x, point->y);
    });
}

void Monkey::Drag() {
    int x = Rand(W()), y = Rand(H());
    Trace("drag from " + std::to_string(x) + " " + std::to_string(y));
    Queue([this, x, y] {
        m_stylusDown = true;
        plat::win::InjectStylusDown(x, y);
    });
    const int moves = 1 + Rand(6);
    for (int i = 0; i < moves; ++i) {
        // Each move shifts the point by -60 to 60 across and -40 to 40 down from the last one, so
        // a drag can wander far.
        x += Rand(121) - 60;
        y += Rand(81) - 40;
        const int mx = x, my = y;  // may leave the screen
        // About one move in three waits first, up to 699 ms, so a drag may begin like a hold.
        if (Rand(3) == 0) Wait(Rand(700));
        Queue([mx, my] { plat::win::InjectStylusMove(mx, my); });
    }
    // Captures x and y after the loop, so the stylus is lifted where the last move ended.
    Queue([this, x, y] {
        m_stylusDown = false;
        plat::win::InjectStylusUp(x, y);
    });
}

void Monkey::Keys() {
    const std::string name = kKeys[Rand(sizeof kKeys / sizeof kKeys[0])];
    // One key in eight repeats, 2 to 5 times.
    const int repeat = Rand(8) == 0 ? 2 + Rand(4) : 1;
    Trace("key " + name + " " + std::to_string(repeat));
    // The whole chord is one step, so no other step falls between its keys. Modifiers go down
    // first and come up last, in reverse order: CTRL+C is Ctrl down, C down, C up, Ctrl up.
    Queue([name, repeat] {
        plat::host::KeyChord k;
        plat::host::ParseKeyChord(name, &k);
        for (UINT m : k.modifiers) plat::win::InjectKeyDown(m, 1);
        plat::win::InjectKeyDown(k.vk, repeat);
        plat::win::InjectKeyUp(k.vk);
        for (auto it = k.modifiers.rbegin(); it != k.modifiers.rend(); ++it) plat::win::InjectKeyUp(*it);
    });
}

void Monkey::Chars() {
    std::u16string text;
    const int n = 1 + Rand(8);
    for (int i = 0; i < n; ++i) text += RandomChar(m_rng);
    Trace("type " + std::to_string(n) + " characters");
    // The text is copied into the step, which runs after this method has returned.
    Queue([text] {
        for (char16_t c : text) plat::win::InjectChar(c);
    });
}

std::string Shown(const std::u16string& s) {
    return plat::host::QuoteText(plat::win::Utf8(s), 120) + " (" + std::to_string(s.size()) + " units)";
}

// One edit of a text row with the soak's own record: the value cell is tapped, End pressed, random
// characters typed and a random clipboard text pasted, and the edit ended by a tap on another row or
// by Tab and Up or Down. When the edit has ended, the row must store and show what the record says;
// the steps run back to back, with no other action between them. A row that does not open its
// editor, or an edit that does not end, is left without a check.
void Monkey::TypeIntoRow() {
    struct Edit {
        CItemListCtrl* list = nullptr;
        CTextItem* item = nullptr;
        int row = -1;
        std::unique_ptr<TypedText> record;
    };
    auto e = std::make_shared<Edit>();
    const int pick = Rand(1000);
    Trace("type into a text row");
    Queue([this, e, pick] {
        ListProbe p;
        EnumWindows(ClassifyTop, reinterpret_cast<LPARAM>(&p));
        if (!p.list) return;
        std::vector<int> rows;
        RECT r;
        for (int row = 0; row < p.list->GetItemCount(); ++row)
            if (dynamic_cast<CTextItem*>(p.list->GetItem(row)) && plat::win::FindCell(row, 1, &r)) rows.push_back(row);
        if (rows.empty()) return;
        e->row = rows[static_cast<size_t>(pick) % rows.size()];
        e->list = p.list;
        e->item = static_cast<CTextItem*>(p.list->GetItem(e->row));
        plat::win::FindCell(e->row, 1, &r);
        PressNow((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    });
    Queue([e] {
        if (!e->list) return;
        HWND editor = ::GetFocus();
        if (e->list->m_nEditRow != e->row || !editor || ::GetDlgCtrlID(editor) != 1201 ||
            ::GetParent(editor) != e->list->m_hWnd) {
            e->list = nullptr;
            return;
        }
        const int len = ::GetWindowTextLengthW(editor);
        std::u16string shown(static_cast<size_t>(len) + 1, u'\0');
        shown.resize(static_cast<size_t>(::GetWindowTextW(editor, shown.data(), len + 1)));
        const size_t limit = static_cast<size_t>(::SendMessageW(editor, EM_GETLIMITTEXT, 0, 0));
        e->record = std::make_unique<TypedText>(shown, limit);
        plat::win::InjectKeyDown(VK_END, 1);
    });
    Queue([] { plat::win::InjectKeyUp(VK_END); });
    const int n = Rand(12);
    for (int i = 0; i < n; ++i) {
        char16_t c = RandomChar(m_rng);
        // Select all, copy, paste, cut and undo are control characters the record does not follow.
        if (c == 0x01 || c == 0x03 || c == 0x16 || c == 0x18 || c == 0x1A) c = u'x';
        Queue([e, c] {
            if (!e->list) return;
            e->record->Char(c);
            plat::win::InjectChar(c);
        });
    }
    if (Rand(2) == 0) {
        const std::u16string t = ClipboardText(m_rng);
        Queue([e, t] {
            if (!e->list || !plat::host::PutClipboardText(t)) return;
            e->record->Paste(t);
            plat::win::InjectKeyDown(VK_CONTROL, 1);
        });
        Queue([] { plat::win::InjectKeyDown('V', 1); });
        Queue([] { plat::win::InjectKeyUp('V'); });
        Queue([] { plat::win::InjectKeyUp(VK_CONTROL); });
    }
    // Another row's label is tapped to end the edit (a text row's when one is in sight); Tab with Up
    // or Down may leave the editor open (Up on the first row), and the tap follows then.
    auto tapOtherRow = [this, e] {
        if (!e->list) return;
        const int row = e->list->FindRow(e->item);
        if (row < 0 || e->list->m_nEditRow != row) return;
        RECT r;
        int other = -1;
        for (int i = 0; i < e->list->GetItemCount() && other < 0; ++i)
            if (i != row && dynamic_cast<CTextItem*>(e->list->GetItem(i)) && plat::win::FindCell(i, 0, &r)) other = i;
        if (other < 0 && !plat::win::FindCell(other = row == 0 ? 1 : row - 1, 0, &r)) return;
        PressNow((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    const int way = Rand(3);
    if (way > 0) {
        const UINT vk = way == 1 ? VK_UP : VK_DOWN;
        Queue([e] {
            if (e->list) plat::win::InjectKeyDown(VK_TAB, 1);
        });
        Queue([e, vk] {
            if (!e->list) return;
            plat::win::InjectKeyUp(VK_TAB);
            plat::win::InjectKeyDown(vk, 1);
            plat::win::InjectKeyUp(vk);
        });
    }
    Queue(tapOtherRow);
    Queue([this, e] {
        if (!e->list) return;
        // The form may have ended or the list may have gone: only the same list is looked at.
        ListProbe p;
        EnumWindows(ClassifyTop, reinterpret_cast<LPARAM>(&p));
        if (p.list != e->list) return;
        // A row folded away by the tap still stores its value; the edit has ended when its editor is gone.
        if (e->item->m_edit.GetSafeHwnd()) return;
        ++m_result.editsChecked;
        const std::u16string stored(static_cast<LPCWSTR>(e->item->m_strValue));
        const std::u16string& typed = e->record->Text();
        const int row = e->list->FindRow(e->item);
        if (stored != typed)
            Fail("row " + std::to_string(e->row) + " stores " + Shown(stored) + " after the edit; typed and pasted: " +
                 Shown(typed));
        else if (row >= 0) {
            // The list view asks the row for its text and shows what fits its text buffer.
            const std::u16string shown(static_cast<LPCWSTR>(e->list->GetItemText(row, 1)));
            if (stored.compare(0, shown.size(), shown) != 0 || (shown.size() < stored.size() && shown.size() < 255))
                Fail("row " + std::to_string(row) + " shows " + Shown(shown) + " but stores " + Shown(stored));
        }
    });
}

void Monkey::Generate() {
    // A closed form is opened again soon, so most of the run happens inside it.
    if (m_sinceForm > 3 && Rand(2) == 0) {
        TapTarget(u"Menu", false);
        TapTarget(u"Show Form", false);
        return;
    }
    // A menu, box, nested dialog or editor that stays open long is often left by the usual ways.
    if (m_sinceRest > 6 && Rand(3) == 0) {
        static const char16_t* const kLeave[] = {u"OK", u"Cancel", u"No"};
        switch (Rand(4)) {
        case 0: TapTarget(kLeave[Rand(3)], false); break;
        case 1: Queue([] { plat::win::InjectKeyDown(VK_ESCAPE, 1); plat::win::InjectKeyUp(VK_ESCAPE); }); break;
        case 2: Queue([] { plat::win::InjectKeyDown(VK_RETURN, 1); plat::win::InjectKeyUp(VK_RETURN); }); break;
        default: TapAt(Rand(W()), Rand(H()), false); break;
        }
        return;
    }
    const int r = Rand(100);
    if (r < 18) TapAt(Rand(W()), Rand(H()), false);
    else if (r < 33) TapTarget(Rand(60) == 0 ? u"Exit" : kTargets[Rand(sizeof kTargets / sizeof kTargets[0])], false);
    else if (r < 48) TapCell(Rand(12), Rand(2), false);
    else if (r < 51) TapCell(Rand(12), Rand(2), true);
    else if (r < 53) TapAt(Rand(W()), Rand(H()), true);
    else if (r < 55) TapTarget(kTargets[Rand(sizeof kTargets / sizeof kTargets[0])], true);
    else if (r < 59) {
        const int x = Rand(W()), y = Rand(H());
        Trace("dbltap " + std::to_string(x) + " " + std::to_string(y));
        TapAt(x, y, false);
        Wait(100);
        TapAt(x, y, false);
    } else if (r < 64) Drag();
    else if (r < 78) Keys();
    else if (r < 84) Chars();
    else if (r < 88) TypeIntoRow();
    else if (r < 92) {
        const std::u16string t = ClipboardText(m_rng);
        Trace("clipboard of " + std::to_string(t.size()) + " units");
        Queue([t] { plat::host::PutClipboardText(t); });
    } else if (r < 96) {
        Trace("paste");
        Queue([] {
            plat::win::InjectKeyDown(VK_CONTROL, 1);
            plat::win::InjectKeyDown('V', 1);
            plat::win::InjectKeyUp('V');
            plat::win::InjectKeyUp(VK_CONTROL);
        });
    } else {
        const int ms = Rand(1500);
        Trace("wait " + std::to_string(ms));
        Wait(static_cast<uint64_t>(ms));
    }
}

// Runs the application once to warm up and then as often as it takes to reach the wanted number of
// actions. The locale is chosen first; an unknown one returns before a host or device is set up,
// so nothing has to be undone.
MonkeyResult Monkey::Run() {
    if (!plat::locale::SelectLocales(m_cfg.locale.c_str(), nullptr)) {
        m_result.ok = false;
        m_result.failure = "unknown locale " + m_cfg.locale;
        return m_result;
    }
    // The host is a member of this object, so it is taken out again at the end, after the device
    // has been shut down.
    plat::win::SetHost(&m_host);
    plat::win::DeviceConfig dc;
    dc.dpi = m_cfg.dpi;
    // Adding 48, half of 96, rounds to the nearest pixel: 131 DPI gives 328 by 437, where plain
    // division would give 327 by 436.
    dc.width = (240 * m_cfg.dpi + 48) / 96;
    dc.height = (320 * m_cfg.dpi + 48) / 96;
    plat::win::BootDevice(dc);
    const ObjectCounts before = plat::gdi::LiveObjects();
    m_unrestored = plat::gdi::UnrestoredDCReleases();

    plat::host::ResetCloseRounds();
    m_host.SetRefill([this] { return Refill(); });
    // Each call asks for another round of closing. When CloseRound gives up, the application is
    // still inside its message loop and cannot be returned from, so the process ends here; _Exit
    // need not flush streams, so stderr is flushed by hand.
    m_host.SetStarved([this](uint64_t) {
        if (!plat::host::CloseRound()) {
            Fail("the application did not close its windows");
            std::fflush(stderr);
            std::_Exit(1);
        }
    });

    // The demo's application object; referring to it links it in.
    CWinApp* volatile app = &theApp;
    if (AfxGetApp() != app) Fail("the application object is not the demo's");
    RegisterAppResources();
    static WCHAR emptyCommandLine[1] = {0};
    // A warm-up run opens the form once and closes everything. The shell outlives the application
    // and keeps what it caches for painting (the title bar's blend), so the count after the warm-up
    // is the one every later run must come back to.
    m_warmup = true;
    AfxWinMain(GetModuleHandleW(nullptr), nullptr, emptyCommandLine, SW_SHOW);
    m_warmup = false;
    // The warm-up left this set, and with it the first Refill of the real run would return false
    // at once.
    m_closing = false;
    theApp.m_bMainWndClosed = FALSE;
    plat::host::ResetCloseRounds();
    m_haveFrameRest = m_haveFormRest = false;
    // Releases during the warm-up are not charged to the first check.
    m_unrestored = plat::gdi::UnrestoredDCReleases();
    const ObjectCounts ended = plat::gdi::LiveObjects();
    for (;;) {
        // Remembered to tell a run that did something from one that ended at once, which would
        // otherwise be restarted forever.
        const long startedAt = m_result.events;
        const int code = AfxWinMain(GetModuleHandleW(nullptr), nullptr, emptyCommandLine, SW_SHOW);
        const ObjectCounts now = plat::gdi::LiveObjects();
        if (m_result.ok && !(now == ended))
            Fail("graphics objects after the application ended: " + CountsText(now) + ", after the warm-up: " +
                 CountsText(ended) + " (before it started: " + CountsText(before) + ")");
        // Ends on the last action or a failure. Only a run that the application ended by itself
        // before that goes on to the restart.
        if (m_closing || !m_result.ok || m_result.events >= m_cfg.events) break;
        if (m_result.events == startedAt) {
            Fail("the application ended without taking an action (exit code " + std::to_string(code) + ")");
            break;
        }
        // "Exit" ended the application: start it again. The application object is made for one run
        // per process, so its record of the closed main window is cleared first.
        ++m_result.restarts;
        theApp.m_bMainWndClosed = FALSE;
        plat::host::ResetCloseRounds();
        // Each run takes its own counts at rest; only the count after the application has ended is
        // compared across runs.
        m_haveFrameRest = m_haveFormRest = false;
    }
    plat::win::ShutdownDevice();
    plat::win::SetHost(nullptr);
    return m_result;
}

}  // namespace

// Runs the soak on the calling thread, with a second thread watching its progress. A run that gets
// stuck ends the whole process with status 1 instead of returning a result.
MonkeyResult RunMonkey(const MonkeyConfig& config) {
    // A loop that never waits for input stops the actions: report it with the seed to replay.
    static std::atomic<bool> s_done{false};
    // The flag is static and still true from an earlier call, which would make the new watchdog
    // stop at once.
    s_done = false;
    const MonkeyConfig cfg = config;
    std::thread watchdog([cfg] {
        const int limit = std::getenv("QV_SOAK_STALL_SECONDS") ? std::atoi(std::getenv("QV_SOAK_STALL_SECONDS")) : 60;
        long last = -1;
        int still = 0;
        while (!s_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const long now = Monkey::s_progress.load();
            // Counts polls without progress, four to a second: with the limit of 60 s the process
            // ends at the 240th, and a single Refill starts the count again.
            still = now == last ? still + 1 : 0;
            last = now;
            if (still >= limit * 4) {
                std::fprintf(stderr, "soak: FAILED seed %llu dpi %d locale %s: no action taken for %d s (stuck in a loop?)\n",
                             static_cast<unsigned long long>(cfg.seed), cfg.dpi, cfg.locale.c_str(), limit);
                std::fflush(stderr);
                // The stuck thread cannot be stopped or joined from here, so the process ends
                // without cleaning up.
                std::_Exit(1);
            }
        }
    });
    Monkey m(config);
    MonkeyResult r = m.Run();
    // Must come before the join, which would otherwise wait for a thread that never leaves its
    // loop. The watchdog sees the flag after its current sleep of 250 ms at the latest.
    s_done = true;
    watchdog.join();
    return r;
}

}  // namespace qvsoak
