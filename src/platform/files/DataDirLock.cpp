/*
 * Claims a folder with an exclusive flock on a file inside it, and probes separately whether the
 * folder takes new files. The open descriptor is the claim, so closing it is all that release has
 * to do. The lock file stays on disk afterwards; its presence alone means nothing.
 */
#include "platform/files/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform::files {
namespace {
std::string inFolder(const std::string& dir, const char* name) { return (std::filesystem::path(dir) / name).string(); }
}  // namespace

DataDirLock::~DataDirLock() { release(); }

void DataDirLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops the lock
    fd_ = -1;
}

DataDirLock::Result DataDirLock::acquire(const std::string& dir, std::string& why) {
    // flock belongs to one open of the file, so a lock still held here would make our own second
    // attempt come back Busy.
    release();
    const std::string path = inFolder(dir, kLockFileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = path + " cannot be made: " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::Busy;
        why = path + " cannot be locked: " + std::strerror(error);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

bool folderTakesWrites(const std::string& dir, std::string& why) {
    // The process id keeps two processes probing the same folder off each other's file.
    const std::string path = inFolder(dir, ".brambleguard-write-check") + "-" + std::to_string(::getpid());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "the data folder " + dir + " cannot be written: " + std::strerror(errno);
        return false;
    }
    const char probe = '1';
    // A byte is written because a full disk can still allow an empty file to be created.
    const bool ok = ::write(fd, &probe, 1) == 1;
    const int error = errno;
    ::close(fd);
    ::unlink(path.c_str());
    if (!ok) why = "the data folder " + dir + " cannot be written: " + std::strerror(error);
    return ok;
}

}  // namespace platform::files
