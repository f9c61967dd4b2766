// Every way an edit ends, for every editor kind of the demo form, with the real application: what
// the row holds afterwards and whether the form is still open; and the whole form filled from the
// keyboard alone.
#include <gtest/gtest.h>

#include "app/FormDlg.h"
#include "host/Dump.h"
#include "tests/hostile/AppDriver.h"
#include "tests/items/ItemTestSupport.h"
#include "win/host.h"
#include "win/probe.h"

using namespace qvhostile;

namespace {

// Rows of the demo list (both groups open).
constexpr int kLastName = 1;
constexpr int kBirthDate = 3;
constexpr int kCheck = 4;
constexpr int kSelection = 9;

HWND FormWindow() {
    CDemoItemList* list = AppDriver::FormList();
    return list ? ::GetParent(list->m_hWnd) : nullptr;
}

std::string Dump() { return plat::host::ComposeDump(); }

// An editor kind: its row, the item, the user's change and how the editor shows it.
struct Kind {
    const char* name;
    int row;
    int caption;  // the row of its group's caption
    CListItem* (*item)(CDemoItemList&);
    std::function<void(AppDriver&)> change;
    const char* shown;  // the changed value in the editor's dump line
};

const Kind kKinds[] = {
    {"text", kLastName, 0, [](CDemoItemList& l) -> CListItem* { return &l.m_txtLastName; },
     [](AppDriver& a) { a.Type(u"Smith"); }, "text=\"Smith\""},
    // The picker's Up steps its first field, the month in en-US: December wraps to January.
    {"date", kBirthDate, 0, [](CDemoItemList& l) -> CListItem* { return &l.m_dateBirth; },
     [](AppDriver& a) { a.Key(VK_UP); }, "value=1899-01-30"},
    // The list is dropped when the edit begins; Down selects the next option at once.
    {"choice", kSelection, 5, [](CDemoItemList& l) -> CListItem* { return &l.m_choiceSelection; },
     [](AppDriver& a) { a.Key(VK_DOWN); }, "sel=1"},
};

// What a way leaves: the row's value text, the form open or closed, the editor still open.
struct After {
    const char16_t* value;
    bool formOpen;
    bool editing;
};

struct Way {
    const char* name;
    std::function<void(AppDriver&, const Kind&)> end;
    After text, date, choice;
};

const After& For(const Way& w, const Kind& k) {
    if (k.row == kLastName) return w.text;
    if (k.row == kBirthDate) return w.date;
    return w.choice;
}

// Values: text "" (begin) / "Smith" (changed); date 12/30/1899 / 1/30/1899; choice Apples /
// Oranges (a choice takes each selection at once). Up and Down step a date's field or a choice
// (Up: February 28 / Apples, Down: December 30 / Grapes) and leave it open.
const Way kWays[] = {
    {"tap on another row", [](AppDriver& a, const Kind&) { a.TapCell(kCheck, 0); },
     {u"Smith", true, false}, {u"1/30/1899", true, false}, {u"Oranges", true, false}},
    {"tap below the rows",
     [](AppDriver& a, const Kind&) {
         auto p = std::make_shared<POINT>();
         a.Step([p] {
             RECT last{};
             ASSERT_TRUE(plat::win::FindCell(kSelection, 0, &last));
             *p = POINT{(last.left + last.right) / 2, last.bottom + 3};
             plat::win::InjectStylusDown(p->x, p->y);
         });
         a.Step([p] { plat::win::InjectStylusUp(p->x, p->y); });
     },
     {u"Smith", true, false}, {u"1/30/1899", true, false}, {u"Oranges", true, false}},
    {"Up", [](AppDriver& a, const Kind&) { a.Key(VK_UP); },
     {u"Smith", true, false}, {u"12/30/1899", true, true}, {u"Apples", true, true}},
    {"Down", [](AppDriver& a, const Kind&) { a.Key(VK_DOWN); },
     {u"Smith", true, false}, {u"12/30/1899", true, true}, {u"Grapes", true, true}},
    {"Enter", [](AppDriver& a, const Kind&) { a.Key(VK_RETURN); },
     {u"Smith", true, false}, {u"1/30/1899", true, false}, {u"Oranges", true, false}},
    // A dropped list closes first: the choice stays open.
    {"Escape", [](AppDriver& a, const Kind&) { a.Key(VK_ESCAPE); },
     {u"", true, false}, {u"12/30/1899", true, false}, {u"Oranges", true, true}},
    // With no editor open, Escape is the dialog's Cancel.
    {"Escape twice",
     [](AppDriver& a, const Kind&) {
         a.Key(VK_ESCAPE);
         a.Key(VK_ESCAPE);
     },
     {u"", false, false}, {u"12/30/1899", false, false}, {u"Apples", true, false}},
    // Tab hands the keyboard to the list while the editor stays open; the list's keys then act.
    {"Tab, Up",
     [](AppDriver& a, const Kind&) {
         a.Key(VK_TAB);
         a.Key(VK_UP);
     },
     {u"Smith", true, false}, {u"1/30/1899", true, false}, {u"Oranges", true, false}},
    {"Tab, Enter",
     [](AppDriver& a, const Kind&) {
         a.Key(VK_TAB);
         a.Key(VK_RETURN);
     },
     {u"Smith", true, false}, {u"1/30/1899", true, false}, {u"Oranges", true, false}},
    {"Tab, Escape",
     [](AppDriver& a, const Kind&) {
         a.Key(VK_TAB);
         a.Key(VK_ESCAPE);
     },
     {u"", true, false}, {u"12/30/1899", true, false}, {u"Apples", true, false}},
    // Escape first: the text and the date are closed and Enter opens them again; the choice's list
    // closes and Enter ends its edit.
    {"Escape, Enter",
     [](AppDriver& a, const Kind&) {
         a.Key(VK_ESCAPE);
         a.Key(VK_RETURN);
     },
     {u"", true, true}, {u"12/30/1899", true, true}, {u"Oranges", true, false}},
    {"folding the group", [](AppDriver& a, const Kind& k) { a.TapCell(k.caption, 0); },
     {u"Smith", true, false}, {u"1/30/1899", true, false}, {u"Oranges", true, false}},
    {"the title bar's ok", [](AppDriver& a, const Kind&) { a.TapOn(u"ok"); },
     {u"Smith", false, false}, {u"1/30/1899", false, false}, {u"Oranges", false, false}},
    // A scroll moves the editor with its row; the change stays in it.
    {"a scroll",
     [](AppDriver& a, const Kind&) {
         a.Step([] { AppDriver::FormList()->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); });
     },
     {u"", true, true}, {u"12/30/1899", true, true}, {u"Oranges", true, true}},
    {"closing the form (Exit)",
     [](AppDriver& a, const Kind&) { a.Step([] { ::SendMessageW(AppDriver::MainFrame(), WM_CLOSE, 0, 0); }); },
     {u"Smith", false, false}, {u"1/30/1899", false, false}, {u"Oranges", false, false}},
    {"the form's destruction", [](AppDriver& a, const Kind&) { a.Step([] { ::DestroyWindow(FormWindow()); }); },
     {u"Smith", false, false}, {u"1/30/1899", false, false}, {u"Oranges", false, false}},
};

