// Device-independent size functions and the cached display resolution.
#include "common/DpiScale.h"

#include "gdi/wingdi.h"
#include "win/winuser.h"

namespace {

// 0 means "not read yet"; a failed read caches -1, which scales every size to 0.
int s_dpiX = 0;
int s_dpiY = 0;

int CachedCaps(int& cache, int index)
{
    if (cache == 0)
        cache = ReadScreenCaps(index);
    return cache;
}

int Scale(int v, int dpi)
{
    return (v * dpi + 48) / 96;
}

// The scaled sizes 0 .. kTabled - 1 (nearly every size asked), filled once the resolution is read;
// null until then.
constexpr int kTabled = 64;
int s_tableX[kTabled];
int s_tableY[kTabled];
const int* s_scaledX = nullptr;
const int* s_scaledY = nullptr;

// The first scaling of a process reads the resolution and fills the table; out of line, so that the
// scalings after it (a paint makes dozens) need no stack frame.
__attribute__((noinline)) int ScaleAfterRead(int v, int& cache, int index, int* table, const int*& scaled)
{
    const int dpi = CachedCaps(cache, index);
    for (int i = 0; i < kTabled; ++i)
        table[i] = Scale(i, dpi);
    scaled = table;
    return Scale(v, dpi);
}

// A size on one axis: from the table once it is filled, else by the rounded product.
inline int ScaleOn(int v, const int*& scaled, int& dpi, int index, int* table)
{
    const int* filled = scaled;
    if (__builtin_expect(filled != nullptr, 1) && (unsigned)v < (unsigned)kTabled)
        return filled[v];
    if (__builtin_expect(filled == nullptr, 0))
        return ScaleAfterRead(v, dpi, index, table, scaled);
    return Scale(v, dpi);
}

} // namespace

int ReadScreenCaps(int index)
{
    HDC hdc = GetDC(NULL);
    if (hdc == NULL)
        return -1;
    int value = GetDeviceCaps(hdc, index);
    ReleaseDC(NULL, hdc);
    return value;
}

int ScreenDpiX()
{
    return CachedCaps(s_dpiX, LOGPIXELSX);
}

int ScreenDpiY()
{
    return CachedCaps(s_dpiY, LOGPIXELSY);
}

int DpiScaleX(int v)
{
    return ScaleOn(v, s_scaledX, s_dpiX, LOGPIXELSX, s_tableX);
}

int DpiScaleY(int v)
{
    return ScaleOn(v, s_scaledY, s_dpiY, LOGPIXELSY, s_tableY);
}
