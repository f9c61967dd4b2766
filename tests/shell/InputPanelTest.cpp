// The input panel: shown above the soft keys when asked up, typing into the focused window as a
// keyboard would without taking the focus; the bar's panel button toggles it.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "controls/commctrl.h"
#include "shell/shellhost.h"
#include "win/probe.h"

using shelltest::ProbeWindow;

namespace {

// Types on the on-screen keyboard of a headless device and checks what reaches the window that has
// the focus. Each test begins with the shell started, a probe window focused, the panel asked up
// on that window's behalf and the probe's message record emptied. Tests then tap keys by the text
// on their faces and read back characters, key messages and focus. The last two tests hide the
// panel again, by its button or by call, and check what the rest of the system then reports.
class InputPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::shell::StartShell();
        target = std::make_unique<ProbeWindow>(RECT{0, 26, 240, 214}, u"Editor");
        SetFocus(target->hwnd());
        ASSERT_TRUE(SHSipPreference(target->hwnd(), SIP_UP));
        dev.Pump();
        target->Clear();
    }

    void TapKey(const std::u16string& name) {
        // Looked up at each tap, because faces change: after Shift the key is found as "A", and
        // one key later as "b" again.
        POINT p = shelltest::Centre(shelltest::TargetRect(name));
        dev.Tap(p.x, p.y);
    }

    plat::host::HeadlessDevice dev;
    std::unique_ptr<ProbeWindow> target;
};

TEST_F(InputPanelTest, PanelSitsAboveTheSoftKeysWhenUp) {
    RECT panel;
    GetWindowRect(plat::shell::InputPanelWindow(), &panel);
    EXPECT_EQ(panel.left, 0);
    // The top equals the bottom edge of the editor window, so the panel covers none of it; the
    // bottom, 294, is where the soft keys start.
    EXPECT_EQ(panel.top, 214);
    EXPECT_EQ(panel.right, 240);
    EXPECT_EQ(panel.bottom, 294);
    EXPECT_TRUE(IsWindowVisible(plat::shell::InputPanelWindow()));
    // Key faces are white inside the grey panel.
    RECT q = shelltest::TargetRect(u"q");
    EXPECT_EQ(dev.Pixel(q.left + 3, q.top + 3), 0xFFFFFFu);
}

struct TypingCase {
    std::vector<std::u16string> taps;
    std::u16string typed;
};

// Backspace and Enter count as typed characters too: x, Backspace, Space, Enter arrive as four
// characters, and the x is not removed from the record.
const TypingCase kTyping[] = {
    {{u"q", u"w", u"e"}, u"qwe"},
    {{u"Shift", u"A", u"b"}, u"Ab"},  // shift holds for one key
    {{u"1", u"0", u",", u"."}, u"10,."},
    {{u"x", u"Backspace", u"Space", u"Enter"}, u"x\b \r"},
};

TEST_F(InputPanelTest, KeysTypeIntoTheFocusWindowWithoutTakingTheFocus) {
    for (const TypingCase& c : kTyping) {
        target->Clear();
        for (const std::u16string& key : c.taps) TapKey(key);
        EXPECT_EQ(target->Chars(), c.typed) << plat::win::Utf8(c.typed);
        EXPECT_EQ(GetFocus(), target->hwnd());
        EXPECT_EQ(GetActiveWindow(), target->hwnd());
    }
    // Each character came with its key going down and up, as from a keyboard.
    target->Clear();
    TapKey(u"k");
    ASSERT_EQ(target->Count(WM_KEYDOWN), 1);
    // The key code is that of the capital letter although a small k was typed; case shows in the
    // character message alone.
    EXPECT_EQ(target->Of(WM_KEYDOWN)[0].wParam, (WPARAM)'K');
    EXPECT_EQ(target->Count(WM_KEYUP), 1);
}

TEST_F(InputPanelTest, TypesIntoAnEditControl) {
    InitCommonControls();
    HWND edit = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 200, 20,
                                target->hwnd(), (HMENU)(UINT_PTR)1201, nullptr, nullptr);
    ASSERT_TRUE(edit);
    // The panel was asked up for the parent, so this shows that typing follows the current focus,
    // not the window that made the request.
    SetFocus(edit);
    dev.Pump();
    // Shift covers just the H, and the Backspace takes out the x: "Hi x" becomes "Hi ", then "Hi
    // 2".
    for (const char16_t* key : {u"Shift", u"H", u"i", u"Space", u"x", u"Backspace", u"2"}) TapKey(key);
    WCHAR text[32] = {};
    GetWindowTextW(edit, text, 32);
    EXPECT_EQ(std::u16string(text), u"Hi 2");
    EXPECT_EQ(GetFocus(), edit);
    DestroyWindow(edit);
}

TEST_F(InputPanelTest, PanelButtonTogglesThePanel) {
    TapKey(u"Input Panel");
    EXPECT_FALSE(plat::shell::IsSipUp());
    EXPECT_FALSE(IsWindowVisible(plat::shell::InputPanelWindow()));
    RECT rc;
    // A hidden panel must also withdraw its keys as tap targets, or a lookup by text could hit a
    // key nobody sees.
    EXPECT_FALSE(plat::win::FindTextTarget(u"q", &rc));
    TapKey(u"Input Panel");
    EXPECT_TRUE(plat::shell::IsSipUp());
    EXPECT_EQ(GetFocus(), target->hwnd());
}

TEST_F(InputPanelTest, SipGetInfoDescribesThePanel) {
    SIPINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(SipGetInfo(&info));
    EXPECT_TRUE(info.fdwFlags & SIPF_ON);
    EXPECT_EQ(info.rcSipRect.top, 214);
    // The visible desktop ends where the panel begins; with the panel off it reaches down to 294,
    // the top of the soft keys.
    EXPECT_EQ(info.rcVisibleDesktop.bottom, 214);
    SipShowIM(SIPF_OFF);
    ASSERT_TRUE(SipGetInfo(&info));
    EXPECT_FALSE(info.fdwFlags & SIPF_ON);
    EXPECT_EQ(info.rcVisibleDesktop.bottom, 294);
    info.cbSize = 4;
    EXPECT_FALSE(SipGetInfo(&info));
}

}  // namespace
