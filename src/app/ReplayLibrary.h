#pragma once
// The replays kept in the data folder's "replays" folder: the last ten of each kind (battles,
// raids), each file written whole or not at all, the oldest of a kind removed once there are
// more. Listing reads every file's header lines (kind, name, date, result) newest first and
// skips a damaged file with a line in the log.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RaidReplay.h"
#include "app/ReplayFile.h"

namespace platform {
class StoreWriter;
}

namespace app {

// The folder below the data folder that holds the replays.
inline constexpr std::string_view kReplaysFolder = "replays";
// The ending of a replay's file name.
inline constexpr std::string_view kReplayExtension = ".replay";
// The replays kept of each kind.
inline constexpr std::size_t kReplaysKeptPerKind = 10;

// A replay as a list shows it.
struct ReplayEntry {
    std::string kind;  // "battle", "raid"
    std::string name;
    std::string date;  // ISO 8601, UTC
    bool won = false;
    bool left = false;   // left by the player before its result
    long frames = 0;     // its length in frames of 1/60 s
    int simulation = 0;  // the simulation version that recorded it
    std::filesystem::path file;
};

// The replays folder of the data folder in use.
std::filesystem::path replaysFolder();

// The replays in `folder`, newest first (by date, then by file name); damaged files are skipped,
// each with a log line.
std::vector<ReplayEntry> listReplays(const std::filesystem::path& folder);

// Writes `replay` crash-safely as a new file in `folder` (made when missing), named after its
// kind and date, then removes the oldest of its kind beyond kReplaysKeptPerKind. False with the
// reason in `error` when the file could not be written.
bool keepReplay(const std::filesystem::path& folder, const Replay& replay, std::string& error);
// The same for a replay's text of any kind (a raid's), made at `date`.
bool keepReplayText(const std::filesystem::path& folder, std::string_view kind, std::string_view date,
                    const std::string& text, std::string& error);

// Keeps finished replays in the replays folder without holding up a frame: on a writer thread
// where there are threads, else at once (the browser's files are in memory until the page
// copies them out between frames). A write that fails is logged.
class ReplayKeeper {
public:
    explicit ReplayKeeper(std::filesystem::path folder);
    // Waits for a write in hand.
    ~ReplayKeeper();
    ReplayKeeper(const ReplayKeeper&) = delete;
    ReplayKeeper& operator=(const ReplayKeeper&) = delete;

    // Hands a replay over to be kept.
    void keep(Replay replay);
    // Hands a raid's replay over to be kept.
    void keepRaid(const RaidReplay& raid);
    // Takes the result of a write that has ended (a failure is logged) and starts the next one
    // waiting; never waits (call it once a frame).
    void poll();
    // Waits until every replay handed over is written (before the list is read).
    void flush();

private:
    // A replay's text waiting to be written.
    struct Waiting {
        std::string kind;
        std::string date;
        std::string text;
    };

    std::filesystem::path folder_;
    std::vector<Waiting> waiting_;
    std::unique_ptr<platform::StoreWriter> writer_;
};

}  // namespace app
