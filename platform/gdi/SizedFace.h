// SizedFace: one size of a font file's face opened by FreeType, with its cache of rendered glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "gdi/GlyphBlend.h"
#include "gdi/GlyphVariants.h"

namespace plat::gdi {

class SizedFace {
public:
    // A size of `face` (opened by the caller, shared by its sizes and kept for this object's life; null
    // when the file could not be opened). em26 is the em size in 1/64 pixel. synthBold thickens outlines
    // (and widens advances) for faces that have no bold of their own; synthItalic slants them.
    SizedFace(FT_Face face, long em26, bool synthBold, bool synthItalic);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    bool ok() const { return face_ != nullptr; }
    uint32_t glyphIndex(char32_t cp) const { return face_ ? FT_Get_Char_Index(face_, cp) : 0; }

    // An anti-aliased glyph: its coverage mask, placed at (pen x + left, baseline - top). Each row takes
    // pitch bytes (the width rounded up to a multiple of 8, the rest 0), so the blend reads eight pixels'
    // coverage with one load; the rows are kept in bits, its pixels blended over single colours in
    // variants (the mask points to both; a cached glyph keeps its address).
    struct Glyph {
        int left = 0, top = 0, advance = 0;
        GlyphMask mask;
        std::vector<uint8_t> bits;
        GlyphVariants variants;
    };
    const Glyph& glyph(uint32_t index);

    // Design metrics in font units.
    int unitsPerEm() const { return upem_; }
    int winAscent() const { return winAscent_; }
    int winDescent() const { return winDescent_; }
    int lineGapExtra() const { return lineGapExtra_; }
    int avgCharWidth() const { return avgWidth_; }
    int maxAdvance() const { return face_ ? face_->max_advance_width : 0; }
    int underlinePosition() const { return face_ ? face_->underline_position : 0; }
    int underlineThickness() const { return face_ ? face_->underline_thickness : 0; }
    bool fixedPitch() const { return face_ && FT_IS_FIXED_WIDTH(face_); }
    std::u16string familyName() const;
    double em() const { return em26_ / 64.0; }

private:
    FT_Face face_ = nullptr;  // shared with the face's other sizes
    FT_Size size_ = nullptr;
    long em26_;
    bool synthBold_, synthItalic_;
    int upem_ = 2048, winAscent_ = 0, winDescent_ = 0, lineGapExtra_ = 0, avgWidth_ = 0;
    std::unordered_map<uint32_t, Glyph> cache_;
};

}  // namespace plat::gdi
