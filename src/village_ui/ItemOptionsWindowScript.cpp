#include "village_ui/ItemOptionsWindowScript.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "village/BaseItemScript.h"
#include "village/SceneManagerCBT.h"
#include "village_ui/UIManager.h"

platform::Ref<ItemOptionsWindowScript> ItemOptionsWindowScript::instance;

// --- a button's pop -------------------------------------------------------------------------------

void OptionButtonMotion::Awake() { Apply(); }

void OptionButtonMotion::SetTrigger(const std::string& trigger) {
    triggers.push_back(trigger);
    if (trigger == "show") target_ = 1.0f;
    if (trigger == "hide") target_ = 0.0f;
}

void OptionButtonMotion::Update() {
    if (amount_ == target_) return;
    const float step = duration > 0.0f ? platform::Time::deltaTime() / duration : 1.0f;
    amount_ = target_ > amount_ ? std::min(target_, amount_ + step) : std::max(target_, amount_ - step);
    Apply();
}

void OptionButtonMotion::Apply() { transform().setLocalScale(glm::vec3(amount_, amount_, 1.0f)); }

// --- the window -----------------------------------------------------------------------------------

void ItemOptionsWindowScript::Awake() {
    if (!SceneManagerCBT::instance) return;
    instance = this;
    // Made from the item's selection: the selected item is known by the first frame's start.
    startCoroutine(ShowRoutine(), "ShowRoutine");
}

void ItemOptionsWindowScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ItemOptionsWindowScript::Trigger(const platform::Ref<platform::GameObject>& button, const std::string& trigger) {
    if (!button) return;
    if (auto* motion = button->getComponent<OptionButtonMotion>()) motion->SetTrigger(trigger);
}

void ItemOptionsWindowScript::ShowOptions() { startCoroutine(ShowRoutine(), "ShowRoutine"); }

platform::Routine ItemOptionsWindowScript::ShowRoutine() {
    const SceneManagerCBT* manager = SceneManagerCBT::instance.get();
    const BaseItemScript* item = manager ? manager->selectedItem.get() : nullptr;
    if (item != nullptr && item->kindName() == "Barrack") haveTrainButton = true;
    haveInfoButton = true;
    haveUpgradeButton = true;
    haveRemoveButton = true;
    if (InfoButton) InfoButton->setActive(true);
    if (UpgradeButton) UpgradeButton->setActive(haveUpgradeButton);
    if (TrainButton) TrainButton->setActive(haveTrainButton);
    if (RemoveButton) RemoveButton->setActive(haveRemoveButton);

    Trigger(RemoveButton, "show");
    co_await platform::WaitForSeconds(_waitTime);
    if (haveTrainButton) {
        Trigger(TrainButton, "show");
        co_await platform::WaitForSeconds(_waitTime);
    }
    Trigger(UpgradeButton, "show");
    co_await platform::WaitForSeconds(_waitTime);
    Trigger(InfoButton, "show");
    co_await platform::WaitForSeconds(_waitTime);
}

// The show routine, if still running, goes on; the window is gone after the last "hide" wait.
void ItemOptionsWindowScript::Close() {
    if (_closing || gameObject().destroyRequested()) return;
    _closing = true;
    startCoroutine(HideRoutine(), "HideRoutine");
}

platform::Routine ItemOptionsWindowScript::HideRoutine() {
    const std::pair<const platform::Ref<platform::GameObject>*, bool> order[] = {
        {&InfoButton, haveInfoButton},
        {&UpgradeButton, haveUpgradeButton},
        {&TrainButton, haveTrainButton},
        {&RemoveButton, haveRemoveButton},
    };
    for (const auto& [button, have] : order) {
        if (!have) continue;
        Trigger(*button, "hide");
        co_await platform::WaitForSeconds(_waitTime);
    }
    scene().destroy(gameObject());
}

void ItemOptionsWindowScript::OnClickInfoButton() {
    if (UIManager::instance) UIManager::instance->ShowInfoWindow();
}

void ItemOptionsWindowScript::OnClickTrainButton() {
    if (UIManager::instance) UIManager::instance->ShowTrainTroopsWindow();
}

// Drops the selected building from the save file and the village (the scene manager does both).
void ItemOptionsWindowScript::OnClickRemoveButton() {
    if (UIManager::instance) UIManager::instance->HideItemOptions();
    SceneManagerCBT* manager = SceneManagerCBT::instance.get();
    if (manager == nullptr) return;
    if (BaseItemScript* item = manager->selectedItem.get()) manager->DemolishItem(*item);
}
