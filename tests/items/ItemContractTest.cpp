// The item contract of the base item and of the check and caption kinds, without a list window.
#include <gtest/gtest.h>

#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "tests/items/ItemTestSupport.h"

using namespace qvtest;

namespace {

// Calls the item methods directly and compares answers, flags and labels, which pins down what the
// list may rely on from an item. Request builds the display query the list would pass to GetText.
// The other calls get a null list pointer, so these paths have to work without a list or a window.
// Captions are tested with probe items as children, whose validity can be switched at will.
NMLVDISPINFOW Request(int subItem)
{
    NMLVDISPINFOW info = {};
    info.item.mask = LVIF_TEXT;
    info.item.iSubItem = subItem;
    return info;
}

} // namespace

TEST(ItemContract, NewItemHasEmptyLabelAndDefaultFlags)
{
    CListItem item;
    EXPECT_TRUE(item.m_strLabel.IsEmpty());
    // The literal pins the numeric value, so renumbering the flags fails here even when the names
    // still agree.
    EXPECT_EQ(item.m_nFlags, 0x07u);
    EXPECT_EQ((UINT)ITEMF_DEFAULT, (UINT)(ITEMF_SEPARATOR | ITEMF_SHOWN | ITEMF_ENABLED));
}

TEST(ItemContract, BaseTextIsTheLabelForColumnZeroOnly)
{
    CListItem item;
    item.m_strLabel = u"Label:";
    CCheckItem check;  // check and caption keep the base text
    check.m_strLabel = u"Check:";
    CCaptionItem caption;
    caption.m_strLabel = u"Group";
    CListItem* items[] = {&item, &check, &caption};
    for (CListItem* p : items) {
        // Column 2 lies beyond the label and value columns and has to give empty text too.
        const NMLVDISPINFOW r0 = Request(0), r1 = Request(1), r2 = Request(2);
        EXPECT_EQ(std::u16string(p->GetText(&r0)), std::u16string(p->m_strLabel));
        EXPECT_EQ(std::u16string(p->GetText(&r1)), u"");
        EXPECT_EQ(std::u16string(p->GetText(&r2)), u"");
        EXPECT_EQ(std::u16string(p->GetText(nullptr)), u"");
    }
}

TEST(ItemContract, FocusAndMenuFlagsTouchOnlyTheirBit)
{
    CListItem item;
    // Two unrelated flags are set as well, so a method that overwrites the whole word instead of
    // one bit is noticed.
    item.m_nFlags = ITEMF_DEFAULT | ITEMF_REQUIRED | ITEMF_LABELMENU;
    const UINT before = item.m_nFlags;
    EXPECT_TRUE(item.SetFocused(nullptr, TRUE, 0));
    EXPECT_EQ(item.m_nFlags, before | ITEMF_FOCUSED);
    EXPECT_TRUE(item.SetFocused(nullptr, FALSE, 0));
    EXPECT_EQ(item.m_nFlags, before);
    item.SetMenuOpen(TRUE);
    EXPECT_EQ(item.m_nFlags, before | ITEMF_MENUOPEN);
    item.SetMenuOpen(FALSE);
    EXPECT_EQ(item.m_nFlags, before);
}

TEST(ItemContract, BaseOperationsDoNothing)
{
    CListItem item;
    item.m_strLabel = u"Read only:";
    // The base item refuses both begin and end, so it never becomes the edited row.
    EXPECT_FALSE(item.Edit(nullptr, TRUE, 0, 1));
    EXPECT_FALSE(item.Edit(nullptr, FALSE, 0, 1));
    EXPECT_TRUE(item.IsValid());
    EXPECT_FALSE(item.OnEditorNotify(nullptr, 0, 1));
    EXPECT_FALSE(item.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    RECT rc = {0, 0, 10, 10};
    EXPECT_FALSE(item.MoveEditor(&rc));
    item.UpdateValue();
    EXPECT_EQ(item.m_nFlags, (UINT)ITEMF_DEFAULT);
    EXPECT_EQ(std::u16string(item.m_strLabel), u"Read only:");
}

TEST(ItemContract, CheckIsAlwaysValidAndStartsClear)
{
    CCheckItem check;
    EXPECT_FALSE(check.m_bChecked);
    // Required does not mean ticked: a clear check is a complete value.
    check.m_nFlags |= ITEMF_REQUIRED;
    EXPECT_TRUE(check.IsValid());
}

TEST(ItemContract, CaptionIsValidWhenEveryChildIs)
{
    CCaptionItem caption;
    EXPECT_TRUE(caption.m_bExpanded);
    EXPECT_GE(caption.m_children.capacity(), 16u);
    EXPECT_TRUE(caption.IsValid());  // no children

    // The children are destroyed before the caption, which was declared first, so its destructor
    // must not touch the pointers left in m_children.
    CProbeItem a, hidden, b;
    hidden.m_nFlags &= ~ITEMF_SHOWN;
    caption.m_children = {&a, &hidden, &b};
    EXPECT_TRUE(caption.IsValid());

    // An invalid child makes the caption invalid, shown or not, expanded or not.
    hidden.m_bValid = FALSE;
    EXPECT_FALSE(caption.IsValid());
    caption.m_bExpanded = FALSE;
    EXPECT_FALSE(caption.IsValid());
    // Now only the last child is invalid, so the caption must not stop at the first valid one.
    hidden.m_bValid = TRUE;
    b.m_bValid = FALSE;
    EXPECT_FALSE(caption.IsValid());
}

TEST(ItemContract, CaptionEndOfEditChangesNothing)
{
    CCaptionItem caption;
    // Unlike the base item, a caption accepts the end of an edit, and it must not fold on it;
    // folding belongs to the begin call.
    EXPECT_TRUE(caption.Edit(nullptr, FALSE, 0, 1));
    EXPECT_TRUE(caption.m_bExpanded);
}
