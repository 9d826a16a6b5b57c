#pragma once
// The village's core: it owns the parts of the village, each of one concern, and wires them to
// each other and to the scene's links. The item table holds every placed item; the economy the
// player's gold, elixir and diamonds; the builders place buildings that take time; the raid runs
// an attack on the enemy village; the modes switch between the home village and a raid; the
// selection answers the camera's taps and drags; the effects show particles, the grid, sounds and
// the camera's shake.
#include "platform/core/Component.h"
#include "village/Common.h"
#include "village/ItemTable.h"
#include "village/VillageBuilders.h"
#include "village/VillageEconomy.h"
#include "village/VillageEffects.h"
#include "village/VillageLinks.h"
#include "village/VillageModes.h"
#include "village/VillageRaid.h"
#include "village/VillageSelection.h"

namespace village {

class VillageCore final : public platform::Component {
public:
    // What the scene hands the core, set before its first frame.
    VillageLinks links;

    // Every placed item, by instance id.
    ItemTable& items() { return items_; }
    const ItemTable& items() const { return items_; }
    // The player's gold, elixir and diamonds.
    VillageEconomy& economy() { return economy_; }
    const VillageEconomy& economy() const { return economy_; }
    // The builders, and placing a building with one.
    VillageBuilders& builders() { return builders_; }
    const VillageBuilders& builders() const { return builders_; }
    // The raid on the enemy village: army, deployments, result.
    VillageRaid& raid() { return raid_; }
    const VillageRaid& raid() const { return raid_; }
    // Home and raid, the changes between them, and the home village's edits.
    VillageModes& modes() { return modes_; }
    const VillageModes& modes() const { return modes_; }
    // What the camera's taps and drags mean: the selection, the drag, a deployment.
    VillageSelection& selection() { return selection_; }
    const VillageSelection& selection() const { return selection_; }
    // Particles, the grid overlay, sounds and the camera's shake.
    VillageEffects& effects() { return effects_; }
    // Home village or raid.
    Common::GameMode gameMode() const { return mode_; }

protected:
    // Hands the item table to the ground, loads the resources and enters the home village.
    void Awake() override;
    void OnDestroy() override;

private:
    Common::GameMode mode_ = Common::GameMode::NORMAL;
    ItemTable items_{*this, links};
    VillageEconomy economy_{links.windows};
    VillageBuilders builders_{items_, links};
    VillageRaid raid_{items_, links, mode_};
    VillageSelection selection_{items_, raid_, mode_};
    VillageEffects effects_{*this, links};
    VillageModes modes_{*this, items_, builders_, raid_, economy_, links, mode_};
};

}  // namespace village
