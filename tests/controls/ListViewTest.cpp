// List view: geometry, rows, hit testing, visibility, custom draw, text requests, selection, scroll bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ControlsTestSupport.h"
#include "controls/ListView.h"
#include "controls/ListViewPainter.h"
#include "host/HeadlessDevice.h"
#include "win/probe.h"

namespace {

using controlstest::CountStage;
using controlstest::DrawRecord;

constexpr int kListId = 1000;

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitCommonControls();
        parent = controlstest::CreateParent(&rec);
    }

    // A report list at the parent's origin with two columns and an image list fixing the row height.
    HWND MakeList(int width, int height, int imageHeight = 18, DWORD style = LVS_NOCOLUMNHEADER) {
        HWND list = CreateWindowExW(0, WC_LISTVIEWW, nullptr,
                                    WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | style, 0, 0, width, height,
                                    parent, (HMENU)(INT_PTR)kListId, nullptr, nullptr);
        for (int col = 0; col < 2; ++col) {
            LVCOLUMNW c = {};
            c.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            c.cx = col == 0 ? 80 : 147;
            c.pszText = (LPWSTR)(col == 0 ? u"0" : u"1");
            c.iSubItem = col;
            SendMessageW(list, LVM_INSERTCOLUMNW, col, (LPARAM)&c);
        }
        if (imageHeight > 0) {
            images = ImageList_Create(1, imageHeight, 0, 1, 1);
            SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)images);
        }
        return list;
    }

    static int Insert(HWND list, int row, LPARAM param, LPCWSTR text = LPSTR_TEXTCALLBACKW) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.pszText = (LPWSTR)text;
        item.lParam = param;
        return (int)SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&item);
    }

    static void AddRows(HWND list, int n) {
        for (int i = 0; i < n; ++i) Insert(list, i, 1000 + i);
    }

    static LPARAM Param(HWND list, int row) {
        LVITEMW item = {};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        return SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&item) ? item.lParam : -1;
    }

    static RECT Bounds(HWND list, int row) {
        RECT rc = {LVIR_BOUNDS, 0, 0, 0};
        EXPECT_TRUE(SendMessageW(list, LVM_GETITEMRECT, row, (LPARAM)&rc));
        return rc;
    }

    static int Top(HWND list) { return (int)SendMessageW(list, LVM_GETTOPINDEX, 0, 0); }

    // Screen point of a client point of the list.
    static POINT OnScreen(HWND list, int x, int y) {
        POINT pt = {x, y};
        ClientToScreen(list, &pt);
        return pt;
    }

    void Repaint(HWND list) {
        rec.draws.clear();
        rec.dispInfoCapacity.clear();
        InvalidateRect(list, nullptr, TRUE);
        dev.Pump();
    }

    controlstest::Recorder rec;  // outlives the device, whose shutdown still notifies the parent
    plat::host::HeadlessDevice dev;
    HWND parent = nullptr;
    HIMAGELIST images = nullptr;
};

TEST_F(ListViewTest, RowHeightIsTheLargerOfTextAndSmallImageHeight) {
    HWND bare = MakeList(240, 200, 0);
    AddRows(bare, 2);
    RECT r = Bounds(bare, 0);
    int textHeight = r.bottom - r.top;
    ASSERT_GT(textHeight, 1);
    ASSERT_LT(textHeight, 18);  // the system font's rows are lower than the touch rows the form asks for

    struct Case {
        int image;
        int expected;
    } cases[] = {{1, textHeight}, {18, 18}, {40, 40}};
    for (const Case& c : cases) {
        HWND list = MakeList(240, 200, c.image);
        AddRows(list, 3);
        RECT r0 = Bounds(list, 0), r2 = Bounds(list, 2);
        EXPECT_EQ(r0.top, 0) << c.image;
        EXPECT_EQ(r0.bottom - r0.top, c.expected) << c.image;
        EXPECT_EQ(r2.top, 2 * c.expected) << c.image;
        DestroyWindow(list);
    }
}

TEST_F(ListViewTest, BoundsSpanAllColumnsAndFollowHorizontalScroll) {
    HWND list = MakeList(200, 200);  // narrower than the columns: room to scroll horizontally
    AddRows(list, 3);
    RECT r = Bounds(list, 1);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 227);
    EXPECT_EQ(r.top, 18);
    EXPECT_TRUE(SendMessageW(list, LVM_SCROLL, 10, 0));
    r = Bounds(list, 1);
    EXPECT_EQ(r.left, -10);
    EXPECT_EQ(r.right, 217);
    // Rows that do not exist have no rectangle.
    RECT none = {LVIR_BOUNDS, 0, 0, 0};
    EXPECT_FALSE(SendMessageW(list, LVM_GETITEMRECT, 3, (LPARAM)&none));
    EXPECT_FALSE(SendMessageW(list, LVM_GETITEMRECT, -1, (LPARAM)&none));
}

TEST_F(ListViewTest, ColumnWidthsTakeEffectAtOnce) {
    HWND list = MakeList(240, 200);
    AddRows(list, 2);
    HWND header = (HWND)SendMessageW(list, LVM_GETHEADER, 0, 0);
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(IsWindowVisible(header));  // no column header, yet it knows the columns
    EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 2);

    dev.Pump();
    rec.customDraw = [](NMLVCUSTOMDRAW* cd) -> LRESULT {
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
        return CDRF_DODEFAULT;
    };
    rec.draws.clear();
    EXPECT_TRUE(SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(100, 0)));
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 100);
    EXPECT_EQ(Bounds(list, 0).right, 247);
    dev.Pump();  // the change repaints
    auto cell = std::find_if(rec.draws.begin(), rec.draws.end(),
                             [](const DrawRecord& d) { return d.stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM) && d.col == 1; });
    ASSERT_NE(cell, rec.draws.end());
    EXPECT_EQ(cell->rc.left, 100);
    EXPECT_EQ(cell->rc.right, 247);
    // The width travels as a 16-bit value.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(0x10000 + 50, 0));
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 50);
}

