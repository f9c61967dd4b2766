// The form dialog with a list of captions and check rows, driven like a user would: the dump, taps,
// keys, a divider drag and screenshots.
#include <gtest/gtest.h>

#include <string>

#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "tests/items/ItemTestSupport.h"

using namespace qvtest;

namespace {

// Fixture for a form of two captions with five check rows beneath them. A test calls Build() once,
// then drives the device and checks the result through the item pointers, the list's state and the
// text of the dump.
class FormDialog : public FormTest {
protected:
    // With both captions expanded the rows are 0 Options, 1 Alpha, 2 Beta, 3 Gamma, 4 More, 5
    // Delta, 6 Epsilon; the tests address cells by these numbers.
    void Build()
    {
        m_options = RootLabelled<CCaptionItem>(u"Options");
        m_alpha = Check(m_options, u"Alpha:", ITEMF_DEFAULT);
        m_beta = Check(m_options, u"Beta:", ITEMF_DEFAULT);
        // Starts checked so that one tap or Enter has to clear it, while Alpha covers the opposite
        // direction.
        m_beta->m_bChecked = TRUE;
        // These flags make a row that is shown but disabled, so a tap on it must only beep.
        m_gamma = Check(m_options, u"Gamma:", ITEMF_SEPARATOR | ITEMF_SHOWN);
        m_more = RootLabelled<CCaptionItem>(u"More");
        m_delta = Check(m_more, u"Delta:", ITEMF_DEFAULT);
        m_epsilon = Check(m_more, u"Epsilon:", ITEMF_DEFAULT | ITEMF_REQUIRED);
        // Must come last: the list inserts its roots when it is initialised, so the tree has to be
        // complete by then.
        Open();
    }
    CCheckItem* Check(CCaptionItem* cap, LPCTSTR label, UINT flags)
    {
        // Make, not Root: the check belongs under its caption and must not also be listed as a
        // root row. The fixture owns it, and the caption gets a plain pointer.
        CCheckItem* c = Make<CCheckItem>();
        c->m_strLabel = label;
        c->m_nFlags = flags;
        cap->m_children.push_back(c);
        return c;
    }
    bool DumpHas(const std::string& text) const { return m_dev->Dump().find(text) != std::string::npos; }
    std::string Shot(const std::string& name) const
    {
        // The DPI in the name keeps runs at different scales from overwriting each other's
        // pictures.
        return std::string(QV_TEST_OUTPUT_DIR) + "/" + name + "-" + std::to_string(TestDpi()) + ".png";
    }

    CCaptionItem *m_options = nullptr, *m_more = nullptr;
    CCheckItem *m_alpha = nullptr, *m_beta = nullptr, *m_gamma = nullptr, *m_delta = nullptr,
               *m_epsilon = nullptr;
};

} // namespace

