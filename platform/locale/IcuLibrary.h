// IcuLibrary: the ICU functions the locale module calls, loaded from the shared library the first
// time a locale other than the built-in en-US is looked up, so that an en-US run maps none of ICU.
#pragma once

#include <unicode/ucal.h>
#include <unicode/ucurr.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/uloc.h>
#include <unicode/ureldatefmt.h>
#include <unicode/unum.h>

namespace plat::locale {

// Every ICU function of the locale module. The headers rename each to its versioned symbol
// (uloc_getLanguage_72), which is the name looked up.
#define QV_ICU_FUNCTIONS(X)                                                                               \
    X(uloc_countAvailable) X(uloc_getAvailable) X(uloc_forLanguageTag) X(uloc_toLanguageTag)               \
    X(uloc_getLanguage) X(uloc_getCountry) X(uloc_getScript) X(uloc_addLikelySubtags)                     \
    X(uloc_getISO3Language) X(uloc_getISO3Country) X(ureldatefmt_open) X(ureldatefmt_format)               \
    X(ureldatefmt_close)                                                                                   \
    X(uloc_getDisplayLanguage) X(uloc_getDisplayCountry) X(udat_open) X(udat_close) X(udat_toPattern)      \
    X(udat_getSymbols) X(udat_countSymbols) X(udatpg_open) X(udatpg_close) X(udatpg_getBestPattern)        \
    X(ucal_open) X(ucal_close) X(ucal_getAttribute) X(unum_open) X(unum_close) X(unum_getAttribute)        \
    X(unum_getSymbol) X(unum_toPattern) X(ucurr_forLocale) X(ucurr_getDefaultFractionDigits)

class IcuLibrary {
public:
    // Loads the library (ICU's i18n library of the version built against, with its common library)
    // the first time; later calls give the same answer. Null when it is not installed or lacks a
    // function. The library stays loaded until exit.
    static const IcuLibrary* Load();

#define QV_ICU_MEMBER(name) decltype(&::name) name = nullptr;
    QV_ICU_FUNCTIONS(QV_ICU_MEMBER)
#undef QV_ICU_MEMBER
};

}  // namespace plat::locale
