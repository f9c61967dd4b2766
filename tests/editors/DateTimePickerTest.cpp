// The date-time picker and its month calendar: value messages, pictures, field edits, the calendar.
#include <string>

#include "EditorsTestSupport.h"
#include "controls/DateTimePicker.h"
#include "controls/MonthCal.h"
#include "locale/LocaleSelect.h"
#include "win/host.h"

using namespace editorstest;
using plat::controls::DateTimePicker;
using plat::controls::MonthCal;

namespace {

std::string Iso(const SYSTEMTIME& st) {
    return plat::controls::IsoDate(st) + " " + plat::controls::IsoTime(st);
}

// A picker at (20, 60), 150 x 20.
class PickerTest : public EditorsTest {
protected:
    HWND MakePicker(DWORD style = 0) {
        HWND p = Create(DATETIMEPICK_CLASSW, style, 20, 60, 150, 20);
        log.Clear();
        return p;
    }
    static DWORD Get(HWND p, SYSTEMTIME* st) {
        return (DWORD)SendMessageW(p, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(st));
    }
    static BOOL Set(HWND p, DWORD flag, const SYSTEMTIME* st) {
        return (BOOL)SendMessageW(p, DTM_SETSYSTEMTIME, flag, reinterpret_cast<LPARAM>(st));
    }
    void TapOn(const std::u16string& text) {
        POINT pt;
        ASSERT_TRUE(TargetCentre(text, &pt)) << plat::win::Utf8(text);
        dev->Tap(pt.x, pt.y);
        dev->Advance(1000);
    }
    // A picker in a fixed font of 10-pixel characters showing 5 March 2005 by a picture; the font
    // is deleted at the end of the test.
    HWND MakeFixedPicker(const char16_t* picture) {
        HWND p = MakePicker();
        m_font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, QV_TEST_FIXED_FACE);
        SendMessageW(p, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
        SendMessageW(p, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(picture));
        SYSTEMTIME st = Date(2005, 3, 5);
        Set(p, GDT_VALID, &st);
        return p;
    }
    // The limit beeps (MB_OK) since the device started.
    static int BeepsOk() {
        plat::win::BeepCount c[8];
        const int n = plat::win::BeepCounts(c, 8);
        for (int i = 0; i < n; ++i)
            if (c[i].type == MB_OK) return c[i].count;
        return 0;
    }
    void TearDown() override {
        if (IsWindow(parent)) DestroyWindow(parent);  // the picker first, then its font
        if (m_font) DeleteObject(m_font);
        EditorsTest::TearDown();
    }
    void TapButton(HWND p) {
        RECT r = ScreenRect(p);
        dev->Tap(r.right - 5, (r.top + r.bottom) / 2);
        dev->Advance(1000);
    }

private:
    HFONT m_font = nullptr;
};

}  // namespace

TEST_F(PickerTest, SetAndGetTheValue) {
    HWND p = MakePicker();
    SYSTEMTIME st{};
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_VALID);
    EXPECT_EQ(Iso(st), "2005-03-05 13:45:00");  // starts at the current date and time

    SYSTEMTIME leap = Date(2004, 2, 29, 8, 30, 15);
    EXPECT_TRUE(Set(p, GDT_VALID, &leap));
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_VALID);
    EXPECT_EQ(Iso(st), "2004-02-29 08:30:15");
    EXPECT_EQ(st.wDayOfWeek, 0);  // a Sunday, filled in by the picker

    SYSTEMTIME bad[] = {Date(2005, 2, 29), Date(2005, 13, 1), Date(2005, 0, 10), Date(2005, 4, 31),
                        Date(2005, 1, 1, 24), Date(2005, 1, 1, 0, 60), Date(1600, 12, 31)};
    for (const SYSTEMTIME& b : bad) {
        EXPECT_FALSE(Set(p, GDT_VALID, &b)) << Iso(b);
        Get(p, &st);
        EXPECT_EQ(Iso(st), "2004-02-29 08:30:15");
    }
    EXPECT_FALSE(Set(p, GDT_VALID, nullptr));
    EXPECT_FALSE(Set(p, 7, &leap));
    EXPECT_EQ((int)Get(p, nullptr), GDT_ERROR);
    // Without a check box there is no "no date".
    EXPECT_FALSE(Set(p, GDT_NONE, nullptr));
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_VALID);
    EXPECT_TRUE(log.notes.empty());  // messages do not notify
}

