// Glyph blending: the rounded coverage mix, four pixels at a time with SSE2 and eight with AVX2 (chosen
// at run time), for single masks and for whole runs of glyphs.
#include "gdi/GlyphBlend.h"

#include <algorithm>
#include <cstring>

#include "gdi/GlyphVariants.h"
#include "gdi/Painter.h"
#include "gdi/PlainPaths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define QV_GDI_AVX2 1
#endif

namespace plat::gdi {

namespace {

#if !defined(__SSE2__)
// The mix of one pixel, for processors without SSE2.
inline uint32_t BlendPixel(uint32_t v, uint32_t c, uint32_t px) {
    const uint32_t k = 255 - c;
    uint32_t rb = (v & 0x00FF00FF) * k + (px & 0x00FF00FF) * c + 0x00800080;
    uint32_t g = ((v >> 8) & 0xFF) * k + ((px >> 8) & 0xFF) * c + 0x80;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    g = ((g + (g >> 8)) >> 8) & 0xFF;
    return rb | (g << 8);
}
#endif

// The mix of a run of n pixels, four at a time in 16-bit lanes where SSE2 is there (always on x86-64).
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

// The plain blend of a block, row by row.
void BlendRowsPlain(uint32_t* const* r, int left, const uint8_t* cov, int pitch, int n, int rows, uint32_t px,
                    bool) {
    for (int j = 0; j < rows; ++j, cov += pitch) BlendRun(r[j] + left, cov, n, px);
}

// The part of a mask (x, y, w x h) inside the rectangle clip, as the block arguments.
struct Cut {
    int x0, y0, n, rows;
    const uint8_t* cov;
};
inline bool CutToRect(const RECT& clip, int x, int y, const uint8_t* bits, int w, int h, int pitch, Cut* c) {
    const int x0 = std::max<int>(x, clip.left), x1 = std::min<int>(x + w, clip.right);
    const int y0 = std::max<int>(y, clip.top), y1 = std::min<int>(y + h, clip.bottom);
    if (x0 >= x1 || y0 >= y1) return false;
    *c = {x0, y0, x1 - x0, y1 - y0, bits + ptrdiff_t(y0 - y) * pitch + (x0 - x)};
    return true;
}

// The rows a blend writes, taken once through Surface::write for the area it covers.
struct Target {
    uint32_t* const* rows;
    int width;
};

void BlendRunPlain(const Target& s, const RECT& clip, const PlacedGlyph* g, int n, uint32_t px) {
    for (const PlacedGlyph* e = g + n; g != e; ++g) {
        const GlyphMask& k = *g->mask;
        Cut c;
        if (CutToRect(clip, g->x, g->y, k.bits, k.width, k.height, k.pitch, &c))
            BlendRowsPlain(s.rows + c.y0, c.x0, c.cov, k.pitch, c.n, c.rows, px, false);
    }
}

#if defined(QV_GDI_AVX2)
// The same mix eight pixels at a time, for processors with AVX2 (chosen at run time; the rest of the
// module keeps the baseline instruction set).
#pragma GCC push_options
#pragma GCC target("avx2")

// The mix of eight pixels in colour px.
class Mix8 {
public:
    explicit Mix8(uint32_t px)
        : src_(_mm256_unpacklo_epi8(_mm256_set1_epi32(int(px)), _mm256_setzero_si256())),
          k255_(kept(_mm256_set1_epi16(255))),
          k128_(kept(_mm256_set1_epi16(128))),
          k257_(kept(_mm256_set1_epi16(257))),
          colour_(kept(_mm256_set1_epi32(0x00FFFFFF))),
          // A pixel's coverage (the low byte of its 32-bit lane) in each 16-bit channel of its half:
          // pixels 0-1 (and 4-5) for the low halves, 2-3 (and 6-7) for the high ones.
          spreadLo_(kept(_mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1,  //
                                          0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1))),
          spreadHi_(kept(_mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1,  //
                                          8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1))) {}

