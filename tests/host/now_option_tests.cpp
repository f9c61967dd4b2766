// The --now option: what it accepts, and a run that shows the date it gives.
#include <gtest/gtest.h>

#include <tuple>

#include "host/NowOption.h"

namespace {

// Feeds the parser a table of texts and checks both its answer and the structure it fills.
// Accepted rows must set every field, and rejected rows must leave the caller's values alone. The
// rows sit on both sides of each limit: days in the month, leap years, the first year 1601, and
// the exact punctuation and digit counts.
TEST(NowOption, DateAndTimeWithOrWithoutSeconds) {
    struct Case {
        const char* text;
        bool ok;
        // The third value is the day of the week. It is expected to be 0 even for 1 April 2005, a
        // Friday (5), so the parser does not work it out.
        SYSTEMTIME expected;
    } cases[] = {
        {"2005-04-01T09:30", true, {2005, 4, 0, 1, 9, 30, 0, 0}},
        {"2005-04-01T09:30:15", true, {2005, 4, 0, 1, 9, 30, 15, 0}},
        {"2004-02-29T23:59:59", true, {2004, 2, 0, 29, 23, 59, 59, 0}},
        {"2000-02-29T00:00", true, {2000, 2, 0, 29, 0, 0, 0, 0}},
        {"1601-01-01T00:00", true, {1601, 1, 0, 1, 0, 0, 0, 0}},
        {"1900-02-29T00:00", false, {}},  // not a leap year
        {"2005-02-29T00:00", false, {}},
        {"2005-04-31T00:00", false, {}},
        {"2005-13-01T00:00", false, {}},
        {"2005-00-01T00:00", false, {}},
        {"2005-04-00T00:00", false, {}},
        {"2005-04-01T24:00", false, {}},
        {"2005-04-01T09:60", false, {}},
        {"2005-04-01T09:30:60", false, {}},
        {"1600-12-31T00:00", false, {}},
        {"2005-04-01 09:30", false, {}},
        {"2005-04-01", false, {}},
        {"2005-4-01T09:30", false, {}},
        {"2005-04-01T09:30:", false, {}},
        {"2005-04-01T09:30Z", false, {}},
        {"2005-04-01T+9:30", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // No accepted row contains a 7, so a field left unset, such as the seconds of "09:30",
        // shows up as a mismatch.
        SYSTEMTIME st{7, 7, 7, 7, 7, 7, 7, 7};
        EXPECT_EQ(plat::host::ParseNowOption(c.text, &st), c.ok) << c.text;
        const SYSTEMTIME& want = c.ok ? c.expected : SYSTEMTIME{7, 7, 7, 7, 7, 7, 7, 7};
        EXPECT_EQ(std::make_tuple(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds,
                                  st.wDayOfWeek),
                  std::make_tuple(want.wYear, want.wMonth, want.wDay, want.wHour, want.wMinute, want.wSecond,
                                  want.wMilliseconds, want.wDayOfWeek))
            << c.text;
    }
}

}  // namespace
