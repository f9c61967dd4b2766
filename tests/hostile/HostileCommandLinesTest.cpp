// Hostile command lines and scripts given to the real program: every one ends with its documented
// exit status and exactly one line on standard error (none for a run that passes), whatever the
// input, the output or the disk does.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A folder of its own for each run; $Q in the command is the program.
class ShellRun {
public:
    ShellRun() {
        char tmpl[] = "/tmp/qv_hostile_XXXXXX";
        dir_ = ::mkdtemp(tmpl) ? tmpl : "";
        ::setenv("Q", QV_QUORVEX_PATH, 1);
    }
    ~ShellRun() {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    const std::string& Dir() const { return dir_; }

    // Runs the shell command in the folder; the exit status (-1 when it did not exit).
    int Run(const std::string& command, std::string* err) {
        std::string full = "cd '" + dir_ + "' && { " + command + "\n} 2>.stderr";
        int raw = std::system(full.c_str());
        *err = Slurp(dir_ + "/.stderr");
        fs::remove(dir_ + "/.stderr");
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

private:
    std::string dir_;
};

struct HostileCase {
    const char* command;
    int status;
    const char* err;  // the whole of standard error without its line break; "" for none
};

class HostileCommandLine : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileCommandLine, EndsWithItsStatusAndOneLine) {
    const HostileCase& c = GetParam();
    ShellRun sh;
    ASSERT_FALSE(sh.Dir().empty());
    std::string err;
    EXPECT_EQ(sh.Run(c.command, &err), c.status) << c.command << "\n" << err;
    EXPECT_EQ(err, *c.err ? std::string(c.err) + "\n" : std::string()) << c.command;
}

const char* const kLongComment = "{ printf '# '; head -c 1048574 /dev/zero | tr '\\0' x; echo; }";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileCommandLine,
    ::testing::Values(
        // The program ending first: Menu, Exit and a line left.
        HostileCase{"printf 'tapon Menu\\ntapon Exit\\nexpect \"nowhere\"\\n' | $Q --headless --script -", 5,
                    "line 3: the program ended before this line ran: \"expect \\\"nowhere\\\"\""},
        HostileCase{"printf 'tapon Menu\\ntapon Exit\\n\\n# end\\n' | $Q --headless --script -", 0, ""},
        HostileCase{"printf 'quit\\nfly\\n' | $Q --headless --script -", 0, ""},
        // Output that cannot be written.
        HostileCase{"echo dump | $Q --headless --script - >/dev/full", 2,
                    "line 1: dump: cannot write to standard output: No space left on device"},
        HostileCase{"echo 'pixel 5 5' | $Q --headless --script - >&-", 2,
                    "line 1: pixel: cannot write to standard output: Bad file descriptor"},
        HostileCase{"$Q --help >/dev/full", 2, "quorvex: cannot write to standard output: No space left on device"},
        HostileCase{"$Q --version >&-", 2, "quorvex: cannot write to standard output: Bad file descriptor"},
        // Script paths and script input.
        HostileCase{"$Q --headless --script /", 2, "quorvex: cannot read script \"/\": it is a folder"},
        HostileCase{"$Q --headless --script /dev/zero", 2, "quorvex: cannot read script \"/dev/zero\": not a regular file"},
        HostileCase{"mkfifo f && $Q --headless --script f", 2, "quorvex: cannot read script \"f\": not a regular file"},
        HostileCase{"$Q --headless --script nothing.txt", 2,
                    "quorvex: cannot read script \"nothing.txt\": No such file or directory"},
        HostileCase{"$Q --headless --script - </dev/zero", 2, "line 1: longer than 1 MiB"},
        HostileCase{"$Q --headless --script - </", 2, "line 1: cannot read the script: Is a directory"},
        HostileCase{"$Q --headless --script - <&-", 0, ""},
        HostileCase{"head -c 1048577 /dev/zero | tr '\\0' x | $Q --headless --script -", 2, "line 1: longer than 1 MiB"},
        HostileCase{"{ echo dump; echo; printf '# '; head -c 1048575 /dev/zero | tr '\\0' x; } > s.txt && "
                    "$Q --headless --script s.txt",
                    2, "line 3: longer than 1 MiB"},
        HostileCase{"yes \"$(head -c 1023 /dev/zero | tr '\\0' '#')\" | $Q --headless --script -", 2,
                    "line 262145: the script is longer than 256 MiB"},
        HostileCase{"printf 'type \"A\\303zB\"\\n' | $Q --headless --script -", 2,
                    "line 1: byte 8 (0xC3) is not valid UTF-8"},
        HostileCase{"printf 'dump\\nclipboard \"a\\300\\200b\"\\n' | $Q --headless --script - >/dev/null", 2,
                    "line 2: byte 13 (0xC0) is not valid UTF-8"},
        HostileCase{"printf 'type \"\\355\\240\\200\"\\n' | $Q --headless --script -", 2,
                    "line 1: byte 7 (0xED) is not valid UTF-8"},
        HostileCase{"printf 'type \"a\\000b\"\\n' | $Q --headless --script -", 2, "line 1: byte 8 is a NUL"},
        HostileCase{"printf 'dump\\nfly\\n' >s.txt && $Q --headless --script s.txt", 2, "line 2: unknown command \"fly\""},
        HostileCase{"printf 'dump\\r\\nquit\\r\\n' | $Q --headless --script - >/dev/null", 0, ""},
        // Options.
        HostileCase{"$Q --headless=no", 2, "quorvex: --headless takes no value"},
        HostileCase{"$Q --help=x", 2, "quorvex: --help takes no value"},
        HostileCase{"$Q --version=x", 2, "quorvex: --version takes no value"},
        HostileCase{"$Q --headless --script=", 2, "quorvex: --script needs a file name"},
        HostileCase{"$Q --headless --dpi=131 --script=- </dev/null", 0, ""},
        HostileCase{"$Q \"--bo$(printf '\\033')gus\"", 2, "quorvex: unknown option \"--bo\\u001Bgus\" (see --help)"},
        HostileCase{"$Q --headless --locale \"xx$(printf '\\033')\\\"\"", 2, "quorvex: unknown locale \"xx\\u001B\\\"\""},
        HostileCase{"$Q --headless --locale \"$(printf 'x\\377y')\"", 2, "quorvex: unknown locale \"x\\xFFy\""},
        // Script text in messages is escaped.
        HostileCase{"printf 'fl\\033[2Jy\\n' | $Q --headless --script -", 2, "line 1: unknown command \"fl\\u001B[2Jy\""},
        HostileCase{"printf 'tapon \"\\342\\200\\256gnirts\"\\n' | $Q --headless --script -", 3,
                    "line 1: tapon: no visible element shows \"\\u202Egnirts\""},
        HostileCase{"printf 'expect \"tab\\there\"\\n' | $Q --headless --script -", 4,
                    "line 1: expect: \"tab\\there\" is not in the dump"},
        // Files that cannot be written whole.
        HostileCase{"echo 'screenshot /' | $Q --headless --script -", 2,
                    "line 1: screenshot: cannot write \"/\": the name is a folder"},
        HostileCase{"echo 'screenshot no/x.png' | $Q --headless --script -", 2,
                    "line 1: screenshot: cannot write \"no/x.png\": cannot create a file in the folder: No such file "
                    "or directory"},
        HostileCase{"ulimit -f 2; echo 'tapon Menu' | $Q --headless --dpi 192 --script - --screenshot big.png", 2,
                    "cannot write screenshot \"big.png\": File too large"},
        HostileCase{"ulimit -f 2; $Q --headless --dpi 192 --screenshot big.png </dev/null", 2,
                    "cannot write screenshot \"big.png\": File too large"}));

