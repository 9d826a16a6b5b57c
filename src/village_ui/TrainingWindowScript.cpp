#include "village_ui/TrainingWindowScript.h"

#include <fmt/format.h>

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "village/BaseItemScript.h"
#include "village/Items.h"
#include "village/RealTime.h"
#include "village/VillageCore.h"
#include "village_ui/WindowStyle.h"

using namespace platform;
using namespace platform::ui;

namespace {

TrainingScript* trainingOf(BaseItemScript* barrack) { return barrack ? barrack->Training.get() : nullptr; }

}  // namespace

// --- the card --------------------------------------------------------------------------------------

void TrainingQueueTroopItemCtrl::SetId(int troopId) {
    _troopId = troopId;
    if (const ItemsCollection::ItemData* kind = Items::GetItem(troopId); kind && TroopImage) {
        if (kind->name == "SwordMan") TroopImage->sprite = SwordManThumb;
        if (kind->name == "Archer") TroopImage->sprite = ArcherThumb;
    }
    if (ProgressPanel) ProgressPanel->setActive(false);
}

void TrainingQueueTroopItemCtrl::SetCount(int count) {
    _count = count;
    if (CountText) CountText->setText(std::to_string(count) + "x");
}

void TrainingQueueTroopItemCtrl::StartProgress(double startTime) {
    const ItemsCollection::ItemData* kind = Items::GetItem(_troopId);
    _startTime = startTime;
    _finishTime = startTime + (kind ? kind->configuration.buildTime : 0.0f);
    if (ProgressPanel) ProgressPanel->setActive(true);
    startCoroutine(ProgressRoutine(this));
}

platform::Routine TrainingQueueTroopItemCtrl::ProgressRoutine(platform::Ref<TrainingQueueTroopItemCtrl> self) {
    while (self && self->ShowTimeLeft()) co_await platform::WaitForSeconds(1.0f);
}

// The countdown reads the same real-time clock the barrack stamped its training with, so a window
// opened halfway through shows the true time left. Its end removes nothing: the barrack, waiting
// on the game clock, takes the trained troop off the queue itself and redraws the window. When
// the real-time clock runs ahead of it (the game held while real time moves on) the card rests
// at "0m 0s" until then, and the troop in training stays in the queue.
bool TrainingQueueTroopItemCtrl::ShowTimeLeft() {
    const double left = _finishTime - village::RealTimeNow();
    // (a refresh that lands on a whole second, to within a microsecond of summed frame times,
    // shows that second)
    const int whole = left > 0.0 ? static_cast<int>(left + 1e-6) : 0;
    if (TimeText) TimeText->setText(fmt::format("{}m {}s", whole / 60, whole % 60));
    return left > 0.0;
}

void TrainingQueueTroopItemCtrl::RemoveFromQueue() {
    if (auto* window = gameObject().getComponentInParent<TrainTroopsWindowScript>())
        window->RemoveFromTrainingQueue(_troopIndex);
}

// --- the window ------------------------------------------------------------------------------------

void TrainTroopsWindowScript::OnDestroy() {
    if (TrainingScript* training = trainingOf(_selectedBarrack.get())) training->OnQueueChanged = nullptr;
}

void TrainTroopsWindowScript::Init() {
    village::VillageCore* manager = villageCore();
    if (!manager) return;
    _selectedBarrack = manager->selection().selected();
    if (TrainingScript* training = trainingOf(_selectedBarrack.get())) {
        const Ref<TrainTroopsWindowScript> self(this);
        training->OnQueueChanged = [self] {
            if (self) self->RenderTrainingQueue();
        };
    }
    RenderTrainingQueue();
    UpdateResourcePanel();
}

