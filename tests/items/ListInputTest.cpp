// Taps, the divider, keys, focus movement and the begin/end protocol of in-place editing.
#include <gtest/gtest.h>

#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "tests/items/ItemTestSupport.h"

using namespace qvtest;

namespace {

class ListInput : public FormTest {
protected:
    // n probe rows "R0:", "R1:", ...
    std::vector<CProbeItem*> Probes(int n)
    {
        std::vector<CProbeItem*> v;
        for (int i = 0; i < n; ++i) {
            std::u16string label = u"R" + std::u16string(1, (char16_t)(u'0' + i % 10)) + u":";
            v.push_back(Root<CProbeItem>(label.c_str()));
        }
        return v;
    }
    void Key(UINT vk, int repeat = 1) { m_dev->Key(vk, repeat); }
    void KeyDown(UINT vk, int repeat = 1)
    {
        m_list->SendMessage(WM_KEYDOWN, vk, MAKELPARAM(repeat, 0));
        m_dev->Pump();
    }
    void KeyUp(UINT vk)
    {
        m_list->SendMessage(WM_KEYUP, vk, MAKELPARAM(1, 0xC000));
        m_dev->Pump();
    }
    int Col0() const { return m_list->GetColumnWidth(0); }
    int Col1() const { return m_list->GetColumnWidth(1); }
    int ScrollBar() const { return GetSystemMetrics(SM_CXVSCROLL); }
    void FocusList()
    {
        ::SetFocus(m_list->m_hWnd);
        m_dev->Pump();
    }
};

} // namespace

TEST_F(ListInput, GrabZoneAroundTheColumnBoundary)
{
    // Rows that open no editor, so that no editor window lies over the cells tapped next.
    for (CProbeItem* p : Probes(3))
        p->m_bOpensEditor = false;
    Open();
    const int w0 = Col0();
    const int zone = DpiScaleX(4);  // |x - w0| < zone grabs
    struct Case {
        int dx;
        bool grabs;
    };
    const Case cases[] = {{-(zone - 1), true}, {zone - 1, true}, {0, true}, {-zone, false}, {zone, false}};
    const int ys[] = {CellCentre(1, 0).y, RowRect(2).bottom + DpiScaleY(40)};  // on a row, below the rows
    for (int y : ys) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "dx " << c.dx << " y " << y);
            const POINT pt = ToScreen(w0 + c.dx, y);
            m_dev->Down(pt.x, pt.y);
            EXPECT_EQ(m_list->m_bDragging, c.grabs);
            EXPECT_EQ(m_list->m_nDragX, w0 + c.dx);
            m_dev->Up(pt.x, pt.y);
            EXPECT_FALSE(m_list->m_bDragging);
            EXPECT_EQ(Col0(), w0 + (c.grabs ? c.dx : 0));
            // Restore the boundary for the next case.
            m_list->SetColumnWidth(0, w0);
            m_list->FitValueColumn();
        }
    }
    if (TestDpi() == 96) {
        EXPECT_EQ(w0, 80);
        EXPECT_EQ(zone, 4);  // 77 and 83 grab, 76 and 84 do not
    }
}

TEST_F(ListInput, DragMovesTheDividerToTheRelease)
{
    std::vector<CProbeItem*> p = Probes(2);
    Open();
    const int y = CellCentre(0, 0).y;
    const int x = DpiScaleX(100);
    POINT a = ToScreen(Col0(), y), b = ToScreen(DpiScaleX(90), y), c = ToScreen(x, y);
    m_dev->Down(a.x, a.y);
    ASSERT_TRUE(m_list->m_bDragging);
    m_dev->Move(b.x, b.y);
    EXPECT_EQ(m_list->m_nDragX, DpiScaleX(90));
    m_dev->Move(c.x, c.y);
    m_dev->Up(c.x, c.y);
    EXPECT_FALSE(m_list->m_bDragging);
    EXPECT_EQ(Col0(), x);
    EXPECT_EQ(Col1(), ClientWidth() - x - ScrollBar());
    if (TestDpi() == 96) {
        EXPECT_EQ(Col0(), 100);
        EXPECT_EQ(Col1(), 127);
    }
    // The drag never reached the items and the inverted line is gone after the repaint.
    EXPECT_EQ(p[0]->Count("begin"), 0);
    EXPECT_TRUE(GdiAtBaseline());
    const int below = RowRect(1).bottom + DpiScaleY(10);
    EXPECT_EQ(ListPixel(DpiScaleX(90), below), Rgb(255, 255, 255));
    EXPECT_EQ(ListPixel(DpiScaleX(100), below), Rgb(255, 255, 255));
}

