// Helpers of the shell tests: a recording test window, resource builders and a device with the
// shell started.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/HeadlessDevice.h"
#include "shell/aygshell.h"

namespace shelltest {

// A top-level (or child) window that records the messages it gets and can run a hook on each.
class ProbeWindow {
public:
    struct Record {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };

    // A visible window at rc: a popup (owned by owner, placed on the screen, active) or, with
    // WS_CHILD in style, a child of owner with control id `id` (placed in its client area).
    ProbeWindow(const RECT& rc, LPCWSTR title = u"Probe", DWORD exStyle = 0, HWND owner = nullptr,
                DWORD style = WS_POPUP, UINT_PTR id = 0);
    ~ProbeWindow();

    HWND hwnd() const { return m_hwnd; }
    const std::vector<Record>& records() const { return m_records; }
    int Count(UINT msg) const;
    std::vector<Record> Of(UINT msg) const;
    std::u16string Chars() const;  // the WM_CHAR characters received, in order
    void Clear() { m_records.clear(); }

    // Runs before the default handling; returning true stops the message there (result 0).
    std::function<bool(UINT msg, WPARAM wParam, LPARAM lParam)> hook;
    // Pass WM_SETTINGCHANGE / WM_ACTIVATE on to the shell, as the class library's dialogs do.
    bool passToShell = false;
    SHACTIVATEINFO sai{};

private:
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l);
    HWND m_hwnd = nullptr;
    std::vector<Record> m_records;
};

// A string table block holding the strings (id, text) of one block of 16.
void RegisterStrings(const std::vector<std::pair<UINT, std::u16string>>& strings);
// A menu resource in the standard layout: popups of (label, entries of (id, label)).
using MenuSpec = std::vector<std::pair<std::u16string, std::vector<std::pair<UINT, std::u16string>>>>;
void RegisterMenu(UINT id, const MenuSpec& popups);
// A soft-key bar resource: menu id, then the buttons (image, command, state, style, label id, 0, submenu).
std::vector<WORD> MenuBarWords(UINT menuId, const std::vector<std::vector<WORD>>& buttons);
void RegisterMenuBar(UINT id, const std::vector<WORD>& words);
// The application's usual resources: menu 128 "Menu" (Show Form 32771, -, Exit 32772), strings
// 301 "New" / 302 "Menu", soft-key bar 128 (New 57600, Menu popup 0).
void RegisterAppResources();

// True when the dump has exactly this line.
bool HasLine(const std::string& dump, const std::string& line);
// Centre of a rectangle.
POINT Centre(const RECT& rc);
// The screen rectangle of the topmost target showing text; fails the test when there is none.
RECT TargetRect(const std::u16string& text);

}  // namespace shelltest
