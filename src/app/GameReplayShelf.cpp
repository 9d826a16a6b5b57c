/*
 * Lists the replays of one folder for the menu and starts the one the player picks. listings turns
 * the library's entries into display text and keeps the file path, which watch later uses to read
 * the replay in full. Watchers are registered by kind and have to be set before a replay of that
 * kind can start. watch answers with an empty string on success and otherwise with a sentence for
 * the player.
 */
#include "app/GameReplayShelf.h"

#include <fmt/format.h>

#include "app/HeadlessBattle.h"
#include "app/ReplayLibrary.h"
#include "platform/core/Log.h"

namespace app {

// Adding 0.5 before the cut rounds to the nearest second: at 60 frames a second, 89 frames show as
// "0:01" and 90 as "0:02". Minutes are not carried into hours, so an hour reads "60:00".
std::string replayLength(long frames) {
    const long seconds = static_cast<long>(static_cast<double>(frames) / kBattleFrameRate + 0.5);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string replayDateShown(const std::string& date) {
    // "2027-01-03T09:00:00Z": the day and the minute.
    if (date.size() < 16 || date[10] != 'T') return date;
    // Characters 0 to 9 are the day and 11 to 15 the hour and minute, which is why at least 16 are
    // required. A date of another shape is returned unchanged.
    return date.substr(0, 10) + " " + date.substr(11, 5);
}

GameReplayShelf::GameReplayShelf(std::filesystem::path folder, ReplayKeeper* keeper)
    : folder_(std::move(folder)), keeper_(keeper) {}

void GameReplayShelf::setWatcher(std::string_view kind, Watcher watcher) {
    watchers_[std::string(kind)] = std::move(watcher);
}

void GameReplayShelf::setRaidWatcher(RaidWatcher watcher) { raidWatcher_ = std::move(watcher); }

std::vector<shell::ReplayListing> GameReplayShelf::listings() {
    // The keeper may be null, and then the folder is listed as it stands.
    if (keeper_) keeper_->flush();
    std::vector<shell::ReplayListing> out;
    for (const ReplayEntry& entry : listReplays(folder_)) {
        shell::ReplayListing l;
        l.kind = entry.kind;
        l.name = entry.name;
        l.date = replayDateShown(entry.date);
        // A win is tested first, so a battle that was won and also left shows as "Won".
        l.result = entry.won ? "Won" : (entry.left ? "Left" : "Lost");
        l.length = replayLength(entry.frames);
        l.file = entry.file.string();
        out.push_back(std::move(l));
    }
    return out;
}

namespace {

constexpr const char* kUnreadable = "This replay cannot be read.";
constexpr const char* kOtherVersion =
    "This replay was recorded by another version of the game and cannot be played here.";

}  // namespace

std::string GameReplayShelf::watch(const shell::ReplayListing& listing) {
    std::string error;
    // Raids have their own file format and reader, so the file is sorted out before anything is
    // parsed.
    if (isRaidReplayFile(listing.file)) {
        auto raid = readRaidReplay(listing.file, error);
        if (!raid) {
            platform::warn("replay: " + listing.file + " cannot be watched: " + error);
            return kUnreadable;
        }
        // The simulation version must match exactly, as a replay holds inputs and not positions,
        // and other rules would lead the same inputs to another battle.
        if (raid->simulation != kSimulationVersion) return kOtherVersion;
        if (!raidWatcher_) return "Replays of a raid cannot be watched yet.";
        return raidWatcher_(std::move(*raid));
    }
    auto replay = readReplay(listing.file, error);
    if (!replay) {
        platform::warn("replay: " + listing.file + " cannot be watched: " + error);
        return kUnreadable;
    }
    if (replay->simulation != kSimulationVersion) return kOtherVersion;
    auto watcher = watchers_.find(replay->kind);
    // A kind registered with an empty function counts as having no watcher; calling it would
    // throw.
    if (watcher == watchers_.end() || !watcher->second)
        return "Replays of a " + replay->kind + " cannot be watched yet.";
    return watcher->second(std::move(*replay));
}

}  // namespace app
