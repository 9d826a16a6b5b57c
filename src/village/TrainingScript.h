#pragma once
// A barrack's training: a queue of troops (catalogue ids, the one in training first). Each troop
// trains for its kind's buildTime of game time, then comes out at a front cell of the barrack and
// strolls around the nearest army camp; the next one starts at once. The training window fills
// the queue (after charging for it) and may remove entries; nothing is refunded.
//
// The trained army outlives a restart: every troop that comes out is added at once to a list in
// the settings store (kTrainedArmyKey), and the home village brings those troops back around its
// camps when it loads. Queues are not kept: a restart ends every training.
//
// The army camps house kTroopsPerCamp trained troops each: a barrack takes no troop into its
// queue while those trained and those waiting fill the camps, and the village brings back no
// more than its camps house.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class BaseItemScript;

namespace village {
class ItemTable;
}

class TrainingScript : public platform::Component {
public:
    // Settings-store key of the trained army: the troops' catalogue ids, comma-separated.
    static constexpr const char* kTrainedArmyKey = "villageTrainedArmy";
    // Trained troops one army camp houses.
    static constexpr int kTroopsPerCamp = 20;

    // Catalogue ids of the troops waiting, the one in training first.
    std::vector<int> trainingQueue;
    // When the troop in training started, in seconds of the real-time clock (the training
    // window's countdown reads it).
    double trainingStartTime = 0.0;
    // Catalogue id of the troop in training, -1 when none.
    int _currentTrainingTroop = -1;
    // Called whenever the queue changed on its own (a troop came out); the open training window
    // redraws through it.
    std::function<void()> OnQueueChanged;

    // Gives the training its barrack.
    virtual void SetData(BaseItemScript& item);
    // Appends a troop; an idle barrack starts training it at once. False, with nothing changed,
    // while the camps are full (see ArmyFull).
    bool AddToTrainingQueue(int troopId);
    // Removes the entry at `index` (0 is the troop in training, whose removal starts the next
    // entry afresh); an index outside the queue is ignored.
    void RemoveFromTrainingQueue(int index);
    // Makes a troop the one in training and starts its wait.
    void _Train(int troopId);

    // The barrack.
    BaseItemScript* baseItem() const { return _baseItem.get(); }

    // The troops the store says were trained, in training order, at most `limit` of them; entries
    // that are not walking kinds of the catalogue are left out. Linear in the stored text.
    static std::vector<int> StoredTrainedArmy(std::size_t limit = SIZE_MAX);
    // How many trained troops the village's camps house: kTroopsPerCamp for each camp.
    static int ArmyRoom(const village::ItemTable& items);
    // True when the troops trained and those in every barrack's queue fill the camps.
    static bool ArmyFull(const village::ItemTable& items);

private:
    platform::Routine TrainRoutine(platform::Ref<TrainingScript> self, float seconds);
    void FinishTraining();
    static void StoreTrainedTroop(int troopId);

    platform::Ref<BaseItemScript> _baseItem;
    platform::RoutineId _trainingRoutine = 0;
};
