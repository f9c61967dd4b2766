// The cache of locale data and the current user and system locales (internal to the locale module).
#pragma once

#include "locale/LocaleData.h"
#include "locale/winnls.h"

namespace plat::locale {

// The locales the LCIDs stand for; set up on first use and kept current by SelectLocales. Read inline
// by every locale query (a form asks for its date pattern on every paint).
struct ActiveLocales {
    const LocaleData* user = nullptr;  // null until the registry is set up
    const LocaleData* system = nullptr;
    const LocaleData* enUS = nullptr;
};
extern ActiveLocales g_active;
void SetUpRegistry();

// The data for an LCID (user default, system default, neutral = user, en-US) as the active
// locales stand, or null (also before the registry is set up).
inline const LocaleData* ActiveLocale(LCID lcid) {
    switch (lcid) {
    case LOCALE_USER_DEFAULT:
    case LOCALE_NEUTRAL:
        return g_active.user;
    case LOCALE_SYSTEM_DEFAULT:
        return g_active.system;
    case LOCALE_EN_US:
        return g_active.enUS;
    default:
        return nullptr;
    }
}

// The data for an LCID, setting the registry up on first use; null for an unknown LCID.
inline const LocaleData* ResolveLocale(LCID lcid) {
    if (!g_active.user) SetUpRegistry();
    return ActiveLocale(lcid);
}

}  // namespace plat::locale
