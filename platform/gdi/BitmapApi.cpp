// Bitmaps and block transfers: compatible bitmaps, DIB sections, BitBlt, StretchBlt, PatBlt, pixels, region fills.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/internal.h"

using namespace plat::gdi;

namespace {

// Limit for one bitmap: 67,108,864 pixels, or 256 MiB at four bytes each. A bitmap of 8192 x 8192
// just fits.
constexpr long long kMaxPixels = 64ll * 1024 * 1024;

// Ownership of the new object passes to GdiState and the caller gets the handle. A size of zero or
// less, or one above the limit, gives null before memory is allocated. The pixels start as zero,
// which is black.
HBITMAP newBitmap(int w, int h, bool dib, bool bottomUp) {
    if (w <= 0 || h <= 0 || (long long)w * h > kMaxPixels) {
        return nullptr;
    }
    auto b = std::make_unique<BitmapObject>();
    b->pixels.reset(new uint32_t[size_t(w) * size_t(h)]());
    // A bottom-up bitmap has its top row last in memory, so the surface starts there and steps
    // back by a negative stride. For 4 x 3 pixels, row 0 begins at index 8, row 1 at 4 and row 2
    // at 0. Drawing code can count y from the top for both layouts.
    if (bottomUp)
        b->surface = Surface(b->pixels.get() + size_t(h - 1) * size_t(w), w, h, -w);
    else
        b->surface = Surface(b->pixels.get(), w, h, w);
    b->dib = dib;
    return static_cast<HBITMAP>(GdiState::get().add(std::move(b)));
}

// Ternary raster operation: bit (P*4 + S*2 + D) of code gives the result for those input bits.
inline uint32_t rop3(uint32_t P, uint32_t S, uint32_t D, unsigned code) {
    uint32_t r = 0;
    // Each set bit of code adds one term, worked out on all 32 bits at once. SRCCOPY has code
    // 0xCC, bits 2, 3, 6 and 7: the four indexes that contain the S bit, so the terms add up to S.
    for (unsigned i = 0; i < 8; ++i)
        if (code >> i & 1) r |= ((i & 4) ? P : ~P) & ((i & 2) ? S : ~S) & ((i & 1) ? D : ~D);
    return r & 0x00FFFFFF;
}

// The source matters when result bits two places apart, whose indexes differ in S alone, disagree.
// SRCCOPY: 0xCC ^ 0x33 = 0xFF, and the mask 0x33 finds a difference. PATCOPY: 0xF0 ^ 0x3C = 0xCC,
// which the mask clears.
bool usesSource(DWORD rop) { return (((rop >> 2) ^ rop) & 0x00330000) != 0; }
// The same test for the pattern, whose index bit is worth 4: PATCOPY gives 0xF0 ^ 0x0F = 0xFF and
// is caught, SRCCOPY gives 0xCC ^ 0x0C = 0xC0 and is not.
bool usesPattern(DWORD rop) { return (((rop >> 4) ^ rop) & 0x000F0000) != 0; }

// Applies rop to n pixels of d; s may be null when the operation ignores the source.
void ropRun(uint32_t* d, const uint32_t* s, int n, uint32_t pat, DWORD rop) {
    switch (rop) {
    case SRCCOPY: std::memmove(d, s, size_t(n) * 4); return;
    case PATCOPY: MixRun(d, n, pat, R2_COPYPEN); return;
    case BLACKNESS: MixRun(d, n, 0, R2_BLACK); return;
    case WHITENESS: MixRun(d, n, 0, R2_WHITE); return;
    case DSTINVERT: MixRun(d, n, 0, R2_NOT); return;
    case PATINVERT: MixRun(d, n, pat, R2_XORPEN); return;
    case SRCINVERT:
        for (int i = 0; i < n; ++i) d[i] = (d[i] ^ s[i]) & 0x00FFFFFF;
        return;
    case SRCAND:
        for (int i = 0; i < n; ++i) d[i] = d[i] & s[i] & 0x00FFFFFF;
        return;
    case SRCPAINT:
        for (int i = 0; i < n; ++i) d[i] = (d[i] | s[i]) & 0x00FFFFFF;
        return;
    default: break;
    }
    unsigned code = (rop >> 16) & 0xFF;
    // A null s is read as 0, which cannot affect the result: stretch passes null just when the
    // operation ignores the source.
    for (int i = 0; i < n; ++i) d[i] = rop3(pat, s ? s[i] : 0, d[i], code);
}

// The pattern of the DC's brush; false when the operation needs one and the brush is hollow.
bool patternOf(const DeviceContext& dc, DWORD rop, uint32_t* pat) {
    *pat = 0;
    // Without a pattern the brush is not looked up, so a hollow brush does not stop a plain copy.
    if (!usesPattern(rop)) return true;
    COLORREF c;
    if (!dc.state.brushObj || !BrushColor(dc, *dc.state.brushObj, &c)) return false;
    *pat = ToPixel(c);
    return true;
}

// Clipped rectangles of dst (surface coordinates) inside the DC's clip.
template <class Fn>
void forClipped(DeviceContext& dc, const RECT& dst, Fn&& fn) {
    // The early break relies on the clip rectangles being ordered by top edge: once one starts at
    // or below dst.bottom, the later ones do too.
    for (const RECT& c : dc.clip().rects()) {
        if (c.bottom <= dst.top) continue;
        if (c.top >= dst.bottom) break;
        RECT r{std::max(c.left, dst.left), std::max(c.top, dst.top), std::min(c.right, dst.right),
               std::min(c.bottom, dst.bottom)};
        if (r.left < r.right && r.top < r.bottom) fn(r);
    }
}

// Reads source pixel colours for a scaled transfer; false when the point lies outside the source.
struct Source {
    const Surface* s = nullptr;
    bool at(int x, int y, uint32_t* v) const {
        if (x < 0 || y < 0 || x >= s->width || y >= s->height) return false;
        *v = s->row(y)[x];
        return true;
    }
};

// A handle that names no DC gives FALSE. A DC that DrawableDC turns down, an empty size or a
// hollow brush gives TRUE with nothing drawn. Destination pixels whose source point lies outside
// the source surface keep their value.
BOOL stretch(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
             int hSrc, DWORD rop, bool transparent, uint32_t key) {
    GdiState& g = GdiState::get();
    if (!g.dc(hdcDest)) return FALSE;
    DeviceContext* dc = DrawableDC(hdcDest);
    DeviceContext* sdc = nullptr;
    bool needSrc = transparent || usesSource(rop);
    if (needSrc) {
        if (!g.dc(hdcSrc)) return FALSE;
        sdc = DrawableDC(hdcSrc);
        if (!sdc) return TRUE;
    }
    if (!dc || wDest <= 0 || hDest <= 0 || (needSrc && (wSrc <= 0 || hSrc <= 0))) return TRUE;
    uint32_t pat;
    if (!patternOf(*dc, rop, &pat)) return TRUE;
    // Left unclipped, because source positions are measured from this corner and not from that of
    // a clipped piece.
    RECT dst{xDest + dc->dx(), yDest + dc->dy(), xDest + dc->dx() + wDest, yDest + dc->dy() + hDest};
    Source src;
    int sx0 = 0, sy0 = 0;
    std::vector<uint32_t> copy;  // a private copy when source and destination share pixels
    Surface snapshot{};
    if (sdc) {
        sx0 = xSrc + sdc->dx();
        sy0 = ySrc + sdc->dy();
        src.s = sdc->surface;
        // The same address for row 0 means that both DCs draw on the same pixels. Rows are written
        // from top to bottom, so moving an image down by one row would read rows already
        // overwritten; the copy keeps the old ones.
        if (sdc->surface->row(0) == dc->surface->row(0)) {
            const Surface& s = *sdc->surface;
            copy.resize(size_t(s.width) * size_t(s.height));
            for (int y = 0; y < s.height; ++y)
                std::memcpy(&copy[size_t(y) * size_t(s.width)], s.row(y), size_t(s.width) * 4);
            snapshot = Surface(copy.data(), s.width, s.height, s.width);
            src.s = &snapshot;
        }
    }
    unsigned code = (rop >> 16) & 0xFF;
    const Surface& d = *dc->surface;
    bool unscaled = wSrc == wDest && hSrc == hDest;
    forClipped(*dc, dst, [&](const RECT& r) {
        uint32_t* const* const rows = d.write(r);
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = rows[y];
            // Maps a destination row to a source row, rounding down, with a 64-bit product against
            // overflow. With hSrc 10 and hDest 20, row offset 7 reads source row 3.
            int v = int((long long)(y - dst.top) * (needSrc ? hSrc : hDest) / hDest);
            if (!needSrc) {
                ropRun(row + r.left, nullptr, r.right - r.left, pat, rop);
                continue;
            }
            int syy = sy0 + v;
            if (unscaled && !transparent) {
                // Whole runs: clip the run to the source surface.
                if (syy < 0 || syy >= src.s->height) continue;
                // Source column 0 lands on x = dst.left - sx0, so the run is cut to columns the
                // source has. With dst.left 100, sx0 -5 and a source width of 50, pixels 105 to
                // 154 are written.
                int a = std::max<int>(r.left, dst.left - sx0), b = std::min<int>(r.right, dst.left - sx0 + src.s->width);
                if (a >= b) continue;
                const uint32_t* srow = src.s->row(syy) + (sx0 + a - dst.left);
                ropRun(row + a, srow, b - a, pat, rop);
                continue;
            }
            for (int x = r.left; x < r.right; ++x) {
                int sxx = sx0 + int((long long)(x - dst.left) * wSrc / wDest);
                uint32_t sv;
                if (!src.at(sxx, syy, &sv)) continue;
                // Drops the top byte so that it cannot spoil the comparison with key.
                sv &= 0x00FFFFFF;
                if (transparent) {
                    if (sv != key) row[x] = sv;
                } else {
                    row[x] = rop3(pat, sv, row[x], code);
                }
            }
        }
    });
    return TRUE;
}

}  // namespace

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    if (!GdiState::get().dc(hdc)) {
        return nullptr;
    }
    if (cx == 0 || cy == 0) cx = cy = 1;  // a zero size gives the smallest bitmap
    return newBitmap(cx, cy, false, false);
}

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits) {
    if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 24 && nBitCount != 32)) {
        return nullptr;
    }
    HBITMAP h = newBitmap(nWidth, nHeight, false, false);
    if (!h || !lpBits) return h;
    BitmapObject* b = GdiState::get().object<BitmapObject>(h, OBJ_BITMAP);
    const auto* src = static_cast<const uint8_t*>(lpBits);
    // Device-dependent rows are padded to 16 bits.
    size_t rowBytes = ((size_t(nWidth) * nBitCount + 15) / 16) * 2;
    uint32_t* const* const rows = b->surface.write({0, 0, nWidth, nHeight});
    for (int y = 0; y < nHeight; ++y) {
        // Rows fill whole 16-bit words: 17 pixels at 1 bit take 4 bytes, 3 pixels at 24 bits take
        // 10 instead of 9.
        const uint8_t* r = src + size_t(y) * rowBytes;
        uint32_t* d = rows[y];
        // In 1-bit rows the highest bit is the leftmost pixel and a set bit is white. The fourth
        // byte of 32-bit input is dropped.
        for (int x = 0; x < nWidth; ++x) {
            if (nBitCount == 1)
                d[x] = (r[x / 8] >> (7 - x % 8) & 1) ? 0x00FFFFFF : 0;
            else if (nBitCount == 24)
                d[x] = uint32_t(r[3 * x]) | uint32_t(r[3 * x + 1]) << 8 | uint32_t(r[3 * x + 2]) << 16;
            else
                d[x] = (uint32_t(r[4 * x]) | uint32_t(r[4 * x + 1]) << 8 | uint32_t(r[4 * x + 2]) << 16);
        }
    }
    return h;
}