    // Eight pixels v whose coverage is in the low bytes of the 32-bit lanes of c32 (the rest 0).
    __m256i blend(__m256i v, __m256i c32) const {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i r = _mm256_packus_epi16(mix(_mm256_unpacklo_epi8(v, zero), _mm256_shuffle_epi8(c32, spreadLo_)),
                                              mix(_mm256_unpackhi_epi8(v, zero), _mm256_shuffle_epi8(c32, spreadHi_)));
        // Where c is 0 the mix gives v's colour channels exactly; the pixel, top byte included, stays.
        return _mm256_blendv_epi8(_mm256_and_si256(r, colour_), v, _mm256_cmpeq_epi32(c32, zero));
    }
    // Coverage of eight pixels from eight bytes (pixel 0 in the low byte).
    static __m256i coverage(uint64_t c8) { return _mm256_cvtepu8_epi32(_mm_cvtsi64_si128((long long)c8)); }
    static __m256i coverage(const uint8_t* p) {
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    }

private:
    // The value made opaque to the compiler, which then keeps it (in a register or on the stack) instead
    // of building it again before every loop of a run.
    static __m256i kept(__m256i v) {
        __asm__("" : "+x"(v));
        return v;
    }
    __m256i mix(__m256i dv, __m256i cv) const {
        // t = dv * (255 - cv) + src * cv + 128 stays below 2^16, and for such t
        // (t + (t >> 8)) >> 8 == (t * 257) >> 16: the rounded division by 255 in one multiply.
        const __m256i t =
            _mm256_add_epi16(_mm256_mullo_epi16(dv, _mm256_sub_epi16(k255_, cv)), _mm256_mullo_epi16(src_, cv));
        return _mm256_mulhi_epu16(_mm256_add_epi16(t, k128_), k257_);
    }

    __m256i src_, k255_, k128_, k257_, colour_, spreadLo_, spreadHi_;
};

inline __m256i Load8(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
inline void Store8(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// A block of any pitch. A row of up to eight pixels, which is every glyph row of small text, is one
// load, mix and store: plain where eight pixels of the surface row are there (room), masked at the end
// of a surface row.
__attribute__((always_inline)) inline void BlendRowsAvx2Block(const Mix8& m, uint32_t* const* r, int left,
                                                              const uint8_t* cov, int pitch, int n, int rows,
                                                              bool room) {
    if (n < 8) {
        // Lanes past the run are neither loaded nor stored.
        const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        for (int j = 0; j < rows; ++j, cov += pitch) {
            uint32_t* const d = r[j] + left;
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
                Store8(d, m.blend(Load8(d), Mix8::coverage(c8)));
                continue;
            }
            int* p = reinterpret_cast<int*>(d);
            _mm256_maskstore_epi32(p, lanes, m.blend(_mm256_maskload_epi32(p, lanes), Mix8::coverage(c8)));
        }
        return;
    }
    const uint64_t full = ~uint64_t(0);
    for (int j = 0; j < rows; ++j, cov += pitch) {
        uint32_t* const d = r[j] + left;
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t c8;
            std::memcpy(&c8, cov + i, 8);
            if (c8 == 0) continue;
            Store8(d + i, m.blend(Load8(d + i), Mix8::coverage(c8)));
        }
        if (i < n) {
            // The eight pixels ending the run, with the coverage of those already blended cleared.
            uint64_t c8;
            std::memcpy(&c8, cov + n - 8, 8);
            c8 &= full << (8 * (i - (n - 8)));
            if (c8 == 0) continue;
            Store8(d + n - 8, m.blend(Load8(d + n - 8), Mix8::coverage(c8)));
        }
    }
}

void BlendRowsAvx2(uint32_t* const* r, int left, const uint8_t* cov, int pitch, int n, int rows, uint32_t px,
                   bool room) {
    BlendRowsAvx2Block(Mix8(px), r, left, cov, pitch, n, rows, room);
}

