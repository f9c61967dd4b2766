// Helpers of the dialog tests: counting windows and GDI objects, base units of a font.
#pragma once

#include <string>
#include <vector>

#include "gdi/surface.h"
#include "gdi/wingdi.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/winuser.h"

namespace dialogtest {

// The shell's own windows (title bar, soft-key bars) are not counted.
inline BOOL CALLBACK CountChild(HWND h, LPARAM p) {
    if (plat::win::IsShellWindow(h)) return TRUE;
    ++*reinterpret_cast<int*>(p);
    EnumChildWindows(h, CountChild, p);
    return TRUE;
}

// Every window below the desktop, children included.
inline int CountWindows() {
    int n = 0;
    EnumWindows(CountChild, reinterpret_cast<LPARAM>(&n));
    return n;
}

inline int CountGdiObjects() {
    plat::gdi::ObjectCounts c = plat::gdi::LiveObjects();
    return c.pens + c.brushes + c.fonts + c.bitmaps + c.regions + c.dcs;
}

// Dialog base units of a point size and face at the screen's resolution, measured independently
// of the dialog manager: average width of the 52 letters and the cell height.
inline SIZE MeasureBaseUnits(int points, const char16_t* face) {
    HDC dc = GetDC(nullptr);
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
    std::u16string f(face);
    f.copy(lf.lfFaceName, f.size());
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE ext{};
    GetTextExtentPoint32W(dc, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &ext);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return SIZE{(ext.cx + 26) / 52, tm.tmHeight};
}

// Writes dialog template bytes by hand, field by field, little-endian.
struct TemplateBytes {
    std::vector<BYTE> b;
    void Word(WORD w) {
        b.push_back(LOBYTE(w));
        b.push_back(HIBYTE(w));
    }
    void Dword(DWORD d) {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void String(const std::u16string& s) {
        for (char16_t c : s) Word(c);
        Word(0);
    }
    void Align() {
        while (b.size() % 4) b.push_back(0);
    }
};

// Queues a key press for the running loop without dispatching it here, so that the modal loop's
// dialog keys (Enter, Escape, Tab) see it as they see a user's key.
inline void QueueKey(UINT vk, UINT modifier = 0) {
    if (modifier) plat::win::InjectKeyDown(modifier);
    plat::win::InjectKeyDown(vk);
    plat::win::InjectKeyUp(vk);
    if (modifier) plat::win::InjectKeyUp(modifier);
}

}  // namespace dialogtest
