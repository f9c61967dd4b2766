// Canvas: a test surface with its own pixels and a surface DC, plus pixel inspection helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gdi/surface.h"
#include "gdi/wingdi.h"

namespace gditest {

class Canvas {
public:
    Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return w_; }
    int height() const { return h_; }
    plat::gdi::Surface& surface() { return s_; }

    COLORREF at(int x, int y) const;  // as a COLORREF
    void clear(COLORREF c);
    // Stores px (width x height pixels, row by row) as the canvas's pixels.
    void load(const std::vector<uint32_t>& px);
    // Number of pixels of colour c in the rectangle (whole canvas when null).
    int count(COLORREF c, const RECT* r = nullptr) const;
    // Bounding box of the pixels that differ from c; empty when none.
    RECT boundsNot(COLORREF c) const;
    // '#' for pixels that differ from background, '.' otherwise, rows joined by '\n' (for failure messages).
    std::string ascii(COLORREF background, RECT r) const;
    const std::vector<uint32_t>& pixels() const { return px_; }

private:
    int w_, h_;
    std::vector<uint32_t> px_;
    plat::gdi::Surface s_;
    HDC dc_;
};

// w x h random pixels, top byte included, so an untouched pixel and a written one differ.
std::vector<uint32_t> Noise(int w, int h, unsigned seed);

// Rounded d + (s - d) * c / 255 per channel; the top byte is cleared unless c is 0 (which keeps d).
uint32_t RoundedMix(uint32_t d, int c, uint32_t s);

// Rectangles given as left, top, right, bottom.
inline RECT R(int l, int t, int r, int b) { return RECT{l, t, r, b}; }

}  // namespace gditest
