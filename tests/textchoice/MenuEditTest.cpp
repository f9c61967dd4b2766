// The text editor's tap-and-hold menu and the four edit commands: which entries are grayed, what
// each entry does, and the commands and accelerators reaching the editor only while a row is edited.
#include <gtest/gtest.h>

#include "items/MenuEdit.h"
#include "win/host.h"
#include "win/probe.h"
#include "tests/textchoice/TextChoiceTestSupport.h"

using namespace qvtest;

namespace {

// How the editor stands before the hold or the command.
enum class Before {
    WholeSelected,  // just opened on "Smith": everything selected, nothing to undo
    Caret,          // just opened, caret at the end: no selection
    Typed,          // "J" typed over the selection: undo possible, caret after it
    TypedSelected,  // "J" typed, then everything selected again
};

class MenuEdit : public TextChoiceTest {
protected:
    void SetUp() override
    {
        TextChoiceTest::SetUp();
        m_item = Text(u"Name:", ITEMF_DEFAULT, u"Smith");
        Text(u"Other:");
        m_choice = Choice(u"Choice:", ITEMF_DEFAULT, {u"Apples", u"Oranges"}, 0);
    }

    void OpenEditor(Before before, LPCWSTR clipboard)
    {
        SetClipboard(clipboard);
        TapCell(0, 1);
        ASSERT_NE(Editor(), (HWND)NULL);
        switch (before) {
        case Before::WholeSelected:
            break;
        case Before::Caret:
            SendMessageW(Editor(), EM_SETSEL, 5, 5);
            break;
        case Before::Typed:
            m_dev->Type(u"J");
            break;
        case Before::TypedSelected:
            m_dev->Type(u"J");
            SendMessageW(Editor(), EM_SETSEL, 0, -1);
            break;
        }
    }
    // A point inside the editor, left of its text's end.
    POINT InEditor() const
    {
        const RECT rc = EditorRect();
        return {rc.left + 3, (rc.top + rc.bottom) / 2};
    }
    UINT MenuState(UINT id) const { return GetMenuState(m_item->m_edit.m_menu.m_hMenu, id, MF_BYCOMMAND); }

    CTextItem* m_item = nullptr;
    CChoiceItem* m_choice = nullptr;
};

} // namespace

TEST_F(MenuEdit, MenuHoldsTheFourEntriesAndASeparator)
{
    CMenuEdit edit;
    HMENU h = edit.m_menu.m_hMenu;
    ASSERT_NE(h, (HMENU)NULL);
    ASSERT_EQ(GetMenuItemCount(h), 5);
    const UINT ids[] = {ID_EDIT_UNDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE};
    const char16_t* texts[] = {u"&Undo", u"", u"Cu&t", u"&Copy", u"&Paste"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        WCHAR buf[32] = {};
        GetMenuStringW(h, i, buf, 32, MF_BYPOSITION);
        EXPECT_EQ(std::u16string(buf), texts[i]);
        if (ids[i] == 0)
            EXPECT_NE(GetMenuState(h, i, MF_BYPOSITION) & MF_SEPARATOR, 0u);
        else
            EXPECT_EQ(GetMenuItemID(h, i), ids[i]);
    }
    EXPECT_EQ(ID_EDIT_UNDO, 57643);
    EXPECT_EQ(ID_EDIT_CUT, 57635);
    EXPECT_EQ(ID_EDIT_COPY, 57634);
    EXPECT_EQ(ID_EDIT_PASTE, 57637);
}

