// Nothing lost: a value changed in an editor is stored in its item on every way the edit can end,
// with the real application, its form and its demo list.
#include <gtest/gtest.h>

#include "app/FormDlg.h"
#include "tests/hostile/AppDriver.h"
#include "win/host.h"
#include "win/probe.h"

using namespace qvhostile;

namespace {

// Rows of the demo list (both groups open).
constexpr int kLastName = 1;
constexpr int kBirthDate = 3;
constexpr int kSelection = 9;

// How the edit ends. Each queues its steps; `closesForm` ways end the form too.
struct EndWay {
    const char* name;
    std::function<void(AppDriver&, int row)> end;
    bool textOnly;  // Up/Down and the list's Enter move between rows; the date and choice editors
                    // take those keys themselves
};

HWND FormWindow() {
    CDemoItemList* list = AppDriver::FormList();
    return list ? ::GetParent(list->m_hWnd) : nullptr;
}

// Up, Down and Enter reach the list when it has the keyboard; Tab gives it the keyboard while the
// editor stays open. (The keys pressed in the editors themselves are in EditEndingTest.)
const EndWay kWays[] = {
    {"tap on another row", [](AppDriver& a, int row) { a.TapCell(row == 4 ? 6 : 4, 0); }, false},
    {"Up", [](AppDriver& a, int) { a.Key(VK_TAB); a.Key(VK_UP); }, true},
    {"Down", [](AppDriver& a, int) { a.Key(VK_TAB); a.Key(VK_DOWN); }, true},
    {"Enter on another row",
     [](AppDriver& a, int) {
         a.Key(VK_TAB);
         // The list's focus is on another row (as after a focus move while the editor stays open).
         a.Step([] {
             CDemoItemList* list = AppDriver::FormList();
             ASSERT_NE(list, nullptr);
             list->m_nFocusRow = 4;
         });
         a.Key(VK_RETURN);
     },
     true},
    {"the form's OK", [](AppDriver& a, int) { a.Step([] { ::SendMessageW(FormWindow(), WM_COMMAND, IDOK, 0); }); },
     false},
    {"Exit from the frame",
     [](AppDriver& a, int) { a.Step([] { ::SendMessageW(AppDriver::MainFrame(), WM_CLOSE, 0, 0); }); }, false},
    {"the list's destruction", [](AppDriver& a, int) { a.Step([] { ::DestroyWindow(FormWindow()); }); }, false},
};

struct Editor {
    const char* name;
    int row;
    std::function<void(AppDriver&)> change;
    std::function<void(CDemoItemList&)> check;
};

const Editor kEditors[] = {
    {"text", kLastName, [](AppDriver& a) { a.Type(u"Smith"); },
     [](CDemoItemList& l) { EXPECT_EQ(l.m_txtLastName.m_strValue, u"Smith"); }},
    // The picker's Up key steps its first field (the month in en-US) on, December wrapping to
    // January of the same year: 30 January 1899.
    {"date", kBirthDate, [](AppDriver& a) { a.Key(VK_UP); },
     [](CDemoItemList& l) { EXPECT_EQ(static_cast<DATE>(l.m_dateBirth.m_value), -334.0); }},
    {"choice", kSelection, [](AppDriver& a) { a.Key(VK_DOWN); },
     [](CDemoItemList& l) { EXPECT_EQ(l.m_choiceSelection.m_nSel, 1); }},
};

class NothingLost : public ::testing::Test {};

// The form runs as "Show Form" runs it, with a look at the items after the dialog has ended and
// before the list object is gone.
TEST_F(NothingLost, EveryWayAnEditEndsStoresTheValue) {
    for (const Editor& ed : kEditors) {
        for (const EndWay& way : kWays) {
            if (way.textOnly && ed.row != kLastName) continue;
            SCOPED_TRACE(std::string(ed.name) + " editor, ended by " + way.name);
            AppDriver app;
            bool checked = false;
            app.Step([&] {
                CFormDlg dlg(CWnd::FromHandle(AppDriver::MainFrame()));
                CDemoItemList list;
                dlg.m_pList = &list;
                dlg.DoModal();
                ed.check(list);
                checked = true;
            });
            app.TapCell(ed.row, 1);
            app.Step([&] {
                // The editor is open on the row.
                std::string tree = plat::win::DumpWindowTree();
                EXPECT_NE(tree.find("id=1201"), std::string::npos) << tree;
            });
            ed.change(app);
            way.end(app, ed.row);
            // Ways that leave the form open: the value is stored while the form is still up.
            app.Step([&] {
                if (CDemoItemList* list = AppDriver::FormList()) ed.check(*list);
            });
            EXPECT_EQ(app.Run(), 0);
            EXPECT_TRUE(checked);
        }
    }
}

// The stored value is what the row shows: after a tap on another row the list asks the item again.
TEST_F(NothingLost, TheRowShowsTheStoredText) {
    AppDriver app;
    app.OpenForm();
    app.TapCell(kLastName, 1);
    app.Type(u"M\u00FCller-\u6771\u4EAC");
    app.TapCell(4, 0);
    std::string dump;
    app.Step([&] { dump = app.Device().Dump(); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_NE(dump.find("row 1 \"Last name:\" \"M\u00FCller-\u6771\u4EAC\""), std::string::npos) << dump;
}

}  // namespace

namespace {

// Found by the soak (seed 6, ja-JP, 96 DPI): with a date being edited and the keyboard on the list,
// Up moved the focus onto a text row, which opened its editor next to the date picker. The date
// edit was then never ended: two windows 1201, and the date typed was never stored.
TEST_F(NothingLost, FocusMovingOntoATextRowEndsTheOtherEditFirst) {
    AppDriver app;
    int editors = -1;
    DATE birth = 0;
    int editRow = -2;
    app.OpenForm();
    app.TapCell(kBirthDate, 1);
    app.Key(VK_UP);   // the picker's month: 30 January 1899
    app.Key(VK_TAB);  // the keyboard to the list; the picker stays open
    app.Key(VK_UP);   // the focus moves to the row above, a text row
    app.Step([&] {
        CDemoItemList* list = AppDriver::FormList();
        ASSERT_NE(list, nullptr);
        editors = AppDriver::EditorCount(list->m_hWnd);
        birth = list->m_dateBirth.m_value;
        editRow = list->m_nEditRow;
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(editRow, 2);
    EXPECT_EQ(birth, -334.0);
}

}  // namespace
