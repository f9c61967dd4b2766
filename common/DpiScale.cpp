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

// The first scaling of a process reads the resolution; out of line, so that the scalings after it
// (a paint makes dozens) need no stack frame.
__attribute__((noinline)) int ScaleAfterRead(int v, int& cache, int index)
{
    return Scale(v, CachedCaps(cache, index));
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
    const int dpi = s_dpiX;
    if (__builtin_expect(dpi == 0, 0))
        return ScaleAfterRead(v, s_dpiX, LOGPIXELSX);
    return Scale(v, dpi);
}

int DpiScaleY(int v)
{
    const int dpi = s_dpiY;
    if (__builtin_expect(dpi == 0, 0))
        return ScaleAfterRead(v, s_dpiY, LOGPIXELSY);
    return Scale(v, dpi);
}
