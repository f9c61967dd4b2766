// The single-instance service: the private runtime directory, the socket name, and two real
// processes of a small program where the second start brings the first to the front and exits 0.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "shell/InstanceChannel.h"

extern char** environ;

namespace {

using plat::shell::InstanceChannel;

// Sets an environment variable for the scope of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
            m_had = true;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

std::string MakeTempDir(mode_t mode) {
    char tmpl[] = "/tmp/shelltest-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    chmod(dir.c_str(), mode);
    return dir;
}

TEST(InstanceChannel, RuntimeDirectoryMustBePrivate) {
    std::string good = MakeTempDir(0700);
    std::string open = MakeTempDir(0755);
    {
        ScopedEnv env("XDG_RUNTIME_DIR", good);
        EXPECT_EQ(InstanceChannel::PrivateRuntimeDir(), good);
    }
    for (const std::string& bad : {open, std::string("relative/dir"), std::string("/nonexistent/run")}) {
        ScopedEnv env("XDG_RUNTIME_DIR", bad);
        std::string dir = InstanceChannel::PrivateRuntimeDir();
        ASSERT_FALSE(dir.empty()) << bad;
        EXPECT_NE(dir, bad);
        // The fallback under /tmp is this user's and closed to others.
        struct stat st {};
        ASSERT_EQ(lstat(dir.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, getuid());
        EXPECT_EQ(st.st_mode & 077, 0u);
    }
    rmdir(good.c_str());
    rmdir(open.c_str());
}

TEST(InstanceChannel, SocketNameDependsOnTheExecutable) {
    std::string dir = MakeTempDir(0700);
    ScopedEnv env("XDG_RUNTIME_DIR", dir);
    std::string a = InstanceChannel::SocketPathFor("/usr/bin/quorvex");
    EXPECT_EQ(a, InstanceChannel::SocketPathFor("/usr/bin/quorvex"));
    EXPECT_NE(a, InstanceChannel::SocketPathFor("/opt/other/quorvex"));
    EXPECT_EQ(a.rfind(dir + "/", 0), 0u);
    rmdir(dir.c_str());
}

// A child process with its standard output on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;

    static Child Start(const std::vector<std::string>& args) {
        Child c;
        int fds[2];
        if (pipe(fds) != 0) return c;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&c.pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) c.pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        c.out = fds[0];
        return c;
    }

    // Reads output until it contains text or timeoutMs passes; returns what was read.
    std::string ReadUntil(const std::string& text, int timeoutMs) {
        std::string got;
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (got.find(text) == std::string::npos) {
            int left = (int)std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            pollfd p{out, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, left) <= 0) break;
            char buf[256];
            ssize_t n = read(out, buf, sizeof buf);
            if (n <= 0) break;
            got.append(buf, (size_t)n);
        }
        return got;
    }

    int Wait() {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        close(out);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override { m_dir = MakeTempDir(0700); }
    void TearDown() override { std::system(("rm -rf " + m_dir).c_str()); }
    std::unique_ptr<ScopedEnv> env() { return std::make_unique<ScopedEnv>("XDG_RUNTIME_DIR", m_dir); }
    std::string m_dir;
};

struct StartCase {
    const char* name;
    int windowDelayMs;  // the first instance has no window for this long
};

TEST_F(SingleInstance, SecondStartBringsTheFirstToTheFrontAndExitsZero) {
    auto scoped = env();
    for (StartCase c : {StartCase{"first ready", 0}, StartCase{"first not ready yet", 800}}) {
        SCOPED_TRACE(c.name);
        Child first = Child::Start({SHELL_INSTANCE_PROBE, "first", std::to_string(c.windowDelayMs)});
        ASSERT_GT(first.pid, 0);
        ASSERT_NE(first.ReadUntil("ready", 10000).find("ready"), std::string::npos);
        auto started = std::chrono::steady_clock::now();
        Child second = Child::Start({SHELL_INSTANCE_PROBE, "second"});
        ASSERT_GT(second.pid, 0);
        EXPECT_EQ(second.Wait(), 0);
        auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        // Until the first has a window the second keeps asking, 250 ms apart.
        if (c.windowDelayMs) {
            EXPECT_GE(took.count(), c.windowDelayMs - 300);
        }
        EXPECT_NE(first.ReadUntil("activated", 10000).find("activated"), std::string::npos);
        EXPECT_EQ(first.Wait(), 0);
    }
}

TEST_F(SingleInstance, LoneStartCarriesOn) {
    auto scoped = env();
    Child only = Child::Start({SHELL_INSTANCE_PROBE, "second"});
    ASSERT_GT(only.pid, 0);
    EXPECT_EQ(only.Wait(), 1);  // nobody to activate: it is the first itself
}

TEST_F(SingleInstance, AStaleSocketFileDoesNotStopANewFirstInstance) {
    auto scoped = env();
    // A socket file left behind by a process that died holds no lock: the next start replaces it.
    std::string path = InstanceChannel::SocketPathFor(SHELL_INSTANCE_PROBE);
    int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    Child first = Child::Start({SHELL_INSTANCE_PROBE, "first", "0"});
    ASSERT_NE(first.ReadUntil("ready", 10000).find("ready"), std::string::npos);
    Child second = Child::Start({SHELL_INSTANCE_PROBE, "second"});
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(first.Wait(), 0);
}

}  // namespace
