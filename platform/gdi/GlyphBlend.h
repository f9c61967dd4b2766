// GlyphBlend: the coverage blend behind Painter::mask and glyph runs (rounded mix of a colour into pixels).
#pragma once

#include <cstddef>
#include <cstdint>

#include "gdi/surface.h"

namespace plat::gdi {

class GlyphVariants;

// Each pixel becomes d + (px - d) * c / 255, rounded, in every colour channel, for its coverage c; its top
// byte is cleared, except where c is 0, which leaves the pixel exactly as it was.

// A block of rows rows: n pixels from column left of the rows r[0], r[1], ... and n coverage bytes at cov
// per row, coverage rows pitch bytes apart. room: at least eight pixels of each row start at column left,
// whatever n is.
void BlendMaskRows(uint32_t* const* r, int left, const uint8_t* cov, int pitch, int n, int rows, uint32_t px,
                   bool room);

// A w x h mask at (x, y) cut to the rectangle clip, which lies inside the surface.
void BlendMaskInRect(const Surface& s, const RECT& clip, int x, int y, const uint8_t* bits, int w, int h, int pitch,
                     uint32_t px);

// Glyph masks blend with the widest vector unit the processor has (AVX2), or with plain code under the
// plain paths; the pixels are the same.
void PickBlendUnit();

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

// Blends the n glyphs of a run in colour px, each cut to the rectangle clip (inside the surface). A glyph
// wholly inside the clip, with eight pixels of the surface row for each group of eight coverage bytes,
// is blended without any cut, eight pixels per load. background, when given, is the colour of every
// pixel under the run inside the clip (text over the box it has just filled): a glyph with variants,
// wholly inside the clip and meeting no glyph before it in the run, is then a copy of its pixels
// blended over that colour in advance (the same pixels).
void BlendGlyphRun(const Surface& s, const RECT& clip, const PlacedGlyph* g, int n, uint32_t px,
                   const uint32_t* background = nullptr);

}  // namespace plat::gdi
