// Menus: entries and states, templates from resources, and the popup tracking loop.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "controls/Menu.h"
#include "controls/MenuTemplate.h"
#include "host/HeadlessDevice.h"
#include "win/host.h"
#include "win/probe.h"

namespace {

using plat::controls::Menu;

// The item menu of the form: "&Add" 2001, "&Edit" 2002, "&Delete" 2003.
HMENU ItemMenu() {
    // The caller owns the returned menu and must destroy it, unless it is appended to another menu
    // as a popup, because destroying that menu then destroys it too.
    HMENU m = CreatePopupMenu();
    AppendMenuW(m, MF_STRING, 2001, u"&Add");
    AppendMenuW(m, MF_STRING, 2002, u"&Edit");
    AppendMenuW(m, MF_STRING, 2003, u"&Delete");
    return m;
}

// The flags decide how item is read: as a command id with MF_BYCOMMAND, as a zero-based index with
// MF_BYPOSITION. The buffer holds up to 63 units and the terminator.
std::u16string Text(HMENU m, UINT item, UINT flags) {
    WCHAR buf[64];
    GetMenuStringW(m, item, buf, 64, flags);
    return buf;
}

TEST(MenuDataTest, EntriesByPositionAndByCommand) {
    HMENU m = ItemMenu();
    EXPECT_EQ(GetMenuItemCount(m), 3);
    EXPECT_TRUE(InsertMenuW(m, 2003, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr));  // before "&Delete"
    // After both insertions the order is First, Add, Edit, separator, Delete at positions 0 to 4,
    // which the position checks below rely on.
    EXPECT_TRUE(InsertMenuW(m, 0, MF_BYPOSITION | MF_STRING, 2000, u"&First"));
    // No entry has this command, so there is no place to insert before. The count of 5 that
    // follows, 3 plus two successful insertions, shows that the failed call added nothing.
    EXPECT_FALSE(InsertMenuW(m, 4242, MF_BYCOMMAND, 1, u"nowhere"));
    ASSERT_EQ(GetMenuItemCount(m), 5);
    EXPECT_EQ(GetMenuItemID(m, 0), 2000u);
    EXPECT_EQ(GetMenuItemID(m, 3), 0u);  // the separator
    EXPECT_EQ(GetMenuState(m, 3, MF_BYPOSITION) & MF_SEPARATOR, (UINT)MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(m, 4), 2003u);
    // Position 5 is one past the end; the failure value is -1 read as unsigned, so it cannot be
    // confused with the separator's 0.
    EXPECT_EQ(GetMenuItemID(m, 5), 0xFFFFFFFFu);
    EXPECT_EQ(Text(m, 2002, MF_BYCOMMAND), u"&Edit");
    EXPECT_EQ(Text(m, 4, MF_BYPOSITION), u"&Delete");

    WCHAR small[4];
    // The size counts the terminator: 4 units leave room for "&De", and the result 3 excludes the
    // terminator.
    EXPECT_EQ(GetMenuStringW(m, 2003, small, 4, MF_BYCOMMAND), 3);
    EXPECT_EQ(std::u16string(small), u"&De");
    // With no buffer the call reports the full length, ampersand included: "&Delete" is 7 units.
    EXPECT_EQ(GetMenuStringW(m, 2003, nullptr, 0, MF_BYCOMMAND), 7);

    // Modifying replaces text and id but keeps the position, so 2010 is then found at position 0.
    EXPECT_TRUE(ModifyMenuW(m, 2000, MF_BYCOMMAND | MF_STRING, 2010, u"&Changed"));
    EXPECT_EQ(GetMenuItemID(m, 0), 2010u);
    EXPECT_TRUE(DeleteMenu(m, 0, MF_BYPOSITION));
    // With the first entry gone, position 2 is the separator; three entries remain.
    EXPECT_TRUE(RemoveMenu(m, 2, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(m), 3);
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_EQ(GetMenuItemCount(m), -1);
    EXPECT_FALSE(DestroyMenu(m));
}

TEST(MenuDataTest, EnableAndCheckReturnThePreviousState) {
    HMENU m = ItemMenu();
    // The rows run in order on one menu, and each expects the state left by the row before.
    // Position 1 is the same entry as command 2002, so graying it in the first row makes the
    // second return MF_GRAYED. Items that do not exist yield -1.
    struct Case {
        UINT item, flags;
        DWORD expected;
    } cases[] = {
        {2002, MF_BYCOMMAND | MF_GRAYED, MF_ENABLED},
        {2002, MF_BYCOMMAND | MF_ENABLED, MF_GRAYED},
        {1, MF_BYPOSITION | MF_DISABLED, MF_ENABLED},
        {1, MF_BYPOSITION | MF_ENABLED, MF_DISABLED},
        {4242, MF_BYCOMMAND | MF_GRAYED, 0xFFFFFFFFu},
        {7, MF_BYPOSITION | MF_GRAYED, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) EXPECT_EQ(EnableMenuItem(m, c.item, c.flags), c.expected) << c.item;
    EXPECT_EQ(CheckMenuItem(m, 2003, MF_BYCOMMAND | MF_CHECKED), (DWORD)MF_UNCHECKED);
    EXPECT_EQ(GetMenuState(m, 2003, MF_BYCOMMAND) & MF_CHECKED, (UINT)MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(m, 2003, MF_BYCOMMAND | MF_UNCHECKED), (DWORD)MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(nullptr, 2001, MF_GRAYED), 0xFFFFFFFFu);
    DestroyMenu(m);
}

TEST(MenuDataTest, SubmenusAreFoundByCommandAndDestroyedWithTheirParent) {
    // The count is compared with this starting value rather than with zero, so menus alive from
    // elsewhere do not disturb the test.
    size_t before = Menu::LiveCount();
    HMENU bar = CreateMenu();
    HMENU popup = ItemMenu();
    ASSERT_TRUE(AppendMenuW(bar, MF_POPUP, (UINT_PTR)popup, u"Menu"));
    EXPECT_EQ(GetSubMenu(bar, 0), popup);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
    // An entry that opens a submenu has no command id, and -1 says so.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu);
    // For a popup entry the high byte of the state holds the number of entries in the submenu,
    // here 3, and the low byte holds the flags.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (3u << 8) | MF_POPUP);
    // By command, the search goes into submenus.
    EXPECT_EQ(EnableMenuItem(bar, 2002, MF_BYCOMMAND | MF_GRAYED), (DWORD)MF_ENABLED);
    EXPECT_EQ(GetMenuState(popup, 2002, MF_BYCOMMAND) & MF_GRAYED, (UINT)MF_GRAYED);
    // Removing keeps the submenu, deleting destroys it.
    HMENU other = ItemMenu();
    AppendMenuW(bar, MF_POPUP, (UINT_PTR)other, u"Other");
    // Once detached, the submenu belongs to the test again, which is why it is destroyed
    // separately before the bar.
    EXPECT_TRUE(RemoveMenu(bar, 1, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(other), 3);
    EXPECT_TRUE(DestroyMenu(other));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(GetMenuItemCount(popup), -1);
    EXPECT_EQ(Menu::LiveCount(), before);
    EXPECT_FALSE(AppendMenuW(CreatePopupMenu(), MF_POPUP, (UINT_PTR)popup, u"stale"));
}

// A menu template: header, then items (option, id unless a popup, NUL-terminated text).
std::vector<WORD> Template(bool truncate = false) {
    // The two header words are the version, 0, and the count of extra header bytes before the
    // first item, also 0.
    std::vector<WORD> t = {0, 0};
    auto text = [&](const char16_t* s) {
        for (; *s; ++s) t.push_back(*s);
        t.push_back(0);
    };
    // MF_END marks the last item of its own level, here the only entry of the bar. The popup's
    // items follow directly after its text.
    t.push_back(MF_POPUP | MF_END);
    text(u"Menu");
    t.push_back(MF_STRING);
    t.push_back(32771);
    text(u"Show Form");
    // A separator is written as an ordinary item with option 0, id 0 and empty text.
    t.push_back(0);
    t.push_back(0);
    text(u"");
    t.push_back(MF_STRING | MF_GRAYED | MF_END);
    t.push_back(32772);
    text(u"Exit");
    // "Exit" and its terminator take 5 words. Dropping 4 leaves only the "E", so the data ends
    // inside a text.
    if (truncate) t.resize(t.size() - 4);
    return t;
}

TEST(MenuDataTest, TemplatesBuildABarWithPopups) {
    size_t before = Menu::LiveCount();
    std::vector<WORD> t = Template();
    HMENU bar = LoadMenuIndirectW(t.data());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(Text(bar, 0, MF_BYPOSITION), u"Menu");
    HMENU popup = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(popup), 3);
    EXPECT_EQ(GetMenuItemID(popup, 0), 32771u);
    EXPECT_EQ(Text(popup, 0, MF_BYPOSITION), u"Show Form");
    EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION) & MF_SEPARATOR, (UINT)MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(popup, 32772, MF_BYCOMMAND) & MF_GRAYED, (UINT)MF_GRAYED);
    DestroyMenu(bar);
    EXPECT_EQ(Menu::LiveCount(), before);

    // A template cut short yields nothing and leaves nothing behind.
    std::vector<WORD> cut = Template(true);
    // LoadMenuIndirectW receives no size and could not notice the cut, so the parser is called
    // directly with the length in bytes.
    EXPECT_EQ(plat::controls::ParseMenuTemplate(cut.data(), cut.size() * sizeof(WORD)), nullptr);
    EXPECT_EQ(Menu::LiveCount(), before);
    std::vector<WORD> version = {1, 0, MF_END, 1, 'x', 0};
    // The item itself is well formed; only the version word 1 makes the load fail.
    EXPECT_EQ(LoadMenuIndirectW(version.data()), nullptr);
}

// TrackPopupMenu does not return until the menu closes, so each test queues its input with OnIdle
// before calling Track. The queued steps run in order inside the menu's loop, and one of them has
// to close the menu.
class TrackTest : public ::testing::Test {
protected:
    void SetUp() override { owner = controlstest::CreateParent(&rec); }
    void TearDown() override { DestroyMenu(menu); }