HBITMAP WINAPI CreateDIBSection(HDC, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE, DWORD) {
    // Cleared first, so that a failure below leaves the caller a null pointer and not an old
    // value.
    if (ppvBits) *ppvBits = nullptr;
    if (!pbmi || usage != DIB_RGB_COLORS) {
        return nullptr;
    }
    const BITMAPINFOHEADER& h = pbmi->bmiHeader;
    // 32-bit pixels (BGRX in memory) only: they are the framebuffer's own format.
    if (h.biBitCount != 32 || h.biPlanes != 1 || (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS)) {
        return nullptr;
    }
    if (h.biCompression == BI_BITFIELDS) {
        const DWORD* masks = reinterpret_cast<const DWORD*>(pbmi->bmiColors);
        if (masks[0] != 0x00FF0000 || masks[1] != 0x0000FF00 || masks[2] != 0x000000FF) {
            return nullptr;
        }
    }
    // The sign of biHeight carries the row order: positive is bottom-up, negative top-down. Zero
    // is refused by newBitmap.
    int w = h.biWidth, ht = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    HBITMAP bm = newBitmap(w, ht, true, h.biHeight > 0);
    if (!bm) return nullptr;
    BitmapObject* b = GdiState::get().object<BitmapObject>(bm, OBJ_BITMAP);
    b->header = h;
    // This is the start of the memory block, so for a bottom-up section it points at the bottom
    // row, not at row 0 of the surface. The memory belongs to the bitmap object.
    if (ppvBits) *ppvBits = b->pixels.get();
    return bm;
}

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    return stretch(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop, false, 0);
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop) {
    return stretch(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, rop, false, 0);
}

