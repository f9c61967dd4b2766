// Script commands carried out on the device.
#include "host/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "host/Dump.h"
#include "host/KeyNames.h"
#include "host/Png.h"
#include "host/Shutdown.h"
#include "win/host.h"
#include "win/probe.h"
#include "win/winuser.h"

namespace plat::host {

using namespace plat::win;

// Feeds parsed commands to the host one at a time and turns each into injected input, waits,
// checks or output. Install hooks the runner into the host; Refill then queues a call of Run for
// the next command whenever the host asks. When the commands run out, one fails or the script
// quits, Finish writes the end screenshot, and the starved handler closes the windows. The
// callbacks hold this, so the runner must live as long as the host may call them.
ScriptRunner::ScriptRunner(StepHost& host, std::vector<ScriptCommand> commands, std::string endScreenshot, FILE* out)
    : host_(host), commands_(std::move(commands)), endScreenshot_(std::move(endScreenshot)), out_(out) {}

void ScriptRunner::Install() {
    ResetCloseRounds();
    host_.SetRefill([this] { return Refill(); });
    host_.SetStarved([this](uint64_t) {
        // The script is over: close everything, round by round, until the program ends.
        if (!CloseRound() && !gaveUp_) {
            gaveUp_ = true;
            std::fprintf(stderr, "the program did not close its windows; stopping it\n");
            std::fflush(stdout);
            // _Exit runs no destructors and flushes no streams, hence the flush before it. A
            // script that had not failed still ends with 1.
            std::_Exit(exitCode_ ? exitCode_ : 1);
        }
    });
}

// Queues one command per call, so that steps a command puts in front, such as a stylus up or a
// wait, run before the next command. False means that nothing was queued.
bool ScriptRunner::Refill() {
    if (finished_) return false;
    if (next_ >= commands_.size()) {
        Finish();
        return false;
    }
    // next_ moves on before the command runs, so Fail and quit can set it to the end without it
    // being advanced again.
    const ScriptCommand c = commands_[next_++];
    host_.Queue([this, c] { Run(c); });
    return true;
}

// Can be reached from Refill, Fail and quit; the flag makes it run only once.
void ScriptRunner::Finish() {
    if (finished_) return;
    finished_ = true;
    host_.ClearSteps();
    if (!endScreenshot_.empty()) {
        std::string err;
        if (WritePng(endScreenshot_, *Framebuffer(), &err))
            screenshotWritten_ = true;
        else {
            std::fprintf(stderr, "cannot write screenshot %s: %s\n", endScreenshot_.c_str(), err.c_str());
            // Keeps an earlier failure: the 4 of a failed expect is not replaced by 2.
            if (!exitCode_) exitCode_ = 2;
        }
    }
    std::fflush(out_);
}

// Ends the script at the first failure. The codes in use are 2 for a file that cannot be written,
// 3 for a target that is not found or off the screen, and 4 for a failed expectation.
void ScriptRunner::Fail(int code, const ScriptCommand& c, const std::string& why) {
    std::fflush(out_);
    std::fprintf(stderr, "line %d: %s: %s\n", c.line, c.name.c_str(), why.c_str());
    exitCode_ = code;
    next_ = commands_.size();
    Finish();
}

// Steps go to the front of the queue, so they are queued in reverse: the stylus goes down now,
// then comes the 1000 ms wait of a hold, then the up.
void ScriptRunner::TapAt(int x, int y, bool hold) {
    // Each event runs after the program handled the previous one.
    host_.QueueFront([x, y] { InjectStylusUp(x, y); });
    if (hold) host_.QueueWaitFront(1000);
    InjectStylusDown(x, y);
}

void ScriptRunner::Run(const ScriptCommand& c) {
    const std::string& n = c.name;
    auto num = [&](size_t i) { return c.numbers[i]; };
    if (n == "tap" || n == "hold") {
        TapAt(num(0), num(1), n == "hold");
    } else if (n == "down") {
        InjectStylusDown(num(0), num(1));
    } else if (n == "move") {
        InjectStylusMove(num(0), num(1));
    } else if (n == "up") {
        InjectStylusUp(num(0), num(1));
    } else if (n == "dbltap") {
        // Also queued in reverse. What runs is down, up, a 100 ms wait, down, up.
        int x = num(0), y = num(1);
        host_.QueueFront([x, y] { InjectStylusUp(x, y); });
        host_.QueueFront([x, y] { InjectStylusDown(x, y); });
        host_.QueueWaitFront(100);
        host_.QueueFront([x, y] { InjectStylusUp(x, y); });
        InjectStylusDown(x, y);
    } else if (n == "tapon" || n == "holdon") {
        RECT r;
        if (!FindTextTarget(FromUtf8(c.args[0]), &r)) {
            Fail(3, c, "no visible element shows \"" + c.args[0] + "\"");
            return;
        }
        TapAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, n == "holdon");
    } else if (n == "tapcell" || n == "holdcell") {
        RECT r;
        if (!FindCell(num(0), num(1), &r)) {
            Fail(3, c, "no visible list view has cell " + std::to_string(num(0)) + "," + std::to_string(num(1)));
            return;
        }
        TapAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, n == "holdcell");
    } else if (n == "key" || n == "keydown" || n == "keyup") {
        KeyChord k;
        // The result can be ignored because ParseScript has already accepted this name.
        ParseKeyChord(c.args[0], &k);
        int count = c.numbers.empty() ? 1 : num(0);
        // "key" takes both branches, while "keydown" leaves the key and its modifiers pressed
        // until a "keyup". For CTRL+SHIFT+TAB the release order is TAB, SHIFT, CONTROL, the
        // reverse of the presses.
        if (n != "keyup") {
            for (UINT m : k.modifiers) InjectKeyDown(m, 1);
            InjectKeyDown(k.vk, count);
        }
        if (n != "keydown") {
            InjectKeyUp(k.vk);
            for (auto it = k.modifiers.rbegin(); it != k.modifiers.rend(); ++it) InjectKeyUp(*it);
        }
    } else if (n == "type") {
        // Sends UTF-16 units, so a character beyond U+FFFF goes out as two surrogates.
        for (char16_t ch : FromUtf8(c.args[0])) InjectChar(ch);
    } else if (n == "clipboard") {
        std::u16string t = FromUtf8(c.args[0]);
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            // One extra unit holds the terminating zero: "ab" takes three units.
            HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * sizeof(WCHAR));
            std::memcpy(GlobalLock(h), t.c_str(), (t.size() + 1) * sizeof(WCHAR));
            GlobalUnlock(h);
            // By the Win32 rule the clipboard owns the handle after this call, so it is not freed
            // here.
            SetClipboardData(CF_UNICODETEXT, h);
            CloseClipboard();
        }
    } else if (n == "wait") {
        host_.QueueWaitFront(static_cast<uint64_t>(num(0)));
    } else if (n == "dump") {
        std::fputs(ComposeDump().c_str(), out_);
        std::fflush(out_);
    } else if (n == "expect" || n == "expectnot") {
        std::string dump = ComposeDump();
        bool found = false;
        // Searches line by line and stops at the first match; a last line without a newline is
        // searched too.
        for (size_t start = 0; start < dump.size() && !found;) {
            size_t end = dump.find('\n', start);
            if (end == std::string::npos) end = dump.size();
            found = std::string_view(dump).substr(start, end - start).find(c.args[0]) != std::string_view::npos;
            start = end + 1;
        }
        if (n == "expect" && !found) Fail(4, c, "\"" + c.args[0] + "\" is not in the dump");
        if (n == "expectnot" && found) Fail(4, c, "\"" + c.args[0] + "\" is in the dump");
    } else if (n == "pixel") {
        const plat::gdi::Surface* s = Framebuffer();
        int x = num(0), y = num(1);
        // Only the upper bounds need a test, because ParseScript refuses negative numbers here.
        if (x >= s->width || y >= s->height) {
            Fail(3, c, "point " + std::to_string(x) + "," + std::to_string(y) + " is outside the screen");
            return;
        }
        std::fprintf(out_, "pixel %d %d %06X\n", x, y, s->bits[static_cast<long>(y) * s->stride + x] & 0xFFFFFFu);
        std::fflush(out_);
    } else if (n == "screenshot") {
        std::string err;
        if (!WritePng(c.args[0], *Framebuffer(), &err)) Fail(2, c, "cannot write " + c.args[0] + ": " + err);
    } else if (n == "quit") {
        // Skips the remaining commands without setting an exit code; the end screenshot is still
        // written.
        next_ = commands_.size();
        Finish();
    }
}

}  // namespace plat::host
