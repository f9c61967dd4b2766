// Command-line options, device boot and the run of the application with its script.
#include "host/HostMain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/Dpi.h"
#include "host/Dump.h"
#include "host/HeadlessHost.h"
#include "host/NowOption.h"
#include "host/Png.h"
#include "host/QuoteText.h"
#include "host/Script.h"
#include "host/ScriptReader.h"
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

const char* kUsageEnd =
    "\n"
    "Scripts have one command a line and are read and run one line at a time; standard output is\n"
    "flushed after each command. A script file (a regular file) is checked whole before anything\n"
    "runs, standard input line by line. Lines are at most 1 MiB of UTF-8, a script at most 256 MiB.\n"
    "Exit status: 0 the script ran to its end (or to quit); 2 a bad option, script line or file, or\n"
    "output that could not be written; 3 a target was not found; 4 an expectation failed; 5 the\n"
    "program ended (Exit) before the script did, and the first line not run is named.\n";

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string script, screenshot, locale, systemLocale;
    int dpi = 96;
    int width = 0, height = 0;
    int zoom = 0;
    bool haveNow = false;
    SYSTEMTIME now{};
};

// Takes plain digits only, with no sign or blanks. The limit of six characters keeps atoi within
// int. *out is written only on success, so a refused value leaves the default in place.
bool ParseNumber(const std::string& s, int lo, int hi, int* out) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    int v = std::atoi(s.c_str());
    if (v < lo || v > hi) return false;
    *out = v;
    return true;
}

std::string SetText(std::string* field, const std::string& v, const char* problem) {
    if (v.empty()) return problem;
    *field = v;
    return {};
}

// --help and its short form -h.
std::string AskHelp(Options& o, const std::string&) {
    o.help = true;
    return {};
}

// One command-line option: its name, the placeholder of its value (null: it takes none), its help
// line (null: not listed) and what it does with the value; that returns the problem, empty when fine.
// A missing value reaches it as an empty one.
struct HostOption {
    const char* name;
    const char* value;
    const char* help;
    std::string (*apply)(Options& o, const std::string& value);
};

const HostOption kOptions[] = {
    {"--headless", nullptr, "no window; input comes only from --script; virtual clock",
     [](Options& o, const std::string&) -> std::string {
         o.headless = true;
         return {};
     }},
    {"--script", "FILE", "run the script in FILE, a regular file (\"-\" = standard input)",
     [](Options& o, const std::string& v) { return SetText(&o.script, v, "--script needs a file name"); }},
    {"--screenshot", "FILE", "write the screen as PNG when the script ends (or at exit)",
     [](Options& o, const std::string& v) { return SetText(&o.screenshot, v, "--screenshot needs a file name"); }},
    {"--dpi", "N", "display resolution, 72..384 (default 96); screen is 240x320 scaled by N/96",
     [](Options& o, const std::string& v) -> std::string {
         return ParseNumber(v, 72, 384, &o.dpi) ? "" : "--dpi needs a number from 72 to 384";
     }},
    {"--screen", "WxH", "screen size in device pixels, overriding the default",
     [](Options& o, const std::string& v) -> std::string {
         size_t x = v.find('x');
         if (x == std::string::npos || !ParseNumber(v.substr(0, x), 16, 8192, &o.width) ||
             !ParseNumber(v.substr(x + 1), 16, 8192, &o.height))
             return "--screen needs a size like 240x320";
         return {};
     }},
    {"--locale", "NAME", "user locale, e.g. en-US, de-DE, fr-FR, ja-JP",
     [](Options& o, const std::string& v) { return SetText(&o.locale, v, "--locale needs a locale name such as en-US"); }},
    {"--system-locale", "NAME", "system locale (day and month names), default = --locale",
     [](Options& o, const std::string& v) {
         return SetText(&o.systemLocale, v, "--system-locale needs a locale name such as en-US");
     }},
    {"--zoom", "N", "desktop window scale factor 1..4 (default 2 at 96 DPI, else 1)",
     [](Options& o, const std::string& v) -> std::string {
         return ParseNumber(v, 1, 4, &o.zoom) ? "" : "--zoom needs a number from 1 to 4";
     }},
    // Headless, the clock then runs on the virtual clock from the time given.
    {"--now", "YYYY-MM-DDTHH:MM[:SS]", "the device's date and time at start (default: the host's)",
     [](Options& o, const std::string& v) -> std::string {
         if (!ParseNowOption(v, &o.now)) return "--now needs a date and time like 2005-04-01T09:30";
         o.haveNow = true;
         return {};
     }},
    {"--help", nullptr, "show this help", AskHelp},
    {"-h", nullptr, nullptr, AskHelp},
    {"--version", nullptr, "show the version",
     [](Options& o, const std::string&) -> std::string {
         o.version = true;
         return {};
     }},
};

