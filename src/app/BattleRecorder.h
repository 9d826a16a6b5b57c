#pragma once
// Records every battle the player plays in the game: as the battle's scene is built it takes the
// battle's start (the generator's seed and place, the chosen deck with its upgrades, the screen,
// the clocks), then the player's pointer and key events with the frames they came before, and
// at the result the fingerprint of the match's own objects, the result and the length (or, for a
// battle the player left, the same as its scene ends). The finished replay goes to the replay
// library (written off the frame).
#include <memory>
#include <optional>
#include <vector>

#include "app/ReplayFile.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

namespace app {

class ReplayKeeper;

class BattleRecorder final : public platform::System {
public:
    // Joins `runtime`'s frame; finished replays go to `keeper` (both must outlive it).
    BattleRecorder(platform::Runtime& runtime, ReplayKeeper& keeper);
    ~BattleRecorder() override;
    BattleRecorder(const BattleRecorder&) = delete;
    BattleRecorder& operator=(const BattleRecorder&) = delete;

    // Off while a replay is watched: what plays then is not the player's.
    void setEnabled(bool on);
    // True while a battle is being recorded.
    bool recording() const { return replay_.has_value(); }

    void sceneEnding() override;
    void sceneUnloaded() override;
    void frameEnd() override;

private:
    static bool heard(const platform::Input::Injected& event, void* self);
    void begin();
    void finish(bool left);

    platform::Runtime& runtime_;
    ReplayKeeper& keeper_;
    bool enabled_ = true;
    std::optional<Replay> replay_;            // the battle being recorded
    std::vector<platform::ObjectId> before_;  // the objects that lived before the battle began
    int winsBefore_ = 0;
    long frame_ = 0;              // frames of the battle run so far
    long long builtInFrame_ = 0;  // the frame whose end built the battle's scene
    int backgroundListener_ = -1;
};

}  // namespace app
