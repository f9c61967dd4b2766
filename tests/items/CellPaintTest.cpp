// Painting of every cell kind, checked on the screen's pixels, with the GDI object count back at
// its baseline after every paint and the device context left as it was found.
#include <gtest/gtest.h>

#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "tests/items/ItemTestSupport.h"

using namespace qvtest;

namespace {

const uint32_t kWhite = Rgb(255, 255, 255);
const uint32_t kBlack = Rgb(0, 0, 0);
const uint32_t kGray = Rgb(128, 128, 128);
const uint32_t kRed = Rgb(255, 0, 0);
const uint32_t kLightBlue = Rgb(200, 200, 255);
const uint32_t kYellow = Rgb(255, 255, 127);
const uint32_t kSeparator = Rgb(192, 192, 192);
const uint32_t kFocus = Rgb(0, 0, 192);
const uint32_t kCaptionBlue = Rgb(0, 0, 156);

class CellPaint : public FormTest {
protected:
    void OpenWithTestFace()
    {
        m_list->m_bTestFaceFonts = true;
        Open();
    }
    RECT Cell(int row, int col)
    {
        RECT rc = RowRect(row);
        const int w0 = m_list->GetColumnWidth(0);
        if (col == 0) {
            rc.right = rc.left + w0;
        } else {
            rc.left += w0;
            rc.right = rc.left + m_list->GetColumnWidth(1);
        }
        return rc;
    }
    int Mid(const RECT& rc) const { return (rc.top + rc.bottom) / 2; }
    // Repaints the whole list and checks that painting left no GDI object behind.
    void Repaint()
    {
        m_list->Invalidate(TRUE);
        m_dev->Pump();
        EXPECT_TRUE(GdiAtBaseline());
    }
};

} // namespace

TEST_F(CellPaint, LabelAndValueColoursFollowTheFlags)
{
    struct Case {
        const char* name;
        UINT flags;
        uint32_t label;      // colour the label is drawn in
        uint32_t value;      // colour the value is drawn in
        uint32_t notLabel;   // colour that must not appear in the label cell
    };
    const Case cases[] = {
        {"enabled", ITEMF_DEFAULT, kBlack, kBlack, kGray},
        {"disabled", ITEMF_SEPARATOR | ITEMF_SHOWN, kGray, kGray, kBlack},
        {"required", ITEMF_DEFAULT | ITEMF_REQUIRED, kRed, kBlack, kBlack},
        {"required and disabled: label stays red", ITEMF_SHOWN | ITEMF_REQUIRED, kRed, kGray, kGray},
    };
    for (const Case& c : cases) {
        CProbeItem* p = Root<CProbeItem>(u"MMM:", c.flags);
        p->m_strValue = u"MMMM";
    }
    OpenWithTestFace();
    Repaint();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const RECT label = Cell((int)i, 0), value = Cell((int)i, 1);
        EXPECT_GT(CountPixels(label, cases[i].label), 20);
        EXPECT_EQ(CountPixels(label, cases[i].notLabel), 0);
        EXPECT_GT(CountPixels(value, cases[i].value), 20);
        // The label is right-aligned DpiScaleX(4) short of the column's edge.
        EXPECT_EQ(ListPixel(label.right - DpiScaleX(4), Mid(label)), kWhite);
        EXPECT_EQ(ListPixel(label.right - DpiScaleX(4) - 5, label.top + 1 + 4), cases[i].label);
    }
}

TEST_F(CellPaint, UnderlinedLabelUsesTheUnderlinedFont)
{
    Root<CProbeItem>(u"MMM:", ITEMF_DEFAULT);
    Root<CProbeItem>(u"MMM:", ITEMF_DEFAULT | ITEMF_UNDERLINE);
    OpenWithTestFace();
    // Below the glyph boxes (baseline of the 11-pixel-cell test face) only the underline shows.
    auto inkBelowBaseline = [&](int row) {
        RECT rc = Cell(row, 0);
        rc.top += 1 + DpiScaleY(11) * 4 / 5;
        return CountPixels(rc, kBlack);
    };
    EXPECT_EQ(inkBelowBaseline(0), 0);
    EXPECT_GT(inkBelowBaseline(1), 0);
    EXPECT_TRUE(GdiAtBaseline());
}

