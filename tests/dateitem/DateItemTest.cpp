// The date row: its text by picker style, its value-cell painting, and editing through the
// date-time picker with every answer the picker can give.
#include <gtest/gtest.h>

#include "format/DateItem.h"
#include "items/CaptionItem.h"
#include "locale/LocaleSelect.h"
#include "locale/oleauto.h"
#include "tests/items/ItemTestSupport.h"
#include "win/probe.h"

using namespace qvtest;

namespace {

const uint32_t kBlack = Rgb(0, 0, 0);
const uint32_t kGray = Rgb(128, 128, 128);
const uint32_t kSeparator = Rgb(192, 192, 192);

const DATE k5March2005 = 38416.0;  // 5 March 2005
const DATE k5March2005Noon = 38416.5;

// A date row whose value text is longer than the painting buffer.
class CLongTextDate : public CDateItem {
public:
    LPCTSTR GetText(const NMLVDISPINFOW* pDispInfo) override
    {
        if (pDispInfo != NULL && pDispInfo->item.iSubItem != 1)
            return CDateItem::GetText(pDispInfo);
        for (int i = 0; i < 127; ++i)
            m_szLong[i] = u'M';
        m_szLong[127] = 0;
        return m_szLong;
    }
    WCHAR m_szLong[128];
};

class DateRow : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(plat::locale::SelectLocales("en-US", nullptr));
    }
    CDateItem* Date(LPCTSTR label, DWORD style = 0, DATE value = 0.0, UINT flags = ITEMF_DEFAULT)
    {
        CDateItem* p = Root<CDateItem>();
        p->m_strLabel = label;
        p->m_dwPickerStyle = style;
        p->m_value = value;
        p->m_nFlags = flags;
        return p;
    }
    HWND Picker() const { return GetDlgItem(m_list->m_hWnd, IDC_ITEMEDITOR); }
    RECT Cell(int row)
    {
        RECT rc = RowRect(row);
        rc.left += m_list->GetColumnWidth(0);
        rc.right = rc.left + m_list->GetColumnWidth(1);
        return rc;
    }
    // Leftmost and rightmost columns of the value cell holding a pixel of the colour; -1 for none.
    std::pair<int, int> Span(const RECT& rc, uint32_t rgb) const
    {
        int lo = -1, hi = -1;
        for (int x = rc.left; x < rc.right; ++x)
            for (int y = rc.top; y < rc.bottom - 1; ++y)
                if (ListPixel(x, y) == rgb) {
                    if (lo < 0)
                        lo = x;
                    hi = x;
                    break;
                }
        return {lo, hi};
    }
    void Repaint()
    {
        m_list->Invalidate(TRUE);
        m_dev->Pump();
        EXPECT_TRUE(GdiAtBaseline());
    }
    static std::u16string Text(CDateItem& item, int subItem)
    {
        NMLVDISPINFOW req = {};
        req.item.iSubItem = subItem;
        return item.GetText(subItem < 0 ? nullptr : &req);
    }
};

// Answers DTM_GETSYSTEMTIME of a picker window with a fixed answer and time; everything else goes
// to the picker.
struct PickerAnswer {
    static WNDPROC s_old;
    static LRESULT s_answer;
    static SYSTEMTIME s_time;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp)
    {
        if (m == DTM_GETSYSTEMTIME) {
            if (s_answer == GDT_VALID)
                *reinterpret_cast<SYSTEMTIME*>(lp) = s_time;
            return s_answer;
        }
        return CallWindowProcW(s_old, h, m, wp, lp);
    }
    static void Install(HWND h, LRESULT answer, SYSTEMTIME st = {})
    {
        s_answer = answer;
        s_time = st;
        s_old = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
};
WNDPROC PickerAnswer::s_old = nullptr;
LRESULT PickerAnswer::s_answer = 0;
SYSTEMTIME PickerAnswer::s_time = {};

SYSTEMTIME Time(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    SYSTEMTIME st = {};
    st.wYear = (WORD)y;
    st.wMonth = (WORD)mo;
    st.wDay = (WORD)d;
    st.wHour = (WORD)h;
    st.wMinute = (WORD)mi;
    st.wSecond = (WORD)s;
    return st;
}

} // namespace

