// Item list rows: initialisation at the display's resolution, rows and items, cell rectangles and
// display texts.
#include <gtest/gtest.h>

#include <cstring>

#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "tests/items/ItemTestSupport.h"

using namespace qvtest;

namespace {

// Checks the item list of an opened form by comparing what the list reports with values derived
// from the display's resolution and the client width. Items made through Root before Open become
// the first rows in the order of their creation, while items from Make stay out until their Insert
// is called. The fixture supplies the form, its list in m_list and the row rectangles, so almost
// everything after Open goes through m_list. Column widths set in a test persist until it changes
// them again, which makes the order of steps matter.
LOGFONTW FontOf(const CFont& font)
{
    LOGFONTW lf = {};
    EXPECT_NE(font.GetLogFont(&lf), 0);
    return lf;
}

using ListRows = FormTest;

// Sends LVN_GETDISPINFOW for a row to the dialog, which reflects it to the list.
void RequestText(CItemListCtrl& list, int row, int subItem, UINT mask, WCHAR* buffer, int capacity)
{
    // The structure lives on this stack frame. That is enough because SendMessage returns only
    // after the notification has been handled.
    NMLVDISPINFOW info = {};
    info.hdr.hwndFrom = list.m_hWnd;
    info.hdr.idFrom = (UINT_PTR)list.GetDlgCtrlID();
    info.hdr.code = LVN_GETDISPINFOW;
    info.item.mask = mask;
    info.item.iItem = row;
    info.item.iSubItem = subItem;
    // lParam carries the item shown in the row, so a handler can reach the item without looking
    // the row up again.
    info.item.lParam = reinterpret_cast<LPARAM>(list.GetItem(row));
    info.item.pszText = buffer;
    info.item.cchTextMax = capacity;
    list.GetParent()->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

} // namespace

TEST_F(ListRows, InitSetsFontsColumnsAndRowHeightForTheDisplay)
{
    Root<CProbeItem>(u"One:");
    Root<CProbeItem>(u"Two:");
    Open();
    const int dpi = TestDpi();

    // Worked values: 96 DPI -12, -11, 80, 18; 192 DPI -24, -21, 160, 36.
    const LONG h9 = -((9 * dpi + 36) / 72), h8 = -((8 * dpi + 36) / 72);
    // The heights are 9 and 8 points converted to pixels, with 36 added for rounding and integer
    // division truncating. At 96 DPI, 8 points give (768 + 36) / 72 = 11; at 192 DPI, 9 points
    // give (1728 + 36) / 72 = 24. The sign is negative because LOGFONT then takes the value as
    // character height instead of cell height.
    if (dpi == 96) {
        EXPECT_EQ(h9, -12);
        EXPECT_EQ(h8, -11);
    }
    if (dpi == 192) {
        EXPECT_EQ(h9, -24);
        EXPECT_EQ(h8, -21);
    }
    const LOGFONTW normal = FontOf(m_list->m_fontNormal);
    const LOGFONTW bold = FontOf(m_list->m_fontBold);
    const LOGFONTW under = FontOf(m_list->m_fontUnderline);
    EXPECT_EQ(normal.lfHeight, h9);
    EXPECT_EQ(normal.lfWeight, FW_NORMAL);
    EXPECT_EQ(normal.lfUnderline, 0);
    EXPECT_EQ(normal.lfPitchAndFamily, FF_SWISS);
    EXPECT_EQ(std::u16string(normal.lfFaceName), u"Tahoma");
    EXPECT_EQ(bold.lfHeight, h8);
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfUnderline, 0);
    EXPECT_EQ(under.lfHeight, h8);
    EXPECT_EQ(under.lfWeight, FW_NORMAL);
    EXPECT_NE(under.lfUnderline, 0);

    const int sb = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(m_list->GetColumnWidth(0), DpiScaleX(80));
    // The value column takes what the label column leaves, less the width of a vertical scroll
    // bar. At 96 DPI that is 240 - 80 - 13 = 147.
    EXPECT_EQ(m_list->GetColumnWidth(1), ClientWidth() - DpiScaleX(80) - sb);
    EXPECT_EQ(RowRect(0).bottom - RowRect(0).top, DpiScaleY(18));
    if (dpi == 96) {
        EXPECT_EQ(ClientWidth(), 240);
        EXPECT_EQ(sb, 13);
        EXPECT_EQ(m_list->GetColumnWidth(1), 147);
    }
    if (dpi == 192) {
        EXPECT_EQ(m_list->GetColumnWidth(0), 160);
        EXPECT_EQ(RowRect(0).bottom - RowRect(0).top, 36);
    }
}