std::u16string ValueOf(CListItem* item) { return item->GetText(nullptr); }

std::string RowLine(int row, const CListItem* item, const std::u16string& value) {
    return "row " + std::to_string(row) + " \"" + plat::win::Utf8(std::u16string(item->m_strLabel)) + "\" \"" +
           plat::win::Utf8(value) + "\"";
}

TEST(EditEnding, EveryWayAgainstEveryEditor) {
    const int dpi = qvtest::TestDpi();
    for (const Kind& kind : kKinds) {
        for (const Way& way : kWays) {
            const After& want = For(way, kind);
            SCOPED_TRACE(std::string(kind.name) + " editor, ended by " + way.name);
            AppDriver app(240 * dpi / 96, 320 * dpi / 96, dpi);
            bool ran = false;
            bool openAfter = true;
            app.Step([&] {
                CFormDlg dlg(CWnd::FromHandle(AppDriver::MainFrame()));
                CDemoItemList list;
                dlg.m_pList = &list;
                dlg.DoModal();
                openAfter = false;
                if (!want.formOpen) {
                    EXPECT_EQ(ValueOf(kind.item(list)), want.value);
                }
                ran = true;
            });
            app.TapCell(kind.row, 1);
            kind.change(app);
            app.Step([&] {
                std::string tree = Dump();
                EXPECT_NE(tree.find(kind.shown), std::string::npos) << tree;
            });
            way.end(app, kind);
            app.Step([&] {
                CDemoItemList* list = AppDriver::FormList();
                EXPECT_EQ(list != nullptr, want.formOpen);
                if (!list) return;
                EXPECT_EQ(ValueOf(kind.item(*list)), want.value);
                // What the row shows is what it holds (a folded group no longer lists it).
                const std::string tree = Dump();
                const int row = list->FindRow(kind.item(*list));
                if (row != -1) {
                    EXPECT_NE(tree.find(RowLine(row, kind.item(*list), want.value)), std::string::npos) << tree;
                }
                // Still editing: its editor is the only one, open on its row. Otherwise another
                // row may have opened its own (a text row that took the focus).
                EXPECT_EQ(list->m_nEditRow == kind.row, want.editing) << tree;
                EXPECT_LE(AppDriver::EditorCount(list->m_hWnd), 1) << tree;
                if (want.editing && way.name == std::string("a scroll")) {
                    EXPECT_NE(tree.find(kind.shown), std::string::npos) << tree;
                }
            });
            EXPECT_EQ(app.Run(), 0);
            EXPECT_TRUE(ran);
            EXPECT_FALSE(openAfter);
        }
    }
}

