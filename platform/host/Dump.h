// The automation dump: the screen line, the window tree and the registered sections.
#pragma once

#include <string>

namespace plat::host {

// "screen WxH dpi N locale L system-locale S[ extra words]" followed by the window tree and sections.
std::string ComposeDump();

// The locale names the screen line shows (set by the command line; default en-US).
void SetDumpLocales(const std::string& user, const std::string& system);

}  // namespace plat::host
