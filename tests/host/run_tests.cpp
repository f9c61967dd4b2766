// End to end: the sample program run through the command line with scripts (exit statuses, dump, PNG).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "host/Png.h"

namespace {

struct Result {
    int status;
    std::string out, err;
};

std::string Slurp(const std::string& path) {
    std::ifstream f(path);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Runs the sample with the arguments (and the script text, when given, as a file).
Result RunSample(const std::string& args, const std::string& script = "", bool withDisplay = true) {
    // CTest runs the cases in parallel processes: every run gets files of its own.
    std::string dir = ::testing::TempDir() + "qv_run_" + std::to_string(getpid()) + "_";
    std::string scriptPath = dir + "qv_script.txt", outPath = dir + "qv_out.txt", errPath = dir + "qv_err.txt";
    if (!script.empty()) std::ofstream(scriptPath) << script;
    std::string cmd = std::string(withDisplay ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ") +
                      QV_SAMPLE_PATH + " " + args + (script.empty() ? "" : " --script " + scriptPath) + " >" +
                      outPath + " 2>" + errPath;
    int rc = std::system(cmd.c_str());
    return Result{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, Slurp(outPath), Slurp(errPath)};
}

int Lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(Run, ScriptDrivesTheProgramAndTheDumpShowsItsWindows) {
    Result r = RunSample("--headless", "dump\ntapon Press\nexpect \"text=\\\"Pressed 1\\\"\"\nexpect \"beeps 0x30=1\"\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("screen 240x320 dpi 96 locale "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("window class=\"SampleMain\" id=0 text=\"Sample\" rect=0,26,240,294 focus=yes enabled=yes"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n  window class=\"SampleButton\" id=101 text=\"Press\" rect=20,40,120,70"), std::string::npos);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(Run, ScreenshotAtTheEndReadsBackWithSizeAndPixels) {
    std::string png = ::testing::TempDir() + "qv_shot_" + std::to_string(getpid()) + ".png";
    std::remove(png.c_str());
    Result r = RunSample("--headless --dpi 192 --screenshot " + png, "tapon Press\npixel 100 200\n");
    ASSERT_EQ(r.status, 0) << r.err;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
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
    ::testing::Values(StatusCase{"--headless --bogus", "", 2, "unknown option --bogus"},
                      StatusCase{"--headless --dpi 50", "", 2, "--dpi needs a number from 72 to 384"},
                      StatusCase{"--headless --zoom", "", 2, "--zoom needs a number"},
                      StatusCase{"--headless --script /nonexistent/x", "", 2, "cannot read script /nonexistent/x"},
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
                                 "unknown locale \"de\\\"x\""}));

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
    // The program's own way out works as well.
    r = RunSample("--headless", "tapon Quit\nwait 10\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Run, HelpVersionAndMissingDisplay) {
    Result r = RunSample("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--headless", "--script", "--screenshot", "--dpi", "--screen", "--locale", "--system-locale",
                            "--zoom", "--version"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
    r = RunSample("--version");
    EXPECT_NE(r.out.find("1.0.0.1"), std::string::npos);
    r = RunSample("", "", false);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(Lines(r.err), 1);
}

TEST(Run, WaitPassesVirtualTimeAndHoldAndDoubleTapWork) {
    Result r = RunSample("--headless", "hold 70 81\ndbltap 70 81\nexpect \"Pressed 3\"\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