TEST_F(ListInput, DragReleaseIsHeldInsideTheClientArea)
{
    Probes(2);
    Open();
    const int y = CellCentre(0, 0).y;
    const int maxX = ClientWidth() - ScrollBar();
    struct Case {
        const char* name;
        int releaseX;
        int col0, col1;
    };
    const Case cases[] = {
        {"inside", DpiScaleX(60), DpiScaleX(60), ClientWidth() - DpiScaleX(60) - ScrollBar()},
        {"over the scroll bar room", ClientWidth() - 2, maxX, 0},
        {"left of the list", -DpiScaleX(30), 0, ClientWidth() - ScrollBar()},
        {"far right", ClientWidth() + 500, maxX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_list->SetColumnWidth(0, DpiScaleX(80));
        const POINT a = ToScreen(DpiScaleX(80), y);
        m_dev->Down(a.x, a.y);
        ASSERT_TRUE(m_list->m_bDragging);
        m_list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.releaseX, y));
        m_dev->Pump();
        EXPECT_FALSE(m_list->m_bDragging);
        EXPECT_EQ(Col0(), c.col0);
        EXPECT_EQ(Col1(), c.col1);
    }
}

TEST_F(ListInput, DragReleasedOutsideTheListStillEnds)
{
    Probes(2);
    Open();
    const int y = CellCentre(0, 0).y;
    const POINT a = ToScreen(Col0(), y);
    m_dev->Down(a.x, a.y);
    ASSERT_TRUE(m_list->m_bDragging);
    // Released over the soft-key bar below the dialog.
    const int below = m_dev->Height() - 2;
    m_dev->Move(DpiScaleX(120), below);
    m_dev->Up(DpiScaleX(120), below);
    EXPECT_FALSE(m_list->m_bDragging);
    EXPECT_EQ(Col0(), DpiScaleX(120));
    EXPECT_EQ(Col1(), ClientWidth() - DpiScaleX(120) - ScrollBar());
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST_F(ListInput, ArrowKeysMoveTheDividerWithinMargins)
{
    Probes(2);
    Open();
    const int w0 = Col0();
    KeyDown(VK_LEFT, 3);
    EXPECT_EQ(Col0(), w0 - 6);
    EXPECT_EQ(Col1(), ClientWidth() - (w0 - 6) - ScrollBar());
    KeyDown(VK_RIGHT, 1);
    EXPECT_EQ(Col0(), w0 - 4);
    for (int i = 0; i < 200; ++i)
        KeyDown(VK_LEFT, 1);
    EXPECT_EQ(Col0(), 20);  // raw pixels, not scaled
    for (int i = 0; i < 400; ++i)
        KeyDown(VK_RIGHT, 1);
    EXPECT_EQ(Col1(), 20);
    EXPECT_EQ(Col0(), ClientWidth() - ScrollBar() - 20);
}

TEST_F(ListInput, MoveDividerNeverMakesNegativeWidths)
{
    Probes(1);
    Open();
    // A list narrower than both margins and the scroll bar.
    m_list->MoveWindow(0, 0, 30, DpiScaleY(100), TRUE);
    m_dev->Pump();
    m_list->MoveDivider(-2);
    EXPECT_GE(Col0(), 0);
    EXPECT_GE(Col1(), 0);
    m_list->MoveDivider(+2);
    EXPECT_GE(Col0(), 0);
    EXPECT_GE(Col1(), 0);
}

TEST_F(ListInput, FocusWrapsThroughNoRow)
{
    std::vector<CProbeItem*> p = Probes(3);
    Open();
    FocusList();
    struct Step {
        UINT key;
        int focus;
    };
    const Step steps[] = {
        {VK_DOWN, 0}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, -1}, {VK_DOWN, 0}, {VK_UP, -1},
        {VK_UP, 2},   {VK_UP, 1},   {VK_UP, 0},   {VK_UP, -1},   {VK_UP, 2},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        Key(s.key);
        EXPECT_EQ(m_list->m_nFocusRow, s.focus);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ((p[r]->m_nFlags & ITEMF_FOCUSED) != 0, r == s.focus) << "row " << r;
    }
    // Focus moves never edit.
    EXPECT_EQ(p[0]->Count("begin") + p[1]->Count("begin") + p[2]->Count("begin"), 0);
}

