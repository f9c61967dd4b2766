/*
 * Gives the shell tests a window that logs its messages, builders that pack strings, menus and
 * soft keys into WORD arrays, and lookups over text dumps and the screen. A message finds its
 * window's object through the pointer kept in the window's user data; it is logged first, then
 * offered to the hook, then to the shell if asked, and last to the default procedure. The builders
 * lay a resource out in memory and register it under its id, so they have to run before a test
 * loads that id.
 */
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <map>

#include "win/probe.h"
#include "win/resources.h"

namespace shelltest {

namespace {
constexpr LPCWSTR kProbeClass = u"ShellTestProbe";
}

ProbeWindow::ProbeWindow(const RECT& rc, LPCWSTR title, DWORD exStyle, HWND owner, DWORD style, UINT_PTR id) {
    WNDCLASSW wc{};
    if (!GetClassInfoW(nullptr, kProbeClass, &wc)) {
        wc.lpfnWndProc = &ProbeWindow::Proc;
        wc.lpszClassName = kProbeClass;
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        RegisterClassW(&wc);
    }
    sai.cbSize = sizeof sai;
    // Passing this lets Proc attach the object at WM_NCCREATE, so later creation messages are
    // recorded while m_hwnd is still null.
    m_hwnd = CreateWindowExW(exStyle, kProbeClass, title, style | WS_VISIBLE, rc.left, rc.top, rc.right - rc.left,
                             rc.bottom - rc.top, owner, (HMENU)id, nullptr, this);
}

ProbeWindow::~ProbeWindow() {
    // The window may be gone already, for instance with its owner. Otherwise the pointer is
    // cleared first, so the messages of the destruction reach neither the log nor the hook.
    if (IsWindow(m_hwnd)) {
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

LRESULT CALLBACK ProbeWindow::Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NCCREATE)
        SetWindowLongPtrW(h, GWLP_USERDATA, (LONG_PTR)reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    auto* self = reinterpret_cast<ProbeWindow*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (!self) return DefWindowProcW(h, m, w, l);
    // Logged before the hook runs, so a message the hook stops still counts.
    self->m_records.push_back({m, w, l});
    if (self->hook && self->hook(m, w, l)) return 0;
    if (self->passToShell && m == WM_SETTINGCHANGE) {
        SHHandleWMSettingChange(h, w, l, &self->sai);
        return 0;
    }
    // Unlike WM_SETTINGCHANGE above, WM_ACTIVATE goes on to the default handling too.
    if (self->passToShell && m == WM_ACTIVATE) SHHandleWMActivate(h, w, l, &self->sai, 0);
    return DefWindowProcW(h, m, w, l);
}

int ProbeWindow::Count(UINT msg) const { return (int)Of(msg).size(); }

std::vector<ProbeWindow::Record> ProbeWindow::Of(UINT msg) const {
    std::vector<Record> out;
    for (const Record& r : m_records)
        if (r.msg == msg) out.push_back(r);
    return out;
}

std::u16string ProbeWindow::Chars() const {
    std::u16string s;
    for (const Record& r : Of(WM_CHAR)) s.push_back((char16_t)r.wParam);
    return s;
}

void RegisterStrings(const std::vector<std::pair<UINT, std::u16string>>& strings) {
    std::map<UINT, std::vector<std::u16string>> blocks;
    for (const auto& [id, text] : strings) {
        // Blocks count from 1 and hold 16 slots: id 301 goes to block 19, slot 13. Slots without a
        // string stay empty.
        auto& block = blocks[id / 16 + 1];
        block.resize(16);
        block[id % 16] = text;
    }
    for (const auto& [blockId, texts] : blocks) {
        std::vector<WORD> data;
        for (const std::u16string& t : texts) {
            // Each string is its length followed by its characters, without a terminator; an empty
            // slot is a single 0.
            data.push_back((WORD)t.size());
            data.insert(data.end(), t.begin(), t.end());
        }
        plat::win::RegisterResource(RT_STRING, MAKEINTRESOURCEW(blockId), data.data(), data.size() * sizeof(WORD));
    }
}

void RegisterMenu(UINT id, const MenuSpec& popups) {
    std::vector<WORD> data = {0, 0};  // version, header size
    auto text = [&data](const std::u16string& s) {
        data.insert(data.end(), s.begin(), s.end());
        data.push_back(0);
    };
    for (size_t p = 0; p < popups.size(); ++p) {
        // MF_END marks the last item of a level. A popup has no id word, while the entries below
        // have one.
        data.push_back((WORD)(MF_POPUP | (p + 1 == popups.size() ? MF_END : 0)));
        text(popups[p].first);
        const auto& entries = popups[p].second;
        for (size_t e = 0; e < entries.size(); ++e) {
            WORD flags = (WORD)(e + 1 == entries.size() ? MF_END : 0);
            if (entries[e].first == 0 && entries[e].second.empty()) flags |= MF_SEPARATOR;
            data.push_back(flags);
            data.push_back((WORD)entries[e].first);
            text(entries[e].second);
        }
    }
    plat::win::RegisterResource(RT_MENU, MAKEINTRESOURCEW(id), data.data(), data.size() * sizeof(WORD));
}

std::vector<WORD> MenuBarWords(UINT menuId, const std::vector<std::vector<WORD>>& buttons) {
    std::vector<WORD> w = {(WORD)menuId, (WORD)buttons.size()};
    for (const auto& b : buttons) w.insert(w.end(), b.begin(), b.end());
    return w;
}

void RegisterMenuBar(UINT id, const std::vector<WORD>& words) {
    plat::win::RegisterResource(RT_RCDATA, MAKEINTRESOURCEW(id), words.data(), words.size() * sizeof(WORD));
}

void RegisterAppResources() {
    RegisterStrings({{301, u"New"}, {302, u"Menu"}});
    RegisterMenu(128, {{u"Menu", {{32771, u"Show Form"}, {0, u""}, {32772, u"Exit"}}}});
    RegisterMenuBar(128, MenuBarWords(128, {{(WORD)I_IMAGENONE, 57600, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 301, 0, NOMENU},
                                            {(WORD)I_IMAGENONE, 402, TBSTATE_ENABLED,
                                             TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 302, 0, 0}}));
}

bool HasLine(const std::string& dump, const std::string& line) {
    // The added newlines tie the match to a whole line, the first one included; the line's own
    // ending newline must be in the dump.
    return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

POINT Centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

RECT TargetRect(const std::u16string& text) {
    RECT rc{0, 0, 0, 0};
    // EXPECT_TRUE does not stop the test, so the caller goes on with an all-zero rectangle.
    EXPECT_TRUE(plat::win::FindTextTarget(text, &rc)) << "no target " << plat::win::Utf8(text);
    return rc;
}

}  // namespace shelltest
