// Test support for the keypad tests.
#include "tests/numpad/NumpadTestSupport.h"

#include <cstdlib>

#include "locale/LocaleSelect.h"
#include "numpad/PadKey.h"

namespace qvtest {

// Shared helpers for the keypad tests: dump queries, a window that records commands, and a fixture
// that runs and taps a keypad. The fixture turns key rectangles into screen taps and hands its
// callback to the device before the modal loop starts. A missing beeps line or an unlisted type
// counts as 0.
int DumpBeeps(const plat::host::HeadlessDevice& dev, const std::string& type)
{
    // The added line break lets the search match a beeps line at the very start of the dump too.
    const std::string dump = "\n" + dev.Dump();
    const size_t line = dump.find("\nbeeps");
    if (line == std::string::npos)
        return 0;
    const size_t end = dump.find('\n', line + 1);
    const std::string text = dump.substr(line, end == std::string::npos ? std::string::npos : end - line);
    const size_t at = text.find(" " + type + "=");
    // The 2 skips the blank and the equals sign: in " 0x30=3" the number starts 4 + 2 characters
    // on.
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + type.size() + 2);
}

bool DumpHas(const plat::host::HeadlessDevice& dev, const std::string& text)
{
    return dev.Dump().find(text) != std::string::npos;
}

BOOL CCommandRecorder::CreateHost(int cx, int cy)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, NULL, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // A popup without border or caption, so its client area is the full cx by cy.
    return CreateEx(0, cls, u"Keys", WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, NULL, NULL);
}

BOOL CCommandRecorder::OnCommand(WPARAM wParam, LPARAM lParam)
{
    m_commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    // Reports the command as handled, which ends its routing here.
    return TRUE;
}

void KeypadTest::SetUp()
{
    DeviceTest::SetUp();
    ASSERT_TRUE(plat::locale::SelectLocales("en-US", nullptr));
}

void KeypadTest::TearDown()
{
    // A test may have switched to another locale, and this keeps the change from reaching the next
    // one.
    plat::locale::SelectLocales("en-US", nullptr);
    DeviceTest::TearDown();
}

CPadKey* KeypadTest::Key(CNumPadDlg& dlg, UINT nID)
{
    for (CPadKey* p : dlg.m_wndKeys.m_keys)
        if (p->m_nID == nID)
            return p;
    return nullptr;
}

POINT KeypadTest::KeyScreen(CNumPadDlg& dlg, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(dlg.m_wndKeys.m_hWnd, &pt);
    return pt;
}

void KeypadTest::TapKey(CNumPadDlg& dlg, UINT nID)
{
    CPadKey* key = Key(dlg, nID);
    ASSERT_NE(key, nullptr) << nID;
    POINT pt = KeyScreen(dlg, (key->m_rect.left + key->m_rect.right) / 2, (key->m_rect.top + key->m_rect.bottom) / 2);
    m_dev->Tap(pt.x, pt.y);
    // Apart in time, so that the next tap is never taken as the second half of a double tap.
    m_dev->Advance(1000);
}

INT_PTR KeypadTest::RunKeypad(CNumPadDlg& dlg, const std::function<void()>& during, UINT nCloseID)
{
    // Must be queued before DoModal(), which does not return until the keypad closes.
    m_dev->OnIdle([&, nCloseID] {
        during();
        if (nCloseID != 0)
            TapKey(dlg, nCloseID);
    });
    return dlg.DoModal();
}

std::string KeypadTest::Shot(const std::string& name) const
{
    return std::string(QV_TEST_OUTPUT_DIR) + "/" + name + "-" + std::to_string(TestDpi()) + ".png";
}

} // namespace qvtest
