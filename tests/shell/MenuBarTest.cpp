// Soft-key bars: the resource's word layout, keys sending commands, the popup opening above the
// bar, disabled keys, bad resources, and the bar that shows following the window in front.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "shell/MenuBarResource.h"
#include "shell/shellhost.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/resources.h"

using shelltest::HasLine;
using shelltest::ProbeWindow;

namespace {

// Checks soft-key bars from the raw resource words up to the bar on the screen. The parser is
// tested alone first; the other tests start from a frame window whose bar was made from resource
// 128, and tap its keys by label. Commands come back to the frame as messages, which the probe
// records and Commands reads out in order. Later tests put other windows in front, offer broken
// resources or destroy the frame, and check which bar is left showing.
TEST(MenuBarResource, ParsesTheWordLayout) {
    std::vector<WORD> words = shelltest::MenuBarWords(
        128, {{(WORD)I_IMAGENONE, 57600, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 301, 0, NOMENU},
              {(WORD)I_IMAGENONE, 402, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 302, 0, 0}});
    plat::shell::MenuBarTemplate t;
    // The length is in bytes, hence two per word.
    ASSERT_TRUE(plat::shell::ParseMenuBarResource(words.data(), words.size() * 2, &t));
    EXPECT_EQ(t.menuId, 128u);
    ASSERT_EQ(t.buttons.size(), 2u);
    // The image was stored as an unsigned word, so it has to be widened with its sign to equal
    // I_IMAGENONE again.
    EXPECT_EQ(t.buttons[0].image, I_IMAGENONE);
    EXPECT_EQ(t.buttons[0].command, 57600u);
    EXPECT_EQ(t.buttons[0].labelId, 301u);
    EXPECT_EQ(t.buttons[0].subMenu, (UINT)NOMENU);
    EXPECT_EQ(t.buttons[1].style, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE);
    EXPECT_EQ(t.buttons[1].subMenu, 0u);

    struct Bad {
        const char* name;
        size_t bytes;
    };
    // Two bytes hold the menu id but not the button count. Dropping the last word leaves a count
    // of two with fewer than two whole buttons, and that fails the whole parse instead of giving
    // one button.
    for (Bad b : {Bad{"no header", 2}, Bad{"second button cut short", words.size() * 2 - 2}, Bad{"empty", 0}}) {
        EXPECT_FALSE(plat::shell::ParseMenuBarResource(words.data(), b.bytes, &t)) << b.name;
    }
    // A menu id followed by a count of zero is a valid bar. The template is reused from the parses
    // above, so buttons found earlier must not remain in it.
    std::vector<WORD> none = {5, 0};
    ASSERT_TRUE(plat::shell::ParseMenuBarResource(none.data(), 4, &t));
    EXPECT_TRUE(t.buttons.empty());
}

class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered resources outlast a single test, so they are cleared before as well as after.
        plat::win::ClearResources();
        shelltest::RegisterAppResources();
        frame = std::make_unique<ProbeWindow>(RECT{0, 26, 240, 294}, u"Quorvex");
        SHMENUBARINFO mbi{};
        mbi.cbSize = sizeof mbi;
        mbi.hwndParent = frame->hwnd();
        mbi.nToolBarId = 128;
        ASSERT_TRUE(SHCreateMenuBar(&mbi));
        bar = mbi.hwndMB;
        dev.Pump();
        // Creating the frame and its bar sends messages too; dropping them lets the tests count
        // from zero.
        frame->Clear();
    }
    void TearDown() override { plat::win::ClearResources(); }

    void TapOn(const std::u16string& text) {
        POINT p = shelltest::Centre(shelltest::TargetRect(text));
        dev.Tap(p.x, p.y);
    }
    std::vector<UINT> Commands() const {
        std::vector<UINT> ids;
        // The low word of wParam is the command id; the high word carries the notification code.
        for (const auto& r : frame->Of(WM_COMMAND)) ids.push_back(LOWORD(r.wParam));
        return ids;
    }

    plat::host::HeadlessDevice dev;
    std::unique_ptr<ProbeWindow> frame;
    HWND bar = nullptr;
};

