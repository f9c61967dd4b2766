// The command line of the program: options, booting the device, running the application and its script.
#pragma once

#include <string>
#include <vector>

namespace plat::host {

// An option an application adds to the command line: it takes one value (--name VALUE or
// --name=VALUE), stored in *target; help is its --help text (further lines begin with spaces up to
// the help column) and problem the error line for an empty or missing value.
struct AppOption {
    const char* name;
    const char* value;
    const char* help;
    const char* problem;
    std::string* target;
};

// The application's options, and check, run once the options are read and before the device boots
// or any window opens: a non-empty answer is printed as the one error line, and the program ends
// with status 2.
struct AppOptions {
    std::vector<AppOption> options;
    std::string (*check)() = nullptr;
};

// Parses the options (see --help), boots the screen and locales, runs the script (if any) while the
// application idles, and returns the process exit status. appEntry runs the application's own message
// loop and returns its exit code. Option errors print one line on standard error and return 2 before
// anything starts. appOptions, when given, adds the application's own options.
int RunMain(int argc, char** argv, int (*appEntry)(), const AppOptions* appOptions = nullptr);

}  // namespace plat::host
