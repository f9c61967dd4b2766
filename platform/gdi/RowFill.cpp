// Row fills: overlapping vector stores for short rows, an aligned store loop for middling ones and the
// C library's fill for long ones.
#include "gdi/RowFill.h"

#include "gdi/PlainPaths.h"

#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define QV_GDI_AVX2_FILL 1
#endif

namespace plat::gdi {

namespace {

// wmemset stores 4-byte units on this platform.
static_assert(sizeof(wchar_t) == 4, "wide characters are 32-bit here");
inline void LibraryFill(uint32_t* d, int n, uint32_t v) {
    std::wmemset(reinterpret_cast<wchar_t*>(d), static_cast<wchar_t>(v), size_t(n));
}

// Long rows, kept out of line so that the vector fills stay leaf functions without a frame.
[[gnu::noinline]] void FillLongRows(uint32_t* const* r, int left, int w, int rows, uint32_t v) {
    for (int j = 0; j < rows; ++j) LibraryFill(r[j] + left, w, v);
}

// Rows of one to three pixels: a single store, or two overlapping 8-byte stores.
void FillNarrowRows(uint32_t* const* r, int left, int w, int rows, uint32_t v) {
    if (w == 1) {
        for (int j = 0; j < rows; ++j) r[j][left] = v;
        return;
    }
    const uint64_t v2 = uint64_t(v) * 0x100000001ull;
    for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
        std::memcpy(d, &v2, 8);
        std::memcpy(d + w - 2, &v2, 8);
    }
}

#if defined(__SSE2__)
void FillRowsSse2(uint32_t* const* r, int left, int w, int rows, uint32_t v) {
    if (w <= 0) return;
    if (w < 4) return FillNarrowRows(r, left, w, rows, v);
    const __m128i x = _mm_set1_epi32(int(v));
    auto put = [&](uint32_t* p) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x); };
    if (w <= 8) {
        for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
            put(d);
            put(d + w - 4);
        }
        return;
    }
    if (w <= 16) {
        for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
            put(d);
            put(d + 4);
            put(d + w - 8);
            put(d + w - 4);
        }
        return;
    }
    if (w >= kLongRow) return FillLongRows(r, left, w, rows, v);
    // The first and last four pixels unaligned, the pixels between them in aligned stores, four at a
    // time while they stay inside the row.
    for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
        uint32_t* const last = d + w - 4;
        put(d);
        uint32_t* p = reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(d) + 16) & ~uintptr_t(15));
        auto* q = reinterpret_cast<__m128i*>(p);
        for (; p + 12 <= last; p += 16, q += 4) {
            _mm_store_si128(q, x);
            _mm_store_si128(q + 1, x);
            _mm_store_si128(q + 2, x);
            _mm_store_si128(q + 3, x);
        }
        for (; p < last; p += 4, ++q) _mm_store_si128(q, x);
        put(last);
    }
}
void CopyRowsSse2(uint32_t* const* to, int left, const uint32_t* from, ptrdiff_t fromStride, int w, int rows) {
    if (w <= 0) return;
    const __m128i mask = _mm_set1_epi32(0x00FFFFFF);
    for (int j = 0; j < rows; ++j, from += fromStride) {
        uint32_t* const t = to[j] + left;
        if (w < 4) {
            for (int i = 0; i < w; ++i) t[i] = from[i] & 0x00FFFFFFu;
            continue;
        }
        // Groups of four, the last one ending at the row's end (it may store some pixels again).
        auto group = [&](int i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(t + i), _mm_and_si128(v, mask));
        };
        for (int i = 0; i < w - 4; i += 4) group(i);
        group(w - 4);
    }
}
#else
void CopyRowsSse2(uint32_t* const* to, int left, const uint32_t* from, ptrdiff_t fromStride, int w, int rows) {
    for (int j = 0; j < rows; ++j, from += fromStride)
        for (int i = 0; i < w; ++i) to[j][left + i] = from[i] & 0x00FFFFFFu;
}
void FillRowsSse2(uint32_t* const* r, int left, int w, int rows, uint32_t v) {
    if (w <= 0) return;
    if (w < 4) return FillNarrowRows(r, left, w, rows, v);
    if (w >= kLongRow) return FillLongRows(r, left, w, rows, v);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < w; ++i) r[j][left + i] = v;
}
#endif