TEST_F(PickerTest, ShowNoneHoldsNoDate) {
    HWND p = MakePicker(DTS_SHOWNONE);
    SYSTEMTIME st{};
    EXPECT_TRUE(Set(p, GDT_NONE, nullptr));
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_NONE);
    EXPECT_NE(DumpLine("datetime").find("value=2005-03-05 none=yes dropped=no"), std::string::npos);
    // The check box brings the date back and notifies.
    RECT r = ScreenRect(p);
    dev->Tap(r.left + 6, (r.top + r.bottom) / 2);
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_VALID);
    EXPECT_EQ(log.Count(WM_NOTIFY, DTN_DATETIMECHANGE), 1);
    EXPECT_EQ(log.lastChange.dwFlags, (DWORD)GDT_VALID);
    dev->Char(u' ');
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_NONE);
    EXPECT_EQ(log.lastChange.dwFlags, (DWORD)GDT_NONE);
    // Any edit of a field checks it again.
    dev->Key("UP");
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_VALID);
}

TEST_F(PickerTest, TextByStyleAndFormat) {
    SYSTEMTIME st = Date(2005, 3, 5, 13, 45, 0);
    struct Case {
        DWORD style;
        const char16_t* format;
        const char16_t* text;
    } cases[] = {
        {0, nullptr, u"3/5/2005"},
        {DTS_LONGDATEFORMAT, nullptr, u"Saturday, March 05, 2005"},
        {DTS_TIMEFORMAT, nullptr, u"1:45:00 PM"},
        {0, u"yyyy'-'MM'-'dd", u"2005-03-05"},
    };
    for (const Case& c : cases) {
        HWND p = MakePicker(c.style);
        Set(p, GDT_VALID, &st);
        if (c.format) SendMessageW(p, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(c.format));
        EXPECT_EQ(WindowText(p), c.text);
        DestroyWindow(p);
    }
}

TEST_F(PickerTest, FieldEditsAcrossMonthEndsAndLeapDays) {
    HWND p = MakePicker();  // M/d/yyyy
    SYSTEMTIME st = Date(2005, 1, 31, 10, 0, 0);
    Set(p, GDT_VALID, &st);
    SetFocus(p);  // the first field (the month) is selected
    struct Step {
        const char* key;     // or null for typed text
        const char16_t* text;
        const char* value;   // the picker's value (a date typed so far that does not exist keeps the last one)
        const char16_t* shown;
    } steps[] = {
        {"UP", nullptr, "2005-02-28", u"2/28/2005"},    // 31 January, next month: the day is clamped
        {"RIGHT", nullptr, "2005-02-28", u"2/28/2005"},
        {"UP", nullptr, "2005-02-01", u"2/1/2005"},     // days wrap within the month
        {"DOWN", nullptr, "2005-02-28", u"2/28/2005"},
        {nullptr, u"29", "2005-02-28", u"2/29/2005"},   // not checked against the year being replaced
        {nullptr, u"2004", "2004-02-29", u"2/29/2004"}, // a leap year has it
        {"LEFT", nullptr, "2004-02-29", u"2/29/2004"},
        {nullptr, u"30", "2004-02-29", u"2/30/2004"},   // shown as typed, on to the year
        {"UP", nullptr, "2005-02-28", u"2/28/2005"},    // the date settles (29th), then next year has no 29th
        {"DOWN", nullptr, "2004-02-28", u"2/28/2004"},
        {"HOME", nullptr, "2004-02-28", u"2/28/2004"},
        {nullptr, u"1", "2004-01-28", u"1/28/2004"},
        {nullptr, u"2", "2004-12-28", u"12/28/2004"},   // 12 completes the month
    };
    for (const Step& s : steps) {
        if (s.key) ASSERT_TRUE(dev->Key(s.key)) << s.key;
        else dev->Type(s.text);
        const std::string what = s.key ? s.key : plat::win::Utf8(s.text);
        EXPECT_EQ(plat::controls::IsoDate(DateTimePicker::From(p)->Value()), s.value) << what;
        EXPECT_EQ(DateTimePicker::From(p)->DisplayText(), s.shown) << what;
        EXPECT_EQ(plat::controls::IsoTime(DateTimePicker::From(p)->Value()), "10:00:00");
    }
    // Every change was reported with the new date.
    EXPECT_GE(log.Count(WM_NOTIFY, DTN_DATETIMECHANGE), 9);
    EXPECT_EQ(plat::controls::IsoDate(log.lastChange.st), "2004-12-28");
    EXPECT_EQ(log.lastChange.dwFlags, (DWORD)GDT_VALID);
}

