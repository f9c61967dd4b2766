// The device clock (set, then running on the host's clock) and hot keys (keys taken before the focus).
#include <gtest/gtest.h>

#include <ctime>

#include "TestWindow.h"
#include "host/HeadlessDevice.h"
#include "win/host.h"
#include "win/winbase.h"
#include "win/winuser.h"

using qvtest::TestWindows;

namespace {

// Checks two things against a headless device: a wall clock that is set through the Win32 time
// calls and then moves with the device's virtual time, and hot keys that divert key presses from
// the focus window. The clock tests set a time, advance the device and compare the result as one
// string. The hot key tests share a fixture in which one window owns the hot keys and another has
// the focus. Messages to both land in one shared log, which is emptied after each reading so that
// every expectation covers only the latest keys.
SYSTEMTIME Time(WORD y, WORD mo, WORD d, WORD h, WORD mi, WORD s, WORD ms = 0) {
    // The 0 is the day of the week, which SYSTEMTIME keeps between month and day. 2005-04-01 still
    // reads back as dow 5 (Friday), so the weekday has to be worked out from the date.
    return SYSTEMTIME{y, mo, 0, d, h, mi, s, ms};
}

std::string Text(const SYSTEMTIME& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d dow %d", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond, t.wMilliseconds, t.wDayOfWeek);
    return buf;
}

// The second and third cases sit on either side of midnight: 23:59:30.500 plus 29499 ms is
// 23:59:59.999, and one millisecond more turns the date and the weekday. The others cover a leap
// day, a year's end crossed by 36 hours, and 1601-01-01, the first date accepted.
TEST(DeviceClock, RunsOnTheVirtualClockFromTheTimeSet) {
    struct Case {
        SYSTEMTIME set;
        uint64_t advance;
        const char* expected;
    } cases[] = {
        {Time(2005, 4, 1, 9, 30, 0), 0, "2005-04-01 09:30:00.000 dow 5"},
        {Time(2005, 4, 1, 23, 59, 30, 500), 29499, "2005-04-01 23:59:59.999 dow 5"},
        {Time(2005, 4, 1, 23, 59, 30, 500), 29500, "2005-04-02 00:00:00.000 dow 6"},
        {Time(2004, 2, 28, 23, 59, 59), 1000, "2004-02-29 00:00:00.000 dow 0"},
        {Time(2000, 12, 31, 12, 0, 0), 36 * 3600 * 1000ull, "2001-01-02 00:00:00.000 dow 2"},
        {Time(1601, 1, 1, 0, 0, 0), 0, "1601-01-01 00:00:00.000 dow 1"},
    };
    for (const Case& c : cases) {
        plat::host::HeadlessDevice dev;
        dev.Advance(5000);  // the clock is set at some later host time
        ASSERT_TRUE(SetLocalTime(&c.set));
        dev.Advance(c.advance);
        SYSTEMTIME now{};
        GetLocalTime(&now);
        EXPECT_EQ(Text(now), c.expected);
    }
}

// Only the round trip is compared, not the offset between the two times, so the result does not
// depend on the host's time zone.
TEST(DeviceClock, SystemTimeIsLocalTimeLessTheZoneAndSetsTheSameClock) {
    plat::host::HeadlessDevice dev;
    SYSTEMTIME local = Time(2005, 4, 1, 9, 30, 0), utc{}, back{};
    ASSERT_TRUE(SetLocalTime(&local));
    GetSystemTime(&utc);
    // Setting the clock by its UTC time gives the same local time back.
    local = Time(2010, 1, 1, 0, 0, 0);
    // Moves the clock well away first; otherwise the final reading would match even if
    // SetSystemTime did nothing.
    ASSERT_TRUE(SetLocalTime(&local));
    ASSERT_TRUE(SetSystemTime(&utc));
    GetLocalTime(&back);
    EXPECT_EQ(Text(back), "2005-04-01 09:30:00.000 dow 5");
}

TEST(DeviceClock, InvalidTimesAreRefusedAndChangeNothing) {
    plat::host::HeadlessDevice dev;
    SYSTEMTIME set = Time(2005, 4, 1, 9, 30, 0);
    ASSERT_TRUE(SetLocalTime(&set));
    // Each entry breaks a single limit, such as 29 February in a common year, hour 24, or a year
    // before 1601, so one missing check shows up as one failing entry.
    const SYSTEMTIME bad[] = {Time(2005, 2, 29, 0, 0, 0), Time(2005, 13, 1, 0, 0, 0), Time(2005, 4, 31, 0, 0, 0),
                              Time(2005, 4, 1, 24, 0, 0), Time(2005, 4, 1, 9, 60, 0), Time(2005, 4, 1, 9, 0, 60),
                              Time(2005, 4, 1, 9, 0, 0, 1000), Time(1600, 12, 31, 0, 0, 0), Time(2005, 0, 1, 0, 0, 0)};
    for (const SYSTEMTIME& t : bad) {
        // Cleared in each round so that an error code left by the previous entry cannot satisfy
        // the check below.
        SetLastError(0);
        EXPECT_FALSE(SetLocalTime(&t)) << Text(t);
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
        EXPECT_FALSE(SetSystemTime(&t)) << Text(t);
    }
    EXPECT_FALSE(SetLocalTime(nullptr));
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(Text(now), "2005-04-01 09:30:00.000 dow 5");
}

TEST(DeviceClock, BootingStartsFromTheHostsDate) {
    SYSTEMTIME set = Time(2005, 4, 1, 9, 30, 0);
    {
        // The inner scope ends this device before the next one starts, so the time set here must
        // not carry over.
        plat::host::HeadlessDevice dev;
        ASSERT_TRUE(SetLocalTime(&set));
    }
    // The host's time is taken on both sides of the reading because the hour may turn in between;
    // matching either one is enough.
    std::time_t before = std::time(nullptr);
    plat::host::HeadlessDevice dev;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::time_t after = std::time(nullptr);
    std::tm a{}, b{};
    localtime_r(&before, &a);
    localtime_r(&after, &b);
    // Compares down to the hour only. The tm fields count years from 1900 and months from 0, hence
    // the additions.
    auto same = [&](const std::tm& t) {
        return now.wYear == t.tm_year + 1900 && now.wMonth == t.tm_mon + 1 && now.wDay == t.tm_mday &&
               now.wHour == t.tm_hour && now.wDayOfWeek == t.tm_wday;
    };
    EXPECT_TRUE(same(a) || same(b)) << Text(now);
}

class HotKeys : public qvtest::WithTopWindow {
protected:
    void SetUp() override {
        WithTopWindow::SetUp();
        keeper = TestWindows::Top(u"Keeper", 0, 0, 10, 10, 0);  // hidden: it never has the focus
        // Keys that are not hot keys go to the focus window, so top must hold the focus for Got to
        // see them.
        SetFocus(top);
        dev.Pump();
        TestWindows::Log().clear();
    }
    // What the keeper (hot keys) and the focus window (keys) got, as "hotkey ID MODS VK" / "down VK" / "up VK".
    std::vector<std::string> Got() {
        std::vector<std::string> out;
        for (const qvtest::Logged& m : TestWindows::Log()) {
            // WM_HOTKEY carries the id in wParam, the modifiers in the low word of lParam and the
            // virtual key in the high word.
            if (m.hwnd == keeper && m.msg == WM_HOTKEY)
                out.push_back("hotkey " + std::to_string(m.wp) + " " + std::to_string(LOWORD(m.lp)) + " " +
                              std::to_string(HIWORD(m.lp)));
            else if (m.hwnd == top && (m.msg == WM_KEYDOWN || m.msg == WM_KEYUP))
                out.push_back((m.msg == WM_KEYDOWN ? "down " : "up ") + std::to_string(m.wp));
        }
        TestWindows::Log().clear();
        return out;
    }
    HWND keeper{};
};

// A plain hot key takes only the press: F1 gives the hot key message, yet its release still
// reaches the focus window as "up 112". With CTRL+N the CTRL key itself (17) is delivered normally
// on both sides. With MOD_KEYUP the release is taken as well and reported with modifiers 4096, so
// the focus window sees nothing of F2.
TEST_F(HotKeys, ARegisteredKeyGoesToItsWindowInsteadOfTheFocus) {
    ASSERT_TRUE(RegisterHotKey(keeper, 7, 0, VK_F1));
    ASSERT_TRUE(RegisterHotKey(keeper, 8, MOD_CONTROL, 'N'));
    ASSERT_TRUE(RegisterHotKey(keeper, 9, MOD_KEYUP, VK_F2));
    struct Case {
        const char* keys;
        std::vector<std::string> got;
    } cases[] = {
        {"F1", {"hotkey 7 0 112", "up 112"}},
        {"CTRL+N", {"down 17", "hotkey 8 2 78", "up 78", "up 17"}},
        {"N", {"down 78", "up 78"}},
        {"SHIFT+F1", {"down 16", "down 112", "up 112", "up 16"}},  // other modifiers: not the hot key
        {"F2", {"hotkey 9 0 113", "hotkey 9 4096 113"}},          // MOD_KEYUP: the release too
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dev.Key(c.keys));
        EXPECT_EQ(Got(), c.got) << c.keys;
    }
}

