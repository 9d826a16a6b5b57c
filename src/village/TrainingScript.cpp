/*
 * Works through a queue of troop ids one at a time. Adding to an idle barrack calls _Train, which
 * starts a timed routine; when it ends, FinishTraining puts the troop in the village, drops the
 * front entry and calls _Train for the next. These methods keep _currentTrainingTroop equal to the
 * front of the queue, or -1 when idle. SetData has to come first, since a barrack without its item
 * refuses troops. The stored army is one text shared by all barracks.
 */
#include "village/TrainingScript.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/store/PlayerPrefs.h"
#include "village/BaseItemScript.h"
#include "village/Items.h"
#include "village/RealTime.h"
#include "village/VillageCore.h"

void TrainingScript::SetData(BaseItemScript& item) { _baseItem = &item; }

bool TrainingScript::AddToTrainingQueue(int troopId) {
    // Without a village there are no camps to house a troop.
    const village::VillageCore* core = _baseItem ? _baseItem->villageCore.get() : nullptr;
    if (core == nullptr || ArmyFull(core->items())) {
        platform::log("The army camps are full: no troop is trained");
        return false;
    }
    trainingQueue.push_back(troopId);
    // An idle barrack has an empty queue, so the front is the troop just added. A busy one reaches
    // it later through FinishTraining.
    if (_currentTrainingTroop == -1) _Train(trainingQueue.front());
    return true;
}

void TrainingScript::RemoveFromTrainingQueue(int index) {
    if (index < 0 || index >= static_cast<int>(trainingQueue.size())) return;
    trainingQueue.erase(trainingQueue.begin() + index);
    // Entries behind the front are only waiting, so erasing them leaves the running training
    // alone.
    if (index != 0) return;
    // The old wait must be stopped, or it would later finish the next troop early. The next entry
    // starts with its full time. OnQueueChanged is not called here.
    stopCoroutine(_trainingRoutine);
    _trainingRoutine = 0;
    _currentTrainingTroop = -1;
    if (!trainingQueue.empty()) _Train(trainingQueue.front());
}

void TrainingScript::_Train(int troopId) {
    _currentTrainingTroop = troopId;
    const ItemsCollection::ItemData* kind = Items::GetItem(troopId);
    // A kind missing from the catalogue gets a wait of 0 seconds but still goes through the
    // routine.
    const float seconds = kind ? kind->configuration.buildTime : 0.0f;
    trainingStartTime = village::RealTimeNow();
    _trainingRoutine = startCoroutine(TrainRoutine(this, seconds));
}

platform::Routine TrainingScript::TrainRoutine(platform::Ref<TrainingScript> self, float seconds) {
    co_await platform::WaitForSeconds(seconds);
    // The barrack may have been removed during the wait, so the Ref is tested before use.
    if (self) self->FinishTraining();
}

// The troop comes out at a front cell of the barrack and strolls around the camp nearest to it.
// A barrack with no front cell on the ground lets it out where the barrack stands, and there it
// stays.
void TrainingScript::FinishTraining() {
    const int troopId = _currentTrainingTroop;
    village::VillageCore* manager = _baseItem ? _baseItem->villageCore.get() : nullptr;
    if (manager) {
        const auto cell = _baseItem->GetRandomFrontCellPosition();
        // Without a front cell the barrack's own position is used. The casts below cut off
        // fractions, so 12.7 becomes cell 12.
        const glm::vec3 at = cell.value_or(_baseItem->GetPosition());
        BaseItemScript* troop =
            manager->items().add({.kindId = troopId, .cellX = static_cast<int>(at.x), .cellZ = static_cast<int>(at.z)});
        if (troop) {
            // A troop that no longer fits (a camp removed while it trained) strolls for this
            // visit only.
            const auto room = static_cast<std::size_t>(ArmyRoom(manager->items()));
            // ArmyFull would be wrong here, because this troop is still in the queue and would be
            // counted. With one camp, 15 stored and 5 queued, ArmyFull says full (20 of 20), yet
            // 15 < 20 means this troop is kept.
            if (StoredTrainedArmy(room).size() < room)
                StoreTrainedTroop(troopId);
            else
                platform::log("The army camps are full: the troop that came out is not kept");
            BaseItemScript* camp = cell ? manager->items().nearestArmyCamp(troop->GetPosition()) : nullptr;
            if (camp) troop->WalkRandom(camp);
        }
    }
    _currentTrainingTroop = -1;
    _trainingRoutine = 0;
    // The front entry goes even when no troop could be added, so the queue moves on. The callback
    // runs last, so it sees the next training already started.
    if (!trainingQueue.empty()) trainingQueue.erase(trainingQueue.begin());
    if (!trainingQueue.empty()) _Train(trainingQueue.front());
    if (OnQueueChanged) OnQueueChanged();
}

// One trained troop, one write: the list grows by its id.
void TrainingScript::StoreTrainedTroop(int troopId) {
    std::string army = platform::PlayerPrefs::GetString(kTrainedArmyKey);
    // The comma is written only after existing text: "12" and 7 give "12,7", while an empty store
    // gives "7".
    if (!army.empty()) army += ',';
    army += std::to_string(troopId);
    platform::PlayerPrefs::SetString(kTrainedArmyKey, army);
}

std::vector<int> TrainingScript::StoredTrainedArmy(std::size_t limit) {
    const std::string army = platform::PlayerPrefs::GetString(kTrainedArmyKey);
    std::vector<int> troops;
    const char* at = army.data();
    const char* end = army.data() + army.size();
    // The limit counts accepted troops only, so skipped entries use up no room.
    while (at < end && troops.size() < limit) {
        int id = 0;
        const auto [next, error] = std::from_chars(at, end, id);
        if (error == std::errc()) {
            const ItemsCollection::ItemData* kind = Items::GetItem(id);
            if (kind && kind->configuration.isCharacter) troops.push_back(id);
        }
        // Skipping to the next comma moves past unreadable entries as well. In "5,x,7" the x fails
        // without advancing, the inner loop passes it, and 7 is read next. Each round passes a
        // comma or reaches the end, so the loop finishes.
        at = next;
        while (at < end && *at != ',') ++at;
        if (at < end) ++at;
    }
    return troops;
}

int TrainingScript::ArmyRoom(const village::ItemTable& items) {
    return static_cast<int>(items.armyCamps().size()) * kTroopsPerCamp;
}

bool TrainingScript::ArmyFull(const village::ItemTable& items) {
    const std::size_t room = static_cast<std::size_t>(ArmyRoom(items));
    // Reading stops at the room, since more stored troops could not change the answer. With no
    // camps the room is 0 and 0 >= 0 counts as full.
    std::size_t army = StoredTrainedArmy(room).size();
    for (const BaseItemScript* item : items.all()) {
        if (item->Training) army += item->Training->trainingQueue.size();
    }
    return army >= room;
}