TEST_F(ListViewTest, VisibleHeaderPushesRowsDown) {
    HWND list = MakeList(240, 200, 18, 0);
    AddRows(list, 2);
    HWND header = (HWND)SendMessageW(list, LVM_GETHEADER, 0, 0);
    ASSERT_TRUE(IsWindowVisible(header));
    RECT hr;
    GetWindowRect(header, &hr);
    EXPECT_GT(hr.bottom - hr.top, 0);
    EXPECT_EQ(Bounds(list, 0).top, hr.bottom - hr.top);
}

// The list keeps the rectangle its rows are shown in and the columns' edges between calls. Every change
// of the window, the header or the columns must reach the cells' rectangles, the painted cells and the
// hit test at once; the expected rectangles are worked out here from what the window system and the
// list's messages report.
TEST_F(ListViewTest, CellRectanglesFollowEveryChangeOfTheWindowHeaderAndColumns) {
    HWND list = MakeList(240, 120, 18, 0);
    AddRows(list, 3);
    HWND header = (HWND)SendMessageW(list, LVM_GETHEADER, 0, 0);
    HFONT big = CreateFontW(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma");
    rec.customDraw = [](NMLVCUSTOMDRAW* cd) -> LRESULT {
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
        return CDRF_SKIPDEFAULT;
    };
    auto style = [&](DWORD remove, DWORD add) {
        SetWindowLongW(list, GWL_STYLE, (LONG)(((DWORD)GetWindowLongW(list, GWL_STYLE) & ~remove) | add));
    };
    auto column = [&](int index, int width) {
        LVCOLUMNW c = {};
        c.mask = LVCF_WIDTH | LVCF_TEXT;
        c.cx = width;
        c.pszText = (LPWSTR)u"x";
        SendMessageW(list, LVM_INSERTCOLUMNW, index, (LPARAM)&c);
    };
    struct Step {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"as created", [] {}},
        {"narrower", [&] { SetWindowPos(list, nullptr, 0, 0, 200, 120, SWP_NOZORDER | SWP_NOMOVE); }},
        {"moved", [&] { SetWindowPos(list, nullptr, 5, 7, 0, 0, SWP_NOZORDER | SWP_NOSIZE); }},
        {"header style off", [&] { style(0, LVS_NOCOLUMNHEADER); }},
        {"header style on", [&] { style(LVS_NOCOLUMNHEADER, 0); }},
        {"larger font", [&] { SendMessageW(list, WM_SETFONT, (WPARAM)big, TRUE); }},
        {"rows overflow: the bar narrows the client", [&] { AddRows(list, 20); }},
        {"scrolled down", [&] { SendMessageW(list, LVM_SCROLL, 0, 36); }},
        {"scrolled right", [&] { SendMessageW(list, LVM_SCROLL, 10, 0); }},
        {"first column wider", [&] { SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(100, 0)); }},
        {"column inserted in front", [&] { column(0, 30); }},
        {"middle column deleted", [&] { SendMessageW(list, LVM_DELETECOLUMN, 1, 0); }},
        {"header hidden directly", [&] { ShowWindow(header, SW_HIDE); }},
        {"taller", [&] { SetWindowPos(list, nullptr, 0, 0, 200, 200, SWP_NOZORDER | SWP_NOMOVE); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        dev.Pump();
        RECT client, hr;
        GetClientRect(list, &client);
        GetWindowRect(header, &hr);
        const int viewTop = IsWindowVisible(header) ? (int)(hr.bottom - hr.top) : 0;
        POINT origin = {};
        SendMessageW(list, LVM_GETORIGIN, 0, (LPARAM)&origin);
        const int top = Top(list), rows = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
        const int cols = (int)SendMessageW(header, HDM_GETITEMCOUNT, 0, 0);
        const RECT first = Bounds(list, top);
        const int rowHeight = (int)(first.bottom - first.top);  // 18, or the larger font's
        std::vector<int> lefts = {0};
        for (int c = 0; c < cols; ++c) lefts.push_back(lefts.back() + (int)SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0));
        auto expected = [&](int row, int col) {
            const int y = viewTop + (row - top) * rowHeight;
            return RECT{lefts[(size_t)col] - origin.x, y, lefts[(size_t)col + 1] - origin.x, y + rowHeight};
        };
        const int end = std::min(rows, top + (int)(client.bottom - viewTop + rowHeight - 1) / rowHeight);
        const RECT wantFirst = {-origin.x, viewTop, lefts.back() - origin.x, viewTop + rowHeight};
        EXPECT_TRUE(EqualRect(&first, &wantFirst));
        Repaint(list);
        int shown = 0;
        for (int row = top; row < end; ++row)
            for (int col = 0; col < cols; ++col) {
                RECT want = expected(row, col);
                if (want.right <= 0 || want.left >= client.right) continue;
                ++shown;
                if (col > 0) {
                    RECT sub = {LVIR_BOUNDS, col, 0, 0};
                    ASSERT_TRUE(SendMessageW(list, LVM_GETSUBITEMRECT, row, (LPARAM)&sub));
                    EXPECT_TRUE(EqualRect(&sub, &want)) << row << "," << col;
                }
                auto drawn = std::find_if(rec.draws.begin(), rec.draws.end(), [&](const DrawRecord& d) {
                    return d.stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM) && (int)d.row == row && d.col == col;
                });
                ASSERT_NE(drawn, rec.draws.end()) << row << "," << col;
                EXPECT_TRUE(EqualRect(&drawn->rc, &want)) << row << "," << col;
                LVHITTESTINFO hit = {};
                hit.pt = {std::max(0, (int)want.left) + 1, (int)want.top};  // the last row may show its top only
                EXPECT_EQ(SendMessageW(list, LVM_SUBITEMHITTEST, 0, (LPARAM)&hit), row) << row << "," << col;
                EXPECT_EQ(hit.iSubItem, col) << row << "," << col;
            }
        EXPECT_GT(shown, 0);
        EXPECT_EQ(CountStage(rec, CDDS_ITEMPREPAINT | CDDS_SUBITEM), shown);
    }
    SendMessageW(list, WM_SETFONT, 0, FALSE);
    DeleteObject(big);
}