TEST_F(DateRow, TextFollowsThePickerStyle)
{
    struct Case {
        DWORD style;
        DATE value;
        const char16_t* text;
    } cases[] = {
        {0, 0.0, u"12/30/1899"},  // a new item: day 0 in the short date pattern
        {0, k5March2005Noon, u"3/5/2005"},
        {DTS_LONGDATEFORMAT, k5March2005, u"Saturday, March 05, 2005"},
        {DTS_LONGDATEFORMAT | DTS_SHOWNONE, 0.0, u"Saturday, December 30, 1899"},
        {DTS_UPDOWN, k5March2005Noon, u"12:00:00 PM"},
        {DTS_TIMEFORMAT, 0.25, u"6:00:00 AM"},
        {0x8, 0.75, u"6:00:00 PM"},
        // No pattern selected: the empty text, never an unread buffer.
        {DTS_SHOWNONE, k5March2005, u""},
        {DTS_RIGHTALIGN, k5March2005, u""},
        {DATEITEM_NOVALUE, k5March2005, u""},
        // Outside the calendar range: nothing rather than an earlier date.
        {0, 3000000.0, u""},
        {0, -700000.0, u""},
    };
    for (const Case& c : cases) {
        CDateItem item;
        EXPECT_EQ(item.m_value.m_dt, 0.0);
        EXPECT_EQ(item.m_value.GetStatus(), COleDateTime::valid);
        item.m_strLabel = u"Birth date:";
        item.m_dwPickerStyle = c.style;
        Text(item, -1);  // a text built before, which a failing date must not leave behind
        item.m_value = c.value;
        EXPECT_EQ(Text(item, 1), c.text) << std::hex << c.style << " " << c.value;
        EXPECT_EQ(Text(item, -1), c.text);
        EXPECT_EQ(Text(item, 0), u"Birth date:");
        EXPECT_EQ(Text(item, 2), u"");
    }

    // The status is not shown: a null or invalid date still shows the stored date.
    CDateItem item;
    item.m_value = k5March2005;
    item.m_value.SetStatus(COleDateTime::null);
    EXPECT_EQ(Text(item, 1), u"3/5/2005");
}

TEST_F(DateRow, TextFollowsTheUserLocale)
{
    ASSERT_TRUE(plat::locale::SelectLocales("de-DE", nullptr));
    CDateItem item;
    item.m_value = k5March2005;
    EXPECT_EQ(Text(item, 1), u"05.03.2005");
    plat::locale::SelectLocales("en-US", nullptr);
}

TEST_F(DateRow, ValueCellIsDrawnSixPixelsInWithoutFillOrGray)
{
    Date(u"Birth date:", 0, k5March2005);
    Date(u"Disabled:", 0, k5March2005, ITEMF_SEPARATOR | ITEMF_SHOWN);
    Date(u"Hidden:", DATEITEM_NOVALUE, k5March2005);
    m_list->m_bTestFaceFonts = true;
    Open();
    Repaint();

    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const RECT cell = Cell(row);
        // The test face's first glyph box starts one pixel into its advance: 6 device pixels + 1.
        auto [lo, hi] = Span(cell, kBlack);
        EXPECT_EQ(lo, cell.left + 6 + 1);
        // "3/5/2005": 8 advances of the value font (10 pixels at 96 DPI, fixed by the test face).
        EXPECT_EQ(hi, cell.left + 6 + 8 * 10 - 2);
        // Disabled rows keep the context's colour for the value.
        EXPECT_EQ(CountPixels(cell, kGray), 0);
        // Separator along the bottom, from 4 scaled pixels in.
        EXPECT_EQ(ListPixel(cell.left + DpiScaleX(4), cell.bottom - 1), kSeparator);
        EXPECT_EQ(ListPixel(cell.right - 1, cell.bottom - 1), kSeparator);
    }
    // The disabled row's label is gray as for every row.
    RECT label1 = RowRect(1);
    label1.right = label1.left + m_list->GetColumnWidth(0);
    EXPECT_GT(CountPixels(label1, kGray), 0);

    // Bit 0x1000: no value text, but the separator.
    const RECT hidden = Cell(2);
    EXPECT_EQ(Span(hidden, kBlack).first, -1);
    EXPECT_EQ(ListPixel(hidden.right - 1, hidden.bottom - 1), kSeparator);
}