// One line of --help: the option and its value placeholder, then its help from column 26.
std::string UsageLine(const char* name, const char* value, const char* help) {
    std::string left = std::string("  ") + name + (value ? std::string(" ") + value : "");
    left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
    return left + help + "\n";
}

std::string Usage(const std::string& prog, const AppOptions* app) {
    std::string u = "usage: " + prog + " [options]\n";
    for (const HostOption& opt : kOptions)
        if (opt.help) u += UsageLine(opt.name, opt.value, opt.help);
    if (app)
        for (const AppOption& opt : app->options) u += UsageLine(opt.name, opt.value, opt.help);
    return u + kUsageEnd;
}

// Returns an error message, empty when the options are fine.
std::string Parse(int argc, char** argv, Options* o, const AppOptions* app) {
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i], value;
        bool inlineValue = false;
        if (name.rfind("--", 0) == 0) {
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name.resize(eq);
                inlineValue = true;
            }
        }
        const HostOption* opt = nullptr;
        for (const HostOption& candidate : kOptions)
            if (name == candidate.name) opt = &candidate;
        const AppOption* appOpt = nullptr;
        if (!opt && app)
            for (const AppOption& candidate : app->options)
                if (name == candidate.name) appOpt = &candidate;
        if (appOpt) {
            if (!inlineValue && i + 1 < argc) value = argv[++i];
            if (value.empty()) return appOpt->problem;
            *appOpt->target = value;
            continue;
        }
        if (!opt) return "unknown option " + QuoteText(argv[i]) + " (see --help)";
        if (!opt->value && inlineValue) return name + " takes no value";
        if (opt->value && !inlineValue && i + 1 < argc) value = argv[++i];
        std::string problem = opt->apply(*o, value);
        if (!problem.empty()) return problem;
    }
    return {};
}

// "/usr/bin/app" gives "app", and a name without a slash is kept whole.
std::string ProgramName(const char* argv0) {
    std::string p = argv0 ? argv0 : "quorvex";
    size_t s = p.rfind('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

// A closed standard descriptor is opened on /dev/null for reading, so that no file opened later
// takes its number (a write meant for standard output landing in a screenshot) and writes to it fail.
void KeepStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            int opened = ::open("/dev/null", O_RDONLY);
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
}

// Writes text to standard output and flushes it; false (with one line on standard error) on failure.
bool PrintOut(const std::string& prog, const std::string& text) {
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return true;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", prog.c_str(), std::strerror(errno));
    return false;
}

// Opens the script: standard input, or a regular file. A file is checked whole first (and read
// again from where it began); a pipe is checked line by line as it runs. -1 after printing a line.
int OpenScript(const std::string& prog, const std::string& path) {
    const bool standardInput = path == "-";
    // Non-blocking, so that naming a FIFO cannot hang here; reads are made blocking again below.
    int fd = standardInput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st;
    const char* problem = nullptr;
    if (fd < 0 || ::fstat(fd, &st) != 0) problem = std::strerror(errno);
    else if (!standardInput && !S_ISREG(st.st_mode)) problem = S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file";
    if (problem) {
        std::fprintf(stderr, "%s: cannot read script %s: %s\n", prog.c_str(),
                     standardInput ? "from standard input" : QuoteText(path).c_str(), problem);
        if (fd > 0) ::close(fd);
        return -1;
    }
    if (!standardInput) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    off_t start = S_ISREG(st.st_mode) ? ::lseek(fd, 0, SEEK_CUR) : -1;
    if (start >= 0) {
        ScriptReader check(fd);
        std::string err;
        if (!ParseScript(check, nullptr, &err) || ::lseek(fd, start, SEEK_SET) != start) {
            std::fprintf(stderr, "%s\n", err.empty() ? std::strerror(errno) : err.c_str());
            if (fd > 0) ::close(fd);
            return -1;
        }
    }
    return fd;
}

}  // namespace