TEST_F(ListViewTest, TopIndexAndCountPerPage) {
    HWND list = MakeList(240, 100);  // 5 full rows of 18 and a part of the sixth
    EXPECT_EQ(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0), 5);
    AddRows(list, 20);
    EXPECT_EQ(Top(list), 0);
    SendMessageW(list, LVM_SCROLL, 0, 36);
    EXPECT_EQ(Top(list), 2);
    EXPECT_EQ(Bounds(list, 2).top, 0);
    EXPECT_EQ(Bounds(list, 0).top, -36);
    SendMessageW(list, LVM_SCROLL, 0, 5);  // less than a row still moves one row
    EXPECT_EQ(Top(list), 3);
    SendMessageW(list, LVM_SCROLL, 0, 18 * 100);
    EXPECT_EQ(Top(list), 15);  // the last page ends with the last row
    SendMessageW(list, LVM_SCROLL, 0, -18 * 100);
    EXPECT_EQ(Top(list), 0);
}

TEST_F(ListViewTest, InsertAndDeleteRenumberLaterRows) {
    HWND list = MakeList(240, 200);
    EXPECT_EQ(Insert(list, 0, 10), 0);
    EXPECT_EQ(Insert(list, 1, 30), 1);
    EXPECT_EQ(Insert(list, 1, 20), 1);
    EXPECT_EQ(Insert(list, 99, 40), 3);  // past the end: appended
    EXPECT_EQ(Insert(list, -1, 50), -1);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 4);
    EXPECT_EQ(Param(list, 0), 10);
    EXPECT_EQ(Param(list, 1), 20);
    EXPECT_EQ(Param(list, 2), 30);
    EXPECT_EQ(Param(list, 3), 40);
    EXPECT_EQ(Param(list, 4), -1);

    // The selection stays with its row.
    ListView_SetItemState(list, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Insert(list, 0, 5);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 3);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 3);

    EXPECT_TRUE(SendMessageW(list, LVM_DELETEITEM, 1, 0));  // the row of 10
    EXPECT_EQ(Param(list, 1), 20);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 2);
    EXPECT_TRUE(SendMessageW(list, LVM_DELETEITEM, 2, 0));  // the selected row itself
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), -1);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), -1);
    EXPECT_FALSE(SendMessageW(list, LVM_DELETEITEM, 3, 0));
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_NE(std::find(rec.codes.begin(), rec.codes.end(), LVN_DELETEITEM), rec.codes.end());
}

TEST_F(ListViewTest, HitTestOnCellEdges) {
    HWND list = MakeList(240, 100);
    AddRows(list, 3);
    struct Case {
        int x, y;
        int row, col;
        UINT flags;
    } cases[] = {
        {0, 0, 0, 0, LVHT_ONITEMICON},  // the 1-pixel image column
        {1, 0, 0, 0, LVHT_ONITEMLABEL},
        {79, 17, 0, 0, LVHT_ONITEMLABEL},
        {80, 17, 0, 1, LVHT_ONITEMLABEL},  // a column's right edge belongs to the next column
        {80, 18, 1, 1, LVHT_ONITEMLABEL},
        {226, 53, 2, 1, LVHT_ONITEMLABEL},
        {227, 53, -1, 0, LVHT_NOWHERE},  // right of the columns
        {10, 54, -1, 0, LVHT_NOWHERE},   // below the last row
        {10, 100, -1, 0, LVHT_BELOW},
        {-1, 10, -1, 0, LVHT_TOLEFT},
    };
    for (const Case& c : cases) {
        LVHITTESTINFO hit = {};
        hit.pt = {c.x, c.y};
        int row = (int)SendMessageW(list, LVM_SUBITEMHITTEST, 0, (LPARAM)&hit);
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(hit.iItem, c.row) << c.x << "," << c.y;
        EXPECT_EQ(hit.iSubItem, c.col) << c.x << "," << c.y;
        EXPECT_EQ(hit.flags, c.flags) << c.x << "," << c.y;
        LVHITTESTINFO plain = {};
        plain.pt = {c.x, c.y};
        EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, (LPARAM)&plain), c.row) << c.x << "," << c.y;
    }
}

TEST_F(ListViewTest, EnsureVisiblePartialVersusFull) {
    HWND list = MakeList(240, 100);  // row 5 shows its top 10 pixels
    AddRows(list, 20);
    EXPECT_TRUE(SendMessageW(list, LVM_ENSUREVISIBLE, 5, TRUE));
    EXPECT_EQ(Top(list), 0);
    EXPECT_TRUE(SendMessageW(list, LVM_ENSUREVISIBLE, 5, FALSE));
    EXPECT_EQ(Top(list), 1);
    EXPECT_TRUE(SendMessageW(list, LVM_ENSUREVISIBLE, 3, FALSE));  // already in view
    EXPECT_EQ(Top(list), 1);
    EXPECT_TRUE(SendMessageW(list, LVM_ENSUREVISIBLE, 19, TRUE));  // far below: brought in fully
    EXPECT_EQ(Top(list), 15);
    EXPECT_TRUE(SendMessageW(list, LVM_ENSUREVISIBLE, 0, TRUE));
    EXPECT_EQ(Top(list), 0);
    EXPECT_FALSE(SendMessageW(list, LVM_ENSUREVISIBLE, 20, TRUE));
}

