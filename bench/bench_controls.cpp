// List view painting: one page of a list of N callback rows. A page costs the same whatever N is,
// because only the rows in view are painted (ListPaint/100000 within 1.1 of ListPaint/10).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "controls/commctrl.h"
#include "host/HeadlessDevice.h"

namespace {

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOW) {
        auto* di = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        std::string s = (di->item.iSubItem == 0 ? "Row " : "Value ") + std::to_string(di->item.iItem);
        int n = std::min((int)s.size(), di->item.cchTextMax - 1);
        std::copy_n(s.begin(), n, di->item.pszText);
        di->item.pszText[n] = 0;
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void ListPaint(benchmark::State& state) {
    plat::host::HeadlessDevice dev;
    InitCommonControls();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"BenchListParent";
    RegisterClassW(&wc);
    HWND parent = CreateWindowExW(0, u"BenchListParent", u"", WS_POPUP | WS_VISIBLE, 0, 26, 240, 268, nullptr,
                                  nullptr, nullptr, nullptr);
    // Ten rows of 18 pixels make the page, so both lists paint ten rows.
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, nullptr,
                                WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER, 0, 0, 240,
                                180, parent, (HMENU)1000, nullptr, nullptr);
    for (int col = 0; col < 2; ++col) {
        LVCOLUMNW c = {};
        c.mask = LVCF_WIDTH | LVCF_SUBITEM;
        c.cx = col == 0 ? 80 : 147;
        c.iSubItem = col;
        SendMessageW(list, LVM_INSERTCOLUMNW, col, (LPARAM)&c);
    }
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)ImageList_Create(1, 18, 0, 1, 1));
    LVITEMW row = {};
    row.mask = LVIF_TEXT | LVIF_PARAM;
    row.pszText = LPSTR_TEXTCALLBACKW;
    for (row.iItem = 0; row.iItem < (int)state.range(0); ++row.iItem) {
        row.lParam = row.iItem;
        SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&row);
    }
    dev.Pump();
    for (auto _ : state) {
        InvalidateRect(list, nullptr, TRUE);
        UpdateWindow(list);
    }
    DestroyWindow(parent);
}

BENCHMARK(ListPaint)->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