TEST_F(ListInput, FocusMessagesOnAnEmptyList)
{
    Open();
    for (int expected : {0, -1, 0, -1}) {
        m_list->SendMessage(ILM_FOCUSNEXT);
        EXPECT_EQ(m_list->m_nFocusRow, expected);
    }
    m_list->m_nFocusRow = 7;  // a row that is gone
    m_list->SendMessage(ILM_FOCUSPREV);
    EXPECT_EQ(m_list->m_nFocusRow, -1);
}

TEST_F(ListInput, TapBeginsAnEditOnTheTappedCell)
{
    std::vector<CProbeItem*> p = Probes(3);
    Open();
    TapCell(1, 1);
    EXPECT_EQ(m_list->m_nEditRow, 1);
    EXPECT_EQ(m_list->m_nFocusRow, 1);
    ASSERT_EQ(p[1]->Count("begin"), 1);
    EXPECT_EQ(p[1]->m_calls[0].row, 1);
    EXPECT_EQ(p[1]->m_calls[0].column, 1);
    EXPECT_EQ(p[1]->Count("focus"), 1);
    EXPECT_EQ(EditorCount(), 1);

    // A tap on another row's label ends the edit first, then begins there with column 0.
    TapCell(2, 0);
    EXPECT_EQ(p[1]->Count("end"), 1);
    EXPECT_EQ(p[1]->m_hEditor, (HWND)NULL);
    EXPECT_EQ(p[1]->Count("unfocus"), 1);  // the old focus is cleared by the tap
    EXPECT_EQ(m_list->m_nEditRow, 2);
    EXPECT_EQ(p[2]->m_calls.back().what, "focus");
    EXPECT_EQ(p[2]->m_calls[0].column, 0);
    EXPECT_EQ(EditorCount(), 1);
}

TEST_F(ListInput, ItemThatFinishesAtOnceLeavesNoEditedRow)
{
    CProbeItem* number = Root<CProbeItem>(u"Number:");
    number->m_bOpensEditor = false;  // like a number row: works inside Edit and answers FALSE
    CCheckItem* check = Root<CCheckItem>();
    Open();
    TapCell(0, 1);
    EXPECT_EQ(number->Count("begin"), 1);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    EXPECT_EQ(number->Count("focus"), 0);  // the list's focus row, but the item is not told
    EXPECT_EQ(number->m_nFlags & ITEMF_FOCUSED, 0u);

    TapCell(1, 1);
    EXPECT_TRUE(check->m_bChecked);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->m_nFocusRow, 1);
}

TEST_F(ListInput, TapsThatDoNotEdit)
{
    CProbeItem* enabled = Root<CProbeItem>(u"Enabled:");
    CProbeItem* disabled = Root<CProbeItem>(u"Disabled:", ITEMF_SEPARATOR | ITEMF_SHOWN);
    CProbeItem* menu = Root<CProbeItem>(u"Menu:", ITEMF_DEFAULT | ITEMF_LABELMENU);
    Open();
    const int beeps = Beeps("0x30");

    // Disabled row: the focus is cleared, then only a beep.
    m_list->SendMessage(ILM_FOCUSNEXT);
    TapCell(1, 1);
    EXPECT_EQ(disabled->Count("begin"), 0);
    EXPECT_EQ(Beeps("0x30"), beeps + 1);
    EXPECT_EQ(m_list->m_nFocusRow, -1);
    EXPECT_EQ(enabled->m_nFlags & ITEMF_FOCUSED, 0u);
    // Enter on the disabled row focused from the keyboard: the same beep, no edit.
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_list->SendMessage(ILM_FOCUSNEXT);
    KeyDown(VK_RETURN);
    EXPECT_EQ(disabled->Count("begin"), 0);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(Beeps("0x30"), beeps + 2);
    m_list->SendMessage(ILM_FOCUSPREV);
    m_list->SendMessage(ILM_FOCUSPREV);

    // Empty space below the rows: nothing, no beep.
    TapList(DpiScaleX(40), RowRect(2).bottom + DpiScaleY(30));
    EXPECT_EQ(Beeps("0x30"), beeps + 2);
    EXPECT_EQ(m_list->m_nEditRow, -1);

    // The label of an item-menu row opens the menu; its value cell begins editing.
    TapCell(2, 0);
    EXPECT_EQ(m_list->m_menus.size(), 1u);
    EXPECT_EQ(menu->Count("begin"), 0);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    TapCell(2, 1);
    EXPECT_EQ(m_list->m_menus.size(), 1u);
    EXPECT_EQ(menu->Count("begin"), 1);
    EXPECT_EQ(m_list->m_nEditRow, 2);
}

