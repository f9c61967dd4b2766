// Glyph variants: a pair's pixels made by the blend itself over rows of the background colour.
#include "gdi/GlyphVariants.h"

#include <algorithm>

#include "gdi/GlyphBlend.h"

namespace plat::gdi {

const uint32_t* GlyphVariants::find(const GlyphMask& m, uint64_t key) {
    const uint32_t* p = nullptr;
    for (int i = 0; i < used_ && !p; ++i)
        if (keys_[i] == key) p = pixels_[i].get();
    if (!p) p = make(m, key);
    lastKey_ = key;
    last_ = p;
    return p;
}

const uint32_t* GlyphVariants::make(const GlyphMask& m, uint64_t key) {
    const int slot = used_ < kSlots ? used_++ : next_;
    if (used_ == kSlots) next_ = (slot + 1) % kSlots;
    const size_t n = size_t(m.pitch) * size_t(m.height);
    if (!pixels_[slot]) pixels_[slot] = std::make_unique<uint32_t[]>(n);
    uint32_t* p = pixels_[slot].get();
    std::fill(p, p + n, uint32_t(key >> 32));
    // Whole rows of pitch pixels (a multiple of 8): room for every group of eight.
    for (int j = 0; j < m.height; ++j) {
        uint32_t* row = p + size_t(j) * size_t(m.pitch);
        BlendMaskRows(&row, 0, m.bits + size_t(j) * size_t(m.pitch), m.pitch, m.pitch, 1, uint32_t(key), true);
    }
    keys_[slot] = key;
    return p;
}

}  // namespace plat::gdi
