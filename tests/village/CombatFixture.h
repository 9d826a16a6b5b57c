#pragma once
// A raid on a village the test lays out itself: the raid is entered, the enemy village cleared,
// and the test adds enemy buildings (each reporting its fall to the village core as a loaded
// enemy village does) and deploys the player's troops with taps on the ground.
#include <cmath>
#include <string>

#include "VillageFixture.h"
#include "village/AttackerScript.h"
#include "village/CameraEvent.h"
#include "village/DefenderScript.h"

namespace combat {

// Catalogue ids of the kinds the raids below use.
inline constexpr int kTownCenter = 2496;  // 4 x 4, 1500 health
inline constexpr int kBuilderHut = 3635;  // 2 x 2, 250 health
inline constexpr int kTower = 4764;       // 3 x 3, defence range 7, 12 a hit
inline constexpr int kBarrack = 8833;     // 3 x 3, 400 health
inline constexpr int kWall = 7666;        // 1 x 1, 300 health
inline constexpr int kTree3 = 5341;       // 1 x 1, 40 health
inline constexpr int kSwordMan = 6704;    // 1.5 cells/s, 120 health, 20 a hit, no range
inline constexpr int kArcher = 5492;      // 1.8 cells/s, 70 health, 12 a hit, range 4
inline constexpr int kSwordManType = 0;
inline constexpr int kArcherType = 1;

}  // namespace combat

class CombatFixture : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        build();
        manager().modes().enterRaid();
        manager().items().clear();
        ground().UpdateAllNodes();
    }

    // An enemy building at cell (x, z).
    BaseItemScript& enemy(int itemId, int x, int z) {
        BaseItemScript* item = manager().items().add({.kindId = itemId, .cellX = x, .cellZ = z, .owned = false});
        manager().raid().watchEnemy(*item);
        return *item;
    }
    // Enemy walls along x = column, from z = fromZ to toZ inclusive.
    void wallColumn(int column, int fromZ, int toZ) {
        for (int z = fromZ; z <= toZ; ++z) enemy(combat::kWall, column, z);
    }
    // A tap on the ground with this troop type chosen; the unit it deployed.
    BaseItemScript& deploy(int unitType, glm::vec3 point) {
        manager().raid().chosenUnit = static_cast<village::RaidUnit>(unitType);
        manager().selection().onTapGround(CameraEvent{point, nullptr});
        return *manager().items().all().back();
    }
    // Frames until `done` holds or `limit` seconds of game time have passed; true when it held.
    template <class Done>
    bool runUntil(Done done, double limit = 120.0) {
        for (double t = 0.0; t < limit; t += 1.0 / 60.0) {
            if (done()) return true;
            runtime->step();
        }
        return done();
    }
    static float distance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};
