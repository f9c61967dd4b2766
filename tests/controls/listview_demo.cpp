// A small program showing the list view and the popup menu under the host: a full-screen window with
// a report list of 100 callback rows. Tapping a row's label opens a menu of three commands below it;
// the chosen command is written into that row's value column.
//
//     listview_demo --headless --script tests/controls/listview_demo.script --screenshot out.png
#include <algorithm>
#include <string>

#include "controls/commctrl.h"
#include "host/HostMain.h"
#include "tests/controls/DemoFrame.h"

namespace {

constexpr int kListId = 1000;
constexpr int kRows = 100;
// An empty string means no command has been chosen for the row yet, and the row's square is shown
// instead.
std::u16string g_values[kRows];

// Widening char by char is enough because decimal digits and the minus sign are ASCII.
std::u16string Number(int n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

void OnGetDispInfo(NMLVDISPINFOW* di) {
    if (!(di->item.mask & LVIF_TEXT) || di->item.iItem < 0 || di->item.iItem >= kRows) return;
    int row = di->item.iItem;
    std::u16string text = di->item.iSubItem == 0 ? u"Row " + Number(row)
                          : g_values[row].empty() ? Number(row * row)
                                                  : g_values[row];
    // cchTextMax includes the terminator, so a buffer of 10 takes at most 9 units and longer text
    // is cut. Until a command is chosen, row 7 shows "Row 7" and 49.
    int n = std::min((int)text.size(), di->item.cchTextMax - 1);
    std::copy_n(text.data(), n, di->item.pszText);
    di->item.pszText[n] = 0;
}

void OnClick(HWND list, const NMITEMACTIVATE* click) {
    // A tap below the last row has item -1, and only column 0, the label, opens the menu.
    if (click->iItem < 0 || click->iSubItem != 0) return;
    // On input the left field carries the code for the wanted rectangle; the list overwrites it
    // with the row's bounds.
    RECT bounds = {LVIR_BOUNDS, 0, 0, 0};
    if (!SendMessageW(list, LVM_GETITEMRECT, click->iItem, (LPARAM)&bounds)) return;
    POINT at = {bounds.left, bounds.bottom};
    // The bounds are in the list's client coordinates, but TrackPopupMenu expects screen
    // coordinates.
    ClientToScreen(list, &at);
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 2001, u"&Add");
    AppendMenuW(menu, MF_STRING, 2002, u"&Edit");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 2003, u"&Delete");
    // This blocks until the menu closes and returns the command itself, so the menu can be
    // destroyed right afterwards.
    UINT chosen = (UINT)TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, list, nullptr);
    DestroyMenu(menu);
    static const char16_t* const kNames[] = {u"added", u"edited", u"deleted"};
    // A dismissed menu returns 0 and changes nothing. Otherwise the id selects the word: 2002
    // gives index 1, "edited".
    if (chosen >= 2001 && chosen <= 2003) {
        g_values[click->iItem] = kNames[chosen - 2001];
        // The list does not store the text, so redrawing the row makes it ask OnGetDispInfo again
        // and pick up the new value.
        SendMessageW(list, LVM_REDRAWITEMS, click->iItem, click->iItem);
    }
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: {
            RECT client;
            GetClientRect(hwnd, &client);
            HWND list = CreateWindowExW(0, WC_LISTVIEWW, nullptr,
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                            LVS_NOCOLUMNHEADER,
                                        0, 0, client.right, client.bottom, hwnd, (HMENU)(INT_PTR)kListId, nullptr,
                                        nullptr);
            int label = demo::Scale(80);
            // The value column takes what the label and the vertical scroll bar leave, so the
            // columns fit without horizontal scrolling.
            int widths[2] = {label, (int)client.right - label - GetSystemMetrics(SM_CXVSCROLL)};
            for (int col = 0; col < 2; ++col) {
                LVCOLUMNW c = {};
                c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
                c.cx = widths[col];
                c.iSubItem = col;
                SendMessageW(list, LVM_INSERTCOLUMNW, col, (LPARAM)&c);
            }
            // The image list holds no pictures. Its height of 18 scaled pixels sets the row height
            // of the report, and the list view destroys it since it is not marked as shared.
            HIMAGELIST rows = ImageList_Create(1, demo::Scale(18), 0, 1, 1);
            SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)rows);
            for (int row = 0; row < kRows; ++row) {
                LVITEMW item = {};
                item.mask = LVIF_TEXT | LVIF_PARAM;
                item.iItem = row;
                // With this marker the list keeps no text and requests it through LVN_GETDISPINFOW
                // when it draws.
                item.pszText = LPSTR_TEXTCALLBACKW;
                item.lParam = row;
                SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&item);
            }
            SetFocus(list);
            return 0;
        }
        case WM_NOTIFY: {
            // Every notification structure begins with an NMHDR, so the code can be read first and
            // lParam then cast to the type that belongs to it.
            NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
            if (hdr->code == LVN_GETDISPINFOW) OnGetDispInfo(reinterpret_cast<NMLVDISPINFOW*>(lParam));
            if (hdr->code == NM_CLICK) OnClick(hdr->hwndFrom, reinterpret_cast<NMITEMACTIVATE*>(lParam));
            return 0;
        }
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

int AppEntry() {
    // This registers the list view class, so it must run before the frame's WM_CREATE creates the
    // list.
    InitCommonControls();
    return demo::RunFrame(u"ListViewDemo", u"List view", FrameProc);
}

}  // namespace

int main(int argc, char** argv) { return plat::host::RunMain(argc, argv, AppEntry); }