TEST_F(ListViewTest, CustomDrawSequenceOfAPaint) {
    HWND list = MakeList(240, 100);
    AddRows(list, 20);
    dev.Pump();
    rec.customDraw = [](NMLVCUSTOMDRAW* cd) -> LRESULT {
        switch (cd->nmcd.dwDrawStage) {
            case CDDS_PREPAINT:
                return CDRF_NOTIFYITEMDRAW;
            case CDDS_ITEMPREPAINT:
                return CDRF_NOTIFYSUBITEMDRAW;
            case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
                HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
                FillRect(cd->nmcd.hdc, &cd->nmcd.rc, red);
                DeleteObject(red);
                return CDRF_SKIPDEFAULT;
            }
            default:
                return CDRF_DODEFAULT;
        }
    };
    Repaint(list);
    // A prepaint, then for each of the 6 rows touching the view the row and its two cells.
    ASSERT_EQ(rec.draws.size(), 1u + 6 * 3);
    EXPECT_EQ(rec.draws[0].stage, (DWORD)CDDS_PREPAINT);
    for (int row = 0; row < 6; ++row) {
        const DrawRecord& item = rec.draws[1 + row * 3];
        EXPECT_EQ(item.stage, (DWORD)CDDS_ITEMPREPAINT);
        EXPECT_EQ(item.row, (DWORD_PTR)row);
        EXPECT_EQ(item.param, 1000 + row);
        for (int col = 0; col < 2; ++col) {
            const DrawRecord& cell = rec.draws[2 + row * 3 + col];
            EXPECT_EQ(cell.stage, (DWORD)(CDDS_ITEMPREPAINT | CDDS_SUBITEM));
            EXPECT_EQ(cell.row, (DWORD_PTR)row);
            EXPECT_EQ(cell.col, col);
            EXPECT_EQ(cell.param, 1000 + row);
            EXPECT_TRUE(cell.hdc);
            EXPECT_EQ(cell.text, RGB(0, 0, 0));
            EXPECT_EQ(cell.textBk, RGB(255, 255, 255));
            RECT expected = {col == 0 ? 0 : 80, row * 18, col == 0 ? 80 : 227, row * 18 + 18};
            EXPECT_TRUE(EqualRect(&cell.rc, &expected)) << row << "," << col;
        }
    }
    // Cells skipped by the parent keep its painting; the list asked no text for them.
    EXPECT_EQ(CountStage(rec, CDDS_ITEMPOSTPAINT), 0);
    EXPECT_TRUE(rec.dispInfoCapacity.empty());
    POINT inCell = OnScreen(list, 40, 9), lastRow = OnScreen(list, 200, 99);
    EXPECT_EQ(dev.Pixel(inCell.x, inCell.y), 0xFF0000u);
    EXPECT_EQ(dev.Pixel(lastRow.x, lastRow.y), 0xFF0000u);

    // Redrawing one row repaints that row only, through the same stages.
    rec.draws.clear();
    SendMessageW(list, LVM_REDRAWITEMS, 3, 3);
    EXPECT_TRUE(rec.draws.empty());  // painted on the next paint, not at once
    dev.Pump();
    ASSERT_EQ(rec.draws.size(), 4u);
    EXPECT_EQ(rec.draws[1].row, 3u);
    EXPECT_EQ(rec.draws[3].col, 1);
}

// The colours a paint hands out and fills with follow every change of the list's colours and of the
// system colours that CLR_DEFAULT stands for, in any order, from one paint to the next.
TEST_F(ListViewTest, PaintColoursFollowListAndSystemColours) {
    const INT which[2] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
    const COLORREF original[2] = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
    struct RestoreSysColors {
        const INT* which;
        const COLORREF* colors;
        ~RestoreSysColors() { SetSysColors(2, which, colors); }
    } restore{which, original};

    HWND list = MakeList(240, 100);
    AddRows(list, 2);
    dev.Pump();
    rec.customDraw = [](NMLVCUSTOMDRAW* cd) -> LRESULT {
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYSUBITEMDRAW;
        return CDRF_DODEFAULT;
    };
    const COLORREF green = RGB(0, 160, 0), blue = RGB(0, 0, 200), red = RGB(220, 0, 0), grey = RGB(90, 90, 90),
                   yellow = RGB(240, 240, 0);
    struct Step {
        const char* what;
        std::function<void()> change;
        COLORREF text, textBk, below;
    };
    const Step steps[] = {
        {"defaults", [] {}, original[1], original[0], original[0]},
        {"system colours", [&] { const COLORREF c[2] = {green, blue}; SetSysColors(2, which, c); }, blue, green, green},
        {"text colour", [&] { SendMessageW(list, LVM_SETTEXTCOLOR, 0, red); }, red, green, green},
        {"system colours again", [&] { const COLORREF c[2] = {yellow, grey}; SetSysColors(2, which, c); }, red, yellow,
         yellow},
        {"text background", [&] { SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, blue); }, red, blue, yellow},
        {"background", [&] { SendMessageW(list, LVM_SETBKCOLOR, 0, green); }, red, blue, green},
        {"text colour back to default", [&] { SendMessageW(list, LVM_SETTEXTCOLOR, 0, CLR_DEFAULT); }, grey, blue,
         green},
        {"background back to default", [&] { SendMessageW(list, LVM_SETBKCOLOR, 0, CLR_DEFAULT); }, grey, blue,
         yellow},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Repaint(list);
        int cells = 0;
        for (const DrawRecord& d : rec.draws) {
            EXPECT_EQ(d.text, step.text);
            EXPECT_EQ(d.textBk, step.textBk);
            cells += d.stage == (DWORD)(CDDS_ITEMPREPAINT | CDDS_SUBITEM);
        }
        EXPECT_EQ(cells, 4);
        POINT below = OnScreen(list, 100, 60);
        const uint32_t want = (GetRValue(step.below) << 16) | (GetGValue(step.below) << 8) | GetBValue(step.below);
        EXPECT_EQ(dev.Pixel(below.x, below.y), want);
    }
}

