// Calendar arithmetic, pictures and field edits of the date-time picker.
#include <gtest/gtest.h>

#include "EditorsTestSupport.h"
#include "controls/DateTimeFields.h"

using namespace plat::controls;
using editorstest::Date;

namespace {

// Builds a token by hand, so the typing tests can feed a field without parsing a picture first.
// The width is the number of picture letters, as the parser sets 4 for yyyy. It changes behaviour:
// a year of width 2 is complete after two digits, one of width 4 waits for four.
DtToken Field(DtField kind, int width) {
    DtToken t;
    t.kind = kind;
    t.width = width;
    return t;
}

// Name tables for FormatPicture that do not depend on the system's locale. English has no separate
// genitive month names, so these get an "of " prefix; without it a wrong pick between the two
// tables would print the same text and pass unnoticed.
DtNames English() {
    DtNames n;
    const char16_t* months[12] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                  u"July",    u"August",   u"September", u"October", u"November", u"December"};
    // Sunday comes first because SYSTEMTIME counts wDayOfWeek from 0 for Sunday. The months are
    // indexed from 0 too, although wMonth runs from 1, so March (3) sits at index 2.
    const char16_t* days[7] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
    for (int i = 0; i < 12; ++i) {
        n.month[i] = months[i];
        n.abbrevMonth[i] = n.month[i].substr(0, 3);
        n.genitiveMonth[i] = u"of " + n.month[i];
        n.genitiveAbbrevMonth[i] = u"of " + n.abbrevMonth[i];
    }
    for (int i = 0; i < 7; ++i) {
        n.day[i] = days[i];
        n.abbrevDay[i] = n.day[i].substr(0, 3);
    }
    n.am = u"AM";
    n.pm = u"PM";
    return n;
}

}  // namespace

// The century years check both halves of the Gregorian rule: 1900 divides by 100 but not by 400
// and has no leap day, 2000 divides by 400 and has one. Months 0 and 13 must give a length of 0.
TEST(CalendarMath, MonthLengthsAndLeapYears) {
    struct Case {
        int year, month, days;
    } cases[] = {{2005, 1, 31}, {2005, 2, 28}, {2004, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                 {2005, 4, 30}, {2005, 12, 31}, {2005, 0, 0},  {2005, 13, 0}};
    for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(CalendarMath, DayOfWeekAndDayNumbers) {
    // Weekdays count from 0 for Sunday, so Saturday is 6.
    EXPECT_EQ(DayOfWeek(2005, 3, 5), 6);  // a Saturday
    EXPECT_EQ(DayOfWeek(1601, 1, 1), 1);  // a Monday
    EXPECT_EQ(DayOfWeek(2000, 2, 29), 2);
    EXPECT_EQ(DayOfWeek(1899, 12, 30), 6);
    // Day numbers run on through month and year ends and back.
    for (auto [y, m, d] : {std::tuple{2004, 2, 29}, {2004, 12, 31}, {1601, 1, 1}, {9999, 12, 31}, {1899, 12, 30}}) {
        int y2, m2, d2;
        // A round trip shows that the two functions undo one another, not that neighbouring dates
        // get neighbouring numbers. The two differences below pin the spacing.
        DateFromDayNumber(DayNumber(y, m, d), &y2, &m2, &d2);
        EXPECT_EQ(std::tuple(y2, m2, d2), std::tuple(y, m, d));
    }
    EXPECT_EQ(DayNumber(2005, 3, 1) - DayNumber(2005, 2, 28), 1);
    // Two days apart, since 29 February 2004 lies between them; in 2005 the same pair of dates is
    // one day apart.
    EXPECT_EQ(DayNumber(2004, 3, 1) - DayNumber(2004, 2, 28), 2);
}

TEST(CalendarMath, ValidSystemTimes) {
    EXPECT_TRUE(IsValidSystemTime(Date(2005, 3, 5)));
    EXPECT_TRUE(IsValidSystemTime(Date(2004, 2, 29, 23, 59, 59)));
    // One field is wrong in each entry: 29 February in a common year, month 13, 31 April, a year
    // before 1601, hour 24, minute 60 and day 0. A single check dropped from the validation
    // therefore shows up as a failure of its own.
    SYSTEMTIME bad[] = {Date(2005, 2, 29), Date(2005, 13, 1), Date(2005, 4, 31), Date(1600, 1, 1),
                        Date(2005, 1, 1, 24), Date(2005, 1, 1, 0, 60), Date(2005, 0, 1)};
    for (const SYSTEMTIME& st : bad) EXPECT_FALSE(IsValidSystemTime(st)) << IsoDate(st) << " " << IsoTime(st);
}

TEST(Pictures, ParseSplitsFieldsAndLiterals) {
    auto t = ParseDatePicture(u"M/d/yyyy");
    // Asserted rather than expected, because the lines below index into the vector and would read
    // past the end of a shorter one.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].kind, DtField::Month);
    EXPECT_EQ(t[1].text, u"/");
    EXPECT_EQ(t[2].kind, DtField::Day);
    EXPECT_EQ(t[4].kind, DtField::Year);
    EXPECT_EQ(t[4].width, 4);

    // A doubled quote inside a quoted run stands for one apostrophe. The blanks on both sides join
    // the quoted text in a single literal, which is why there are three tokens and not five.
    auto q = ParseDatePicture(u"h 'o''clock' tt");
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1].text, u" o'clock ");
    EXPECT_EQ(q[2].kind, DtField::AmPm);
}

