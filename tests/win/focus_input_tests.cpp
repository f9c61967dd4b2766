// Focus, activation, capture and input routing: stylus, double clicks, disabled windows, keys and chars.
#include <gtest/gtest.h>

#include "TestWindow.h"
#include "host/HeadlessDevice.h"
#include "win/winuser.h"

using qvtest::Logged;
using qvtest::TestWindows;

namespace {

// Checks how focus, stylus and key input reach windows, by reading the recorded messages. Each
// test starts with a top-level window at screen (0, 26) and two children: left covers x 0 to 99,
// right x 120 to 219, and only right has the double-click class. SetUp pumps and then clears the
// log, so creation and painting do not count in the tests' message totals.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        TestWindows::Reset();
        top = TestWindows::Top(u"Top", 0, 26, 240, 268);
        left = TestWindows::Child(top, 1, 0, 0, 100, 100);
        right = TestWindows::Child(top, 2, 120, 0, 100, 100, WS_VISIBLE, true);
        dev.Pump();
        TestWindows::Log().clear();
    }
    // Returns copies in arrival order, so the result stays valid while the log grows.
    std::vector<Logged> Mouse(HWND h) {
        std::vector<Logged> out;
        for (auto& l : TestWindows::Log())
            if (l.hwnd == h && l.msg >= WM_MOUSEFIRST && l.msg <= WM_MOUSELAST) out.push_back(l);
        return out;
    }
    plat::host::HeadlessDevice dev;
    HWND top{}, left{}, right{};
};

