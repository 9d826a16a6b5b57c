#pragma once
// The player's own replays, kept in the data folder's `replays/`: each is written crash-safely
// (a whole new file or none) by a thread of its own, so no frame waits for the disk, and only
// the last ten of each kind are kept. A write that fails is reported in the log; the game goes on.
#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "app/RaidReplay.h"

namespace app {

// The folder of the player's replays below the data folder.
inline constexpr std::string_view kReplaysFolder = "replays";
// The most replays of one kind kept there.
inline constexpr int kReplaysKept = 10;

// The file a replay of `kind` made at `date` (ISO 8601) is kept in: "raid-2027-01-03T11-20-05Z.replay".
std::string replayFileName(std::string_view kind, std::string_view date);

// Writes `text` as a replay of `kind` made at `date` into `folder` (made when missing), under the
// first free name of that date, and removes the oldest of that kind beyond `kept`. The error, or "".
std::string shelveReplay(const std::filesystem::path& folder, std::string_view kind, std::string_view date,
                         const std::string& text, int kept = kReplaysKept);

class ReplayShelf {
public:
    // Keeps the replays in `dataDir`/replays.
    explicit ReplayShelf(std::filesystem::path dataDir);
    // Waits for the write in hand and reports it.
    ~ReplayShelf();
    ReplayShelf(const ReplayShelf&) = delete;
    ReplayShelf& operator=(const ReplayShelf&) = delete;

    // Hands a raid's replay over to be written.
    void keepRaid(const RaidReplay& replay);
    // Reports a finished write that failed (in the log); cheap, for every frame.
    void reportFinished();

private:
    void report(std::string error);

    std::filesystem::path folder_;
    std::future<std::string> writing_;
};

}  // namespace app
