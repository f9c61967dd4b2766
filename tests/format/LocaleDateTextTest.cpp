// Date texts of one region (named on the command line) against ICU's own date formatting.
// Names are read once per process, so ctest runs this program once for each region.
#include <gtest/gtest.h>

#include <unicode/ucal.h>
#include <unicode/udat.h>

#include <string>

#include "format/DateFormatter.h"
#include "locale/LocaleSelect.h"
#include "locale/oleauto.h"
#include "locale/winnls.h"

namespace {

// Checks the short date, long date and time texts of one region by formatting the same serial
// dates twice, through GetLocaleInfoW with CDateFormatter and through ICU, and comparing the
// strings. main stores the region in g_locale and selects it before a test runs; SetUp then turns
// it into the id that both ICU helpers use. The short-date test reads ICU's own pattern and edits
// it, while the other two compare with an ICU style directly. This value is the region when the
// command line names none.
std::string g_locale = "de-DE";

// Dates from 1000 on, times away from midnight (ICU's 12-hour clock writes 12 there, ours 0).
const double kDates[] = {38416.0 + 14.0 / 24 + 5.0 / 1440 + 9.0 / 86400,  // 5 Mar 2005 14:05:09
                         36526.5,                                       // 1 Jan 2000 12:00
                         45000.0 + 3.0 / 24 + 7.0 / 86400,              // 15 Mar 2023 03:00:07
                         2958464.0 + 23.0 / 24,                         // 30 Dec 9999 23:00
                         -1.0 + 9.5 / 24,                               // 29 Dec 1899 09:30
                         -320000.25,                                    // 1023 06:00
                         40000.0 + 22.0 / 24 + 59.0 / 1440};

class IcuDates : public testing::Test {
protected:
    void SetUp() override {
        // Built for each test rather than at start-up, because main may replace g_locale. With
        // de-DE the id becomes de_DE@calendar=gregorian;numbers=latn, which fixes calendar and
        // digits even where a region's defaults differ.
        id = g_locale + "@calendar=gregorian;numbers=latn";
        for (char& ch : id)
            if (ch == '-') ch = '_';
    }

    // ICU's text for the date, by one of its styles or by an explicit ICU pattern.
    std::u16string Icu(double date, UDateFormatStyle timeStyle, UDateFormatStyle dateStyle,
                       const std::u16string& pattern = u"") {
        SYSTEMTIME st{};
        EXPECT_TRUE(VariantTimeToSystemTime(date, &st));
        UErrorCode err = U_ZERO_ERROR;
        UCalendar* cal = ucal_open(u"UTC", -1, id.c_str(), UCAL_GREGORIAN, &err);
        ucal_setGregorianChange(cal, -1e300, &err);  // proleptic, as our calendar is
        // ICU counts months from 0, so March, wMonth 3, goes in as 2.
        ucal_setDateTime(cal, st.wYear, st.wMonth - 1, st.wDay, st.wHour, st.wMinute, st.wSecond, &err);
        UDate when = ucal_getMillis(cal, &err);
        ucal_close(cal);
        UDateFormat* f = pattern.empty()
                             ? udat_open(timeStyle, dateStyle, id.c_str(), u"UTC", -1, nullptr, 0, &err)
                             : udat_open(UDAT_PATTERN, UDAT_PATTERN, id.c_str(), u"UTC", -1,
                                         pattern.c_str(), -1, &err);
        // The formatter has a calendar of its own, so the setting made on cal is repeated here;
        // otherwise ICU would write the date in 1023 by the Julian calendar.
        UCalendar* fc = const_cast<UCalendar*>(udat_getCalendar(f));
        ucal_setGregorianChange(fc, -1e300, &err);
        UChar buf[256];
        int32_t n = udat_format(f, when, buf, 256, nullptr, &err);
        udat_close(f);
        // ICU calls return early once err holds a failure, so one check at the end covers the
        // chain.
        EXPECT_TRUE(U_SUCCESS(err)) << u_errorName(err);
        return std::u16string(buf, static_cast<size_t>(n));
    }

    std::u16string IcuPattern(UDateFormatStyle timeStyle, UDateFormatStyle dateStyle) {
        UErrorCode err = U_ZERO_ERROR;
        UDateFormat* f = udat_open(timeStyle, dateStyle, id.c_str(), u"UTC", -1, nullptr, 0, &err);
        UChar buf[256];
        int32_t n = udat_toPattern(f, false, buf, 256, &err);
        udat_close(f);
        return std::u16string(buf, static_cast<size_t>(n));
    }

    std::u16string Ours(double date, LCTYPE type) {
        WCHAR pattern[128];
        EXPECT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, type, pattern, 128), 0);
        return Ours(date, pattern);
    }

    std::u16string Ours(double date, const WCHAR* pattern) {
        CDateFormatter f;
        EXPECT_TRUE(f.SetDate(date));
        f.Format(pattern);
        return f.m_pszText;
    }

    std::string id;
};

TEST_F(IcuDates, ShortDateIsIcusShortDateWithTheFullYear) {
    std::u16string pattern = IcuPattern(UDAT_NONE, UDAT_SHORT);
    std::u16string fullYear;
    // Shrinks each run of y to a single y, which ICU writes as the full year: dd.MM.yy becomes
    // dd.MM.y, and 2005 appears as 2005 rather than 05.
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != u'y' || fullYear.empty() || fullYear.back() != u'y') fullYear += pattern[i];
    for (double d : kDates) EXPECT_EQ(Ours(d, LOCALE_SSHORTDATE), Icu(d, UDAT_NONE, UDAT_NONE, fullYear)) << d;
}

TEST_F(IcuDates, LongDateIsIcusFullDate) {
    for (double d : kDates) EXPECT_EQ(Ours(d, LOCALE_SLONGDATE), Icu(d, UDAT_NONE, UDAT_FULL)) << d;
}

TEST_F(IcuDates, TimeIsIcusMediumTime) {
    for (double d : kDates) EXPECT_EQ(Ours(d, LOCALE_STIMEFORMAT), Icu(d, UDAT_MEDIUM, UDAT_NONE)) << d;
}

// A month with a day number takes ICU's format form (the genitive in Russian or Polish), a month on
// its own the stand-alone form.
TEST_F(IcuDates, MonthNamesInTheFormTheirPlaceNeeds) {
    for (double d : kDates) {
        EXPECT_EQ(Ours(d, u"d MMMM yyyy"), Icu(d, UDAT_NONE, UDAT_NONE, u"d MMMM y")) << d;
        EXPECT_EQ(Ours(d, u"MMMM yyyy"), Icu(d, UDAT_NONE, UDAT_NONE, u"LLLL y")) << d;
        EXPECT_EQ(Ours(d, u"dd MMM"), Icu(d, UDAT_NONE, UDAT_NONE, u"dd MMM")) << d;
        EXPECT_EQ(Ours(d, u"MMM"), Icu(d, UDAT_NONE, UDAT_NONE, u"LLL")) << d;
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv, so argv[1] is the region.
    if (argc > 1) g_locale = argv[1];
    if (!plat::locale::SelectLocales(g_locale.c_str(), nullptr)) {
        fprintf(stderr, "unknown locale %s\n", g_locale.c_str());
        return 2;
    }
    return RUN_ALL_TESTS();
}