void BlendRunAvx2(const Target& s, const RECT& clip, const PlacedGlyph* g, int n, uint32_t px) {
    const Mix8 m(px);
    // Kept in locals: the stores below could otherwise alias them.
    uint32_t* const* const rows = s.rows;
    const int left = clip.left, top = clip.top, right = clip.right, bottom = clip.bottom, width = s.width;
    for (const PlacedGlyph* e = g + n; g != e; ++g) {
        const GlyphMask& k = *g->mask;
        const int x = g->x, y = g->y, w = k.width, h = k.height, pitch = k.pitch;
        const uint8_t* cov = k.bits;
        if (x >= left && y >= top && x + w <= right && y + h <= bottom && x + pitch <= width) {
            // Whole groups of eight: padded coverage rows, the surface row long enough for each group.
            uint32_t* const* const r = rows + y;
            if (pitch == 8) {
                for (int j = 0; j < h; ++j, cov += 8) {
                    uint32_t* const d = r[j] + x;
                    Store8(d, m.blend(Load8(d), Mix8::coverage(cov)));
                }
                continue;
            }
            for (int j = 0; j < h; ++j, cov += pitch) {
                uint32_t* const d = r[j] + x;
                for (int i = 0; i < pitch; i += 8) Store8(d + i, m.blend(Load8(d + i), Mix8::coverage(cov + i)));
            }
            continue;
        }
        Cut c;
        if (CutToRect(clip, x, y, cov, w, h, pitch, &c))
            BlendRowsAvx2Block(m, rows + c.y0, c.x0, c.cov, pitch, c.n, c.rows, c.x0 + 8 <= width);
    }
}

#pragma GCC pop_options
#endif

using BlendRowsFn = void (*)(uint32_t* const*, int, const uint8_t*, int, int, int, uint32_t, bool room);
using BlendRunFn = void (*)(const Target&, const RECT&, const PlacedGlyph*, int, uint32_t);

struct Blenders {
    BlendRowsFn rows;
    BlendRunFn run;
};

Blenders PickBlenders(bool wide) {
#if defined(QV_GDI_AVX2)
    if (wide && __builtin_cpu_supports("avx2")) return {BlendRowsAvx2, BlendRunAvx2};
#endif
    (void)wide;
    return {BlendRowsPlain, BlendRunPlain};
}

Blenders g_blend = PickBlenders(!PlainPaths());

// Copies n pixels; the compiler makes it one load and store for 2, 4 and 8 pixels.
template <int N>
inline void CopyPixels(uint32_t* d, const uint32_t* s) {
    std::memcpy(d, s, N * sizeof(uint32_t));
}

// Copies rows rows (columns from left of the surface rows r[0], r[1], ..., pitch pixels apart in the
// source) with row(d, src), two rows per step: the loop's own work is shared by two rows.
template <typename Row>
inline void CopyRowPairs(uint32_t* const* r, int left, const uint32_t* src, int pitch, int rows, Row row) {
    if (rows & 1) {
        row(r[0] + left, src);
        ++r;
        src += pitch;
    }
    const ptrdiff_t pitch2 = 2 * ptrdiff_t(pitch);
    for (int j = rows >> 1; j > 0; --j, r += 2, src += pitch2) {
        row(r[0] + left, src);
        row(r[1] + left, src + pitch);
    }
}

// CopyRows for rows narrower than 4 or wider than 8 pixels.
[[gnu::noinline]] void CopyOtherRows(uint32_t* const* r, int left, const uint32_t* src, int pitch, int w,
                                     int rows) {
    if (w > 8) {
        for (int j = 0; j < rows; ++j, src += pitch) {
            uint32_t* const d = r[j] + left;
            for (int i = 0; i < w - 8; i += 8) CopyPixels<8>(d + i, src + i);
            CopyPixels<8>(d + w - 8, src + w - 8);
        }
    } else if (w >= 2) {
        const int t = w - 2;
        CopyRowPairs(r, left, src, pitch, rows, [t](uint32_t* d, const uint32_t* q) {
            CopyPixels<2>(d, q);
            CopyPixels<2>(d + t, q + t);
        });
    } else {
        for (int j = 0; j < rows; ++j, src += pitch) r[j][left] = *src;
    }
}

// Copies the first w pixels of rows rows (to columns from left of the surface rows r[0], r[1], ..., pitch
// pixels apart in the source), each row as two overlapping stores (or more for wide glyphs) that end at
// its last pixel. Rows of 4 to 8 pixels (most glyphs of small text) are copied in line.
inline void CopyRows(uint32_t* const* r, int left, const uint32_t* src, int pitch, int w, int rows) {
    if (unsigned(w - 4) > 4u) return CopyOtherRows(r, left, src, pitch, w, rows);
    const int t = w - 4;
    CopyRowPairs(r, left, src, pitch, rows, [t](uint32_t* d, const uint32_t* q) {
        CopyPixels<4>(d, q);
        CopyPixels<4>(d + t, q + t);
    });
}

