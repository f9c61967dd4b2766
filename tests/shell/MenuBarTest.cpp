// Soft-key bars: the resource's word layout, keys sending commands, the popup opening above the
// bar, disabled keys, bad resources, and the bar that shows following the window in front.
#include <gtest/gtest.h>

#include <map>

#include "ShellTestSupport.h"
#include "shell/MenuBarResource.h"
#include "shell/shellhost.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/resources.h"

using shelltest::HasLine;
using shelltest::ProbeWindow;

namespace {

// Builds the resource as words, then parses it back and compares field by field. The parser takes
// a length in bytes, hence the size times 2 for 16-bit words.
TEST(MenuBarResource, ParsesTheWordLayout) {
    std::vector<WORD> words = shelltest::MenuBarWords(
        128, {{(WORD)I_IMAGENONE, 57600, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, 301, 0, NOMENU},
              {(WORD)I_IMAGENONE, 402, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, 302, 0, 0}});
    plat::shell::MenuBarTemplate t;
    ASSERT_TRUE(plat::shell::ParseMenuBarResource(words.data(), words.size() * 2, &t));
    EXPECT_EQ(t.menuId, 128u);
    ASSERT_EQ(t.buttons.size(), 2u);
    // I_IMAGENONE is negative and was cast to WORD to fit the resource, so this holds only if the
    // parser sign-extends the image word. The command 57600 on the next line is above 32767 and
    // must stay unsigned.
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
    // Lengths are chosen around the structure: 2 bytes hold the first header word but not the
    // button count, and the full size less 2 drops the last word of the second button. A partly
    // readable resource has to be refused as a whole, not parsed up to the cut.
    for (Bad b : {Bad{"no header", 2}, Bad{"second button cut short", words.size() * 2 - 2}, Bad{"empty", 0}}) {
        EXPECT_FALSE(plat::shell::ParseMenuBarResource(words.data(), b.bytes, &t)) << b.name;
    }
    // A header alone, menu id 5 and a count of 0, is valid at 4 bytes: a bar may have no buttons.
    // The same template is reused from above, so the parser must also replace the two buttons of
    // the earlier success.
    std::vector<WORD> none = {5, 0};
    ASSERT_TRUE(plat::shell::ParseMenuBarResource(none.data(), 4, &t));
    EXPECT_TRUE(t.buttons.empty());
}

// Gives each test a frame window that owns the bar made from resource 128. The tests act on the
// bar by stylus or key and then read what the frame recorded.
class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resources are global to the process, so they are cleared here as well as in TearDown.
        // They must be registered before SHCreateMenuBar looks up id 128.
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
        // Drops the messages recorded during creation, so that Commands() and the counts cover
        // only what the test itself does.
        frame->Clear();
    }
    void TearDown() override { plat::win::ClearResources(); }

    // Finds the key or menu entry by its shown text, so the tests do not depend on exact
    // positions. The text must be on screen at the time of the call.
    void TapOn(const std::u16string& text) {
        POINT p = shelltest::Centre(shelltest::TargetRect(text));
        dev.Tap(p.x, p.y);
    }
    // The command ids received since the last frame->Clear(), in order of arrival. The id is the
    // low word of wParam.
    std::vector<UINT> Commands() const {
        std::vector<UINT> ids;
        for (const auto& r : frame->Of(WM_COMMAND)) ids.push_back(LOWORD(r.wParam));
        return ids;
    }

    plat::host::HeadlessDevice dev;
    // Declared after the device so that it is destroyed first: the window must go while the device
    // still exists.
    std::unique_ptr<ProbeWindow> frame;
    HWND bar = nullptr;
};

TEST_F(MenuBarTest, BarShowsTheTwoLabelsAtTheBottom) {
    std::string dump = dev.Dump();
    EXPECT_TRUE(HasLine(dump, "softkeys \"New\" \"Menu\"")) << dump;
    EXPECT_TRUE(HasLine(dump, "titlebar \"Quorvex\" ok=no")) << dump;
    RECT rc;
    GetWindowRect(bar, &rc);
    // The frame ends at 294, so the bar takes the 26 rows from there to the bottom of the
    // 320-pixel screen.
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
    // Queued before the tap because the popup runs its own loop and TapOn returns only after it
    // closes. The callback runs inside that loop, the only time at which the menu can be dumped
    // and its entry measured.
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
    // The tap on the Menu key itself must send nothing; the one command is that of the chosen Exit
    // entry.
    EXPECT_EQ(Commands(), std::vector<UINT>{32772});
    EXPECT_GE(frame->Count(WM_INITMENUPOPUP), 1);
    EXPECT_EQ(dev.Dump().find("menu \""), std::string::npos);
}