TEST_F(ListViewTest, DefaultPaintingAsksTextAndErasesBelowTheRows) {
    HWND list = MakeList(240, 100);
    AddRows(list, 2);
    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    SetFocus(list);
    // The parent paints everything red first; the list must cover it where it paints.
    rec.customDraw = [](NMLVCUSTOMDRAW* cd) -> LRESULT {
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(cd->nmcd.hdc, &cd->nmcd.rc, red);
            DeleteObject(red);
        }
        return CDRF_DODEFAULT;
    };
    Repaint(list);
    EXPECT_EQ(rec.dispInfoCapacity.size(), 4u);  // two rows, two cells each
    for (int cap : rec.dispInfoCapacity) EXPECT_EQ(cap, plat::controls::ListView::kTextMax);
    POINT below = OnScreen(list, 100, 60), cell = OnScreen(list, 120, 9), selected = OnScreen(list, 70, 27);
    EXPECT_EQ(dev.Pixel(below.x, below.y), 0xFFFFFFu);
    EXPECT_EQ(dev.Pixel(cell.x, cell.y), 0xFFFFFFu);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(dev.Pixel(selected.x, selected.y),
              (uint32_t)((GetRValue(highlight) << 16) | (GetGValue(highlight) << 8) | GetBValue(highlight)));
    // Some text was drawn in the first cell.
    int dark = 0;
    for (int x = 2; x < 78; ++x)
        for (int y = 2; y < 16; ++y) {
            POINT p = OnScreen(list, x, y);
            if (dev.Pixel(p.x, p.y) != 0xFFFFFFu) ++dark;
        }
    EXPECT_GT(dark, 0);
}

TEST_F(ListViewTest, TextRequestNeverOverrunsItsCapacity) {
    HWND list = MakeList(240, 100);
    AddRows(list, 1);
    // A parent that fills the whole buffer without a terminator.
    rec.dispInfo = [](NMLVDISPINFOW* di) {
        for (int i = 0; i < di->item.cchTextMax; ++i) di->item.pszText[i] = u'x';
    };
    std::string dump = dev.Dump();
    std::string expected = "row 0 \"" + std::string(plat::controls::ListView::kTextMax - 1, 'x') + "\"";
    EXPECT_NE(dump.find(expected), std::string::npos);
    // A parent may answer with its own storage instead of the buffer.
    static const char16_t kOwn[] = u"own text";
    rec.dispInfo = [](NMLVDISPINFOW* di) { di->item.pszText = (LPWSTR)kOwn; };
    EXPECT_NE(dev.Dump().find("row 0 \"own text\" \"own text\""), std::string::npos);
    // Stored texts are shown without asking.
    LVITEMW item = {};
    item.iSubItem = 1;
    item.pszText = (LPWSTR)u"stored";
    SendMessageW(list, LVM_SETITEMTEXTW, 0, (LPARAM)&item);
    EXPECT_NE(dev.Dump().find("row 0 \"own text\" \"stored\""), std::string::npos);
    WCHAR small[4];
    item = {};
    item.iSubItem = 1;
    item.pszText = small;
    item.cchTextMax = 4;
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTW, 0, (LPARAM)&item), 3);
    EXPECT_EQ(std::u16string(small), u"sto");
}

TEST_F(ListViewTest, DumpListsRowsWithTheTextsShown) {
    HWND list = MakeList(240, 268);
    AddRows(list, 3);
    std::string dump = dev.Dump();
    EXPECT_NE(dump.find("listview id=1000 rect=0,0,240,268 rows=3 top=0 cols=80,147"), std::string::npos) << dump;
    EXPECT_NE(dump.find("row 2 \"r2c0\" \"r2c1\""), std::string::npos);
    RECT cell;
    ASSERT_TRUE(plat::win::FindCell(1, 1, &cell));
    POINT origin = OnScreen(list, 0, 0);
    RECT expected = {origin.x + 80, origin.y + 18, origin.x + 227, origin.y + 36};
    EXPECT_TRUE(EqualRect(&cell, &expected));
    RECT target;
    ASSERT_TRUE(plat::win::FindTextTarget(u"r1c1", &target));
    EXPECT_TRUE(EqualRect(&target, &expected));
    EXPECT_FALSE(plat::win::FindCell(3, 0, &cell));
}

