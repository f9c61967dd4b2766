// Locale selection and the data derived from ICU, checked against ICU itself.
#include <gtest/gtest.h>

#include <unicode/ucurr.h>
#include <unicode/udat.h>
#include <unicode/unum.h>

#include <cstdlib>
#include <string>

#include "locale/IcuLocale.h"
#include "tests/locale/LocaleTestUtil.h"

using qvtest::Info;
using qvtest::ScopedLocales;

namespace {

// A tag is accepted with a hyphen or an underscore and with a codeset suffix, and the canonical
// hyphen form is reported: "de_DE.UTF-8" becomes "de-DE". A name that is well formed but has no
// data, such as "de-419", is refused like a malformed one.
TEST(LocaleSelect, NamesInBothFormsAndRefusals) {
    struct Case {
        const char* name;
        const char* tag;  // null = refused
    } cases[] = {
        {"de-DE", "de-DE"}, {"de_DE", "de-DE"}, {"de_DE.UTF-8", "de-DE"}, {"ja-JP", "ja-JP"},
        {"fr_FR", "fr-FR"}, {"en-US", "en-US"}, {"en_US", "en-US"},
        // A language alone takes its likely region; a script the name gives stays.
        {"de", "de-DE"}, {"ja", "ja-JP"}, {"pt", "pt-BR"}, {"fr", "fr-FR"}, {"en", "en-US"}, {"de.UTF-8", "de-DE"},
        {"zh-Hant", "zh-Hant-TW"},
        // Numeric regions where ICU has their data.
        {"es-419", "es-419"}, {"en-150", "en-150"}, {"es_419.UTF-8", "es-419"}, {"de-419", nullptr}, {"es-999", nullptr},
        {"xx-XX", nullptr}, {"de-XX", nullptr}, {"klingon", nullptr}, {"", nullptr}, {"de--DE", nullptr},
        {"12-34", nullptr}, {"de\nDE", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both locales start as fr-FR, so a refusal shows as fr-FR still being there. For the two
        // names that lead to fr-FR themselves, only the return values tell acceptance from
        // refusal.
        ScopedLocales scope("fr-FR", "fr-FR");
        // With a null second name the system locale follows the first one, which is why both names
        // are compared with the same tag below.
        EXPECT_EQ(plat::locale::SelectLocales(c.name, nullptr), c.tag != nullptr);
        EXPECT_EQ(plat::locale::IsKnownLocale(c.name), c.tag != nullptr);
        // A refused name changes nothing.
        EXPECT_STREQ(plat::locale::UserLocaleName(), c.tag ? c.tag : "fr-FR");
        EXPECT_STREQ(plat::locale::SystemLocaleName(), c.tag ? c.tag : "fr-FR");
    }
}

// The first name sets the user locale and the second the system locale, and each default LCID must
// answer from its own.
TEST(LocaleSelect, SystemLocaleIsSeparate) {
    ScopedLocales scope("en-US", "fr-FR");
    ASSERT_TRUE(scope.ok);
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME1), u"January");
    EXPECT_EQ(Info(LOCALE_SYSTEM_DEFAULT, LOCALE_SMONTHNAME1), u"janvier");
    // One bad name refuses the whole call even though the other is good, and the system locale
    // keeps its earlier value.
    EXPECT_FALSE(plat::locale::SelectLocales("en-US", "xx-XX"));
    EXPECT_STREQ(plat::locale::SystemLocaleName(), "fr-FR");
}

