/*
 * Puts the village's windows on screen and takes them off again. Every Show method goes through
 * ShowWindow, which copies a prefab into the windows container, links the window's script back to
 * this manager and lists it. Updates such as raid counters and changed stocks look up the open
 * window by type and do nothing when there is none. Closing destroys the window's object but
 * leaves its list entry behind, so code that walks the list must test each one.
 */
#include "village_ui/UIManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "village/VillageCore.h"
#include "village_ui/ItemOptionsWindowScript.h"
#include "village_ui/OverlayWindows.h"
#include "village_ui/TrainingWindowScript.h"

void WindowScript::Close() { scene().destroy(gameObject()); }

void UIManager::Awake() {
    _windowInstances.clear();
    if (Design) Design->setActive(false);
}

// Each call makes a new copy, even if the same window is already open. The result is null when the
// prefab is unset, the copy fails or its root has no WindowScript; in that last case the object
// still shows but is not listed, so CloseAllWindows does not reach it.
WindowScript* UIManager::ShowWindow(const platform::PrefabRef& window) {
    if (!window) return nullptr;
    platform::GameObject* object =
        scene().instantiate(window, WindowsContainer ? &WindowsContainer->transform() : nullptr);
    if (object == nullptr) return nullptr;
    object->setActive(true);
    if (auto* rect = object->getComponent<platform::ui::RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
    WindowScript* script = object->getComponent<WindowScript>();
    if (script != nullptr) {
        // Set once the copy exists, so code that runs while the window is being built cannot use
        // the manager yet.
        script->windowManager = this;
        _windowInstances.emplace_back(script);
    }
    return script;
}

void UIManager::ShowShopWidow() {
    ShowWindow(ShopWindow);
    if (village::VillageCore* core = core_.of(*this)) core->effects().playSound("Tap2");
}

void UIManager::ShowTrainTroopsWindow() {
    if (!TrainTroopsWindow) {
        platform::log("No training window to show");
        return;
    }
    ShowWindow(TrainTroopsWindow);
}

void UIManager::ShowInfoWindow() { ShowWindow(InfoWindow); }

// Windows closed by their own buttons are still listed and are skipped here.
void UIManager::CloseAllWindows() {
    std::vector<platform::Ref<WindowScript>> open;
    // The list is emptied before the first Close, so a change to it during closing cannot disturb
    // the loop.
    open.swap(_windowInstances);
    for (const platform::Ref<WindowScript>& window : open) {
        if (window && !window->gameObject().destroyRequested()) window->Close();
    }
}

void UIManager::ShowSceneEnteringWindow(std::function<void()> onMiddle) {
    auto* window = dynamic_cast<SceneEnteringWindowScript*>(ShowWindow(SceneEnteringWindow));
    if (window == nullptr) {
        // Without the transition the village changes at once.
        if (onMiddle) onMiddle();
        return;
    }
    // The callback is added after the window is shown, so the transition must not reach its middle
    // inside ShowWindow.
    if (onMiddle) window->OnIntermediate.push_back(std::move(onMiddle));
}

void UIManager::ShowGameOverlayWindow() { ShowWindow(GameOverlayWindow); }

void UIManager::ShowAttackOverlayWindow() { ShowWindow(AttackOverlayWindow); }

void UIManager::CloseAttackOverlayWindow() {
    if (auto* overlay = openWindow<AttackOverlayWindowScript>()) overlay->Close();
}

void UIManager::SetAttackCounter(const std::string& counterName, const std::string& text) {
    AttackOverlayWindowScript* overlay = openWindow<AttackOverlayWindowScript>();
    if (overlay == nullptr) return;
    // Any name other than "ArcherCounter" goes to the sword men's counter.
    const platform::Ref<platform::ui::Text>& label =
        counterName == "ArcherCounter" ? overlay->ArcherCounter : overlay->SwordManCounter;
    if (label) label->setText(text);
}

void UIManager::ShowResultWindow(bool victory, int swordMenSent, int archersSent) {
    auto* result = dynamic_cast<ResultWindowScript*>(ShowWindow(ResultWindow));
    platform::log("Raid result: " + std::string(victory ? "victory" : "defeat") + " with " +
                  std::to_string(swordMenSent) + " sword men and " + std::to_string(archersSent) + " archers");
    // The raid is logged above even when no result window could be shown.
    if (result != nullptr) result->SetData(victory, swordMenSent, archersSent);
}

void UIManager::ShowBuildersBusyWindow() { ShowWindow(BuildersBusyWindow); }

// The item has just become the selection; the window reads it from the village core.
void UIManager::ShowItemOptions(BaseItemScript&) { ShowWindow(ItemOptionsWindow); }

void UIManager::HideItemOptions() {
    if (auto* options = openWindow<ItemOptionsWindowScript>()) options->Close();
}

// The overlay gets the total passed in, but the training window reads all its stocks from the
// economy, which must already hold the new amount when this is called.
void UIManager::RefreshResource(village::Resource resource, int total) {
    if (auto* overlay = openWindow<GameOverlayWindowScript>()) overlay->CollectResource(resource, total);
    if (auto* training = openWindow<TrainTroopsWindowScript>()) training->UpdateResourcePanel();
}
