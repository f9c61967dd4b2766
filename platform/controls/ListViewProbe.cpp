// List view contributions to the automation dump: its line and row lines, cell texts as tap targets,
// and cell rectangles for tapcell.
#include "controls/ListViewProbe.h"

#include <string>

#include "controls/ListView.h"
#include "win/probe.h"

namespace plat::controls {
namespace {

// The part of a cell the user can see, in screen coordinates; empty when none.
RECT VisibleCell(ListView& list, int row, int col) {
    RECT cell = list.CellRect(row, col), view = list.ViewRect(), shown;
    if (!IntersectRect(&shown, &cell, &view)) return RECT{0, 0, 0, 0};
    // Cell and view rectangles are in client coordinates, so the clipped part is shifted by the
    // window's client origin. A cell spanning -30 to 50 in a view that starts at 0 is first cut to
    // 0 to 50.
    POINT origin = {0, 0};
    ClientToScreen(list.Hwnd(), &origin);
    OffsetRect(&shown, origin.x, origin.y);
    return shown;
}

void DumpList(HWND hwnd, plat::win::DumpWriter& out, int indent) {
    ListView* list = ListView::From(hwnd);
    if (!list) return;
    std::string line = "listview id=" + std::to_string(GetDlgCtrlID(hwnd)) +
                       " rect=" + plat::win::RectText(plat::win::RectInParent(hwnd)) +
                       " rows=" + std::to_string(list->RowCount()) + " top=" + std::to_string(list->TopIndex()) +
                       " cols=";
    for (int col = 0; col < list->ColumnCount(); ++col)
        line += (col ? "," : "") + std::to_string(list->ColumnWidth(col));
    out.Line(indent, line);

    // With 1000 rows the dump runs from row 0 to the end; with 1001 it covers only the rows from
    // the top index to the last one touching the view.
    bool all = list->RowCount() <= kDumpAllRowsLimit;
    int first = all ? 0 : list->TopIndex();
    WCHAR buf[ListView::kTextMax];
    for (int row = first; row < (all ? list->RowCount() : list->VisibleEnd()); ++row) {
        std::string text = "row " + std::to_string(row);
        // CellText may ask the parent for the text, and the parent's handler can remove rows
        // meanwhile, so the row is checked again before each column. The buffer is shared by all
        // cells, so each text is quoted into the line before the next call.
        for (int col = 0; col < list->ColumnCount() && row < list->RowCount(); ++col)
            text += " " + plat::win::Quote(list->CellText(row, col, buf));
        // A row that vanished while its texts were fetched is dropped whole, and the dump ends
        // there.
        if (list->Destroyed() || row >= list->RowCount()) break;
        out.Line(indent + 1, text);
    }
}

void ListTargets(HWND hwnd, std::vector<plat::win::TextTarget>& out) {
    ListView* list = ListView::From(hwnd);
    if (!list || !IsWindowVisible(hwnd)) return;
    WCHAR buf[ListView::kTextMax];
    for (int row = list->TopIndex(); row < list->VisibleEnd(); ++row) {
        for (int col = 0; col < list->ColumnCount(); ++col) {
            RECT shown = VisibleCell(*list, row, col);
            if (IsRectEmpty(&shown)) continue;
            // The copy gives the target its own text, since CellText's result may point into the
            // buffer that the next cell overwrites.
            std::u16string text = list->CellText(row, col, buf);
            if (list->Destroyed() || row >= list->RowCount()) return;
            if (!text.empty()) out.push_back({text, shown});
        }
    }
}

bool CellOnScreen(HWND hwnd, int row, int col, RECT* screenRect) {
    ListView* list = ListView::From(hwnd);
    // CellRect assumes a valid row and column, so both are checked first. A valid cell scrolled
    // wholly out of view also yields false, and screenRect may be null when only the yes or no
    // matters.
    if (!list || row < 0 || row >= list->RowCount() || col < 0 || col >= list->ColumnCount()) return false;
    RECT shown = VisibleCell(*list, row, col);
    if (IsRectEmpty(&shown)) return false;
    if (screenRect) *screenRect = shown;
    return true;
}

}  // namespace

void RegisterListViewProbe() {
    plat::win::ClassProbe ci;
    ci.dump = DumpList;
    ci.targets = ListTargets;
    ci.cell = CellOnScreen;
    plat::win::RegisterClassProbe(WC_LISTVIEWW, ci);
}

}  // namespace plat::controls