TEST_F(ListViewTest, TapSelectsOneRowAndKeysMoveTheSelection) {
    HWND list = MakeList(240, 100);
    AddRows(list, 10);
    POINT p = OnScreen(list, 100, 2 * 18 + 5);
    dev.Tap(p.x, p.y);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 2);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 2);
    EXPECT_EQ(GetFocus(), list);
    EXPECT_NE(std::find(rec.codes.begin(), rec.codes.end(), LVN_ITEMCHANGED), rec.codes.end());
    EXPECT_NE(std::find(rec.codes.begin(), rec.codes.end(), NM_CLICK), rec.codes.end());
    p = OnScreen(list, 10, 4 * 18 + 5);
    dev.Tap(p.x, p.y);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 4);
    EXPECT_EQ(ListView_GetNextItem(list, 4, LVNI_SELECTED), -1);  // single selection
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    dev.Key(VK_DOWN, 1);
    dev.Key(VK_DOWN, 1);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 6);
    dev.Key(VK_UP, 1);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 5);
    dev.Key(VK_END, 1);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 9);
    EXPECT_EQ(Top(list), 5);  // the selection is scrolled into view
    // A tap below the rows clears the selection.
    for (int row = 9; row >= 3; --row) SendMessageW(list, LVM_DELETEITEM, row, 0);
    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    p = OnScreen(list, 10, 95);
    dev.Tap(p.x, p.y);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), -1);
}

// A subclass of the list view, as the form's item list is: records the WM_VSCROLL codes, the full
// positions the bar reports while its thumb is dragged, the stylus messages and the sizes that reach
// it, then lets the list view handle them.
struct ScrollSpy {
    static inline WNDPROC original = nullptr;
    static inline std::vector<int> codes;
    static inline std::vector<int> trackPositions;
    static inline std::vector<UINT> stylus;
    static inline std::vector<int> widths;  // WM_SIZE
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_VSCROLL) {
            codes.push_back(LOWORD(wp));
            SCROLLINFO si = {sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            if (LOWORD(wp) == SB_THUMBTRACK && GetScrollInfo(h, SB_VERT, &si)) trackPositions.push_back(si.nTrackPos);
        }
        if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) stylus.push_back(msg);
        if (msg == WM_SIZE) widths.push_back(LOWORD(lp));
        return CallWindowProcW(original, h, msg, wp, lp);
    }
    static void Attach(HWND list) {
        codes.clear();
        trackPositions.clear();
        stylus.clear();
        widths.clear();
        original = (WNDPROC)SetWindowLongPtrW(list, GWLP_WNDPROC, (LONG_PTR)&Proc);
    }
};

TEST_F(ListViewTest, ScrollBarArrowsPagesAndThumbSendVScroll) {
    HWND list = MakeList(240, 268);  // 14 rows per page
    AddRows(list, 100);
    ScrollSpy::Attach(list);
    int sb = GetSystemMetrics(SM_CXVSCROLL);
    POINT down = OnScreen(list, 240 - sb / 2, 268 - 3), up = OnScreen(list, 240 - sb / 2, 3);

    dev.Tap(down.x, down.y);
    EXPECT_EQ(Top(list), 1);
    EXPECT_EQ(ScrollSpy::codes, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}));

    // Holding the arrow repeats.
    ScrollSpy::codes.clear();
    dev.Down(down.x, down.y);
    dev.Advance(1000);
    dev.Up(down.x, down.y);
    EXPECT_GT(Top(list), 5);
    EXPECT_EQ(ScrollSpy::codes.back(), SB_ENDSCROLL);
    int held = Top(list);

    ScrollSpy::codes.clear();
    dev.Tap(up.x, up.y);
    EXPECT_EQ(Top(list), held - 1);
    EXPECT_EQ(ScrollSpy::codes.front(), SB_LINEUP);

    // Page area below the thumb, then above it.
    SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
    POINT page = OnScreen(list, 240 - sb / 2, 200);
    ScrollSpy::codes.clear();
    dev.Tap(page.x, page.y);
    EXPECT_EQ(Top(list), 14);
    EXPECT_EQ(ScrollSpy::codes.front(), SB_PAGEDOWN);
    POINT above = OnScreen(list, 240 - sb / 2, sb + 2);
    dev.Tap(above.x, above.y);
    EXPECT_EQ(Top(list), 0);

    // Dragging the thumb to the bottom reaches the last page; each move reports its position.
    ScrollSpy::codes.clear();
    POINT thumb = OnScreen(list, 240 - sb / 2, sb + 5);
    dev.Down(thumb.x, thumb.y);
    dev.Move(thumb.x, thumb.y + 40);
    int middle = Top(list);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 86);
    dev.Move(thumb.x, thumb.y + 400);
    dev.Up(thumb.x, thumb.y + 400);
    EXPECT_EQ(Top(list), 86);
    ASSERT_GE(ScrollSpy::codes.size(), 4u);
    EXPECT_EQ(ScrollSpy::codes[0], SB_THUMBTRACK);
    EXPECT_EQ(ScrollSpy::codes[ScrollSpy::codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(ScrollSpy::codes.back(), SB_ENDSCROLL);
    // The bar lies outside the client area, which the rows fill.
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.right, 240 - sb);
    LVHITTESTINFO hit = {};
    hit.pt = {client.right - 1, 10};
    EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, (LPARAM)&hit), 86);
}

