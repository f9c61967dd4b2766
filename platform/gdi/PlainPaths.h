// PlainPaths: the graphics module's one test seam, which sends the drawing calls down their general code.
#pragma once

namespace plat::gdi {

extern bool g_plainPaths;

// Off in normal use. On (tests only), the drawing calls take their general code wherever a quicker one
// exists: outlines stroked pixel by pixel instead of as frames and rectangles, glyphs blended instead of
// copied over a text's own fill, every pixel of a paint DC's fill stored (none skipped as already holding
// the value), fills and blends with the baseline vector unit. The pixels are the same,
// which is what the tests compare. Returns the previous setting.
bool UsePlainPaths(bool on);

inline bool PlainPaths() { return g_plainPaths; }

}  // namespace plat::gdi
