// End to end: the sample program run through the command line with scripts (exit statuses, dump, PNG).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "host/Png.h"

namespace {

// Each case runs the sample as a separate process through RunSample and judges it from outside, by
// its exit status and the text it wrote to standard output and standard error. A script travels to
// the program as a file named with --script, and the output comes back through shell redirection
// into files read by Slurp. Cases that expect a picture, or its absence, also look at the PNG path
// they passed in. The parameterized Statuses cases check failures, the Run cases mostly whole
// sessions.
struct Result {
    int status;
    std::string out, err;
};

// A file that can't be opened gives an empty string, because the iterator over a failed stream
// already equals the end iterator.
std::string Slurp(const std::string& path) {
    std::ifstream f(path);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Runs the sample with the arguments (and the script text, when given, as a file).
Result RunSample(const std::string& args, const std::string& script = "", bool withDisplay = true) {
    // CTest runs the cases in parallel processes: every run gets files of its own.
    std::string dir = ::testing::TempDir() + "qv_run_" + std::to_string(getpid()) + "_";
    std::string scriptPath = dir + "qv_script.txt", outPath = dir + "qv_out.txt", errPath = dir + "qv_err.txt";
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the program starts. An empty script writes no file and leaves --script off the
    // command.
    if (!script.empty()) std::ofstream(scriptPath) << script;
    // Unsetting both display variables and forcing the x11 driver makes the run find no display
    // even on a desktop machine. The arguments go in unquoted so that the shell splits "--headless
    // --dpi 50" into three words.
    std::string cmd = std::string(withDisplay ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ") +
                      QV_SAMPLE_PATH + " " + args + (script.empty() ? "" : " --script " + scriptPath) + " >" +
                      outPath + " 2>" + errPath;
    int rc = std::system(cmd.c_str());
    // The value from system() is a wait status, not the exit code, so it has to be unpacked. The
    // -1 matches no status that a case expects.
    return Result{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, Slurp(outPath), Slurp(errPath)};
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
int Lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(Run, ScriptDrivesTheProgramAndTheDumpShowsItsWindows) {
    // Two levels of escaping: the script holds "text=\"Pressed 1\"", and its own unquoting leaves
    // text="Pressed 1" to look for. 0x30 is MB_ICONEXCLAMATION, which the sample beeps once per
    // press.
    Result r = RunSample("--headless", "dump\ntapon Press\nexpect \"text=\\\"Pressed 1\\\"\"\nexpect \"beeps 0x30=1\"\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("screen 240x320 dpi 96 locale "), std::string::npos) << r.out;
    // The rectangle is left, top, right, bottom: the sample creates the window at 0,26 with size
    // 240x268, so the bottom is 26 + 268 = 294.
    EXPECT_NE(r.out.find("window class=\"SampleMain\" id=0 text=\"Sample\" rect=0,26,240,294 focus=yes enabled=yes"),
              std::string::npos)
        << r.out;
    // A child is indented under its parent and its position is relative to it: 20,40 with size
    // 100x30 ends at 120,70.
    EXPECT_NE(r.out.find("\n  window class=\"SampleButton\" id=101 text=\"Press\" rect=20,40,120,70"), std::string::npos);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(Run, ScreenshotAtTheEndReadsBackWithSizeAndPixels) {
    std::string png = ::testing::TempDir() + "qv_shot_" + std::to_string(getpid()) + ".png";
    // Removes a leftover picture, so that the one read below can only come from this run.
    std::remove(png.c_str());
    // 192 dpi is twice the default 96, so the 240x320 screen becomes a 480x640 picture. The
    // sample's own coordinates are not scaled.
    Result r = RunSample("--headless --dpi 192 --screenshot " + png, "tapon Press\npixel 100 200\n");
    ASSERT_EQ(r.status, 0) << r.err;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // Has to stop the test on failure, since the pixel lookups below index into px.
    ASSERT_TRUE(plat::host::ReadPng(png, &w, &h, &px));
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 640);
    // The "Press" button (20,40 in the main window's client at y 26) is dark blue; elsewhere white.
    EXPECT_EQ(px[static_cast<size_t>(26 + 42) * 480 + 22], 0x0000A0u);
    EXPECT_EQ(px[static_cast<size_t>(300) * 480 + 300], 0xFFFFFFu);
    EXPECT_EQ(r.out, "pixel 100 200 FFFFFF\n");
}

struct StatusCase {
    const char* args;
    const char* script;
    // In the table below, 2 stands for a bad option or script, 3 for a tap target that is not
    // found and 4 for an expectation that does not hold.
    int status;
    const char* err;  // part of the one-line message
};

class Statuses : public ::testing::TestWithParam<StatusCase> {};

TEST_P(Statuses, ErrorsGiveOneLineAndTheirExitStatus) {
    const StatusCase& c = GetParam();
    Result r = RunSample(c.args, c.script);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(Lines(r.err), 1) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Statuses,
    ::testing::Values(StatusCase{"--headless --bogus", "", 2, "unknown option \"--bogus\""},
                      StatusCase{"--headless --dpi 50", "", 2, "--dpi needs a number from 72 to 384"},
                      StatusCase{"--headless --zoom", "", 2, "--zoom needs a number"},
                      StatusCase{"--headless --script /nonexistent/x", "", 2, "cannot read script \"/nonexistent/x\""},
                      StatusCase{"--headless", "dump\nfly\n", 2, "line 2: unknown command \"fly\""},
                      StatusCase{"--headless", "tapon Nothing\n", 3, "no visible element shows \"Nothing\""},
                      StatusCase{"--headless", "tapcell 0 0\n", 3, "no visible list view has cell 0,0"},
                      StatusCase{"--headless", "expect \"class=\\\"Nope\\\"\"\n", 4, "is not in the dump"},
                      StatusCase{"--headless", "expectnot SampleMain\n", 4, "is in the dump"},
                      StatusCase{"--headless --locale xx-NOPE", "", 2, "unknown locale \"xx-NOPE\""},
                      // Control characters in the name are escaped: the message stays one line.
                      StatusCase{"--headless --locale \"$(printf 'xx\\nNO\\033PE')\"", "", 2,
                                 "unknown locale \"xx\\nNO\\u001BPE\""},
                      StatusCase{"--headless --locale en-US --system-locale 'de\"x'", "", 2,
                                 "unknown locale \"de\\\"x\""},
                      StatusCase{"--headless --now 2005-02-30T09:30", "", 2, "--now needs a date and time"},
                      StatusCase{"--headless --now", "", 2, "--now needs a date and time"}));

TEST(Run, MalformedScriptStartsNothing) {
    std::string png = ::testing::TempDir() + "qv_never_" + std::to_string(getpid()) + ".png";
    std::remove(png.c_str());
    Result r = RunSample("--headless --screenshot " + png, "dump\ntap 1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::ifstream(png).good());
}

TEST(Run, QuitEndsTheScriptAndTheProgramClosesNormally) {
    Result r = RunSample("--headless", "quit\ndump\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.empty());
    // The program's own way out as the last line works as well.
    r = RunSample("--headless", "tapon Quit\n# done\n\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
}

// The program ending before the script does fails the run, naming the first line not run; nothing of
// the rest runs (the screenshot is not written).
TEST(Run, ProgramEndingBeforeTheScriptFails) {
    std::string png = ::testing::TempDir() + "qv_after_" + std::to_string(getpid()) + ".png";
    std::remove(png.c_str());
    Result r = RunSample("--headless", "tapon Quit\n\n# a comment does not count\nscreenshot " + png + "\ndump\n");
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.err, "line 4: the program ended before this line ran: \"screenshot " + png + "\"\n");
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::ifstream(png).good());
}

TEST(Run, HelpVersionAndMissingDisplay) {
    Result r = RunSample("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--headless", "--script", "--screenshot", "--dpi", "--screen", "--locale", "--system-locale",
                            "--zoom", "--now", "--version"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
    r = RunSample("--version");
    EXPECT_NE(r.out.find("1.0.0.1"), std::string::npos);
    r = RunSample("", "", false);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(Lines(r.err), 1);
}

TEST(Run, WaitPassesVirtualTimeAndHoldAndDoubleTapWork) {
    // 70,81 is the centre of "Press" on the screen: x 20 to 120, y 66 to 96. The sample counts
    // button releases, so the hold adds one and the double tap two, which makes 3.
    Result r = RunSample("--headless", "hold 70 81\ndbltap 70 81\nexpect \"Pressed 3\"\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// The sample driven through pipes, as another program would: a command written, its answer read,
// then the next command. Standard input stays open throughout, so every answer must come while the
// program waits for more script.
class PipeDriver {
public:
    PipeDriver() {
        int in[2], out[2], err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
            execl(QV_SAMPLE_PATH, "qv_sample", "--headless", "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        to_ = in[1];
        from_ = out[0];
        errors_ = err[0];
        signal(SIGPIPE, SIG_IGN);
    }
    ~PipeDriver() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (int fd : {to_, from_, errors_})
            if (fd >= 0) close(fd);
    }
    bool Started() const { return pid_ > 0; }

    void Send(const std::string& text) { ASSERT_EQ(write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }

    // The next line of the program's output; empty when none comes within the time allowed.
    std::string ReadLine() {
        std::string line;
        char c;
        while (true) {
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, 60000) != 1 || read(from_, &c, 1) != 1) return {};
            if (c == '\n') return line;
            line += c;
        }
    }
    void CloseOutput() {
        close(from_);
        from_ = -1;
    }
    // Ends standard input and gives the exit status and what was written on standard error.
    int Finish(std::string* err) {
        close(to_);
        to_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        char buf[512];
        ssize_t n;
        while ((n = read(errors_, buf, sizeof buf)) > 0) err->append(buf, static_cast<size_t>(n));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1, errors_ = -1;
    bool waited_ = false;
};

TEST(Run, PipeDriverGetsEachAnswerBeforeSendingTheNext) {
    PipeDriver d;
    ASSERT_TRUE(d.Started());
    d.Send("pixel 30 70\n");
    EXPECT_EQ(d.ReadLine(), "pixel 30 70 0000A0");
    d.Send("tapon Press\ndump\n");
    EXPECT_EQ(d.ReadLine().rfind("screen 240x320 dpi 96", 0), 0u);
    EXPECT_EQ(d.ReadLine(), "window class=\"SampleMain\" id=0 text=\"Sample\" rect=0,26,240,294 focus=yes enabled=yes");
    EXPECT_EQ(d.ReadLine(), "  window class=\"SampleButton\" id=101 text=\"Pressed 1\" rect=20,40,120,70 focus=no enabled=yes");
    d.Send("tapon \"Pressed 1\"\npixel 30 130\n");
    // The rest of the first dump, then the answer to the pixel command.
    std::string line;
    while (!(line = d.ReadLine()).empty() && line.rfind("pixel", 0) != 0) {
    }
    EXPECT_EQ(line, "pixel 30 130 0000A0");
    d.Send("expect \"Pressed 2\"\n");
    std::string err;
    EXPECT_EQ(d.Finish(&err), 0) << err;
    EXPECT_TRUE(err.empty()) << err;
}

// The reader of the output going away is an output error: status 2 and one line, not a signal.
TEST(Run, OutputReaderGoneEndsTheRunWithStatus2) {
    PipeDriver d;
    ASSERT_TRUE(d.Started());
    d.Send("pixel 1 1\n");
    EXPECT_EQ(d.ReadLine(), "pixel 1 1 FFFFFF");
    d.CloseOutput();
    d.Send("dump\ntapon Press\n");
    std::string err;
    EXPECT_EQ(d.Finish(&err), 2);
    EXPECT_EQ(err, "line 2: dump: cannot write to standard output: Broken pipe\n");
}

}  // namespace
