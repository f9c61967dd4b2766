// Realized font: LOGFONTW height semantics, text metrics and glyph lookup with per-character fallback.
#include "gdi/RealizedFont.h"

#include <algorithm>
#include <cmath>

#include "base/Dpi.h"
#include "gdi/FontCache.h"

namespace plat::gdi {
namespace {

// Stops at a terminator or at LF_FACESIZE, so a name that fills the whole array is still read
// within bounds.
std::u16string faceOf(const LOGFONTW& lf) {
    std::u16string s;
    for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) s.push_back(lf.lfFaceName[i]);
    return s;
}

// Folds only A to Z, so other letters must match exactly. The final test needs both strings to end
// together, otherwise a mere prefix would pass.
bool sameFace(const std::u16string& a, const char16_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
        if (x != y) return false;
    }
    return i == a.size() && !b[i];
}

}  // namespace

// Order matters here: bold_ and italic_ feed each cache call, and em26_ and primary_ must be set
// before the average width may fall back on lookup.
RealizedFont::RealizedFont(FontCache& cache, const LOGFONTW& lf, int dpiY) : cache_(cache), lf_(lf) {
    std::u16string face = faceOf(lf);
    int weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : int(lf.lfWeight);
    bold_ = weight >= FW_SEMIBOLD;
    italic_ = lf.lfItalic != 0;
    tm_.tmWeight = weight;
    tm_.tmItalic = lf.lfItalic ? 1 : 0;
    tm_.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm_.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    tm_.tmCharSet = lf.lfCharSet;
    tm_.tmFirstChar = 0x20;
    tm_.tmLastChar = 0xFFFC;
    tm_.tmDefaultChar = 0x1F;
    tm_.tmBreakChar = 0x20;
    tm_.tmDigitizedAspectX = dpiY;
    tm_.tmDigitizedAspectY = dpiY;
    // A height of 0 asks for the default size, 12 pixels at 96 DPI.
    long height = lf.lfHeight != 0 ? lf.lfHeight : plat::base::PointsToHeight(9, dpiY);

    if (sameFace(face, QV_TEST_FIXED_FACE)) {
        test_ = true;
        face_ = QV_TEST_FIXED_FACE;
        int cell = int(height < 0 ? -height : height);
        if (lf.lfHeight == 0) cell = 16;
        testAdvance_ = lf.lfWidth > 0 ? int(lf.lfWidth) : 10;
        tm_.tmHeight = cell;
        // Descent is the remainder, so the two always add up to the cell: 16 gives ascent 12 and
        // descent 4.
        tm_.tmAscent = cell * 4 / 5;
        tm_.tmDescent = cell - tm_.tmAscent;
        tm_.tmAveCharWidth = testAdvance_;
        tm_.tmMaxCharWidth = testAdvance_;
        tm_.tmPitchAndFamily = FF_MODERN;  // fixed pitch: TMPF_FIXED_PITCH clear
        ulTop_ = 0;
        ulThick_ = 1;
        stTop_ = -(tm_.tmAscent / 2);
        return;
    }

    FontCache::FaceFile file = cache_.resolve(face, lf.lfPitchAndFamily, bold_, italic_);
    // Open at a provisional size first to read the design metrics, then at the size the height asks for.
    SizedFace* probe = cache_.face(file, 64 * 64, bold_, italic_);
    double upem = probe ? probe->unitsPerEm() : 2048;
    double wa = probe ? probe->winAscent() : 1901, wd = probe ? probe->winDescent() : 483;
    // Keeps the divisor below positive when the face reports no usable extents.
    if (wa + wd <= 0) wa = upem * 0.9, wd = upem * 0.25;
    // Negative heights give the em size; positive ones the cell (ascent + descent).
    double em = height < 0 ? double(-height) : double(height) * upem / (wa + wd);
    // The size is in 64ths of a pixel, at least one whole pixel: an em of 12 gives 768.
    em26_ = std::max(64L, std::lround(em * 64));
    primary_ = cache_.face(file, em26_, bold_, italic_);
    double scale = em / upem;
    if (height > 0) {
        tm_.tmAscent = LONG(std::lround(wa * scale));
        // Taking the remainder makes tmHeight exactly the requested cell, which rounding both
        // parts separately could miss by one.
        tm_.tmDescent = LONG(height - tm_.tmAscent);
    } else {
        // With the default metrics, height -16 gives scale 16/2048, ascent 15 and descent 4, so
        // tmHeight is 19 and internal leading 3.
        tm_.tmAscent = LONG(std::lround(wa * scale));
        tm_.tmDescent = LONG(std::lround(wd * scale));
    }
    tm_.tmHeight = tm_.tmAscent + tm_.tmDescent;
    tm_.tmInternalLeading = std::max(0L, long(tm_.tmHeight - std::lround(em)));
    if (primary_) {
        tm_.tmExternalLeading = LONG(std::lround(primary_->lineGapExtra() * scale));
        face_ = primary_->familyName();
        int avg = primary_->avgCharWidth();
        tm_.tmAveCharWidth = avg > 0 ? LONG(std::lround(avg * scale)) : lookup(u'x').advance;
        tm_.tmMaxCharWidth = LONG(std::lround(primary_->maxAdvance() * scale));
        bool fixed = primary_->fixedPitch();
        // TMPF_FIXED_PITCH is set for variable pitch, the reverse of its name.
        tm_.tmPitchAndFamily = BYTE(TMPF_TRUETYPE | TMPF_VECTOR | (fixed ? 0 : TMPF_FIXED_PITCH) |
                                    (fixed ? FF_MODERN : (lf.lfPitchAndFamily & 0xF0) ? lf.lfPitchAndFamily & 0xF0
                                                                                       : FF_SWISS));
        // Underline: the face's position is the bar's centre below the baseline.
        double thick = std::max(1.0, std::round(primary_->underlineThickness() * scale));
        double centre = -primary_->underlinePosition() * scale;
        ulThick_ = int(thick);
        ulTop_ = int(std::lround(centre - thick / 2));
        // Keeps the bar below the baseline and, where there is room, inside the descent: descent 4
        // and thickness 1 allow 1 to 3. The inner max stops the upper bound falling below the
        // lower, which std::clamp does not permit.
        ulTop_ = std::clamp(ulTop_, 1, std::max(1, int(tm_.tmDescent) - ulThick_));
        stTop_ = -int(std::lround(tm_.tmAscent * 0.3));
        // A semibold request (600) uses the bold face, so the reported weight is raised to 700.
        if (bold_ && tm_.tmWeight < FW_BOLD) tm_.tmWeight = FW_BOLD;
    } else {
        face_ = face;
        tm_.tmAveCharWidth = std::max(1L, std::lround(em / 2));
        tm_.tmMaxCharWidth = tm_.tmAveCharWidth;
    }
}

