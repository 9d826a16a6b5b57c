#pragma once
// The process-wide data directory: where the game keeps what it writes (the village save file and
// the settings store). The executable sets it from --data-dir; tests set their own temporary one.
#include <filesystem>

namespace platform::files {

// Makes `path` the data directory for the rest of the process (or until set again). The directory
// is not created here; writers create what they need below it.
void setDataDir(const std::filesystem::path& path);

// The data directory. When nothing was set yet this is a per-user fallback below the system's
// temporary directory ("brambleguard-data"), so a stray write never lands in the working folder.
std::filesystem::path dataDir();

// True once setDataDir has been called.
bool hasDataDir();

}  // namespace platform::files
