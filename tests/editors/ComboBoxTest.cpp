// The drop-down list combo box: item messages, geometry, the dropped list, stylus, keys, dump.
#include <string>
#include <vector>

#include "EditorsTestSupport.h"
#include "controls/ComboBox.h"
#include "controls/ComboBoxList.h"

using namespace editorstest;
using plat::controls::ComboBox;
using plat::controls::ComboBoxList;

namespace {

// A combo box at (20, 60), 120 wide and 95 high as created (five rows of 19), in the synthetic
// 13-pixel font: items are 17 pixels high and the field 19, so the dropped list holds 4 rows.
class ComboTest : public EditorsTest {
protected:
    // Creates the combo, gives it the font, fills it, then pumps and clears the log, so a test
    // sees only the notifications caused by its own steps. Passing 0 for scroll leaves WS_VSCROLL
    // off, and y lets one test place several combos apart from each other.
    HWND MakeCombo(std::initializer_list<const char16_t*> items, int y = 60, DWORD scroll = WS_VSCROLL) {
        // The font is made once and shared by the combos of a test, so TearDown has a single
        // handle to delete.
        if (!font) font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, QV_TEST_FIXED_FACE);
        HWND c = Create(u"ComboBox", scroll | CBS_DROPDOWNLIST, 20, y, 120, 95);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        for (const char16_t* s : items) SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        dev->Pump();
        log.Clear();
        return c;
    }
    // WM_SETFONT leaves the font in the caller's ownership, so the fixture deletes it, and only
    // after the base teardown, while no earlier step can still need it. The handle stays null in a
    // test that makes no combo.
    void TearDown() override {
        EditorsTest::TearDown();
        if (font) DeleteObject(font);
    }
    static HWND ListOf(HWND c) { return ComboBox::From(c)->List(); }
    // Taps 20 pixels left of the middle of the field. For the default combo, x is (20 + 140) / 2 -
    // 20 = 60 and y is (60 + 79) / 2 = 69.
    void TapField(HWND c) {
        RECT r = ScreenRect(c);
        dev->Tap((r.left + r.right) / 2 - 20, (r.top + r.bottom) / 2);
        dev->Advance(1000);  // no double taps between the steps of a test
    }
    // Finds its target by the text on screen. A failed ASSERT returns from this helper only, so
    // the point is never used unset, but the calling test carries on with its next step.
    void TapOn(const std::u16string& text) {
        POINT p;
        ASSERT_TRUE(TargetCentre(text, &p)) << plat::win::Utf8(text);
        dev->Tap(p.x, p.y);
        dev->Advance(1000);
    }

    HFONT font = nullptr;

    // Field positions: the top, the middle and the bottom of the screen.
    std::vector<int> FieldTops() const { return {0, dev->Height() / 2 - 10, dev->Height() - 19}; }