TEST_F(CellPaint, InvalidValueCellIsYellowFromFourPixelsIn)
{
    Root<CProbeItem>(u"Valid:");
    CProbeItem* bad = Root<CProbeItem>(u"Invalid:");
    bad->m_bValid = FALSE;
    Open();
    Repaint();
    for (int row = 0; row < 2; ++row) {
        const RECT rc = Cell(row, 1);
        const int y = Mid(rc);
        const uint32_t fill = row == 1 ? kYellow : kWhite;
        EXPECT_EQ(ListPixel(rc.left + DpiScaleX(4) - 1, y), kWhite) << row;
        EXPECT_EQ(ListPixel(rc.left + DpiScaleX(4), y), fill) << row;
        EXPECT_EQ(ListPixel(rc.right - 1, y), fill) << row;
    }
}

TEST_F(CellPaint, SeparatorRunsAlongTheBottomOfTheValueCell)
{
    Root<CProbeItem>(u"With:", ITEMF_DEFAULT);
    Root<CProbeItem>(u"Without:", ITEMF_SHOWN | ITEMF_ENABLED);
    Open();
    const RECT with = Cell(0, 1), without = Cell(1, 1);
    EXPECT_EQ(ListPixel(with.left + DpiScaleX(4) - 1, with.bottom - 1), kWhite);
    EXPECT_EQ(ListPixel(with.left + DpiScaleX(4), with.bottom - 1), kSeparator);
    EXPECT_EQ(ListPixel(with.right - 1, with.bottom - 1), kSeparator);
    EXPECT_EQ(ListPixel(with.left + DpiScaleX(4), with.bottom - 2), kWhite);
    EXPECT_EQ(CountPixels(without, kSeparator), 0);
    // The label column has no separator.
    EXPECT_EQ(CountPixels(Cell(0, 0), kSeparator), 0);
}

TEST_F(CellPaint, FocusFrameOnlyOnTheFocusedRow)
{
    Root<CProbeItem>(u"First:");
    Root<CProbeItem>(u"Second:");
    Open();
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_TRUE(GdiAtBaseline());
    // The dashed frame: left edge DpiScaleX(4) into the cell, right edge at the cell's right edge,
    // bottom DpiScaleY(1) above the cell's bottom; its first dash starts at the top right corner.
    const RECT rc = Cell(0, 1);
    const int left = rc.left + DpiScaleX(4);
    const int bottom = rc.bottom - DpiScaleY(1) - 1;
    const int width = rc.right - left;
    EXPECT_EQ(ListPixel(rc.right - 1, rc.top), kFocus);
    EXPECT_GT(CountPixels({left, rc.top, rc.right, rc.top + 1}, kFocus), width / 2);
    EXPECT_GT(CountPixels({left, bottom, rc.right, bottom + 1}, kFocus), width / 2);
    EXPECT_GT(CountPixels({rc.right - 1, rc.top, rc.right, bottom + 1}, kFocus), 0);
    EXPECT_GT(CountPixels({left, rc.top, left + 1, bottom + 1}, kFocus), 0);
    EXPECT_EQ(CountPixels({rc.left, rc.top, left, rc.bottom}, kFocus), 0);
    EXPECT_EQ(CountPixels({left + 1, rc.top + 1, rc.right - 1, bottom}, kFocus), 0);
    EXPECT_EQ(CountPixels({left, bottom + 1, rc.right, rc.bottom}, kFocus), 0);
    EXPECT_EQ(ListPixel(left, rc.bottom - 1), kSeparator);
    EXPECT_EQ(CountPixels(Cell(0, 0), kFocus), 0);
    EXPECT_EQ(CountPixels(Cell(1, 1), kFocus), 0);

    // Moving on takes the frame along.
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_EQ(CountPixels(Cell(0, 1), kFocus), 0);
    EXPECT_GT(CountPixels(Cell(1, 1), kFocus), 0);
}
TEST_F(CellPaint, EditedRowLabelSitsOnALightBlueBar)
{
    Root<CProbeItem>(u"E:");
    Root<CProbeItem>(u"O:");
    Open();
    TapCell(0, 1);
    ASSERT_EQ(m_list->m_nEditRow, 0);
    m_dev->Pump();
    EXPECT_TRUE(GdiAtBaseline());
    const RECT edited = Cell(0, 0), other = Cell(1, 0);
    EXPECT_EQ(ListPixel(edited.left + DpiScaleX(8), Mid(edited)), kLightBlue);
    EXPECT_EQ(ListPixel(edited.right - DpiScaleX(8), edited.bottom - 3), kLightBlue);
    // Rounded corners and the last device pixel row stay white.
    EXPECT_EQ(ListPixel(edited.left, edited.top), kWhite);
    EXPECT_EQ(ListPixel(edited.left + DpiScaleX(8), edited.bottom - 1), kWhite);
    EXPECT_EQ(CountPixels(other, kLightBlue), 0);
}

