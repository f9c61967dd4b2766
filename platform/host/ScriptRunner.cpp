// Script commands carried out on the device, and the table of them.
#include "host/ScriptRunner.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "host/ClipboardText.h"
#include "host/Dump.h"
#include "host/KeyNames.h"
#include "host/Png.h"
#include "host/QuoteText.h"
#include "host/ScriptReader.h"
#include "host/Shutdown.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/winuser.h"

namespace plat::host {

using namespace plat::win;

// Carries out script lines as stylus, key, text, clipboard and checking commands, one at a time.
// Install hooks the runner into the host: when the queue runs dry, Refill reads and parses one
// command and queues a Run of it, and Run calls the handler named in the command table. A gesture
// of several events injects the first at once and puts the rest at the front of the queue, ahead
// of later commands. Errors, quit and the script's end all reach Finish, which sets finished_;
// after that Refill supplies nothing and the starved handler closes the windows.
const std::vector<CommandSpec>& ScriptRunner::Commands() {
    using A = ArgKind;
    // Several rows share a handler that tells them apart by c.name: tap and hold both run Tap, and
    // only the name hold adds the wait. Renaming a row therefore also means changing the
    // comparison in its handler.
    static const std::vector<CommandSpec> commands = {
        {"tap", {A::Int, A::Int}, {}, &ScriptRunner::Tap},
        {"down", {A::Int, A::Int}, {}, &ScriptRunner::Down},
        {"move", {A::Int, A::Int}, {}, &ScriptRunner::Move},
        {"up", {A::Int, A::Int}, {}, &ScriptRunner::Up},
        {"hold", {A::Int, A::Int}, {}, &ScriptRunner::Tap},
        {"dbltap", {A::Int, A::Int}, {}, &ScriptRunner::DoubleTap},
        {"tapon", {A::Text}, {}, &ScriptRunner::TapOn},
        {"holdon", {A::Text}, {}, &ScriptRunner::TapOn},
        {"tapcell", {A::NonNeg, A::NonNeg}, {}, &ScriptRunner::TapCell},
        {"holdcell", {A::NonNeg, A::NonNeg}, {}, &ScriptRunner::TapCell},
        {"key", {A::Key}, {A::Positive}, &ScriptRunner::Key},
        {"keydown", {A::Key}, {A::Positive}, &ScriptRunner::Key},
        {"keyup", {A::Key}, {}, &ScriptRunner::Key},
        {"type", {A::Text}, {}, &ScriptRunner::Type},
        {"clipboard", {A::Text}, {}, &ScriptRunner::Clipboard},
        {"wait", {A::NonNeg}, {}, &ScriptRunner::Wait},
        {"dump", {}, {}, &ScriptRunner::Dump},
        {"expect", {A::Text}, {}, &ScriptRunner::Expect},
        {"expectnot", {A::Text}, {}, &ScriptRunner::Expect},
        {"pixel", {A::NonNeg, A::NonNeg}, {}, &ScriptRunner::Pixel},
        {"screenshot", {A::Text}, {}, &ScriptRunner::Screenshot},
        {"quit", {}, {}, &ScriptRunner::Quit},
    };
    return commands;
}

ScriptRunner::ScriptRunner(StepHost& host, ScriptReader* reader, std::string endScreenshot, FILE* out)
    : host_(host), reader_(reader), endScreenshot_(std::move(endScreenshot)), out_(out) {}

void ScriptRunner::Install() {
    ResetCloseRounds();
    host_.SetRefill([this] { return Refill(); });
    host_.SetStarved([this](uint64_t) {
        // The script is over: close everything, round by round, until the program ends.
        if (!CloseRound() && !gaveUp_) {
            gaveUp_ = true;
            std::fprintf(stderr, "the program did not close its windows; stopping it\n");
            // _Exit does not flush stdio buffers, so output still held has to go out first. An
            // earlier failure keeps its status; a run without one ends with 1.
            std::fflush(stdout);
            std::_Exit(exitCode_ ? exitCode_ : 1);
        }
    });
}

bool ScriptRunner::Refill() {
    if (finished_) return false;
    std::string line, error;
    ScriptCommand c;
    for (;;) {
        // Without a reader the script counts as ended at once, so the first refill finishes the
        // run.
        switch (reader_ ? reader_->Next(&line, &error) : ScriptReader::Status::End) {
        case ScriptReader::Status::End: Finish(); return false;
        case ScriptReader::Status::Error: Stop(2, error); return false;
        case ScriptReader::Status::Line: break;
        }
        if (!ParseLine(line, reader_->LineNumber(), &c, &error)) {
            Stop(2, error);
            return false;
        }
        // A line that parses without a def holds no command, so the loop reads on. Returning false
        // for it would make the host treat the script as over.
        if (c.def) break;
    }
    host_.Queue([this, c = std::move(c)] { Run(c); });
    return true;
}

// Sets finished_ directly instead of calling Finish, so no end screenshot is attempted here. Blank
// lines and comments left in the script are passed over, and the first other line is the one
// reported.
void ScriptRunner::ProgramEnded() {
    if (finished_) return;
    finished_ = true;
    std::string line, error;
    ScriptCommand c;
    for (;;) {
        switch (reader_ ? reader_->Next(&line, &error) : ScriptReader::Status::End) {
        case ScriptReader::Status::End: return;
        case ScriptReader::Status::Error:
            std::fprintf(stderr, "%s\n", error.c_str());
            if (!exitCode_) exitCode_ = 2;
            return;
        case ScriptReader::Status::Line: break;
        }
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::fprintf(stderr, "line %d: the program ended before this line ran: %s\n", reader_->LineNumber(),
                     QuoteText(line.substr(first)).c_str());
        if (!exitCode_) exitCode_ = 5;
        return;
    }
}

// Steps still queued are dropped, so the release of a gesture under way is not injected after this
// point. The finished_ test keeps a second call from writing the screenshot again.
void ScriptRunner::Finish() {
    if (finished_) return;
    finished_ = true;
    host_.ClearSteps();
    if (!endScreenshot_.empty()) {
        screenshotAttempted_ = true;
        std::string err;
        if (!WritePng(endScreenshot_, *Framebuffer(), &err)) {
            std::fprintf(stderr, "cannot write screenshot %s: %s\n", QuoteText(endScreenshot_).c_str(), err.c_str());
            if (!exitCode_) exitCode_ = 2;
        }
    }
}

// Ends the script after an error. Command output is flushed before the message is written, and the
// first nonzero exit status is kept, so a later error cannot replace it.
void ScriptRunner::Stop(int code, const std::string& message) {
    std::fflush(out_);
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!exitCode_) exitCode_ = code;
    Finish();
}