    // The dropped list of c (items 17 high, at most wanted rows) lies wholly on the screen beside its
    // field, below it when the rows fit there, shows as many rows as the roomier side holds (up to
    // wanted), and a scroll bar exactly when some items are out of view.
    void ExpectListFits(HWND c, int count, int wanted, const std::string& where) {
        ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0)) << where;
        RECT field = ScreenRect(c), list = ScreenRect(ListOf(c));
        const int screenH = dev->Height();
        EXPECT_GE(list.top, 0) << where;
        EXPECT_LE(list.bottom, screenH) << where;
        EXPECT_GE(list.left, 0) << where;
        EXPECT_LE(list.right, dev->Width()) << where;
        EXPECT_TRUE(list.top >= field.bottom || list.bottom <= field.top) << where;
        const int fitBelow = (screenH - (int)field.bottom - 2) / 17, fitAbove = ((int)field.top - 2) / 17;
        const int ask = std::min(count, wanted);
        if (ask <= fitBelow) {
            EXPECT_EQ(list.top, field.bottom) << where;
        }
        const int rows = (int)(list.bottom - list.top - 2) / 17;
        EXPECT_EQ(list.bottom - list.top, rows * 17 + 2) << where;
        EXPECT_GE(rows, std::min(ask, std::max(fitBelow, fitAbove))) << where;
        EXPECT_LE(rows, ask) << where;
        EXPECT_EQ(ComboBoxList::From(ListOf(c))->HasScrollBar(), rows < count) << where;
    }

    // Every item of the dropped list comes into view, on the screen, by taps on its down arrow.
    void ExpectEveryItemReachable(HWND c, int count, const std::string& where) {
        ComboBoxList* l = ComboBoxList::From(ListOf(c));
        ASSERT_NE(l, nullptr) << where;
        RECT r = ScreenRect(ListOf(c));
        std::vector<bool> seen((size_t)count, false);
        for (int tap = 0; tap <= count; ++tap) {
            for (int i = 0; i < count; ++i) {
                RECT ir;
                if (l->ItemScreenRect(i, &ir) && ir.top >= 0 && ir.bottom <= dev->Height()) seen[(size_t)i] = true;
            }
            if (!l->HasScrollBar()) break;
            dev->Tap(r.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2, r.bottom - 3);  // the down arrow
            dev->Advance(1000);
            ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0)) << where;
        }
        for (int i = 0; i < count; ++i) EXPECT_TRUE(seen[(size_t)i]) << where << " item " << i;
        // The last item can be tapped.
        RECT last;
        ASSERT_TRUE(l->ItemScreenRect(count - 1, &last)) << where;
        dev->Tap(last.left + 10, (last.top + last.bottom) / 2);
        dev->Advance(1000);
        EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), count - 1) << where;
        EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0)) << where;
    }

    // At each field position, with 12 items (a dropped height of 10 rows) and with 3: the list fits
    // the screen, and every item can be reached and tapped; a dropped list moved with its field to
    // each position fits there too.
    void CheckPlacements() {
        struct Case {
            int count;
            int droppedRows;
        } cases[] = {{12, 10}, {3, 10}};
        const std::vector<int> tops = FieldTops();
        for (const Case& k : cases) {
            std::vector<const char16_t*> names = {u"i0", u"i1", u"i2", u"i3", u"i4", u"i5",
                                                  u"i6", u"i7", u"i8", u"i9", u"i10", u"i11"};
            const int droppedH = 19 + k.droppedRows * 17 + 2;
            for (int top : tops) {
                std::string where = "screen " + std::to_string(dev->Height()) + " field " + std::to_string(top) +
                                    " items " + std::to_string(k.count);
                HWND c = MakeCombo({}, top);
                for (int i = 0; i < k.count; ++i) SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)names[(size_t)i]);
                MoveWindow(c, 20, top, 120, droppedH, FALSE);
                SetFocus(c);
                TapField(c);
                ExpectListFits(c, k.count, k.droppedRows, where);
                ExpectEveryItemReachable(c, k.count, where);
                // Dropped again and carried to every position.
                SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
                dev->Pump();
                for (int to : tops) {
                    MoveWindow(c, 20, to, 120, droppedH, FALSE);
                    dev->Pump();
                    ExpectListFits(c, k.count, k.droppedRows, where + " moved to " + std::to_string(to));
                }
                DestroyWindow(c);
                dev->Pump();
            }
        }
    }
};

// The same on a short screen.
class ComboShortScreenTest : public ComboTest {
protected:
    int ScreenHeight() const override { return 140; }
};

}  // namespace

TEST_F(ComboTest, DroppedListFitsTheScreenAtEveryFieldPosition) { CheckPlacements(); }

TEST_F(ComboShortScreenTest, DroppedListFitsTheScreenAtEveryFieldPosition) { CheckPlacements(); }

