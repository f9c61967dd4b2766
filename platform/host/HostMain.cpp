// Command-line options, device boot and the run of the application with its script.
#include "host/HostMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "base/Dpi.h"
#include "host/Dump.h"
#include "host/HeadlessHost.h"
#include "host/Png.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/SdlHost.h"
#include "shell/shellhost.h"
#include "win/host.h"
#include "win/probe.h"
#ifdef QV_HAVE_LOCALE
#include "locale/LocaleSelect.h"
#endif

namespace plat::host {
namespace {

const char* kUsage =
    "usage: %s [options]\n"
    "  --headless              no window; input comes only from --script; virtual clock\n"
    "  --script FILE           run the script in FILE (\"-\" = standard input)\n"
    "  --screenshot FILE       write the screen as PNG when the script ends (or at exit)\n"
    "  --dpi N                 display resolution, 72..384 (default 96); screen is 240x320 scaled by N/96\n"
    "  --screen WxH            screen size in device pixels, overriding the default\n"
    "  --locale NAME           user locale, e.g. en-US, de-DE, fr-FR, ja-JP\n"
    "  --system-locale NAME    system locale (day and month names), default = --locale\n"
    "  --zoom N                desktop window scale factor 1..4 (default 2 at 96 DPI, else 1)\n"
    "  --help                  show this help\n"
    "  --version               show the version\n";

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string script, screenshot, locale, systemLocale;
    int dpi = 96;
    int width = 0, height = 0;
    int zoom = 0;
};

bool ParseNumber(const std::string& s, int lo, int hi, int* out) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    int v = std::atoi(s.c_str());
    if (v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Returns an error message, empty when the options are fine.
std::string Parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i], value;
        bool inlineValue = false;
        if (a.rfind("--", 0) == 0) {
            size_t eq = a.find('=');
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
                a = a.substr(0, eq);
                inlineValue = true;
            }
        }
        auto need = [&](std::string* v) -> bool {
            if (inlineValue) {
                *v = value;
                return true;
            }
            if (i + 1 >= argc) return false;
            *v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o->headless = true;
        else if (a == "--help" || a == "-h") o->help = true;
        else if (a == "--version") o->version = true;
        else if (a == "--script") {
            if (!need(&v) || v.empty()) return "--script needs a file name";
            o->script = v;
        } else if (a == "--screenshot") {
            if (!need(&v) || v.empty()) return "--screenshot needs a file name";
            o->screenshot = v;
        } else if (a == "--dpi") {
            if (!need(&v) || !ParseNumber(v, 72, 384, &o->dpi)) return "--dpi needs a number from 72 to 384";
        } else if (a == "--screen") {
            size_t x = std::string::npos;
            if (!need(&v) || (x = v.find('x')) == std::string::npos || !ParseNumber(v.substr(0, x), 16, 8192, &o->width) ||
                !ParseNumber(v.substr(x + 1), 16, 8192, &o->height))
                return "--screen needs a size like 240x320";
        } else if (a == "--locale") {
            if (!need(&v) || v.empty()) return "--locale needs a locale name such as en-US";
            o->locale = v;
        } else if (a == "--system-locale") {
            if (!need(&v) || v.empty()) return "--system-locale needs a locale name such as en-US";
            o->systemLocale = v;
        } else if (a == "--zoom") {
            if (!need(&v) || !ParseNumber(v, 1, 4, &o->zoom)) return "--zoom needs a number from 1 to 4";
        } else {
            return "unknown option " + std::string(argv[i]) + " (see --help)";
        }
    }
    return {};
}

