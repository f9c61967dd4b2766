// Locale selection: names resolved through ICU, each locale's data derived once and cached.
#include "locale/LocaleRegistry.h"

#include <cstdlib>
#include <map>

#include "locale/IcuLocale.h"
#include "locale/LocaleSelect.h"
#include "locale/winnls.h"

namespace plat::locale {

ActiveLocales g_active;

namespace {

struct Registry {
    std::unique_ptr<LocaleData> enUS = MakeBuiltinEnUS();
    std::map<std::string, std::unique_ptr<LocaleData>> derived;  // by ICU id
    const LocaleData* user = enUS.get();
    const LocaleData* system = enUS.get();
};

Registry& Reg() {
    static Registry r;
    if (!g_active.user) g_active = {r.user, r.system, r.enUS.get()};
    return r;
}

bool IsPosixDefault(const char* name) {
    std::string n(name);
    n = n.substr(0, n.find_first_of(".@"));
    return n.empty() || n == "C" || n == "POSIX";
}

// The data for a name, derived on first use; null for an unknown name.
const LocaleData* Lookup(const char* name) {
    Registry& r = Reg();
    std::string id = IcuLocaleId(name);
    if (id.empty()) return nullptr;
    if (id == "en_US") return r.enUS.get();
    auto it = r.derived.find(id);
    if (it == r.derived.end()) it = r.derived.emplace(id, DeriveFromIcu(id, IcuLocaleTag(id))).first;
    return it->second.get();
}

// The locale named by the environment, as the C library would pick it for dates.
const LocaleData* FromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* v = std::getenv(var);
        if (v == nullptr || *v == 0) continue;
        if (IsPosixDefault(v)) break;
        if (const LocaleData* d = Lookup(v)) return d;
        break;
    }
    return Reg().enUS.get();
}

}  // namespace

bool SelectLocales(const char* user, const char* system) {
    const LocaleData* u = user ? Lookup(user) : FromEnvironment();
    if (u == nullptr) return false;
    const LocaleData* s = (system && *system) ? Lookup(system) : u;
    if (s == nullptr) return false;
    Reg().user = u;
    Reg().system = s;
    g_active = {u, s, Reg().enUS.get()};
    return true;
}

bool IsKnownLocale(const char* name) { return name != nullptr && !IcuLocaleId(name).empty(); }

const char* UserLocaleName() { return Reg().user->name.c_str(); }
const char* SystemLocaleName() { return Reg().system->name.c_str(); }

int FirstDayOfWeek() {
    // The locale item counts from Monday (0); the answer here counts from Sunday.
    const std::u16string& v = Reg().user->text[kFirstDayOfWeek];
    int monday0 = v.empty() ? 6 : (v[0] - u'0');
    return (monday0 + 1) % 7;
}

const char16_t* TodayWord() { return Reg().user->text[kToday].c_str(); }

int DerivedLocaleCount() { return static_cast<int>(Reg().derived.size()); }

void SetUpRegistry() { Reg(); }

}  // namespace plat::locale
