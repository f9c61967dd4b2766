// A headless run of the application maps none of the desktop host's libraries, and none of ICU's
// while its locales are built in: each is loaded when something first needs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "host/HostMain.h"
#include "locale/LocaleSelect.h"
#include "res/Resources.h"
#include "win/winbase.h"

namespace {

int RunApplication() {
    RegisterAppResources();
    static WCHAR emptyCommandLine[1] = {0};
    return AfxWinMain(GetModuleHandleW(nullptr), nullptr, emptyCommandLine, SW_SHOW);
}

// The file names (without their folders) of every file this process has mapped.
std::set<std::string> MappedFiles() {
    std::set<std::string> names;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.find(' ') < slash) names.insert(line.substr(slash + 1));
    }
    return names;
}

// The mapped libraries whose names start with one of the prefixes.
std::vector<std::string> Mapped(const std::vector<std::string>& prefixes) {
    std::vector<std::string> found;
    for (const std::string& name : MappedFiles())
        for (const std::string& p : prefixes)
            if (name.rfind(p, 0) == 0) found.push_back(name);
    return found;
}

// Runs the application through the command line with the options and a script that opens the form.
int RunHeadless(std::vector<std::string> options) {
    std::string script = ::testing::TempDir() + "qv_start_" + std::to_string(getpid()) + ".script";
    std::ofstream(script) << "tapon Menu\ntapon \"Show Form\"\nexpect \"row 3 \\\"Birth date:\\\"\"\nquit\n";
    std::vector<std::string> args = {"quorvex", "--headless", "--script", script};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    int code = plat::host::RunMain(int(argv.size()), argv.data(), RunApplication);
    std::remove(script.c_str());
    return code;
}

const std::vector<std::string> kDesktopLibraries = {"libSDL2", "libX11", "libxcb", "libwayland", "libdecor",
                                                    "libdbus", "libpulse", "libasound", "libdrm", "libgbm",
                                                    "libxkbcommon", "libGL", "libEGL"};
const std::vector<std::string> kIcuLibraries = {"libicuuc", "libicui18n", "libicudata"};

}  // namespace

TEST(HeadlessStart, LoadsWhatTheRunUsesOnly) {
    // The whole application, the form opened. The maps are read as they should be: the font libraries
    // the form's text needed are there.
    ASSERT_EQ(RunHeadless({"--locale", "en-US"}), 0);
    EXPECT_EQ(Mapped({"libfreetype", "libfontconfig"}).size(), 2u);
    EXPECT_EQ(Mapped(kDesktopLibraries), std::vector<std::string>{});
    EXPECT_EQ(Mapped(kIcuLibraries), std::vector<std::string>{});

    // A locale that is not built in brings ICU in (libraries opened later show in the maps as well),
    // and still nothing of the desktop.
    ASSERT_TRUE(plat::locale::SelectLocales("de-DE", nullptr));
    EXPECT_EQ(Mapped({"libicuuc", "libicui18n"}).size(), 2u);
    EXPECT_EQ(Mapped(kDesktopLibraries), std::vector<std::string>{});
    ASSERT_TRUE(plat::locale::SelectLocales("en-US", nullptr));
}
