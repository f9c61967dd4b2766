// Scrolling a long form at the display resolution given by --dpi=N (default 96; the resolution is
// read once per process, so each resolution is its own run). The form holds 1,000 rows: 100 groups of
// a caption and nine value rows of every kind, in a full-screen form dialog.
//   ScrollRow       the scroll bar's line down (a row comes in at the bottom) until it is on the screen
//   ScrollPage      the scroll bar's page down until the new page is on the screen
//   PaintLongForm   invalidate the whole screen and paint it, for comparison
// At the end of the list the benchmarks go back to the top (once in about 985 rows or 70 pages).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/FormDlg.h"
#include "bench/HeadlessScreen.h"
#include "format/DateItem.h"
#include "format/NumberItem.h"
#include "host/HeadlessDevice.h"
#include "itemlist/ItemListCtrl.h"
#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "items/ChoiceItem.h"
#include "items/TextItem.h"
#include "res/Resources.h"
#include "res/resource.h"

namespace {

constexpr int kGroups = 100;

class CLongList : public CItemListCtrl {
public:
    CLongList()
    {
        for (int g = 0; g < kGroups; ++g) {
            auto caption = std::make_unique<CCaptionItem>();
            std::u16string label = u"Group ";
            for (char c : std::to_string(g + 1))
                label += (char16_t)c;
            caption->m_strLabel = label.c_str();
            for (int i = 0; i < 9; ++i)
                caption->m_children.push_back(MakeRow(i));
            m_captions.push_back(std::move(caption));
        }
    }
    BOOL Init() override
    {
        if (!CItemListCtrl::Init())
            return FALSE;
        m_bEditEnabled = true;
        for (auto& c : m_captions)
            c->Insert(this, -1);
        return TRUE;
    }

private:
    CListItem* MakeRow(int kind)
    {
        CListItem* p = nullptr;
        switch (kind) {
        case 0:
        case 1: {
            auto* t = Own<CTextItem>();
            t->m_strValue = kind ? u"Anna" : u"Smith";
            if (!kind)
                t->m_nFlags = ITEMF_DEFAULT | ITEMF_REQUIRED;
            p = t;
            break;
        }
        case 2: {
            auto* d = Own<CDateItem>();
            d->m_dwPickerStyle = 0;
            d->m_value = COleDateTime(36526.0 + (double)m_rows.size());
            p = d;
            break;
        }
        case 3: p = Own<CCheckItem>(); break;
        case 4:
        case 5:
        case 6: {
            auto* n = Own<CNumberItem>();
            n->m_nMode = kind - 4;
            n->m_dValue = 1234.5 * (double)m_rows.size();
            p = n;
            break;
        }
        default: {
            auto* c = Own<CChoiceItem>();
            c->AddOption(u"Apples", 1);
            c->AddOption(u"Oranges", 2);
            c->m_nSel = (int)(m_rows.size() % 2);
            p = c;
            break;
        }
        }
        static const char16_t* const kLabels[] = {u"Last name:", u"First name:", u"Birth date:",
                                                  u"Check:",     u"An integer:", u"A number:",
                                                  u"Currency:",  u"Selection:",  u"Another:"};
        p->m_strLabel = kLabels[kind];
        return p;
    }
    template <typename T>
    T* Own()
    {
        m_rows.push_back(std::make_unique<T>());
        return static_cast<T*>(m_rows.back().get());
    }

    std::vector<std::unique_ptr<CCaptionItem>> m_captions;
    std::vector<std::unique_ptr<CListItem>> m_rows;
};

plat::host::HeadlessDevice* g_dev = nullptr;
CLongList* g_list = nullptr;

uint64_t Checksum() { return ScreenChecksum(*g_dev); }

void Scroll(UINT code)
{
    g_list->SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0);
    g_dev->Pump();
}

// Scrolls by `code` in every iteration; untimed first, one scroll must move the top row by `rows` and
// leave the screen as a full repaint at the new position paints it.
void ScrollBy(benchmark::State& state, UINT code)
{
    Scroll(SB_TOP);
    const int rows = code == SB_LINEDOWN ? 1 : g_list->GetCountPerPage();
    Scroll(code);
    const uint64_t scrolled = Checksum();
    InvalidateRect(nullptr, nullptr, TRUE);
    g_dev->Pump();
    if (g_list->GetTopIndex() != rows || Checksum() != scrolled) {
        state.SkipWithError(g_list->GetTopIndex() != rows ? "the top row did not move as asked"
                                                          : "the scrolled screen differs from a full repaint");
        return;
    }
    const int last = g_list->GetItemCount() - g_list->GetCountPerPage() - rows;
    for (auto _ : state) {
        if (g_list->GetTopIndex() > last)
            Scroll(SB_TOP);
        Scroll(code);
    }
    state.SetLabel(std::to_string(g_list->GetItemCount()) + " rows, " + std::to_string(rows) + " per step");
}

void ScrollRow(benchmark::State& state) { ScrollBy(state, SB_LINEDOWN); }
void ScrollPage(benchmark::State& state) { ScrollBy(state, SB_PAGEDOWN); }

void PaintLongForm(benchmark::State& state)
{
    Scroll(SB_TOP);
    for (auto _ : state) {
        InvalidateRect(nullptr, nullptr, TRUE);
        g_dev->Pump();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int dpi = TakeDpi(&argc, argv);
    if (dpi == 0) {
        std::fprintf(stderr, "bench_scroll: --dpi must be 72..384\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    plat::host::HeadlessDevice dev(MulDiv(240, dpi, 96), MulDiv(320, dpi, 96), dpi);
    g_dev = &dev;
    InitCommonControls();
    RegisterAppResources();
    benchmark::AddCustomContext("dpi", std::to_string(dpi));

    CLongList list;
    CFormDlg dlg(nullptr);
    dlg.m_pList = &list;
    if (!dlg.Create(IDD_FORM, nullptr) || (dlg.ShowWindow(SW_SHOW), dev.Pump(), list.GetItemCount()) != 10 * kGroups) {
        std::fprintf(stderr, "bench_scroll: the long form did not open with %d rows\n", 10 * kGroups);
        return 1;
    }
    g_list = &list;
    benchmark::RegisterBenchmark("ScrollRow", ScrollRow)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ScrollPage", ScrollPage)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PaintLongForm", PaintLongForm)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_list = nullptr;
    dlg.DestroyWindow();
    dev.Pump();
    return 0;
}