// LC_ALL wins over LC_TIME, and LC_TIME over LANG. The first one set decides alone: LC_ALL=C gives
// en-US and does not fall through to LANG=fr_FR.UTF-8. Nothing set at all also gives en-US.
TEST(LocaleSelect, EnvironmentDecidesWithoutAName) {
    struct Case {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* tag;
    } cases[] = {
        {"de_DE.UTF-8", nullptr, "fr_FR.UTF-8", "de-DE"},
        {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "ja-JP"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr-FR"},
        {nullptr, nullptr, "de.UTF-8", "de-DE"},
        {"C", nullptr, "fr_FR.UTF-8", "en-US"},
        {"POSIX", nullptr, nullptr, "en-US"},
        {"xx_XX.UTF-8", nullptr, nullptr, "en-US"},
        {nullptr, nullptr, nullptr, "en-US"},
    };
    // The order matches the values array in the loop below, as both are walked with the same
    // index.
    const char* vars[] = {"LC_ALL", "LC_TIME", "LANG"};
    // The values are copied because a pointer from getenv may stop being valid once setenv or
    // unsetenv runs. The had flags keep an unset variable apart from one set to an empty string.
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(vars[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }
    for (const Case& c : cases) {
        const char* values[] = {c.lcAll, c.lcTime, c.lang};
        for (int i = 0; i < 3; ++i) {
            // A null entry must remove the variable, or the value of the preceding case would
            // still take part in the choice.
            if (values[i]) setenv(vars[i], values[i], 1);
            else unsetenv(vars[i]);
        }
        // The environment has to be complete before this point, since two null names make the
        // selection read it.
        ScopedLocales scope(nullptr, nullptr);
        // An unknown name from the environment, as in the xx_XX case, falls back to en-US and
        // still succeeds, while the same kind of name passed explicitly is refused.
        EXPECT_TRUE(scope.ok);
        EXPECT_STREQ(plat::locale::UserLocaleName(), c.tag);
        EXPECT_STREQ(plat::locale::SystemLocaleName(), c.tag);
    }
    // The checks in the loop are EXPECTs, which carry on after a failure, so this restore is still
    // reached. A failing ASSERT would return from the test and leave the changed environment to
    // later tests.
    for (int i = 0; i < 3; ++i) {
        if (had[i]) setenv(vars[i], saved[i].c_str(), 1);
        else unsetenv(vars[i]);
    }
}

// The currency belongs to a region, not to a language, so "de" yields the euro sign only if it was
// first completed to de-DE.
TEST(LocaleSelect, ALanguageAloneHasItsRegionsCurrency) {
    struct Case {
        const char* name;
        const char16_t* currency;
    } cases[] = {{"de", u"\u20AC"}, {"fr", u"\u20AC"}, {"ja", u"\uFFE5"}, {"pt", u"R$"}};
    for (const Case& c : cases) {
        ScopedLocales scope(c.name, nullptr);
        ASSERT_TRUE(scope.ok) << c.name;
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY), c.currency) << c.name;
        WCHAR buf[64];
        // The null format makes the call use the locale's own settings. ASSERT is needed because
        // buf is uninitialised and is read next.
        ASSERT_GT(GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, u"0", nullptr, buf, 64), 0);
        // U+00A4 is the generic currency sign that stands for the symbol in ICU patterns. Finding
        // it in the result would mean that no real symbol was put in its place.
        EXPECT_EQ(std::u16string(buf).find(u'\u00A4'), std::u16string::npos) << c.name;
    }
}

TEST(LocaleSelect, TheWordForToday) {
    struct Case {
        const char* name;
        const char16_t* word;
    } cases[] = {{"en-US", u"Today"}, {"de-DE", u"Heute"}, {"fr-FR", u"Aujourd\u2019hui"},
                 {"ru-RU", u"\u0421\u0435\u0433\u043E\u0434\u043D\u044F"}, {"ja-JP", u"\u4ECA\u65E5"}};
    for (const Case& c : cases) {
        // The system locale stays en-US throughout, so every word other than "Today" shows that
        // the user locale decides.
        ScopedLocales scope(c.name, "en-US");
        ASSERT_TRUE(scope.ok) << c.name;
        EXPECT_EQ(std::u16string(plat::locale::TodayWord()), c.word) << c.name;
    }
}