// One stylus or key event of a gesture; `at` names a place on the screen.
struct GestureEvent {
    // Key stands for a full press, down and up together, and uses vk; the stylus kinds use only
    // the place name.
    enum Kind { Down, Move, Up, Key } kind;
    const char* at = "";
    UINT vk = 0;
};

GestureEvent DownAt(const char* at) { return {GestureEvent::Down, at}; }
GestureEvent MoveTo(const char* at) { return {GestureEvent::Move, at}; }
GestureEvent UpAt(const char* at) { return {GestureEvent::Up, at}; }
GestureEvent Press(UINT vk) { return {GestureEvent::Key, "", vk}; }

TEST_F(MenuBarTest, GesturesOnTheKeysAndTheirMenu) {
    // Where things are: the keys, and the entries of the open menu (opened once by its button).
    std::map<std::string, POINT> places = {{"New", shelltest::Centre(shelltest::TargetRect(u"New"))},
                                           {"Menu", shelltest::Centre(shelltest::TargetRect(u"Menu"))},
                                           {"outside", POINT{60, 120}}};
    RECT show{}, exit{};
    // Entries have a position only while the menu is open, so this opens it once, measures both
    // and closes it with Escape. The menu chooses nothing here, and the frame's record is cleared
    // before the cases start.
    dev.OnIdle([&] {
        show = shelltest::TargetRect(u"Show Form");
        exit = shelltest::TargetRect(u"Exit");
        plat::win::InjectKeyDown(VK_ESCAPE);
        plat::win::InjectKeyUp(VK_ESCAPE);
    });
    dev.Key(VK_TSOFT2);
    places["Show Form"] = shelltest::Centre(show);
    places["Exit"] = shelltest::Centre(exit);
    // Halfway between the bottom of Show Form and the top of Exit, which is where the separator
    // lies.
    places["separator"] = POINT{places["Exit"].x, (show.bottom + exit.top) / 2};
    places["Menu edge"] = POINT{places["Menu"].x + 20, places["Menu"].y + 8};  // on the key, off its centre
    frame->Clear();

    using E = GestureEvent;
    // Each case pairs a queue of events with the commands the frame should get. Pressing Menu and
    // lifting on Show Form gives 32771, but lifting outside after touching the menu gives none and
    // closes it. Lifting on the separator or back on the key leaves it open, while a second tap on
    // the key closes it. With the menu open, F1 closes it without sending 57600.
    struct Case {
        const char* name;
        std::vector<E> events;
        std::vector<UINT> commands;
        bool menuOpen;  // the menu is still open once the events are handled
    } cases[] = {
        {"tap New", {DownAt("New"), UpAt("New")}, {57600}, false},
        {"tap Menu", {DownAt("Menu"), UpAt("Menu")}, {}, true},
        {"tap Menu, lift off centre on the key", {DownAt("Menu"), MoveTo("Menu edge"), UpAt("Menu edge")}, {}, true},
        {"press Menu, slide, lift on Show Form", {DownAt("Menu"), MoveTo("Show Form"), UpAt("Show Form")}, {32771}, false},
        {"press Menu, slide, lift on Exit",
         {DownAt("Menu"), MoveTo("Show Form"), MoveTo("Exit"), UpAt("Exit")}, {32772}, false},
        {"press Menu, lift on the separator", {DownAt("Menu"), MoveTo("separator"), UpAt("separator")}, {}, true},
        {"press Menu, slide through the menu, lift outside",
         {DownAt("Menu"), MoveTo("Exit"), MoveTo("outside"), UpAt("outside")}, {}, false},
        {"press Menu, slide back, lift on the key", {DownAt("Menu"), MoveTo("Exit"), MoveTo("Menu"), UpAt("Menu")}, {}, true},
        {"tap Menu, then tap Exit", {DownAt("Menu"), UpAt("Menu"), DownAt("Exit"), UpAt("Exit")}, {32772}, false},
        {"tap Menu, then tap outside", {DownAt("Menu"), UpAt("Menu"), DownAt("outside"), UpAt("outside")}, {}, false},
        {"tap Menu twice", {DownAt("Menu"), UpAt("Menu"), DownAt("Menu"), UpAt("Menu")}, {}, false},
        {"F1", {Press(VK_F1)}, {57600}, false},
        {"F2", {Press(VK_F2)}, {}, true},
        {"F2, then tap Show Form", {Press(VK_F2), DownAt("Show Form"), UpAt("Show Form")}, {32771}, false},
        {"F2 twice", {Press(VK_F2), Press(VK_F2)}, {}, false},
        {"F2, then F1", {Press(VK_F2), Press(VK_F1)}, {}, false},
        {"press Menu, F2", {DownAt("Menu"), Press(VK_F2), UpAt("Menu")}, {}, false},
    };
    for (const Case& c : cases) {
        std::string dumpWhileOpen;
        if (c.menuOpen) {
            // Set up before the events so that it runs once the menu's loop has used them up. The
            // Escape then closes the menu, which lets Pump return and the next case begin with no
            // menu.
            dev.OnIdle([&] {
                dumpWhileOpen = dev.Dump();
                plat::win::InjectKeyDown(VK_ESCAPE);
                plat::win::InjectKeyUp(VK_ESCAPE);
            });
        }
        // Everything is queued at once: the menu's own loop takes what follows its opening.
        for (const E& e : c.events) {
            // Key events carry an empty name, for which the map adds a zero point that their
            // branch ignores. A stylus event must use a name filled in above, since a misspelt one
            // would also give (0, 0).
            POINT p = places[e.at];
            switch (e.kind) {
            case E::Down: plat::win::InjectStylusDown(p.x, p.y); break;
            case E::Move: plat::win::InjectStylusMove(p.x, p.y); break;
            case E::Up: plat::win::InjectStylusUp(p.x, p.y); break;
            case E::Key:
                plat::win::InjectKeyDown(e.vk);
                plat::win::InjectKeyUp(e.vk);
                break;
            }
        }
        dev.Pump();
        EXPECT_EQ(Commands(), c.commands) << c.name;
        if (c.menuOpen) {
            EXPECT_TRUE(HasLine(dumpWhileOpen, "menu \"Show Form\" - \"Exit\" grayed=")) << c.name;
        }
        // Checked for every case, including those that expected an open menu, because a menu left
        // over would take the next case's events.
        EXPECT_EQ(dev.Dump().find("menu \""), std::string::npos) << c.name;
        frame->Clear();
    }
}

