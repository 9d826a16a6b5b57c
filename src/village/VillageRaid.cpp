/*
 * Runs a raid from setUp to its result. setUp resets the counts, fills the item table with the
 * enemy village and hooks a callback to its items; deploy adds troops with a callback of their
 * own. From then on the raid is driven by these falls: an enemy item's fall checks for victory, a
 * troop's fall for defeat. Whichever condition is met first calls end, and the stored result keeps
 * the other from ending the raid again.
 */
#include "village/VillageRaid.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "village/AttackerScript.h"
#include "village/BaseItemScript.h"
#include "village/BuiltInVillages.h"
#include "village/SceneData.h"

namespace village {

namespace {

std::string counterText(int count) { return std::to_string(count) + "x"; }

}  // namespace

RaidObserver* VillageRaid::observer = nullptr;

bool VillageRaid::setUp(const RaidSetup& given) {
    // The observer gets this copy and may change its army or seed. The village text is looked up
    // before that, so a village id changed there has no effect on this raid.
    RaidSetup setup = given;
    const char* text = BuiltInVillages::textOf(setup.village);
    if (text == nullptr) {
        platform::log("No village " + setup.village + " to raid");
        return false;
    }
    std::string error;
    const std::optional<SceneData> village = SceneData::FromJson(text, &error);
    if (!village) platform::log("The enemy village cannot be parsed: " + error);

    mode_ = Common::GameMode::ATTACK;
    if (observer) observer->raidBeginning(*this, setup);
    // Seeding comes after the observer, which may supply the seed, and before the items are added,
    // so random draws from here on repeat with the same seed.
    if (setup.seed) platform::Random::InitState(*setup.seed);
    seed_ = setup.seed;
    army_ = setup.army;
    swordMenSent_ = 0;
    archersSent_ = 0;
    fallen_ = 0;
    result_.reset();

    items_.clear();
    std::vector<ItemPlacement> placements;
    if (village) {
        for (const ItemData& record : village->items) {
            placements.push_back({.kindId = record.itemId,
                                  .instanceId = record.instanceId,
                                  .cellX = record.posX,
                                  .cellZ = record.posZ,
                                  .owned = false});
        }
    }
    // The callback is attached to the village's items as they are added, so their falls count from
    // the start.
    items_.addVillage(placements, [this](BaseItemScript& item) { watchEnemy(item); });
    if (links_.ground) links_.ground->UpdateAllNodes();
    items_.updateWalls();
    showCounter(RaidUnit::SwordMan);
    showCounter(RaidUnit::Archer);
    return true;
}

int VillageRaid::destroyedPercent() const {
    int buildings = 0, fallen = 0;
    for (const BaseItemScript* item : items_.all()) {
        if (item->isCharacter() || item->kindName() == kWallKind) continue;
        ++buildings;
        if (item->isDestroyed) ++fallen;
    }
    // Integer division rounds down: 6 of 7 buildings give 600 / 7 = 85. A village with no such
    // buildings reads 0, which also avoids a division by zero.
    return buildings == 0 ? 0 : fallen * 100 / buildings;
}

void VillageRaid::watchEnemy(BaseItemScript& item) {
    // The item may outlive the village's host, so the callback checks the host before it uses this
    // raid.
    item.OnItemDestroy.emplace_back([this, alive = items_.host()](BaseItemScript&) {
        if (alive) onEnemyItemDestroyed();
    });
}

int VillageRaid::left(RaidUnit unit) const {
    const int count = unit == RaidUnit::Archer ? army_.archers : army_.swordMen;
    return count - sent(unit);
}

// One tap, one unit of the chosen type, as long as the army has one left; a tap off the ground
// lands on its nearest edge.
BaseItemScript* VillageRaid::deploy(RaidUnit unit, glm::vec3 point) {
    if (left(unit) <= 0) return nullptr;
    // The troop is counted before the counter is shown, so the first of 10 sword men leaves "9x"
    // on the overlay.
    ++(unit == RaidUnit::Archer ? archersSent_ : swordMenSent_);
    showCounter(unit);

    // Cells run from 0 to nodeWidth - 1 on both axes: an x of -3 lands at 0, and the height is
    // left as given.
    const float edge = static_cast<float>(GroundGrid::nodeWidth - 1);
    point.x = std::clamp(point.x, 0.0f, edge);
    point.z = std::clamp(point.z, 0.0f, edge);
    BaseItemScript* troop = items_.add({.kindId = unit == RaidUnit::Archer ? kArcherId : kSwordManId});
    if (!troop) return nullptr;
    // The troop stands at its landing point before it is told to attack.
    troop->SetPosition(point);
    if (troop->Attacker) troop->Attacker->AttackNearestTarget();
    troop->OnItemDestroy.emplace_back([this, alive = items_.host()](BaseItemScript&) {
        if (alive) onTroopFallen();
    });
    if (links_.sounds) links_.sounds->PlaySound(std::string(kDeploySound));
    return troop;
}

// Victory once every enemy building other than the walls has fallen. A raid ends once: a wall a
// unit was still breaking that falls after the last building brings no second result.
void VillageRaid::onEnemyItemDestroyed() {
    const std::vector<BaseItemScript*> items = items_.all();
    // The falling item is judged by its isDestroyed flag like the others, so the flag must be set
    // before this callback runs, or the last building's fall would not count.
    const bool allFallen = std::all_of(items.begin(), items.end(), [](const BaseItemScript* it) {
        return it->isCharacter() || it->kindName() == kWallKind || it->isDestroyed;
    });
    if (allFallen && !ended()) end(true);
}

// Defeat once the whole army has fallen.
void VillageRaid::onTroopFallen() {
    ++fallen_;
    // Troops not yet sent count as standing. With 10 sword men and 10 archers, a raid whose 15
    // deployed troops have all fallen goes on until the other 5 are sent and fall too.
    if (fallen_ == army_.swordMen + army_.archers && !ended()) end(false);
}

void VillageRaid::end(bool victory) {
    // The result is stored before the windows are called, so ended() is already true for anything
    // they set off.
    result_ = RaidResult{.victory = victory, .swordMenSent = swordMenSent_, .archersSent = archersSent_};
    platform::log(victory ? kRaidWonLog : kRaidLostLog);
    if (links_.windows) {
        links_.windows->CloseAttackOverlayWindow();
        links_.windows->ShowResultWindow(victory, swordMenSent_, archersSent_);
    }
}

void VillageRaid::showCounter(RaidUnit unit) const {
    if (!links_.windows) return;
    links_.windows->SetAttackCounter(std::string(unit == RaidUnit::Archer ? kArcherCounter : kSwordManCounter),
                                     counterText(left(unit)));
}

}  // namespace village
