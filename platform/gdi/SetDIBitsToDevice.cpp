// SetDIBitsToDevice: rows of a 32-bit device-independent bitmap in memory copied straight to a DC.
#include <algorithm>
#include <cstring>

#include "gdi/RowFill.h"
#include "gdi/internal.h"

using namespace plat::gdi;

int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT StartScan,
                             UINT cLines, const void* lpvBits, const BITMAPINFO* lpbmi, UINT ColorUse) {
    DeviceContext* dc = GdiState::get().dc(hdc);
    if (!dc || !lpvBits || !lpbmi || ColorUse != DIB_RGB_COLORS) return 0;
    const BITMAPINFOHEADER& bh = lpbmi->bmiHeader;
    if (bh.biBitCount != 32 || bh.biCompression != BI_RGB || bh.biWidth <= 0 || bh.biHeight == 0) return 0;
    const long long width = bh.biWidth;
    const long long height = bh.biHeight < 0 ? -(long long)bh.biHeight : bh.biHeight;
    const bool topDown = bh.biHeight < 0;
    if (StartScan >= height) return 0;
    const long long lines = std::min<long long>(cLines, height - StartScan);
    if (!HasPixels(*dc) || w == 0 || h == 0 || lines == 0) return int(lines);
    const Surface& s = *dc->surface;
    const Region& clip = dc->clip();
    const auto* bits = static_cast<const uint32_t*>(lpvBits);
    // Destination rows and columns, in surface coordinates, whose source pixel is in the DIB and given.
    const long long x0 = xDest + dc->dx(), y0 = yDest + dc->dy();
    const long long colFirst = std::max<long long>(0, -(long long)xSrc);
    const long long colEnd = std::min<long long>(w, width - xSrc);
    if (colFirst >= colEnd) return int(lines);
    // Destination row y0 + j shows scan line ySrc + j of a top-down DIB, ySrc + h - 1 - j of a bottom-up
    // one: the rows whose scan line was given.
    const long long jFirst = topDown ? (long long)StartScan - ySrc : (long long)ySrc + h - StartScan - lines;
    const RECT& box = clip.box();
    const long long top = std::max({y0, y0 + jFirst, (long long)box.top});
    const long long bottom = std::min({y0 + (long long)h, y0 + jFirst + lines, (long long)box.bottom});
    const long long left = std::max<long long>(x0 + colFirst, box.left),
                    right = std::min<long long>(x0 + colEnd, box.right);
    if (top >= bottom || left >= right) return int(lines);
    const ptrdiff_t step = topDown ? ptrdiff_t(width) : -ptrdiff_t(width);
    for (const RECT& c : clip.rects()) {
        if (c.top >= bottom) break;
        const long long a = std::max<long long>(left, c.left), b = std::min<long long>(right, c.right);
        const long long ya = std::max<long long>(top, c.top), yb = std::min<long long>(bottom, c.bottom);
        if (a >= b || ya >= yb) continue;
        const long long j = ya - y0, scan = topDown ? ySrc + j : ySrc + (long long)h - 1 - j;
        const uint32_t* from = bits + (scan - StartScan) * width + (xSrc + (a - x0));
        uint32_t* const* const to = s.write({LONG(a), LONG(ya), LONG(b), LONG(yb)}) + ya;
        CopyPixelRows(to, int(a), from, step, int(b - a), int(yb - ya));
    }
    return int(lines);
}