TEST_F(CellPaint, MenuMarkerNormalAndPressed)
{
    Root<CProbeItem>(u"Plain:");
    CProbeItem* menuItem = Root<CProbeItem>(u"Menu:", ITEMF_DEFAULT | ITEMF_LABELMENU);
    Open();
    const RECT row = Cell(1, 0);
    const int w = DpiScaleX(12), h = row.bottom - row.top;
    const int x0 = w / 2 - DpiScaleX(4), y0 = row.top + h / 2 - DpiScaleY(2);
    const POINT inside = {x0 + DpiScaleX(3), y0 + 1};
    const POINT corner = {1, row.top + 1};
    EXPECT_EQ(ListPixel(corner.x, corner.y), kWhite);
    EXPECT_EQ(ListPixel(inside.x, inside.y), kBlack);
    EXPECT_EQ(ListPixel(DpiScaleX(10) - 1, row.bottom - 2), kWhite);
    // The row without the flag has no marker.
    EXPECT_EQ(ListPixel(inside.x, inside.y - (row.top - Cell(0, 0).top)), kWhite);

    uint32_t pressedCorner = 0, pressedInside = 0, pressedEdge = 0;
    bool menuOpen = false;
    m_list->m_onMenu = [&](CListItem* p) {
        menuOpen = (p->m_nFlags & ITEMF_MENUOPEN) != 0 && m_list->m_nEditRow == 1;
        m_list->UpdateWindow();
        pressedCorner = ListPixel(corner.x, corner.y);
        pressedInside = ListPixel(inside.x, inside.y);
        pressedEdge = ListPixel(DpiScaleX(10) - 1, row.bottom - 2);
    };
    TapCell(1, 0);
    ASSERT_EQ(m_list->m_menus.size(), 1u);
    EXPECT_EQ(m_list->m_menus[0], menuItem);
    EXPECT_TRUE(menuOpen);
    EXPECT_EQ(pressedCorner, kBlack);
    EXPECT_EQ(pressedInside, kWhite);
    EXPECT_EQ(pressedEdge, kBlack);  // the edited-row bar starts DpiScaleX(10) in, over the box's end
    // Afterwards the marker is back to normal and no edit is open.
    m_dev->Pump();
    EXPECT_EQ(ListPixel(corner.x, corner.y), kWhite);
    EXPECT_EQ(ListPixel(inside.x, inside.y), kBlack);
    EXPECT_EQ(m_list->m_nEditRow, -1);
    EXPECT_EQ(menuItem->m_nFlags & ITEMF_MENUOPEN, 0u);
    EXPECT_EQ(menuItem->Count("begin"), 0);
    EXPECT_TRUE(GdiAtBaseline());
}

TEST_F(CellPaint, CheckBoxAndMark)
{
    RootLabelled<CCheckItem>(u"Clear:");
    CCheckItem* checked = RootLabelled<CCheckItem>(u"Checked:");
    checked->m_bChecked = TRUE;
    CCheckItem* disabled = RootLabelled<CCheckItem>(u"Disabled:");
    disabled->m_bChecked = TRUE;
    disabled->m_nFlags &= ~ITEMF_ENABLED;
    Open();
    Repaint();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const RECT rc = Cell(row, 1);
        const int x = rc.left + DpiScaleX(4), y = rc.top + DpiScaleY(1);
        // Box outline in the context's own pen, white inside; the 15x15 box ends at +19/+16.
        EXPECT_EQ(ListPixel(x, y), kBlack);
        EXPECT_EQ(ListPixel(rc.left + DpiScaleX(19) - 1, rc.top + DpiScaleY(16) - 1), kBlack);
        EXPECT_EQ(ListPixel(rc.left + DpiScaleX(19), y), kWhite);
        EXPECT_EQ(ListPixel(x + DpiScaleX(2), y + DpiScaleY(2)), kWhite);
        // The mark: three device pixel rows from (x+3, y+6); a disabled row draws it the same.
        const uint32_t mark = row == 0 ? kWhite : kBlack;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(ListPixel(x + DpiScaleX(3), y + DpiScaleY(6) + k), mark) << k;
        EXPECT_EQ(ListPixel(x + DpiScaleX(3), y + DpiScaleY(6) + 3), kWhite);
        EXPECT_EQ(ListPixel(x + DpiScaleX(12) - 1, y + DpiScaleY(3) + 1), mark);
        EXPECT_EQ(ListPixel(rc.left + DpiScaleX(4), rc.bottom - 1), kSeparator);
    }
}

