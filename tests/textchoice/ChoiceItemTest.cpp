// Choice rows: options and texts, the drop-down opened at once over the value cell, selection
// changes taken over at once, and a required choice that refuses to end without a selection.
#include <gtest/gtest.h>

#include "win/host.h"
#include "win/probe.h"
#include "tests/textchoice/TextChoiceTestSupport.h"

using namespace qvtest;

namespace {

class ChoiceRows : public TextChoiceTest {
protected:
    HWND Combo() const { return Editor(); }
    bool Dropped() const { return SendMessageW(Combo(), CB_GETDROPPEDSTATE, 0, 0) != 0; }
    // The combo box's place for a value cell, its height including the dropped list.
    static RECT Expected(const RECT& cell)
    {
        const int top = cell.top - DpiScaleY(1);
        return {cell.left + DpiScaleX(3), top, cell.right, top + 5 * (cell.bottom - top)};
    }
    // The field keeps the height of its font; the height given travels as the dropped height.
    void ExpectComboOver(int row)
    {
        RECT dropped = {};
        ASSERT_TRUE(SendMessageW(Combo(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)));
        RECT got = EditorRect();
        got.bottom = got.top + (dropped.bottom - dropped.top);
        EXPECT_EQ(plat::win::RectText(got), plat::win::RectText(Expected(ValueCell(row))));
    }
    void TapEntry(const std::u16string& text)
    {
        RECT rc;
        ASSERT_TRUE(plat::win::FindTextTarget(text, &rc));
        m_dev->Tap((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
};

} // namespace

TEST_F(ChoiceRows, OptionsTextsAndValidity)
{
    CChoiceItem item;
    item.m_strLabel = u"Selection:";
    EXPECT_EQ(item.m_nSel, -1);
    EXPECT_EQ(item.AddOption(u"Apples", 1), 0);
    EXPECT_EQ(item.AddOption(u"Oranges", 2), 1);
    EXPECT_EQ(item.AddOption(u"Grapes", 3), 2);
    EXPECT_EQ(item.m_nSel, -1);  // adding selects nothing

    struct Case {
        int sel;
        UINT flags;
        const char16_t* value;
        BOOL valid;
    };
    const Case cases[] = {
        {-1, ITEMF_DEFAULT, u"", TRUE},
        {0, ITEMF_DEFAULT, u"Apples", TRUE},
        {2, ITEMF_DEFAULT, u"Grapes", TRUE},
        {3, ITEMF_DEFAULT, u"", TRUE},      // not an index of the options
        {-7, ITEMF_DEFAULT, u"", TRUE},
        {-1, ITEMF_DEFAULT | ITEMF_REQUIRED, u"", FALSE},
        {1, ITEMF_DEFAULT | ITEMF_REQUIRED, u"Oranges", TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sel " << c.sel << " flags " << c.flags);
        item.m_nSel = c.sel;
        item.m_nFlags = c.flags;
        NMLVDISPINFOW request = {};
        EXPECT_EQ(std::u16string(item.GetText(nullptr)), c.value);
        request.item.iSubItem = 1;
        EXPECT_EQ(std::u16string(item.GetText(&request)), c.value);
        request.item.iSubItem = 0;
        EXPECT_EQ(std::u16string(item.GetText(&request)), u"Selection:");
        request.item.iSubItem = 2;
        EXPECT_EQ(std::u16string(item.GetText(&request)), u"");
        EXPECT_EQ(item.IsValid(), c.valid);
    }
    const RECT cell = {80, 0, 227, 18};
    EXPECT_FALSE(item.MoveEditor(&cell));
    EXPECT_FALSE(item.Edit(nullptr, FALSE, 0, 1));
}

TEST_F(ChoiceRows, EditingOpensTheDropDownAtOnce)
{
    CChoiceItem* choice = Choice(u"Selection:", ITEMF_DEFAULT | ITEMF_LABELMENU, {u"Apples", u"Oranges", u"Grapes"}, 1);
    Open();
    TapCell(0, 1);
    HWND combo = Combo();
    ASSERT_NE(combo, (HWND)NULL);
    EXPECT_EQ(m_list->m_nEditRow, 0);
    // The control keeps WS_VSCROLL for its dropped list, not in its own style.
    EXPECT_EQ((DWORD)GetWindowLongW(combo, GWL_STYLE) & 0xFFDF00FFu, 0x50000003u);
    EXPECT_EQ((HFONT)SendMessageW(combo, WM_GETFONT, 0, 0), (HFONT)m_list->m_fontNormal.m_hObject);
    EXPECT_EQ(GetFocus(), combo);
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        WCHAR buf[32] = {};
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
        EXPECT_EQ(std::u16string(buf), std::u16string(choice->m_options[i].strText));
        EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, i, 0), (LRESULT)(i + 1));
    }
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(Dropped());
    EXPECT_NE(DumpLine("combo id=1201").find("sel=1 dropped=yes items=\"Apples\",\"Oranges\",\"Grapes\""),
              std::string::npos)
        << DumpLine("combo id=1201");
    ExpectComboOver(0);
    EXPECT_TRUE(m_list->m_changed.empty());
}

TEST_F(ChoiceRows, ComboFollowsItsCellWhenTheListIsResizedAndScrolled)
{
    for (int i = 0; i < 30; ++i)
        Choice(u"Choice:", ITEMF_DEFAULT, {u"Apples", u"Oranges"}, 0);
    Open();
    TapCell(3, 1);
    ASSERT_NE(Combo(), (HWND)NULL);
    ExpectComboOver(3);

    ResizeAndScroll(3, [this](int row) { ExpectComboOver(row); });
    if (TestDpi() == 96) {
        // Row 3 of 18-pixel rows, the value column starting at 80: 3 in, 1 above the cell.
        EXPECT_EQ(EditorRect().left, 83);
        EXPECT_EQ(EditorRect().top, 3 * 18 - 1);
    }
    EXPECT_TRUE(m_list->EndEdit());
}

TEST_F(ChoiceRows, SelectionChangeUpdatesTheValueAndTellsTheListOnce)
{
    CChoiceItem* choice = Choice(u"Selection:", ITEMF_DEFAULT, {u"Apples", u"Oranges", u"Grapes"}, 0);
    Text(u"Other:");
    Open();
    EXPECT_NE(DumpLine("row 0").find("\"Apples\""), std::string::npos);
    TapCell(0, 1);
    ASSERT_TRUE(Dropped());

    TapEntry(u"Grapes");
    EXPECT_EQ(choice->m_nSel, 2);
    EXPECT_EQ(std::u16string(choice->GetText(nullptr)), u"Grapes");
    EXPECT_NE(DumpLine("row 0").find("\"Grapes\""), std::string::npos) << DumpLine("row 0");
    EXPECT_EQ(m_list->m_changed, std::vector<CListItem*>{choice});
    EXPECT_EQ(m_list->m_nEditRow, 0);  // the combo box itself ends nothing
    HWND combo = Combo();
    ASSERT_NE(combo, (HWND)NULL);

    // Any other notification of the editor is ignored and never handled.
    EXPECT_FALSE(choice->OnEditorNotify(m_list.get(), 0, CBN_SELENDOK));
    EXPECT_FALSE(choice->OnEditorNotify(m_list.get(), 0, CBN_DROPDOWN));
    EXPECT_EQ(m_list->m_changed.size(), 1u);

    // A key moving the selection is a change too.
    m_dev->Key(VK_UP);
    EXPECT_EQ(choice->m_nSel, 1);
    EXPECT_EQ(m_list->m_changed.size(), 2u);

    TapCell(1, 1);
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_EQ(m_list->m_nEditRow, 1);  // the other row is edited now
    EXPECT_EQ(choice->m_nSel, 1);
    EXPECT_EQ(EditorCount(), 1);
}

TEST_F(ChoiceRows, RequiredChoiceWithoutSelectionStaysOpenUntilOneIsMade)
{
    // The other row lies above the choice: the dropped list opens below the field, over the rows
    // under it.
    CTextItem* other = Text(u"Other:");
    CChoiceItem* choice =
        Choice(u"Fruit:", ITEMF_DEFAULT | ITEMF_REQUIRED, {u"Apples", u"Oranges", u"Grapes"}, -1);
    Open();
    EXPECT_FALSE(choice->IsValid());
    TapCell(1, 1);
    HWND combo = Combo();
    ASSERT_NE(combo, (HWND)NULL);
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_TRUE(Dropped());

    // Ending is refused: the drop-down stays open and the row stays edited.
    EXPECT_FALSE(m_list->EndEdit());
    m_list->SendMessage(ILM_ENDEDIT);
    m_dev->Pump();
    EXPECT_EQ(Combo(), combo);
    EXPECT_TRUE(Dropped());
    EXPECT_EQ(m_list->m_nEditRow, 1);
    EXPECT_EQ(choice->m_nSel, -1);

    // A tap on another row changes nothing in the list: the combo box stays, the other row does
    // not open (the tapping closes the dropped list, as any tap outside it does).
    TapCell(0, 1);
    EXPECT_EQ(Combo(), combo);
    EXPECT_EQ(m_list->m_nEditRow, 1);
    EXPECT_EQ(choice->m_nSel, -1);
    EXPECT_TRUE(m_list->m_changed.empty());
    EXPECT_EQ(EditorCount(), 1);
    EXPECT_EQ(other->m_edit.GetSafeHwnd(), (HWND)NULL);

    // Choosing an option lets the edit end.
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    m_dev->Pump();
    TapEntry(u"Oranges");
    EXPECT_EQ(choice->m_nSel, 1);
    EXPECT_TRUE(choice->IsValid());
    EXPECT_EQ(m_list->m_changed.size(), 1u);
    TapCell(0, 1);
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_EQ(m_list->m_nEditRow, 0);
    EXPECT_NE(other->m_edit.GetSafeHwnd(), (HWND)NULL);
    EXPECT_NE(DumpLine("row 1").find("\"Oranges\""), std::string::npos) << DumpLine("row 1");
}

TEST_F(ChoiceRows, ChoiceWithoutOptionsOpensAnEmptyDropDown)
{
    CChoiceItem* choice = Choice(u"Empty:", ITEMF_DEFAULT, {}, -1);
    Open();
    EXPECT_NE(DumpLine("row 0").find("row 0 \"Empty:\" \"\""), std::string::npos) << DumpLine("row 0");
    TapCell(0, 1);
    ASSERT_NE(Combo(), (HWND)NULL);
    EXPECT_EQ(SendMessageW(Combo(), CB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(Dropped());
    EXPECT_TRUE(m_list->EndEdit());  // not required: nothing selected is valid
    EXPECT_EQ(Combo(), (HWND)NULL);
    EXPECT_EQ(choice->m_nSel, -1);
}

TEST_F(ChoiceRows, SecondBeginWhileOpenAndEndWithoutEditor)
{
    CChoiceItem* choice = Choice(u"Selection:", ITEMF_DEFAULT, {u"Apples", u"Oranges"}, 1);
    Open();
    EXPECT_FALSE(choice->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_EQ(choice->m_nSel, 1);

    TapCell(0, 1);
    HWND combo = Combo();
    ASSERT_NE(combo, (HWND)NULL);
    SendMessageW(combo, CB_SETCURSEL, 0, 0);  // not a user change: no notification
    EXPECT_FALSE(choice->Edit(m_list.get(), TRUE, 0, 1));
    EXPECT_EQ(Combo(), combo);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);  // not filled twice
    EXPECT_EQ(choice->m_nSel, 1);

    // Ending reads the combo box's selection.
    EXPECT_TRUE(m_list->EndEdit());
    EXPECT_EQ(choice->m_nSel, 0);
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_FALSE(choice->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_EQ(choice->m_nSel, 0);
    EXPECT_TRUE(m_list->m_changed.empty());
}
