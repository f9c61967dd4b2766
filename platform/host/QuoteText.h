// Quoting text from outside (scripts, file and locale names) for one-line messages, and the strict
// UTF-8 check that scripts pass.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::host {

// The offset of the first byte of `s` that is not part of well-formed UTF-8 (an overlong form, a
// surrogate, a value above U+10FFFF, a stray or missing continuation byte), or npos.
size_t InvalidUtf8At(std::string_view s);

// `s` in double quotes, safe to print on one terminal line: `"` and `\` as \" and \\ (as a script
// writes them), line breaks and tabs as \n \r \t, other control characters (NUL and C1 among them),
// bidirectional controls and line separators as \uHHHH (as the dump writes control characters), and
// bytes that are not UTF-8 as \xHH. A text of more than maxBytes bytes is cut at a character there
// and followed by "...".
std::string QuoteText(std::string_view s, size_t maxBytes = 200);

}  // namespace plat::host
