/*
 * Cuts the log lines of repeated failed saves down to one per run, and keeps last tries in one
 * process-wide map, sorted by name.
 */
#include "platform/core/UnsavedProgress.h"

#include <map>

#include "platform/core/Log.h"

namespace platform {
namespace {
std::map<std::string, LastSave>& held() {
    static std::map<std::string, LastSave> lastSaves;
    return lastSaves;
}
}  // namespace

bool SaveFailures::note(bool ok, const std::function<std::string()>& failure,
                        const std::function<std::string()>& recovery) {
    // Three failures and then a success log two lines, at the first and the fourth call. The
    // success leaves anyFailed_ set.
    if (!ok) {
        if (!failing_) warn(failure());
        failing_ = anyFailed_ = true;
        return false;
    }
    if (failing_) warn(recovery());
    failing_ = false;
    return true;
}

void holdUnsaved(const std::string& name, LastSave lastSave) { held()[name] = std::move(lastSave); }

void releaseUnsaved(const std::string& name) { held().erase(name); }

bool holdsUnsaved(const std::string& name) { return held().count(name) != 0; }

std::vector<std::string> runLastSaves() {
    std::vector<std::string> lost;
    // Starts from the first entry each round, so a last try may also release other names without
    // breaking an iterator.
    while (!held().empty()) {
        // Taken out before it runs, so a last try may release its own name.
        const LastSave lastSave = std::move(held().extract(held().begin()).mapped());
        if (!lastSave) continue;
        if (std::string line = lastSave(); !line.empty()) lost.push_back(std::move(line));
    }
    return lost;
}

}  // namespace platform