    // Queued for the menu loop: taps the centre of the entry showing text.
    void TapEntryLater(const std::u16string& text) {
        // The text is captured by value because the callback runs after this helper has returned.
        // The target is looked up only then, since the entry has no place on screen until the menu
        // is open.
        dev.OnIdle([text] {
            RECT r;
            ASSERT_TRUE(plat::win::FindTextTarget(text, &r)) << "no target";
            plat::win::InjectStylusDown((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            plat::win::InjectStylusUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        });
    }
    void TapLater(int x, int y) {
        dev.OnIdle([x, y] {
            plat::win::InjectStylusDown(x, y);
            plat::win::InjectStylusUp(x, y);
        });
    }
    void KeysLater(std::vector<UINT> keys) {
        dev.OnIdle([keys] {
            for (UINT vk : keys) {
                plat::win::InjectKeyDown(vk, 1);
                plat::win::InjectKeyUp(vk);
            }
        });
    }
    // With TPM_RETURNCMD the result is the chosen command, or 0 when dismissed; without it, the
    // result only tells whether the menu was shown.
    UINT Track(UINT flags = TPM_RETURNCMD, int x = 20, int y = 100) {
        return (UINT)TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
    }

    controlstest::Recorder rec;  // outlives the device, whose shutdown still notifies the parent
    plat::host::HeadlessDevice dev;
    HWND owner = nullptr;
    HMENU menu = ItemMenu();
};

TEST_F(TrackTest, TapOnAnEntryChoosesIt) {
    std::string dumpWhileOpen;
    // The dump must be queued before the tap, because the tap closes the menu.
    dev.OnIdle([&] { dumpWhileOpen = dev.Dump(); });
    TapEntryLater(u"Edit");
    EXPECT_EQ(Track(), 2002u);
    EXPECT_NE(dumpWhileOpen.find("menu \"&Add\" \"&Edit\" \"&Delete\" grayed=\n"), std::string::npos)
        << dumpWhileOpen;
    EXPECT_EQ(dev.Dump().find("menu "), std::string::npos);  // gone once closed
    ASSERT_EQ(rec.initMenus.size(), 1u);
    EXPECT_EQ(rec.initMenus[0], (WPARAM)menu);
    // A command posted by mistake would still be waiting in the queue, so it is pumped before the
    // check.
    dev.Pump();
    EXPECT_TRUE(rec.commands.empty());  // returned, not sent
}

TEST_F(TrackTest, TapOutsideDismisses) {
    // The menu opens downwards from (20, 100), so a point at y 20 lies above it.
    TapLater(200, 20);
    EXPECT_EQ(Track(), 0u);
}

TEST_F(TrackTest, GrayedEntriesCannotBeChosen) {
    EnableMenuItem(menu, 2002, MF_BYCOMMAND | MF_GRAYED);
    std::string dumpWhileOpen;
    dev.OnIdle([&] { dumpWhileOpen = dev.Dump(); });
    TapEntryLater(u"Edit");
    KeysLater({VK_DOWN, VK_RETURN});  // Down reaches the grayed entry first: Enter does nothing there
    // This last tap can only give 2003 if the menu stayed open through both attempts on the grayed
    // entry.
    TapEntryLater(u"Delete");
    EXPECT_EQ(Track(), 2003u);
    EXPECT_NE(dumpWhileOpen.find("grayed=2002"), std::string::npos);
}

TEST_F(TrackTest, KeysMoveChooseAndEscape) {
    // Each row opens the menu afresh with nothing highlighted. For Down, Up, Up the highlight goes
    // to Add, wraps to Delete, then reaches Edit, so Enter gives 2002. Letters choose at once,
    // without Enter.
    struct Case {
        std::vector<UINT> keys;
        UINT expected;
    } cases[] = {
        {{VK_DOWN, VK_RETURN}, 2001},
        {{VK_DOWN, VK_DOWN, VK_RETURN}, 2002},
        {{VK_UP, VK_RETURN}, 2003},  // from nothing, up wraps to the last entry
        {{VK_DOWN, VK_UP, VK_UP, VK_RETURN}, 2002},  // up from the first entry wraps to the last
        {{'D'}, 2003},  // the mnemonic of "&Delete"
        {{'E'}, 2002},
        {{VK_DOWN, VK_ESCAPE}, 0},
    };
    for (const Case& c : cases) {
        KeysLater(c.keys);
        EXPECT_EQ(Track(), c.expected) << c.keys.size();
    }
}

TEST_F(TrackTest, WithoutReturnCmdTheCommandIsPostedToTheOwner) {
    TapEntryLater(u"Add");
    EXPECT_EQ(Track(0), (UINT)TRUE);
    dev.Pump();
    EXPECT_EQ(rec.commands, std::vector<UINT>{2001});
    rec.commands.clear();
    TapLater(230, 5);
    EXPECT_EQ(Track(0), (UINT)TRUE);  // dismissed: shown fine, nothing sent
    dev.Pump();
    EXPECT_TRUE(rec.commands.empty());
    // No input is queued for these two calls, so a missing menu or owner has to be refused before
    // the loop starts.
    EXPECT_EQ(TrackPopupMenu(nullptr, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), FALSE);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), FALSE);
}

TEST_F(TrackTest, KeptOnScreenAndAlignedToThePoint) {
    struct Case {
        UINT flags;
        int x, y;
        bool leftAt, topAt;  // the menu's left (top) edge at the point, else its right (bottom) edge
    } cases[] = {
        {TPM_LEFTALIGN | TPM_TOPALIGN, 20, 100, true, true},
        {TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 200, 200, false, false},
        {TPM_LEFTALIGN | TPM_TOPALIGN, 235, 315, false, false},  // no room: flipped to the other sides
    };
    for (const Case& c : cases) {
        RECT shown = {};
        // The rectangle can only be measured while the menu is open. It runs from the top of the
        // first entry to the bottom of the last, and then Escape ends the loop.
        dev.OnIdle([&] {
            plat::win::FindTextTarget(u"Add", &shown);
            RECT last;
            plat::win::FindTextTarget(u"Delete", &last);
            shown.bottom = last.bottom;
            plat::win::InjectKeyDown(VK_ESCAPE, 1);
            plat::win::InjectKeyUp(VK_ESCAPE);
        });
        Track(TPM_RETURNCMD | c.flags, c.x, c.y);
        EXPECT_GE(shown.left, 0);
        EXPECT_LE(shown.right, 240);
        EXPECT_LE(shown.bottom, 320);
        // Entries sit 1 pixel inside the border.
        EXPECT_EQ(c.leftAt ? shown.left - 1 : shown.right + 1, c.x) << c.x;
        // With the point at (20, 100) the entries start at (21, 101). In the third case they end
        // at (234, 314), because a menu opening right and down from (235, 315) would leave the 240
        // by 320 screen.
        EXPECT_EQ(c.topAt ? shown.top - 1 : shown.bottom + 1, c.y) << c.y;
        EXPECT_GE(shown.bottom - shown.top, 3 * 18);  // touch-sized entries
    }
}

TEST_F(TrackTest, SubmenusCascade) {
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 3001, u"&Inner");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_POPUP, (UINT_PTR)sub, u"&More");
    std::string dumpWhileOpen;
    TapEntryLater(u"More");
    // Queued between the two taps, the dump sees both menus open; the second tap closes them.
    dev.OnIdle([&] { dumpWhileOpen = dev.Dump(); });
    TapEntryLater(u"Inner");
    EXPECT_EQ(Track(), 3001u);
    EXPECT_NE(dumpWhileOpen.find("menu \"&Add\" \"&Edit\" \"&Delete\" - \"&More\" grayed=\nmenu \"&Inner\" grayed="),
              std::string::npos)
        << dumpWhileOpen;
    // The owner is notified for each menu as it opens, the parent first.
    EXPECT_EQ(rec.initMenus, (std::vector<WPARAM>{(WPARAM)menu, (WPARAM)sub}));
    // Keys open it too.
    KeysLater({VK_UP, VK_RIGHT, VK_RETURN});
    // Up wraps from nothing to the last entry, More. Right opens its submenu with Inner already
    // highlighted, so Enter chooses it without a Down.
    EXPECT_EQ(Track(), 3001u);
}