TEST(LocaleSelect, EachLocaleIsDerivedOnce) {
    { ScopedLocales a("it-IT", nullptr); }
    // The count is taken after the first use, so it does not matter whether an earlier test had
    // already derived it-IT. The underscore spelling and the use as system locale must then find
    // the same entry.
    const int count = plat::locale::DerivedLocaleCount();
    { ScopedLocales b("it_IT", "it-IT"); }
    { ScopedLocales c("it-IT", nullptr); }
    EXPECT_EQ(plat::locale::DerivedLocaleCount(), count);
}

TEST(LocaleSelect, FirstDayOfWeek) {
    // This relies on en-US being the locale in force when the test starts.
    EXPECT_EQ(plat::locale::FirstDayOfWeek(), 0);  // en-US: Sunday
    ScopedLocales de("de-DE", nullptr);
    EXPECT_EQ(plat::locale::FirstDayOfWeek(), 1);  // Monday
    // The two numberings differ: FirstDayOfWeek counts from Sunday as 0, LOCALE_IFIRSTDAYOFWEEK
    // from Monday as 0. Monday is therefore 1 in one and "0" in the other.
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK), u"0");
}

TEST(IcuLocale, ShortDatesWidenTheYear) {
    struct Case {
        const char* id;
        const char16_t* shortDate;
    } cases[] = {{"en_US", u"M/d/yyyy"}, {"de_DE", u"dd.MM.yyyy"}, {"ja_JP", u"yyyy/MM/dd"}};
    for (const Case& c : cases) {
        // The data is derived directly here, without selecting the locale, so the current
        // selection plays no part.
        auto d = plat::locale::DeriveFromIcu(c.id, c.id);
        EXPECT_EQ(d->text[plat::locale::kShortDate], c.shortDate) << c.id;
    }
}

// Field letters are translated run by run: E becomes d, L becomes M, a becomes tt, and a year of
// one or two letters becomes yyyy. The time zone has no counterpart and goes together with the
// space before it, so "HH:mm:ss zzzz" ends after the seconds. In "EEEEd" the empty quotes are
// needed because "dddd" and "d" would otherwise join into one run of five.
TEST(IcuLocale, PatternConversion) {
    struct Case {
        const char16_t* icu;
        const char16_t* picture;
    } cases[] = {
        {u"EEEE, MMMM d, y", u"dddd, MMMM d, yyyy"},
        {u"dd.MM.yy", u"dd.MM.yyyy"},
        {u"y\u5E74M\u6708d\u65E5EEEE", u"yyyy\u5E74M\u6708d\u65E5dddd"},
        {u"EEEE d 'de' MMMM 'de' y", u"dddd d 'de' MMMM 'de' yyyy"},
        {u"EEE, d. MMM y", u"ddd, d. MMM yyyy"},
        {u"h:mm:ss\u202Fa", u"h:mm:ss\u202Ftt"},
        {u"HH:mm:ss zzzz", u"HH:mm:ss"},
        {u"LLLL y G", u"MMMM yyyy gg"},
        {u"QQQ y", u"q yyyy"},
        {u"EEEEd", u"dddd''d"},  // two day runs stay two fields
        {u"h 'o''clock' a", u"h 'oclock' tt"},
        {u"K:mm a", u"h:mm tt"},
        {u"k:mm", u"H:mm"},
        {u"''", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::locale::ConvertIcuDatePattern(c.icu), c.picture);
}

// The numbers are the Windows order codes, for example 1 for "-1.1" and 8 for "-1.1 $". The part
// after a semicolon describes negative values; without it the minus goes in front of the positive
// pattern, so "#,##0.00", a space and the sign give 3 for positive and 8 for negative amounts. A
// pattern with no currency sign gives 0 and 1.
TEST(IcuLocale, OrdersFromNumberPatterns) {
    struct Case {
        const char16_t* pattern;
        int negNumber, posCurrency, negCurrency;
        const char16_t* space;
    } cases[] = {
        {u"\u00A4#,##0.00", 1, 0, 1, u" "},
        {u"#,##0.00\u00A0\u00A4", 1, 3, 8, u"\u00A0"},
        {u"\u00A4\u00A0#,##0.00", 1, 2, 9, u"\u00A0"},
        {u"#,##0.00\u00A4", 1, 1, 5, u" "},
        {u"\u00A4#,##0.00;(\u00A4#,##0.00)", 0, 0, 0, u" "},
        {u"\u00A4 #,##0.00;\u00A4 -#,##0.00", 1, 2, 12, u" "},
        {u"#,##0.00 \u00A4;#,##0.00- \u00A4", 3, 3, 13, u" "},
        {u"\u200E\u00A4#,##0.00", 1, 0, 1, u" "},
        {u"#,##0.###;- #,##0.###", 2, 0, 1, u" "},
        {u"#,##0.###;#,##0.### -", 4, 0, 1, u" "},
    };
    for (const Case& c : cases) {
        // The string is new for each case so that a no-break space found in one pattern cannot
        // carry over to the next.
        std::u16string space;
        EXPECT_EQ(plat::locale::NegativeNumberOrder(c.pattern), c.negNumber);
        EXPECT_EQ(plat::locale::PositiveCurrencyOrder(c.pattern, &space), c.posCurrency);
        EXPECT_EQ(plat::locale::NegativeCurrencyOrder(c.pattern, &space), c.negCurrency);
        // An empty result means that the pattern has no space beside the sign; the table writes
        // that as a plain space.
        EXPECT_EQ(space.empty() ? u" " : space, c.space);
    }
}

// The group next to the decimal separator has three digits and the following ones two, repeated by
// the final 0: 123456789 splits into 789, 56, 34 and 12. With "3;0" it would be 123,456,789.
TEST(IcuLocale, GroupingWithASecondarySize) {
    ScopedLocales hi("hi-IN", nullptr);
    ASSERT_TRUE(hi.ok);
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SGROUPING), u"3;2;0");
    WCHAR buf[64];
    ASSERT_GT(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, u"123456789", nullptr, buf, 64), 0);
    EXPECT_EQ(std::u16string(buf), u"12,34,56,789.00");
}