TEST_F(MenuBarTest, BarShowsTheTwoLabelsAtTheBottom) {
    std::string dump = dev.Dump();
    EXPECT_TRUE(HasLine(dump, "softkeys \"New\" \"Menu\"")) << dump;
    EXPECT_TRUE(HasLine(dump, "titlebar \"Quorvex\" ok=no")) << dump;
    RECT rc;
    GetWindowRect(bar, &rc);
    // The bar takes the 26 rows from 294 to 320, directly below the frame.
    EXPECT_EQ(rc.top, 294);
    EXPECT_EQ(rc.bottom, 320);
    EXPECT_EQ(plat::shell::ShownMenuBar(), bar);
    EXPECT_EQ(SHFindMenuBar(frame->hwnd()), bar);
    RECT left = shelltest::TargetRect(u"New"), right = shelltest::TargetRect(u"Menu");
    EXPECT_LT(left.right, right.left);
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(right.right, 240);
}

TEST_F(MenuBarTest, CommandKeySendsItsCommandToTheOwner) {
    TapOn(u"New");
    EXPECT_EQ(Commands(), std::vector<UINT>{57600});
}

TEST_F(MenuBarTest, MenuKeyOpensItsPopupAboveTheBarAndTheChoiceReachesTheOwner) {
    std::string dumpWhileOpen;
    RECT entry{};
    // The popup runs its own message loop inside the tap, so the choice must be queued before
    // tapping; TapOn returns once the menu has closed.
    dev.OnIdle([&] {
        dumpWhileOpen = dev.Dump();
        entry = shelltest::TargetRect(u"Exit");
        POINT p = shelltest::Centre(entry);
        plat::win::InjectStylusDown(p.x, p.y);
        plat::win::InjectStylusUp(p.x, p.y);
    });
    TapOn(u"Menu");
    EXPECT_TRUE(HasLine(dumpWhileOpen, "menu \"Show Form\" - \"Exit\" grayed=")) << dumpWhileOpen;
    EXPECT_LE(entry.bottom, 294);  // above the bar
    // Just the chosen entry's id arrives: opening the popup sends no command for the key itself,
    // 402.
    EXPECT_EQ(Commands(), std::vector<UINT>{32772});
    EXPECT_GE(frame->Count(WM_INITMENUPOPUP), 1);
    EXPECT_EQ(dev.Dump().find("menu \""), std::string::npos);
}

TEST_F(MenuBarTest, DisabledKeySendsNothing) {
    SendMessageW(bar, TB_ENABLEBUTTON, 57600, FALSE);
    EXPECT_FALSE(SendMessageW(bar, TB_ISBUTTONENABLED, 57600, 0));
    TapOn(u"New");
    EXPECT_TRUE(Commands().empty());
    SendMessageW(bar, TB_ENABLEBUTTON, 57600, TRUE);
    // The same tap works once the key is enabled, so the silence before came from the disabled
    // state and not from a missed target.
    TapOn(u"New");
    EXPECT_EQ(Commands(), std::vector<UINT>{57600});
}

TEST_F(MenuBarTest, TheKeysMenusAreAvailableToTheOwner) {
    // The key is named by its command id, not by its position on the bar.
    HMENU popup = (HMENU)SendMessageW(bar, SHCMBM_GETSUBMENU, 0, 402);
    ASSERT_TRUE(popup);
    // The separator counts as an item, so the three are Show Form, the separator and Exit, which
    // puts Exit at index 2.
    EXPECT_EQ(GetMenuItemCount(popup), 3);
    EXPECT_EQ(GetMenuItemID(popup, 2), 32772u);
    // A key without a popup answers null rather than some other key's menu.
    EXPECT_EQ(SendMessageW(bar, SHCMBM_GETSUBMENU, 0, 57600), 0);
}

