// RowFill: stores one pixel value over runs and blocks of rows (the inner loop of every solid fill), and
// copies blocks of rows of pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::gdi {


// Stores v into pixels [left, left + w) of each of `rows` rows, the rows r[0], r[1], ... Most fills
// are blocks of short rows (cell outlines, cell backgrounds), so a row is a few vector stores, not a
// library call; long rows go to the C library's fill.
using FillRowsFn = void (*)(uint32_t* const* r, int left, int w, int rows, uint32_t v);
extern FillRowsFn FillRows;

// Copies w pixels of each of `rows` rows from `from` (rows fromStride pixels apart; it may be negative)
// to pixels [left, left + w) of the rows to[0], to[1], ..., clearing each pixel's top byte (a
// device-independent bitmap may keep alpha there; surfaces hold 0x00RRGGBB). The blocks must not overlap.
using CopyRowsFn = void (*)(uint32_t* const* to, int left, const uint32_t* from, ptrdiff_t fromStride, int w,
                            int rows);
extern CopyRowsFn CopyPixelRows;

// Sets FillRows and CopyPixelRows to the widest vector unit the processor has (AVX2), or to the baseline
// one (SSE2) under the plain paths; the pixels are the same.
void PickFillUnit();

// Rows shorter than this are stored here (faster than the C library up to several kilobytes: no call,
// and the same stores); longer runs, a whole screen among them, go through the C library.
constexpr int kLongRow = 1024;

// A run of kLongRow pixels or more, through the C library.
void FillLongRun(uint32_t* d, int n, uint32_t v);

// Stores v into the n pixels at d.
inline void FillRun(uint32_t* d, int n, uint32_t v) {
    if (n >= kLongRow)
        FillLongRun(d, n, v);
    else
        FillRows(&d, 0, n, 1, v);
}

}  // namespace plat::gdi
