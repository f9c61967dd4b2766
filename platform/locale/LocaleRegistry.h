// The cache of locale data and the current user and system locales (internal to the locale module).
#pragma once

#include "locale/LocaleData.h"

namespace plat::locale {

// The data for an LCID (user default, system default, neutral = user, en-US), or null.
const LocaleData* ResolveLocale(LCID lcid);

}  // namespace plat::locale
