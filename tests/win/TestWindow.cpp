// Message-recording test windows.
#include "TestWindow.h"

#include <algorithm>

namespace qvtest {
namespace {

// Records the messages of the test windows and lets a test answer chosen ones itself. Proc logs
// each message, then looks for a handler under its window and message, and falls back to
// DefWindowProcW. Log and handlers are static and shared by all tests in the process, so a fixture
// calls Reset before it creates windows.
std::map<std::pair<HWND, UINT>, std::function<LRESULT(WPARAM, LPARAM)>>& Handlers() {
    static std::map<std::pair<HWND, UINT>, std::function<LRESULT(WPARAM, LPARAM)>> h;
    return h;
}

// Logging comes first, so messages a handler causes follow the one it is handling. A handler must
// not replace itself or call Reset, as the function being run lives in the map.
LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    TestWindows::Log().push_back(Logged{h, m, wp, lp});
    auto it = Handlers().find({h, m});
    if (it != Handlers().end()) return it->second(wp, lp);
    return DefWindowProcW(h, m, wp, lp);
}

}  // namespace

// Top and Child call this each time; the class lookup makes repeats harmless. The second class
// differs only in name and CS_DBLCLKS, without which Windows sends no double-click messages.
void TestWindows::Register() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = u"QvTest";
    if (!GetClassInfoW(nullptr, wc.lpszClassName, nullptr)) RegisterClassW(&wc);
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = u"QvTestDbl";
    if (!GetClassInfoW(nullptr, wc.lpszClassName, nullptr)) RegisterClassW(&wc);
}

std::vector<Logged>& TestWindows::Log() {
    static std::vector<Logged> log;
    return log;
}

void TestWindows::Handle(HWND h, UINT msg, std::function<LRESULT(WPARAM, LPARAM)> f) {
    Handlers()[{h, msg}] = std::move(f);
}

void TestWindows::Reset() {
    Log().clear();
    Handlers().clear();
}

std::vector<UINT> TestWindows::Of(HWND h, const std::vector<UINT>& kinds) {
    std::vector<UINT> out;
    for (const Logged& l : Log())
        if (l.hwnd == h && std::find(kinds.begin(), kinds.end(), l.msg) != kinds.end()) out.push_back(l.msg);
    return out;
}

HWND TestWindows::Top(const char16_t* text, int x, int y, int w, int h, DWORD style, bool dbl) {
    Register();
    return CreateWindowExW(0, dbl ? u"QvTestDbl" : u"QvTest", text, style, x, y, w, h, nullptr, nullptr, nullptr,
                           nullptr);
}

// For a child window the menu argument carries the control id.
HWND TestWindows::Child(HWND parent, int id, int x, int y, int w, int h, DWORD style, bool dbl) {
    Register();
    return CreateWindowExW(0, dbl ? u"QvTestDbl" : u"QvTest", u"", WS_CHILD | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

}  // namespace qvtest
