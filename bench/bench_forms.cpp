// Opening a form file of N rows (100 groups of N/100 - 1 rows of every value kind, all unfolded):
// reading and checking the file, building the items, and the form dialog up to its first painted
// frame with every row listed. FormOpen/100000 within 12 x FormOpen/10000: the open time grows
// linearly with the rows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/FormDlg.h"
#include "forms/FormDesc.h"
#include "forms/FormItemList.h"
#include "host/HeadlessDevice.h"
#include "res/Resources.h"
#include "res/resource.h"

namespace {

// The form file of n rows, in a temporary file removed at the end of the benchmark.
std::string WriteForm(int n)
{
    static const char* kRows[] = {
        R"({"kind": "text", "id": "%d", "label": "Name:", "value": "Anna"})",
        R"({"kind": "date", "id": "%d", "label": "Date:", "value": "2027-01-04"})",
        R"({"kind": "check", "id": "%d", "label": "Done:", "value": true})",
        R"({"kind": "number", "id": "%d", "label": "Price:", "mode": "currency", "value": 12.5})",
        R"({"kind": "choice", "id": "%d", "label": "Shelf:", "options": ["A", "B", "C"], "value": "B"})",
    };
    const int groups = 100, perGroup = n / groups - 1;
    std::string text = "{\"title\": \"Bench\", \"rows\": [\n";
    int id = 0;
    char row[160];
    for (int g = 0; g < groups; ++g) {
        text += std::string(g ? ",\n" : "") + "{\"kind\": \"caption\", \"label\": \"Group\", \"rows\": [\n";
        for (int i = 0; i < perGroup; ++i) {
            std::snprintf(row, sizeof row, kRows[id % 5], id);
            ++id;
            text += std::string(i ? ",\n" : "") + row;
        }
        text += "]}";
    }
    text += "]}\n";
    char path[] = "/tmp/qv_bench_form_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return {};
    ::close(fd);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void FormOpen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    plat::host::HeadlessDevice dev;
    InitCommonControls();
    RegisterAppResources();
    const std::string path = WriteForm(n);
    if (path.empty()) {
        state.SkipWithError("no temporary file");
        return;
    }

    // One opening, untimed, before the timed ones: the first also pays for the memory the process
    // takes from the system, which later openings reuse.
    bool bWarm = false;
    auto open = [&](bool bTimed) {
        auto desc = std::make_unique<CFormDesc>();
        std::string err;
        if (!desc->Load(path, &err)) {
            state.SkipWithError(err.c_str());
            return false;
        }
        auto list = std::make_unique<CFormItemList>(*desc);
        auto dlg = std::make_unique<CFormDlg>(nullptr);
        dlg->m_pList = list.get();
        if (!dlg->Create(IDD_FORM, nullptr)) {
            state.SkipWithError("form dialog not created");
            return false;
        }
        dlg->ShowWindow(SW_SHOW);
        dev.Pump();
        // Closing the form is not part of opening it.
        if (bTimed)
            state.PauseTiming();
        const bool bAll = list->GetItemCount() == n;
        if (!bAll)
            state.SkipWithError("the form does not list every row");
        dlg->DestroyWindow();
        dev.Pump();
        dlg.reset();
        list.reset();
        desc.reset();
        if (bTimed)
            state.ResumeTiming();
        return bAll;
    };
    bWarm = open(false);
    for (auto _ : state) {
        if (!bWarm || !open(true))
            break;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
    std::remove(path.c_str());
}
BENCHMARK(FormOpen)->Arg(10000)->Arg(100000)->MinTime(2.0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
