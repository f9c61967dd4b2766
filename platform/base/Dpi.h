// The two resolution formulas: a size written for 96 DPI on a display, and a font's point size.
#pragma once

namespace plat::base {

// A 96-DPI size at `dpi` dots per inch, rounded: (v * dpi + 48) / 96.
constexpr int ScaleFrom96(int v, int dpi) { return (v * dpi + 48) / 96; }

// The LOGFONT height (negative: the character height) of a font of `points` points at `dpi`, rounded.
constexpr int PointsToHeight(int points, int dpi) { return -((points * dpi + 36) / 72); }

}  // namespace plat::base