// Dates typed the way they are written, field by field, in each locale's short date order; the
// edit then ends one way or another, and the value read back is the date typed.
struct TypedDateCase {
    const char* locale;
    const char16_t* typed;
    const char* ending;  // "focus" (the focus moves away), "read" (the value is read), "F4" (the calendar opens)
    const char* value;
};

class TypedDates : public PickerTest, public testing::WithParamInterface<TypedDateCase> {};

TEST_P(TypedDates, GiveTheDateAsWritten) {
    const TypedDateCase& c = GetParam();
    ASSERT_TRUE(plat::locale::SelectLocales(c.locale, nullptr)) << c.locale;
    HWND p = MakePicker();
    SYSTEMTIME st = Date(1899, 12, 30);
    Set(p, GDT_VALID, &st);
    SetFocus(p);
    dev->Type(c.typed);
    const std::string ending = c.ending;
    if (ending == "focus") {
        SetFocus(nullptr);
    } else if (ending == "F4") {
        ASSERT_TRUE(dev->Key("F4"));
    }
    EXPECT_EQ(Get(p, &st), (DWORD)GDT_VALID);
    EXPECT_EQ(Iso(st), std::string(c.value) + " 00:00:00") << plat::win::Utf8(c.typed) << " " << c.locale;
    // The value the parent was told of last is the date typed as well.
    if (ending != "read") {
        EXPECT_EQ(plat::controls::IsoDate(log.lastChange.st), c.value);
    }
    plat::locale::SelectLocales("en-US", nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TypedDates,
    testing::Values(
        // en-US: M/d/yyyy
        TypedDateCase{"en-US", u"4/1/2005", "focus", "2005-04-01"},
        TypedDateCase{"en-US", u"1/15/2005", "focus", "2005-01-15"},
        TypedDateCase{"en-US", u"2/29/2000", "read", "2000-02-29"},
        TypedDateCase{"en-US", u"3/15/75", "focus", "1975-03-15"},
        TypedDateCase{"en-US", u"3/15/75", "read", "1975-03-15"},
        TypedDateCase{"en-US", u"3/15/75", "F4", "1975-03-15"},
        TypedDateCase{"en-US", u"12/31/29", "read", "2029-12-31"},
        TypedDateCase{"en-US", u"12/31/30", "read", "1930-12-31"},
        TypedDateCase{"en-US", u"1/1/99", "read", "1999-01-01"},
        TypedDateCase{"en-US", u"1/1/00", "read", "2000-01-01"},
        TypedDateCase{"en-US", u"10 5 2005", "read", "2005-10-05"},   // spaces part the fields too
        TypedDateCase{"en-US", u"4-1-2005", "read", "2005-04-01"},
        TypedDateCase{"en-US", u"2/30/2005", "read", "2005-02-28"},   // no 30th: the month's last day
        TypedDateCase{"en-US", u"7/4/1776", "read", "1776-07-04"},
        TypedDateCase{"en-US", u"7/4/999", "read", "1601-07-04"},     // not held: the nearest year that is
        TypedDateCase{"en-US", u"7/4/5", "focus", "2005-07-04"},      // one digit: the two-digit-year window
        TypedDateCase{"en-US", u"4/0", "read", "1899-04-01"},         // a lone 0 when the edit ends: day 1
        // de-DE: dd.MM.yyyy
        TypedDateCase{"de-DE", u"1.5.2005", "focus", "2005-05-01"},
        TypedDateCase{"de-DE", u"3.10.2005", "focus", "2005-10-03"},
        TypedDateCase{"de-DE", u"29.2.2000", "focus", "2000-02-29"},
        TypedDateCase{"de-DE", u"31.12.1999", "read", "1999-12-31"},
        TypedDateCase{"de-DE", u"05.03.05", "read", "2005-03-05"},
        TypedDateCase{"de-DE", u"29.2.2001", "read", "2001-02-28"},
        TypedDateCase{"de-DE", u"1.4.5", "focus", "2005-04-01"},
        // fr-FR: dd/MM/yyyy
        TypedDateCase{"fr-FR", u"1/5/2005", "focus", "2005-05-01"},
        TypedDateCase{"fr-FR", u"29/2/2000", "read", "2000-02-29"},
        // ja-JP: yyyy/MM/dd
        TypedDateCase{"ja-JP", u"2005/4/1", "focus", "2005-04-01"},
        TypedDateCase{"ja-JP", u"2000/2/29", "read", "2000-02-29"},
        TypedDateCase{"ja-JP", u"75/3/15", "read", "1975-03-15"},
        TypedDateCase{"ja-JP", u"5/4/1", "focus", "2005-04-01"},
        TypedDateCase{"ja-JP", u"199/5/4/1", "read", "1995-04-01"},  // the refused separator changes nothing
        // ru-RU: dd.MM.yyyy
        TypedDateCase{"ru-RU", u"1.5.2005", "focus", "2005-05-01"},
        TypedDateCase{"ru-RU", u"29.2.2000", "read", "2000-02-29"}));

TEST_F(PickerTest, RightAfterAFieldCompletedItselfMovesOneField) {
    HWND p = MakePicker();  // M/d/yyyy
    SYSTEMTIME st = Date(2005, 1, 1);
    Set(p, GDT_VALID, &st);
    SetFocus(p);
    dev->Type(u"3");  // completes the month, the day is selected
    ASSERT_TRUE(dev->Key("RIGHT"));
    EXPECT_EQ(DateTimePicker::From(p)->SelectedField(), 2);  // still the day
    dev->Type(u"15");
    ASSERT_TRUE(dev->Key("RIGHT"));
    EXPECT_EQ(DateTimePicker::From(p)->SelectedField(), 4);  // the year
    ASSERT_TRUE(dev->Key("LEFT"));
    EXPECT_EQ(DateTimePicker::From(p)->SelectedField(), 2);
    // A digit left pending is never merged with typing in another field.
    dev->Type(u"1");
    ASSERT_TRUE(dev->Key("RIGHT"));
    dev->Type(u"1975");
    Get(p, &st);
    EXPECT_EQ(Iso(st), "1975-03-01 00:00:00");
    ASSERT_TRUE(dev->Key("LEFT"));
    dev->Type(u"2");
    ASSERT_TRUE(dev->Key("LEFT"));
    ASSERT_TRUE(dev->Key("RIGHT"));
    dev->Type(u"8");
    Get(p, &st);
    EXPECT_EQ(Iso(st), "1975-03-08 00:00:00");
}

// Digits that make no value of their field (year 199, a lone 0) keep the field: every way of leaving
// it from within the picker beeps and changes nothing, and the digits stay shown for more to follow.
TEST_F(PickerTest, AFieldNotHoldingItsDigitsIsNotLeft) {
    ASSERT_TRUE(plat::locale::SelectLocales("ja-JP", nullptr));  // yyyy/MM/dd
    HWND p = MakePicker();
    SYSTEMTIME st = Date(1899, 12, 30);
    Set(p, GDT_VALID, &st);
    SetFocus(p);
    struct Step {
        int field;              // selected when the digits are typed
        const char16_t* digits;
        const char16_t* shown;   // with the digits typed
        const char16_t* joined;  // with one more digit
    } steps[] = {{0, u"199", u"199/12/30", u"1995/12/30"},
                 {2, u"0", u"1995/0/30", u"1995/01/30"},
                 {4, u"0", u"1995/01/0", u"1995/01/01"}};
    for (const Step& s : steps) {
        const std::string at = plat::win::Utf8(s.digits) + " in field " + std::to_string(s.field);
        SendMessageW(p, WM_KEYDOWN, VK_HOME, 0);
        for (int i = 0; i < s.field / 2; ++i) SendMessageW(p, WM_KEYDOWN, VK_RIGHT, 0);
        ASSERT_EQ(DateTimePicker::From(p)->SelectedField(), s.field) << at;
        dev->Type(s.digits);
        for (const char* leave : {"/", "RIGHT", "LEFT", "HOME", "END", "UP", "DOWN", "F4"}) {
            const int before = BeepsOk();
            if (leave[0] == '/') dev->Type(u"/");
            else ASSERT_TRUE(dev->Key(leave));
            EXPECT_EQ(BeepsOk(), before + 1) << at << ", " << leave;
            EXPECT_EQ(DateTimePicker::From(p)->SelectedField(), s.field) << at << ", " << leave;
            EXPECT_EQ(DateTimePicker::From(p)->DisplayText(), s.shown) << at << ", " << leave;
            EXPECT_FALSE(DateTimePicker::From(p)->Dropped()) << at << ", " << leave;
        }
        TapButton(p);
        EXPECT_FALSE(DateTimePicker::From(p)->Dropped()) << at;
        // The digits typed next join the field's.
        dev->Type(s.field == 0 ? u"5" : u"1");
        EXPECT_EQ(DateTimePicker::From(p)->DisplayText(), s.joined) << at;
    }
    Get(p, &st);
    EXPECT_EQ(Iso(st), "1995-01-01 00:00:00");
    plat::locale::SelectLocales("en-US", nullptr);
}

// A character that the selected field does not take is refused with the limit beep, not dropped
// without a sign, and a digit that starts a field again ("14" in a 12-hour field) sounds it too;
// the AM/PM letters are taken in their field.
TEST_F(PickerTest, TypingNotTakenAsTypedBeeps) {
    HWND p = MakePicker(DTS_TIMEFORMAT);  // h:mm:ss tt
    SYSTEMTIME st = Date(2005, 3, 5, 9, 30);
    Set(p, GDT_VALID, &st);
    SetFocus(p);
    struct Step {
        const char16_t* typed;
        int beeps;
        const char* time;
    } steps[] = {{u"14", 1, "04:30:00"}, {u"2:3p", 1, "04:02:03"}, {u" p", 0, "16:02:03"},
                 {u"x", 1, "16:02:03"}, {u"\b", 0, "16:02:03"}};
    for (const Step& s : steps) {
        const int before = BeepsOk();
        dev->Type(s.typed);
        EXPECT_EQ(BeepsOk(), before + s.beeps) << plat::win::Utf8(s.typed);
        Get(p, &st);
        EXPECT_EQ(plat::controls::IsoTime(st), s.time) << plat::win::Utf8(s.typed);
    }
}

// A digit typed into a field that takes none (the day name a long date starts with) goes into the
// next field that takes digits; with none after it, the limit beep.
TEST_F(PickerTest, DigitsSkipAFieldWithoutDigits) {
    HWND p = MakePicker(DTS_LONGDATEFORMAT);  // dddd, MMMM dd, yyyy
    SYSTEMTIME st = Date(2004, 1, 1);
    Set(p, GDT_VALID, &st);
    SetFocus(p);
    ASSERT_EQ(DateTimePicker::From(p)->Tokens()[0].kind, plat::controls::DtField::DayName);
    const int beeps = BeepsOk();
    dev->Type(u"3/15/2005");
    EXPECT_EQ(BeepsOk(), beeps);
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "2005-03-15");
    // A time's AM/PM field is the last: nothing follows it to take the digit.
    HWND t = MakePicker(DTS_TIMEFORMAT);
    SetFocus(t);
    ASSERT_TRUE(dev->Key("END"));
    dev->Type(u"4");
    EXPECT_EQ(BeepsOk(), beeps + 1);
}

