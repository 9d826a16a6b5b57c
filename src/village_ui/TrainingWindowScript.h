#pragma once
// The training window of a barrack ("TrainTroopsWindow"): the player's three stocks (the labels
// "TrainingGoldInfo", "TrainingElixirInfo", "TrainingDiamondInfo"), a button per troop kind
// ("TrainSwordManButton", "TrainArcherButton") that charges 10 elixir and queues one troop, and the
// barrack's queue as a row of cards under "TrainingTroopsContainer". Consecutive equal troops share
// one card with a count; the first card counts down the time left for the troop in training. The
// queue and its clock belong to the barrack's TrainingScript; the window only shows and edits them.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ValuePanel.h"
#include "village_ui/WindowScript.h"

class BaseItemScript;

// One card of the queue: a troop's picture, how many in a row, and for the first card the time
// left ("1m 15s").
class TrainingQueueTroopItemCtrl : public platform::Component {
public:
    // --- parts of the card template ------------------------------------------------------------
    std::string ArcherThumb = "ArcherThumb";  // pictures of the two troop kinds
    std::string SwordManThumb = "SwordManThumb";
    platform::Ref<platform::GameObject> ProgressPanel;  // the countdown, first card only
    platform::Ref<platform::ui::Text> CountText;        // "2x"
    platform::Ref<platform::ui::Text> TimeText;         // "0m 12s"
    platform::Ref<platform::ui::Image> TroopImage;

    // Stores the troop kind, picks its picture and hides the countdown.
    void SetId(int troopId);
    // Stores the count and writes it followed by "x".
    void SetCount(int count);
    void IncrementCount() { SetCount(_count + 1); }
    // The queue index of the last entry the card stands for.
    void SetIndex(int index) { _troopIndex = index; }
    // Shows the countdown of a training begun at startTime (real-time clock) and refreshes it once
    // now and then every second.
    void StartProgress(double startTime);
    // The card's remove button.
    void OnClickRemoveButton() { RemoveFromQueue(); }
    // Asks the open training window to remove the entry at the card's index.
    void RemoveFromQueue();

    int troopId() const { return _troopId; }
    int troopIndex() const { return _troopIndex; }
    int count() const { return _count; }

private:
    platform::Routine ProgressRoutine(platform::Ref<TrainingQueueTroopItemCtrl> self);
    // Writes the time left; false once the countdown has reached its end.
    bool ShowTimeLeft();

    int _troopId = -1;
    int _troopIndex = 0;
    int _count = 0;
    double _startTime = 0.0;
    double _finishTime = 0.0;
};

class TrainTroopsWindowScript : public WindowScript {
public:
    // What one troop costs, in elixir.
    static constexpr int kTroopCost = 10;

    // --- parts of the window template ----------------------------------------------------------
    platform::PrefabRef TrainingQueueTroopItem;  // a queue card
    platform::Ref<platform::ui::ValuePanel> GoldInfo, ElixirInfo, DiamondInfo;
    platform::Ref<platform::GameObject> TrainingTroopsContainer;
    platform::Ref<platform::GameObject> EmptyQueueHint;  // shown while nothing is queued
    // A troop button's price and the parts that show it cannot be met: the price turns red and a
    // tag saying so takes the caption's place.
    struct TroopPrice {
        platform::Ref<platform::ui::Text> price;
        platform::Ref<platform::GameObject> caption, shortTag;
    };
    std::vector<TroopPrice> TroopPrices;

    // Takes the village core's selected item as its barrack, draws the queue, fills the stocks.
    void Init();
    // Destroys every card and draws the queue afresh.
    void RenderTrainingQueue();
    // Sets the three stock panels at once (no counting) and shows which troops the elixir pays for.
    void UpdateResourcePanel();
    // Shows the troop prices as met or not by this much elixir.
    void ShowPrices(int elixir);
    // Charges 10 elixir and queues one troop; without enough elixir nothing happens.
    void AddToTrainingQueue(int troopId);
    // Removes the queue entry at `index` (nothing is refunded) and redraws.
    void RemoveFromTrainingQueue(int index);
    void ClearTrainingQueueTroopItems();
    TrainingQueueTroopItemCtrl* _CreateTrainingQueueTroopItem();

    // The barrack shown, and the cards drawn now in their order.
    BaseItemScript* selectedBarrack() const;
    std::vector<TrainingQueueTroopItemCtrl*> cards() const;

protected:
    void OnDestroy() override;

private:
    platform::Ref<BaseItemScript> _selectedBarrack;
    std::vector<platform::Ref<TrainingQueueTroopItemCtrl>> _cards;
};

namespace village_ui {

// The queue card template "TrainingQueueTroopItem".
platform::PrefabRef MakeTrainingQueueTroopItemTemplate();
// The training window's template "TrainTroopsWindow", which the window manager shows for the
// selected barrack.
platform::PrefabRef MakeTrainTroopsWindowTemplate();
// Opens the training window for the selected barrack under a canvas (closing one already open)
// and returns it.
TrainTroopsWindowScript& OpenTrainingWindow(platform::GameObject& canvas);

}  // namespace village_ui
