/*
 * Makes sure one process per user and executable serves, and lets later ones ask it to come
 * forward. Start() derives a socket path from the executable, then tries a lock file beside it:
 * the winner listens, the others connect and repeat their request until it is granted or the
 * attempts run out. The lock alone decides who is first; the socket only carries the request. The
 * serving process must call ServePending() when its listening socket is readable, or the others
 * wait in vain. Both ends check the peer's user before trusting a line.
 */
#include "shell/InstanceChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace plat::shell {
namespace {

constexpr const char* kDirPrefix = "qvshell";
constexpr int kAnswerTimeoutMs = 1000;  // how long a request waits for its answer
constexpr int kRequestTimeoutMs = 100; // how long the server waits for a connected client's request

// A directory is private when it is a real directory (not a link) of this user that nobody else can
// enter or list.
bool IsPrivateDir(const std::string& path) {
    struct stat st {};
    // lstat judges a link as a link and does not follow it, so a link to a good directory is
    // refused.
    if (lstat(path.c_str(), &st) != 0) return false;
    // The mask covers all group and other bits: 0700 passes, while 0750 leaves 050 and fails.
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool PeerIsSameUser(int fd) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    // The kernel supplies these credentials, so the peer cannot choose them in what it sends.
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) return false;
    return cred.uid == getuid();
}

bool FillAddress(const std::string& path, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    // The terminator must fit too. A longer path is refused, as a shortened one would name another
    // socket.
    if (path.size() >= sizeof addr->sun_path) return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Reads one line (without its newline) within timeoutMs; false on timeout, error or end of stream.
bool ReadLine(int fd, std::string* line, int timeoutMs) {
    line->clear();
    // One deadline covers the whole line, so a peer that sends a byte at a time cannot stretch the
    // wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return false;
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, (int)left.count());
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        char buf[64];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        for (ssize_t i = 0; i < n; ++i) {
            // Bytes after the newline are dropped, which suits a protocol of one line each way.
            if (buf[i] == '\n') return true;
            line->push_back(buf[i]);
        }
        if (line->size() > 32) return false;  // nothing of ours is that long
    }
}

bool WriteAll(int fd, const char* text) {
    size_t len = std::strlen(text);
    while (len > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the process.
        ssize_t n = send(fd, text, len, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text += n;
        len -= (size_t)n;
    }
    return true;
}

}  // namespace

InstanceChannel::~InstanceChannel() { Close(); }

std::string InstanceChannel::PrivateRuntimeDir() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/' && IsPrivateDir(xdg)) return xdg;
    std::string dir = std::string("/tmp/") + kDirPrefix + "-" + std::to_string(getuid());
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {};
    // An existing entry may belong to someone else or be a link: use it only when it is ours and closed.
    return IsPrivateDir(dir) ? dir : std::string();
}

std::string InstanceChannel::SocketPathFor(const std::string& exePath) {
    std::string dir = PrivateRuntimeDir();
    if (dir.empty()) return {};
    char resolved[PATH_MAX];
    // Resolving links makes every route to the same executable meet at one socket. If that fails,
    // the path is used as given.
    std::string canon = realpath(exePath.c_str(), resolved) ? std::string(resolved) : exePath;
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is kept.
    std::string base = canon.substr(canon.find_last_of('/') + 1);
    // Keeps the path short enough for a socket address; the hash of the full path tells apart
    // names that are cut alike.
    if (base.size() > 24) base.resize(24);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", (unsigned long long)Fnv1a(canon));
    return dir + "/" + base + "-" + hash + ".sock";
}

InstanceChannel::Outcome InstanceChannel::Start(const std::string& exePath) {
    Close();
    std::string socketPath = SocketPathFor(exePath);
    sockaddr_un probe;
    if (socketPath.empty() || !FillAddress(socketPath, &probe)) return Outcome::Unavailable;

    // Drops the five characters of ".sock".
    std::string lockPath = socketPath.substr(0, socketPath.size() - 5) + ".lock";
    // O_CLOEXEC matters for the lock as well: a child that inherited the descriptor would keep it
    // held after this process ends.
    int lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0) return Outcome::Unavailable;
    if (flock(lockFd, LOCK_EX | LOCK_NB) == 0) {
        // The lock is held for the life of the process; a crashed holder releases it by exiting,
        // so a socket file left behind is stale and is replaced.
        m_lockFd = lockFd;
        if (!Listen(socketPath)) {
            Close();
            return Outcome::Unavailable;
        }
        return Outcome::First;
    }
    close(lockFd);

    // A refused connection and a "wait" answer are both retried, which also covers the moment when
    // the first process has the lock but does not listen yet. Forty attempts 250 ms apart last
    // about ten seconds, longer if answers time out.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        auto started = std::chrono::steady_clock::now();
        if (AskRunningInstance(socketPath)) return Outcome::Activated;
        // The interval counts from the start of the attempt, so one that waited a full second for
        // its answer is followed by the next without a pause.
        if (attempt + 1 < kAttempts)
            std::this_thread::sleep_until(started + std::chrono::milliseconds(kAttemptIntervalMs));
    }
    return Outcome::NotAnswered;
}

bool InstanceChannel::AskRunningInstance(const std::string& socketPath) {
    sockaddr_un addr;
    if (!FillAddress(socketPath, &addr)) return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && PeerIsSameUser(fd) &&
        WriteAll(fd, "activate\n")) {
        std::string answer;
        ok = ReadLine(fd, &answer, kAnswerTimeoutMs) && answer == "ok";
    }
    close(fd);
    return ok;
}

bool InstanceChannel::Listen(const std::string& socketPath) {
    sockaddr_un addr;
    if (!FillAddress(socketPath, &addr)) return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // Removing the old file is right only because the caller holds the lock, so no live instance
    // is serving on it.
    unlink(socketPath.c_str());
    // The mask makes bind create the socket file for this user alone. It applies to the whole
    // process, so it is put back at once.
    mode_t old = umask(077);
    int rc = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    umask(old);
    if (rc != 0 || listen(fd, 8) != 0) {
        close(fd);
        return false;
    }
    m_listenFd = fd;
    m_socketPath = socketPath;
    return true;
}

void InstanceChannel::ServePending(const Activator& activate) {
    if (m_listenFd < 0) return;
    for (;;) {
        // The listening socket is non-blocking, which ends this loop, but on Linux the accepted
        // one does not inherit that, so ReadLine() limits the wait by polling.
        int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;  // EAGAIN: nothing more pending
        }
        std::string request;
        if (PeerIsSameUser(fd) && ReadLine(fd, &request, kRequestTimeoutMs) && request == "activate")
            WriteAll(fd, activate && activate() ? "ok\n" : "wait\n");
        close(fd);
    }
}

void InstanceChannel::Close() {
    if (m_listenFd >= 0) {
        close(m_listenFd);
        m_listenFd = -1;
        // The socket file goes before the lock is released. In the other order a new first
        // instance could already have bound its own socket, and this would delete it.
        if (!m_socketPath.empty()) unlink(m_socketPath.c_str());
        m_socketPath.clear();
    }
    if (m_lockFd >= 0) {
        close(m_lockFd);
        m_lockFd = -1;
    }
}

}  // namespace plat::shell