void ScriptRunner::Fail(int code, const ScriptCommand& c, const std::string& why) {
    Stop(code, "line " + std::to_string(c.line) + ": " + c.name + ": " + why);
}

// A command that failed or quit has already set finished_, so the output check is skipped for it.
// Otherwise the flush brings out write errors that buffering had hidden, and the run ends with
// status 2.
void ScriptRunner::Run(const ScriptCommand& c) {
    (this->*c.def->run)(c);
    if (finished_) return;
    if (std::fflush(out_) != 0 && !outError_) outError_ = errno;
    if (outError_ || std::ferror(out_))
        Fail(2, c, std::string("cannot write to standard output: ") + std::strerror(outError_ ? outError_ : EIO));
}

void ScriptRunner::Print(const std::string& text) {
    // A short write may leave errno at zero; EIO then keeps outError_ nonzero, which Run tests.
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() && !outError_) outError_ = errno ? errno : EIO;
}

// Steps put at the front run in the reverse of the order they are added, so the release is queued
// first and the wait second. A hold thus runs as press now, 1000 ms wait, release.
void ScriptRunner::TapAt(int x, int y, bool hold) {
    // Each event runs after the program handled the previous one.
    host_.QueueFront([x, y] { InjectStylusUp(x, y); });
    if (hold) host_.QueueWaitFront(1000);
    InjectStylusDown(x, y);
}

void ScriptRunner::Tap(const ScriptCommand& c) { TapAt(c.numbers[0], c.numbers[1], c.name == "hold"); }
void ScriptRunner::Down(const ScriptCommand& c) { InjectStylusDown(c.numbers[0], c.numbers[1]); }
void ScriptRunner::Move(const ScriptCommand& c) { InjectStylusMove(c.numbers[0], c.numbers[1]); }
void ScriptRunner::Up(const ScriptCommand& c) { InjectStylusUp(c.numbers[0], c.numbers[1]); }

