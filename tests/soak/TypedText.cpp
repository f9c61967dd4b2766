// The soak's record of typed and pasted text.
#include "tests/soak/TypedText.h"

#include <algorithm>

#include "base/Utf.h"

namespace qvsoak {

void TypedText::Append(std::u16string_view s) {
    // The start text may already exceed the limit, so the unsigned subtraction is guarded against
    // wrapping; with limit 10 and 8 units held, a 5-unit paste adds 2.
    const size_t room = m_text.size() < m_limit ? m_limit - m_text.size() : 0;
    m_text.append(s.substr(0, std::min(room, s.size())));
}

void TypedText::Char(char16_t c) {
    if (c == 0x08) {
        if (m_text.empty()) return;
        size_t n = 1;
        if (m_text.size() >= 2 && plat::base::IsLowSurrogate(m_text.back()) &&
            plat::base::IsHighSurrogate(m_text[m_text.size() - 2]))
            n = 2;
        m_text.resize(m_text.size() - n);
        return;
    }
    if (c < 0x20 || c == 0x7F) return;
    Append(std::u16string_view(&c, 1));
}

void TypedText::Paste(std::u16string_view clipboard) {
    std::u16string line;
    for (size_t i = 0; i < clipboard.size() && clipboard[i] != 0; ++i) {
        const char16_t c = clipboard[i];
        // An LF after a CR fails this test and is dropped below as a control character, so
        // "a\r\nb" gives "a b" but "\n\r" gives two spaces.
        if (c == u'\r' || c == u'\t' || (c == u'\n' && (i == 0 || clipboard[i - 1] != u'\r')))
            line += u' ';
        else if (c >= 0x20 && c != 0x7F)
            line += c;
    }
    // The limit applies to the converted line, so dropped characters use up no room.
    Append(line);
}

}  // namespace qvsoak