TEST_F(ListInput, TapsWithEditingDisabled)
{
    m_list->m_bEnableEdit = false;
    CProbeItem* a = Root<CProbeItem>(u"A:");
    Root<CProbeItem>(u"Disabled:", ITEMF_SHOWN);
    Open();
    const int beeps = Beeps("0x30");
    m_list->SendMessage(ILM_FOCUSNEXT);
    TapCell(0, 1);
    TapCell(1, 1);
    EXPECT_EQ(a->Count("begin"), 0);
    EXPECT_EQ(m_list->m_nFocusRow, -1);  // the tap still clears the focus
    EXPECT_EQ(Beeps("0x30"), beeps);
    // The divider can still be grabbed.
    const POINT pt = ToScreen(Col0(), CellCentre(0, 0).y);
    m_dev->Down(pt.x, pt.y);
    EXPECT_TRUE(m_list->m_bDragging);
    m_dev->Up(pt.x, pt.y);
    // Keys are not gated.
    KeyDown(VK_DOWN);
    KeyDown(VK_RETURN);
    EXPECT_EQ(a->Count("begin"), 1);
}

TEST_F(ListInput, EnterEditsTheFocusedRow)
{
    std::vector<CProbeItem*> p = Probes(3);
    CCheckItem* check = Root<CCheckItem>();
    Open();
    KeyDown(VK_RETURN);  // nothing focused: nothing happens
    EXPECT_EQ(m_list->m_nEditRow, -1);

    KeyDown(VK_DOWN);
    KeyDown(VK_DOWN);
    KeyDown(VK_RETURN);
    EXPECT_EQ(m_list->m_nEditRow, 1);
    ASSERT_EQ(p[1]->Count("begin"), 1);
    EXPECT_EQ(p[1]->m_calls.back().column, 1);
    EXPECT_EQ(p[1]->m_calls.back().what, "begin");  // Enter does not call SetFocused

    // Enter again ends this edit and nothing more; the next Enter begins anew on the focused row.
    KeyDown(VK_RETURN);
    EXPECT_EQ(p[1]->Count("end"), 1);
    EXPECT_EQ(p[1]->Count("begin"), 1);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(EditorCount(), 0);
    KeyDown(VK_RETURN);
    EXPECT_EQ(p[1]->Count("begin"), 2);
    EXPECT_EQ(m_list->m_nEditRow, 1);
    EXPECT_EQ(EditorCount(), 1);

    // On a check row Enter toggles and leaves no edited row.
    m_list->EndEdit();
    m_list->m_nFocusRow = 3;
    KeyDown(VK_RETURN);
    EXPECT_TRUE(check->m_bChecked);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->m_changed.size(), 1u);
}

