// Benchmarks of the editing controls: pasting a 1 MB clipboard text into the edit control.
#include <benchmark/benchmark.h>

#include <string>

#include "controls/EditorWindow.h"
#include "controls/commctrl.h"
#include "host/HeadlessDevice.h"

namespace {

// One paste of a text of 1,048,576 characters (words and spaces) into an empty single-line
// edit, including the repaint that shows its end, then a keystroke at the start of the text.
void Paste1MB(benchmark::State& state) {
    plat::host::HeadlessDevice dev;
    plat::controls::RegisterEditorClasses();
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma");
    HWND edit = CreateWindowExW(0, u"Edit", u"", WS_POPUP | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 40, 200,
                                18, nullptr, nullptr, nullptr, nullptr);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetFocus(edit);
    std::u16string text;
    const std::u16string word = u"lorem ipsum dolor sit amet ";
    while (text.size() < 1024 * 1024) text += word;
    text.resize(1024 * 1024);
    // The text reaches the clipboard the way a user's copy would.
    HWND source = CreateWindowExW(0, u"Edit", u"", WS_POPUP | ES_AUTOHSCROLL, 0, 0, 100, 18, nullptr, nullptr,
                                  nullptr, nullptr);
    SetWindowTextW(source, text.c_str());
    SendMessageW(source, EM_SETSEL, 0, -1);
    SendMessageW(source, WM_COPY, 0, 0);
    DestroyWindow(source);
    dev.Pump();
    for (auto _ : state) {
        SetWindowTextW(edit, u"");
        SendMessageW(edit, WM_PASTE, 0, 0);
        dev.Pump();
        SendMessageW(edit, WM_KEYDOWN, VK_HOME, 0);
        SendMessageW(edit, WM_CHAR, u'x', 0);
        dev.Pump();
    }
    if (SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0) != (LRESULT)text.size() + 1) state.SkipWithError("paste lost text");
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)(text.size() * sizeof(WCHAR)));
    DestroyWindow(edit);
    DeleteObject(font);
}
BENCHMARK(Paste1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
