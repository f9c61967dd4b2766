// Graphics benchmarks: full-screen FillRect against a raw fill of the same framebuffer, and text drawing
// with cached glyphs.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gdi/GlyphBlend.h"
#include "gdi/surface.h"
#include "gdi/wingdi.h"

namespace {

struct Screen {
    Screen(int w, int h) : px(size_t(w) * size_t(h)), s{px.data(), w, h, w} {
        dc = plat::gdi::CreateSurfaceDC(&s, POINT{0, 0}, nullptr);
    }
    ~Screen() { plat::gdi::DeleteSurfaceDC(dc); }
    std::vector<uint32_t> px;
    plat::gdi::Surface s;
    HDC dc;
};

void FillScreen(benchmark::State& state) {
    Screen scr(int(state.range(0)), int(state.range(1)));
    RECT r{0, 0, LONG(state.range(0)), LONG(state.range(1))};
    HBRUSH b = CreateSolidBrush(RGB(200, 200, 255));
    for (auto _ : state) {
        FillRect(scr.dc, &r, b);
        benchmark::DoNotOptimize(scr.px.data());
        benchmark::ClobberMemory();
    }
    DeleteObject(b);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(scr.px.size() * 4));
}
BENCHMARK(FillScreen)->Args({240, 320})->Args({480, 640});

// The floor: writing the same pixels without any graphics call.
void RawFill(benchmark::State& state) {
    std::vector<uint32_t> px(size_t(state.range(0)) * size_t(state.range(1)));
    uint8_t v = 0;
    for (auto _ : state) {
        std::memset(px.data(), v++, px.size() * 4);
        benchmark::DoNotOptimize(px.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(px.size() * 4));
}
BENCHMARK(RawFill)->Args({240, 320})->Args({480, 640});

// FillRect through a clip of many rectangles (a window partly covered by others).
void FillScreenComplexClip(benchmark::State& state) {
    Screen scr(240, 320);
    HRGN clip = CreateRectRgn(0, 0, 240, 320);
    for (int i = 0; i < 8; ++i) {
        HRGN hole = CreateRectRgn(20 * i, 30 * i, 20 * i + 40, 30 * i + 20);
        CombineRgn(clip, clip, hole, RGN_DIFF);
        DeleteObject(hole);
    }
    plat::gdi::SetSurfaceDCClip(scr.dc, clip);
    DeleteObject(clip);
    RECT r{0, 0, 240, 320};
    HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
    for (auto _ : state) {
        FillRect(scr.dc, &r, b);
        benchmark::ClobberMemory();
    }
    DeleteObject(b);
}
BENCHMARK(FillScreenComplexClip);

HFONT tahoma(int height) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    const char16_t face[] = u"Tahoma";
    for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

// A row's value text, drawn as the list paints it: DrawTextW on one line in the value font.
void DrawShortText(benchmark::State& state) {
    Screen scr(240, 320);
    HFONT f = tahoma(-12);
    HGDIOBJ old = SelectObject(scr.dc, f);
    RECT r{10, 10, 230, 28};
    for (auto _ : state) {
        DrawTextW(scr.dc, u"3/5/2005", -1, &r, DT_SINGLELINE | DT_VCENTER);
        benchmark::ClobberMemory();
    }
    SelectObject(scr.dc, old);
    DeleteObject(f);
}
BENCHMARK(DrawShortText);

// The same text over its white cell, filled before each call, with the call told that the cell is white
// (argument 1: the glyphs are copies of their pixels blended in advance) or not (0: blended).
void DrawTextOverWhite(benchmark::State& state) {
    Screen scr(240, 320);
    HFONT f = tahoma(-12);
    HGDIOBJ old = SelectObject(scr.dc, f);
    RECT r{10, 10, 230, 28};
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    DrawTextW(scr.dc, u"3/5/2005", -1, &r, DT_SINGLELINE | DT_VCENTER);  // the glyphs rendered
    for (auto _ : state) {
        FillRect(scr.dc, &r, white);
        DrawTextW(scr.dc, u"3/5/2005", -1, &r, DT_SINGLELINE | DT_VCENTER);
        benchmark::ClobberMemory();
    }
    SelectObject(scr.dc, old);
    DeleteObject(f);
}
BENCHMARK(DrawTextOverWhite);

void TextOutShort(benchmark::State& state) {
    Screen scr(240, 320);
    HFONT f = tahoma(-12);
    HGDIOBJ old = SelectObject(scr.dc, f);
    for (auto _ : state) {
        TextOutW(scr.dc, 10, 10, u"1,234.56", 8);
        benchmark::ClobberMemory();
    }
    SelectObject(scr.dc, old);
    DeleteObject(f);
}
BENCHMARK(TextOutShort);

void MeasureFit(benchmark::State& state) {
    Screen scr(8, 8);
    HFONT f = tahoma(-12);
    HGDIOBJ old = SelectObject(scr.dc, f);
    const char16_t text[] = u"A long value that needs an ellipsis to fit";
    int dx[64];
    for (auto _ : state) {
        int fit;
        SIZE sz;
        GetTextExtentExPointW(scr.dc, text, int(sizeof text / 2 - 1), 120, &fit, dx, &sz);
        benchmark::DoNotOptimize(fit);
    }
    SelectObject(scr.dc, old);
    DeleteObject(f);
}
BENCHMARK(MeasureFit);

// A list row's painting primitives: rounded highlight, separator, dashed focus frame.
void RowPrimitives(benchmark::State& state) {
    Screen scr(240, 320);
    HPEN dash = CreatePen(PS_DASH, 1, RGB(0, 0, 192));
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(200, 200, 255));
    HBRUSH fill = CreateSolidBrush(RGB(200, 200, 255));
    for (auto _ : state) {
        HGDIOBJ op = SelectObject(scr.dc, blue), ob = SelectObject(scr.dc, fill);
        RoundRect(scr.dc, 0, 40, 100, 57, 8, 8);
        SelectObject(scr.dc, dash);
        SelectObject(scr.dc, GetStockObject(NULL_BRUSH));
        Rectangle(scr.dc, 104, 40, 240, 57);
        POINT sep[] = {{104, 57}, {240, 57}};
        Polyline(scr.dc, sep, 2);
        SelectObject(scr.dc, op);
        SelectObject(scr.dc, ob);
        benchmark::ClobberMemory();
    }
    DeleteObject(dash);
    DeleteObject(blue);
    DeleteObject(fill);
}
BENCHMARK(RowPrimitives);

}  // namespace

BENCHMARK_MAIN();