TEST_F(DateRow, FocusFrameOnlyWhenFocused)
{
    CDateItem* date = Date(u"Birth date:", 0, k5March2005);
    Open();
    const RECT cell = Cell(0);
    Repaint();
    EXPECT_EQ(CountPixels(cell, Rgb(0, 0, 192)), 0);
    date->SetFocused(m_list.get(), TRUE, 0);
    Repaint();
    EXPECT_GT(CountPixels(cell, Rgb(0, 0, 192)), 0);
}

TEST_F(DateRow, LongTextIsCutToThePaintingBuffer)
{
    // 127 units of text: the painter works on its first 65 and never writes past its buffer.
    CLongTextDate* date = Root<CLongTextDate>();
    date->m_strLabel = u"Long:";
    m_list->m_bTestFaceFonts = true;
    Open();
    Repaint();
    const RECT cell = Cell(0);
    auto [lo, hi] = Span(cell, kBlack);
    EXPECT_EQ(lo, cell.left + 7);
    // The cell is narrower than 65 characters: cut with the ellipsis at the cell's right edge.
    EXPECT_LE(hi, cell.right - 1);
    EXPECT_GT(hi, cell.right - 2 * 10 - 2);

    // Drawn into a memory canvas wide enough for all 127: only 65 characters appear.
    MemoryCanvas canvas(2000, 20);
    NMLVCUSTOMDRAW cd = {};
    cd.nmcd.dwDrawStage = CDDS_SUBITEM | CDDS_ITEMPREPAINT;
    cd.nmcd.hdc = canvas.dc();
    cd.nmcd.rc = {0, 0, 2000, 20};
    cd.iSubItem = 1;
    HGDIOBJ hOld = SelectObject(canvas.dc(), m_list->m_fontNormal.m_hObject);
    EXPECT_EQ(date->Draw(nullptr, &cd), CDRF_SKIPDEFAULT);
    SelectObject(canvas.dc(), hOld);
    int right = -1;
    for (int x = 0; x < 2000; ++x)
        for (int y = 0; y < 20; ++y)
            if (canvas.Pixel(x, y) == 0)
                right = x;
    EXPECT_EQ(right, 6 + 65 * 10 - 2);  // the test face advances 10 pixels a character
}

TEST_F(DateRow, OtherStagesPaintNothing)
{
    CDateItem item;
    MemoryCanvas canvas(100, 20);
    NMLVCUSTOMDRAW cd = {};
    cd.nmcd.hdc = canvas.dc();
    cd.nmcd.rc = {0, 0, 100, 20};
    cd.iSubItem = 1;
    for (DWORD stage : {(DWORD)CDDS_PREPAINT, (DWORD)CDDS_ITEMPREPAINT, (DWORD)(CDDS_SUBITEM | CDDS_ITEMPOSTPAINT)}) {
        cd.nmcd.dwDrawStage = stage;
        EXPECT_EQ(item.Draw(nullptr, &cd), CDRF_SKIPDEFAULT);
    }
    EXPECT_EQ(canvas.Count(Rgb(255, 255, 255)), 100 * 20);
}