TEST_F(MenuEdit, HoldShowsTheEntriesEnabledByTheEditState)
{
    struct Case {
        const char* name;
        Before before;
        LPCWSTR clipboard;
        const char* grayed;  // the dump's grayed= list, in menu order
    };
    const Case cases[] = {
        {"whole value selected, clipboard empty", Before::WholeSelected, nullptr, "57643,57637"},
        {"no selection, text on the clipboard", Before::Caret, u"Jones", "57643,57635,57634"},
        {"after typing, no selection", Before::Typed, u"Jones", "57635,57634"},
        {"after typing, all selected, clipboard empty", Before::TypedSelected, nullptr, "57637"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEditor(c.before, c.clipboard);
        const std::u16string text = EditorText();
        const auto sel = EditorSel();
        std::string menu;
        Hold(InEditor(), [&] {
            menu = DumpLine("menu");
            DismissMenu();
        });
        EXPECT_EQ(menu, std::string("menu \"&Undo\" - \"Cu&t\" \"&Copy\" \"&Paste\" grayed=") + c.grayed);
        // Dismissed: nothing changed, the hold did not move the caret, the editor is still open.
        EXPECT_EQ(DumpLine("menu"), "");
        EXPECT_EQ(EditorText(), text);
        EXPECT_EQ(EditorSel(), sel);
        ASSERT_TRUE(m_list->EndEdit());
        m_item->m_strValue = u"Smith";
    }
}

TEST_F(MenuEdit, EachEntryDoesItsEdit)
{
    struct Case {
        const char* name;
        Before before;
        LPCWSTR clipboardBefore;
        const char16_t* entry;
        const char16_t* text;       // the editor's text afterwards
        const char16_t* clipboard;  // the clipboard afterwards
    };
    const Case cases[] = {
        {"cut", Before::WholeSelected, u"Jones", u"Cut", u"", u"Smith"},
        {"copy", Before::WholeSelected, u"Jones", u"Copy", u"Smith", u"Smith"},
        {"paste over the selection", Before::WholeSelected, u"Jones", u"Paste", u"Jones", u"Jones"},
        {"paste at the caret", Before::Caret, u"Jones", u"Paste", u"SmithJones", u"Jones"},
        // Line breaks and tabs of the clipboard text become spaces: all of it is pasted on the line.
        {"paste of lines and tabs", Before::WholeSelected, u"Anna\r\nMaria\tJones\nSmith\r", u"Paste",
         u"Anna Maria Jones Smith ", u"Anna\r\nMaria\tJones\nSmith\r"},
        {"undo the typing", Before::Typed, u"Jones", u"Undo", u"Smith", u"Jones"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEditor(c.before, c.clipboardBefore);
        Hold(InEditor(), [&] { TapMenuEntry(c.entry); });
        EXPECT_EQ(EditorText(), c.text);
        EXPECT_EQ(ClipboardText(), c.clipboard);
        EXPECT_EQ(std::u16string(m_item->m_strValue), u"Smith");  // still only in the editor
        TapCell(1, 0);  // ends the edit on another row
        EXPECT_EQ(std::u16string(m_item->m_strValue), c.text);
        ASSERT_TRUE(m_list->EndEdit());
        m_item->m_strValue = u"Smith";
    }
}

TEST_F(MenuEdit, ShortTapIsNoGestureAndPlacesTheCaret)
{
    Open();
    OpenEditor(Before::WholeSelected, u"Jones");
    const POINT pt = ToScreen(EditorRect().left + 1, InEditor().y);
    // Down, 100 ms, up: too short for a hold. No action is queued after the release, so a menu
    // waiting for input here would stop the test.
    m_dev->OnIdle([this] { m_dev->Advance(100); });
    m_dev->OnIdle([pt] { plat::win::InjectStylusUp(pt.x, pt.y); });
    m_dev->Down(pt.x, pt.y);
    EXPECT_EQ(DumpLine("menu"), "");
    EXPECT_EQ(EditorSel(), std::make_pair(0, 0));
    EXPECT_EQ(EditorText(), u"Smith");
    EXPECT_EQ(GetFocus(), Editor());
}

TEST_F(MenuEdit, HoldWithoutAMenuDoesNothing)
{
    Open();
    OpenEditor(Before::WholeSelected, u"Jones");
    m_item->m_edit.m_menu.DestroyMenu();
    const POINT pt = ToScreen(InEditor().x, InEditor().y);
    m_dev->OnIdle([this] { m_dev->Advance(1000); });
    m_dev->Down(pt.x, pt.y);
    m_dev->Up(pt.x, pt.y);
    EXPECT_EQ(DumpLine("menu"), "");
    EXPECT_EQ(EditorText(), u"Smith");
    EXPECT_EQ(EditorSel(), std::make_pair(0, 5));
}

TEST_F(MenuEdit, EditCommandsAndAcceleratorsReachTheEditorOnlyWhileARowIsEdited)
{
    struct Case {
        const char* name;
        UINT id;
        UINT vk;
        Before before;
        const char16_t* text;
        const char16_t* clipboard;
    };
    const Case cases[] = {
        {"undo", ID_EDIT_UNDO, 'Z', Before::Typed, u"Smith", u"Jones"},
        {"cut", ID_EDIT_CUT, 'X', Before::WholeSelected, u"", u"Smith"},
        {"copy", ID_EDIT_COPY, 'C', Before::WholeSelected, u"Smith", u"Smith"},
        {"paste", ID_EDIT_PASTE, 'V', Before::WholeSelected, u"Jones", u"Jones"},
    };
    Open();
    for (const Case& c : cases) {
        for (bool accelerator : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (accelerator ? " by accelerator" : " routed"));
            OpenEditor(c.before, u"Jones");
            EXPECT_EQ(ListUpdate(c.id), 1);
            if (accelerator)
                Accelerator(c.vk);
            else
                EXPECT_TRUE(ListCommand(c.id));
            EXPECT_EQ(EditorText(), c.text);
            EXPECT_EQ(ClipboardText(), c.clipboard);
            ASSERT_TRUE(m_list->EndEdit());
            EXPECT_EQ(std::u16string(m_item->m_strValue), c.text);
            m_item->m_strValue = u"Smith";

            // No row edited: the list's routing does not know the command, nothing changes.
            SetClipboard(u"Jones");
            EXPECT_EQ(ListUpdate(c.id), -1);
            EXPECT_FALSE(ListCommand(c.id));
            m_list->SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 1), 0);
            EXPECT_EQ(std::u16string(m_item->m_strValue), u"Smith");
            EXPECT_EQ(ClipboardText(), u"Jones");
            EXPECT_FALSE(m_item->OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr));

            // A choice row being edited does not handle them either: the list answers its FALSE.
            TapCell(2, 1);
            ASSERT_EQ(m_list->m_nEditRow, 2);
            EXPECT_EQ(ListUpdate(c.id), -1);
            EXPECT_FALSE(ListCommand(c.id));
            ASSERT_TRUE(m_list->EndEdit());
        }
    }
}