TEST_F(ListInput, RefusingEditorKeepsEverythingAsItIs)
{
    std::vector<CProbeItem*> p = Probes(3);
    Open();
    TapCell(0, 1);
    ASSERT_EQ(m_list->m_nEditRow, 0);
    p[0]->m_bRefuseEnd = true;
    const int w0 = Col0();

    // A tap elsewhere, even in the grab zone, does nothing at all.
    TapCell(2, 1);
    const POINT grab = ToScreen(w0, CellCentre(1, 0).y);
    m_dev->Down(grab.x, grab.y);
    EXPECT_FALSE(m_list->m_bDragging);
    m_dev->Up(grab.x, grab.y);
    EXPECT_EQ(p[2]->Count("begin"), 0);
    EXPECT_EQ(m_list->m_nEditRow, 0);
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    EXPECT_EQ(Col0(), w0);

    // Enter on another focused row: the refusing editor stays the only editor.
    m_list->m_nFocusRow = 1;
    KeyDown(VK_RETURN);
    EXPECT_EQ(p[1]->Count("begin"), 0);
    EXPECT_EQ(m_list->m_nEditRow, 0);
    EXPECT_EQ(EditorCount(), 1);

    // Up/Down (press or release) do not move the focus; ILM_ENDEDIT does not end it.
    KeyDown(VK_DOWN);
    KeyUp(VK_DOWN);
    EXPECT_EQ(m_list->m_nFocusRow, 1);
    m_list->SendMessage(ILM_ENDEDIT);
    EXPECT_EQ(m_list->m_nEditRow, 0);

    // Once it accepts, the next tap proceeds normally.
    p[0]->m_bRefuseEnd = false;
    TapCell(2, 1);
    EXPECT_EQ(m_list->m_nEditRow, 2);
    EXPECT_EQ(p[2]->Count("begin"), 1);
    EXPECT_EQ(EditorCount(), 1);
}

// One press, one row: the press ends the open edit and moves the focus; its release does nothing.
TEST_F(ListInput, UpDownEndTheEditAndMoveTheFocusOneRow)
{
    std::vector<CProbeItem*> p = Probes(3);
    Open();
    TapCell(1, 1);
    ASSERT_EQ(m_list->m_nEditRow, 1);
    KeyDown(VK_DOWN);
    EXPECT_EQ(p[1]->Count("end"), 1);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->m_nFocusRow, 2);
    KeyUp(VK_DOWN);
    EXPECT_EQ(m_list->m_nFocusRow, 2);
    // Without an open edit the release does nothing either.
    KeyUp(VK_UP);
    EXPECT_EQ(m_list->m_nFocusRow, 2);

    TapCell(1, 1);
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    EXPECT_EQ(p[1]->Count("end"), 2);
    EXPECT_EQ(m_list->m_nFocusRow, 0);
}

TEST_F(ListInput, EditorNotificationsGoToTheEditedItem)
{
    std::vector<CProbeItem*> p = Probes(2);
    Open();
    // No edit: nothing reaches an item.
    m_list->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ITEMEDITOR, 5), 0);
    EXPECT_EQ(p[0]->Count("notify") + p[1]->Count("notify"), 0);

    TapCell(1, 1);
    m_list->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ITEMEDITOR, 0x300), (LPARAM)p[1]->m_hEditor);
    ASSERT_EQ(p[1]->Count("notify"), 1);
    EXPECT_EQ(p[1]->m_calls.back().row, 1);
    EXPECT_EQ(p[1]->m_calls.back().code, 0x300u);
    // Another control id is not the editor's.
    m_list->SendMessage(WM_COMMAND, MAKEWPARAM(1202, 0x300), 0);
    EXPECT_EQ(p[1]->Count("notify"), 1);
}

