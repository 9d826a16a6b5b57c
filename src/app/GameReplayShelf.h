#pragma once
// The shelf the menu's replay list reads: the replays kept in the data folder, and per kind a way
// to watch one inside the game. Battles and raids are watched by a ReplayWatch; a kind without a
// watcher says it cannot be watched yet.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/RaidReplay.h"
#include "app/ReplayFile.h"
#include "shell/ReplayShelf.h"

namespace app {

class ReplayKeeper;

// The kind of replay a battle is.
inline constexpr std::string_view kBattleKind = "battle";
// The kind of replay a raid is.
inline constexpr std::string_view kRaidKind = "raid";

// "3:12" for a length in frames of 1/60 s.
std::string replayLength(long frames);
// "2027-01-03 09:00" for a replay's date ("2027-01-03T09:00:00Z").
std::string replayDateShown(const std::string& date);

class GameReplayShelf final : public shell::ReplayShelf {
public:
    // Starts watching a replay of its kind; empty when it starts, else why it cannot.
    using Watcher = std::function<std::string(Replay)>;
    // Starts watching a raid; empty when it starts, else why it cannot.
    using RaidWatcher = std::function<std::string(RaidReplay)>;

    // Lists `folder`; `keeper` is waited for before each listing so that the last battle shows.
    GameReplayShelf(std::filesystem::path folder, ReplayKeeper* keeper);

    // The watcher of a kind (replaces the one it had).
    void setWatcher(std::string_view kind, Watcher watcher);
    // The watcher of raids (replaces the one it had); without one a raid cannot be watched yet.
    void setRaidWatcher(RaidWatcher watcher);

    std::vector<shell::ReplayListing> listings() override;
    std::string watch(const shell::ReplayListing& listing) override;

private:
    std::filesystem::path folder_;
    ReplayKeeper* keeper_;
    std::map<std::string, Watcher, std::less<>> watchers_;
    RaidWatcher raidWatcher_;
};

}  // namespace app