// The values of de-DE, fr-FR and ja-JP are the ones ICU has for them.
class IcuRegion : public testing::TestWithParam<const char*> {};

// ICU calls do nothing once err holds a failure, so one check at the end covers both the opening
// and the reading. It is an EXPECT because ASSERT cannot be used in a function that returns a
// value.
std::u16string NumberSymbol(UNumberFormatStyle style, const char* loc, UNumberFormatSymbol sym) {
    UErrorCode err = U_ZERO_ERROR;
    UNumberFormat* f = unum_open(style, nullptr, 0, loc, nullptr, &err);
    UChar buf[64];
    int32_t n = unum_getSymbol(f, sym, buf, 64, &err);
    unum_close(f);
    EXPECT_TRUE(U_SUCCESS(err));
    return std::u16string(buf, static_cast<size_t>(n));
}

TEST_P(IcuRegion, SymbolsAndNamesMatchIcu) {
    const char* tag = GetParam();
    // ICU is asked with its own form of the identifier, the locale functions with the tag.
    std::string id = plat::locale::IcuLocaleId(tag);
    ScopedLocales scope(tag, nullptr);
    ASSERT_TRUE(scope.ok);
    EXPECT_STREQ(plat::locale::UserLocaleName(), tag);
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL), NumberSymbol(UNUM_DECIMAL, id.c_str(), UNUM_DECIMAL_SEPARATOR_SYMBOL));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND), NumberSymbol(UNUM_DECIMAL, id.c_str(), UNUM_GROUPING_SEPARATOR_SYMBOL));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY), NumberSymbol(UNUM_CURRENCY, id.c_str(), UNUM_CURRENCY_SYMBOL));
    // The monetary separator is read from a currency formatter, not the decimal one, because a
    // locale may use different separators for the two.
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SMONDECIMALSEP), NumberSymbol(UNUM_CURRENCY, id.c_str(), UNUM_MONETARY_SEPARATOR_SYMBOL));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_IDIGITS), u"2");
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SGROUPING), u"3;0");

    // The buffer holds a three-letter currency code and its terminator. The digit count comes from
    // the currency, so ja-JP expects 0 where the plain number setting above is 2 for all regions.
    UErrorCode err = U_ZERO_ERROR;
    UChar code[4];
    ucurr_forLocale(id.c_str(), code, 4, &err);
    const int32_t digits = ucurr_getDefaultFractionDigits(code, &err);
    ASSERT_TRUE(U_SUCCESS(err));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_ICURRDIGITS), qvtest::U16(std::to_string(digits).c_str()));

    // The formatter serves only as a source of names, so its styles and time zone do not affect
    // the comparison.
    UDateFormat* f = udat_open(UDAT_NONE, UDAT_FULL, id.c_str(), u"UTC", -1, nullptr, 0, &err);
    ASSERT_TRUE(U_SUCCESS(err));
    auto symbol = [&](UDateFormatSymbolType type, int index) {
        UChar buf[64];
        int32_t n = udat_getSymbols(f, type, index, buf, 64, &err);
        return std::u16string(buf, static_cast<size_t>(n));
    };
    // A month on its own is named in the stand-alone form, a month after a day number in the format form.
    for (int m = 0; m < 12; ++m) {
        // Adding m works because the constants for months 1 to 12 are consecutive, in the full and
        // in the abbreviated set. The thirteenth is not next to them and is checked separately.
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME1 + m), symbol(UDAT_STANDALONE_MONTHS, m));
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SABBREVMONTHNAME1 + m), symbol(UDAT_STANDALONE_SHORT_MONTHS, m));
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, (LOCALE_SMONTHNAME1 + m) | LOCALE_RETURN_GENITIVE_NAMES), symbol(UDAT_MONTHS, m));
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, (LOCALE_SABBREVMONTHNAME1 + m) | LOCALE_RETURN_GENITIVE_NAMES),
                  symbol(UDAT_SHORT_MONTHS, m));
    }
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME13), u"");
    // Windows numbers the days from Monday as 1 to Sunday as 7, while ICU's index runs from Sunday
    // as 1 to Saturday as 7. SDAYNAME7 thus pairs with ICU index 1 and SDAYNAME1 with index 2.
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME7), symbol(UDAT_WEEKDAYS, UCAL_SUNDAY));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME1), symbol(UDAT_WEEKDAYS, UCAL_MONDAY));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SABBREVDAYNAME6), symbol(UDAT_SHORT_WEEKDAYS, UCAL_SATURDAY));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_S1159), symbol(UDAT_AM_PMS, 0));
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_S2359), symbol(UDAT_AM_PMS, 1));
    udat_close(f);
}