TEST_F(ListRows, ItemsInsertThemselvesAndAreFoundByRow)
{
    CProbeItem* a = Root<CProbeItem>(u"A:");
    CProbeItem* b = Root<CProbeItem>(u"B:");
    // Make creates the item without listing it, so the row count stays at 2 and FindRow has an
    // existing item to miss.
    CProbeItem* unlisted = Make<CProbeItem>(u"Unlisted:");
    Open();

    EXPECT_EQ(m_list->GetItemCount(), 2);
    EXPECT_EQ(m_list->GetItem(0), a);
    EXPECT_EQ(m_list->GetItem(1), b);
    // One past the last row and a negative row both give null, so callers can probe a row without
    // checking the count first.
    EXPECT_EQ(m_list->GetItem(2), nullptr);
    EXPECT_EQ(m_list->GetItem(-1), nullptr);
    EXPECT_EQ(m_list->FindRow(b), 1);
    EXPECT_EQ(m_list->FindRow(unlisted), -1);

    // Appending with -1 takes the row count as the index; an explicit row inserts before it.
    CProbeItem* c = Make<CProbeItem>(u"C:");
    EXPECT_EQ(c->Insert(m_list.get(), -1), 2);
    CProbeItem* d = Make<CProbeItem>(u"D:");
    // Inserting D at row 0 pushes the others down. The rows become D, A, B, C, so A is found at 1
    // and C at 3.
    EXPECT_EQ(d->Insert(m_list.get(), 0), 0);
    EXPECT_EQ(m_list->FindRow(a), 1);
    EXPECT_EQ(m_list->FindRow(c), 3);
}

TEST_F(ListRows, InsertIntoAnEmptyListMakesRowZero)
{
    Open();
    CProbeItem* a = Make<CProbeItem>();
    EXPECT_EQ(a->Insert(m_list.get(), -1), 0);
    // The loop fills rows 1 to 4, so the next append must answer 5.
    for (int i = 1; i < 5; ++i)
        Make<CProbeItem>()->Insert(m_list.get(), -1);
    EXPECT_EQ(Make<CProbeItem>()->Insert(m_list.get(), -1), 5);
}

TEST_F(ListRows, CellRectangleOfTheValueColumn)
{
    Root<CProbeItem>(u"A:");
    Root<CProbeItem>(u"B:");
    Open();
    const RECT row = RowRect(1);
    RECT rc = {};
    ASSERT_TRUE(m_list->GetCellRect(1, 1, &rc));
    // The expected edges start from the row's own left edge, not from 0, so the comparison also
    // holds for a scrolled list.
    EXPECT_EQ(rc.left, row.left + m_list->GetColumnWidth(0));
    EXPECT_EQ(rc.top, row.top);
    EXPECT_EQ(rc.bottom, row.bottom);
    EXPECT_EQ(rc.right, rc.left + m_list->GetColumnWidth(1));
    ASSERT_TRUE(m_list->GetCellRect(1, 0, &rc));
    EXPECT_EQ(rc.left, row.left);
    EXPECT_EQ(rc.right, row.left + m_list->GetColumnWidth(0));

    // A value column wider than the client area is clipped to its right edge.
    m_list->SetColumnWidth(1, ClientWidth() * 2);
    ASSERT_TRUE(m_list->GetCellRect(0, 1, &rc));
    EXPECT_EQ(rc.right, ClientWidth());
}

TEST_F(ListRows, CellRectangleScrollsAValueColumnBeyondTheClientIntoView)
{
    Root<CProbeItem>(u"A:");
    Open();
    // A label column wider than the client area puts the value cell's left edge outside it.
    m_list->SetColumnWidth(0, ClientWidth() + DpiScaleX(20));
    RECT rc;
    ASSERT_TRUE(m_list->GetCellRect(0, 1, &rc));
    // The list scrolled horizontally; the rectangle is where the cell now is, inside the client.
    EXPECT_LT(RowRect(0).left, 0);
    // At 96 DPI the label column is 240 + 20 = 260 pixels wide, so the value cell starts 20 pixels
    // beyond the client. The row must move left by at least 20 for the cell's left edge to lie
    // within the client's bounds.
    EXPECT_EQ(rc.left, RowRect(0).left + m_list->GetColumnWidth(0));
    EXPECT_GE(rc.left, 0);
    EXPECT_LE(rc.left, ClientWidth());
    EXPECT_LE(rc.right, ClientWidth());
}

