#pragma once
// A raid as the village plays it, read and set from outside: what it starts from (read off the
// running village as it begins, and put back there when it is played again) and the fingerprint
// of its state.
#include <cstdint>

#include "app/RaidReplay.h"
#include "village/VillageRaid.h"

namespace platform {
class Runtime;
}
namespace village {
class VillageCore;
}  // namespace village

namespace app {

// The village core of the runtime's scene, or nullptr when the scene is not a village.
village::VillageCore* villageCoreOf(platform::Runtime& runtime);

// The fingerprint of the layout of the village raids attack.
uint64_t enemyVillageHash();

// What the raid beginning now starts from: the screen, the village, the army, the troop chosen,
// the random sequence and the clock where they stand, the camera. The sequence's position after
// the raid's first frame is not known yet (drawnAfterFirstFrame is left as it stands).
RaidStart captureRaidStart(const village::VillageRaid& raid, const village::RaidSetup& setup);

// Puts the raid beginning now where a recorded one began: the clock, the random sequence, the army,
// the troop chosen and the camera (the screen is set before the village is made).
void applyRaidStart(const RaidStart& start, village::VillageRaid& raid, village::RaidSetup& setup);

// The raid's state: every item of the village (instance id, kind, place to a thousandth of a
// cell, health, state, fallen or not) in the village's own order, the troops sent and fallen, and
// the result when there is one. The raid's clock and the screen's look are left out, so the same
// raid gives the same fingerprint whenever and wherever it is played.
uint64_t raidStateHash(const village::VillageCore& core);

// Frames the home village is given to settle (its entrance shown) before a raid played again is begun.
inline constexpr int kRaidSettleFrames = 180;
// Frames the raid's entrance may take before its village is loaded.
inline constexpr int kRaidMostEntranceFrames = 600;

// Begins the next raid where a recorded one began, at the moment the village begins it; while it
// lives it is the raids' observer (the one before is given back at its end).
class RecordedRaidStart final : public village::RaidObserver {
public:
    // Follows the raids from now on; `start` must outlive it.
    explicit RecordedRaidStart(const RaidStart& start);
    ~RecordedRaidStart() override;
    RecordedRaidStart(const RecordedRaidStart&) = delete;
    RecordedRaidStart& operator=(const RecordedRaidStart&) = delete;

    void raidBeginning(village::VillageRaid& raid, village::RaidSetup& setup) override;
    // True once the raid has begun from the recorded start.
    bool begun() const { return begun_; }

private:
    const RaidStart& start_;
    village::RaidObserver* before_;
    bool begun_ = false;
};

// Hands one recorded input of the player's to the game, as the player's hand gave it.
void injectRaidInput(const RaidInput& in);

}  // namespace app
