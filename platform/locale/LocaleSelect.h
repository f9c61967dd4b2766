// Selection of the user and system locales, and what the rest of the platform reads back about them.
#pragma once

namespace plat::locale {

// Selects the user locale and the system locale (day and month names) by name: "en-US", "de_DE",
// "ja-JP". A null user name takes LC_ALL, LC_TIME or LANG ("de_DE.UTF-8"), falling back to en-US
// when those are unset, "C"/"POSIX" or unknown; a null or empty system name means the user locale.
// Returns false, selecting nothing, when a name given explicitly is not a known locale.
bool SelectLocales(const char* user, const char* system);

// Whether NAME is a locale that SelectLocales accepts.
bool IsKnownLocale(const char* name);

// Names of the selected locales in tag form ("en-US").
const char* UserLocaleName();
const char* SystemLocaleName();

// First day of the week of the user locale: 0 = Sunday ... 6 = Saturday.
int FirstDayOfWeek();

// The user locale's word for today as a heading starts ("Today", "Heute", "Сегодня").
const char16_t* TodayWord();

// How many locales have been derived from ICU so far (each name is derived once and cached).
int DerivedLocaleCount();

}  // namespace plat::locale
