// GlyphVariants: a glyph's pixels blended in advance over a background of one colour, for a few colour pairs.
#pragma once

#include <cstdint>
#include <memory>

namespace plat::gdi {

struct GlyphMask;

// What the blend of a glyph mask in colour px writes over pixels that all hold bg: the mask's rows of
// pitch pixels, bg itself where the coverage is 0 (the padding too), so text over such pixels is a copy.
// A glyph keeps a few pairs; a new pair takes the place of the oldest. Each slot's pixels are allocated
// when it is first filled and reused when it is refilled (a mask keeps its size).
class GlyphVariants {
public:
    static constexpr int kSlots = 4;

    const uint32_t* pixels(const GlyphMask& m, uint32_t px, uint32_t bg) { return pixels(m, keyOf(px, bg)); }
    // The same for the pair whose key (keyOf) is key: a run of glyphs works it out once.
    // The pair asked for last answers first (text runs in one pair after another).
    const uint32_t* pixels(const GlyphMask& m, uint64_t key) {
        if (key == lastKey_) return last_;
        return find(m, key);
    }
    // The blend reads only the colour channels of px.
    static uint64_t keyOf(uint32_t px, uint32_t bg) { return uint64_t(bg) << 32 | (px & 0x00FFFFFF); }

private:
    // No key has bits in 24-31: an empty last pair.
    static constexpr uint64_t kNoKey = ~uint64_t(0);

    const uint32_t* find(const GlyphMask& m, uint64_t key);
    const uint32_t* make(const GlyphMask& m, uint64_t key);

    uint64_t lastKey_ = kNoKey;
    const uint32_t* last_ = nullptr;

    uint64_t keys_[kSlots] = {};
    std::unique_ptr<uint32_t[]> pixels_[kSlots];
    int used_ = 0, next_ = 0;
};

}  // namespace plat::gdi