TEST_F(CellPaint, CaptionGlyphLabelAndUnderline)
{
    RootLabelled<CCaptionItem>(u"MMMM");
    CCaptionItem* closed = RootLabelled<CCaptionItem>(u"MMMM");
    closed->m_bExpanded = FALSE;
    OpenWithTestFace();
    Repaint();
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const RECT rc = Cell(row, 0);
        const int x0 = rc.left + DpiScaleX(4);
        const int y0 = rc.top + (rc.bottom - rc.top - DpiScaleY(9)) / 2 + DpiScaleY(1);
        EXPECT_EQ(ListPixel(x0, y0), kSeparator);  // light-gray box
        EXPECT_EQ(ListPixel(x0 + DpiScaleX(2), y0 + DpiScaleY(2)), kWhite);
        EXPECT_EQ(ListPixel(x0 + DpiScaleX(3), y0 + DpiScaleY(4)), kBlack);  // minus
        EXPECT_EQ(ListPixel(x0 + DpiScaleX(4), y0 + DpiScaleY(3)), row == 1 ? kBlack : kWhite);  // plus bar

        // Bold dark-blue label from DpiScaleX(20).
        RECT label = RowRect(row);
        label.left = DpiScaleX(20);
        EXPECT_GT(CountPixels(label, kCaptionBlue), 20);
        EXPECT_EQ(ListPixel(DpiScaleX(20) + 5, Mid(rc)), kCaptionBlue);

        // Gray underline from the text's left edge in column 0 and from the cell's edge in column 1.
        EXPECT_EQ(ListPixel(DpiScaleX(20) - 1, rc.bottom - 1), kWhite);
        EXPECT_EQ(ListPixel(DpiScaleX(20), rc.bottom - 1), kGray);
        const RECT value = Cell(row, 1);
        EXPECT_EQ(ListPixel(value.left, value.bottom - 1), kGray);
        EXPECT_EQ(ListPixel(value.right - 1, value.bottom - 1), kGray);
    }
}

TEST_F(CellPaint, CaptionFocusFrameSpansTheRow)
{
    RootLabelled<CCaptionItem>(u"Group");
    Open();
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_TRUE(GdiAtBaseline());
    // From DpiScaleX(20) right of the client's left edge to the scroll bar's edge, across both columns.
    const RECT row = RowRect(0);
    const int left = DpiScaleX(20);
    const int right = ClientWidth() - GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(ListPixel(left, row.top), kFocus);
    EXPECT_GT(CountPixels({left, row.top, right, row.top + 1}, kFocus), (right - left) / 2);
    EXPECT_GT(CountPixels({right - 1, row.top, right, row.bottom}, kFocus), 0);
    EXPECT_EQ(CountPixels({0, row.top, left, row.bottom}, kFocus), 0);
    EXPECT_EQ(CountPixels({right, row.top, ClientWidth(), row.bottom}, kFocus), 0);
}

