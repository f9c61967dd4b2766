// Whole-or-nothing file writing: the target holds the old bytes or all of the new ones, never a part,
// and no temporary file is left behind, whatever fails.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "host/AtomicFile.h"

using plat::host::WriteFileAtomically;
namespace fs = std::filesystem;

namespace {

// Runs the atomic writer inside a fresh temporary folder for each test and checks what is on disk
// afterwards. SetUp makes the folder and derives the target path from it, a test usually puts old
// bytes there first, and after the call Read and Names show the result. Names lists the whole
// folder, so a temporary file left beside the target appears as an extra name. TearDown removes
// the folder with its contents.
class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so the template has to be a writable
        // array.
        char tmpl[] = "/tmp/qv_atomic_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        target_ = dir_ + "/out.bin";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary object: it is flushed and closed at the end of the statement, so
    // the bytes are on file before the next call looks.
    void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Directory order is unspecified; a sorted set lets the tests compare the listing directly.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
        return names;
    }

    std::string dir_, target_;
};

TEST_F(AtomicFile, ReplacesTheTargetAndKeepsItsPermissions) {
    Put(target_, "old contents");
    // 0640 is neither mkstemp's 0600 nor the 0644 of a new file under umask 022, so the check
    // below passes only if the old mode was carried over.
    ASSERT_EQ(::chmod(target_.c_str(), 0640), 0);
    std::string err;
    ASSERT_TRUE(WriteFileAtomically(target_, std::string_view("new"), &err)) << err;
    EXPECT_EQ(Read(target_), "new");
    struct stat st;
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), std::set<std::string>{"out.bin"});
}

TEST_F(AtomicFile, NewFileGetsTheUmaskedDefaultMode) {
    // The umask belongs to the whole process. Fixing it at 022 makes the expected mode independent
    // of the calling shell: 0666 & ~022 = 0644.
    mode_t old = ::umask(022);
    ASSERT_TRUE(WriteFileAtomically(target_, std::string_view("x")));
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat(target_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(AtomicFile, AbandonedFillLeavesTheOldFileAndItsReason) {
    Put(target_, "old contents");
    std::string err;
    bool ok = WriteFileAtomically(
        target_,
        [](std::FILE* f, std::string* why) {
            // Some bytes go out before the callback gives up, so the failure comes with the new
            // file already begun.
            std::fputs("half of the new", f);
            *why = "encoder gave up";
            return false;
        },
        &err);
    EXPECT_FALSE(ok);
    EXPECT_EQ(err, "encoder gave up");
    EXPECT_EQ(Read(target_), "old contents");
    EXPECT_EQ(Names(), std::set<std::string>{"out.bin"});
}

// A file-size limit makes the disk "full" part-way through: write() fails with EFBIG once the
// temporary file reaches the limit (SIGXFSZ ignored, as the host does).
TEST_F(AtomicFile, FileSizeLimitPartWayLeavesTheOldFile) {
    Put(target_, "old contents");
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit drops. The hard limit stays as it was, so the process may raise the soft
    // one again without privileges.
    small.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string err;
    // 100000 bytes against a limit of 2048: the beginning fits and the rest does not.
    bool ok = WriteFileAtomically(target_, std::string(100000, 'n'), &err);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are put back before the checks, so a failure report going to a log file is
    // not cut short by the same limit.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(ok);
    EXPECT_NE(err.find("File too large"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    EXPECT_EQ(Read(target_), "old contents");
    EXPECT_EQ(Names(), std::set<std::string>{"out.bin"});
}

TEST_F(AtomicFile, TargetsThatCannotBeReplaced) {
    fs::create_directory(dir_ + "/sub");
    Put(dir_ + "/sub/keep", "k");
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir_ + "/sub", "cannot replace the file"},               // a non-empty folder
        {dir_ + "/missing/out.bin", "cannot create a file in the folder"},
        {dir_ + "/sub/", "the name is a folder"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a reason left by one case cannot satisfy the next.
        std::string err;
        EXPECT_FALSE(WriteFileAtomically(c.path, std::string_view("new"), &err)) << c.path;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.path << ": " << err;
    }
    EXPECT_EQ(Names(), std::set<std::string>{"sub"});
    EXPECT_EQ(Read(dir_ + "/sub/keep"), "k");
}

TEST_F(AtomicFile, PathWithoutFolderWritesInTheCurrentFolder) {
    std::string cwd = fs::current_path().string();
    fs::current_path(dir_);
    bool ok = WriteFileAtomically("plain.txt", std::string_view("here"));
    // The current folder is process-wide, and TearDown deletes dir_; going back first keeps later
    // tests out of a removed folder.
    fs::current_path(cwd);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Read(dir_ + "/plain.txt"), "here");
}

}  // namespace
