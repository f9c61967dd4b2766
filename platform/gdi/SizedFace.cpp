// Sized face: FreeType face setup, design metrics and glyph rendering with a cache.
#include "gdi/SizedFace.h"

#include <algorithm>
#include <cstring>

#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

namespace plat::gdi {

// face_ is set only once a size object has been created, activated and scaled, so ok() answers for
// the whole setup; after a failure size_ is null and the metrics keep their defaults.
SizedFace::SizedFace(FT_Face face, long em26, bool synthBold, bool synthItalic)
    : em26_(em26), synthBold_(synthBold), synthItalic_(synthItalic) {
    if (!face || !FT_IS_SCALABLE(face) || FT_New_Size(face, &size_) != 0) return;
    // FT_Set_Char_Size scales the face's active size, so activation comes first or another size
    // would change. At 72 dpi a point is a pixel: 832 gives a 13-pixel em, and 64 is the floor.
    if (FT_Activate_Size(size_) != 0 || FT_Set_Char_Size(face, 0, em26 < 64 ? 64 : em26, 72, 72) != 0) {
        FT_Done_Size(size_);
        size_ = nullptr;
        return;
    }
    face_ = face;
    upem_ = face_->units_per_EM ? face_->units_per_EM : 2048;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
    // FreeType marks a missing OS/2 table with version 0xFFFF.
    if (os2 && os2->version != 0xFFFF && (os2->usWinAscent || os2->usWinDescent)) {
        // The ascent and descent that bound every glyph, as the platform's font mapper uses.
        winAscent_ = os2->usWinAscent;
        winDescent_ = os2->usWinDescent;
        avgWidth_ = os2->xAvgCharWidth;
    } else {
        winAscent_ = face_->ascender;
        // FreeType's descender is negative below the baseline, usWinDescent positive.
        winDescent_ = -face_->descender;
    }
    if (hhea) {
        int hheaHeight = hhea->Ascender - hhea->Descender;
        // Only the part of the gap that the taller win box has not used up: win 2400, hhea 2200
        // and gap 300 leave 100.
        lineGapExtra_ = std::max(0, hhea->Line_Gap - ((winAscent_ + winDescent_) - hheaHeight));
    }
}

SizedFace::~SizedFace() {
    // The shared face is not closed here.
    if (size_) FT_Done_Size(size_);
}

std::u16string SizedFace::familyName() const {
    std::u16string s;
    if (face_ && face_->family_name)
        for (const char* p = face_->family_name; *p; ++p) s.push_back(char16_t(static_cast<unsigned char>(*p)));
    return s;
}

// The entry is inserted before loading, so a failed glyph stays cached as an empty one and is not
// tried again.
const SizedFace::Glyph& SizedFace::glyph(uint32_t index) {
    auto it = cache_.find(index);
    if (it != cache_.end()) return it->second;
    Glyph& g = cache_[index];
    // The face's sizes share its glyph slot: this size is made the face's own for the load.
    if (!face_ || FT_Activate_Size(size_) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return g;
    FT_GlyphSlot slot = face_->glyph;
    long extra = 0;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (synthBold_) {
            // About 1/24 em thicker, horizontally, with the advance grown by as much.
            FT_Pos strength = std::max<FT_Pos>(40, em26_ / 24);
            FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
            extra = strength;
        }
        if (synthItalic_) {
            FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};  // x += 0.22 * y
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // Rounds 26.6 fixed point to whole pixels: 480 (7.5) becomes 8.
    g.advance = int((slot->advance.x + extra + 32) >> 6);
    GlyphMask& m = g.mask;
    m.width = int(bm.width);
    m.height = int(bm.rows);
    m.pitch = (m.width + 7) & ~7;
    g.bits.assign(size_t(m.pitch) * size_t(m.height), 0);
    for (int y = 0; y < m.height; ++y) {
        const unsigned char* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
        uint8_t* out = &g.bits[size_t(y) * size_t(m.pitch)];
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::memcpy(out, src, size_t(m.width));
        } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            // The leftmost pixel is the high bit: x = 10 reads bit 5 of byte 1.
            for (int x = 0; x < m.width; ++x) out[x] = (src[x / 8] >> (7 - x % 8) & 1) ? 255 : 0;
        }
    }
    // Taken after assign, which may reallocate the buffer.
    m.bits = g.bits.data();
    m.variants = &g.variants;
    return g;
}

}  // namespace plat::gdi