TEST_F(MenuBarTest, DisabledKeySendsNothing) {
    SendMessageW(bar, TB_ENABLEBUTTON, 57600, FALSE);
    EXPECT_FALSE(SendMessageW(bar, TB_ISBUTTONENABLED, 57600, 0));
    EXPECT_TRUE(HasLine(dev.Dump(), "softkeys \"New\" grayed \"Menu\"")) << dev.Dump();
    TapOn(u"New");
    // The key is tried by stylus and by its hardware button, as both routes must respect the
    // disabled state.
    dev.Key(VK_TSOFT1);
    EXPECT_TRUE(Commands().empty());
    SendMessageW(bar, TB_ENABLEBUTTON, 57600, TRUE);
    TapOn(u"New");
    // Nothing was cleared since the start, so exactly one command also shows that the two presses
    // while disabled were not kept and delivered later.
    EXPECT_EQ(Commands(), std::vector<UINT>{57600});
}

TEST_F(MenuBarTest, TheKeysMenusAreAvailableToTheOwner) {
    HMENU popup = (HMENU)SendMessageW(bar, SHCMBM_GETSUBMENU, 0, 402);
    ASSERT_TRUE(popup);
    // The separator counts as an item: Show Form is at position 0, the separator at 1 and Exit at
    // 2.
    EXPECT_EQ(GetMenuItemCount(popup), 3);
    EXPECT_EQ(GetMenuItemID(popup, 2), 32772u);
    // The lookup goes by command id, and 57600 is a plain command key, so there is no popup to
    // return.
    EXPECT_EQ(SendMessageW(bar, SHCMBM_GETSUBMENU, 0, 57600), 0);
}

// The inner scopes set the order in which the windows go: the box first, then the dialog, after
// which the frame is in front again and its bar must return.
TEST_F(MenuBarTest, BarOfTheWindowInFrontShows) {
    {
        ProbeWindow dlg(RECT{0, 26, 240, 294}, u"Dialog", 0, frame->hwnd());
        // SHIDIF_EMPTYMENU gives the dialog a bar without labels, which hides the frame's bar but
        // keeps the Input Panel button.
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
    dev.Pump();
    EXPECT_TRUE(HasLine(dev.Dump(), "softkeys \"New\" \"Menu\""));
    EXPECT_TRUE(IsWindowVisible(bar));
}

TEST_F(MenuBarTest, BadResourcesMakeNoBar) {
    struct Case {
        const char* name;
        std::vector<WORD> words;  // empty: not registered at all
    };
    // The cut-short entry announces 2 buttons but ends within the first. The third entry is well
    // formed but asks for popup index 3 of menu 128, and the last names menu 999, which does not
    // exist.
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
        // Id 201 is never registered here, so the first case tests a lookup that finds nothing.
        mbi.nToolBarId = c.words.empty() ? 201 : 200;
        // Resets the error so that a code left by the previous case cannot satisfy the check
        // below.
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
    // Destroys the owner while the test keeps the bar's handle value, which IsWindow must then
    // report as no longer a window.
    frame.reset();
    dev.Pump();
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_TRUE(HasLine(dev.Dump(), "softkeys"));  // back to the shell's empty bar
}

}  // namespace
