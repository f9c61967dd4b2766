// Painter: clipped span writes with mix modes and coverage blending.
#include "gdi/Painter.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define QV_GDI_AVX2 1
#endif

#include "gdi/RowFill.h"

namespace plat::gdi {

namespace {

// d + (px - d) * c / 255 for each of n pixels with coverage c, rounded, in every colour channel; the
// top byte is cleared except where c is 0, which leaves the pixel as it was. Four pixels at a time in
// 16-bit lanes where SSE2 is there (always on x86-64): text is most of what a form paints.
inline uint32_t BlendPixel(uint32_t v, uint32_t c, uint32_t px) {
    const uint32_t k = 255 - c;
    uint32_t rb = (v & 0x00FF00FF) * k + (px & 0x00FF00FF) * c + 0x00800080;
    uint32_t g = ((v >> 8) & 0xFF) * k + ((px >> 8) & 0xFF) * c + 0x80;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    g = ((g + (g >> 8)) >> 8) & 0xFF;
    return rb | (g << 8);
}

inline void BlendRun(uint32_t* d, const uint8_t* cov, int n, uint32_t px) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(int(px)), zero);
    const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128), k257 = _mm_set1_epi16(257);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    auto mix = [&](__m128i dv, __m128i cv) {
        // t = dv * (255 - cv) + src * cv + 128 stays below 2^16, and for such t
        // (t + (t >> 8)) >> 8 == (t * 257) >> 16: the rounded division by 255 in one multiply.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(dv, _mm_sub_epi16(k255, cv)), _mm_mullo_epi16(src, cv));
        return _mm_mulhi_epu16(_mm_add_epi16(t, k128), k257);
    };
    // Four pixels whose coverage bytes are c4 (pixel 0 in the low byte).
    auto blend4 = [&](__m128i v, uint32_t c4) {
        __m128i c = _mm_cvtsi32_si128(int(c4));
        c = _mm_unpacklo_epi8(c, c);
        c = _mm_unpacklo_epi16(c, c);  // each pixel's coverage in its four bytes
        __m128i r = _mm_packus_epi16(mix(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(c, zero)),
                                     mix(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(c, zero)));
        const __m128i untouched = _mm_cmpeq_epi32(c, zero);
        return _mm_or_si128(_mm_and_si128(r, colour), _mm_and_si128(v, _mm_andnot_si128(colour, untouched)));
    };
    if (n < 4) {
        // A narrow run goes through a four-pixel buffer; the lanes past the run have coverage 0.
        uint32_t buf[4] = {0, 0, 0, 0};
        uint32_t c4 = 0;
        for (int i = 0; i < n; ++i) {
            buf[i] = d[i];
            c4 |= uint32_t(cov[i]) << (8 * i);
        }
        if (c4 == 0) return;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buf),
                         blend4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(buf)), c4));
        for (int i = 0; i < n; ++i) d[i] = buf[i];
        return;
    }
    // Full coverage gives the colour itself (px has a clear top byte), no coverage leaves the pixels.
    const __m128i solid = _mm_set1_epi32(int(px & 0x00FFFFFF));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        uint32_t c4;
        std::memcpy(&c4, cov + i, 4);
        if (c4 == 0) continue;
        __m128i* p = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(p, c4 == 0xFFFFFFFFu ? solid : blend4(_mm_loadu_si128(p), c4));
    }
    if (i < n) {
        // The last pixels: the four ending the run, with the coverage of those already blended cleared
        // (coverage 0 leaves a pixel exactly as it is).
        uint32_t c4;
        std::memcpy(&c4, cov + n - 4, 4);
        c4 &= ~0u << (8 * (i - (n - 4)));
        if (c4 == 0) return;
        __m128i* p = reinterpret_cast<__m128i*>(d + n - 4);
        _mm_storeu_si128(p, blend4(_mm_loadu_si128(p), c4));
    }
#else
    for (int i = 0; i < n; ++i)
        if (cov[i] != 0) d[i] = BlendPixel(d[i], cov[i], px);
