#pragma once
// A raid as the village plays it, read and set from outside: what it starts from (read off the
// running village as it begins, and put back there when it is played again) and the fingerprint
// of its state.
#include <cstdint>

#include "app/RaidReplay.h"

namespace platform {
class Runtime;
}
namespace village {
class VillageCore;
class VillageRaid;
struct RaidSetup;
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

}  // namespace app
