// Caption rows folding and unfolding their groups, check rows toggling.
#include <gtest/gtest.h>

#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "tests/items/ItemTestSupport.h"

using namespace qvtest;

namespace {

// Exercises caption and check rows through taps, keys and direct calls, and compares the list's
// rows by item pointer. A caption owns the order of its group through m_children: unfolding lists
// the shown children directly below it and folding takes them out of the list, while the items
// themselves live on. Children therefore have to be in m_children before the form is opened or the
// caption is inserted. Neither kind of row opens an editor, so m_nEditRow stays at -1 after a
// toggle.
class RowKinds : public FormTest {
protected:
    // Only the caption becomes a root item. The children are merely attached to it and reach the
    // list through the caption.
    CCaptionItem* Caption(LPCTSTR label, std::vector<CListItem*> children)
    {
        CCaptionItem* cap = RootLabelled<CCaptionItem>(label);
        for (CListItem* c : children)
            cap->m_children.push_back(c);
        return cap;
    }
    std::vector<CListItem*> Rows()
    {
        std::vector<CListItem*> v;
        for (int r = 0; r < m_list->GetItemCount(); ++r)
            v.push_back(m_list->GetItem(r));
        return v;
    }
};

} // namespace

TEST_F(RowKinds, CaptionFoldsAndUnfoldsItsShownChildren)
{
    CProbeItem* last = Make<CProbeItem>(u"Last name:");
    CProbeItem* first = Make<CProbeItem>(u"First name:");
    // With these flags the child stays in m_children but gets no row, neither when the form opens
    // nor after unfolding.
    CProbeItem* hidden = Make<CProbeItem>(u"Hidden:", ITEMF_SEPARATOR | ITEMF_ENABLED);
    CCheckItem* check = Make<CCheckItem>();
    CProbeItem* number = Make<CProbeItem>(u"Number:");
    CCaptionItem* user = Caption(u"User", {last, first, hidden, check});
    CCaptionItem* data = Caption(u"Data", {number});
    Open();

    const std::vector<CListItem*> expanded = {user, last, first, check, data, number};
    EXPECT_EQ(Rows(), expanded);
    EXPECT_EQ(m_list->FindRow(hidden), -1);

    TapCell(0, 0);
    EXPECT_FALSE(user->m_bExpanded);
    // Folding removes the three listed children, so six rows become three and Data moves from row
    // 4 to row 1.
    EXPECT_EQ(Rows(), (std::vector<CListItem*>{user, data, number}));
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->m_nFocusRow, 0);
    EXPECT_NE(user->m_nFlags & ITEMF_FOCUSED, 0u);  // Edit answered TRUE: the caption is told
    EXPECT_EQ(m_list->FindRow(last), -1);

    // The tap goes to the other column this time: both cells of a caption toggle it.
    TapCell(0, 1);
    EXPECT_TRUE(user->m_bExpanded);
    EXPECT_EQ(Rows(), expanded);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(m_list->FindRow(hidden), -1);
    EXPECT_TRUE(GdiAtBaseline());
}

TEST_F(RowKinds, CaptionGlyphFollowsTheState)
{
    CProbeItem* child = Make<CProbeItem>(u"Child:");
    Caption(u"Group", {child});
    CCaptionItem* empty = Caption(u"Empty", {});
    Open();
    const RECT rc = RowRect(2);  // rows: Group, Child:, Empty
    const int x0 = rc.left + DpiScaleX(4);
    const int y0 = rc.top + (rc.bottom - rc.top - DpiScaleY(9)) / 2 + DpiScaleY(1);
    // This point lies on the part of the glyph that is painted only while the caption is folded.
    // At 96 DPI with an 18 pixel row, y0 is (18 - 9) / 2 + 1 = 5 below the row's top, so the point
    // is 8 right and 8 down from the row's corner.
    const int barX = x0 + DpiScaleX(4), barY = y0 + DpiScaleY(3);
    EXPECT_EQ(ListPixel(barX, barY), Rgb(255, 255, 255));
    // A caption without children toggles only its glyph.
    TapCell(2, 0);
    EXPECT_EQ(m_list->GetItemCount(), 3);
    EXPECT_FALSE(empty->m_bExpanded);
    // The repaint has to be processed before the pixel is read, or the old glyph would still be
    // there.
    m_dev->Pump();
    EXPECT_EQ(ListPixel(barX, barY), Rgb(0, 0, 0));
    TapCell(2, 0);
    m_dev->Pump();
    EXPECT_EQ(ListPixel(barX, barY), Rgb(255, 255, 255));
    EXPECT_TRUE(GdiAtBaseline());
}

TEST_F(RowKinds, InsertingACaptionListsItsChildrenBelowIt)
{
    Open();
    CProbeItem* a = Make<CProbeItem>(u"A:");
    CProbeItem* b = Make<CProbeItem>(u"B:");
    CProbeItem* hidden = Make<CProbeItem>(u"H:", ITEMF_ENABLED);
    CCaptionItem* cap = Make<CCaptionItem>();
    cap->m_children = {a, hidden, b};
    // Insert answers the caption's own row, not the last row it added. Three rows now exist, so
    // the next append answers 3.
    EXPECT_EQ(cap->Insert(m_list.get(), -1), 0);
    EXPECT_EQ(Rows(), (std::vector<CListItem*>{cap, a, b}));

    // A collapsed caption lists only itself, and remembers its state while unlisted.
    CCaptionItem* closed = Make<CCaptionItem>();
    closed->m_bExpanded = FALSE;
    closed->m_children = {Make<CProbeItem>(u"C:")};
    EXPECT_EQ(closed->Insert(m_list.get(), -1), 3);
    EXPECT_EQ(m_list->GetItemCount(), 4);
    EXPECT_FALSE(closed->m_bExpanded);
}

TEST_F(RowKinds, EnterOnAFocusedCaptionToggles)
{
    CProbeItem* child = Make<CProbeItem>(u"Child:");
    CCaptionItem* cap = Caption(u"Group", {child});
    Open();
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_list->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_FALSE(cap->m_bExpanded);
    EXPECT_EQ(m_list->GetItemCount(), 1);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    // Focus stays on the caption across the fold, so a second Enter unfolds it without moving the
    // focus again.
    m_list->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_TRUE(cap->m_bExpanded);
    EXPECT_EQ(m_list->GetItemCount(), 2);
}

TEST_F(RowKinds, CheckTogglesOnEveryTapAndTellsTheList)
{
    CCheckItem* check = RootLabelled<CCheckItem>(u"Check:");
    Open();
    TapCell(0, 1);
    EXPECT_TRUE(check->m_bChecked);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    TapCell(0, 0);  // the label toggles as well
    EXPECT_FALSE(check->m_bChecked);
    // The size is asserted before indexing, and it shows that each tap reported exactly one
    // change.
    ASSERT_EQ(m_list->m_changed.size(), 2u);
    EXPECT_EQ(m_list->m_changed[0], check);
    EXPECT_EQ(m_list->m_changed[1], check);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(EditorCount(), 0);
    // A call with begin FALSE toggles too: every call does.
    EXPECT_FALSE(check->Edit(m_list.get(), FALSE, 0, 1));
    EXPECT_TRUE(check->m_bChecked);
}