void ScriptRunner::DoubleTap(const ScriptCommand& c) {
    int x = c.numbers[0], y = c.numbers[1];
    // Read from the bottom up: press now, release, wait 100 ms, press, release.
    host_.QueueFront([x, y] { InjectStylusUp(x, y); });
    host_.QueueFront([x, y] { InjectStylusDown(x, y); });
    host_.QueueWaitFront(100);
    host_.QueueFront([x, y] { InjectStylusUp(x, y); });
    InjectStylusDown(x, y);
}

void ScriptRunner::TapOn(const ScriptCommand& c) {
    RECT r;
    if (!FindTextTarget(FromUtf8(c.args[0]), &r)) {
        Fail(3, c, "no visible element shows " + QuoteText(c.args[0]));
        return;
    }
    // The tap lands in the middle of the rectangle: left 10 and right 30 give x = 20.
    TapAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, c.name == "holdon");
}

void ScriptRunner::TapCell(const ScriptCommand& c) {
    RECT r;
    int row = c.numbers[0], col = c.numbers[1];
    if (!FindCell(row, col, &r)) {
        Fail(3, c, "no visible list view has cell " + std::to_string(row) + "," + std::to_string(col));
        return;
    }
    TapAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, c.name == "holdcell");
}

// A plain key does both halves, while keydown leaves the key and its modifiers held until a keyup.
// Modifiers go down before the key and come up after it in reverse order, so the key is seen with
// all of them held.
void ScriptRunner::Key(const ScriptCommand& c) {
    KeyChord k;
    ParseKeyChord(c.args[0], &k);
    int count = c.numbers.empty() ? 1 : c.numbers[0];
    if (c.name != "keyup") {
        for (UINT m : k.modifiers) InjectKeyDown(m, 1);
        InjectKeyDown(k.vk, count);
    }
    if (c.name != "keydown") {
        InjectKeyUp(k.vk);
        for (auto it = k.modifiers.rbegin(); it != k.modifiers.rend(); ++it) InjectKeyUp(*it);
    }
}

void ScriptRunner::Type(const ScriptCommand& c) {
    for (char16_t ch : FromUtf8(c.args[0])) InjectChar(ch);
}

void ScriptRunner::Clipboard(const ScriptCommand& c) { PutClipboardText(FromUtf8(c.args[0])); }

// Only queues the wait and returns, so the program keeps running while the time passes.
void ScriptRunner::Wait(const ScriptCommand& c) { host_.QueueWaitFront(static_cast<uint64_t>(c.numbers[0])); }

void ScriptRunner::Dump(const ScriptCommand&) { Print(ComposeDump()); }

void ScriptRunner::Expect(const ScriptCommand& c) {
    std::string dump = ComposeDump();
    bool found = false;
    // Looks at the dump line by line, so a text cannot match across a line break. With "ab\ncd"
    // the passes see "ab" (0 to 2) and "cd" (3 to 5), then start is 6 and the loop ends.
    for (size_t start = 0; start < dump.size() && !found;) {
        size_t end = dump.find('\n', start);
        if (end == std::string::npos) end = dump.size();
        found = std::string_view(dump).substr(start, end - start).find(c.args[0]) != std::string_view::npos;
        start = end + 1;
    }
    bool wanted = c.name == "expect";
    if (found != wanted) Fail(4, c, QuoteText(c.args[0]) + (wanted ? " is not in the dump" : " is in the dump"));
}

void ScriptRunner::Pixel(const ScriptCommand& c) {
    const plat::gdi::Surface* s = Framebuffer();
    int x = c.numbers[0], y = c.numbers[1];
    if (x >= s->width || y >= s->height) {
        Fail(3, c, "point " + std::to_string(x) + "," + std::to_string(y) + " is outside the screen");
        return;
    }
    char line[64];
    // The mask drops the top byte of the pixel, so the colour is printed as six hexadecimal
    // digits.
    std::snprintf(line, sizeof line, "pixel %d %d %06X\n", x, y, s->row(y)[x] & 0xFFFFFFu);
    Print(line);
}

void ScriptRunner::Screenshot(const ScriptCommand& c) {
    std::string err;
    if (!WritePng(c.args[0], *Framebuffer(), &err)) Fail(2, c, "cannot write " + QuoteText(c.args[0]) + ": " + err);
}

void ScriptRunner::Quit(const ScriptCommand&) { Finish(); }

}  // namespace plat::host
