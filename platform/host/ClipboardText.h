// Putting a text on the clipboard as Unicode text, as a program copying it would.
#pragma once

#include <string>

namespace plat::host {

// Opens the clipboard, empties it and sets the text as CF_UNICODETEXT; false when it cannot be opened.
bool PutClipboardText(const std::u16string& text);

}  // namespace plat::host
