#pragma once
// Crash-safe whole-file writes. The text goes to a temporary file in the same directory, is
// flushed to the disk, renamed over the old file and the directory is flushed, so a crash, a power
// cut or a full disk leaves either the old file or the new one, never a half-written one.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// The temporary copy of "<name>" is "<name>" + kTemporaryInfix + six characters chosen by mkstemp.
inline constexpr std::string_view kTemporaryInfix = ".tmp-";
inline constexpr std::size_t kTemporaryTagLength = 6;

// Replaces the file at `path` with `contents`. Returns false when any step fails, with the line
// that says why logged, or put in `failure` instead when one is given (for a writer that logs a
// run of failures once); the old file is then left as it was and the temporary file is removed.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* failure = nullptr);

// Removes the temporary copies of `path` that a write cut short (a kill or a power cut between
// creating the copy and renaming it) left in its directory: regular files named "<name>.tmp-"
// followed by exactly six letters or digits. Nothing else is touched. Call it only while no other
// writer can be mid-write on the file. Returns how many were removed; each removal is logged.
int removeLeftoverTemporaries(const std::filesystem::path& path);

// Reads the whole file as bytes; nothing when it does not exist or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Reads the whole of a save file as bytes, refusing what no save file is: anything but a regular
// file (a folder, a FIFO that would block, a device such as /dev/zero, also behind a link) and a
// file over `maxBytes`. Nothing, with the reason in `error`, when it is refused or cannot be read.
std::optional<std::string> readSaveFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error);

// Moves the file at `path` aside to the first free name "<name>.broken-<n>" (n = 1, 2, ...) in the
// same directory and returns that new path; nothing when the move fails.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path);

// Copies the file at `path` to the first free name "<name>.<tag>-<n>" (n = 1, 2, ...) in the same
// directory, crash-safe, and returns that path; nothing when the copy fails. The original stays.
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& path, const std::string& tag);

// The copy "<name>.<tag>-<n>" beside `path` (n = 1, 2, ... up to the first free name) that holds
// the same bytes as the file at `path` does now; nothing when there is none.
std::optional<std::filesystem::path> findCopyAside(const std::filesystem::path& path, const std::string& tag);

}  // namespace platform::files