// Russian and Polish tell the two month forms apart, and Japanese brings a currency without
// decimals.
INSTANTIATE_TEST_SUITE_P(Regions, IcuRegion, testing::Values("de-DE", "fr-FR", "ja-JP", "ru-RU", "pl-PL"));

TEST(IcuLocale, NominativeAndGenitiveMonthNames) {
    struct Case {
        const char* name;
        const char16_t* december;  // on its own
        const char16_t* ofDecember;  // after a day number
    } cases[] = {
        {"en-US", u"December", u"December"},
        {"de-DE", u"Dezember", u"Dezember"},
        {"ru-RU", u"\u0434\u0435\u043A\u0430\u0431\u0440\u044C", u"\u0434\u0435\u043A\u0430\u0431\u0440\u044F"},
        {"pl-PL", u"grudzie\u0144", u"grudnia"},
    };
    for (const Case& c : cases) {
        ScopedLocales scope(c.name, nullptr);
        ASSERT_TRUE(scope.ok) << c.name;
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME12), c.december) << c.name;
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME12 | LOCALE_RETURN_GENITIVE_NAMES), c.ofDecember) << c.name;
    }
    // Only month names have a genitive form.
    WCHAR buf[64];
    // Clearing the error first ensures that the code read afterwards was set by this call.
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME1 | LOCALE_RETURN_GENITIVE_NAMES, buf, 64), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_FLAGS);
}

