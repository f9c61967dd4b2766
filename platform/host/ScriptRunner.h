// ScriptRunner: reads script commands one at a time and carries them out on a StepHost while the
// program idles.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/Script.h"
#include "host/StepHost.h"

namespace plat::host {

class ScriptReader;

// Each command is read when the one before it has run and everything pending was processed, and
// standard output is flushed after it, so a program feeding commands through a pipe sees each
// answer before it sends the next. Stylus and key commands are split into their events, each run
// after the program handled the one before (a modal loop started by a press sees the release).
// Exit statuses: 0 ok, 2 a line is malformed or a command could not be carried out (a screenshot
// file or standard output could not be written), 3 a target was not found, 4 an expectation failed,
// 5 the program ended before the script did.
class ScriptRunner {
public:
    // reader null: no script; the program is closed as soon as it idles.
    ScriptRunner(StepHost& host, ScriptReader* reader, std::string endScreenshot, FILE* out = stdout);

    // Every command of the script, in the order of the help.
    static const std::vector<CommandSpec>& Commands();

    // Makes the host run the script and, at its end, write the screenshot and close every window.
    void Install();

    // To be called when the program has ended: a command line not yet run is reported (status 5).
    void ProgramEnded();

    int ExitCode() const { return exitCode_; }
    bool Finished() const { return finished_; }
    bool ScreenshotAttempted() const { return screenshotAttempted_; }

private:
    bool Refill();
    void Run(const ScriptCommand& c);
    void Fail(int code, const ScriptCommand& c, const std::string& why);
    void Stop(int code, const std::string& message);
    void Finish();
    void TapAt(int x, int y, bool hold);
    void Print(const std::string& text);

    void Tap(const ScriptCommand& c);
    void Down(const ScriptCommand& c);
    void Move(const ScriptCommand& c);
    void Up(const ScriptCommand& c);
    void DoubleTap(const ScriptCommand& c);
    void TapOn(const ScriptCommand& c);
    void TapCell(const ScriptCommand& c);
    void Key(const ScriptCommand& c);
    void Type(const ScriptCommand& c);
    void Clipboard(const ScriptCommand& c);
    void Wait(const ScriptCommand& c);
    void Dump(const ScriptCommand& c);
    void Expect(const ScriptCommand& c);
    void Pixel(const ScriptCommand& c);
    void Screenshot(const ScriptCommand& c);
    void Quit(const ScriptCommand& c);

    StepHost& host_;
    ScriptReader* reader_;
    std::string endScreenshot_;
    FILE* out_;
    int outError_ = 0;  // errno of the first failed write to out_
    int exitCode_ = 0;
    bool finished_ = false;
    bool screenshotAttempted_ = false;
    bool gaveUp_ = false;
};

}  // namespace plat::host