TEST_F(Input, FocusChangeSendsKillFocusThenSetFocus) {
    SetFocus(left);
    // Drops the messages of the first focus change, leaving exactly two to check. Each one names
    // the other window: the loser is told who gains the focus, the gainer who lost it.
    TestWindows::Log().clear();
    EXPECT_EQ(SetFocus(right), left);
    ASSERT_EQ(TestWindows::Log().size(), 2u);
    EXPECT_EQ(TestWindows::Log()[0].hwnd, left);
    EXPECT_EQ(TestWindows::Log()[0].msg, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(TestWindows::Log()[0].wp, reinterpret_cast<WPARAM>(right));
    EXPECT_EQ(TestWindows::Log()[1].hwnd, right);
    EXPECT_EQ(TestWindows::Log()[1].msg, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_EQ(TestWindows::Log()[1].wp, reinterpret_cast<WPARAM>(left));
    EXPECT_EQ(GetFocus(), right);
}

TEST_F(Input, DestroyingTheFocusedChildGivesTheFocusToItsParent) {
    SetFocus(left);
    DestroyWindow(left);
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(Input, StylusGoesToTheWindowUnderItInClientCoordinates) {
    dev.Tap(130, 36);  // screen; right child's client origin is (120, 26)
    auto m = Mouse(right);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].msg, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(m[0].wp, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(GET_X_LPARAM(m[0].lp), 10);
    EXPECT_EQ(GET_Y_LPARAM(m[0].lp), 10);
    EXPECT_EQ(m[1].msg, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_TRUE(Mouse(left).empty());
}

TEST_F(Input, CaptureRoutesTheStylusToTheCapturingWindow) {
    TestWindows::Handle(left, WM_LBUTTONDOWN, [this](WPARAM, LPARAM) {
        SetCapture(left);
        return 0;
    });
    dev.Down(10, 36);
    dev.Move(150, 60);
    dev.Up(150, 60);
    auto m = Mouse(left);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].msg, static_cast<UINT>(WM_MOUSEMOVE));
    // Coordinates stay relative to the capturing window even outside it: screen (150, 60) minus
    // its origin (0, 26) gives (150, 34), though left is only 100 wide.
    EXPECT_EQ(GET_X_LPARAM(m[2].lp), 150);
    EXPECT_EQ(GET_Y_LPARAM(m[2].lp), 34);
    EXPECT_TRUE(Mouse(right).empty());
    // Lifting the stylus does not end the capture here; it lasts until ReleaseCapture, after which
    // the same point belongs to right.
    EXPECT_EQ(GetCapture(), left);
    ReleaseCapture();
    EXPECT_EQ(TestWindows::Of(left, {WM_CAPTURECHANGED}).size(), 1u);
    dev.Tap(150, 60);
    EXPECT_EQ(Mouse(right).size(), 2u);
}

// Two downs on the same window, dt ms and (dx, dy) px apart: which message the second one gives.
struct DblCase {
    bool dblClass;
    int dt, dx, dy;
    UINT second;
};

class DoubleClick : public Input, public ::testing::WithParamInterface<DblCase> {};

TEST_P(DoubleClick, SecondDownIsDoubleClickOnlyForCsDblClksWithinTimeAndDistance) {
    const DblCase& c = GetParam();
    HWND target = c.dblClass ? right : left;
    // Both starting points leave room for the largest offset, 3 pixels, so the second tap hits the
    // same window.
    int x = c.dblClass ? 150 : 30, y = 60;
    dev.Tap(x, y);
    dev.Advance(static_cast<uint64_t>(c.dt));
    dev.Tap(x + c.dx, y + c.dy);
    auto m = Mouse(target);
    ASSERT_EQ(m.size(), 4u);
    // Each tap logs a down and an up, so index 2 is the second down. The cases mark the limits as
    // inclusive: 500 ms and 2 pixels still give a double click, 501 ms or 3 pixels a plain down.
    EXPECT_EQ(m[2].msg, c.second);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleClick,
                         ::testing::Values(DblCase{true, 100, 0, 0, WM_LBUTTONDBLCLK},
                                           DblCase{true, 500, 2, 2, WM_LBUTTONDBLCLK},
                                           DblCase{true, 501, 0, 0, WM_LBUTTONDOWN},
                                           DblCase{true, 100, 3, 0, WM_LBUTTONDOWN},
                                           DblCase{false, 100, 0, 0, WM_LBUTTONDOWN}));

// A double click uses up both of its taps, so the third down, at index 4, has no earlier one to
// pair with.
TEST_F(Input, ThirdQuickTapStartsANewClick) {
    dev.Tap(150, 60);
    dev.Tap(150, 60);
    dev.Tap(150, 60);
    auto m = Mouse(right);
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[2].msg, static_cast<UINT>(WM_LBUTTONDBLCLK));
    EXPECT_EQ(m[4].msg, static_cast<UINT>(WM_LBUTTONDOWN));
}

TEST_F(Input, DisabledChildPassesTheStylusToItsParentAndDisabledTopLevelSwallowsIt) {
    EnableWindow(left, FALSE);
    dev.Tap(10, 36);
    EXPECT_TRUE(Mouse(left).empty());
    EXPECT_EQ(Mouse(top).size(), 2u);
    EnableWindow(top, FALSE);
    // The parent already holds two messages from the first tap, which would hide whether the
    // second one is swallowed. That tap aims at right, which is itself enabled, to show that a
    // disabled top-level window blocks its children too.
    TestWindows::Log().clear();
    dev.Tap(150, 60);
    EXPECT_TRUE(Mouse(right).empty());
    EXPECT_TRUE(Mouse(top).empty());
}

TEST_F(Input, TransparentHitTestLetsTheWindowBehindTakeTheStylus) {
    // Created last, so it lies above left and would take the tap if its hit test did not pass it
    // on.
    HWND cover = TestWindows::Child(top, 3, 0, 0, 240, 100);
    TestWindows::Handle(cover, WM_NCHITTEST, [](WPARAM, LPARAM) { return static_cast<LRESULT>(HTTRANSPARENT); });
    dev.Tap(10, 36);
    EXPECT_EQ(Mouse(left).size(), 2u);
}

TEST_F(Input, KeysGoToTheFocusWindowAndTranslateIntoCharacters) {
    SetFocus(right);
    std::u16string typed;
    TestWindows::Handle(right, WM_CHAR, [&](WPARAM wp, LPARAM) {
        typed += static_cast<char16_t>(wp);
        return 0;
    });
    dev.Key("A");
    dev.Key("SHIFT+A");
    dev.Key("7");
    dev.Key("SHIFT+7");
    dev.Key("SPACE");
    dev.Key("CTRL+C");
    dev.Key("RETURN");
    dev.Key("LEFT");  // no character
    dev.Char(u'\u00e9');
    // Nine inputs give eight characters: LEFT adds none, CTRL+C gives control code 3 and RETURN a
    // carriage return.
    EXPECT_EQ(typed, std::u16string(u"aA7& \x03\r\u00e9"));
    EXPECT_TRUE(TestWindows::Of(left, {WM_KEYDOWN, WM_CHAR}).empty());
}

TEST_F(Input, KeyDownCarriesTheRepeatCountAndKeyStateIsTracked) {
    SetFocus(left);
    LPARAM seen = 0;
    SHORT shiftDuring = 0;
    TestWindows::Handle(left, WM_KEYDOWN, [&](WPARAM wp, LPARAM lp) {
        // Shift sends its own WM_KEYDOWN, which must not overwrite the values. The Shift state is
        // read inside the handler because it is released again before Key returns; a negative
        // result means the key is down.
        if (wp == VK_LEFT) {
            seen = lp;
            shiftDuring = GetKeyState(VK_SHIFT);
        }
        return 0;
    });
    dev.Key("SHIFT+LEFT", 3);
    // The low word of lParam is the repeat count, here the 3 passed to Key.
    EXPECT_EQ(LOWORD(seen), 3);
    EXPECT_LT(shiftDuring, 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Input, TappingAnotherTopLevelWindowActivatesIt) {
    HWND other = TestWindows::Top(u"Other", 0, 200, 240, 94);
    dev.Pump();
    EXPECT_EQ(GetActiveWindow(), other);
    TestWindows::Log().clear();
    // The other window starts at y 200, so this point lies on top alone. With the log cleared
    // before the tap, the single WM_ACTIVATE is the one for losing activation, not the one from
    // creation.
    dev.Tap(10, 40);
    EXPECT_EQ(GetActiveWindow(), top);
    auto acts = TestWindows::Of(other, {WM_ACTIVATE});
    EXPECT_EQ(acts.size(), 1u);
    EXPECT_EQ(GetTopWindow(nullptr), top);
}

}  // namespace