TEST_F(ListInput, CommandRoutingDuringAnEditAsksOnlyTheItem)
{
    std::vector<CProbeItem*> p = Probes(2);
    Open();
    EXPECT_TRUE(m_list->OnCmdMsg(CTestList::kOwnCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_list->m_nOwnCommands, 1);

    TapCell(0, 1);
    ASSERT_EQ(m_list->m_nEditRow, 0);
    // The item does not handle it, and its FALSE is the answer; the list's own map is not asked.
    EXPECT_FALSE(m_list->OnCmdMsg(CTestList::kOwnCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(m_list->OnCmdMsg(CTestList::kOwnCommand, (int)CN_UPDATE_COMMAND_UI, nullptr, nullptr));
    EXPECT_EQ(m_list->m_nOwnCommands, 1);
    ASSERT_EQ(p[0]->Count("cmd"), 2);
    EXPECT_EQ(p[0]->m_calls.back().code, CTestList::kOwnCommand);
    EXPECT_EQ(p[0]->m_calls.back().column, (int)CN_UPDATE_COMMAND_UI);

    m_list->EndEdit();
    EXPECT_TRUE(m_list->OnCmdMsg(CTestList::kOwnCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_list->m_nOwnCommands, 2);
}

TEST_F(ListInput, OnlyARestoredSizeRefitsTheValueColumn)
{
    std::vector<CProbeItem*> p = Probes(2);
    Open();
    TapCell(0, 1);
    p[0]->Clear();
    const int w0 = Col0(), w1 = Col1();
    for (UINT type : {(UINT)SIZE_MINIMIZED, (UINT)SIZE_MAXIMIZED}) {
        m_list->SendMessage(WM_SIZE, type, MAKELPARAM(DpiScaleX(200), DpiScaleY(200)));
        EXPECT_EQ(Col0(), w0);
        EXPECT_EQ(Col1(), w1);
        EXPECT_EQ(p[0]->Count("move"), 0);
    }
    m_list->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(DpiScaleX(200), DpiScaleY(200)));
    EXPECT_EQ(Col1(), DpiScaleX(200) - w0 - ScrollBar());
    ASSERT_EQ(p[0]->Count("move"), 1);
    RECT cell;
    ASSERT_TRUE(m_list->GetCellRect(0, 1, &cell));
    EXPECT_EQ(p[0]->m_calls.back().rect.left, cell.left);
    EXPECT_EQ(p[0]->m_calls.back().rect.top, cell.top);
}

TEST_F(ListInput, ResizingTheDialogResizesTheListAndMovesTheEditor)
{
    std::vector<CProbeItem*> p = Probes(2);
    Open();
    TapCell(1, 1);
    p[1]->Clear();
    m_dlg->MoveWindow(0, DpiScaleY(26), DpiScaleX(200), DpiScaleY(200), TRUE);
    m_dev->Pump();
    RECT dlgClient;
    m_dlg->GetClientRect(&dlgClient);
    EXPECT_EQ(ClientWidth(), dlgClient.right);
    EXPECT_EQ(Col1(), dlgClient.right - Col0() - ScrollBar());
    ASSERT_GE(p[1]->Count("move"), 1);
    RECT editor;
    GetWindowRect(p[1]->m_hEditor, &editor);
    RECT cell;
    ASSERT_TRUE(m_list->GetCellRect(1, 1, &cell));
    POINT tl = ToScreen(cell.left, cell.top);
    EXPECT_EQ(editor.left, tl.x);
    EXPECT_EQ(editor.top, tl.y);
}

TEST_F(ListInput, ScrollingMovesTheEditorWithItsRow)
{
    std::vector<CProbeItem*> p = Probes(40);
    Open();
    TapCell(2, 1);
    ASSERT_EQ(m_list->m_nEditRow, 2);
    p[2]->Clear();
    m_list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    m_dev->Pump();
    EXPECT_EQ(m_list->GetTopIndex(), 1);
    ASSERT_EQ(p[2]->Count("move"), 1);
    RECT cell;
    ASSERT_TRUE(m_list->GetCellRect(2, 1, &cell));
    EXPECT_EQ(p[2]->m_calls.back().rect.top, cell.top);
    EXPECT_EQ(cell.top, RowRect(2).top);

    // ILM_REPOSITIONEDITOR with wParam set scrolls the edited row back into view first.
    for (int i = 0; i < 10; ++i)
        m_list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    ASSERT_GT(m_list->GetTopIndex(), 2);
    m_list->SendMessage(ILM_REPOSITIONEDITOR, 1, 0);
    EXPECT_LE(m_list->GetTopIndex(), 2);
    ASSERT_TRUE(m_list->GetCellRect(2, 1, &cell));
    EXPECT_EQ(p[2]->m_calls.back().rect.top, cell.top);
    EXPECT_GE(cell.top, 0);
}

TEST_F(ListInput, DestroyingTheListEndsTheEdit)
{
    std::vector<CProbeItem*> p = Probes(2);
    Open();
    TapCell(1, 1);
    ASSERT_NE(p[1]->m_hEditor, (HWND)NULL);
    p[1]->m_bRefuseEnd = true;  // the answer is ignored
    Close();
    EXPECT_EQ(p[1]->Count("end"), 1);
    EXPECT_EQ(p[1]->m_calls.back().row, 1);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->GetSafeHwnd(), (HWND)NULL);
}
