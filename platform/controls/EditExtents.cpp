// Prefix widths of the edit control's text, measured in chunks on demand.
#include "controls/EditExtents.h"

#include "base/Utf.h"

#include <algorithm>

namespace plat::controls {

namespace {
// Units measured per text-extent call: large enough to keep calls few, small enough that a
// hit test near the start of a long text does not measure far beyond what it needs.
constexpr size_t kChunk = 1024;
}  // namespace

void EditExtents::TextChanged(size_t pos) {
    if (m_x.size() > pos + 1) m_x.resize(pos + 1);
}

void EditExtents::ExtendTo(const std::u16string& text, size_t upto, const MeasureFn& measure) {
    upto = std::min(upto, text.size());
    if (m_x.size() > upto) return;
    std::vector<int> dx;
    while (m_x.size() <= upto) {
        size_t from = m_x.size() - 1;
        size_t n = std::min(kChunk, text.size() - from);
        // Never end a chunk between the halves of a surrogate pair.
        if (from + n < text.size() && n > 1 && plat::base::IsHighSurrogate(text[from + n - 1])) --n;
        dx.resize(n);
        measure(text.data() + from, (int)n, dx.data());
        int base = m_x.back();
        for (size_t i = 0; i < n; ++i) m_x.push_back(base + dx[i]);
    }
}

int EditExtents::X(const std::u16string& text, size_t pos, const MeasureFn& measure) {
    pos = std::min(pos, text.size());
    ExtendTo(text, pos, measure);
    return m_x[pos];
}

size_t EditExtents::PosFromX(const std::u16string& text, int x, const MeasureFn& measure) {
    if (x <= 0 || text.empty()) return 0;
    // Measure until a known boundary lies at or beyond x (or the text ends).
    while (m_x.back() < x && m_x.size() <= text.size()) ExtendTo(text, m_x.size() - 1 + kChunk, measure);
    auto it = std::lower_bound(m_x.begin(), m_x.end(), x);
    if (it == m_x.end()) return text.size();
    size_t hi = (size_t)(it - m_x.begin());
    if (hi == 0) return 0;
    size_t lo = hi - 1;
    // Nearest boundary: the character is split at its middle.
    size_t pos = (x - m_x[lo] < m_x[hi] - x) ? lo : hi;
    // Stay off the second half of a surrogate pair.
    if (pos > 0 && pos < text.size() && plat::base::IsLowSurrogate(text[pos])) --pos;
    return pos;
}

}  // namespace plat::controls
