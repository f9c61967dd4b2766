// TypedText: the soak's own record of what it typed and pasted into a row's single-line editor.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qvsoak {

// What a single-line edit control holds after the soak's input, worked out without asking it: the
// caret stays at the end (the soak presses End first and types nothing that moves it).
//   input                      effect on the text
//   a character 0x20+ (not DEL) appended (a lone surrogate too), unless the limit is reached
//   Backspace (0x08)           the last character removed (a surrogate pair as one)
//   other control characters   nothing
//   a paste                    the clipboard text up to its first NUL, each CR LF, CR, LF and tab
//                              as one space, without other control characters, appended as far
//                              as the limit allows
class TypedText {
public:
    TypedText(std::u16string start, size_t limit) : m_text(std::move(start)), m_limit(limit) {}

    void Char(char16_t c);
    void Paste(std::u16string_view clipboard);
    const std::u16string& Text() const { return m_text; }

private:
    void Append(std::u16string_view s);

    std::u16string m_text;
    size_t m_limit;
};

}  // namespace qvsoak