#endif
}

// A mask block of rows: n pixels from d and n coverage bytes from cov per row, rows apart by stride and
// pitch. The plain version blends row by row.
void BlendRows(uint32_t* d, ptrdiff_t stride, const uint8_t* cov, int pitch, int n, int rows, uint32_t px, bool) {
    for (int j = 0; j < rows; ++j, d += stride, cov += pitch) BlendRun(d, cov, n, px);
}

#if defined(QV_GDI_AVX2)
// The same mix eight pixels at a time, for processors with AVX2 (chosen at run time; the rest of the
// module keeps the baseline instruction set). A row of up to eight pixels, which is every glyph row of
// small text, is one load, mix and store: plain where eight pixels of the surface row are there
// (room), masked at the end of a surface row.
#pragma GCC push_options
#pragma GCC target("avx2")
void BlendRowsAvx2(uint32_t* d, ptrdiff_t stride, const uint8_t* cov, int pitch, int n, int rows, uint32_t px,
                   bool room) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i src = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(px)), zero);
    const __m256i k255 = _mm256_set1_epi16(255), k128 = _mm256_set1_epi16(128), k257 = _mm256_set1_epi16(257);
    const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
    const __m256i solid = _mm256_set1_epi32(int(px & 0x00FFFFFF));
    // Each pixel's coverage byte (the low byte of its 32-bit lane) spread over its four bytes.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12,  //
                                            0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
    auto mix = [&](__m256i dv, __m256i cv) {
        __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(dv, _mm256_sub_epi16(k255, cv)), _mm256_mullo_epi16(src, cv));
        return _mm256_mulhi_epu16(_mm256_add_epi16(t, k128), k257);
    };
    // Eight pixels whose coverage bytes are c8 (pixel 0 in the low byte).
    auto blend8 = [&](__m256i v, uint64_t c8) {
        const __m256i c32 = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128((long long)c8));
        const __m256i c = _mm256_shuffle_epi8(c32, spread);
        __m256i r = _mm256_packus_epi16(mix(_mm256_unpacklo_epi8(v, zero), _mm256_unpacklo_epi8(c, zero)),
                                        mix(_mm256_unpackhi_epi8(v, zero), _mm256_unpackhi_epi8(c, zero)));
        const __m256i untouched = _mm256_cmpeq_epi32(c32, zero);
        return _mm256_or_si256(_mm256_and_si256(r, colour),
                               _mm256_and_si256(v, _mm256_andnot_si256(colour, untouched)));
    };
    if (n < 8) {
        // Lanes past the run are neither loaded nor stored.
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        for (int j = 0; j < rows; ++j, d += stride, cov += pitch) {
            uint64_t c8 = 0;
            int k = 0;
            if (n & 4) {
                uint32_t t;
                std::memcpy(&t, cov, 4);
                c8 = t;
                k = 4;
            }
            if (n & 2) {
                uint16_t t;
                std::memcpy(&t, cov + k, 2);
                c8 |= uint64_t(t) << (8 * k);
                k += 2;
            }
            if (n & 1) c8 |= uint64_t(cov[k]) << (8 * k);
            if (c8 == 0) continue;
            if (room) {
                // Eight pixels of the row are there: a plain load and store, the lanes past the run
                // having coverage 0 and keeping their pixels (masked stores are slow on some cores).
                __m256i* p = reinterpret_cast<__m256i*>(d);
                _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), c8));
                continue;
            }
            int* p = reinterpret_cast<int*>(d);
            _mm256_maskstore_epi32(p, lanes, blend8(_mm256_maskload_epi32(p, lanes), c8));
        }
        return;
    }
    const uint64_t full = ~uint64_t(0);
    for (int j = 0; j < rows; ++j, d += stride, cov += pitch) {
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t c8;
            std::memcpy(&c8, cov + i, 8);
            if (c8 == 0) continue;
            __m256i* p = reinterpret_cast<__m256i*>(d + i);
            _mm256_storeu_si256(p, c8 == full ? solid : blend8(_mm256_loadu_si256(p), c8));
        }
        if (i < n) {
            // The eight pixels ending the run, with the coverage of those already blended cleared.
            uint64_t c8;
            std::memcpy(&c8, cov + n - 8, 8);
            c8 &= full << (8 * (i - (n - 8)));
            if (c8 == 0) continue;
            __m256i* p = reinterpret_cast<__m256i*>(d + n - 8);
            _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), c8));
        }
    }
}
#pragma GCC pop_options
#endif

