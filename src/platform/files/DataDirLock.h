#pragma once
// The claim one running copy of the game holds on its data folder: an exclusive lock on the file
// "brambleguard.lock" inside it, held for the whole run. Two copies on one folder would each read
// the profile once and write their own totals back over the other's, so the second one is refused.
#include <string>

namespace platform::files {

// Name of the lock file inside the data folder.
inline constexpr const char* kLockFileName = "brambleguard.lock";

class DataDirLock {
public:
    // What acquire() found.
    enum class Result { Held, Busy, Failed };

    // Holds nothing.
    DataDirLock() = default;
    // Releases the lock.
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Takes the lock on `dir` without waiting: Held, Busy (another process holds it) or Failed
    // (the lock file cannot be made; `why` tells). Gives up a lock held before.
    Result acquire(const std::string& dir, std::string& why);
    // True while the lock is held.
    bool held() const { return fd_ >= 0; }

private:
    void release();

    int fd_ = -1;
};

// True when a new file can be made, written and removed in `dir` (where the journal of
// the settings store and the save files' temporary copies go); otherwise `why` tells.
bool folderTakesWrites(const std::string& dir, std::string& why);

}  // namespace platform::files