TEST_F(MenuBarTest, BarOfTheWindowInFrontShows) {
    {
        ProbeWindow dlg(RECT{0, 26, 240, 294}, u"Dialog", 0, frame->hwnd());
        // The dialog gets an empty bar of its own. It replaces the frame's bar while the dialog is
        // in front, so "New" can no longer be tapped but the panel button still can.
        SHINITDLGINFO info{SHIDIM_FLAGS, dlg.hwnd(), SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_EMPTYMENU};
        ASSERT_TRUE(SHInitDialog(&info));
        dev.Pump();
        EXPECT_TRUE(HasLine(dev.Dump(), "softkeys")) << dev.Dump();
        EXPECT_FALSE(IsWindowVisible(bar));
        RECT rc;
        EXPECT_FALSE(plat::win::FindTextTarget(u"New", &rc));
        EXPECT_TRUE(plat::win::FindTextTarget(u"Input Panel", &rc));
        {
            // A window without a bar of its own over the dialog leaves the dialog's bar.
            ProbeWindow box(RECT{30, 100, 210, 200}, u"Box", 0, dlg.hwnd());
            dev.Pump();
            EXPECT_TRUE(HasLine(dev.Dump(), "softkeys"));
            EXPECT_TRUE(HasLine(dev.Dump(), "titlebar \"Box\" ok=no"));
        }
    }
    // Both windows are destroyed at the end of their scopes, which brings the frame and its bar
    // back to the front.
    dev.Pump();
    EXPECT_TRUE(HasLine(dev.Dump(), "softkeys \"New\" \"Menu\""));
    EXPECT_TRUE(IsWindowVisible(bar));
}

TEST_F(MenuBarTest, BadResourcesMakeNoBar) {
    struct Case {
        const char* name;
        std::vector<WORD> words;  // empty: not registered at all
    };
    const Case cases[] = {
        {"missing", {}},
        {"cut short", {128, 2, (WORD)I_IMAGENONE, 1, TBSTATE_ENABLED}},
        {"popup index beyond the menu",
         shelltest::MenuBarWords(128, {{(WORD)I_IMAGENONE, 5, TBSTATE_ENABLED, TBSTYLE_DROPDOWN, 301, 0, 3}})},
        {"popup of a missing menu",
         shelltest::MenuBarWords(999, {{(WORD)I_IMAGENONE, 5, TBSTATE_ENABLED, TBSTYLE_DROPDOWN, 301, 0, 0}})},
    };
    for (const Case& c : cases) {
        if (!c.words.empty()) shelltest::RegisterMenuBar(200, c.words);
        SHMENUBARINFO mbi{};
        mbi.cbSize = sizeof mbi;
        mbi.hwndParent = frame->hwnd();
        // Id 201 is not registered by any case, so it stands for the missing resource; the others
        // register their words anew under 200.
        mbi.nToolBarId = c.words.empty() ? 201 : 200;
        // Reset each time, so that the error left by one case cannot pass for the next one's.
        SetLastError(0);
        EXPECT_FALSE(SHCreateMenuBar(&mbi)) << c.name;
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NOT_FOUND) << c.name;
        EXPECT_EQ(mbi.hwndMB, nullptr) << c.name;
    }
    SHMENUBARINFO wrongSize{};
    wrongSize.cbSize = 8;
    wrongSize.hwndParent = frame->hwnd();
    EXPECT_FALSE(SHCreateMenuBar(&wrongSize));
    // The frame's bar is untouched.
    EXPECT_TRUE(IsWindow(bar));
    EXPECT_TRUE(HasLine(dev.Dump(), "softkeys \"New\" \"Menu\""));
}

TEST_F(MenuBarTest, BarGoesWithItsOwner) {
    frame.reset();
    dev.Pump();
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_TRUE(HasLine(dev.Dump(), "softkeys"));  // back to the shell's empty bar
}

}  // namespace