const RealizedFont::GlyphRef& RealizedFont::lookupSlow(char32_t cp) {
    if (cp < kFlatLimit) {
        GlyphRef& r = low_[cp];
        if (!r.known) {
            r = resolve(cp);
            // Set after the assignment, which overwrites the whole entry including this flag.
            r.known = true;
        }
        return r;
    }
    auto it = high_.find(cp);
    if (it != high_.end()) return it->second;
    return high_[cp] = resolve(cp);
}

// Without a primary face, printable characters get a default GlyphRef.
RealizedFont::GlyphRef RealizedFont::resolve(char32_t cp) {
    GlyphRef r;
    if (cp < 0x20 || cp == 0x7F) {
        r.visible = false;  // control characters take no room and draw nothing
        return r;
    }
    if (test_) {
        r.advance = testAdvance_;
        r.visible = cp != 0x20;
        return r;
    }
    if (!primary_) return r;
    SizedFace* face = primary_;
    uint32_t index = primary_->glyphIndex(cp);
    // Index 0 is the missing glyph. If no fallback is found, the primary face's own glyph 0 is
    // used.
    if (index == 0) {
        if (SizedFace* fb = cache_.fallback(cp, em26_, bold_, italic_)) {
            face = fb;
            index = fb->glyphIndex(cp);
        }
    }
    // The face's cached rendering keeps its address.
    const SizedFace::Glyph& g = face->glyph(index);
    r.advance = g.advance;
    // Glyphs with an empty mask, such as a space, keep their advance but get no ink.
    if (g.mask.width > 0 && g.mask.height > 0) {
        r.ink = &g.mask;
        r.left = g.left;
        r.top = g.top;
        r.right = g.left + g.mask.width;
        // Rows below the baseline: a mask 12 high with top 9 reaches 3 down.
        r.bottom = g.mask.height - g.top;
    }
    return r;
}

}  // namespace plat::gdi
