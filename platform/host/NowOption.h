// The --now option: the device's date and time at start, written YYYY-MM-DDTHH:MM[:SS].
#pragma once

#include <string>

#include "base/wintypes.h"

namespace plat::host {

// Reads "2005-04-01T09:30" or "2005-04-01T09:30:15" (years 1601..9999, a real day of that month,
// hours 0..23, minutes and seconds 0..59) into *out, the day of the week and milliseconds 0. False,
// and *out untouched, for anything else.
bool ParseNowOption(const std::string& text, SYSTEMTIME* out);

}  // namespace plat::host