// One key press moves the focus one row, whether the keyboard is in the editor or in the list (Tab
// hands it to the list while the editor stays open); in the date and the choice Up and Down are the
// editor's own.
TEST(EditEnding, OnePressMovesTheFocusOneRow) {
    struct Case {
        const char* name;
        int row;
        bool tabFirst;
        UINT key;
        int focusRow;
    } cases[] = {
        {"text, Down", kLastName, false, VK_DOWN, kLastName + 1},
        {"text, Up", kLastName, false, VK_UP, kLastName - 1},
        {"text, Tab, Down", kLastName, true, VK_DOWN, kLastName + 1},
        {"date, Tab, Up", kBirthDate, true, VK_UP, kBirthDate - 1},
        {"date, Tab, Down", kBirthDate, true, VK_DOWN, kBirthDate + 1},
        {"date, Up", kBirthDate, false, VK_UP, kBirthDate},
        {"choice, Tab, Up", kSelection, true, VK_UP, kSelection - 1},
        {"choice, Down", kSelection, false, VK_DOWN, kSelection},
    };
    const int dpi = qvtest::TestDpi();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppDriver app(240 * dpi / 96, 320 * dpi / 96, dpi);
        int focus = -2;
        app.OpenForm();
        app.TapCell(c.row, 1);
        if (c.tabFirst) app.Key(VK_TAB);
        app.Key(c.key);
        app.Step([&] {
            CDemoItemList* list = AppDriver::FormList();
            ASSERT_NE(list, nullptr);
            focus = list->m_nFocusRow;
        });
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(focus, c.focusRow);
    }
}

// The whole demo form from the keyboard alone: Down walks the rows, a text row opens its editor on
// arrival, Enter opens or acts on the others and stores what they hold.
TEST(EditEnding, KeyboardOnlyFillOfTheWholeForm) {
    const int dpi = qvtest::TestDpi();
    AppDriver app(240 * dpi / 96, 320 * dpi / 96, dpi);
    std::string dump;
    bool checked = false;
    app.OpenForm();
    app.Key(VK_DOWN);  // User
    app.Key(VK_DOWN);  // Last name: its editor opens
    app.Type(u"Smith");
    app.Key(VK_DOWN);  // First name
    app.Type(u"John");
    app.Key(VK_DOWN);  // Birth date: focused
    app.Key(VK_RETURN);
    app.Key(VK_RIGHT);  // the day
    app.Key(VK_UP);
    app.Key(VK_RETURN);
    app.Key(VK_DOWN);  // Check
    app.Key(VK_RETURN);
    app.Key(VK_DOWN);  // Data
    app.Key(VK_DOWN);  // An integer: the keypad
    app.Key(VK_RETURN);
    app.Type(u"42");
    app.Key(VK_RETURN);
    app.Key(VK_DOWN);  // A number
    app.Key(VK_RETURN);
    app.Type(u"2.5");
    app.Key(VK_RETURN);
    app.Key(VK_DOWN);  // Currency
    app.Key(VK_RETURN);
    app.Type(u"7");
    app.Key(VK_RETURN);
    app.Key(VK_DOWN);  // Selection: dropped
    app.Key(VK_RETURN);
    app.Key(VK_DOWN);
    app.Key(VK_DOWN);
    app.Key(VK_RETURN);
    app.Step([&] {
        dump = Dump();
        CDemoItemList* list = AppDriver::FormList();
        ASSERT_NE(list, nullptr);
        checked = list->m_chkCheck.m_bChecked;
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(checked);
    for (const char* line : {"row 1 \"Last name:\" \"Smith\"", "row 2 \"First name:\" \"John\"",
                             "row 3 \"Birth date:\" \"12/31/1899\"", "row 6 \"An integer:\" \"42\"",
                             "row 7 \"A number:\" \"2.50\"", "row 8 \"Currency:\" \"$7.00\"",
                             "row 9 \"Selection:\" \"Grapes\""})
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    EXPECT_EQ(dump.find("id=1201"), std::string::npos) << dump;
    EXPECT_NE(dump.find("listview id=1000"), std::string::npos) << dump;
}

}  // namespace
