// The demo form on the screen, at the display resolution given by --dpi=N (default 96; the
// resolution is read once per process, so each resolution is its own run):
//   FillScreen / RawFill   a full-screen FillRect through the screen DC / a memset of the framebuffer
//   PaintForm              invalidate the whole screen (title bar, form, soft keys) and paint it
//   RedrawRow              redraw the check row of the form
//   TapToScreen            a tap on the check row's value until its new box is in the framebuffer
//   KeypadOpen             construct the number keypad and show it up to its first painted frame
//   --frames=N             paints the form N times instead, for instruction counts under callgrind
// The benchmarks run inside the real application: the main frame opens the form through its
// "Show Form" command, and the benchmarks run while the form's modal loop waits for input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/DemoItemList.h"
#include "bench/HeadlessScreen.h"
#include "common/DpiScale.h"
#include "host/HeadlessDevice.h"
#include "numpad/NumPadDlg.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "win/probe.h"

namespace {

plat::host::HeadlessDevice* g_dev = nullptr;
CDemoItemList* g_list = nullptr;  // the open form's list, found once the form waits for input
bool g_formOpen = false;

plat::gdi::Surface& Framebuffer() { return const_cast<plat::gdi::Surface&>(g_dev->Screen()); }

uint64_t Checksum() { return ScreenChecksum(*g_dev); }

bool NeedForm(benchmark::State& state)
{
    if (g_list == nullptr) {
        state.SkipWithError("the demo form is not open");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

void FillScreen(benchmark::State& state)
{
    const int w = g_dev->Width(), h = g_dev->Height();
    HDC dc = GetDC(nullptr);
    RECT r{0, 0, w, h};
    HBRUSH b = CreateSolidBrush(RGB(200, 200, 255));
    for (auto _ : state) {
        FillRect(dc, &r, b);
        benchmark::ClobberMemory();
    }
    const bool filled = g_dev->Pixel(0, 0) == 0xC8C8FFu && g_dev->Pixel(w - 1, h - 1) == 0xC8C8FFu;
    DeleteObject(b);
    ReleaseDC(nullptr, dc);
    if (!filled)
        state.SkipWithError("FillRect did not cover the screen");
    state.SetBytesProcessed((int64_t)state.iterations() * w * h * 4);
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
    InvalidateRect(nullptr, nullptr, TRUE);
    g_dev->Pump();
}

// The floor: the same pixels written without any graphics call.
void RawFill(benchmark::State& state)
{
    plat::gdi::Surface& s = Framebuffer();
    const size_t rowBytes = (size_t)s.width * 4, bytes = rowBytes * (size_t)s.height;
    int v = 0;
    uint32_t* const* const rows = s.write({0, 0, s.width, s.height});
    for (auto _ : state) {
        const int c = v++ & 0xFF;
        for (int y = 0; y < s.height; ++y)
            std::memset(rows[y], c, rowBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
    state.SetLabel(std::to_string(s.width) + "x" + std::to_string(s.height));
    InvalidateRect(nullptr, nullptr, TRUE);
    g_dev->Pump();
}

// Every window on the screen repaints: the shell's title bar and soft-key bar, the dialog and the
// list with its ten rows.
void PaintForm(benchmark::State& state)
{
    if (!NeedForm(state))
        return;
    // Once, untimed: a screen painted over in a colour that no part of the form uses must come
    // back without a single pixel of it.
    plat::gdi::Surface& s = Framebuffer();
    uint32_t* const* const rows = s.write({0, 0, s.width, s.height});
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            rows[y][x] = 0xFF00FFu;
    InvalidateRect(nullptr, nullptr, TRUE);
    g_dev->Pump();
    int left = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            left += g_dev->Pixel(x, y) == 0xFF00FFu;
    if (left != 0) {
        state.SkipWithError(("the repaint left " + std::to_string(left) + " pixels unpainted").c_str());
        return;
    }
    for (auto _ : state) {
        InvalidateRect(nullptr, nullptr, TRUE);
        g_dev->Pump();
    }
}

int CheckRow() { return g_list->FindRow(&g_list->m_chkCheck); }

// Dark pixels inside the check row's box: more while it is checked.
int BoxInk()
{
    RECT rc;
    g_list->GetItemRect(CheckRow(), &rc, LVIR_BOUNDS);
    const int left = rc.left + g_list->GetColumnWidth(0);
    POINT a = {left + DpiScaleX(4), rc.top + DpiScaleY(1)};
    POINT b = {left + DpiScaleX(19), rc.top + DpiScaleY(16)};
    ClientToScreen(g_list->m_hWnd, &a);
    ClientToScreen(g_list->m_hWnd, &b);
    int ink = 0;
    for (int y = a.y; y < b.y; ++y)
        for (int x = a.x; x < b.x; ++x) {
            const uint32_t p = g_dev->Pixel(x, y);
            ink += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 200;
        }
    return ink;
}

void RedrawRow(benchmark::State& state)
{
    if (!NeedForm(state))
        return;
    const int row = CheckRow();
    if (row < 0) {
        state.SkipWithError("no check row");
        return;
    }
    for (auto _ : state) {
        g_list->RedrawItems(row, row);
        g_list->UpdateWindow();
    }
}

void TapToScreen(benchmark::State& state)
{
    if (!NeedForm(state))
        return;
    RECT rc;
    g_list->GetItemRect(CheckRow(), &rc, LVIR_BOUNDS);
    POINT tap = {rc.left + g_list->GetColumnWidth(0) + DpiScaleX(11), (rc.top + rc.bottom) / 2};
    ClientToScreen(g_list->m_hWnd, &tap);
    // Untimed: one tap must flip the value and the box on the screen with it.
    const BOOL before = g_list->m_chkCheck.m_bChecked;
    const int inkBefore = BoxInk();
    g_dev->Tap(tap.x, tap.y);
    if (g_list->m_chkCheck.m_bChecked == before || (BoxInk() > inkBefore) != (before == FALSE)) {
        state.SkipWithError("the tap did not toggle the box on the screen");
        return;
    }
    for (auto _ : state)
        g_dev->Tap(tap.x, tap.y);
}

// Manual time: from the constructor to the moment the keypad's loop first waits for input, when
// every paint of its first frame is done. Closing it is not counted.
void KeypadOpen(benchmark::State& state)
{
    if (!NeedForm(state))
        return;
    const uint64_t screenBefore = Checksum();
    bool painted = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CNumPadDlg pad(2);
        pad.m_dValue = 1234.5;
        g_dev->OnIdle([&] {
            const auto shown = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
            painted = painted && pad.IsWindowVisible() && Checksum() != screenBefore;
            pad.EndDialog(IDCANCEL);
        });
        pad.DoModal();
        g_dev->Pump();
    }
    if (!painted)
        state.SkipWithError("the keypad did not reach the screen");
}

void RegisterAll()
{
    benchmark::RegisterBenchmark("FillScreen", FillScreen);
    benchmark::RegisterBenchmark("RawFill", RawFill);
    benchmark::RegisterBenchmark("PaintForm", PaintForm)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RedrawRow", RedrawRow)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TapToScreen", TapToScreen)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("KeypadOpen", KeypadOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// --frames=N: paint the whole form N times without the benchmark library, for instruction counts
// under callgrind (only this function is counted with --toggle-collect='*PaintFrames*').
int g_frames = 0;

__attribute__((noinline)) void PaintFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        InvalidateRect(nullptr, nullptr, TRUE);
        g_dev->Pump();
    }
}

HWND MainFrame() { return AfxGetApp() && AfxGetApp()->m_pMainWnd ? AfxGetApp()->m_pMainWnd->m_hWnd : nullptr; }

}  // namespace

int main(int argc, char** argv)
{
    const int dpi = TakeDpi(&argc, argv, &g_frames);
    if (dpi == 0) {
        std::fprintf(stderr, "bench_form: --dpi must be 72..384\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    plat::host::HeadlessDevice dev(MulDiv(240, dpi, 96), MulDiv(320, dpi, 96), dpi);
    g_dev = &dev;
    RegisterAppResources();
    benchmark::AddCustomContext("dpi", std::to_string(dpi));
    RegisterAll();

    // The main loop's first wait: open the form as the soft-key menu would.
    dev.OnIdle([] { PostMessageW(MainFrame(), WM_COMMAND, ID_SHOWFORM, 0); });
    // The form's first wait: find its list, run the benchmarks, close the form.
    dev.OnIdle([] {
        HWND form = GetActiveWindow();
        HWND hList = form != nullptr ? GetDlgItem(form, IDC_ITEMLIST) : nullptr;
        g_list = dynamic_cast<CDemoItemList*>(CWnd::FromHandlePermanent(hList));
        g_formOpen = g_list != nullptr;
        if (g_frames > 0) {
            PaintFrames(g_frames);
            std::printf("painted %d frames\n", g_frames);
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
        g_list = nullptr;
        if (form != nullptr)
            PostMessageW(form, WM_COMMAND, IDOK, 0);
    });
    // Back in the main loop: end the application.
    dev.OnIdle([] { PostMessageW(MainFrame(), WM_COMMAND, ID_EXIT, 0); });

    static WCHAR commandLine[1] = {0};
    AfxWinMain(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOW);
    benchmark::Shutdown();
    g_dev = nullptr;
    return g_formOpen ? 0 : 1;
}