TEST_F(MenuEdit, UpdateQueriesThroughTheListFollowTheEditState)
{
    struct Case {
        const char* name;
        Before before;
        LPCWSTR clipboard;
        int undo, cut, copy, paste;
    };
    const Case cases[] = {
        {"opened, clipboard empty", Before::WholeSelected, nullptr, 0, 1, 1, 0},
        {"caret, clipboard text", Before::Caret, u"Jones", 0, 0, 0, 1},
        {"typed, clipboard text", Before::Typed, u"Jones", 1, 0, 0, 1},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEditor(c.before, c.clipboard);
        EXPECT_EQ(ListUpdate(ID_EDIT_UNDO), c.undo);
        EXPECT_EQ(ListUpdate(ID_EDIT_CUT), c.cut);
        EXPECT_EQ(ListUpdate(ID_EDIT_COPY), c.copy);
        EXPECT_EQ(ListUpdate(ID_EDIT_PASTE), c.paste);
        // A grayed command that arrives anyway is not run.
        const std::u16string text = EditorText();
        if (!c.paste) {
            m_list->SendMessage(WM_COMMAND, MAKEWPARAM(ID_EDIT_PASTE, 1), 0);
            EXPECT_EQ(EditorText(), text);
        }
        ASSERT_TRUE(m_list->EndEdit());
        m_item->m_strValue = u"Smith";
    }
}

TEST_F(MenuEdit, ClipboardThatCannotBeOpenedMeansNoPaste)
{
    Open();
    OpenEditor(Before::WholeSelected, u"Jones");
    ASSERT_TRUE(OpenClipboard(NULL));  // someone else holds it open
    EXPECT_FALSE(m_item->m_edit.ClipboardHasText());
    EXPECT_EQ(ListUpdate(ID_EDIT_PASTE), 0);
    CloseClipboard();
    EXPECT_TRUE(m_item->m_edit.ClipboardHasText());
    EXPECT_TRUE(m_item->m_edit.HasSelection());
}