// A menu opened while the stylus is down (as from a row's label): the same press slides and lifts.
// The press goes down at `press` in a row 0,70-240,100; the menu opens below the row, at (20, 100).
struct PressCase {
    const char* name;
    POINT press;
    bool anchored;                   // the row is passed as the menu's exclude rectangle
    std::vector<const char*> slide;  // places the stylus moves over, then lifts at the last
    bool grayEdit;
    UINT chosen;    // the command chosen by the lift
    bool stayOpen;  // the lift leaves the menu open (a tap on "Delete" then chooses 2003)
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressTrackTest : public TrackTest, public ::testing::WithParamInterface<PressCase> {
protected:
    // A place: an entry's centre, "row" (on the row, far from the press), "near" (a few pixels from
    // the press), "outside" (away from the menu and the row).
    static POINT At(const char* place, POINT press) {
        std::string p = place;
        if (p == "row") return POINT{200, 80};
        if (p == "near") return POINT{press.x + 3, press.y + 2};
        if (p == "outside") return POINT{200, 300};
        RECT r{};
        EXPECT_TRUE(plat::win::FindTextTarget(std::u16string(p.begin(), p.end()), &r)) << p;
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_P(PressTrackTest, LiftChoosesKeepsOrDismisses) {
    const PressCase& c = GetParam();
    if (c.grayEdit) EnableMenuItem(menu, 2002, MF_BYCOMMAND | MF_GRAYED);
    dev.Down(c.press.x, c.press.y);
    std::vector<const char*> slide = c.slide;
    POINT press = c.press;
    dev.OnIdle([slide, press] {
        for (size_t i = 0; i < slide.size(); ++i) {
            POINT p = At(slide[i], press);
            if (i + 1 < slide.size())
                plat::win::InjectStylusMove(p.x, p.y);
            else
                plat::win::InjectStylusUp(p.x, p.y);
        }
    });
    if (c.stayOpen) TapEntryLater(u"Delete");
    TPMPARAMS tpm = {sizeof(TPMPARAMS), {0, 70, 240, 100}};
    UINT got = (UINT)TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_VERTICAL, 20, 100, owner, c.anchored ? &tpm : nullptr);
    EXPECT_EQ(got, c.stayOpen ? 2003u : c.chosen);
    EXPECT_EQ(dev.Dump().find("menu \""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, PressTrackTest,
    ::testing::Values(PressCase{"slide to Edit", {30, 85}, true, {"Add", "Edit"}, false, 2002, false},
                      PressCase{"slide down to Delete", {30, 85}, true, {"Add", "Edit", "Delete"}, false, 2003, false},
                      PressCase{"lift where pressed", {30, 85}, true, {"near"}, false, 0, true},
                      PressCase{"lift on the row", {30, 85}, true, {"Edit", "row"}, false, 0, true},
                      PressCase{"lift outside", {30, 85}, true, {"Add", "outside"}, false, 0, false},
                      PressCase{"lift outside, never in the menu", {30, 85}, true, {"outside"}, false, 0, false},
                      PressCase{"lift on a grayed entry", {30, 85}, true, {"Add", "Edit"}, true, 0, true},
                      // A hold opens the menu at the stylus: the lift there, on the first entry's edge, chooses nothing.
                      PressCase{"hold, lift where held", {20, 100}, false, {"near"}, false, 0, true},
                      PressCase{"hold, slide to Edit", {20, 100}, false, {"Edit"}, false, 2002, false}),
    [](const ::testing::TestParamInfo<PressCase>& info) {
        std::string n;
        for (const char* p = info.param.name; *p; ++p) n += std::isalnum((unsigned char)*p) ? *p : '_';
        return n;
    });

// Where the menu opens for an anchor row on screens of three shapes: below the row when it fits there,
// else above it; never over the row, always on the screen.
struct PlaceCase {
    int width, height;
    RECT row;
    UINT align;  // TPM_TOPALIGN: the point is the row's bottom-left; TPM_BOTTOMALIGN: its top-left
    bool below;
    bool pointInRow = false;  // the point is the row's top-left whatever the alignment
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " row " << c.row.top << ".." << c.row.bottom;
}

class MenuPlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MenuPlacementTest, OpensBelowOrAboveItsRowAndNeverOverIt) {
    const PlaceCase& c = GetParam();
    controlstest::Recorder rec;
    plat::host::HeadlessDevice dev(c.width, c.height);
    HWND owner = controlstest::CreateParent(&rec);
    HMENU menu = ItemMenu();
    RECT shown{};
    dev.OnIdle([&] {
        RECT last{};
        ASSERT_TRUE(plat::win::FindTextTarget(u"Add", &shown));
        ASSERT_TRUE(plat::win::FindTextTarget(u"Delete", &last));
        shown.bottom = last.bottom;
        plat::win::InjectKeyDown(VK_ESCAPE, 1);
        plat::win::InjectKeyUp(VK_ESCAPE);
    });
    TPMPARAMS tpm = {sizeof(TPMPARAMS), c.row};
    int y = c.align == TPM_BOTTOMALIGN || c.pointInRow ? c.row.top : c.row.bottom;
    TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_VERTICAL | c.align, c.row.left, y, owner, &tpm);
    // The entries lie 1 pixel inside the menu's border.
    int top = shown.top - 1, bottom = shown.bottom + 1;
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, c.height);
    EXPECT_GE(shown.left, 0);
    EXPECT_LE(shown.right, c.width);
    EXPECT_TRUE(bottom <= c.row.top || top >= c.row.bottom) << "covers the row: " << top << ".." << bottom;
    EXPECT_EQ(top == c.row.bottom, c.below) << top;
    EXPECT_EQ(bottom == c.row.top, !c.below) << bottom;
    DestroyMenu(menu);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuPlacementTest,
    ::testing::Values(PlaceCase{240, 320, {0, 186, 240, 205}, TPM_TOPALIGN, true},
                      PlaceCase{240, 240, {0, 186, 240, 205}, TPM_TOPALIGN, false},
                      PlaceCase{320, 240, {0, 186, 320, 205}, TPM_TOPALIGN, false},
                      PlaceCase{240, 240, {0, 26, 240, 45}, TPM_TOPALIGN, true},
                      PlaceCase{320, 240, {0, 20, 160, 40}, TPM_BOTTOMALIGN, true},
                      PlaceCase{320, 240, {160, 214, 320, 240}, TPM_BOTTOMALIGN, false},
                      PlaceCase{240, 320, {0, 100, 240, 120}, TPM_TOPALIGN, true, true},
                      PlaceCase{240, 240, {0, 186, 240, 205}, TPM_TOPALIGN, false, true}));

TEST_F(TrackTest, TheReleaseOfTheOpeningTapIsIgnored) {
    // The stylus went down where the menu then opens; its release must not choose "&Add".
    dev.OnIdle([] { plat::win::InjectStylusUp(25, 105); });
    // Escape ends the loop with 0. Had the release counted as a tap, the result would be 2001.
    KeysLater({VK_ESCAPE});
    EXPECT_EQ(Track(), 0u);
}

}  // namespace
