/*
 * Replaces files so that a reader finds either the old contents or the new, reads them back whole,
 * and sets copies aside under numbered names. A write goes to a temporary neighbour, is flushed,
 * and then takes the real name by a rename; a write cut short can leave that neighbour behind,
 * which removeLeftoverTemporaries clears. The functions that set a file aside share one numbering,
 * which findCopyAside follows when it looks for an identical copy.
 */
#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace platform::files {
namespace {

// To be called right after the failed call, before another one overwrites errno.
std::string errnoText() { return std::strerror(errno); }

// Writes every byte, retrying short writes and interruptions.
bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A short write moves on by what was taken: of 10 bytes with 4 written, the next round
        // offers the remaining 6.
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the directory entry so the rename itself survives a power cut.
void syncDirectory(const std::filesystem::path& dir) {
    // An empty path means the current folder. A failure here is not reported, as the change to the
    // folder has already been made.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* failure) {
    // Hands the line to the caller or to the log, not both, and returns false so that an error
    // path can return its result directly.
    auto fail = [&](const std::string& line) {
        if (failure)
            *failure = line;
        else
            platform::log(line);
        return false;
    };
    const std::filesystem::path dir = path.parent_path();
    // The temporary sits in the target's own folder because a rename cannot cross file systems.
    // mkstemp writes the chosen letters over the X's, so from then on tmpl holds the real name.
    std::string tmpl =
        (dir / (path.filename().string() + std::string(kTemporaryInfix) + std::string(kTemporaryTagLength, 'X')))
            .string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fail("Cannot create a temporary file for " + path.string() + ": " + errnoText());
    // mkstemp creates the file readable by its owner only; a save file is an ordinary file.
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, contents);
    std::string why = ok ? "" : errnoText();
    // The contents must reach the disk before the rename; otherwise a power cut could leave the
    // real name on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = errnoText();
    }
    // Closes whatever happened before, but its error counts only when nothing failed earlier, so
    // the first reason is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errnoText();
    }
    if (ok) {
        // Replaces an existing file in one step; until then the old contents stay untouched under
        // the real name.
        if (::rename(tmpl.c_str(), path.c_str()) != 0) {
            ok = false;
            why = errnoText();
        }
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        return fail("Cannot write " + path.string() + ": " + why);
    }
    syncDirectory(dir);
    return true;
}

namespace {
// True for "<name>.tmp-" followed by kTemporaryTagLength letters or digits (what mkstemp puts there).
bool isTemporaryOf(const std::string& candidate, const std::string& name) {
    const std::string prefix = name + std::string(kTemporaryInfix);
    // The exact length keeps out names that merely begin like a temporary.
    if (candidate.size() != prefix.size() + kTemporaryTagLength || candidate.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return std::all_of(candidate.begin() + static_cast<long>(prefix.size()), candidate.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}
}  // namespace

// Returns how many files were removed. Must not run during a write of the same path, whose
// temporary matches the pattern too.
int removeLeftoverTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    const std::string name = path.filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        return 0;  // no folder yet: nothing was left behind in it
    }
    // Collected first and removed after the loop, since it is unspecified whether a running
    // directory iterator notices removals.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : it) {
        std::error_code typeError;
        // is_regular_file follows links, so a link to a regular file needs the separate check to
        // be left alone.
        if (isTemporaryOf(entry.path().filename().string(), name) && entry.is_regular_file(typeError) &&
            !entry.is_symlink(typeError)) {
            stale.push_back(entry.path());
        }
    }
    int removed = 0;
    for (const auto& p : stale) {
        // A file already gone gives false without an error, and is neither counted nor logged.
        if (std::filesystem::remove(p, ec)) {
            platform::log("Removed the left-over temporary file " + p.string());
            ++removed;
        } else if (ec) {
            platform::log("Cannot remove the left-over temporary file " + p.string() + ": " + ec.message());
        }
    }
    if (removed > 0) {
        syncDirectory(dir);
    }
    return removed;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file passes and gives an empty text, which callers can tell from nullopt.
    if (in.bad()) {
        return std::nullopt;
    }
    return buffer.str();
}

namespace {
// What a file that is not a regular one is, for a message.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}
}  // namespace

// On failure the error is a clause beginning with "it", meant to follow a mention of the file.
std::optional<std::string> readSaveFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error) {
    // Opened without waiting, so that a pipe with no writer cannot hold the game up; the kind is
    // judged on what was opened (the target of a link), not on the name.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "it cannot be opened: " + errnoText();
        return std::nullopt;
    }
    // Closes the descriptor on every return below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = "it cannot be examined: " + errnoText();
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::string("it is ") + kindOf(info.st_mode) + ", not a regular file";
        return std::nullopt;
    }
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = tooLarge + " (" + std::to_string(info.st_size) + ")";
        return std::nullopt;
    }
    // The size is read again as the bytes come: a file that grows meanwhile is held to the limit.
    std::string bytes;
    // Reserved only after the size check, so a huge file cannot ask for more than maxBytes here.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "it cannot be read: " + errnoText();
            return std::nullopt;
        }
        if (n == 0) break;
        // Checked before appending, so the text never exceeds the limit: with a limit of 100000, a
        // chunk of 65536 is kept and a following one of 40000 is refused.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = tooLarge;
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

namespace {
// The first name "<path>.<tag>-<n>" that is not taken, or nothing.
std::optional<std::filesystem::path> freeAsideName(const std::filesystem::path& path, const std::string& tag) {
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path target = path;
        target += "." + tag + "-" + std::to_string(n);
        std::error_code ec;
        // A name whose state cannot be determined counts as taken.
        if (!std::filesystem::exists(target, ec) && !ec) {
            return target;
        }
    }
    return std::nullopt;
}
}  // namespace

// Moves the file, so nothing is left at its path on success; the new name is returned.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path) {
    if (auto target = freeAsideName(path, "broken")) {
        std::error_code ec;
        std::filesystem::rename(path, *target, ec);
        if (ec) {
            platform::log("Cannot move " + path.string() + " aside: " + ec.message());
            return std::nullopt;
        }
        syncDirectory(path.parent_path());
        return target;
    }
    platform::log("Cannot move " + path.string() + " aside: no free name");
    return std::nullopt;
}

std::optional<std::filesystem::path> copyAside(const std::filesystem::path& path, const std::string& tag) {
    auto contents = readWholeFile(path);
    auto target = freeAsideName(path, tag);
    // The original stays in place. When the write itself fails, it logs its own reason before the
    // line below.
    if (!contents || !target || !writeFileAtomically(*target, *contents)) {
        platform::log("Cannot copy " + path.string() + " aside");
        return std::nullopt;
    }
    return target;
}

std::optional<std::filesystem::path> findCopyAside(const std::filesystem::path& path, const std::string& tag) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    std::optional<std::string> contents;
    for (int n = 1;; ++n) {
        std::filesystem::path copy = path;
        copy += "." + tag + "-" + std::to_string(n);
        // The first gap in the numbers ends the search, as new names take the lowest free number:
        // with 1 and 3 present, 3 is not looked at.
        if (!std::filesystem::exists(copy, ec)) return std::nullopt;
        // Only a copy of the same size is read.
        if (std::filesystem::file_size(copy, ec) != size || ec) continue;
        // The original is read once, when the first copy of equal size turns up, and kept for
        // later rounds.
        if (!contents && !(contents = readWholeFile(path))) return std::nullopt;
        // An unreadable copy gives nullopt, which cannot equal the contents held here, so the
        // search goes on.
        if (readWholeFile(copy) == contents) return copy;
    }
}

}  // namespace platform::files