bool ReadAll(const std::string& path, std::string* text) {
    if (path == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        *text = s.str();
        return true;
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    *text = s.str();
    return true;
}

std::string ProgramName(const char* argv0) {
    std::string p = argv0 ? argv0 : "quorvex";
    size_t s = p.rfind('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

}  // namespace

int RunMain(int argc, char** argv, int (*appEntry)()) {
    std::string prog = ProgramName(argc > 0 ? argv[0] : nullptr);
    Options o;
    std::string err = Parse(argc, argv, &o);
    if (!err.empty()) {
        std::fprintf(stderr, "%s: %s\n", prog.c_str(), err.c_str());
        return 2;
    }
    if (o.help) {
        std::printf(kUsage, prog.c_str());
        return 0;
    }
    if (o.version) {
        std::printf("%s 1.0.0.1\n", prog.c_str());
        return 0;
    }

    std::vector<ScriptCommand> commands;
    bool haveScript = !o.script.empty();
    if (haveScript) {
        std::string text;
        if (!ReadAll(o.script, &text)) {
            std::fprintf(stderr, "%s: cannot read script %s: %s\n", prog.c_str(), o.script.c_str(), std::strerror(errno));
            return 2;
        }
        if (!ParseScript(text, &commands, &err)) {
            std::fprintf(stderr, "%s: %s: %s\n", prog.c_str(), o.script == "-" ? "standard input" : o.script.c_str(),
                         err.c_str());
            return 2;
        }
    }

    // Locales: the user and the system locale; an unknown name stops here.
    std::string userName = o.locale.empty() ? "en-US" : o.locale;
    std::string systemName = o.systemLocale.empty() ? userName : o.systemLocale;
#ifdef QV_HAVE_LOCALE
    if (!plat::locale::SelectLocales(o.locale.empty() ? nullptr : o.locale.c_str(),
                                     o.systemLocale.empty() ? nullptr : o.systemLocale.c_str())) {
        std::string bad = !o.locale.empty() && !plat::locale::IsKnownLocale(o.locale.c_str()) ? o.locale : o.systemLocale;
        // The name as the user gave it, quoted and escaped: a name with a newline still gives one line.
        std::fprintf(stderr, "%s: unknown locale %s\n", prog.c_str(), plat::win::Quote(plat::win::FromUtf8(bad)).c_str());
        return 2;
    }
#endif
    SetDumpLocales(userName, systemName);

    plat::win::DeviceConfig cfg;
    cfg.dpi = o.dpi;
    cfg.width = o.width ? o.width : plat::base::ScaleFrom96(240, o.dpi);
    cfg.height = o.height ? o.height : plat::base::ScaleFrom96(320, o.dpi);

    std::unique_ptr<StepHost> host;
    if (o.headless) {
        host = std::make_unique<HeadlessHost>();
    } else {
        std::string why;
        if (!SdlHost::DisplayAvailable(&why)) {
            std::fprintf(stderr, "%s: no display available (%s); use --headless to run without one\n", prog.c_str(),
                         why.c_str());
            return 2;
        }
        auto sdl = std::make_unique<SdlHost>();
        int zoom = o.zoom ? o.zoom : (o.dpi == 96 ? 2 : 1);
        if (!sdl->Open(cfg.width, cfg.height, zoom, "Quorvex", &why)) {
            std::fprintf(stderr, "%s: cannot open a window (%s); use --headless to run without one\n", prog.c_str(),
                         why.c_str());
            return 2;
        }
        // One instance per user and executable on the desktop: a later start raises this window.
        static SdlHost* s_desktop = nullptr;
        s_desktop = sdl.get();
        plat::shell::SetSingleInstanceEnabled(true);
        plat::shell::SetRaiseHandler([] {
            if (s_desktop)
                s_desktop->Raise();
        });
        host = std::move(sdl);
    }

    std::unique_ptr<ScriptRunner> runner;
    if (haveScript) {
        runner = std::make_unique<ScriptRunner>(*host, std::move(commands), o.screenshot);
        runner->Install();
    } else if (o.headless) {
        // Nothing to drive the program: close it as soon as it idles.
        runner = std::make_unique<ScriptRunner>(*host, std::vector<ScriptCommand>{}, o.screenshot);
        runner->Install();
    } else {
        host->SetStarved([](uint64_t) {});
    }

    plat::win::SetHost(host.get());
    plat::win::BootDevice(cfg);
    int code = appEntry ? appEntry() : 0;
    if (!o.screenshot.empty() && !(runner && runner->ScreenshotWritten())) {
        if (!WritePng(o.screenshot, *plat::win::Framebuffer(), &err)) {
            std::fprintf(stderr, "%s: cannot write screenshot %s: %s\n", prog.c_str(), o.screenshot.c_str(), err.c_str());
            if (!code) code = 2;
        }
    }
    std::fflush(stdout);
    plat::win::ShutdownDevice();
    plat::win::SetHost(nullptr);
    host.reset();
    if (runner && runner->ExitCode()) return runner->ExitCode();
    return code;
}

}  // namespace plat::host
