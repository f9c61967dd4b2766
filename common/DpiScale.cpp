// Device-independent size functions and the cached display resolution.
#include "common/DpiScale.h"

#include "base/Dpi.h"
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
    return plat::base::ScaleFrom96(v, ScreenDpiX());
}

int DpiScaleY(int v)
{
    return plat::base::ScaleFrom96(v, ScreenDpiY());
}

LONG PointsToFontHeight(int nPoints, int nDpiY)
{
    return plat::base::PointsToHeight(nPoints, nDpiY);
}