TEST_F(CellPaint, DrawingLeavesTheContextAsItWasFound)
{
    CProbeItem* plain = Root<CProbeItem>(u"Plain:");
    plain->m_strValue = u"A value much too long for the cell it is drawn in";
    CProbeItem* fancy = Root<CProbeItem>(u"Fancy:", 0xFF & ~ITEMF_ENABLED);
    fancy->m_bValid = FALSE;
    CCheckItem* check = Root<CCheckItem>();
    check->m_bChecked = TRUE;
    check->m_nFlags |= ITEMF_FOCUSED;
    CCaptionItem* cap = Root<CCaptionItem>();
    cap->m_nFlags |= ITEMF_FOCUSED;
    Open();
    m_list->m_nEditRow = 1;  // the fancy row shows as edited with its menu open

    MemoryCanvas canvas(ClientWidth(), DpiScaleY(18));
    HDC dc = canvas.dc();
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN), brush = GetCurrentObject(dc, OBJ_BRUSH);
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    SetTextColor(dc, RGB(1, 2, 3));
    const auto baseline = plat::gdi::LiveObjects();
    CListItem* items[] = {plain, fancy, check, cap};
    const DWORD stages[] = {CDDS_ITEMPREPAINT | CDDS_SUBITEM, CDDS_ITEMPOSTPAINT | CDDS_SUBITEM};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col) {
            for (DWORD stage : stages) {
                SCOPED_TRACE(testing::Message() << "row " << row << " col " << col << " stage " << stage);
                SetBkColor(dc, RGB(4, 5, 6));
                NMLVCUSTOMDRAW draw = {};
                draw.nmcd.dwDrawStage = stage;
                draw.nmcd.hdc = dc;
                draw.nmcd.rc = Cell(row, col);
                OffsetRect(&draw.nmcd.rc, 0, -draw.nmcd.rc.top);
                draw.nmcd.dwItemSpec = (DWORD_PTR)row;
                draw.nmcd.lItemlParam = reinterpret_cast<LPARAM>(items[row]);
                draw.iSubItem = col;
                draw.clrText = RGB(0, 0, 0);
                draw.clrTextBk = RGB(255, 255, 255);
                const LRESULT result = items[row]->Draw(m_list.get(), &draw);
                // The base answers CDRF_DODEFAULT outside the cell stage; check and caption skip.
                const bool cellStage = stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM);
                const bool ownPaint = row >= 2;
                EXPECT_EQ(result, (cellStage || ownPaint) ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT);
                EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
                EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
                EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
                EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
                // Only the standard label cell leaves the text background white.
                const bool labelCell = cellStage && col == 0 && row <= 2;
                EXPECT_EQ(GetBkColor(dc), labelCell ? RGB(255, 255, 255) : RGB(4, 5, 6));
                EXPECT_TRUE(SameCounts(plat::gdi::LiveObjects(), baseline));
            }
        }
    }
    m_list->m_nEditRow = -1;
}

TEST_F(CellPaint, RowWithoutItemIsLeftToTheListView)
{
    Root<CProbeItem>(u"Item:");
    Open();
    // A row inserted without item data: no item is asked for text and none paints it.
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = 1;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.lParam = 0;
    ASSERT_EQ(m_list->InsertItem(&item), 1);
    m_dev->Pump();
    EXPECT_EQ(m_list->GetItem(1), nullptr);
    EXPECT_EQ(std::u16string(m_list->GetItemText(1, 0)), u"");
    EXPECT_TRUE(GdiAtBaseline());
}

TEST_F(CellPaint, FocusAndDividerLeaveNoTraceOnRowsThatDoNotErase)
{
    // Check and caption cells are not erased by their items: the list view's own background must
    // clear them when a row is redrawn, or old focus frames and divider lines would stay.
    RootLabelled<CCaptionItem>(u"Group");
    RootLabelled<CCheckItem>(u"Check:");
    Root<CProbeItem>(u"Last:");
    Open();
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_GT(CountPixels(RowRect(0), kFocus), 0);
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_EQ(CountPixels(RowRect(0), kFocus), 0) << "caption frame left behind";
    EXPECT_GT(CountPixels(Cell(1, 1), kFocus), 0);
    m_list->SendMessage(ILM_FOCUSNEXT);
    m_dev->Pump();
    EXPECT_EQ(CountPixels(Cell(1, 1), kFocus), 0) << "check frame left behind";

    const int y = Mid(Cell(1, 0));
    const POINT a = ToScreen(Cell(1, 0).right, y), b = ToScreen(DpiScaleX(110), y);
    m_dev->Down(a.x, a.y);
    m_dev->Move(b.x, b.y);
    m_dev->Up(b.x, b.y);
    // The caption's own gray underline runs along its bottom pixel row; the divider is looked for above it
    // and in the check row.
    for (int row = 0; row < 2; ++row) {
        const RECT line = {DpiScaleX(110), RowRect(row).top, DpiScaleX(110) + DpiScaleX(2), RowRect(row).bottom - 1};
        EXPECT_EQ(CountPixels(line, kGray), 0) << "divider line left behind in row " << row;
    }
    EXPECT_TRUE(GdiAtBaseline());
}