// The bar is the window's frame: whatever the stylus does on it, the subclass sees scroll codes only,
// and an editor open over a cell keeps the focus.
TEST_F(ListViewTest, StylusOnTheBarOfASubclassedListSendsOnlyScrollCodes) {
    HWND list = MakeList(240, 268);
    AddRows(list, 100);
    HWND editor = CreateWindowExW(0, u"EDIT", u"text", WS_CHILD | WS_VISIBLE, 80, 18, 147, 18, list,
                                  (HMENU)(INT_PTR)1201, nullptr, nullptr);
    ASSERT_NE(editor, nullptr);
    int sb = GetSystemMetrics(SM_CXVSCROLL), x = 240 - sb / 2;
    struct Case {
        const char* name;
        int y, toY;    // stylus down at y, released at toY
        uint64_t hold; // ms between down and release
        int firstCode;
    } cases[] = {
        {"tap on the lower arrow", 268 - 3, 268 - 3, 0, SB_LINEDOWN},
        {"held arrow", 268 - 3, 268 - 3, 700, SB_LINEDOWN},
        {"tap on the page area", 200, 200, 0, SB_PAGEDOWN},
        {"thumb dragged", -1, 100, 0, SB_THUMBTRACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
        SetFocus(editor);
        ScrollSpy::Attach(list);
        POINT from = OnScreen(list, x, c.y < 0 ? sb + 3 : c.y), to = OnScreen(list, x, c.toY);
        dev.Down(from.x, from.y);
        if (from.y != to.y) dev.Move(to.x, to.y);
        dev.Advance(c.hold);
        dev.Up(to.x, to.y);
        SetWindowLongPtrW(list, GWLP_WNDPROC, (LONG_PTR)ScrollSpy::original);
        EXPECT_TRUE(ScrollSpy::stylus.empty());
        ASSERT_FALSE(ScrollSpy::codes.empty());
        EXPECT_EQ(ScrollSpy::codes.front(), c.firstCode);
        EXPECT_EQ(ScrollSpy::codes.back(), SB_ENDSCROLL);
        EXPECT_GT(Top(list), 0);
        EXPECT_EQ(GetFocus(), editor);
        EXPECT_TRUE(IsWindow(editor));
    }
}

// The message carries 16 bits of the position; the list takes the full one from the bar.
TEST_F(ListViewTest, DraggedThumbReachesRowsBeyondSixteenBits) {
    HWND list = MakeList(240, 268);
    for (int i = 0; i < 100000; ++i) Insert(list, i, i);
    ScrollSpy::Attach(list);
    int sb = GetSystemMetrics(SM_CXVSCROLL);
    POINT thumb = OnScreen(list, 240 - sb / 2, sb + 3);
    dev.Down(thumb.x, thumb.y);
    dev.Move(thumb.x, thumb.y + 200);  // about four fifths of the track
    ASSERT_FALSE(ScrollSpy::trackPositions.empty());
    int tracked = ScrollSpy::trackPositions.back();
    EXPECT_GT(tracked, 0xFFFF);
    EXPECT_EQ(Top(list), tracked);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), tracked);
    dev.Up(thumb.x, thumb.y + 200);
    EXPECT_EQ(Top(list), tracked);
    // Sent by a program rather than by the bar, the position is the message's own.
    SendMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 70000 & 0xFFFF), 0);
    EXPECT_EQ(Top(list), 70000 & 0xFFFF);
}

TEST_F(ListViewTest, NoScrollBarWhileTheRowsFit) {
    HWND list = MakeList(240, 268);
    AddRows(list, 14);
    ScrollSpy::Attach(list);
    POINT corner = OnScreen(list, 236, 265);
    dev.Tap(corner.x, corner.y);
    EXPECT_TRUE(ScrollSpy::codes.empty());
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
    int sb = GetSystemMetrics(SM_CXVSCROLL);
    // One more row overflows the page: the bar appears and the client area narrows.
    Insert(list, 14, 2000);
    EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(ScrollSpy::widths, (std::vector<int>{240 - sb}));
    dev.Tap(corner.x, corner.y);
    EXPECT_EQ(Top(list), 1);
    // Back to fitting rows: the bar goes and the first row shows again.
    SendMessageW(list, LVM_DELETEITEM, 14, 0);
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(ScrollSpy::widths.back(), 240);
    EXPECT_EQ(Top(list), 0);
}

// A subclass that fits its last column to the width in each WM_SIZE it handles, as the form's list does.
struct FittingSubclass {
    static inline WNDPROC original = nullptr;
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        LRESULT r = CallWindowProcW(original, h, msg, wp, lp);
        if (msg == WM_SIZE) SendMessageW(h, LVM_SETCOLUMNWIDTH, 1, MAKELPARAM(LOWORD(lp) - 80, 0));
        return r;
    }
};

// Shrinking the list makes its rows overflow: the bar that comes with it narrows the client once the
// subclass's own size handling is over, so the subclass ends with the final width.
TEST_F(ListViewTest, BarComingWithAResizeReachesTheSubclassAfterItsSizeHandling) {
    HWND list = MakeList(240, 268);
    AddRows(list, 10);
    FittingSubclass::original = (WNDPROC)SetWindowLongPtrW(list, GWLP_WNDPROC, (LONG_PTR)&FittingSubclass::Proc);
    int sb = GetSystemMetrics(SM_CXVSCROLL);
    for (int height : {150, 268}) {
        SCOPED_TRACE(height);
        SetWindowPos(list, nullptr, 0, 0, 240, height, SWP_NOZORDER | SWP_NOMOVE);
        dev.Pump();
        bool overflow = height < 10 * 18;
        EXPECT_EQ((GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0, overflow);
        RECT client;
        GetClientRect(list, &client);
        EXPECT_EQ(client.right, overflow ? 240 - sb : 240);
        EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), client.right - 80);
    }
}

TEST_F(ListViewTest, HundredThousandRowsPaintOnlyWhatIsShown) {
    HWND list = MakeList(240, 268);
    for (int i = 0; i < 100000; ++i) Insert(list, i, i);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 100000);
    Repaint(list);
    EXPECT_EQ(rec.dispInfoCapacity.size(), 15u * 2);  // 14 full rows and a part of the 15th
    SendMessageW(list, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Top(list), 100000 - 14);
    EXPECT_NE(dev.Dump().find("row 99999 \"r99999c0\" \"r99999c1\""), std::string::npos);
    // Inserting at the front shifts every row.
    Insert(list, 0, -5);
    EXPECT_EQ(Param(list, 0), -5);
    EXPECT_EQ(Param(list, 100000), 99999);
}