// The picture's own text parts its fields when typed: a year-first picture with characters between
// the fields takes the date typed as it is shown, without a beep.
TEST_F(PickerTest, ThePicturesOwnTextPartsFields) {
    HWND p = MakeFixedPicker(u"yyyy'\u5e74'M'\u6708'd'\u65e5'");
    SetFocus(p);
    const int beeps = BeepsOk();
    dev->Type(u"05\u5e744\u67081\u65e5");
    EXPECT_EQ(BeepsOk(), beeps);
    SYSTEMTIME st;
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "2005-04-01");
}

TEST_F(PickerTest, FieldSelectionByTap) {
    HWND p = MakeFixedPicker(u"MMM d yyyy");
    SYSTEMTIME st;
    // "Mar 5 2005" in 10-pixel characters from client x 3: the year covers x 63..103.
    DateTimePicker* dp = DateTimePicker::From(p);
    struct Case {
        int x;
        plat::controls::DtField field;
    } cases[] = {{80, plat::controls::DtField::Year}, {10, plat::controls::DtField::Month},
                 {50, plat::controls::DtField::Day}, {120, plat::controls::DtField::Year}};
    for (const Case& c : cases) {
        dev->Tap(20 + c.x, 70);
        dev->Advance(1000);
        ASSERT_GE(dp->SelectedField(), 0);
        EXPECT_EQ(dp->Tokens()[(size_t)dp->SelectedField()].kind, c.field) << c.x;
    }
    dev->Key("UP");
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "2006-03-05");
    DestroyWindow(p);
}