TEST_F(HotKeys, TakenKeysUnregisteringAndTheWindowGoing) {
    ASSERT_TRUE(RegisterHotKey(keeper, 7, 0, VK_F1));
    SetLastError(0);
    // A key combination has one owner at a time, even when another window asks with a different
    // id.
    EXPECT_FALSE(RegisterHotKey(top, 1, 0, VK_F1));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_HOTKEY_ALREADY_REGISTERED);
    EXPECT_FALSE(RegisterHotKey(keeper, 2, 0x100, VK_F3));  // not a modifier
    // The same window and id again moves the hot key.
    ASSERT_TRUE(RegisterHotKey(keeper, 7, 0, VK_F3));
    // F1 was given up when id 7 moved to F3, so it reaches the focus window again.
    dev.Key("F1");
    EXPECT_EQ(Got(), (std::vector<std::string>{"down 112", "up 112"}));
    ASSERT_TRUE(UnregisterHotKey(keeper, 7));
    SetLastError(0);
    EXPECT_FALSE(UnregisterHotKey(keeper, 7));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_HOTKEY_NOT_REGISTERED);
    dev.Key("F3");
    EXPECT_EQ(Got(), (std::vector<std::string>{"down 114", "up 114"}));
    // A destroyed window's hot keys go with it.
    ASSERT_TRUE(RegisterHotKey(keeper, 5, 0, VK_F4));
    DestroyWindow(keeper);
    dev.Key("F4");
    EXPECT_EQ(Got(), (std::vector<std::string>{"down 115", "up 115"}));
    // Succeeds only if destroying the keeper released the combination, not merely stopped its
    // delivery.
    EXPECT_TRUE(RegisterHotKey(top, 5, 0, VK_F4));
}

}  // namespace
