// SolidRects: a short list of rectangles, each with its colour, painted in order by one graphics call.
#pragma once

#include "gdi/wingdi.h"

namespace plat::shell {

// The small shapes of the bars (separators, the keyboard picture) are many plain fills of a few pixels;
// collected here they go to the screen as one GradientFill whose corners of each rectangle share their
// colour, instead of one fill call each. Later rectangles paint over earlier ones.
class SolidRects {
public:
    explicit SolidRects(HDC dc) : dc_(dc) {}
    ~SolidRects() { Flush(); }
    SolidRects(const SolidRects&) = delete;
    SolidRects& operator=(const SolidRects&) = delete;

    void Add(const RECT& rc, COLORREF color);
    // Paints what was added so far.
    void Flush();

private:
    static constexpr int kMax = 24;

    HDC dc_;
    int count_ = 0;
    TRIVERTEX vertex_[2 * kMax];
    GRADIENT_RECT mesh_[kMax];
};

}  // namespace plat::shell
