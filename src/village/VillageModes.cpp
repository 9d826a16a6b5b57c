/*
 * Switches between home and raid by handing a callback to the transition, which runs it later or,
 * without windows, at once. The callback does the real change: for home it sets the mode and
 * rebuilds the item table from the save file, for a raid it leaves both to the raid's setUp. Edits
 * go through the builders and the item table, and reach the save file only while the mode is
 * NORMAL.
 */
#include "village/VillageModes.h"

#include <string>

#include "platform/core/Random.h"
#include "village/BaseItemScript.h"
#include "village/DataBaseManager.h"
#include "village/TrainingScript.h"
#include "village/VillageNames.h"

namespace village {

using GameMode = Common::GameMode;

void VillageModes::init() {
    enterHome();
    economy_.resetToStart();
}

void VillageModes::enterHome() {
    // The transition may reach its middle after the village is gone, so the callback holds a
    // reference to the host and checks it before it touches any member.
    const platform::Ref<platform::Component> alive(&host_);
    enterThroughTransition([this, alive] {
        if (!alive) return;
        mode_ = GameMode::NORMAL;
        loadHome();
    });
    // The music starts after the call above, which stops all sounds and would silence it.
    if (links_.sounds) links_.sounds->PlayMusic(std::string(kHomeMusic));
}

void VillageModes::enterRaid() {
    const platform::Ref<platform::Component> alive(&host_);
    enterThroughTransition([this, alive] {
        if (!alive) return;
        if (links_.windows) links_.windows->ShowAttackOverlayWindow();
        // The overlay is opened first because setUp fills its counters. The mode is not set here:
        // setUp changes it to ATTACK once it has found the village.
        raid_.setUp({.army = raid_.army()});
    });
}

// The mode changes only in the middle of the transition; until then the old mode holds. Without
// a window manager there is no transition and the change is immediate.
void VillageModes::enterThroughTransition(const std::function<void()>& enter) {
    if (links_.sounds) links_.sounds->StopAllSounds();
    if (links_.windows) {
        links_.windows->CloseAllWindows();
        links_.windows->ShowSceneEnteringWindow(enter);
    } else {
        enter();
    }
}

void VillageModes::loadHome() {
    items_.clear();
    std::vector<ItemPlacement> placements;
    if (links_.database) {
        for (const ItemData& record : links_.database->GetScene().items) {
            placements.push_back(
                {.kindId = record.itemId, .instanceId = record.instanceId, .cellX = record.posX, .cellZ = record.posZ});
        }
    }
    items_.addVillage(placements);
    const std::vector<BaseItemScript*> camps = items_.armyCamps();
    if (!camps.empty()) {
        // Troops are spread over the camps at random, each starting on its camp's cell. The camps
        // are held as references, so one that goes away while troops are being added is skipped.
        // Without a camp no troops appear at all.
        const std::vector<platform::Ref<BaseItemScript>> campRefs(camps.begin(), camps.end());
        auto spawn = [this, &campRefs](int unitId, int count) {
            for (int i = 0; i < count; ++i) {
                BaseItemScript* camp = campRefs[platform::Random::Range(0, static_cast<int>(campRefs.size()))].get();
                if (!camp) continue;
                BaseItemScript* unit =
                    items_.add({.kindId = unitId, .cellX = camp->GetPositionX(), .cellZ = camp->GetPositionZ()});
                if (unit) unit->WalkRandom(camp);
            }
        };
        spawn(VillageRaid::kSwordManId, raid_.army().swordMen);
        spawn(VillageRaid::kArcherId, raid_.army().archers);
        // The troops trained in the barracks come back too, as many as the camps house.
        for (int troopId :
             TrainingScript::StoredTrainedArmy(static_cast<std::size_t>(TrainingScript::ArmyRoom(items_))))
            spawn(troopId, 1);
    }
    // The cells and the walls are updated once, after everything is placed, rather than for each
    // item.
    if (links_.ground) links_.ground->UpdateAllNodes();
    items_.updateWalls();
    if (links_.windows) links_.windows->ShowGameOverlayWindow();
}

BaseItemScript* VillageModes::placeNewItem(int kindId) {
    BaseItemScript* item = builders_.buildAnywhere(kindId, true);
    // The item is null when no builder is free or the kind fits nowhere, and then nothing is
    // recorded.
    if (item && mode_ == GameMode::NORMAL && links_.database && item->itemData) {
        links_.database->UpdateItemData({.instanceId = item->instanceId,
                                         .itemId = item->itemData->id,
                                         .posX = item->GetPositionX(),
                                         .posZ = item->GetPositionZ()});
    }
    return item;
}

void VillageModes::demolish(BaseItemScript& item) {
    // The record goes first, while the item still stands, since its id and ownership are read from
    // it.
    if (mode_ == GameMode::NORMAL && item.ownedItem && links_.database) links_.database->RemoveItem(item.instanceId);
    items_.remove(item);
}

}  // namespace village
