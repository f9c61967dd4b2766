// On a short screen an editor is never out of sight when it opens, by focus or by tap, and every
// editor follows its cell through scrolling, divider moves and the input panel's resizing, a
// dropped list or calendar included.
#include <gtest/gtest.h>

#include "common/DpiScale.h"
#include "host/Dump.h"
#include "shell/aygshell.h"
#include "shell/shellhost.h"
#include "tests/hostile/AppDriver.h"
#include "tests/items/ItemTestSupport.h"
#include "win/host.h"
#include "win/probe.h"

using namespace qvhostile;

namespace {

constexpr int kBirthDate = 3;
constexpr int kSelection = 9;

// The short screen of these tests, scaled with the resolution of the run.
AppDriver ShortScreen() {
    const int dpi = qvtest::TestDpi();
    return AppDriver(240 * dpi / 96, 200 * dpi / 96, dpi);
}

HWND Editor(CDemoItemList* list) { return ::GetDlgItem(list->m_hWnd, 1201); }

RECT InList(CDemoItemList* list, HWND wnd) {
    RECT rc{};
    ::GetWindowRect(wnd, &rc);
    ::MapWindowPoints(nullptr, list->m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::string Where(const RECT& rc) {
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

// The open editor lies inside the list's client area.
void ExpectEditorInSight(CDemoItemList* list) {
    HWND editor = Editor(list);
    ASSERT_NE(editor, nullptr);
    RECT client{};
    list->GetClientRect(&client);
    const RECT rc = InList(list, editor);
    EXPECT_GE(rc.top, client.top) << "editor " << Where(rc) << " client " << Where(client);
    EXPECT_LE(rc.bottom, client.bottom) << "editor " << Where(rc) << " client " << Where(client);
}

// Walking the whole form down and back up: every text editor that opens on the way is in sight,
// with the list scrolled under it.
TEST(EditorSight, FocusOpensTextEditorsInsideTheList) {
    AppDriver app = ShortScreen();
    int editorsSeen = 0;
    int scrolledTop = 0;
    app.OpenForm();
    auto check = [&] {
        app.Step([&] {
            CDemoItemList* list = AppDriver::FormList();
            ASSERT_NE(list, nullptr);
            scrolledTop = std::max(scrolledTop, list->GetTopIndex());
            if (Editor(list) == nullptr) return;
            ++editorsSeen;
            ExpectEditorInSight(list);
        });
    };
    for (int i = 0; i < 10; ++i) {
        app.Key(VK_DOWN);
        check();
    }
    for (int i = 0; i < 10; ++i) {
        app.Key(VK_UP);
        check();
    }
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(editorsSeen, 4);  // two text rows, each reached twice
    EXPECT_GT(scrolledTop, 0);
}

// A tap on a row that the input panel has left only partly shown scrolls it in first.
TEST(EditorSight, TapOnAPartlyShownRowOpensItsEditorInSight) {
    AppDriver app = ShortScreen();
    bool partly = false;
    app.OpenForm();
    app.TapCell(1, 1);  // the text editor brings the panel up: about three rows remain
    app.Step([&] {
        CDemoItemList* list = AppDriver::FormList();
        ASSERT_NE(list, nullptr);
        RECT row{}, client{};
        list->GetItemRect(kBirthDate, &row, LVIR_BOUNDS);
        list->GetClientRect(&client);
        partly = row.top < client.bottom && row.bottom > client.bottom;
        const POINT p{(row.left + row.right) / 2 + DpiScaleX(60), (row.top + client.bottom) / 2};
        POINT screen = p;
        list->ClientToScreen(&screen);
        plat::win::InjectStylusDown(screen.x, screen.y);
        plat::win::InjectStylusUp(screen.x, screen.y);
    });
    app.Step([&] {
        CDemoItemList* list = AppDriver::FormList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->m_nEditRow, kBirthDate);
        ExpectEditorInSight(list);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(partly);
}

// Editor kinds: the row, how the edit is opened, where the editor sits in a value cell, and its
// drop-down window (null when the kind has none).
struct FollowKind {
    const char* name;
    int row;
    std::function<void(AppDriver&)> open;
    RECT (*place)(const RECT& cell);
    HWND (*dropDown)(HWND editor);
};

BOOL CALLBACK FindComboList(HWND h, LPARAM lp) {
    WCHAR cls[32] = {};
    ::GetClassNameW(h, cls, 32);
    if (std::u16string(cls) == u"ComboLBox" && ::IsWindowVisible(h)) *reinterpret_cast<HWND*>(lp) = h;
    return TRUE;
}

const FollowKind kFollowKinds[] = {
    {"text", 1, [](AppDriver& a) { a.TapCell(1, 1); },
     [](const RECT& c) { return RECT{c.left + 6, c.top + 1, c.right, c.bottom - 1}; }, nullptr},
    {"date with its calendar", kBirthDate,
     [](AppDriver& a) {
         a.TapCell(kBirthDate, 1);
         a.Key(VK_F4);
     },
     [](const RECT& c) { return RECT{c.left + 4, c.top - 1, c.right, c.bottom - 1}; },
     [](HWND editor) { return reinterpret_cast<HWND>(::SendMessageW(editor, DTM_GETMONTHCAL, 0, 0)); }},
    // The combo box window is its field; the height it was given includes the list.
    {"dropped choice", kSelection,
     [](AppDriver& a) {
         a.Step([] { AppDriver::FormList()->EnsureVisible(kSelection, FALSE); });
         a.TapCell(kSelection, 1);
     },
     [](const RECT& c) {
         const int top = c.top - DpiScaleY(1);
         return RECT{c.left + DpiScaleX(3), top, c.right, 0};
     },
     [](HWND) {
         HWND list = nullptr;
         ::EnumWindows(FindComboList, reinterpret_cast<LPARAM>(&list));
         return list;
     }},
};

struct Change {
    const char* name;
    void (*apply)(CDemoItemList& list);
};

const Change kChanges[] = {
    {"scroll down", [](CDemoItemList& l) { l.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0); }},
    {"scroll up", [](CDemoItemList& l) { l.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0); }},
    {"divider left by keys", [](CDemoItemList& l) { l.SendMessage(WM_KEYDOWN, VK_LEFT, MAKELPARAM(5, 0)); }},
    {"divider right by keys", [](CDemoItemList& l) { l.SendMessage(WM_KEYDOWN, VK_RIGHT, MAKELPARAM(9, 0)); }},
    {"input panel toggled", [](CDemoItemList&) { SipShowIM(plat::shell::IsSipUp() ? SIPF_OFF : SIPF_ON); }},
    {"input panel toggled back", [](CDemoItemList&) { SipShowIM(plat::shell::IsSipUp() ? SIPF_OFF : SIPF_ON); }},
};

// After each change the editor sits in its cell as it was placed there at the begin, and a
// drop-down that was open is still open, next to the field.
TEST(EditorSight, EveryEditorFollowsItsCell) {
    for (const FollowKind& kind : kFollowKinds) {
        SCOPED_TRACE(kind.name);
        AppDriver app = ShortScreen();
        int checks = 0;
        app.OpenForm();
        kind.open(app);
        for (const Change& change : kChanges) {
            app.Step([&] {
                CDemoItemList* list = AppDriver::FormList();
                ASSERT_NE(list, nullptr);
                change.apply(*list);
            });
            app.Step([&] {
                SCOPED_TRACE(change.name);
                CDemoItemList* list = AppDriver::FormList();
                ASSERT_NE(list, nullptr);
                HWND editor = Editor(list);
                ASSERT_NE(editor, nullptr) << plat::host::ComposeDump();
                RECT cell{};
                ASSERT_TRUE(list->GetCellRect(kind.row, 1, &cell));
                const RECT want = kind.place(cell);
                const RECT got = InList(list, editor);
                EXPECT_EQ(got.left, want.left) << Where(got) << " cell " << Where(cell);
                EXPECT_EQ(got.top, want.top) << Where(got) << " cell " << Where(cell);
                EXPECT_EQ(got.right, want.right) << Where(got) << " cell " << Where(cell);
                if (want.bottom != 0) {
                    EXPECT_EQ(got.bottom, want.bottom) << Where(got);
                }
                if (kind.dropDown) {
                    HWND drop = kind.dropDown(editor);
                    ASSERT_NE(drop, nullptr) << plat::host::ComposeDump();
                    RECT field{}, popup{};
                    ::GetWindowRect(editor, &field);
                    ::GetWindowRect(drop, &popup);
                    // Next to the field; one that has room on neither side (the calendar on this
                    // short screen) ends at the screen's bottom instead, seen whole.
                    const int screenH = GetSystemMetrics(SM_CYSCREEN), h = popup.bottom - popup.top;
                    if (field.bottom + h <= screenH || field.top - h >= 0) {
                        EXPECT_TRUE(popup.top == field.bottom || popup.bottom == field.top)
                            << "field " << Where(field) << " drop-down " << Where(popup);
                    } else {
                        EXPECT_TRUE(popup.top >= 0 && popup.bottom == screenH)
                            << "field " << Where(field) << " drop-down " << Where(popup);
                    }
                }
                ++checks;
            });
        }
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(checks, (int)std::size(kChanges));
    }
}

}  // namespace