// A screenshot that cannot be written whole (a file-size limit part-way) leaves the old file as it
// was and no temporary file beside it, from the script's command and at the end alike.
TEST(HostileDisk, FileSizeLimitLeavesTheOldScreenshot) {
    ShellRun sh;
    ASSERT_FALSE(sh.Dir().empty());
    std::string err;
    ASSERT_EQ(sh.Run("$Q --headless --screenshot old.png </dev/null", &err), 0) << err;
    const std::string old = Slurp(sh.Dir() + "/old.png");
    ASSERT_GT(old.size(), 100u);
    const char* runs[] = {
        "ulimit -f 2; echo 'screenshot old.png' | $Q --headless --dpi 192 --script -",
        "ulimit -f 2; echo 'tapon Menu' | $Q --headless --dpi 192 --script - --screenshot old.png",
    };
    for (const char* run : runs) {
        EXPECT_EQ(sh.Run(run, &err), 2) << run;
        EXPECT_NE(err.find("File too large"), std::string::npos) << err;
        EXPECT_EQ(Slurp(sh.Dir() + "/old.png"), old) << run;
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(sh.Dir())) names.insert(e.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{"old.png"}) << run;
    }
    // Without the limit the same run replaces it.
    EXPECT_EQ(sh.Run("echo 'screenshot old.png' | $Q --headless --dpi 192 --script -", &err), 0) << err;
    EXPECT_NE(Slurp(sh.Dir() + "/old.png"), old);
}

}  // namespace