// Consecutive equal troops share a card; a card's index is that of the last entry of its run, and
// only the first card counts down.
void TrainTroopsWindowScript::RenderTrainingQueue() {
    ClearTrainingQueueTroopItems();
    const TrainingScript* training = trainingOf(_selectedBarrack.get());
    if (EmptyQueueHint) EmptyQueueHint->setActive(!training || training->trainingQueue.empty());
    if (!training) return;
    TrainingQueueTroopItemCtrl* card = nullptr;
    int previousId = -1;
    for (int index = 0; index < static_cast<int>(training->trainingQueue.size()); ++index) {
        const int id = training->trainingQueue[index];
        if (card && id == previousId) {
            card->IncrementCount();
        } else {
            card = _CreateTrainingQueueTroopItem();
            if (!card) return;
            card->SetId(id);
            card->SetCount(1);
        }
        card->SetIndex(index);
        if (index == 0) card->StartProgress(training->trainingStartTime);
        previousId = id;
    }
}

void TrainTroopsWindowScript::UpdateResourcePanel() {
    const village::VillageCore* manager = villageCore();
    if (!manager) return;
    auto set = [](const Ref<ValuePanel>& panel, int value) {
        if (!panel) return;
        panel->SetMaxEnabled(false);
        panel->SetValue(static_cast<float>(value));
        panel->Refresh();
    };
    set(GoldInfo, manager->economy().amount(village::Resource::Gold));
    set(ElixirInfo, manager->economy().amount(village::Resource::Elixir));
    set(DiamondInfo, manager->economy().amount(village::Resource::Diamond));
    ShowPrices(manager->economy().amount(village::Resource::Elixir));
}

void TrainTroopsWindowScript::ShowPrices(int elixir) {
    const bool met = elixir >= kTroopCost;
    for (const TroopPrice& p : TroopPrices) {
        if (p.price) p.price->color = met ? village_ui::look::parchment() : village_ui::look::warning();
        if (p.caption) p.caption->setActive(met);
        if (p.shortTag) p.shortTag->setActive(!met);
    }
}

void TrainTroopsWindowScript::AddToTrainingQueue(int troopId) {
    village::VillageCore* manager = villageCore();
    TrainingScript* training = trainingOf(_selectedBarrack.get());
    if (!manager || !training) return;
    // Full camps take no troop, so nothing is paid for one.
    if (TrainingScript::ArmyFull(manager->items()) ||
        !manager->economy().consume(village::Resource::Elixir, kTroopCost))
        return;
    training->AddToTrainingQueue(troopId);
    RenderTrainingQueue();
}

void TrainTroopsWindowScript::RemoveFromTrainingQueue(int index) {
    if (TrainingScript* training = trainingOf(_selectedBarrack.get())) training->RemoveFromTrainingQueue(index);
    RenderTrainingQueue();
}

// A card leaves the row at once (its countdown stops with it) and is gone by the frame's end.
void TrainTroopsWindowScript::ClearTrainingQueueTroopItems() {
    for (const auto& card : _cards) {
        if (!card) continue;
        card->gameObject().setActive(false);
        scene().destroy(card->gameObject());
    }
    _cards.clear();
}

TrainingQueueTroopItemCtrl* TrainTroopsWindowScript::_CreateTrainingQueueTroopItem() {
    if (!TrainingQueueTroopItem || !TrainingTroopsContainer) return nullptr;
    GameObject* copy = scene().instantiate(TrainingQueueTroopItem, &TrainingTroopsContainer->transform());
    if (!copy) return nullptr;
    copy->setActive(true);
    auto* card = copy->getComponent<TrainingQueueTroopItemCtrl>();
    if (card) _cards.emplace_back(card);
    return card;
}

BaseItemScript* TrainTroopsWindowScript::selectedBarrack() const { return _selectedBarrack.get(); }

std::vector<TrainingQueueTroopItemCtrl*> TrainTroopsWindowScript::cards() const {
    std::vector<TrainingQueueTroopItemCtrl*> live;
    for (const auto& card : _cards) {
        if (card) live.push_back(card.get());
    }
    return live;
}
