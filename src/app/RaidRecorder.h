#pragma once
// Records the raids the player plays: from the moment a raid begins it notes what the raid starts
// from and every pointer, key and wheel event (and each time the game leaves the player's sight)
// with the raid frame that takes it in, and at the raid's result hands the whole replay to the
// replay library (written off the frame). Only a raid on fixed frames is recorded (each frame
// 1/60 s of game time, which its replay repeats). A raid left before its result, or longer than
// the longest recorded, is dropped.
#include <optional>
#include <utility>

#include "app/RaidReplay.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "village/VillageRaid.h"

namespace app {

class ReplayKeeper;

class RaidRecorder final : public platform::System, public village::RaidObserver {
public:
    // Joins `runtime`'s frame and follows the raids; finished replays go to `keeper` (both must
    // outlive it).
    RaidRecorder(platform::Runtime& runtime, ReplayKeeper& keeper);
    ~RaidRecorder() override;
    RaidRecorder(const RaidRecorder&) = delete;
    RaidRecorder& operator=(const RaidRecorder&) = delete;

    // Off: no raid is recorded (a run whose adverts could take a tap the replay would not see).
    void setEnabled(bool on);
    // False while raids are not recorded.
    bool enabled() const { return enabled_; }
    // True while a raid is being recorded.
    bool recording() const { return raid_.has_value(); }

    void raidBeginning(village::VillageRaid& raid, village::RaidSetup& setup) override;
    void frameEnd() override;
    void sceneUnloaded() override;

private:
    static bool heard(const platform::Input::Injected& event, void* self);
    // The raid frame that takes in what is injected now; nothing before the raid's first frame is over.
    std::optional<long> nextFrame() const;
    void add(RaidInput input);
    // Drops the raid in hand (if any) and gives the input back to whoever listened before.
    void stop();

    platform::Runtime& runtime_;
    ReplayKeeper& keeper_;
    bool enabled_ = true;
    std::optional<RaidReplay> raid_;
    long long firstFrame_ = 0;  // the game's frame number of the raid's first frame
    bool firstFrameOver_ = false;
    bool listening_ = false;
    std::pair<platform::Input::Listener, void*> listenerBefore_{nullptr, nullptr};
    int backgroundListener_ = -1;
};

}  // namespace app
