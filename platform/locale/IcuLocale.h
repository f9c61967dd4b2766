// Derivation of a locale's data from ICU, and the conversions of ICU patterns that it uses.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "locale/LocaleData.h"

namespace plat::locale {

// The ICU identifier ("de_DE") for a name such as "de-DE", "de_DE" or "de_DE.UTF-8@euro", or an
// empty string when ICU does not know its language or region. A name without a region takes its
// language's likely one ("de" -> "de_DE"); a numeric region ("es-419") is known where ICU has data.
std::string IcuLocaleId(const char* name);

// The tag form of an ICU identifier ("de_DE" -> "de-DE").
std::string IcuLocaleTag(const std::string& icuId);

// Builds the data of the ICU locale `icuId` (as returned by IcuLocaleId); `tag` becomes its name.
std::unique_ptr<LocaleData> DeriveFromIcu(const std::string& icuId, const std::string& tag);

// Converts an ICU date/time pattern to a picture: EEEE -> dddd, MMMM/LLLL -> MMMM, a -> tt, any
// year -> yyyy, zones and fractions dropped; ICU's quoted literals stay quoted.
std::u16string ConvertIcuDatePattern(std::u16string_view icu);

// Order numbers of ICU number patterns, as LOCALE_INEGNUMBER, LOCALE_ICURRENCY and LOCALE_INEGCURR
// give them. `space` receives the space character the currency pattern puts between symbol and number.
int NegativeNumberOrder(std::u16string_view pattern);
int PositiveCurrencyOrder(std::u16string_view pattern, std::u16string* space);
int NegativeCurrencyOrder(std::u16string_view pattern, std::u16string* space);

}  // namespace plat::locale
