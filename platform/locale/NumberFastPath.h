// The switch between the quick and the general writer of number and currency texts.
#pragma once

namespace plat::locale {

// GetNumberFormatW and GetCurrencyFormatW write numbers of up to 62 digits (integer digits plus
// decimals) by their quick path (the default, true) or always by the general writer (false); the
// texts, lengths and errors are the same. Returns the previous setting.
bool UseNumberFastPath(bool on);

}  // namespace plat::locale