// room: at least eight pixels of each row start at d, whatever n is.
using BlendRowsFn = void (*)(uint32_t*, ptrdiff_t, const uint8_t*, int, int, int, uint32_t, bool room);

BlendRowsFn PickBlendRows(bool wide) {
#if defined(QV_GDI_AVX2)
    if (wide && __builtin_cpu_supports("avx2")) return BlendRowsAvx2;
#endif
    return BlendRows;
}

BlendRowsFn g_blendRows = PickBlendRows(true);

}  // namespace

bool UseWideBlend(bool wide) {
    g_blendRows = PickBlendRows(wide);
    return g_blendRows != BlendRows;
}

void MixRun(uint32_t* d, int n, uint32_t px, int rop2) {
    constexpr uint32_t M = 0x00FFFFFF;
    switch (rop2) {
    case R2_COPYPEN: FillRun(d, n, px); return;
    case R2_NOP: return;
    case R2_BLACK: FillRun(d, n, 0u); return;
    case R2_WHITE: FillRun(d, n, M); return;
    case R2_NOT:
        for (int i = 0; i < n; ++i) d[i] = ~d[i] & M;
        return;
    case R2_XORPEN:
        for (int i = 0; i < n; ++i) d[i] = (d[i] ^ px) & M;
        return;
    case R2_NOTXORPEN:
        for (int i = 0; i < n; ++i) d[i] = ~(d[i] ^ px) & M;
        return;
    default: break;
    }
    // Any other mode: rop2 - 1 is the truth table over (pen, destination) bits, indexed P*2 + D.
    unsigned t = unsigned(rop2 - 1) & 15;
    for (int i = 0; i < n; ++i) {
        uint32_t D = d[i], P = px, r = 0;
        if (t & 8) r |= P & D;
        if (t & 4) r |= P & ~D;
        if (t & 2) r |= ~P & D;
        if (t & 1) r |= ~P & ~D;
        d[i] = r & M;
    }
}

void Painter::span(int y, int x0, int x1, uint32_t px, int rop2) {
    if (x0 >= x1) return;
    uint32_t* r = row(y);
    clipped(y, x0, x1, [&](int a, int b) { MixRun(r + a, b - a, px, rop2); });
}

namespace {
// The value a mix mode stores whatever the destination, or false when it reads the destination.
bool StoredValue(int rop2, uint32_t px, uint32_t* v) {
    switch (rop2) {
    case R2_COPYPEN: *v = px; return true;
    case R2_BLACK: *v = 0; return true;
    case R2_WHITE: *v = 0x00FFFFFF; return true;
    default: return false;
    }
}
}  // namespace

void Painter::block(int a, int y0, int b, int y1, uint32_t px, int rop2) {
    uint32_t v;
    if (StoredValue(rop2, px, &v)) {
        // Plain fills (nearly every rectangle) without the mode switch per row; whole rows of a packed
        // surface are one run.
        if (a == 0 && b == s_.width && s_.stride == s_.width)
            FillRun(row(y0), (y1 - y0) * s_.width, v);
        else
            FillRows(row(y0) + a, s_.stride, b - a, y1 - y0, v);
        return;
    }
    mixBlock(a, y0, b, y1, px, rop2);
}