// Scrolling moves the rows that stay in view with their pixels and paints only the rows that come in;
// the screen is then the one a full repaint at the new position gives.
TEST_F(ListViewTest, ScrolledRowsKeepTheirPixelsAndOnlyRowsComingInArePainted) {
    HWND list = MakeList(240, 268);
    AddRows(list, 100);
    auto screen = [&] {
        const plat::gdi::Surface& s = dev.Screen();
        std::vector<uint32_t> px;
        for (int y = 0; y < s.height; ++y) px.insert(px.end(), s.row(y), s.row(y) + s.width);
        return px;
    };
    struct Case {
        const char* what;
        WPARAM code;
        int top;             // top row afterwards
        size_t textsAsked;   // two columns of each row painted
    } cases[] = {
        {"line down", SB_LINEDOWN, 1, 2 * 2},        // the 14th row's hidden part and the 15th
        {"line down again", SB_LINEDOWN, 2, 2 * 2},
        {"line up", SB_LINEUP, 1, 1 * 2},             // the row that comes in at the top
        {"thumb three rows on", MAKEWPARAM(SB_THUMBPOSITION, 4), 4, 4 * 2},
        {"page down", SB_PAGEDOWN, 18, 15 * 2},       // nothing stays: the whole view
        {"to the bottom", SB_BOTTOM, 100 - 14, 14 * 2},  // the last 14 rows, none below them
    };
    Repaint(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec.dispInfoCapacity.clear();
        SendMessageW(list, WM_VSCROLL, c.code, 0);
        dev.Pump();
        EXPECT_EQ(Top(list), c.top);
        EXPECT_EQ(rec.dispInfoCapacity.size(), c.textsAsked);
        const std::vector<uint32_t> scrolled = screen();
        Repaint(list);
        EXPECT_TRUE(scrolled == screen());
    }
    // A child window over the rows (an editor) stays where it is: the rows under and around it are all
    // painted afresh instead of moved.
    HWND child = CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, 90, 40, 100, 16, list, nullptr,
                                 nullptr, nullptr);
    dev.Pump();
    SendMessageW(list, WM_VSCROLL, SB_TOP, 0);
    dev.Pump();
    rec.dispInfoCapacity.clear();
    SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0);
    dev.Pump();
    EXPECT_EQ(rec.dispInfoCapacity.size(), 15u * 2);
    DestroyWindow(child);
}

TEST_F(ListViewTest, DestroyingTheListDestroysItsUnsharedImageLists) {
    HWND list = MakeList(240, 100);
    HIMAGELIST own = images;
    DestroyWindow(list);
    EXPECT_EQ(ImageList_GetImageCount(own), 0);
    EXPECT_FALSE(ImageList_Destroy(own));

    HWND shared = MakeList(240, 100, 18, LVS_NOCOLUMNHEADER | LVS_SHAREIMAGELISTS);
    DestroyWindow(shared);
    EXPECT_TRUE(ImageList_Destroy(images));
}

}  // namespace

namespace {

// A header's edges equal Left(i) and Left(i) + Width(i) for every index, in range or not, as items
// come, change width and go.
TEST(HeaderEdges, EqualLeftAndLeftPlusWidthForEveryIndex) {
    plat::controls::Header header(false);
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        for (int i = -2; i <= header.Count() + 2; ++i) {
            int left = -1, right = -1;
            header.Edges(i, &left, &right);
            EXPECT_EQ(left, header.Left(i)) << i;
            EXPECT_EQ(right, header.Left(i) + header.Width(i)) << i;
        }
        EXPECT_EQ(header.TotalWidth(), header.Left(header.Count()));
    };
    check("no items");
    plat::controls::HeaderItem item;
    for (int width : {40, 0, 75}) {
        item.width = width;
        header.Insert(header.Count(), item);
    }
    check("three items, one of width 0");
    header.SetWidth(0, 12);
    check("first item narrower");
    header.Remove(1);
    check("middle item removed");
    header.Remove(0);
    header.Remove(0);
    check("all removed");
}

}  // namespace

namespace {

// The painter's overlap test answers as IntersectRect does, for every pair of rectangles drawn from
// small edge values (empty, inverted, touching, nested, crossing) and for edges at the ends of the range.
TEST(ListViewPainterOverlap, AnswersAsIntersectRect) {
    const int edges[] = {-3, 0, 1, 2, 5};
    std::vector<RECT> rects;
    for (int l : edges)
        for (int t : edges)
            for (int r : edges)
                for (int b : edges) rects.push_back(RECT{l, t, r, b});
    const LONG lo = INT32_MIN, hi = INT32_MAX;
    rects.push_back(RECT{lo, lo, hi, hi});
    rects.push_back(RECT{hi - 1, lo, hi, lo + 1});
    rects.push_back(RECT{lo, hi - 1, lo + 1, hi});
    int overlapping = 0;
    for (const RECT& a : rects)
        for (const RECT& b : rects) {
            RECT out;
            const bool want = IntersectRect(&out, &a, &b) != FALSE;
            ASSERT_EQ(plat::controls::ListViewPainter::Overlap(a, b), want)
                << a.left << "," << a.top << "," << a.right << "," << a.bottom << " / " << b.left << "," << b.top
                << "," << b.right << "," << b.bottom;
            overlapping += want;
        }
    EXPECT_GT(overlapping, 0);
}

}  // namespace
