// The caret: a steady (non-blinking, so screenshots are reproducible) inverted bar. It is put on the
// screen when the program goes idle and taken off before anything paints, so paints never see it.
#include <vector>

#include "win/WinState.h"

namespace plat::win {
namespace {

struct CaretState {
    HWND owner = nullptr;
    int width = 1, height = 1;
    POINT pos{0, 0};
    int hidden = 1;  // ShowCaret must be called once after CreateCaret
    bool drawn = false;
    std::vector<RECT> rects;  // screen rectangles currently inverted
};

CaretState& C() {
    static CaretState c;
    return c;
}

// XOR with 0x00FFFFFF flips the colour bits and leaves the top byte alone, and a second pass over
// the same pixels restores them. So this both draws and erases, as long as nothing painted there
// in between.
void Invert(const std::vector<RECT>& rects) {
    plat::gdi::Surface& s = S().screen;
    if (!s.hasPixels()) return;
    for (const RECT& r : rects) {
        uint32_t* const* const rows = s.write(r);
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = rows[y];
            for (int x = r.left; x < r.right; ++x) row[x] ^= 0x00FFFFFFu;
        }
        MarkDirty(r);
    }
}

}  // namespace

// Erases through the saved rectangles, not the current position or clipping, so a change in either
// leaves no part of the bar behind. Must run before the pixels underneath change.
void CaretHide() {
    CaretState& c = C();
    if (!c.drawn) return;
    Invert(c.rects);
    c.rects.clear();
    c.drawn = false;
}

void CaretRestore() {
    CaretState& c = C();
    Window* w = FromHandleQuiet(c.owner);
    if (c.drawn || !w || c.hidden > 0 || !ReallyVisible(w)) return;
    POINT o = ClientOrigin(w);
    Region r(RECT{o.x + c.pos.x, o.y + c.pos.y, o.x + c.pos.x + c.width, o.y + c.pos.y + c.height});
    // Clipping to the owner's visible region keeps the bar off windows that cover it; the result
    // may be several rectangles or none.
    r = Region::combine(r, VisibleRegion(w, false), RGN_AND);
    c.rects.assign(r.rects().begin(), r.rects().end());
    Invert(c.rects);
    c.drawn = true;
}

void CaretWindowGone(HWND h) {
    if (C().owner != h) return;
    // Erase first: the reset drops the rectangles needed to undo the inversion.
    CaretHide();
    C() = CaretState{};
}

}  // namespace plat::win

using namespace plat::win;

BOOL WINAPI CreateCaret(HWND h, HBITMAP, int width, int height) {
    if (!FromHandle(h)) return FALSE;
    CaretHide();
    CaretState& c = C();
    c = CaretState{};
    c.owner = h;
    // A zero or negative size falls back to the border thickness.
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    return TRUE;
}

BOOL WINAPI DestroyCaret() {
    if (!C().owner) return FALSE;
    CaretHide();
    C() = CaretState{};
    return TRUE;
}

BOOL WINAPI ShowCaret(HWND h) {
    CaretState& c = C();
    if (!c.owner || (h && h != c.owner)) return FALSE;
    // Hides nest: a new caret starts at 1 and one show makes it 0; two hides then need two shows.
    // Extra shows do not go below 0. Drawing waits for CaretRestore.
    if (c.hidden > 0) --c.hidden;
    return TRUE;
}

BOOL WINAPI HideCaret(HWND h) {
    CaretState& c = C();
    if (!c.owner || (h && h != c.owner)) return FALSE;
    ++c.hidden;
    CaretHide();
    return TRUE;
}

BOOL WINAPI SetCaretPos(int x, int y) {
    CaretState& c = C();
    if (!c.owner) return FALSE;
    CaretHide();
    c.pos = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT p) {
    if (!p) return FALSE;
    *p = C().pos;
    return TRUE;
}

UINT WINAPI GetCaretBlinkTime() { return 500; }