TEST(Pictures, FormatByPicture) {
    DtNames n = English();
    // Day, month, minute and second have one digit and the hour is past noon, so padded and
    // unpadded fields, and 12-hour and 24-hour ones, give different text: h prints 1 where HH
    // prints 13.
    SYSTEMTIME st = Date(2005, 3, 5, 13, 7, 9);
    // Only a day number brings in the genitive. A weekday name does not count, so dddd MMMM gives
    // "Saturday March", and neither does a quoted letter, so 'd' MMM gives "d Mar", while ddd d
    // MMM gives "Sat 5 of Mar".
    struct Case {
        const char16_t* picture;
        const char16_t* text;
    } cases[] = {
        {u"M/d/yyyy", u"3/5/2005"},
        {u"dd.MM.yy", u"05.03.05"},
        // With a day number a month name takes its genitive form ("of ..." in these test names).
        {u"dddd, MMMM dd, yyyy", u"Saturday, of March 05, 2005"},
        {u"ddd d MMM", u"Sat 5 of Mar"},
        {u"MMMM yyyy", u"March 2005"},
        {u"dddd MMMM", u"Saturday March"},
        {u"'d' MMM", u"d Mar"},
        {u"h:mm:ss tt", u"1:07:09 PM"},
        {u"HH:mm t", u"13:07 P"},
        {u"'Date:' d", u"Date: 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPicture(ParseDatePicture(c.picture), st, n), c.text);
    // Hour 0 must print as 12 on the 12-hour clock, not as 0.
    EXPECT_EQ(FormatPicture(ParseDatePicture(u"h tt"), Date(2005, 1, 1, 0), n), u"12 AM");
}

// StepField changes one field in place. Month, day, hour and minute wrap in their own range
// without carrying, the year stops at its limit, and a day that the new month lacks is pulled back
// to its last one. DayName differs from Day: it moves the whole date on.
TEST(FieldEdits, StepWrapsAndClampsTheDay) {
    struct Case {
        SYSTEMTIME from;
        DtField field;
        int delta;
        SYSTEMTIME to;
    } cases[] = {
        {Date(2005, 1, 31), DtField::Month, 1, Date(2005, 2, 28)},     // month end clamped
        {Date(2004, 1, 31), DtField::Month, 1, Date(2004, 2, 29)},     // into a leap February
        {Date(2004, 2, 29), DtField::Year, 1, Date(2005, 2, 28)},      // leap day, next year
        {Date(2004, 2, 29), DtField::Year, 4, Date(2008, 2, 29)},
        {Date(2005, 3, 31), DtField::Day, 1, Date(2005, 3, 1)},        // days wrap in their month
        {Date(2005, 3, 1), DtField::Day, -1, Date(2005, 3, 31)},
        {Date(2005, 12, 15), DtField::Month, 1, Date(2005, 1, 15)},    // no carry into the year
        {Date(2005, 12, 31), DtField::DayName, 1, Date(2006, 1, 1)},   // whole days do carry
        {Date(9999, 6, 1), DtField::Year, 1, Date(9999, 6, 1)},        // range end
        {Date(2005, 1, 1, 23), DtField::Hour24, 1, Date(2005, 1, 1, 0)},
        {Date(2005, 1, 1, 11), DtField::Hour12, 1, Date(2005, 1, 1, 0)},  // 11 AM -> 12 AM, AM kept
        {Date(2005, 1, 1, 9), DtField::AmPm, 1, Date(2005, 1, 1, 21)},
        {Date(2005, 1, 1, 0, 0), DtField::Minute, -1, Date(2005, 1, 1, 0, 59)},
    };
    for (const Case& c : cases) {
        // StepField writes to its argument, so it works on a copy and c.from stays intact for the
        // failure message.
        SYSTEMTIME st = c.from;
        StepField(&st, c.field, c.delta);
        EXPECT_EQ(IsoDate(st) + " " + IsoTime(st), IsoDate(c.to) + " " + IsoTime(c.to))
            << "from " << IsoDate(c.from) << " field " << (int)c.field;
        // The weekday has to follow the step. Wrapping from 31 March 2005 to 1 March, for
        // instance, goes from a Thursday back to a Tuesday.
        EXPECT_EQ(st.wDayOfWeek, c.to.wDayOfWeek);
    }
}

// DtTypedDate keeps two things apart: the draft, which takes a value as soon as the digits form
// one, and the pending digits, which do not form one yet. A 3 typed as a day goes into the draft
// at once although 30 or 31 may follow; a 0 stays pending and leaves the old day in place.
TEST(FieldEdits, TypedDigits) {
    // Digits typed into one field from a start value; "finish" ends the field afterwards (the user
    // left it), otherwise what the last digit left is looked at.
    struct Case {
        SYSTEMTIME from;
        DtToken field;
        const char* digits;
        bool finish;
        // The draft may be a date that does not exist: typing month 2 over 31 January leaves 31
        // February. Settled does the clamping, so a day typed before its month is not cut short
        // too early.
        SYSTEMTIME draft;
        // What the last Feed returned: true once no further digit can extend the value. A 6
        // completes the seconds, as 60 is out of range, but a 2 does not complete a 24-hour field,
        // as 20 to 23 may follow. Finish has no effect on it.
        bool complete;  // after the last digit
        const char16_t* pending;
    } cases[] = {
        {Date(2005, 3, 5), Field(DtField::Day, 1), "15", false, Date(2005, 3, 15), true, u""},
        {Date(2005, 3, 5), Field(DtField::Day, 1), "4", false, Date(2005, 3, 4), true, u""},     // 40 cannot be a day
        {Date(2005, 3, 5), Field(DtField::Day, 1), "3", false, Date(2005, 3, 3), false, u""},    // 30, 31 may follow
        {Date(2005, 2, 5), Field(DtField::Day, 1), "3", false, Date(2005, 2, 3), false, u""},    // the month is not asked yet
        {Date(2005, 2, 5), Field(DtField::Day, 1), "29", false, Date(2005, 2, 29), true, u""},   // held until the date settles
        {Date(2005, 3, 5), Field(DtField::Day, 1), "39", false, Date(2005, 3, 9), true, u""},    // 39 starts over
        {Date(2005, 3, 5), Field(DtField::Day, 1), "0", false, Date(2005, 3, 5), false, u"0"},   // pending
        {Date(2005, 3, 5), Field(DtField::Day, 1), "0", true, Date(2005, 3, 1), false, u""},     // a lone 0: the nearest day
        {Date(2005, 3, 5), Field(DtField::Day, 1), "00", false, Date(2005, 3, 5), false, u"00"},
        {Date(2005, 3, 5), Field(DtField::Day, 1), "005", false, Date(2005, 3, 5), true, u""},   // a full field starts over
        {Date(2005, 3, 5), Field(DtField::Day, 2), "07", false, Date(2005, 3, 7), true, u""},
        {Date(2005, 1, 31), Field(DtField::Month, 1), "2", false, Date(2005, 2, 31), true, u""},
        {Date(2005, 3, 5), Field(DtField::Month, 1), "1", false, Date(2005, 1, 5), false, u""},
        {Date(2005, 3, 5), Field(DtField::Month, 1), "12", false, Date(2005, 12, 5), true, u""},
        {Date(2005, 3, 5), Field(DtField::Month, 1), "15", false, Date(2005, 5, 5), true, u""},  // 15 starts over at 5
        {Date(2005, 3, 5), Field(DtField::Year, 4), "20", false, Date(2005, 3, 5), false, u"20"},
        {Date(2005, 3, 5), Field(DtField::Year, 4), "200", false, Date(2005, 3, 5), false, u"200"},
        {Date(2004, 2, 29), Field(DtField::Year, 4), "2005", false, Date(2005, 2, 29), true, u""},
        {Date(2005, 3, 5), Field(DtField::Year, 4), "75", true, Date(1975, 3, 5), false, u""},   // the two-digit window
        {Date(2005, 3, 5), Field(DtField::Year, 4), "1", true, Date(2001, 3, 5), false, u""},    // one digit: the window too
        {Date(2005, 3, 5), Field(DtField::Year, 4), "199", true, Date(1601, 3, 5), false, u""},  // the nearest year held
        {Date(2005, 3, 5), Field(DtField::Year, 4), "1120", false, Date(2005, 3, 5), false, u"1120"},  // not held: stays
        {Date(2005, 3, 5), Field(DtField::Year, 4), "11201", false, Date(2005, 3, 5), false, u"1"},    // and starts over
        {Date(2005, 3, 5), Field(DtField::Year, 4), "0000", true, Date(1601, 3, 5), false, u""},
        {Date(2005, 3, 5), Field(DtField::Year, 4), "1999", true, Date(1999, 3, 5), true, u""},
        {Date(2005, 3, 5), Field(DtField::Year, 2), "99", false, Date(1999, 3, 5), true, u""},
        {Date(2005, 3, 5), Field(DtField::Year, 2), "7", false, Date(2005, 3, 5), false, u"7"},
        {Date(2005, 3, 5, 14), Field(DtField::Hour12, 1), "3", false, Date(2005, 3, 5, 15), true, u""},
        {Date(2005, 3, 5, 14), Field(DtField::Hour12, 1), "0", false, Date(2005, 3, 5, 12), false, u""},  // 12 PM
        {Date(2005, 3, 5, 9), Field(DtField::Hour12, 1), "12", false, Date(2005, 3, 5, 0), true, u""},    // 12 AM
        {Date(2005, 3, 5, 14), Field(DtField::Hour24, 1), "2", false, Date(2005, 3, 5, 2), false, u""},
        {Date(2005, 3, 5, 14), Field(DtField::Minute, 2), "07", false, Date(2005, 3, 5, 14, 7), true, u""},
        {Date(2005, 3, 5, 14), Field(DtField::Second, 2), "6", false, Date(2005, 3, 5, 14, 0, 6), true, u""},
    };
    for (const Case& c : cases) {
        DtTypedDate typed;
        typed.Start(c.from);
        bool complete = false;
        // The last argument is the final year of the two-digit window. Each call overwrites the
        // result, so the one kept belongs to the last digit.
        for (const char* p = c.digits; *p; ++p) complete = typed.Feed(c.field, *p - '0', 2029);
        EXPECT_EQ(complete, c.complete) << c.digits;
        // Finish turns pending digits into a value: 75 becomes 1975 because 2075 lies past 2029,
        // and 199 becomes 1601, the nearest year in range. The pending text is read after this
        // call, so finished cases expect it empty.
        if (c.finish) typed.Finish(c.field, 2029);
        EXPECT_EQ(typed.PendingText(c.field), c.pending) << c.digits;
        const SYSTEMTIME& d = typed.Draft();
        EXPECT_EQ(IsoDate(d) + " " + IsoTime(d), IsoDate(c.draft) + " " + IsoTime(c.draft)) << c.digits;
    }
}

// Holds is stricter than Finish, which finds a value even for poor input. A year of 199 is not
// held, though Finish would make it 1601; 1 and 05 are held because the two-digit window gives
// them a year. A 0 is no day or month, but it is a valid 12-hour entry and a valid minute.
TEST(FieldEdits, TypedDigitsTheFieldHoldsOrStartsAgain) {
    // Whether the picker may leave the field with these digits typed into it, and whether the last
    // digit went on with the field's digits or started the field again.
    struct Case {
        DtToken field;
        const char* digits;
        // A restart drops the earlier digits, and Holds then judges what is left: 11201 restarts
        // at its fifth digit, leaving 1, which is held although 1120 was not.
        bool holds, restarted;
    } cases[] = {
        {Field(DtField::Year, 4), "", true, false},      {Field(DtField::Year, 4), "1", true, false},
        {Field(DtField::Year, 4), "05", true, false},    {Field(DtField::Year, 4), "199", false, false},
        {Field(DtField::Year, 4), "1600", false, false}, {Field(DtField::Year, 4), "1601", true, false},
        {Field(DtField::Year, 4), "0000", false, false}, {Field(DtField::Year, 4), "11201", true, true},
        {Field(DtField::Year, 2), "7", true, false},     {Field(DtField::Day, 2), "0", false, false},
        {Field(DtField::Day, 2), "00", false, false},    {Field(DtField::Day, 2), "005", true, true},
        {Field(DtField::Day, 1), "39", true, true},      {Field(DtField::Day, 1), "31", true, false},
        {Field(DtField::Month, 1), "0", false, false},   {Field(DtField::Hour12, 1), "0", true, false},
        {Field(DtField::Hour12, 1), "14", true, true},   {Field(DtField::Hour12, 1), "12", true, false},
        {Field(DtField::Minute, 2), "0", true, false},
    };
    for (const Case& c : cases) {
        DtTypedDate typed;
        typed.Start(Date(2005, 3, 5));
        // With an empty string the loop does not run, so that case checks the state right after
        // Start: the field holds and nothing has restarted.
        for (const char* p = c.digits; *p; ++p) typed.Feed(c.field, *p - '0', 2029);
        EXPECT_EQ(typed.Holds(c.field, 2029), c.holds) << c.digits;
        EXPECT_EQ(typed.Restarted(), c.restarted) << c.digits;
    }
}

// The window is the hundred years ending with yearMax, which is included. Up to 2029 it runs from
// 1930 to 2029, so 29 gives 2029 and 30 gives 1930; up to 1999, 0 gives 1900.
TEST(FieldEdits, TwoDigitYearWindow) {
    struct Case {
        int twoDigits, yearMax, year;
    } cases[] = {
        {29, 2029, 2029}, {30, 2029, 1930}, {99, 2029, 1999}, {0, 2029, 2000},
        {49, 2049, 2049}, {50, 2049, 1950}, {0, 1999, 1900}, {99, 1999, 1999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandTwoDigitYear(c.twoDigits, c.yearMax), c.year) << c.twoDigits << " up to " << c.yearMax;
    // Typed into a field, both edges of the default window.
    for (const Case& c : {Case{29, 2029, 2029}, Case{30, 2029, 1930}}) {
        DtTypedDate typed;
        typed.Start(Date(2005, 3, 5));
        typed.Feed(Field(DtField::Year, 4), c.twoDigits / 10, c.yearMax);
        typed.Feed(Field(DtField::Year, 4), c.twoDigits % 10, c.yearMax);
        // Two digits do not fill a field of width 4, so they are still pending here. Without
        // Finish the draft would keep the year 2005 it started with.
        typed.Finish(Field(DtField::Year, 4), c.yearMax);
        EXPECT_EQ(typed.Draft().wYear, c.year);
    }
}

TEST(FieldEdits, SettlingClampsTheDayToItsMonth) {
    struct Case {
        SYSTEMTIME draft, settled;
    } cases[] = {
        {Date(2005, 2, 29), Date(2005, 2, 28)},
        {Date(2000, 2, 29), Date(2000, 2, 29)},
        {Date(2005, 4, 31), Date(2005, 4, 30)},
        {Date(2005, 2, 31, 10, 5, 7), Date(2005, 2, 28, 10, 5, 7)},
    };
    for (const Case& c : cases) {
        DtTypedDate typed;
        // Start must take the impossible date as it stands, or there would be nothing left for
        // Settled to clamp.
        typed.Start(c.draft);
        SYSTEMTIME st = typed.Settled();
        EXPECT_EQ(IsoDate(st) + " " + IsoTime(st), IsoDate(c.settled) + " " + IsoTime(c.settled));
        // The expected weekday is computed from the settled date. 28 February 2005 is a Monday,
        // and a weekday carried over from the draft would not have to match.
        EXPECT_EQ(st.wDayOfWeek, DayOfWeek(c.settled.wYear, c.settled.wMonth, c.settled.wDay));
    }
}

TEST(MonthGrids, StartOnTheFirstDayOfTheWeek) {
    // March 2005 starts on a Tuesday.
    MonthGrid sunday = MakeMonthGrid(2005, 3, 0);
    // The leading days are the cells before the 1st. Tuesday is weekday 2, so a week starting on
    // Sunday (0) has 2 of them and one starting on Monday (1) has 1.
    EXPECT_EQ(sunday.leadingDays, 2);
    MonthGrid monday = MakeMonthGrid(2005, 3, 1);
    EXPECT_EQ(monday.leadingDays, 1);
    int y, m, d;
    // Cells count from 0 and run on into the neighbouring months: cell 0 is two days before 1
    // March.
    sunday.CellDate(0, &y, &m, &d);
    EXPECT_EQ(std::tuple(y, m, d), std::tuple(2005, 2, 27));
    // The last cell of six rows of seven: 27 February plus 41 days is 9 April.
    sunday.CellDate(41, &y, &m, &d);
    EXPECT_EQ(std::tuple(y, m, d), std::tuple(2005, 4, 9));
    // CellOf is the way back from a day of the month to its cell: 2 leading days + 5 - 1 = 6, the
    // end of the first row, a Saturday.
    EXPECT_EQ(sunday.CellOf(5), 6);
}
