// The shell driven by automation scripts through the program's command line: soft keys and their
// popup by tapon, the title bar following the front window, tap-and-hold by holdon, the input panel
// typing into an edit field.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the demo program as a separate process on a script and judges it by its exit status, with
// its output shown when a check fails. RunDemo writes the script to a temporary file, sends both
// output streams to files beside it and reads them back once the program has ended. The
// expectations themselves are lines of the script, carried out in order against the state the
// earlier lines left.
struct Result {
    int status = -1;
    std::string out, err;
};

// A file that can't be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

Result RunDemo(const std::string& script, const std::string& args = "") {
    std::string dir = ::testing::TempDir();
    // The test's name goes into the file names, so different tests don't overwrite each other's
    // files; a second run within one test would.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string scriptPath = dir + "shell_" + name + ".txt", outPath = scriptPath + ".out", errPath = scriptPath + ".err";
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(scriptPath) << script;
    std::string cmd = std::string(SHELL_DEMO) + " --headless " + args + " --script " + scriptPath + " >" + outPath +
                      " 2>" + errPath;
    Result r;
    int raw = std::system(cmd.c_str());
    // A program ended by a signal has no exit code and gives -1, which can't be mistaken for
    // success.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    return r;
}

TEST(ShellScript, SoftKeysAndTheirPopupAnswerTapon) {
    Result r = RunDemo(
        "expect \"softkeys \\\"New\\\" \\\"Menu\\\"\"\n"
        "expect \"titlebar \\\"Shell Demo\\\" ok=no\"\n"
        "expect \" sip down\"\n"
        "tapon New\n"
        "expect \"titlebar \\\"New pressed\\\"\"\n"
        "tapon Menu\n"
        "expect \"menu \\\"Show Form\\\" - \\\"Exit\\\"\"\n"
        "tapon \"Show Form\"\n"
        "expectnot \"menu \\\"\"\n"
        "expect \"titlebar \\\"Show Form chosen\\\"\"\n"
        "tapon Menu\n"
        "tapon Exit\n"
        "expect \"never reached: the program has closed\"\n");
    // Exit ended the program with a line left: the run says so instead of passing.
    EXPECT_EQ(r.status, 5) << r.err << r.out;
    EXPECT_EQ(r.err, "line 13: the program ended before this line ran: "
                     "\"expect \\\"never reached: the program has closed\\\"\"\n");
}

TEST(ShellScript, HoldGivesTheContextMenuAndATapDoesNot) {
    Result r = RunDemo(
        "tapon \"Hold here\"\n"
        "expect \"titlebar \\\"Tapped\\\"\"\n"
        "expectnot \"menu \\\"\"\n"
        "holdon \"Hold here\"\n"
        "expect \"menu \\\"Copy\\\" \\\"Paste\\\"\"\n"
        "tapon Paste\n"
        "expect \"titlebar \\\"Paste chosen\\\"\"\n");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
}

TEST(ShellScript, InputPanelTypesIntoTheEditField) {
    Result r = RunDemo(
        "tap 100 70\n"  // the edit field: 10 pixels into the frame, which starts at 52 at 192 DPI
        "expect \" sip up\"\n"
        "tapon Shift\n"
        "tapon H\n"
        "tapon i\n"
        "tapon Space\n"
        "tapon 5\n"
        "expect \"text=\\\"Hi 5\\\"\"\n"
        "expect \"focus=yes\"\n"
        "tapon \"Input Panel\"\n"
        "expect \" sip down\"\n"
        "dump\n",
        "--dpi 192");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    // Twice the 240x320 screen, matching the doubled DPI.
    EXPECT_NE(r.out.find("screen 480x640 dpi 192"), std::string::npos) << r.out;
}

}  // namespace