// A picture wider than the picker moves left so that the selected field is seen, as it is typed.
TEST_F(PickerTest, SelectedFieldOfAWidePictureIsSeen) {
    // "Saturday, March 5, 2005": 230 pixels in a text area of about 125.
    HWND p = MakeFixedPicker(u"dddd, MMMM d, yyyy");
    SYSTEMTIME st;
    SetFocus(p);
    DateTimePicker* dp = DateTimePicker::From(p);
    const COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    const uint32_t highlight = (uint32_t)GetRValue(hl) << 16 | (uint32_t)GetGValue(hl) << 8 | GetBValue(hl);
    const RECT r = ScreenRect(p);
    auto highlighted = [&] {  // the highlight's extent on the picker's middle line
        int lo = -1, hi = -1;
        for (int x = r.left; x < r.right; ++x)
            if (dev->Pixel(x, (r.top + r.bottom) / 2) == highlight) {
                if (lo < 0) lo = x;
                hi = x;
            }
        return std::pair<int, int>(lo, hi);
    };
    for (const char* key : {"END", "HOME", "END"}) {
        ASSERT_TRUE(dev->Key(key));
        dev->Pump();
        const auto [lo, hi] = highlighted();
        // The year's four characters, or the day name's eight, whole and inside the picker's text.
        EXPECT_EQ(hi - lo + 1, std::string(key) == "END" ? 40 : 80) << key;
        EXPECT_GT(lo, r.left) << key;
        EXPECT_LT(hi, r.right - GetSystemMetrics(SM_CXVSCROLL)) << key;
    }
    // A tap lands on the field drawn under it: the year, now at the right.
    dev->Tap(r.right - GetSystemMetrics(SM_CXVSCROLL) - 10, (r.top + r.bottom) / 2);
    dev->Advance(1000);
    EXPECT_EQ(dp->Tokens()[(size_t)dp->SelectedField()].kind, plat::controls::DtField::Year);
    dev->Type(u"1999");
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "1999-03-05");
    DestroyWindow(p);
}