TEST_F(ComboTest, ItemMessages) {
    HWND c = MakeCombo({});
    EXPECT_EQ(SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)u"Apples"), 0);
    EXPECT_EQ(SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)u"Oranges"), 1);
    EXPECT_EQ(SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)u"Grapes"), 2);
    // Inserting at 1 gives Apples, Kiwis, Oranges, Grapes. Index 9 lies past the end and is
    // refused rather than appended, which the count of 4 confirms.
    EXPECT_EQ(SendMessageW(c, CB_INSERTSTRING, 1, (LPARAM)u"Kiwis"), 1);
    EXPECT_EQ(SendMessageW(c, CB_INSERTSTRING, 9, (LPARAM)u"Nope"), CB_ERR);
    EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), 4);

    // The value belongs to Oranges, at index 2 for now; it is looked up again at index 1 once
    // Apples is gone.
    EXPECT_EQ(SendMessageW(c, CB_SETITEMDATA, 2, 22), TRUE);
    EXPECT_EQ(SendMessageW(c, CB_GETITEMDATA, 2, 0), 22);
    // With four items, index 7 is out of range, and each of these messages has to answer CB_ERR.
    for (UINT msg : {(UINT)CB_SETITEMDATA, (UINT)CB_GETITEMDATA, (UINT)CB_DELETESTRING, (UINT)CB_GETLBTEXTLEN})
        EXPECT_EQ(SendMessageW(c, msg, 7, 0), CB_ERR) << msg;

    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, 3, 0), 3);
    EXPECT_EQ(WindowText(c), u"Grapes");
    // Deleting before the selection keeps the same entry selected.
    EXPECT_EQ(SendMessageW(c, CB_DELETESTRING, 0, 0), 3);
    // Grapes was selected at index 3 and moves to 2 when entry 0 goes; the 3 returned by the
    // deletion is the number of items left.
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageW(c, CB_GETITEMDATA, 1, 0), 22);
    WCHAR buf[32];
    // The result is the text length without the terminating null, so 5 for Kiwis.
    EXPECT_EQ(SendMessageW(c, CB_GETLBTEXT, 0, (LPARAM)buf), 5);
    EXPECT_EQ(std::u16string(buf), u"Kiwis");
    // A start index of -1 searches from the top. The list is now Kiwis, Oranges, Grapes: "or"
    // finds Oranges as a prefix whatever the case, while the exact search also ignores case but
    // needs the whole text, so "grape" does not match.
    EXPECT_EQ(SendMessageW(c, CB_FINDSTRING, (WPARAM)-1, (LPARAM)u"or"), 1);
    EXPECT_EQ(SendMessageW(c, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)u"grapes"), 2);
    EXPECT_EQ(SendMessageW(c, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)u"grape"), CB_ERR);
    // An index of -1 clears the selection and returns CB_ERR even though it succeeds, so the next
    // two lines check the effect itself.
    EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, (WPARAM)-1, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(WindowText(c), u"");
    // Messages change the selection silently.
    EXPECT_TRUE(log.notes.empty());
    SendMessageW(c, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboTest, FieldAndDroppedGeometry) {
    HWND c = MakeCombo({u"Apples", u"Oranges", u"Grapes"});
    RECT field = ScreenRect(c);
    EXPECT_EQ(field.bottom - field.top, 19);  // the field keeps the font's height
    RECT client;
    GetClientRect(c, &client);
    EXPECT_EQ(client.right, 120);  // WS_VSCROLL belongs to the list, not to the field
    // Index -1 asks for the height of the field, and index 0 for that of a list row.
    EXPECT_EQ(SendMessageW(c, CB_GETITEMHEIGHT, (WPARAM)-1, 0), 19);
    EXPECT_EQ(SendMessageW(c, CB_GETITEMHEIGHT, 0, 0), 17);
    RECT dropped;
    SendMessageW(c, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)&dropped);
    // The dropped rectangle keeps the created height of 95, although the window itself has shrunk
    // to the 19 pixels of the field.
    EXPECT_EQ(dropped.bottom - dropped.top, 95);

    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    dev->Pump();
    ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    RECT list = ScreenRect(ListOf(c));
    EXPECT_EQ(list.left, field.left);
    EXPECT_EQ(list.top, field.bottom);  // below the field
    EXPECT_EQ(list.right - list.left, 120);
    EXPECT_EQ(list.bottom - list.top, 3 * 17 + 2);  // three items and the border
    EXPECT_FALSE(ComboBoxList::From(ListOf(c))->HasScrollBar());
    SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);

    // More items than fit: the list is bounded by the created height and scrolls.
    for (const char16_t* s : {u"Kiwis", u"Lemons", u"Limes", u"Melons"})
        SendMessageW(c, CB_ADDSTRING, 0, (LPARAM)s);
    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    dev->Pump();
    list = ScreenRect(ListOf(c));
    // Seven items need 119 pixels, but 95 - 19 leaves 76 below the field. Less 2 for the border
    // that is 74, which holds four whole rows of 17, so the list is 70 high.
    EXPECT_EQ(list.bottom - list.top, 4 * 17 + 2);
    EXPECT_LE(list.bottom - field.top, 95);
    EXPECT_TRUE(ComboBoxList::From(ListOf(c))->HasScrollBar());
    EXPECT_NE(DumpLine("combolist").find("scrollbar=yes"), std::string::npos);
    SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);

    // Without WS_VSCROLL the list has no scroll bar (the keys still reach every item).
    HWND plain = MakeCombo({u"1", u"2", u"3", u"4", u"5", u"6"}, 160, 0);
    // Six items exceed the four rows, so only the absent style can account for the missing scroll
    // bar.
    SendMessageW(plain, CB_SHOWDROPDOWN, TRUE, 0);
    dev->Pump();
    EXPECT_FALSE(ComboBoxList::From(ListOf(plain))->HasScrollBar());
    SendMessageW(plain, CB_SHOWDROPDOWN, FALSE, 0);

    // No room below the field: the list opens above it.
    HWND low = MakeCombo({u"One", u"Two", u"Three"}, 290);
    // The field ends at 309, so a list of 53 pixels opened downwards would reach 362. Opened
    // upwards, its bottom edge meets the top of the field and leaves the field uncovered.
    SendMessageW(low, CB_SHOWDROPDOWN, TRUE, 0);
    dev->Pump();
    RECT lowField = ScreenRect(low), lowList = ScreenRect(ListOf(low));
    EXPECT_EQ(lowList.bottom, lowField.top);
    EXPECT_EQ(lowList.bottom - lowList.top, 3 * 17 + 2);
}

