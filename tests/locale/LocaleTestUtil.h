// Helpers shared by the locale and formatting tests: locale item text and a scoped locale choice.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "locale/LocaleSelect.h"
#include "locale/winnls.h"

namespace qvtest {

// The text of a locale item, or "<error N>" when the query fails.
inline std::u16string Info(LCID lcid, LCTYPE type) {
    WCHAR buf[256];
    if (GetLocaleInfoW(lcid, type, buf, 256) == 0) {
        std::string e = "<error " + std::to_string(GetLastError()) + ">";
        return std::u16string(e.begin(), e.end());
    }
    return buf;
}

inline std::u16string U16(const char* s) {
    std::u16string r;
    for (; *s; ++s) r += static_cast<char16_t>(static_cast<unsigned char>(*s));
    return r;
}

// Selects locales for one test and returns to en-US afterwards.
class ScopedLocales {
public:
    ScopedLocales(const char* user, const char* system) { ok = plat::locale::SelectLocales(user, system); }
    ~ScopedLocales() { plat::locale::SelectLocales("en-US", "en-US"); }
    bool ok;
};

}  // namespace qvtest
