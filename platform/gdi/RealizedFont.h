// RealizedFont: a LOGFONTW bound to installed faces — metrics, per-character glyph lookup with fallback.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "gdi/SizedFace.h"
#include "gdi/wingdi.h"

namespace plat::gdi {

class FontCache;

class RealizedFont {
public:
    RealizedFont(FontCache& cache, const LOGFONTW& lf, int dpiY);

    const TEXTMETRICW& metrics() const { return tm_; }
    const std::u16string& faceName() const { return face_; }
    bool isTestFace() const { return test_; }

    // What text calls need of a character: its advance and the mask it draws (from the face that has the
    // character, the primary one or a fallback).
    struct GlyphRef {
        const GlyphMask* ink = nullptr;  // the cached glyph's mask when it has pixels to draw, else null
        int left = 0, top = 0;           // where the mask goes: (pen x + left, baseline - top)
        int right = 0, bottom = 0;       // and where it ends: pen x + right, baseline + bottom
        int advance = 0;
        bool visible = true;  // false for control characters and the test face's space
        bool known = false;   // set once the entry of the flat table is filled
    };
    // Latin, Greek and Cyrillic characters have their entries in a flat table, filled as they are first
    // seen; the rest in a hash table.
    static constexpr char32_t kFlatLimit = 0x500;
    // Inline for the characters already seen in the flat table (every text call looks up each character).
    const GlyphRef& lookup(char32_t cp) {
        if (cp < kFlatLimit && low_[cp].known) return low_[cp];
        return lookupSlow(cp);
    }
    // The flat table itself, for loops over many characters: an entry is valid once known is set.
    const GlyphRef* flat() const { return low_.data(); }

    // Underline and strike-out bars: top row relative to the baseline (positive is below) and thickness.
    int underlineTop() const { return ulTop_; }
    int underlineThickness() const { return ulThick_; }
    int strikeTop() const { return stTop_; }

private:
    GlyphRef resolve(char32_t cp);
    const GlyphRef& lookupSlow(char32_t cp);

    FontCache& cache_;
    LOGFONTW lf_;
    bool test_ = false;
    int testAdvance_ = 10;
    SizedFace* primary_ = nullptr;
    long em26_ = 0;
    bool bold_ = false, italic_ = false;
    TEXTMETRICW tm_{};
    std::u16string face_;
    int ulTop_ = 1, ulThick_ = 1, stTop_ = -3;
    std::array<GlyphRef, kFlatLimit> low_{};
    std::unordered_map<char32_t, GlyphRef> high_;
};

}  // namespace plat::gdi