TEST_F(DateRow, TapOpensThePickerOverTheValueCell)
{
    CDateItem* date = Date(u"Birth date:", DTS_SHOWNONE | DTS_LONGDATEFORMAT, k5March2005);
    Open();
    TapCell(0, 1);
    HWND picker = Picker();
    ASSERT_NE(picker, (HWND)NULL);
    EXPECT_EQ(picker, date->m_picker.m_hWnd);
    EXPECT_EQ(m_list->m_nEditRow, 0);

    RECT cell = Cell(0), rc = {};
    GetWindowRect(picker, &rc);
    MapWindowPoints(NULL, m_list->m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, cell.left + 4);
    EXPECT_EQ(rc.top, cell.top - 1);
    EXPECT_EQ(rc.right, cell.right);
    EXPECT_EQ(rc.bottom, cell.bottom - 1);
    EXPECT_EQ(GetWindowLongW(picker, GWL_STYLE) & 0xFFFF, (LONG)(DTS_SHOWNONE | DTS_LONGDATEFORMAT));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(picker, WM_GETFONT, 0, 0)),
              static_cast<HFONT>(m_list->m_fontNormal.m_hObject));
    EXPECT_EQ(GetFocus(), picker);
    const std::string dump = m_dev->Dump();
    EXPECT_NE(dump.find("datetime id=1201"), std::string::npos) << dump;
    EXPECT_NE(dump.find("value=2005-03-05 none=no"), std::string::npos) << dump;
    EXPECT_NE(dump.find(" sip up"), std::string::npos);

    // The picker follows its cell while the list changes size under it.
    m_list->SendMessage(ILM_REPOSITIONEDITOR, 1, 0);
    m_list->SetWindowPos(nullptr, 0, 0, ClientWidth() - 20, 200, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(m_list->GetCellRect(0, 1, &cell));
    RECT after = {};
    GetWindowRect(picker, &after);
    MapWindowPoints(NULL, m_list->m_hWnd, reinterpret_cast<POINT*>(&after), 2);
    const RECT want = {cell.left + 4, cell.top - 1, cell.right, cell.bottom - 1};
    EXPECT_TRUE(EqualRect(&after, &want));
    EXPECT_FALSE(EqualRect(&after, &rc));
}

TEST_F(DateRow, ValueThatThePickerCannotHoldOpensItWithoutDate)
{
    struct Case {
        COleDateTime::DateTimeStatus status;
        DATE value;
    } cases[] = {{COleDateTime::null, k5March2005}, {COleDateTime::invalid, k5March2005}, {COleDateTime::valid, 1e9}};
    for (const Case& c : cases) {
        CDateItem* date = Date(u"Date:", DTS_SHOWNONE, c.value);
        date->m_value.SetStatus(c.status);
    }
    Open();
    for (int row = 0; row < 3; ++row) {
        TapCell(row, 1);
        ASSERT_NE(Picker(), (HWND)NULL) << row;
        SYSTEMTIME st = {};
        EXPECT_EQ(SendMessageW(Picker(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)), GDT_NONE) << row;
        EXPECT_NE(m_dev->Dump().find("none=yes"), std::string::npos) << row;
    }
}