// Whether glyph k's box meets the box of one of the glyphs before it.
bool MeetsEarlier(const PlacedGlyph* g, int k) {
    const int x = g[k].x, y = g[k].y, r = x + g[k].mask->width, b = y + g[k].mask->height;
    for (int j = 0; j < k; ++j) {
        const GlyphMask& m = *g[j].mask;
        if (g[j].x < r && x < g[j].x + m.width && g[j].y < b && y < g[j].y + m.height) return true;
    }
    return false;
}

}  // namespace

void PickBlendUnit() { g_blend = PickBlenders(!PlainPaths()); }

void BlendMaskRows(uint32_t* const* r, int left, const uint8_t* cov, int pitch, int n, int rows, uint32_t px,
                   bool room) {
    g_blend.rows(r, left, cov, pitch, n, rows, px, room);
}

void BlendMaskInRect(const Surface& s, const RECT& clip, int x, int y, const uint8_t* bits, int w, int h, int pitch,
                     uint32_t px) {
    Cut c;
    if (!CutToRect(clip, x, y, bits, w, h, pitch, &c)) return;
    uint32_t* const* const rows = s.write({c.x0, c.y0, c.x0 + c.n, c.y0 + c.rows});
    g_blend.rows(rows + c.y0, c.x0, c.cov, pitch, c.n, c.rows, px, c.x0 + 8 <= s.width);
}

namespace {

// The run over pixels of one colour, background: a glyph with variants, wholly inside the clip and
// meeting no glyph before it, is a copy of its pixels blended over that colour in advance.
void CopyOrBlendRun(const Target& s, const RECT& clip, const PlacedGlyph* g, int n, uint32_t px, uint32_t background) {
    uint32_t* const* const rows = s.rows;
    const uint64_t pair = GlyphVariants::keyOf(px, background);
    // The glyphs that are blended go last, in their order: none of them meets a copied glyph before
    // it (the copy would have been a blend), so moving it after the copies changes no pixel.
    constexpr int kHeld = 32;
    PlacedGlyph held[kHeld];
    int nHeld = 0;
    int reach = INT32_MIN;  // the right edge of the glyphs so far
    for (int k = 0; k < n; ++k) {
        const GlyphMask& m = *g[k].mask;
        const int x = g[k].x, y = g[k].y, w = m.width;
        const bool copy = m.variants && (x >= reach || !MeetsEarlier(g, k)) && x >= clip.left && y >= clip.top &&
                          x + w <= clip.right && y + m.height <= clip.bottom;
        reach = std::max(reach, x + w);
        if (copy) {
            CopyRows(rows + y, x, m.variants->pixels(m, pair), m.pitch, w, m.height);
            continue;
        }
        if (nHeld == kHeld) {
            g_blend.run(s, clip, held, nHeld, px);
            nHeld = 0;
        }
        held[nHeld++] = g[k];
    }
    if (nHeld) g_blend.run(s, clip, held, nHeld, px);
}

}  // namespace

void BlendGlyphRun(const Surface& s, const RECT& clip, const PlacedGlyph* g, int n, uint32_t px,
                   const uint32_t* background) {
    if (n <= 0) return;
    // The run's box (a glyph's padded rows included) inside the clip.
    RECT box{clip.right, clip.bottom, clip.left, clip.top};
    for (int k = 0; k < n; ++k) {
        const GlyphMask& m = *g[k].mask;
        box.left = std::min<LONG>(box.left, g[k].x);
        box.top = std::min<LONG>(box.top, g[k].y);
        box.right = std::max<LONG>(box.right, g[k].x + std::max(m.width, m.pitch));
        box.bottom = std::max<LONG>(box.bottom, g[k].y + m.height);
    }
    box = {std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
           std::min(box.bottom, clip.bottom)};
    if (box.left >= box.right || box.top >= box.bottom) return;
    const Target t{s.write(box), s.width};
    if (background)
        CopyOrBlendRun(t, clip, g, n, px, *background);
    else
        g_blend.run(t, clip, g, n, px);
}

}  // namespace plat::gdi
