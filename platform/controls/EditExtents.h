// EditExtents: lazily measured prefix widths of the edit control's text, kept only as far as a
// caret position, a hit test or the visible part needs them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace plat::controls {

class EditExtents {
public:
    // Measures n units of text; dx[i] receives the width of s[0..i] (i + 1 units).
    using MeasureFn = std::function<void(const char16_t* s, int n, int* dx)>;

    // Everything is stale (font or text replaced).
    void Clear() { m_x.assign(1, 0); }
    // The text changed from position pos on: widths of prefixes up to pos stay valid.
    void TextChanged(size_t pos);

    // Width of text[0, pos).
    int X(const std::u16string& text, size_t pos, const MeasureFn& measure);
    // The position whose boundary is nearest to x (0 for x <= 0, the text length past its end).
    size_t PosFromX(const std::u16string& text, int x, const MeasureFn& measure);
    // Positions measured so far (for tests: a keystroke must not measure the whole text).
    size_t Known() const { return m_x.size() - 1; }

private:
    // Measures further, in chunks, until position upto is known.
    void ExtendTo(const std::u16string& text, size_t upto, const MeasureFn& measure);

    std::vector<int> m_x{0};  // m_x[i] = width of the first i units, for i < m_x.size()
};

}  // namespace plat::controls