TEST_F(DateRow, EndingTheEditStoresThePickersAnswer)
{
    struct Case {
        const char* name;
        bool hook;          // answer DTM_GETSYSTEMTIME ourselves
        LRESULT answer;
        SYSTEMTIME picked;  // set into the real picker, or answered
        DATE date;          // m_value afterwards
        COleDateTime::DateTimeStatus status;
        const char* row;    // the row's value text afterwards
    } cases[] = {
        {"valid", false, GDT_VALID, Time(2005, 3, 5), k5March2005, COleDateTime::valid, "3/5/2005"},
        {"valid with time", true, GDT_VALID, Time(2005, 3, 5, 12), k5March2005Noon, COleDateTime::valid, "3/5/2005"},
        {"none: the date stays", true, GDT_NONE, {}, 100.0, COleDateTime::null, "4/9/1900"},
        {"error: the date stays", true, GDT_ERROR, {}, 100.0, COleDateTime::invalid, "4/9/1900"},
        {"another answer", true, 7, {}, 100.0, COleDateTime::invalid, "4/9/1900"},
        {"valid but no calendar date", true, GDT_VALID, Time(2005, 2, 30), 100.0, COleDateTime::invalid, "4/9/1900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormTest::TearDown();
        FormTest::SetUp();
        CDateItem* date = Date(u"Birth date:", 0, 100.0);
        Root<CProbeItem>(u"Other:");
        Open();
        TapCell(0, 1);
        HWND picker = Picker();
        ASSERT_NE(picker, (HWND)NULL);
        if (c.hook) {
            PickerAnswer::Install(picker, c.answer, c.picked);
        } else {
            SYSTEMTIME st = c.picked;
            SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
        }
        TapCell(1, 1);  // a tap elsewhere ends the edit
        EXPECT_FALSE(IsWindow(picker));
        EXPECT_EQ(date->m_picker.m_hWnd, (HWND)NULL);
        EXPECT_DOUBLE_EQ(date->m_value.m_dt, c.date);
        EXPECT_EQ(date->m_value.GetStatus(), c.status);
        EXPECT_EQ(m_list->m_nEditRow, 1);  // the probe row is being edited now
        m_dev->Pump();
        const std::string dump = m_dev->Dump();
        EXPECT_NE(dump.find(std::string("row 0 \"Birth date:\" \"") + c.row + "\""), std::string::npos) << dump;
        EXPECT_NE(dump.find(" sip down"), std::string::npos);
        EXPECT_TRUE(GdiAtBaseline());
    }
}

TEST_F(DateRow, Bit0x1000MakesTheRowReadOnly)
{
    CDateItem* date = Date(u"Hidden:", DATEITEM_NOVALUE, k5March2005);
    Open();
    TapCell(0, 1);
    EXPECT_EQ(Picker(), (HWND)NULL);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_FALSE(date->Edit(m_list.get(), TRUE, 0, 1));
    EXPECT_FALSE(date->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_EQ(date->m_value.m_dt, k5March2005);
}

TEST_F(DateRow, EndWithoutPickerChangesNothing)
{
    CDateItem* date = Date(u"Birth date:", 0, k5March2005);
    Open();
    EXPECT_FALSE(date->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_EQ(date->m_value.m_dt, k5March2005);
    EXPECT_EQ(date->m_value.GetStatus(), COleDateTime::valid);
    // No cell for a row that does not exist: no picker.
    EXPECT_FALSE(date->Edit(m_list.get(), TRUE, 5, 1));
    EXPECT_EQ(Picker(), (HWND)NULL);
}

TEST_F(DateRow, DestroyingTheListEndsAnOpenEdit)
{
    CDateItem* date = Date(u"Birth date:", 0, k5March2005);
    Open();
    TapCell(0, 1);
    HWND picker = Picker();
    ASSERT_NE(picker, (HWND)NULL);
    SYSTEMTIME st = Time(1999, 12, 31);
    SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    Close();
    EXPECT_FALSE(IsWindow(picker));
    EXPECT_EQ(date->m_value.GetStatus(), COleDateTime::valid);
    SYSTEMTIME back = {};
    ASSERT_TRUE(VariantTimeToSystemTime(date->m_value.m_dt, &back));
    EXPECT_EQ(back.wYear, 1999);
    EXPECT_EQ(back.wMonth, 12);
    EXPECT_EQ(back.wDay, 31);
}

// A date typed into the picker is stored as typed however the edit ends, digits still pending
// included (a two-digit year through the platform's window).
TEST_F(DateRow, TypedDateIsStoredHoweverTheEditEnds)
{
    struct Case {
        const char16_t* typed;
        const char* ending;  // "tap" another row, "close" the list
        const char* row;
        int year, month, day;
    } cases[] = {
        {u"4/1/2005", "tap", "4/1/2005", 2005, 4, 1},
        {u"3/15/75", "tap", "3/15/1975", 1975, 3, 15},
        {u"3/15/75", "close", nullptr, 1975, 3, 15},
        {u"2/29/2000", "close", nullptr, 2000, 2, 29},
        {u"12/31/29", "tap", "12/31/2029", 2029, 12, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::win::Utf8(c.typed) + " " + c.ending);
        FormTest::TearDown();
        FormTest::SetUp();
        CDateItem* date = Date(u"Birth date:", 0, 0.0);
        Root<CProbeItem>(u"Other:");
        Open();
        TapCell(0, 1);
        ASSERT_NE(Picker(), (HWND)NULL);
        m_dev->Type(c.typed);
        if (std::string(c.ending) == "tap") {
            TapCell(1, 1);
            m_dev->Pump();
            const std::string dump = m_dev->Dump();
            EXPECT_NE(dump.find(std::string("row 0 \"Birth date:\" \"") + c.row + "\""), std::string::npos) << dump;
        } else {
            Close();
        }
        EXPECT_EQ(date->m_value.GetStatus(), COleDateTime::valid);
        SYSTEMTIME back = {};
        ASSERT_TRUE(VariantTimeToSystemTime(date->m_value.m_dt, &back));
        EXPECT_EQ(back.wYear, c.year);
        EXPECT_EQ(back.wMonth, c.month);
        EXPECT_EQ(back.wDay, c.day);
    }
}

// The row and the picker opened on it show one date for values near midnight, on both sides of day 0.
TEST_F(DateRow, RowAndPickerRoundAlike)
{
    struct Case {
        DATE value;
        const char* text;
    } cases[] = {
        {-36526.999995, "12/29/1799"}, {-36526.000005, "12/28/1799"}, {-0.99999999, "12/31/1899"},
        {0.99999999, "12/31/1899"}, {-1.99999, "12/29/1899"}, {38416.999999, "3/6/2005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FormTest::TearDown();
        FormTest::SetUp();
        CDateItem* date = Date(u"Birth date:", 0, c.value);
        Open();
        EXPECT_EQ(plat::win::Utf8(Text(*date, 1)), c.text);
        TapCell(0, 1);
        ASSERT_NE(Picker(), (HWND)NULL);
        SYSTEMTIME st = {};
        ASSERT_EQ(SendMessageW(Picker(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)), GDT_VALID);
        EXPECT_EQ(std::to_string(st.wMonth) + "/" + std::to_string(st.wDay) + "/" + std::to_string(st.wYear), c.text);
    }
}

// With the label column narrower than a caption's label, the label runs on across the value column. The
// month calendar of the date row above opens over it; when it closes, the list repaints what it covered,
// the caption's label cell included (its stages come for every cell of the row), so every pixel of the
// caption row is as it was.
TEST_F(DateRow, CaptionLabelIsWholeAgainAfterTheMonthCalendarCloses)
{
    Date(u"Birth date:", 0, k5March2005);
    CCaptionItem* caption = RootLabelled<CCaptionItem>(u"Data");
    caption->m_nFlags = ITEMF_DEFAULT;
    for (int i = 0; i < 4; ++i)
        Date(u"Other:", 0, k5March2005);
    Open();

    // The divider dragged left, below the rows, to a third of the label "Data".
    const int divider = m_list->GetColumnWidth(0);
    const int below = RowRect(5).bottom + DpiScaleY(20);
    POINT from = ToScreen(divider - 1, below), to = ToScreen(DpiScaleX(24), below);
    m_dev->Down(from.x, from.y);
    m_dev->Move(to.x, to.y);
    m_dev->Up(to.x, to.y);
    ASSERT_EQ(m_list->GetColumnWidth(0), DpiScaleX(24));

    TapCell(0, 1);
    ASSERT_NE(Picker(), (HWND)NULL);
    const RECT row = RowRect(1);
    const int valueLeft = m_list->GetColumnWidth(0);
    auto rowPixels = [&] {
        std::vector<uint32_t> px;
        for (int y = row.top; y < row.bottom; ++y)
            for (int x = row.left; x < row.right; ++x)
                px.push_back(ListPixel(x, y));
        return px;
    };
    const std::vector<uint32_t> before = rowPixels();
    // The label's ink reaches into the value column, above the caption's underline.
    RECT labelInValue = {valueLeft, row.top, valueLeft + DpiScaleX(20), row.bottom - DpiScaleY(2)};
    ASSERT_LT(CountPixels(labelInValue, Rgb(255, 255, 255)),
              (labelInValue.right - labelInValue.left) * (labelInValue.bottom - labelInValue.top));

    // The picker's drop button opens the month calendar over the caption row, and closes it again.
    RECT pick = {};
    GetWindowRect(Picker(), &pick);
    const int bx = pick.right - DpiScaleX(6), by = (pick.top + pick.bottom) / 2;
    m_dev->Tap(bx, by);
    ASSERT_NE(m_dev->Dump().find("monthcal month="), std::string::npos) << m_dev->Dump();
    EXPECT_NE(rowPixels(), before) << "the calendar covers the caption row";
    m_dev->Tap(bx, by);
    ASSERT_EQ(m_dev->Dump().find("monthcal month="), std::string::npos);

    const std::vector<uint32_t> after = rowPixels();
    int differ = 0;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            ++differ;
    EXPECT_EQ(differ, 0) << "pixels of the caption row changed";
    EXPECT_TRUE(GdiAtBaseline());
}
