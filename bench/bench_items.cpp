// Item list benchmarks that do not depend on the display resolution: folding and unfolding a caption
// with N children in a list of 2N rows (CaptionToggle/10000 within 12 x CaptionToggle/1000: linear).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/FormDlg.h"
#include "host/HeadlessDevice.h"
#include "itemlist/ItemListCtrl.h"
#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "res/Resources.h"
#include "res/resource.h"

namespace {

// The list of the benchmark: its roots are inserted after the base initialisation.
class CBenchList : public CItemListCtrl {
public:
    BOOL Init() override
    {
        if (!CItemListCtrl::Init())
            return FALSE;
        m_bEditEnabled = true;
        for (CListItem* p : m_roots)
            p->Insert(this, -1);
        return TRUE;
    }
    std::vector<CListItem*> m_roots;
};

// A caption at the top with N check rows under it, then N - 1 more check rows: 2N rows, and every
// row of the group moves the whole rest of the list when it comes or goes.
void CaptionToggle(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    plat::host::HeadlessDevice dev;
    InitCommonControls();
    RegisterAppResources();

    std::vector<std::unique_ptr<CCheckItem>> rows;
    CCaptionItem caption;
    caption.m_strLabel = u"Group";
    CBenchList list;
    list.m_roots.push_back(&caption);
    for (int i = 0; i < 2 * n - 1; ++i) {
        rows.push_back(std::make_unique<CCheckItem>());
        rows.back()->m_strLabel = u"Check:";
        if (i < n)
            caption.m_children.push_back(rows.back().get());
        else
            list.m_roots.push_back(rows.back().get());
    }

    CFormDlg dlg(nullptr);
    dlg.m_pList = &list;
    if (!dlg.Create(IDD_FORM, nullptr)) {
        state.SkipWithError("form dialog not created");
        return;
    }
    dlg.ShowWindow(SW_SHOW);
    dev.Pump();
    if (list.GetItemCount() != 2 * n) {
        state.SkipWithError("list does not hold 2N rows");
        return;
    }

    // The centre of the caption's label cell, on the screen.
    RECT rc;
    list.GetItemRect(0, &rc, LVIR_BOUNDS);
    POINT tap = {list.GetColumnWidth(0) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(list.m_hWnd, &tap);

    for (auto _ : state) {
        dev.Tap(tap.x, tap.y);  // fold: N rows go
        dev.Tap(tap.x, tap.y);  // unfold: the same N rows come back
    }
    if (list.GetItemCount() != 2 * n || list.GetItem(1) != rows[0].get() || !caption.m_bExpanded)
        state.SkipWithError("the group did not come back as it was");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2 * n);
    dlg.DestroyWindow();
    dev.Pump();
}
BENCHMARK(CaptionToggle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
