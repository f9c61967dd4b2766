// The input panel: shown above the soft keys when asked up, typing into the focused window as a
// keyboard would without taking the focus; the bar's panel button toggles it.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "controls/commctrl.h"
#include "locale/LocaleSelect.h"
#include "locale/winnls.h"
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

// The symbols (123) and accented-letters pages reach what names and dates need; each page key
// toggles its page, and Shift holds for one key on every page.
TEST_F(InputPanelTest, PagesTypeNamesAndDates) {
    InitCommonControls();
    HWND edit = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 200, 20,
                                target->hwnd(), (HMENU)(UINT_PTR)1201, nullptr, nullptr);
    ASSERT_TRUE(edit);
    SetFocus(edit);
    dev.Pump();
    const char16_t* taps[] = {u"Shift", u"O", u"123", u"'", u"123", u"Shift", u"N", u"e", u"i", u"l",
                              u"123", u"-", u"123", u"Shift", u"M", u"\u00E1\u00FC", u"\u00FC", u"\u00E1\u00FC",
                              u"l", u"l", u"e", u"r", u"Space", u"123", u"4", u"/", u"1"};
    for (const char16_t* key : taps) TapKey(key);
    WCHAR text[64] = {};
    GetWindowTextW(edit, text, 64);
    EXPECT_EQ(std::u16string(text), u"O'Neil-M\u00FCller 4/1");
    EXPECT_EQ(GetFocus(), edit);
    DestroyWindow(edit);
}

struct PageCase {
    std::vector<std::u16string> taps;
    std::u16string typed;
};

// Each case starts on the letters and ends by going back to them.
const PageCase kPages[] = {
    {{u"123", u"-", u"'", u"/", u".", u",", u":", u";", u"@", u"&", u"(", u")", u"!", u"?", u"\"", u"#", u"%", u"+",
      u"=", u"_", u"*", u"Space", u"123"},
     u"-'/.,:;@&()!?\"#%+=_* "},
    {{u"123", u"Shift", u"\u20AC", u"9", u"123"}, u"\u20AC9"},
    {{u"\u00E1\u00FC", u"\u00E0", u"\u00E7", u"\u0153", u"\u00DF", u"\u00FF", u"Shift", u"\u00C9", u"Shift",
      u"\u0178", u"\u00E1\u00FC"},
     u"\u00E0\u00E7\u0153\u00DF\u00FF\u00C9\u0178"},
    // A page key tapped again goes back to the letters; the other page key switches pages.
    {{u"123", u"123", u"q", u"\u00E1\u00FC", u"123", u"7", u"123"}, u"q7"},
};

TEST_F(InputPanelTest, EachPageTypesItsCharacters) {
    for (const PageCase& c : kPages) {
        target->Clear();
        for (const std::u16string& key : c.taps) TapKey(key);
        EXPECT_EQ(target->Chars(), c.typed) << plat::win::Utf8(c.typed);
        RECT rc;
        EXPECT_TRUE(plat::win::FindTextTarget(u"q", &rc));
    }
}

// Shift and the key of the page shown look pressed while they are on.
TEST_F(InputPanelTest, ShiftAndPageKeysLookPressedWhileOn) {
    auto face = [this](const std::u16string& name) {
        RECT r = shelltest::TargetRect(name);
        return dev.Pixel(r.left + 3, r.top + 3);
    };
    const uint32_t up = 0xFFFFFFu;
    const uint32_t down = 0x002878u;  // the pressed face, RGB(0, 40, 120)
    EXPECT_EQ(face(u"123"), up);
    EXPECT_EQ(face(u"Shift"), up);
    TapKey(u"123");
    EXPECT_EQ(face(u"123"), down);
    EXPECT_EQ(face(u"\u00E1\u00FC"), up);
    TapKey(u"Shift");
    EXPECT_EQ(face(u"Shift"), down);
    TapKey(u"\u00E1\u00FC");
    EXPECT_EQ(face(u"\u00E1\u00FC"), down);
    EXPECT_EQ(face(u"123"), up);
    EXPECT_EQ(face(u"Shift"), down);  // a page change keeps Shift for the next character
    TapKey(u"\u00C4");
    EXPECT_EQ(face(u"Shift"), up);
    EXPECT_EQ(target->Chars(), u"\u00C4");
}

struct LocaleKeyCase {
    const char* locale;
    std::u16string dateSeparator;  // as the locale writes it
    std::u16string freeKey;        // what the key after the backslash in row 3 shows; empty: none
};

// Every locale's date separator is a key of the 123 page: the common ones are on it already, so the
// free key offers the locale's currency sign where the page lacks it.
const LocaleKeyCase kLocaleKeys[] = {
    {"en-US", u"/", u""},
    {"de-DE", u".", u""},  // \u20AC is Shift+1
    {"fr-FR", u"/", u""},
    {"ja-JP", u"/", u"\uFFE5"},
    {"nl-NL", u"-", u""},
    {"sv-SE", u"-", u""},
    {"ru-RU", u".", u"\u20BD"},
    {"hi-IN", u"/", u"\u20B9"},
    {"ar-SA", u"/", u""},  // its separator carries a right-to-left mark; its currency is three letters
};

TEST_F(InputPanelTest, SymbolsPageOffersTheLocalesDateSeparator) {
    struct RestoreLocale {
        ~RestoreLocale() { plat::locale::SelectLocales("en-US", nullptr); }
    } restore;
    for (const LocaleKeyCase& c : kLocaleKeys) {
        ASSERT_TRUE(plat::locale::SelectLocales(c.locale, nullptr)) << c.locale;
        WCHAR sep[8] = {};
        ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDATE, sep, 8), 1) << c.locale;
        std::u16string shown(sep);
        std::erase(shown, u'\u200F');
        EXPECT_EQ(shown, c.dateSeparator) << c.locale;
        target->Clear();
        TapKey(u"123");
        TapKey(c.dateSeparator);
        // The slot after the row's last character: a white key face, or the grey panel without one.
        RECT last = shelltest::TargetRect(u"\\");
        const int slotX = last.right + 4, slotY = (last.top + last.bottom) / 2;
        RECT rc;
        if (c.freeKey.empty()) {
            EXPECT_NE(dev.Pixel(slotX, slotY), 0xFFFFFFu) << c.locale;
        } else {
            ASSERT_TRUE(plat::win::FindTextTarget(c.freeKey, &rc)) << c.locale;
            EXPECT_EQ(rc.left, last.right) << c.locale;
            EXPECT_EQ(dev.Pixel(slotX, slotY), 0xFFFFFFu) << c.locale;
            TapKey(c.freeKey);
        }
        TapKey(u"123");
        EXPECT_EQ(target->Chars(), c.dateSeparator + c.freeKey) << c.locale;
    }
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
