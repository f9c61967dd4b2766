// ScriptRunner: executes parsed script commands on a StepHost while the program idles.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/Script.h"
#include "host/StepHost.h"

namespace plat::host {

// Each command runs when everything pending was processed. Stylus and key commands are split into
// their events, each run after the program handled the one before (a modal loop started by a press
// sees the release). Exit statuses: 0 ok, 2 a command could not be carried out (e.g. a screenshot file
// could not be written), 3 a target was not found, 4 an expectation failed.
class ScriptRunner {
public:
    ScriptRunner(StepHost& host, std::vector<ScriptCommand> commands, std::string endScreenshot, FILE* out = stdout);

    // Makes the host run the script and, at its end, write the screenshot and close every window.
    void Install();

    int ExitCode() const { return exitCode_; }
    bool Finished() const { return finished_; }
    bool ScreenshotWritten() const { return screenshotWritten_; }

private:
    bool Refill();
    void Run(const ScriptCommand& c);
    void Fail(int code, const ScriptCommand& c, const std::string& why);
    void Finish();
    void TapAt(int x, int y, bool hold);

    StepHost& host_;
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    std::string endScreenshot_;
    FILE* out_;
    int exitCode_ = 0;
    bool finished_ = false;
    bool screenshotWritten_ = false;
    bool gaveUp_ = false;
};

}  // namespace plat::host
