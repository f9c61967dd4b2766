// The command line of the program: options, booting the device, running the application and its script.
#pragma once

namespace plat::host {

// Parses the options (see --help), boots the screen and locales, runs the script (if any) while the
// application idles, and returns the process exit status. appEntry runs the application's own message
// loop and returns its exit code. Option errors print one line on standard error and return 2 before
// anything starts.
int RunMain(int argc, char** argv, int (*appEntry)());

}  // namespace plat::host
