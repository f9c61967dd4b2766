// Automation date conversions against an independent day count (std::chrono civil days).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "locale/oleauto.h"

namespace {

using namespace std::chrono;

// Serial 0 is 30 December 1899, so a whole serial added to this as days gives the civil date
// directly.
constexpr sys_days kDayZero = sys_days{1899y / December / 30};

struct TimeCase {
    double date;
    int year, month, day, hour, minute, second, dayOfWeek;
};

// The whole part counts days from day zero, and the fraction is a time of day that always runs
// forward. So -1.25 is 29 December at 06:00, and -0.25 is the same moment as 0.25. Times round to
// the nearest second and may carry into the next day.
TEST(VariantTime, ToSystemTime) {
    const TimeCase cases[] = {
        {0.0, 1899, 12, 30, 0, 0, 0, 6},
        {2.0, 1900, 1, 1, 0, 0, 0, 1},
        {-1.25, 1899, 12, 29, 6, 0, 0, 5},
        {-0.25, 1899, 12, 30, 6, 0, 0, 6},
        {38416.5, 2005, 3, 5, 12, 0, 0, 6},
        {36585.75, 2000, 2, 29, 18, 0, 0, 2},
        {2958465.0, 9999, 12, 31, 0, 0, 0, 5},
        {2958465.999988, 9999, 12, 31, 23, 59, 59, 5},
        {-657434.0, 100, 1, 1, 0, 0, 0, 5},
        {-657434.5, 100, 1, 1, 12, 0, 0, 5},
        {0.99999999, 1899, 12, 31, 0, 0, 0, 0},   // rounded up to the next day
        {-1.99999999, 1899, 12, 30, 0, 0, 0, 6},  // forward from 29 December, into the 30th
        {36526.0 + 1.6 / 86400, 2000, 1, 1, 0, 0, 2, 6},
        {36526.0 + 1.4 / 86400, 2000, 1, 1, 0, 0, 1, 6},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "date " << c.date);
        SYSTEMTIME st{};
        // A nonzero start value proves that the conversion writes the milliseconds and doesn't
        // merely leave them at zero.
        st.wMilliseconds = 77;
        ASSERT_TRUE(VariantTimeToSystemTime(c.date, &st));
        EXPECT_EQ(st.wYear, c.year);
        EXPECT_EQ(st.wMonth, c.month);
        EXPECT_EQ(st.wDay, c.day);
        EXPECT_EQ(st.wHour, c.hour);
        EXPECT_EQ(st.wMinute, c.minute);
        EXPECT_EQ(st.wSecond, c.second);
        EXPECT_EQ(st.wDayOfWeek, c.dayOfWeek);
        EXPECT_EQ(st.wMilliseconds, 0);
    }
}

TEST(VariantTime, OutOfRangeIsRefused) {
    // 2958465.999999999 lies within the last valid day, but rounding to seconds carries it to
    // midnight of the year 10000, so it is refused. The earlier 2958465.999988 rounds to 23:59:59
    // and passes.
    const double bad[] = {-657435.0, -657434.99999999 - 1.0, 2958466.0, 2958465.999999999, 1e300,
                          std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        SYSTEMTIME st{};
        EXPECT_FALSE(VariantTimeToSystemTime(v, &st)) << v;
    }
    EXPECT_FALSE(VariantTimeToSystemTime(0.0, nullptr));
}

// In SYSTEMTIME the third field is the day of the week. It stays 0 even where that isn't the right
// day, as for Saturday 5 March 2005, so the conversion must ignore it. The 29th of February 1900
// is refused because that year was no leap year.
TEST(VariantTime, FromSystemTime) {
    struct Case {
        SYSTEMTIME st;
        bool ok;
        double date;
    } cases[] = {
        {{1899, 12, 0, 30, 0, 0, 0, 0}, true, 0.0},
        {{1899, 12, 0, 29, 6, 0, 0, 0}, true, -1.25},
        {{2005, 3, 0, 5, 12, 0, 0, 999}, true, 38416.5},  // milliseconds are ignored
        {{2000, 2, 0, 29, 0, 0, 0, 0}, true, 36585.0},
        {{100, 1, 0, 1, 0, 0, 0, 0}, true, -657434.0},
        {{9999, 12, 0, 31, 0, 0, 0, 0}, true, 2958465.0},
        {{99, 12, 0, 31, 0, 0, 0, 0}, false, 0},
        {{10000, 1, 0, 1, 0, 0, 0, 0}, false, 0},
        {{2005, 0, 0, 1, 0, 0, 0, 0}, false, 0},
        {{2005, 13, 0, 1, 0, 0, 0, 0}, false, 0},
        {{2005, 1, 0, 0, 0, 0, 0, 0}, false, 0},
        {{1900, 2, 0, 29, 0, 0, 0, 0}, false, 0},
        {{2000, 2, 0, 30, 0, 0, 0, 0}, false, 0},
        {{2005, 4, 0, 31, 0, 0, 0, 0}, false, 0},
        {{2005, 1, 0, 1, 24, 0, 0, 0}, false, 0},
        {{2005, 1, 0, 1, 0, 60, 0, 0}, false, 0},
        {{2005, 1, 0, 1, 0, 0, 60, 0}, false, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.st.wYear << "-" << c.st.wMonth << "-" << c.st.wDay);
        double v = -12345.0;
        EXPECT_EQ(SystemTimeToVariantTime(&c.st, &v), c.ok ? TRUE : FALSE);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.date);
        }
    }
}

// Every day of the range, each with its own time of day, both ways.
TEST(VariantTime, WholeRangeAgreesWithCivilDays) {
    for (long serial = -657434; serial <= 2958465; ++serial) {
        // Spreads the times over the day. The second addition and modulo are needed because the
        // remainder of a negative serial is negative: -1 gives -7919, then 78481 seconds, or
        // 21:48:01.
        const long secs = (serial * 7919L % 86400 + 86400) % 86400;
        const double frac = secs / 86400.0;
        // The fraction has to move away from zero on the negative side, because its size alone is
        // the time of day.
        const double date = serial < 0 ? serial - frac : serial + frac;
        SYSTEMTIME st{};
        ASSERT_TRUE(VariantTimeToSystemTime(date, &st)) << serial;
        const year_month_day ymd{kDayZero + days{serial}};
        const weekday wd{kDayZero + days{serial}};
        ASSERT_EQ(st.wYear, static_cast<int>(ymd.year())) << serial;
        ASSERT_EQ(st.wMonth, static_cast<unsigned>(ymd.month())) << serial;
        ASSERT_EQ(st.wDay, static_cast<unsigned>(ymd.day())) << serial;
        // Both sides number the days from Sunday as 0.
        ASSERT_EQ(st.wDayOfWeek, wd.c_encoding()) << serial;
        ASSERT_EQ(st.wHour * 3600L + st.wMinute * 60L + st.wSecond, secs) << serial;
        double back = 0;
        ASSERT_TRUE(SystemTimeToVariantTime(&st, &back));
        // The seconds were compared exactly above, so this only allows for floating-point error,
        // with a tolerance that grows with the size of the date.
        ASSERT_NEAR(back, date, 1e-9 * (1 + std::fabs(date))) << serial;
    }
}

}  // namespace