TEST_F(ComboTest, TapOnAnEntrySelectsAndCloses) {
    HWND c = MakeCombo({u"Apples", u"Oranges", u"Grapes"});
    TapField(c);
    EXPECT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(GetFocus(), c);
    // The vectors are compared in order: the focus has to arrive before the list is reported as
    // dropped.
    EXPECT_EQ(log.Codes(WM_COMMAND), (std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN}));
    EXPECT_NE(DumpLine("combo ").find("dropped=yes"), std::string::npos);

    log.Clear();
    TapOn(u"Grapes");
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 2);
    EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    // A pick reports the change first, then its acceptance, then the closing. A list closed
    // without a pick sends CBN_SELENDCANCEL instead.
    EXPECT_EQ(log.Codes(WM_COMMAND), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    for (const Note& n : log.notes) EXPECT_EQ(n.id, 1201);
    EXPECT_EQ(GetCapture(), nullptr);
    // The tap that picks is used up by the list and must not also reach the window beneath it.
    EXPECT_TRUE(log.taps.empty());

    // Picking the entry that is already selected changes nothing.
    TapField(c);
    // Cleared after the list opens, so that only the second pick is counted.
    log.Clear();
    TapOn(u"Grapes");
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_SELCHANGE), 0);
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_CLOSEUP), 1);
}

TEST_F(ComboTest, TapOnTheFieldToggles) {
    HWND c = MakeCombo({u"Apples", u"Oranges", u"Grapes"});
    SendMessageW(c, CB_SETCURSEL, 1, 0);
    TapField(c);
    ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    log.Clear();
    TapField(c);
    EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(log.Codes(WM_COMMAND), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(log.taps.empty());
}

TEST_F(ComboTest, TapElsewhereClosesAndReachesTheWindowThere) {
    HWND c = MakeCombo({u"Apples", u"Oranges", u"Grapes"});
    SendMessageW(c, CB_SETCURSEL, 0, 0);
    TapField(c);
    ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    log.Clear();
    // This point is outside both the field, which ends at y 79, and the list of three rows, which
    // ends at 132.
    dev->Tap(200, 300);
    EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_SELCHANGE), 0);
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_CLOSEUP), 1);
    // An ASSERT, because the lines below index the first tap.
    ASSERT_EQ(log.taps.size(), 1u);
    EXPECT_EQ(log.taps[0].x, 200);
    EXPECT_EQ(log.taps[0].y, 300);
}

TEST_F(ComboTest, KeysChangeTheSelectionAndCloseTheList) {
    HWND c = MakeCombo({u"Apples", u"Oranges", u"Grapes"});
    SetFocus(c);
    log.Clear();
    // Each row holds a key and the state expected after it, and starts from the state the row
    // before left. The first DOWN goes from no selection to entry 0. In the open list DOWN selects
    // at once, so RETURN and ESCAPE close it without a further change.
    struct Step {
        const char* key;
        int sel;
        bool dropped;
    } steps[] = {
        {"DOWN", 0, false}, {"DOWN", 1, false}, {"UP", 0, false}, {"END", 2, false}, {"UP", 1, false},
        {"F4", 1, true},    {"DOWN", 2, true},  {"RETURN", 2, false}, {"F4", 2, true}, {"ESCAPE", 2, false},
        {"HOME", 0, false},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(dev->Key(s.key)) << s.key;
        EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), s.sel) << s.key;
        EXPECT_EQ(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0) != 0, s.dropped) << s.key;
    }
    // Seven steps change the selection: DOWN, DOWN, UP, END, UP, the DOWN in the open list, and
    // HOME.
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_SELCHANGE), 7);
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_DROPDOWN), 2);
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_CLOSEUP), 2);
    // A letter picks the next entry starting with it.
    dev->Char(u'g');
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 2);
    // Losing the focus closes a dropped list.
    dev->Key("F4");
    SetFocus(parent);
    dev->Pump();
    EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
}