#if defined(QV_GDI_AVX2_FILL)
// The same with 32-byte stores, for processors with AVX2 (chosen at run time; the rest of the module
// keeps the baseline instruction set).
#pragma GCC push_options
#pragma GCC target("avx2")
void FillRowsAvx2(uint32_t* const* r, int left, int w, int rows, uint32_t v) {
    if (w <= 0) return;
    if (w < 4) return FillNarrowRows(r, left, w, rows, v);
    if (w <= 8) {
        const __m128i x = _mm_set1_epi32(int(v));
        for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), x);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + w - 4), x);
        }
        return;
    }
    const __m256i x = _mm256_set1_epi32(int(v));
    auto put = [&](uint32_t* p) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), x); };
    if (w <= 16) {
        for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
            put(d);
            put(d + w - 8);
        }
        return;
    }
    if (w <= 32) {
        for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
            put(d);
            put(d + 8);
            put(d + w - 16);
            put(d + w - 8);
        }
        return;
    }
    if (w >= kLongRow) return FillLongRows(r, left, w, rows, v);
    for (int j = 0; j < rows; ++j) {
        uint32_t* const d = r[j] + left;
        // The first and last eight pixels unaligned; between them the aligned blocks wholly inside the
        // row, eight at a time, the rest as the eight blocks ending at the last one (some stored twice).
        put(d);
        auto* q = reinterpret_cast<__m256i*>((reinterpret_cast<uintptr_t>(d) + 32) & ~uintptr_t(31));
        auto* const end = reinterpret_cast<__m256i*>(reinterpret_cast<uintptr_t>(d + w) & ~uintptr_t(31));
        auto eight = [&](__m256i* b) {
            for (int k = 0; k < 8; ++k) _mm256_store_si256(b + k, x);
        };
        if (end - q >= 8) {
            for (; end - q >= 8; q += 8) eight(q);
            eight(end - 8);
        } else {
            for (; q < end; ++q) _mm256_store_si256(q, x);
        }
        put(d + w - 8);
    }
}
void CopyRowsAvx2(uint32_t* const* to, int left, const uint32_t* from, ptrdiff_t fromStride, int w, int rows) {
    if (w < 8) return CopyRowsSse2(to, left, from, fromStride, w, rows);
    const __m256i mask = _mm256_set1_epi32(0x00FFFFFF);
    for (int j = 0; j < rows; ++j, from += fromStride) {
        uint32_t* const t = to[j] + left;
        auto group = [&](int i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i), _mm256_and_si256(v, mask));
        };
        for (int i = 0; i < w - 8; i += 8) group(i);
        group(w - 8);
    }
}
#pragma GCC pop_options
#endif

FillRowsFn PickFillRows(bool wide) {
#if defined(QV_GDI_AVX2_FILL)
    __builtin_cpu_init();
    if (wide && __builtin_cpu_supports("avx2")) return FillRowsAvx2;
#endif
    (void)wide;
    return FillRowsSse2;
}

CopyRowsFn PickCopyRows(bool wide) {
#if defined(QV_GDI_AVX2_FILL)
    if (wide && __builtin_cpu_supports("avx2")) return CopyRowsAvx2;
#endif
    (void)wide;
    return CopyRowsSse2;
}

}  // namespace

// The baseline until the processor has been asked (fills made by static constructors still work).
FillRowsFn FillRows = FillRowsSse2;
CopyRowsFn CopyPixelRows = CopyRowsSse2;

void PickFillUnit() {
    FillRows = PickFillRows(!PlainPaths());
    CopyPixelRows = PickCopyRows(!PlainPaths());
}

namespace {
[[maybe_unused]] const bool g_fillUnit = (PickFillUnit(), true);
}  // namespace

void FillLongRun(uint32_t* d, int n, uint32_t v) { LibraryFill(d, n, v); }

}  // namespace plat::gdi