void Painter::mixBlock(int a, int y0, int b, int y1, uint32_t px, int rop2) {
    if (a == 0 && b == s_.width && s_.stride == s_.width) {
        MixRun(row(y0), (y1 - y0) * s_.width, px, rop2);
        return;
    }
    for (int y = y0; y < y1; ++y) MixRun(row(y) + a, b - a, px, rop2);
}

void Painter::rect(const RECT& rc, uint32_t px, int rop2) {
    const RECT& box = clip_.box();
    const int top = std::max<int>(rc.top, box.top), bottom = std::min<int>(rc.bottom, box.bottom);
    if (rc.left >= rc.right || top >= bottom) return;
    if (clip_.rects().size() == 1) {
        // A rectangular clip is its box: one intersection, no bands to walk.
        const int a = std::max<int>(rc.left, box.left), b = std::min<int>(rc.right, box.right);
        if (a < b) block(a, top, b, bottom, px, rop2);
        return;
    }
    bandedRect(rc, top, bottom, px, rop2);
}

void Painter::bandedRect(const RECT& rc, int top, int bottom, uint32_t px, int rop2) {
    // Bottoms never decrease along the clip's rectangles: start at the first band reaching below top.
    const RectList& rects = clip_.rects();
    const RECT* first =
        std::partition_point(rects.begin(), rects.end(), [top](const RECT& c) { return c.bottom <= top; });
    for (const RECT* it = first; it != rects.end(); ++it) {
        const RECT& c = *it;
        if (c.top >= bottom) break;
        int a = std::max<int>(rc.left, c.left), b = std::min<int>(rc.right, c.right);
        if (a >= b) continue;
        block(a, std::max<int>(top, c.top), b, std::min<int>(bottom, c.bottom), px, rop2);
    }
}

void Painter::spans(const SpanSet& set, uint32_t px, int rop2, int dx, int dy) {
    if (clip_.rects().size() == 1) {
        // A rectangular clip: each span is cut to the box, without looking up its band.
        const RECT& box = clip_.box();
        uint32_t v = 0;
        const bool store = StoredValue(rop2, px, &v);
        for (const Span& s : set.spans()) {
            const int y = s.y + dy;
            if (y < box.top || y >= box.bottom) continue;
            const int a = std::max<int>(s.x0 + dx, box.left), b = std::min<int>(s.x1 + dx, box.right);
            if (a >= b) continue;
            if (store && b - a <= 4) {
                // Outlines of round shapes are runs of a pixel or a few.
                uint32_t* d = row(y) + a;
                for (int i = 0; i < b - a; ++i) d[i] = v;
            } else {
                MixRun(row(y) + a, b - a, px, rop2);
            }
        }
        return;
    }
    for (const Span& s : set.spans()) span(s.y + dy, s.x0 + dx, s.x1 + dx, px, rop2);
}

void Painter::mask(int x, int y, const uint8_t* bits, int w, int h, int pitch, uint32_t px) {
    const RECT& box = clip_.box();
    if (x >= box.right || x + w <= box.left || y >= box.bottom || y + h <= box.top) return;
    if (clip_.rects().size() == 1) {
        // A rectangular clip (the usual case for text): cut the mask to it once.
        const int x0 = std::max<int>(x, box.left), x1 = std::min<int>(x + w, box.right);
        const int y0 = std::max<int>(y, box.top), y1 = std::min<int>(y + h, box.bottom);
        g_blendRows(row(y0) + x0, s_.stride, bits + ptrdiff_t(y0 - y) * pitch + (x0 - x), pitch, x1 - x0, y1 - y0, px,
                    x0 + 8 <= s_.width);
        return;
    }
    for (int j = 0; j < h; ++j) {
        int yy = y + j;
        if (yy < box.top || yy >= box.bottom) continue;
        const uint8_t* m = bits + ptrdiff_t(j) * pitch;
        uint32_t* d = row(yy);
        clipped(yy, x, x + w,
                [&](int a, int b) { g_blendRows(d + a, 0, m + (a - x), 0, b - a, 1, px, a + 8 <= s_.width); });
    }
}

}  // namespace plat::gdi
