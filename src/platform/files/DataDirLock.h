#pragma once
// The claim one running copy of the game holds on its data folder, for the whole run. Two copies
// on one folder would each read the profile once and write their own totals back over the
// other's, so the second one is refused.
//
// The claim is an exclusive lock (flock) on the folder itself, which nothing inside the folder
// can take away: a lock file that somebody deletes while the game runs would let a second copy
// make a new one and start. The file "brambleguard.lock" is locked too, so that copies of the
// game that only know that file still see the folder as taken.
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
    // (the folder cannot be opened or the lock file cannot be made; `why` tells). Gives up a
    // lock held before.
    Result acquire(const std::string& dir, std::string& why);
    // True while the lock is held.
    bool held() const { return folderFd_ >= 0; }

private:
    void release();

    int folderFd_ = -1;
    int fileFd_ = -1;
};

// The name of the probe folderTakesWrites makes for the process `pid`.
std::string writeProbeName(long pid);

// True when a new file can be made, written and removed in `dir` (where the journal of the
// settings store and the save files' temporary copies go); otherwise `why` tells. Probes that
// earlier copies left behind (killed between making and removing theirs) are removed first: call
// it only while holding the folder's lock, so that no other copy is probing.
bool folderTakesWrites(const std::string& dir, std::string& why);

}  // namespace platform::files
