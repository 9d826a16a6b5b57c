#pragma once
// A raid watched inside the running game, on the game's own frames: the home village loaded on a
// scratch data folder (the player's village file is neither read nor written) and left to settle,
// the raid begun from where the recorded one began, the recorded inputs handed in at their raid
// frames, and at the result a look at whether it ended in the recorded state.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/RaidReplay.h"
#include "app/RaidState.h"
#include "app/ScratchFolder.h"

namespace platform {
class Runtime;
}

namespace app {

class WatchedRaid {
public:
    // Makes the raid's scratch data folder; ready() is false when it cannot be made.
    explicit WatchedRaid(RaidReplay replay);
    ~WatchedRaid();
    WatchedRaid(const WatchedRaid&) = delete;
    WatchedRaid& operator=(const WatchedRaid&) = delete;

    // Empty when the raid can be watched here, else the message the replay list shows.
    std::string ready() const;
    const RaidReplay& replay() const { return replay_; }

    // Puts the scratch data folder in place of the player's for as long as the raid is watched.
    void enter();
    // Gives the player's data folder back (once the village has left).
    void leave();
    // The raid from the beginning: the recorded screen and random sequence, the home village loaded.
    void start(platform::Runtime& runtime);
    // Before each frame: the raid asked for once the village has settled, then the recorded
    // inputs the next raid frame takes in.
    void beforeFrame(platform::Runtime& runtime);
    // After each frame: once the raid reached its result (or its recorded length), whether it
    // ended in the recorded state; nothing before.
    std::optional<bool> afterFrame(platform::Runtime& runtime);

private:
    RaidReplay replay_;
    ScratchFolder folder_;
    std::filesystem::path dataBefore_;
    bool entered_ = false;
    std::unique_ptr<RecordedRaidStart> recorded_;
    int settled_ = 0;       // frames the home village has had
    int entering_ = -1;     // frames since the raid was asked for (-1: not yet)
    long frame_ = -1;       // raid frames over after the first (-1: the first is not over)
    std::size_t next_ = 0;  // the next recorded input
};

}  // namespace app
