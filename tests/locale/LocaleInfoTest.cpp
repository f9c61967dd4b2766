// GetLocaleInfoW: the built-in en-US answers and the buffer, flag and error conventions.
#include <gtest/gtest.h>

#include "tests/locale/LocaleTestUtil.h"

using qvtest::Info;

namespace {

struct ItemCase {
    LCTYPE type;
    const char16_t* text;
};

// These answers hold while en-US is selected for both user and system. The weekday item counts
// from Monday as 0, so "6" is Sunday, and the negative currency order 0 means parentheses.
TEST(LocaleInfo, BuiltinUnitedStatesItems) {
    const ItemCase cases[] = {
        {LOCALE_SSHORTDATE, u"M/d/yyyy"},     {LOCALE_SLONGDATE, u"dddd, MMMM dd, yyyy"},
        {LOCALE_STIMEFORMAT, u"h:mm:ss tt"},  {LOCALE_S1159, u"AM"},
        {LOCALE_S2359, u"PM"},                {LOCALE_SDECIMAL, u"."},
        {LOCALE_STHOUSAND, u","},             {LOCALE_SGROUPING, u"3;0"},
        {LOCALE_IDIGITS, u"2"},               {LOCALE_ILZERO, u"1"},
        {LOCALE_INEGNUMBER, u"1"},            {LOCALE_SCURRENCY, u"$"},
        {LOCALE_SMONDECIMALSEP, u"."},        {LOCALE_SMONTHOUSANDSEP, u","},
        {LOCALE_SMONGROUPING, u"3;0"},        {LOCALE_ICURRDIGITS, u"2"},
        {LOCALE_ICURRENCY, u"0"},             {LOCALE_INEGCURR, u"0"},
        {LOCALE_IFIRSTDAYOFWEEK, u"6"},       {LOCALE_SNAME, u"en-US"},
        {LOCALE_SDAYNAME1, u"Monday"},        {LOCALE_SDAYNAME7, u"Sunday"},
        {LOCALE_SABBREVDAYNAME1, u"Mon"},     {LOCALE_SABBREVDAYNAME7, u"Sun"},
        {LOCALE_SMONTHNAME1, u"January"},     {LOCALE_SMONTHNAME12, u"December"},
        {LOCALE_SABBREVMONTHNAME3, u"Mar"},   {LOCALE_SABBREVMONTHNAME12, u"Dec"},
        {LOCALE_SMONTHNAME13, u""},           {LOCALE_SABBREVMONTHNAME13, u""},
        {LOCALE_SNEGATIVESIGN, u"-"},         {LOCALE_SDATE, u"/"},
    };
    for (const ItemCase& c : cases) {
        // The item number is printed in hex because a failure inside the loop wouldn't otherwise
        // show which row it came from.
        SCOPED_TRACE(testing::Message() << "LCTYPE 0x" << std::hex << c.type);
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, c.type), c.text);
        EXPECT_EQ(Info(LOCALE_SYSTEM_DEFAULT, c.type), c.text);
        // The flag shares the LCTYPE value with the item number, so it has to be separated from it
        // before the lookup and must not change the answer.
        EXPECT_EQ(Info(LOCALE_USER_DEFAULT, c.type | LOCALE_NOUSEROVERRIDE), c.text);
    }
}

TEST(LocaleInfo, SizeQueryAndExactBufferCountTheTerminator) {
    // Eight characters of M/d/yyyy plus the terminator make 9, and a size query returns the same
    // count as a successful copy.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, nullptr, 0), 9);
    WCHAR buf[9];
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, buf, 9), 9);
    EXPECT_EQ(std::u16string(buf), u"M/d/yyyy");
    // An empty item still needs its terminator.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME13, nullptr, 0), 1);
}

TEST(LocaleInfo, ShortBufferFailsAndLeavesItUntouched) {
    // Eight units would hold the text but not its terminator, which makes this the largest buffer
    // that must still fail.
    WCHAR buf[8];
    // The filler reveals a partial copy: a failed call must leave every unit as it was.
    for (WCHAR& c : buf) c = u'x';
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, buf, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    for (WCHAR c : buf) EXPECT_EQ(c, u'x');
}

// The buffer pointer and the length vary separately, so a null pointer can be combined with a
// nonzero length, which is an error and not a size query.
struct ErrorCase {
    const char* what;
    LCID lcid;
    LCTYPE type;
    bool nullBuffer;
    int cch;
    DWORD error;
};

TEST(LocaleInfo, Errors) {
    const ErrorCase cases[] = {
        {"unknown item", LOCALE_USER_DEFAULT, 0x7777, false, 64, ERROR_INVALID_FLAGS},
        {"item 0", LOCALE_USER_DEFAULT, 0, false, 64, ERROR_INVALID_FLAGS},
        {"number of a text item", LOCALE_USER_DEFAULT, LOCALE_SDECIMAL | LOCALE_RETURN_NUMBER, false, 64, ERROR_INVALID_FLAGS},
        {"unknown locale", 0x1234, LOCALE_SDECIMAL, false, 64, ERROR_INVALID_PARAMETER},
        {"negative length", LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, false, -1, ERROR_INVALID_PARAMETER},
        {"null buffer with a length", LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, true, 8, ERROR_INVALID_PARAMETER},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        WCHAR buf[64];
        // Clearing the error first keeps a code left by the previous case from passing for this
        // one.
        SetLastError(0);
        EXPECT_EQ(GetLocaleInfoW(c.lcid, c.type, c.nullBuffer ? nullptr : buf, c.cch), 0);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

// With LOCALE_RETURN_NUMBER the buffer receives a binary DWORD instead of text. Lengths still
// count WCHAR units, so the value takes 2 and there is no terminator to add.
TEST(LocaleInfo, ReturnNumberWritesADword) {
    DWORD value = 0;
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK | LOCALE_RETURN_NUMBER,
                             reinterpret_cast<LPWSTR>(&value), 2), 2);
    EXPECT_EQ(value, 6u);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICURRDIGITS | LOCALE_RETURN_NUMBER, nullptr, 0), 2);
    // One unit is half a DWORD, so the call must fail instead of writing past the end.
    WCHAR one[1];
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IDIGITS | LOCALE_RETURN_NUMBER, one, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(LocaleInfo, DecimalSeparatorFitsTheKeypadsSevenUnits) {
    WCHAR sep[7];
    // The result 2 is the point and its terminator, well within the seven units offered.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, 7), 2);
    EXPECT_EQ(std::u16string(sep), u".");
}

}  // namespace
