// Painter: clipped span writes with mix modes and coverage blending.
#include "gdi/Painter.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::gdi {

namespace {

// 32-bit fill at the C library's memset speed: wmemset stores 4-byte units on this platform.
static_assert(sizeof(wchar_t) == 4, "wide characters are 32-bit here");
inline void fill32(uint32_t* d, int n, uint32_t v) {
    if (n >= 16)
        std::wmemset(reinterpret_cast<wchar_t*>(d), static_cast<wchar_t>(v), size_t(n));
    else
        std::fill_n(d, n, v);
}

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
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(int(px)), zero);
    const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    auto mix = [&](__m128i dv, __m128i cv) {
        // Products stay below 2^16: dv * (255 - cv) + src * cv <= 255 * 255.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(dv, _mm_sub_epi16(k255, cv)), _mm_mullo_epi16(src, cv));
        t = _mm_add_epi16(t, k128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= n; i += 4) {
        uint32_t c4;
        std::memcpy(&c4, cov + i, 4);
        if (c4 == 0) continue;
        __m128i c = _mm_cvtsi32_si128(int(c4));
        c = _mm_unpacklo_epi8(c, c);
        c = _mm_unpacklo_epi16(c, c);  // each pixel's coverage in its four bytes
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i r = _mm_packus_epi16(mix(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(c, zero)),
                                     mix(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(c, zero)));
        const __m128i untouched = _mm_cmpeq_epi32(c, zero);
        r = _mm_or_si128(_mm_and_si128(r, colour), _mm_and_si128(v, _mm_andnot_si128(colour, untouched)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), r);
    }
#endif
    for (; i < n; ++i)
        if (cov[i] != 0) d[i] = BlendPixel(d[i], cov[i], px);
}

}  // namespace

void MixRun(uint32_t* d, int n, uint32_t px, int rop2) {
    constexpr uint32_t M = 0x00FFFFFF;
    switch (rop2) {
    case R2_COPYPEN: fill32(d, n, px); return;
    case R2_NOP: return;
    case R2_BLACK: fill32(d, n, 0u); return;
    case R2_WHITE: fill32(d, n, M); return;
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

void Painter::rect(const RECT& rc, uint32_t px, int rop2) {
    const RECT& box = clip_.box();
    int top = std::max<int>(rc.top, box.top), bottom = std::min<int>(rc.bottom, box.bottom);
    if (rc.left >= rc.right || top >= bottom) return;
    for (const RECT& c : clip_.rects()) {
        if (c.bottom <= top) continue;
        if (c.top >= bottom) break;
        int a = std::max<int>(rc.left, c.left), b = std::min<int>(rc.right, c.right);
        if (a >= b) continue;
        int y0 = std::max<int>(top, c.top), y1 = std::min<int>(bottom, c.bottom);
        if (a == 0 && b == s_.width && s_.stride == s_.width) {
            // Whole rows of a packed surface are one run.
            MixRun(row(y0), (y1 - y0) * s_.width, px, rop2);
            continue;
        }
        for (int y = y0; y < y1; ++y) MixRun(row(y) + a, b - a, px, rop2);
    }
}

void Painter::spans(const SpanSet& set, uint32_t px, int rop2) {
    for (const Span& s : set.spans()) span(s.y, s.x0, s.x1, px, rop2);
}

void Painter::mask(int x, int y, const uint8_t* bits, int w, int h, int pitch, uint32_t px) {
    const RECT& box = clip_.box();
    if (x >= box.right || x + w <= box.left || y >= box.bottom || y + h <= box.top) return;
    if (clip_.rects().size() == 1) {
        // A rectangular clip (the usual case for text): cut the mask to it once.
        const int x0 = std::max<int>(x, box.left), x1 = std::min<int>(x + w, box.right);
        const int y0 = std::max<int>(y, box.top), y1 = std::min<int>(y + h, box.bottom);
        for (int yy = y0; yy < y1; ++yy)
            BlendRun(row(yy) + x0, bits + ptrdiff_t(yy - y) * pitch + (x0 - x), x1 - x0, px);
        return;
    }
    for (int j = 0; j < h; ++j) {
        int yy = y + j;
        if (yy < box.top || yy >= box.bottom) continue;
        const uint8_t* m = bits + ptrdiff_t(j) * pitch;
        uint32_t* d = row(yy);
        clipped(yy, x, x + w, [&](int a, int b) { BlendRun(d + a, m + (a - x), b - a, px); });
    }
}

}  // namespace plat::gdi
