// Whole-or-nothing file writing on POSIX: open(O_EXCL) beside the target, fsync, rename.
#include "host/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace plat::host {
namespace {

std::string Reason(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

// The folder part of `path` ("." when it has none), for the temporary file and the folder sync.
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Creates a new file named after the target in its folder; -1 and errno when none can be made.
int CreateTemporary(const std::string& path, std::string* tmpPath) {
    static std::atomic<unsigned> counter{0};
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *tmpPath = folder + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(tmpPath->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const FileFiller& fill, std::string* error) {
    std::string reason;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (path.empty()) return fail("no file name");
    if (path.back() == '/') return fail("the name is a folder");
    std::string tmp;
    int fd = CreateTemporary(path, &tmp);
    if (fd < 0) return fail(Reason("cannot create a file in the folder", errno));
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(Reason("cannot open the temporary file", e));
    }
    // Each step runs only when the ones before it succeeded; the first failure gives the reason.
    errno = 0;
    bool ok = fill(f, &reason);
    if (ok && reason.empty() && std::ferror(f)) reason = Reason("write failed", errno ? errno : EIO);
    if (ok && std::fflush(f) != 0) reason = Reason("write failed", errno);
    if (ok && reason.empty() && ::fsync(fd) != 0) reason = Reason("sync failed", errno);
    ok = ok && reason.empty();
    if (std::fclose(f) != 0 && ok) {
        reason = Reason("close failed", errno);
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        reason = Reason("cannot replace the file", errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail(reason.empty() ? std::string("write failed") : reason);
    }
    // Make the rename itself durable; the file is already complete, so a failure here is not an error.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteFileAtomically(
        path,
        [bytes](std::FILE* f, std::string* why) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) return true;
            *why = Reason("write failed", errno);
            return false;
        },
        error);
}

}  // namespace plat::host
