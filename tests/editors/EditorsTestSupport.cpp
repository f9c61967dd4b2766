// Test support for the editing controls.
#include "EditorsTestSupport.h"

#include <sstream>

#include "controls/DateTimeFields.h"
#include "controls/EditorWindow.h"
#include "win/host.h"
#include "win/probe.h"

namespace editorstest {

namespace {

// Gives each test a fresh headless screen, a fixed clock and a parent window whose incoming
// notifications can be read back. SetUp builds these in order: the device, the clock, the window
// classes, then the parent. ParentProc is a plain callback with no fixture pointer, so it reaches
// the running test's ParentLog through g_log, which SetUp points at the fixture's member and
// TearDown clears. Tests then create controls under the parent, drive them and compare the notes,
// the screen dump or the window text.
ParentLog* g_log = nullptr;

LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        // A zero lp means the command came from a menu or accelerator, not a control, so it is not
        // logged.
        if (g_log && lp) g_log->notes.push_back(Note{WM_COMMAND, HIWORD(wp), (int)LOWORD(wp)});
        return 0;
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lp);
        if (g_log && hdr) {
            g_log->notes.push_back(Note{WM_NOTIFY, hdr->code, (int)hdr->idFrom});
            // NMDATETIMECHANGE begins with the NMHDR, so the same pointer serves for both. The
            // structure is copied because it belongs to the sender.
            if (hdr->code == DTN_DATETIMECHANGE) g_log->lastChange = *reinterpret_cast<NMDATETIMECHANGE*>(lp);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        if (g_log) g_log->taps.push_back(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(h, &rc);
        FillRect(reinterpret_cast<HDC>(wp), &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
        return 1;
    }
    default:
        return DefWindowProcW(h, msg, wp, lp);
    }
}

}  // namespace

std::vector<UINT> ParentLog::Codes(UINT msg) const {
    std::vector<UINT> out;
    for (const Note& n : notes)
        if (n.msg == msg) out.push_back(n.code);
    return out;
}

int ParentLog::Count(UINT msg, UINT code) const {
    int n = 0;
    // Each comparison adds 1 or 0, so repeated notifications are counted separately.
    for (const Note& x : notes) n += x.msg == msg && x.code == code;
    return n;
}

void EditorsTest::SetUp() {
    dev = std::make_unique<plat::host::HeadlessDevice>(240 * Dpi() / 96, ScreenHeight() * Dpi() / 96, Dpi());
    SYSTEMTIME today{2005, 3, 6, 5, 13, 45, 0, 0};
    SetLocalTime(&today);
    plat::controls::RegisterEditorClasses();
    WNDCLASSW wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"EditorsTestParent";
    RegisterClassW(&wc);
    // Set before the parent is created, so that nothing the parent receives during creation or
    // later is missed.
    g_log = &log;
    parent = CreateWindowExW(0, u"EditorsTestParent", u"Parent", WS_POPUP | WS_VISIBLE, 0, 0, dev->Width(),
                             dev->Height(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    dev->Pump();
}

void EditorsTest::TearDown() {
    // A test may have destroyed the parent itself. Its children go with it, and the log is still
    // attached while they do.
    if (IsWindow(parent)) DestroyWindow(parent);
    dev->Pump();
    // The log is a member of the fixture, so the pointer must not outlive this test. The device
    // goes last because the pump above needs it.
    g_log = nullptr;
    dev.reset();
}

// For a child window the menu argument carries the control id, which comes back in each Note.
HWND EditorsTest::Create(LPCWSTR cls, DWORD style, int x, int y, int w, int h, int id, LPCWSTR text) {
    HWND hwnd = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                reinterpret_cast<HMENU>((INT_PTR)id), nullptr, nullptr);
    dev->Pump();
    return hwnd;
}

RECT EditorsTest::ScreenRect(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return r;
}

bool EditorsTest::TargetCentre(const std::u16string& text, POINT* pt) {
    RECT r;
    if (!plat::win::FindTextTarget(text, &r)) return false;
    *pt = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return true;
}

std::string EditorsTest::DumpLine(const std::string& keyword) const {
    std::istringstream in(dev->Dump());
    std::string line;
    while (std::getline(in, line)) {
        size_t p = line.find_first_not_of(' ');
        // Indentation is skipped, then the keyword is matched as a prefix, so "edit" would also
        // find a line starting with "editor". The line is returned without its indent, or an empty
        // string if none matches.
        if (p != std::string::npos && line.compare(p, keyword.size(), keyword) == 0) return line.substr(p);
    }
    return {};
}

std::u16string WindowText(HWND h) {
    int n = (int)SendMessageW(h, WM_GETTEXTLENGTH, 0, 0);
    // One unit more than the length, for the terminator; the resize below then trims to the count
    // really copied.
    std::u16string s((size_t)n + 1, u'\0');
    int got = (int)SendMessageW(h, WM_GETTEXT, (WPARAM)(n + 1), reinterpret_cast<LPARAM>(s.data()));
    s.resize((size_t)got);
    return s;
}

SYSTEMTIME Date(int y, int m, int d, int h, int mi, int s) {
    SYSTEMTIME st{};
    st.wYear = (WORD)y;
    st.wMonth = (WORD)m;
    st.wDay = (WORD)d;
    st.wHour = (WORD)h;
    st.wMinute = (WORD)mi;
    st.wSecond = (WORD)s;
    // Fields that IsValidSystemTime rejects are returned as given, with wDayOfWeek left at 0, so
    // tests can also build invalid dates.
    if (plat::controls::IsValidSystemTime(st)) plat::controls::NormalizeSystemTime(&st);
    return st;
}

}  // namespace editorstest
