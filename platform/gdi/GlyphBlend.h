// GlyphBlend: the coverage blend behind Painter::mask and glyph runs (rounded mix of a colour into pixels).
#pragma once

#include <cstddef>
#include <cstdint>

#include "gdi/surface.h"

namespace plat::gdi {

class GlyphVariants;

// Each pixel becomes d + (px - d) * c / 255, rounded, in every colour channel, for its coverage c; its top
// byte is cleared, except where c is 0, which leaves the pixel exactly as it was.

// A block of rows rows: n pixels at d and n coverage bytes at cov per row, rows stride pixels and pitch
// bytes apart. room: at least eight pixels of each surface row start at d, whatever n is.
void BlendMaskRows(uint32_t* d, ptrdiff_t stride, const uint8_t* cov, int pitch, int n, int rows, uint32_t px,
                   bool room);

// A w x h mask at (x, y) cut to the rectangle clip, which lies inside the surface.
void BlendMaskInRect(const Surface& s, const RECT& clip, int x, int y, const uint8_t* bits, int w, int h, int pitch,
                     uint32_t px);

// A glyph's coverage: height rows of pitch bytes, pitch a multiple of 8 at least width, the bytes past
// width 0. A cached glyph has its pixels blended in advance over single colours in variants.
struct GlyphMask {
    int width = 0, height = 0, pitch = 0;
    const uint8_t* bits = nullptr;
    GlyphVariants* variants = nullptr;
};

// A glyph mask with its top left pixel at (x, y) on a surface.
struct PlacedGlyph {
    int x, y;
    const GlyphMask* mask;
};

// The box covered by the n glyphs of a run (n > 0).
RECT GlyphRunBox(const PlacedGlyph* g, int n);

// Blends the n glyphs of a run in colour px, each cut to the rectangle clip (inside the surface). A glyph
// wholly inside the clip, with eight pixels of the surface row for each group of eight coverage bytes,
// is blended without any cut, eight pixels per load. box is the run's box (GlyphRunBox), when the caller
// has it.
void BlendGlyphRun(const Surface& s, const RECT& clip, const PlacedGlyph* g, int n, uint32_t px);
void BlendGlyphRun(const Surface& s, const RECT& clip, const PlacedGlyph* g, int n, const RECT& box, uint32_t px);

// The same over pixels that all hold background, wherever the run's glyphs lie inside the clip (the
// caller knows). A glyph with variants, wholly inside the clip and overlapping no glyph before it in the
// run, is a copy of its pixels blended in advance, its width of each row and nothing beyond; the others
// are blended.
void BlendGlyphRunOver(const Surface& s, const RECT& clip, const PlacedGlyph* g, int n, uint32_t px,
                       uint32_t background);
void BlendGlyphRunOver(const Surface& s, const RECT& clip, const PlacedGlyph* g, int n, const RECT& box, uint32_t px,
                       uint32_t background);

// Whether every pixel of box (inside the surface s) holds one colour, and which (*px): text drawn
// over such a box copies its glyphs blended in advance. A test's declaration answers first, then what
// the paint DCs know of the screen (SolidAreas).
bool SolidBackground(const Surface& s, const RECT& box, uint32_t* px);

// For tests and benchmarks: declares that the rectangle r of the surface s holds colour px. The next
// question about that surface takes the declaration (yes for a box inside r, no otherwise), so one
// text call at most relies on it.
void DeclareSolidBackground(const Surface& s, const RECT& r, uint32_t px);

// Tests: whether text in OPAQUE mode takes the pixels under its glyphs inside the box it has just filled
// to hold the background colour (the default) or asks SolidBackground as other text does; the pixels
// are the same. Returns the previous setting.
bool UseOwnFillAsBackground(bool on);

}  // namespace plat::gdi
