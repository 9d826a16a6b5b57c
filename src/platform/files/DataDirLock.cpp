/*
 * Claims a data folder for one process with flock and tests that the folder accepts new files.
 * acquire() opens the lock file and the folder, locks the folder and then the file, and stores the
 * descriptors only when both locks were won; the claim then lasts while they stay open.
 * folderTakesWrites() sweeps old probe files before it makes, writes and removes one of its own.
 * Failures come back as a result plus a sentence in `why`, while Busy leaves `why` untouched.
 */
#include "platform/files/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::files {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kWriteProbePrefix = ".brambleguard-write-check-";

std::string inFolder(const std::string& dir, std::string_view name) { return (fs::path(dir) / name).string(); }

// Locks `fd` without waiting: Held, Busy, or Failed with the reason in `why`.
DataDirLock::Result lockExclusive(int fd, const std::string& what, std::string& why) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return DataDirLock::Result::Held;
    // Copied at once, because building the message below may change errno.
    const int error = errno;
    if (error == EWOULDBLOCK) return DataDirLock::Result::Busy;
    why = what + " cannot be locked: " + std::strerror(error);
    return DataDirLock::Result::Failed;
}

// True for a probe name: the prefix followed by a process id.
bool isWriteProbe(const std::string& name) {
    // The bare prefix is refused here, since all_of below is true for an empty rest. The prefix
    // plus "42" passes, plus "4a" does not.
    if (name.size() <= kWriteProbePrefix.size() || name.compare(0, kWriteProbePrefix.size(), kWriteProbePrefix) != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<long>(kWriteProbePrefix.size()), name.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Removes the probes that copies killed in the middle of their check left in `dir`.
void removeLeftoverProbes(const std::string& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return;
    for (const auto& entry : it) {
        std::error_code typeError;
        // is_regular_file follows links, so a link to a regular file is only skipped by the second
        // test.
        if (!isWriteProbe(entry.path().filename().string()) || !entry.is_regular_file(typeError) ||
            entry.is_symlink(typeError)) {
            continue;
        }
        if (fs::remove(entry.path(), typeError)) platform::log("Removed the left-over probe " + entry.path().string());
    }
}
}  // namespace

DataDirLock::~DataDirLock() { release(); }

void DataDirLock::release() {
    // Closing a descriptor drops its lock.
    if (fileFd_ >= 0) ::close(fileFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    // Back to -1, so that a second release() closes nothing and held() turns false.
    fileFd_ = folderFd_ = -1;
}

DataDirLock::Result DataDirLock::acquire(const std::string& dir, std::string& why) {
    // flock locks belong to one opening of a file, so a lock this object still held on the same
    // folder would make the new attempt below answer Busy.
    release();
    const std::string path = inFolder(dir, kLockFileName);
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        why = path + " cannot be made: " + std::strerror(errno);
        return Result::Failed;
    }
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        why = "the data folder " + dir + " cannot be opened: " + std::strerror(errno);
        ::close(file);
        return Result::Failed;
    }
    Result r = lockExclusive(folder, "the data folder " + dir, why);
    if (r == Result::Held) r = lockExclusive(file, path, why);
    // Busy or Failed on either lock gives up both: closing the folder also drops a folder lock
    // that was already won.
    if (r != Result::Held) {
        ::close(file);
        ::close(folder);
        return r;
    }
    // Set only once both locks are held, so held() never reports half a claim.
    folderFd_ = folder;
    fileFd_ = file;
    return Result::Held;
}

std::string writeProbeName(long pid) { return std::string(kWriteProbePrefix) + std::to_string(pid); }

bool folderTakesWrites(const std::string& dir, std::string& why) {
    removeLeftoverProbes(dir);
    const std::string path = inFolder(dir, writeProbeName(::getpid()));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "the data folder " + dir + " cannot be written: " + std::strerror(errno);
        return false;
    }
    // One byte is really written, because a full disk can still let an empty file be made.
    const char probe = '1';
    const bool ok = ::write(fd, &probe, 1) == 1;
    // Kept before close and unlink, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    ::unlink(path.c_str());
    if (!ok) why = "the data folder " + dir + " cannot be written: " + std::strerror(error);
    return ok;
}

}  // namespace platform::files
