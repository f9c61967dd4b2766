// Composing the dump from the device, the locales and the probe registry.
#include "host/Dump.h"

#include "win/host.h"
#include "win/probe.h"
#ifdef QV_HAVE_LOCALE
#include "locale/LocaleSelect.h"
#endif

namespace plat::host {
namespace {
// Builds the dump text by joining the screen line, the window tree and the registered sections, in
// that order. The two names held here start as en-US and fill the locale fields of the screen
// line.
std::string g_user = "en-US", g_system = "en-US";
}

void SetDumpLocales(const std::string& user, const std::string& system) {
    g_user = user;
    g_system = system;
}

std::string ComposeDump() {
    const plat::win::DeviceConfig& d = plat::win::CurrentDevice();
    std::string user = g_user, system = g_system;
#ifdef QV_HAVE_LOCALE
    // With locale support built in, a non-null name overrides the stored one; each name falls back
    // on its own.
    if (const char* u = plat::locale::UserLocaleName()) user = u;
    if (const char* s = plat::locale::SystemLocaleName()) system = s;
#endif
    std::string out = "screen " + std::to_string(d.width) + "x" + std::to_string(d.height) + " dpi " +
                      std::to_string(d.dpi) + " locale " + user + " system-locale " + system +
                      plat::win::ScreenAttributes() + "\n";
    out += plat::win::DumpWindowTree();
    out += plat::win::DumpSections();
    return out;
}

}  // namespace plat::host
