// System metrics (scaled with the display resolution), system colours and their brushes, system
// parameters, the double-click time and MessageBeep.
#include "base/Dpi.h"
#include "win/WinState.h"
#include "win/syscolors.h"

namespace plat::win {

uint64_t g_sysColorGeneration = 1;

namespace {

// Scales a 96-DPI size to the device.
int Scale(int v) { return plat::base::ScaleFrom96(v, S().config.dpi); }

COLORREF g_colors[C_SYS_COLOR_TYPES] = {
    RGB(192, 192, 192),  // SCROLLBAR
    RGB(255, 255, 255),  // BACKGROUND
    RGB(0, 0, 128),      // ACTIVECAPTION
    RGB(128, 128, 128),  // INACTIVECAPTION
    RGB(255, 255, 255),  // MENU
    RGB(255, 255, 255),  // WINDOW
    RGB(0, 0, 0),        // WINDOWFRAME
    RGB(0, 0, 0),        // MENUTEXT
    RGB(0, 0, 0),        // WINDOWTEXT
    RGB(255, 255, 255),  // CAPTIONTEXT
    RGB(192, 192, 192),  // ACTIVEBORDER
    RGB(192, 192, 192),  // INACTIVEBORDER
    RGB(128, 128, 128),  // APPWORKSPACE
    RGB(0, 0, 128),      // HIGHLIGHT
    RGB(255, 255, 255),  // HIGHLIGHTTEXT
    RGB(192, 192, 192),  // BTNFACE
    RGB(128, 128, 128),  // BTNSHADOW
    RGB(128, 128, 128),  // GRAYTEXT
    RGB(0, 0, 0),        // BTNTEXT
    RGB(192, 192, 192),  // INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // BTNHIGHLIGHT
    RGB(0, 0, 0),        // 3DDKSHADOW
    RGB(223, 223, 223),  // 3DLIGHT
    RGB(0, 0, 0),        // INFOTEXT
    RGB(255, 255, 225),  // INFOBK
    RGB(255, 255, 255),  // STATIC
    RGB(0, 0, 0),        // STATICTEXT
    RGB(0, 0, 128),      // GRADIENTACTIVECAPTION
    RGB(128, 128, 128),  // GRADIENTINACTIVECAPTION
};

HBRUSH g_brushes[C_SYS_COLOR_TYPES] = {};

int Index(int i) { return i & ~SYS_COLOR_INDEX_FLAG; }

}  // namespace

// The system-colour brushes live for the whole process; they are made when the device first boots so
// that object counts taken by tests already include them.
void SysColorsInit() {
    for (int i = 0; i < C_SYS_COLOR_TYPES; ++i)
        if (!g_brushes[i]) g_brushes[i] = CreateSolidBrush(g_colors[i]);
}

}  // namespace plat::win

using namespace plat::win;

int WINAPI GetSystemMetrics(int i) {
    const DeviceConfig& c = S().config;
    switch (i) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED: return c.width;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
    case SM_CYMAXIMIZED: return c.height;
    case SM_CYFULLSCREEN: return S().workArea.bottom - S().workArea.top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return Scale(13);
    case SM_CYCAPTION:
    case SM_CYMENU: return Scale(26);
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return Scale(3);
    case SM_CXFRAME:
    case SM_CYFRAME: return Scale(4);
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return Scale(32);
    case SM_CXSMICON:
    case SM_CYSMICON: return Scale(16);
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return Scale(75);
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return Scale(4);
    // How far the stylus may wander before a press counts as a drag (as far as a hold may).
    case SM_CXDRAG:
    case SM_CYDRAG: return Scale(5);
    case SM_CXMIN:
    case SM_CYMIN:
    case SM_CXMINTRACK:
    case SM_CYMINTRACK: return Scale(20);
    case SM_CXSIZE:
    case SM_CYSIZE: return Scale(26);
    case SM_CMONITORS: return 1;
    case SM_MOUSEPRESENT:
    case SM_SWAPBUTTON:
    case SM_DEBUG:
    case SM_MENUDROPALIGNMENT: return 0;
    default: return 0;
    }
}

DWORD WINAPI GetSysColor(int i) {
    int k = Index(i);
    return (k >= 0 && k < C_SYS_COLOR_TYPES) ? g_colors[k] : 0;
}

HBRUSH WINAPI GetSysColorBrush(int i) {
    int k = Index(i);
    if (k < 0 || k >= C_SYS_COLOR_TYPES) return nullptr;
    SysColorsInit();
    return g_brushes[k];
}

BOOL WINAPI SetSysColors(int n, const INT* which, const COLORREF* colors) {
    if (n < 0 || (n && (!which || !colors))) return FALSE;
    for (int i = 0; i < n; ++i) {
        int k = Index(which[i]);
        if (k < 0 || k >= C_SYS_COLOR_TYPES) continue;
        g_colors[k] = colors[i];
        ++g_sysColorGeneration;
        // Brushes handed out stay valid: keep the old one alive and make a new one (rare operation).
        g_brushes[k] = CreateSolidBrush(colors[i]);
    }
    if (S().desktop) {
        SendMessageW(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
        InvalidateRect(nullptr, nullptr, TRUE);
    }
    return TRUE;
}

BOOL WINAPI SystemParametersInfoW(UINT action, UINT, PVOID pv, UINT) {
    switch (action) {
    case SPI_GETWORKAREA:
        if (!pv) return FALSE;
        *static_cast<RECT*>(pv) = S().workArea;
        return TRUE;
    case SPI_SETWORKAREA:
        if (!pv) return FALSE;
        S().workArea = *static_cast<const RECT*>(pv);
        return TRUE;
    default: return FALSE;
    }
}

void plat::win::SetWorkArea(const RECT& rc) { S().workArea = rc; }

UINT WINAPI GetDoubleClickTime() { return 500; }

BOOL WINAPI MessageBeep(UINT type) {
    S().beeps[type]++;
    CurrentHost()->Beep(type);
    return TRUE;
}

int plat::win::BeepCounts(BeepCount* out, int max) {
    int n = 0;
    for (auto& [t, c] : S().beeps) {
        if (out && n < max) out[n] = BeepCount{t, c};
        ++n;
    }
    return n;
}