int RunMain(int argc, char** argv, int (*appEntry)(), const AppOptions* appOptions) {
    std::string prog = ProgramName(argc > 0 ? argv[0] : nullptr);
    KeepStandardDescriptors();
    // Output that cannot be written (a reader gone, a size limit) is an error status, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Options o;
    std::string err = Parse(argc, argv, &o, appOptions);
    if (!err.empty()) {
        std::fprintf(stderr, "%s: %s\n", prog.c_str(), err.c_str());
        return 2;
    }
    if (o.help) return PrintOut(prog, Usage(prog, appOptions)) ? 0 : 2;
    if (o.version) return PrintOut(prog, prog + " 1.0.0.1\n") ? 0 : 2;

    int scriptFd = -1;
    if (!o.script.empty() && (scriptFd = OpenScript(prog, o.script)) < 0) return 2;
    std::unique_ptr<ScriptReader> reader;
    if (scriptFd >= 0) reader = std::make_unique<ScriptReader>(scriptFd);

    // Locales: the user and the system locale; an unknown name stops here.
    std::string userName = o.locale.empty() ? "en-US" : o.locale;
    std::string systemName = o.systemLocale.empty() ? userName : o.systemLocale;
#ifdef QV_HAVE_LOCALE
    if (!plat::locale::SelectLocales(o.locale.empty() ? nullptr : o.locale.c_str(),
                                     o.systemLocale.empty() ? nullptr : o.systemLocale.c_str())) {
        std::string bad = !o.locale.empty() && !plat::locale::IsKnownLocale(o.locale.c_str()) ? o.locale : o.systemLocale;
        // The name as the user gave it, quoted and escaped: a name with a newline still gives one line.
        std::fprintf(stderr, "%s: unknown locale %s\n", prog.c_str(), QuoteText(bad).c_str());
        return 2;
    }
#endif
    SetDumpLocales(userName, systemName);

    if (appOptions && appOptions->check) {
        err = appOptions->check();
        if (!err.empty()) {
            std::fprintf(stderr, "%s: %s\n", prog.c_str(), err.c_str());
            return 2;
        }
    }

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
    if (reader || o.headless) {
        // Without a script a headless run has nothing to drive the program: it closes as soon as it idles.
        runner = std::make_unique<ScriptRunner>(*host, reader.get(), o.screenshot);
        runner->Install();
    } else {
        host->SetStarved([](uint64_t) {});
    }

    plat::win::SetHost(host.get());
    plat::win::BootDevice(cfg);
    if (o.haveNow) SetLocalTime(&o.now);
    int code = appEntry ? appEntry() : 0;
    if (runner) {
        runner->ProgramEnded();
        if (runner->ExitCode()) code = runner->ExitCode();
    }
    if (!o.screenshot.empty() && !(runner && runner->ScreenshotAttempted())) {
        if (!WritePng(o.screenshot, *plat::win::Framebuffer(), &err)) {
            // The same line as the runner's when the script ends.
            std::fprintf(stderr, "cannot write screenshot %s: %s\n", QuoteText(o.screenshot).c_str(), err.c_str());
            if (!code) code = 2;
        }
    }
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && !code) {
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", prog.c_str(), std::strerror(errno ? errno : EIO));
        code = 2;
    }
    plat::win::ShutdownDevice();
    plat::win::SetHost(nullptr);
    host.reset();
    return code;
}

}  // namespace plat::host