TEST_F(PickerTest, CalendarNavigationAndPicking) {
    HWND p = MakePicker();
    SYSTEMTIME st = Date(2005, 3, 5, 13, 45, 0);
    Set(p, GDT_VALID, &st);
    TapButton(p);
    HWND cal = (HWND)SendMessageW(p, DTM_GETMONTHCAL, 0, 0);
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(log.Codes(WM_NOTIFY), (std::vector<UINT>{DTN_DROPDOWN}));
    EXPECT_NE(DumpLine("datetime").find("dropped=yes"), std::string::npos);
    EXPECT_EQ(DumpLine("monthcal").rfind("monthcal month=2005-03 sel=2005-03-05 today=2005-03-05 view=days", 0), 0u);
    // Below the picker.
    EXPECT_EQ(ScreenRect(cal).top, ScreenRect(p).bottom);
    // Text typed meanwhile is not taken, and not without a sign.
    const int beeps = BeepsOk();
    dev->Type(u"4/1");
    EXPECT_EQ(BeepsOk(), beeps + 3);

    TapOn(u">");
    EXPECT_EQ(MonthCal::From(cal)->ViewMonth(), 4);
    TapOn(u"<");
    TapOn(u"<");
    EXPECT_EQ(MonthCal::From(cal)->ViewMonth(), 2);
    // The title opens the months of the year; "<" and ">" then change the year.
    TapOn(u"February 2005");
    EXPECT_TRUE(MonthCal::From(cal)->MonthsView());
    TapOn(u">");
    TapOn(u"Jun");
    EXPECT_FALSE(MonthCal::From(cal)->MonthsView());
    EXPECT_NE(DumpLine("monthcal").find("month=2006-06"), std::string::npos);
    EXPECT_TRUE(SendMessageW(p, DTM_GETMONTHCAL, 0, 0) != 0);  // navigation keeps it open
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "2005-03-05");

    log.Clear();
    TapOn(u"20");
    Get(p, &st);
    EXPECT_EQ(Iso(st), "2006-06-20 13:45:00");  // the time of day stays
    EXPECT_EQ(log.Codes(WM_NOTIFY), (std::vector<UINT>{DTN_DATETIMECHANGE, DTN_CLOSEUP}));
    EXPECT_EQ(plat::controls::IsoDate(log.lastChange.st), "2006-06-20");
    EXPECT_EQ(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
    EXPECT_FALSE(IsWindow(cal));
    EXPECT_EQ(GetCapture(), nullptr);
}

