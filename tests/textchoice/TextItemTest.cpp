// Text rows: texts and validity, opening and ending the editor, its place over the value cell, the
// input panel, focus moves that open the editor, and the painting of an invalid value.
#include <gtest/gtest.h>

#include "items/CheckItem.h"
#include "shell/shellhost.h"
#include "win/probe.h"
#include "tests/textchoice/TextChoiceTestSupport.h"

using namespace qvtest;

namespace {

class TextRows : public TextChoiceTest {
protected:
    // Where the editor belongs for a value cell: 6 device pixels in, 1 inside top and bottom.
    static RECT Expected(const RECT& cell) { return {cell.left + 6, cell.top + 1, cell.right, cell.bottom - 1}; }
    void ExpectEditorOver(int row)
    {
        EXPECT_EQ(plat::win::RectText(EditorRect()), plat::win::RectText(Expected(ValueCell(row))));
    }
};

LPCTSTR TextOf(CListItem* item, const NMLVDISPINFOW* request)
{
    return item->GetText(request);
}

} // namespace

TEST_F(TextRows, TextsAndValidityFollowTheStoredValue)
{
    struct Case {
        const char* name;
        UINT flags;
        LPCTSTR value;
        BOOL valid;
    };
    const Case cases[] = {
        {"optional, empty", ITEMF_DEFAULT, u"", TRUE},
        {"optional, filled", ITEMF_DEFAULT, u"Smith", TRUE},
        {"required, empty", ITEMF_DEFAULT | ITEMF_REQUIRED, u"", FALSE},
        {"required, filled", ITEMF_DEFAULT | ITEMF_REQUIRED, u"Smith", TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTextItem item;
        item.m_strLabel = u"Name:";
        item.m_nFlags = c.flags;
        item.m_strValue = c.value;
        NMLVDISPINFOW request = {};
        EXPECT_EQ(std::u16string(TextOf(&item, nullptr)), c.value);
        request.item.iSubItem = 1;
        EXPECT_EQ(std::u16string(TextOf(&item, &request)), c.value);
        request.item.iSubItem = 0;
        EXPECT_EQ(std::u16string(TextOf(&item, &request)), u"Name:");
        request.item.iSubItem = 2;
        EXPECT_EQ(std::u16string(TextOf(&item, &request)), u"");
        EXPECT_EQ(item.IsValid(), c.valid);
        // Without an editor window there is nothing to end, move or read back.
        const RECT cell = {80, 0, 227, 18};
        EXPECT_FALSE(item.MoveEditor(&cell));
        item.UpdateValue();
        EXPECT_EQ(std::u16string(item.m_strValue), c.value);
        EXPECT_FALSE(item.OnCmdMsg(ID_EDIT_PASTE, CN_COMMAND, nullptr, nullptr));
    }
}

TEST_F(TextRows, OpeningSelectsTheWholeValueAndTypingReplacesIt)
{
    CTextItem* first = Text(u"First name:", ITEMF_DEFAULT, u"Smith");
    Text(u"Last name:");
    Open();
    EXPECT_FALSE(plat::shell::IsSipUp());

    TapCell(0, 1);
    HWND editor = Editor();
    ASSERT_NE(editor, (HWND)NULL);
    EXPECT_EQ(m_list->m_nEditRow, 0);
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    EXPECT_EQ(EditorCount(), 1);
    EXPECT_EQ((DWORD)GetWindowLongW(editor, GWL_STYLE) & 0xFFFF00FFu, 0x50000080u);  // no border
    EXPECT_EQ((HFONT)SendMessageW(editor, WM_GETFONT, 0, 0), (HFONT)m_list->m_fontNormal.m_hObject);
    EXPECT_EQ(GetFocus(), editor);
    EXPECT_EQ(EditorText(), u"Smith");
    EXPECT_EQ(EditorSel(), std::make_pair(0, 5));
    EXPECT_TRUE(plat::shell::IsSipUp());
    EXPECT_EQ(first->m_nFlags & ITEMF_FOCUSED, 0u);  // the open editor is the focus
    ExpectEditorOver(0);

    m_dev->Type(u"Jones");
    EXPECT_EQ(EditorText(), u"Jones");
    // Until the edit ends the value, its cell text and validity are the old ones.
    EXPECT_EQ(std::u16string(first->m_strValue), u"Smith");
    EXPECT_NE(DumpLine("row 0").find("\"Smith\""), std::string::npos) << DumpLine("row 0");

    TapCell(1, 0);  // the label of another text row: the edit ends, that row opens
    EXPECT_EQ(std::u16string(first->m_strValue), u"Jones");
    EXPECT_NE(DumpLine("row 0").find("\"Jones\""), std::string::npos) << DumpLine("row 0");
    EXPECT_EQ(m_list->m_nEditRow, 1);
    EXPECT_EQ(EditorCount(), 1);
    EXPECT_TRUE(plat::shell::IsSipUp());  // from one text row to the next the panel stays up

    ASSERT_TRUE(m_list->EndEdit());
    m_dev->Pump();
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_FALSE(plat::shell::IsSipUp());
    EXPECT_EQ(m_list->m_nEditRow, -1);
}

TEST_F(TextRows, EditorFollowsItsCellWhenTheListIsResizedAndScrolled)
{
    for (int i = 0; i < 30; ++i)
        Text(u"Row:", ITEMF_DEFAULT, u"value");
    Open();
    TapCell(2, 1);
    ASSERT_NE(Editor(), (HWND)NULL);
    ExpectEditorOver(2);

    ResizeAndScroll(2, [this](int row) { ExpectEditorOver(row); });
    if (TestDpi() == 96) {
        // Row 2 of 18-pixel rows, the value column starting at 80.
        EXPECT_EQ(EditorRect().left, 86);
        EXPECT_EQ(EditorRect().top, 2 * 18 + 1);
        EXPECT_EQ(EditorRect().bottom, 3 * 18 - 1);
    }
}

TEST_F(TextRows, EndingStoresAnEmptyTextOnARequiredRowWhichThenPaintsInvalid)
{
    CTextItem* last = Text(u"Last name:", ITEMF_DEFAULT | ITEMF_REQUIRED, u"Smith");
    Text(u"First name:");
    m_list->m_bTestFaceFonts = true;
    Open();
    EXPECT_TRUE(last->IsValid());

    TapCell(0, 1);
    m_dev->Key(VK_BACK);  // the whole value was selected
    EXPECT_EQ(EditorText(), u"");
    EXPECT_TRUE(last->IsValid());  // the open editor's text does not count yet

    ASSERT_TRUE(m_list->SendMessage(ILM_ENDEDIT) == 0);
    m_dev->Pump();
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_TRUE(last->m_strValue.IsEmpty());
    EXPECT_FALSE(last->IsValid());

    // Light yellow from rc.left + 4 to the right edge, above the separator; white before it.
    RECT cell = RowRect(0);
    cell.left += m_list->GetColumnWidth(0);
    cell.right = cell.left + m_list->GetColumnWidth(1);
    const int inset = DpiScaleX(4);
    const RECT yellow = {cell.left + inset, cell.top, cell.right, cell.bottom - 1};
    const RECT white = {cell.left, cell.top, cell.left + inset, cell.bottom};
    EXPECT_EQ(CountPixels(yellow, Rgb(255, 255, 127)), (yellow.right - yellow.left) * (yellow.bottom - yellow.top));
    EXPECT_EQ(CountPixels(white, Rgb(255, 255, 255)), inset * (cell.bottom - cell.top));
    EXPECT_TRUE(GdiAtBaseline());
}

TEST_F(TextRows, SecondBeginWhileOpenAndEndWithoutEditorChangeNothing)
{
    CTextItem* item = Text(u"Name:", ITEMF_DEFAULT, u"Smith");
    Open();

    // Without an editor: ending and losing the focus do nothing.
    EXPECT_FALSE(item->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_FALSE(item->SetFocused(m_list.get(), FALSE, 0));
    EXPECT_EQ(std::u16string(item->m_strValue), u"Smith");

    TapCell(0, 1);
    HWND editor = Editor();
    ASSERT_NE(editor, (HWND)NULL);
    m_dev->Type(u"Jo");
    const RECT before = EditorRect();

    EXPECT_FALSE(item->Edit(m_list.get(), TRUE, 0, 1));
    EXPECT_FALSE(item->SetFocused(m_list.get(), TRUE, 0));
    m_dev->Pump();
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(EditorCount(), 1);
    EXPECT_EQ(EditorText(), u"Jo");
    EXPECT_EQ(EditorSel(), std::make_pair(2, 2));  // not selected again
    EXPECT_EQ(EditorRect().top, before.top);

    // UpdateValue takes the text and leaves the editor open.
    item->UpdateValue();
    EXPECT_EQ(std::u16string(item->m_strValue), u"Jo");
    EXPECT_EQ(Editor(), editor);

    m_dev->Type(u"nes");
    EXPECT_TRUE(item->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_EQ(std::u16string(item->m_strValue), u"Jones");
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_FALSE(item->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_EQ(std::u16string(item->m_strValue), u"Jones");
    m_list->m_nEditRow = -1;
}

// A text row that is not editable (gray) is not opened by the focus or by Enter: its value stays.
TEST_F(TextRows, FocusOnARowThatIsNotEnabledOpensNoEditor)
{
    Text(u"Name:", ITEMF_DEFAULT, u"Ann");
    CTextItem* fixed = Text(u"Customer:", ITEMF_SEPARATOR | ITEMF_SHOWN, u"K-10482");
    Text(u"City:", ITEMF_DEFAULT, u"Rome");
    Open();
    ::SetFocus(m_list->m_hWnd);
    ListKeyDown(VK_DOWN);  // the row above opens
    ASSERT_EQ(EditorText(), u"Ann");
    const int beeps = Beeps("0x30");
    ListKeyDown(VK_DOWN);
    EXPECT_EQ(m_list->m_nFocusRow, 1);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_NE(fixed->m_nFlags & ITEMF_FOCUSED, 0u);  // the frame shows where the focus is
    m_dev->Type(u"X");
    ListKeyDown(VK_RETURN);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(Beeps("0x30"), beeps + 1);
    EXPECT_EQ(std::u16string(fixed->m_strValue), u"K-10482");
    ListKeyDown(VK_DOWN);  // on to the next row, which opens as usual
    EXPECT_EQ(fixed->m_nFlags & ITEMF_FOCUSED, 0u);
    EXPECT_EQ(m_list->m_nEditRow, 2);
    EXPECT_EQ(EditorText(), u"Rome");
}

TEST_F(TextRows, FocusMovingOntoATextRowOpensItsEditor)
{
    CCheckItem* check = RootLabelled<CCheckItem>(u"Check:");
    CTextItem* first = Text(u"First name:", ITEMF_DEFAULT, u"Ann");
    CTextItem* last = Text(u"Last name:", ITEMF_DEFAULT, u"Lee");
    Open();
    ::SetFocus(m_list->m_hWnd);
    m_dev->Pump();

    ListKeyDown(VK_DOWN);  // the check row: the frame, no editor
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    EXPECT_NE(check->m_nFlags & ITEMF_FOCUSED, 0u);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_EQ(m_list->m_nEditRow, -1);

    ListKeyDown(VK_DOWN);  // the first text row opens its editor and becomes the edited row
    EXPECT_EQ(m_list->m_nFocusRow, 1);
    EXPECT_EQ(m_list->m_nEditRow, 1);
    ASSERT_NE(Editor(), (HWND)NULL);
    ExpectEditorOver(1);
    EXPECT_EQ(EditorText(), u"Ann");
    EXPECT_EQ(EditorSel(), std::make_pair(0, 3));
    EXPECT_EQ(GetFocus(), Editor());
    EXPECT_TRUE(plat::shell::IsSipUp());
    EXPECT_EQ(first->m_nFlags & ITEMF_FOCUSED, 0u);
    m_dev->Type(u"Bea");

    // The list driven by its own message (another window may send it): the focus leaving stores
    // the text and the next text row opens.
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_EQ(std::u16string(first->m_strValue), u"Bea");
    EXPECT_EQ(m_list->m_nEditRow, 2);
    EXPECT_EQ(EditorCount(), 1);
    ExpectEditorOver(2);
    EXPECT_EQ(EditorText(), u"Lee");

    // Past the last row the focus goes; the ended edit leaves no edited row behind, so the next
    // tap is not refused by an editor that no longer exists.
    m_dev->Type(u"Kim");
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_EQ(std::u16string(last->m_strValue), u"Kim");
    EXPECT_EQ(m_list->m_nFocusRow, -1);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(Editor(), (HWND)NULL);
    EXPECT_FALSE(plat::shell::IsSipUp());
    TapCell(0, 1);
    EXPECT_TRUE(check->m_bChecked);
}
