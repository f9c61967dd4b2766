// InstanceChannel: the per-user, per-executable rendezvous socket that keeps one instance running.
#pragma once

#include <functional>
#include <string>

namespace plat::shell {

// The first process of an executable holds a lock file and listens on a Unix socket next to it, in
// the user's private runtime directory. A later process finds the lock taken, connects, checks that
// the peer runs as the same user and asks it to come to the front.
//
// Request/answer on one connection (text lines):
//   client -> "activate\n"
//   server -> "ok\n"     a window was brought to the front; the client ends
//             "wait\n"   no window yet; the client tries again later
class InstanceChannel {
public:
    // Answers an activation request: true when a window came to the front.
    using Activator = std::function<bool()>;

    static constexpr int kAttempts = 40;
    static constexpr int kAttemptIntervalMs = 250;

    InstanceChannel() = default;
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    enum class Outcome {
        First,       // no other instance: this one now serves (ListenFd() is valid)
        Activated,   // another instance came to the front: end this process
        NotAnswered, // another instance holds the lock but never answered: carry on alone
        Unavailable, // no private directory or socket: carry on alone
    };

    // Tries to become the first instance of exePath, else activates the running one (up to
    // kAttempts connections kAttemptIntervalMs apart, real time).
    Outcome Start(const std::string& exePath);

    // The listening socket while this process serves, else -1. Poll it for reading.
    int ListenFd() const { return m_listenFd; }
    // Accepts and answers every pending request (non-blocking accept).
    void ServePending(const Activator& activate);
    // Stops serving and removes the socket.
    void Close();

    // The user's private runtime directory: $XDG_RUNTIME_DIR when it is a directory of this user
    // with no access for others, else /tmp/<prefix>-<uid>, created with mode 0700 and checked the
    // same way. Empty when neither can be had.
    static std::string PrivateRuntimeDir();
    // Socket path for an executable (its canonical path names it); empty without a private directory.
    static std::string SocketPathFor(const std::string& exePath);

private:
    bool AskRunningInstance(const std::string& socketPath);
    bool Listen(const std::string& socketPath);

    int m_lockFd = -1;
    int m_listenFd = -1;
    std::string m_socketPath;
};

}  // namespace plat::shell