TEST_F(ListRows, CellRectangleFailuresLeaveTheRectangleAlone)
{
    Root<CProbeItem>(u"A:");
    Open();
    struct Case {
        const char* name;
        // A col1Width of -1 keeps the current width of the value column.
        int row, column, col1Width;
    };
    const Case cases[] = {
        {"no column 2", 0, 2, -1},
        {"negative column", 0, -1, -1},
        {"missing row", 5, 1, -1},
        {"value column below 5 pixels", 0, 1, 4},
    };
    // The narrow column case comes last because its width stays in force. Run earlier, it could
    // make a later case fail for the wrong reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.col1Width >= 0)
            m_list->SetColumnWidth(1, c.col1Width);
        // Four different values that no case should produce, so a partly written or swapped
        // rectangle shows up.
        RECT rc = {11, 22, 33, 44};
        EXPECT_FALSE(m_list->GetCellRect(c.row, c.column, &rc));
        EXPECT_EQ(rc.left, 11);
        EXPECT_EQ(rc.top, 22);
        EXPECT_EQ(rc.right, 33);
        EXPECT_EQ(rc.bottom, 44);
    }
    // Exactly 5 pixels wide is wide enough.
    m_list->SetColumnWidth(1, 5);
    RECT rc;
    EXPECT_TRUE(m_list->GetCellRect(0, 1, &rc));
}

TEST_F(ListRows, DisplayTextIsCopiedWithinTheBuffer)
{
    CProbeItem* a = Root<CProbeItem>(u"A long label:");
    a->m_strValue = u"value";
    Open();

    struct Case {
        const char* name;
        int subItem;
        UINT mask;
        int capacity;
        std::u16string expected;  // buffer contents up to and including the terminator
        // For "A long label:" this is 14, thirteen characters and the terminator. At capacity 5
        // only four characters fit before the terminator, so the guard starts at 5.
        int untouchedFrom;        // first index that must keep the guard value
    };
    const Case cases[] = {
        {"label", 0, LVIF_TEXT, 32, std::u16string(u"A long label:") + u'\0', 14},
        {"value", 1, LVIF_TEXT, 32, std::u16string(u"value") + u'\0', 6},
        {"cut at the capacity, terminated", 0, LVIF_TEXT, 5, std::u16string(u"A lo") + u'\0', 5},
        {"capacity 1: only the terminator", 0, LVIF_TEXT, 1, std::u16string(1, u'\0'), 1},
        {"capacity 0: nothing written", 0, LVIF_TEXT, 0, u"", 0},
        {"no LVIF_TEXT: untouched", 0, LVIF_PARAM | LVIF_IMAGE, 32, u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer is longer than the largest capacity, 32, so a write past the stated capacity
        // lands on guard characters and is seen.
        WCHAR buffer[40];
        for (WCHAR& ch : buffer)
            ch = u'#';
        RequestText(*m_list, 0, c.subItem, c.mask, buffer, c.capacity);
        // The explicit length takes the terminator into the comparison. With an empty expectation
        // this line compares nothing, and the guard loop from index 0 does the checking.
        EXPECT_EQ(std::u16string(buffer, c.expected.size()), c.expected);
        for (int i = c.untouchedFrom; i < 40; ++i)
            ASSERT_EQ(buffer[i], u'#') << "index " << i;
    }
}

TEST_F(ListRows, TheListViewShowsTheItemsTexts)
{
    CProbeItem* a = Root<CProbeItem>(u"Name:");
    a->m_strValue = u"Smith";
    RootLabelled<CCheckItem>(u"Check:");
    RootLabelled<CCaptionItem>(u"Group");
    Open();
    // GetItemText asks the control itself, so these texts take the list view's own route instead
    // of a hand-built request. The check and caption rows have no text in the value column.
    EXPECT_EQ(std::u16string(m_list->GetItemText(0, 0)), u"Name:");
    EXPECT_EQ(std::u16string(m_list->GetItemText(0, 1)), u"Smith");
    EXPECT_EQ(std::u16string(m_list->GetItemText(1, 0)), u"Check:");
    EXPECT_EQ(std::u16string(m_list->GetItemText(1, 1)), u"");
    EXPECT_EQ(std::u16string(m_list->GetItemText(2, 0)), u"Group");
    EXPECT_EQ(std::u16string(m_list->GetItemText(2, 1)), u"");
}