TEST(IcuLocale, TwoDigitYearMaxOfTheCalendar) {
    ScopedLocales scope("de-DE", nullptr);
    DWORD value = 0;
    // With CAL_RETURN_NUMBER the year goes into value, and the result is the size of a DWORD
    // counted in WCHARs, which is 2.
    EXPECT_EQ(GetCalendarInfoW(LOCALE_USER_DEFAULT, CAL_GREGORIAN, CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER, nullptr, 0,
                               &value), 2);
    EXPECT_EQ(value, 2029u);
    WCHAR buf[8];
    // As text the result counts the terminator too: four digits and a null make 5, so a buffer of
    // 4 is refused below.
    EXPECT_EQ(GetCalendarInfoW(LOCALE_USER_DEFAULT, CAL_GREGORIAN, CAL_ITWODIGITYEARMAX, buf, 8, nullptr), 5);
    EXPECT_EQ(std::u16string(buf), u"2029");
    // Each row changes one argument of the accepted call: the calendar, then the locale, then the
    // type.
    struct Failure {
        LCID lcid;
        CALID cal;
        CALTYPE type;
        DWORD error;
    } failures[] = {
        {LOCALE_USER_DEFAULT, 2, CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER, ERROR_INVALID_PARAMETER},
        {0x1234, CAL_GREGORIAN, CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER, ERROR_INVALID_PARAMETER},
        {LOCALE_USER_DEFAULT, CAL_GREGORIAN, 0x31 | CAL_RETURN_NUMBER, ERROR_INVALID_FLAGS},
    };
    for (const Failure& f : failures) {
        SetLastError(0);
        EXPECT_EQ(GetCalendarInfoW(f.lcid, f.cal, f.type, nullptr, 0, &value), 0);
        EXPECT_EQ(GetLastError(), f.error);
    }
    // A buffer too short for the text.
    SetLastError(0);
    EXPECT_EQ(GetCalendarInfoW(LOCALE_USER_DEFAULT, CAL_GREGORIAN, CAL_ITWODIGITYEARMAX, buf, 4, nullptr), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
}

// ICU writes the minus sign of right-to-left locales with a direction mark (LRM, RLM, ALM); the
// locale's sign is the sign alone, and a negative number starts with it.
TEST(IcuLocale, MinusSignWithoutDirectionMarks) {
    // The first five tags are right-to-left locales; de-DE and ja-JP check that ordinary signs
    // come through as well.
    for (const char* tag : {"ar-SA", "he-IL", "fa-IR", "ar-EG", "ur-PK", "de-DE", "ja-JP"}) {
        SCOPED_TRACE(tag);
        ScopedLocales scope(tag, nullptr);
        ASSERT_TRUE(scope.ok);
        const std::u16string sign = Info(LOCALE_USER_DEFAULT, LOCALE_SNEGATIVESIGN);
        std::string units;
        // Direction marks are invisible in a failure message, so the code units are listed as
        // numbers.
        for (char16_t c : sign) units += std::to_string(static_cast<int>(c)) + " ";
        EXPECT_TRUE(sign == u"-" || sign == u"\u2212") << units;
        WCHAR out[64];
        ASSERT_GT(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, u"-12", nullptr, out, 64), 0);
        // The input has the ASCII hyphen, but the output must begin with the locale's own sign,
        // which may be U+2212.
        EXPECT_EQ(std::u16string(out).substr(0, sign.size()), sign);
    }
}

TEST(IcuLocale, YenHasNoDecimals) {
    ScopedLocales ja("ja-JP", nullptr);
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_ICURRDIGITS), u"0");
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE), u"yyyy/MM/dd");
}

}  // namespace