BOOL WINAPI TransparentBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                           int wSrc, int hSrc, UINT crTransparent) {
    return stretch(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, SRCCOPY, true,
                   ToPixel(crTransparent));
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    if (usesSource(rop)) return FALSE;
    // A negative width extends to the left: x = 10 with w = -4 becomes x = 6 with w = 4. Without
    // this, stretch would take the size as empty.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return stretch(hdc, x, y, w, h, nullptr, 0, 0, 0, 0, rop, false, 0);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = DrawableDC(hdc);
    if (!dc) return CLR_INVALID;
    int sx = x + dc->dx(), sy = y + dc->dy();
    if (!dc->clip().contains(sx, sy)) return CLR_INVALID;
    return ToColorRef(dc->surface->row(sy)[sx]);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DeviceContext* dc = DrawableDC(hdc);
    if (!dc) return CLR_INVALID;
    int sx = x + dc->dx(), sy = y + dc->dy();
    if (!dc->clip().contains(sx, sy)) return CLR_INVALID;
    dc->surface->write({sx, sy, sx + 1, sy + 1})[sy][sx] = ToPixel(color);
    return color & 0x00FFFFFF;
}

namespace {

BOOL fillRegion(HDC hdc, HRGN hrgn, HBRUSH hbr, int rop2) {
    GdiState& g = GdiState::get();
    RegionObject* r = g.object<RegionObject>(hrgn, OBJ_REGION);
    COLORREF c;
    DeviceContext* dc = g.dc(hdc);
    if (!dc || !r) return FALSE;
    // When the brush yields no colour, a given handle counts as success with nothing painted, and
    // a null handle as failure.
    if (!ResolveBrush(*dc, hbr, &c)) return hbr ? TRUE : FALSE;
    if (!HasPixels(*dc)) return TRUE;
    // Works on a copy, so shifting and clipping leave the caller's region as it was.
    Region area = r->rgn;
    area.offset(dc->dx(), dc->dy());
    area.intersect(dc->clip());
    Painter p(*dc->surface, area);
    for (const RECT& q : area.rects()) p.rect(q, ToPixel(c), rop2);
    return TRUE;
}

}  // namespace

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) { return fillRegion(hdc, hrgn, hbr, R2_COPYPEN); }

BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    if (!dc) return FALSE;
    return fillRegion(hdc, hrgn, dc->state.brush, dc->state.rop2);
}