// The heading names the month on its own (the nominative where the language has cases) and the
// Today line is in the locale's language.
TEST_F(PickerTest, CalendarHeadingAndTodayInTheLocalesLanguage) {
    struct Case {
        const char* locale;
        const char16_t* heading;
        const char16_t* today;
    } cases[] = {
        {"en-US", u"March 2005", u"Today: 3/5/2005"},
        {"de-DE", u"M\u00E4rz 2005", u"Heute: 05.03.2005"},
        {"ru-RU", u"\u043C\u0430\u0440\u0442 2005", u"\u0421\u0435\u0433\u043E\u0434\u043D\u044F: 05.03.2005"},
        {"pl-PL", u"marzec 2005", u"Dzisiaj: 5.03.2005"},
        {"ja-JP", u"2005\u5E743\u6708", u"\u4ECA\u65E5: 2005/03/05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_TRUE(plat::locale::SelectLocales(c.locale, nullptr));
        HWND p = MakePicker();
        SYSTEMTIME st = Date(2005, 3, 5);
        Set(p, GDT_VALID, &st);
        TapButton(p);
        ASSERT_NE(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
        POINT pt;
        EXPECT_TRUE(TargetCentre(c.heading, &pt)) << DumpLine("monthcal");
        EXPECT_TRUE(TargetCentre(c.today, &pt));
        DestroyWindow(p);
    }
    plat::locale::SelectLocales("en-US", nullptr);
}

TEST_F(PickerTest, CalendarGridStartsOnTheFirstDayOfTheWeek) {
    HWND p = MakePicker();
    TapButton(p);
    HWND cal = (HWND)SendMessageW(p, DTM_GETMONTHCAL, 0, 0);
    ASSERT_NE(cal, nullptr);
    MonthCal* mc = MonthCal::From(cal);
    EXPECT_EQ(mc->FirstDayOfWeek(), 0);  // Sunday in en-US
    std::vector<plat::win::TextTarget> targets;
    mc->AddTargets(targets);
    auto rectOf = [&](const std::u16string& t) {
        for (auto& x : targets)
            if (x.text == t) return x.rect;
        ADD_FAILURE() << plat::win::Utf8(t);
        return RECT{};
    };
    // March 2005: the 6th and the 13th are Sundays (first column), the 5th a Saturday (last).
    EXPECT_EQ(rectOf(u"6").left, rectOf(u"13").left);
    EXPECT_LT(rectOf(u"6").left, rectOf(u"1").left);
    EXPECT_EQ(rectOf(u"5").top, rectOf(u"1").top);
    EXPECT_GT(rectOf(u"5").left, rectOf(u"1").left);
    EXPECT_EQ(rectOf(u"5").right - rectOf(u"6").left, 7 * (rectOf(u"6").right - rectOf(u"6").left));
    // Today (the 5th) is framed in red.
    RECT today = rectOf(u"5");
    EXPECT_EQ(dev->Pixel(today.left + 1, (today.top + today.bottom) / 2), 0xFF0000u);
    // The keys go to the open calendar; Enter picks.
    dev->Key("RIGHT");
    dev->Key("DOWN");
    dev->Key("RETURN");
    SYSTEMTIME st;
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "2005-03-13");
    EXPECT_EQ(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
}

TEST_F(PickerTest, TapOutsideTheCalendarClosesIt) {
    HWND p = MakePicker();
    TapButton(p);
    ASSERT_NE(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
    log.Clear();
    dev->Tap(230, 310);
    EXPECT_EQ(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
    EXPECT_EQ(log.Codes(WM_NOTIFY), (std::vector<UINT>{DTN_CLOSEUP}));
    ASSERT_EQ(log.taps.size(), 1u);  // the tap went on to the window under it
    SYSTEMTIME st;
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "2005-03-05");
    // The button toggles; Escape closes as well.
    TapButton(p);
    TapButton(p);
    EXPECT_EQ(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
    dev->Key("F4");
    EXPECT_NE(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
    dev->Key("ESCAPE");
    EXPECT_EQ(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
}

// A picker moved while its calendar is open takes the calendar along; meanwhile Enter and Escape
// are the picker's, not the dialog's.
// On a screen too short for the calendar on either side of the picker it is moved up over the
// picker, so that its last week and today's date can be tapped.
class PickerShortScreenTest : public PickerTest {
protected:
    int ScreenHeight() const override { return 240; }
};

TEST_F(PickerShortScreenTest, CalendarWithRoomOnNeitherSideIsSeenWhole) {
    HWND p = MakePicker();  // at y 60..80: 60 pixels above, 160 below
    SYSTEMTIME st = Date(2005, 3, 5);
    Set(p, GDT_VALID, &st);
    TapButton(p);
    HWND cal = reinterpret_cast<HWND>(SendMessageW(p, DTM_GETMONTHCAL, 0, 0));
    ASSERT_NE(cal, nullptr);
    const RECT popup = ScreenRect(cal), field = ScreenRect(p);
    ASSERT_GT(popup.bottom - popup.top, std::max(field.top, dev->Height() - field.bottom));
    EXPECT_EQ(popup.bottom, dev->Height());
    EXPECT_EQ(popup.left, field.left);
    TapOn(u"31");  // the last week
    Get(p, &st);
    EXPECT_EQ(plat::controls::IsoDate(st), "2005-03-31");
}

TEST_F(PickerTest, MovedPickerKeepsItsCalendarUnderIt) {
    HWND p = MakePicker();
    SetFocus(p);
    MSG escape{p, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_FALSE(SendMessageW(p, WM_GETDLGCODE, VK_ESCAPE, (LPARAM)&escape) & DLGC_WANTMESSAGE);
    dev->Key("F4");
    HWND cal = reinterpret_cast<HWND>(SendMessageW(p, DTM_GETMONTHCAL, 0, 0));
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(SendMessageW(p, WM_GETDLGCODE, VK_ESCAPE, (LPARAM)&escape) & DLGC_WANTMESSAGE);
    for (POINT to : {POINT{20, 40}, POINT{4, 70}}) {
        SetWindowPos(p, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dev->Pump();
        ASSERT_EQ(reinterpret_cast<HWND>(SendMessageW(p, DTM_GETMONTHCAL, 0, 0)), cal);
        RECT field = ScreenRect(p), popup = ScreenRect(cal);
        EXPECT_EQ(popup.top, field.bottom);
        EXPECT_EQ(popup.left, field.left);
    }
    dev->Key("ESCAPE");
    EXPECT_EQ(SendMessageW(p, DTM_GETMONTHCAL, 0, 0), 0);
}

TEST_F(PickerTest, DumpLine) {
    HWND p = MakePicker();
    SYSTEMTIME st = Date(2005, 3, 5, 13, 45, 0);
    Set(p, GDT_VALID, &st);
    EXPECT_EQ(DumpLine("datetime").rfind("datetime id=1201 rect=20,60,170,80 value=2005-03-05 none=no dropped=no", 0),
              0u);
}