// A layout change that moves or resizes the field takes the dropped list along: it stays dropped,
// under the field, and keeps Enter and Escape from the dialog meanwhile.
TEST_F(ComboTest, MovedFieldKeepsItsListDropped) {
    HWND c = MakeCombo({u"Apples", u"Oranges", u"Grapes"});
    SetFocus(c);
    MSG enter{c, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_FALSE(SendMessageW(c, WM_GETDLGCODE, VK_RETURN, (LPARAM)&enter) & DLGC_WANTMESSAGE);
    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    dev->Pump();
    log.Clear();
    struct Move {
        int x, y, w, h;
    } moves[] = {{30, 40, 120, 95}, {30, 40, 90, 95}, {10, 100, 150, 120}};
    for (const Move& m : moves) {
        MoveWindow(c, m.x, m.y, m.w, m.h, FALSE);
        dev->Pump();
        ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0)) << m.x << "," << m.y;
        RECT field = ScreenRect(c), list = ScreenRect(ListOf(c));
        EXPECT_EQ(list.left, field.left);
        EXPECT_EQ(list.top, field.bottom);
        EXPECT_EQ(list.right - list.left, m.w);
        EXPECT_EQ(list.bottom - list.top, 3 * 17 + 2);
    }
    EXPECT_EQ(log.Count(WM_COMMAND, CBN_CLOSEUP), 0);
    EXPECT_TRUE(SendMessageW(c, WM_GETDLGCODE, VK_RETURN, (LPARAM)&enter) & DLGC_WANTMESSAGE);
    ASSERT_TRUE(dev->Key("ESCAPE"));
    EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(ComboTest, ScrollBarOfTheDroppedList) {
    HWND c = MakeCombo({u"a0", u"a1", u"a2", u"a3", u"a4", u"a5", u"a6", u"a7", u"a8", u"a9"});
    SendMessageW(c, CB_SETCURSEL, 0, 0);
    TapField(c);
    HWND list = ListOf(c);
    ASSERT_NE(list, nullptr);
    ComboBoxList* l = ComboBoxList::From(list);
    RECT r = ScreenRect(list);
    // The middle of the scroll bar, which sits inside the list's one-pixel right border.
    int sbx = r.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2;
    dev->Tap(sbx, r.bottom - 4);  // the down arrow
    dev->Advance(1000);
    EXPECT_EQ(l->TopIndex(), 1);
    // One arrow height and two pixels higher is just above the down arrow. A page is the four
    // visible rows, so the top index goes from 1 to 5, still below its limit of 10 - 4 = 6.
    dev->Tap(sbx, r.bottom - 4 - GetSystemMetrics(SM_CXVSCROLL) - 2);  // the track below the thumb: a page
    dev->Advance(1000);
    EXPECT_EQ(l->TopIndex(), 5);
    EXPECT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(c, CB_GETTOPINDEX, 0, 0), 5);
    // The rows now show items 5..8; the first row picks item 5.
    dev->Tap(r.left + 20, r.top + 1 + 8);
    // The tap was 8 pixels into the first row, past the border, so it hits the item at the top
    // index.
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 5);
}

TEST_F(ComboTest, DumpAndPaint) {
    HWND c = MakeCombo({u"Apples", u"Oranges", u"Grapes"});
    SendMessageW(c, CB_SETCURSEL, 2, 0);
    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    dev->Pump();
    // The rectangle is that of the field alone, 60 to 79, even while the list is dropped.
    EXPECT_EQ(DumpLine("combo "),
              "combo id=1201 rect=20,60,140,79 sel=2 dropped=yes items=\"Apples\",\"Oranges\",\"Grapes\"");
    // The selected entry of the list is highlighted.
    RECT r = ScreenRect(ListOf(c));
    COLORREF hl = GetSysColor(COLOR_HIGHLIGHT);
    // A COLORREF keeps red in its low byte, while Pixel returns red in the high one, so the
    // channels are reordered before comparing.
    uint32_t px = (uint32_t)GetRValue(hl) << 16 | (uint32_t)GetGValue(hl) << 8 | GetBValue(hl);
    // Samples the second pixel line of row 2, just inside the left border: 1 for the border, 2 *
    // 17 for the rows above, and 1 more. The check after it takes the same spot in row 0, which is
    // not selected and stays white.
    EXPECT_EQ(dev->Pixel(r.left + 1, r.top + 1 + 2 * 17 + 1), px);
    EXPECT_EQ(dev->Pixel(r.left + 1, r.top + 1 + 1), 0xFFFFFFu);
}