TEST_F(FormDialog, OpensFullScreenWithTheListFillingIt)
{
    Build();
    RECT dlg;
    m_dlg->GetWindowRect(&dlg);
    EXPECT_EQ(dlg.left, 0);
    EXPECT_EQ(dlg.top, DpiScaleY(26));
    EXPECT_EQ(dlg.right, m_dev->Width());
    EXPECT_EQ(dlg.bottom, m_dev->Height() - DpiScaleY(26));
    RECT client, list;
    m_dlg->GetClientRect(&client);
    m_list->GetWindowRect(&list);
    EXPECT_EQ(list.left, dlg.left);
    EXPECT_EQ(list.right - list.left, client.right);
    EXPECT_EQ(list.bottom - list.top, client.bottom);
    EXPECT_EQ(m_list->GetDlgCtrlID(), 1000);

    // The value column gets what the label column and the scroll bar's room leave: at 96 DPI, 80
    // and 147.
    const std::string cols = "cols=" + std::to_string(DpiScaleX(80)) + "," +
                             std::to_string(client.right - DpiScaleX(80) - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_TRUE(DumpHas("listview id=1000 rect=0,0," + std::to_string(client.right) + "," +
                        std::to_string(client.bottom) + " rows=7 top=0 " + cols))
        << m_dev->Dump();
    const char* rows[] = {"row 0 \"Options\" \"\"", "row 1 \"Alpha:\" \"\"", "row 2 \"Beta:\" \"\"",
                          "row 3 \"Gamma:\" \"\"", "row 4 \"More\" \"\"",   "row 5 \"Delta:\" \"\"",
                          "row 6 \"Epsilon:\" \"\""};
    for (const char* r : rows)
        EXPECT_TRUE(DumpHas(r)) << r;
    EXPECT_TRUE(GdiAtBaseline());
    m_dev->Key(VK_DOWN);  // the first caption takes the focus frame
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    EXPECT_TRUE(m_dev->Screenshot(Shot("form-test")));
}

TEST_F(FormDialog, TapsFoldCaptionsAndToggleChecks)
{
    Build();
    TapCell(1, 1);
    EXPECT_TRUE(m_alpha->m_bChecked);
    TapCell(2, 1);
    EXPECT_FALSE(m_beta->m_bChecked);
    // The dump's beeps add up over the run, so the check is against a count taken just before the
    // tap.
    const int beeps = Beeps("0x30");
    TapCell(3, 1);  // disabled: only the beep
    EXPECT_FALSE(m_gamma->m_bChecked);
    EXPECT_EQ(Beeps("0x30"), beeps + 1);

    // Folding Options hides its three checks, 7 - 3 = 4 rows, and moves More from row 4 to row 1,
    // where the next tap goes. The space after the number stops "rows=4" from matching 40.
    TapCell(0, 0);
    EXPECT_TRUE(DumpHas("rows=4 "));
    EXPECT_TRUE(DumpHas("row 1 \"More\" \"\""));
    TapCell(1, 0);
    EXPECT_TRUE(DumpHas("rows=2 "));
    // Only Options unfolds: 2 + 3 = 5 rows, with More still folded at row 4.
    TapCell(0, 0);
    EXPECT_TRUE(DumpHas("rows=5 "));
    EXPECT_TRUE(DumpHas("row 3 \"Gamma:\" \"\""));
    EXPECT_TRUE(DumpHas("row 4 \"More\" \"\""));
    // The values survived the folding.
    EXPECT_TRUE(m_alpha->m_bChecked);
    EXPECT_FALSE(m_beta->m_bChecked);
    EXPECT_TRUE(GdiAtBaseline());
}

TEST_F(FormDialog, KeysMoveTheFocusFrameAndDragMovesTheDivider)
{
    Build();
    ASSERT_EQ(::GetFocus(), m_list->m_hWnd);
    m_dev->Key(VK_DOWN);
    m_dev->Key(VK_DOWN);
    EXPECT_EQ(m_list->m_nFocusRow, 1);
    EXPECT_NE(m_alpha->m_nFlags & ITEMF_FOCUSED, 0u);
    const RECT cell = [&] {
        RECT rc;
        m_list->GetCellRect(1, 1, &rc);
        return rc;
    }();
    // The right edge of a RECT is exclusive, so the cell's last pixel column is right - 1.
    EXPECT_EQ(ListPixel(cell.right - 1, cell.top), Rgb(0, 0, 192));  // the frame's first dash
    m_dev->Key(VK_UP);
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    m_dev->Key(VK_RETURN);  // Enter folds the focused caption
    EXPECT_FALSE(m_options->m_bExpanded);
    m_dev->Key(VK_RETURN);
    EXPECT_TRUE(m_options->m_bExpanded);
    // From row 0, two presses reach row 2, Beta, which Build() left checked.
    m_dev->Key(VK_DOWN);
    m_dev->Key(VK_DOWN);
    m_dev->Key(VK_RETURN);  // and toggles the focused check
    EXPECT_FALSE(m_beta->m_bChecked);

    const int y = CellCentre(4, 0).y;
    // The press lands exactly on the column boundary, inside the grab zone, so it starts a drag
    // instead of tapping the More caption. At 96 DPI the release at 110 leaves 117 for the value
    // column.
    const POINT a = ToScreen(DpiScaleX(80), y), b = ToScreen(DpiScaleX(110), y);
    m_dev->Down(a.x, a.y);
    m_dev->Move(b.x, b.y);
    m_dev->Up(b.x, b.y);
    const std::string cols = "cols=" + std::to_string(DpiScaleX(110)) + "," +
                             std::to_string(ClientWidth() - DpiScaleX(110) - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_TRUE(DumpHas(cols)) << m_dev->Dump();
    EXPECT_TRUE(GdiAtBaseline());
    EXPECT_TRUE(m_dev->Screenshot(Shot("form-test-moved")));
}
