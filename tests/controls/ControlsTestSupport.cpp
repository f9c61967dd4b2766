// Test support for the controls tests: a parent window that records the notifications and commands
// it receives and answers custom draw and text requests as a test configures it.
#include "ControlsTestSupport.h"

#include <algorithm>
#include <string>

namespace controlstest {
namespace {

// Gives control tests a parent window that stores what it is sent in a Recorder and lets the test
// supply the answers. CreateParent puts the Recorder's address in the window's user data, and the
// procedure reads it back for each message. Notifications are recorded before the test's callbacks
// run, so the records show what the control sent, not what the callback changed. The Recorder
// belongs to the test and must outlive the window's use of it.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Recorder* rec = reinterpret_cast<Recorder*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages sent while the window is being created arrive before the address is stored, so they
    // get default handling and are not recorded.
    if (!rec) return DefWindowProcW(hwnd, msg, wParam, lParam);
    switch (msg) {
        case WM_NOTIFY: {
            NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
            rec->codes.push_back(hdr->code);
            if (hdr->code == NM_CUSTOMDRAW) {
                auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
                rec->draws.push_back(DrawRecord{cd->nmcd.dwDrawStage, cd->nmcd.dwItemSpec, cd->iSubItem, cd->nmcd.rc,
                                                cd->nmcd.lItemlParam, cd->clrText, cd->clrTextBk,
                                                cd->nmcd.uItemState, cd->nmcd.hdc != nullptr});
                return rec->customDraw ? rec->customDraw(cd) : CDRF_DODEFAULT;
            }
            if (hdr->code == LVN_GETDISPINFOW) {
                auto* di = reinterpret_cast<NMLVDISPINFOW*>(lParam);
                rec->dispInfoCapacity.push_back(di->item.cchTextMax);
                if (rec->dispInfo) {
                    rec->dispInfo(di);
                } else if (di->item.mask & LVIF_TEXT) {
                    std::string a = "r" + std::to_string(di->item.iItem) + "c" + std::to_string(di->item.iSubItem);
                    std::u16string t(a.begin(), a.end());
                    // One place is kept for the terminating zero. With a capacity of 4, "r12c3" is
                    // cut to 3 characters and becomes "r12".
                    int n = std::min((int)t.size(), di->item.cchTextMax - 1);
                    std::copy_n(t.data(), n, di->item.pszText);
                    di->item.pszText[n] = 0;
                }
            }
            return 0;
        }
        case WM_COMMAND:
            rec->commands.push_back(LOWORD(wParam));
            return 0;
        case WM_INITMENUPOPUP:
            rec->initMenus.push_back(wParam);
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

HWND CreateParent(Recorder* recorder) {
    // A class name can be registered only once, so later calls skip it; a failed attempt leaves
    // the flag false and is tried again.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wc.lpszClassName = u"ControlsTestParent";
        registered = RegisterClassW(&wc) != 0;
    }
    HWND hwnd = CreateWindowExW(0, u"ControlsTestParent", u"Parent", WS_POPUP | WS_VISIBLE, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                nullptr, nullptr);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(recorder));
    return hwnd;
}

int CountStage(const Recorder& r, DWORD stage) {
    // Stages are compared for equality, not as bits: a record for CDDS_ITEMPREPAINT | CDDS_SUBITEM
    // does not count as CDDS_ITEMPREPAINT.
    return (int)std::count_if(r.draws.begin(), r.draws.end(), [&](const DrawRecord& d) { return d.stage == stage; });
}

}  // namespace controlstest
