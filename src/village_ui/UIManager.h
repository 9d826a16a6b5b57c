#pragma once
// The village's window manager: it makes every window from its template under one container,
// keeps the windows made since the last close-all in creation order and closes them all when the
// village changes between home and raid. The village core reaches it through VillageWindows.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "village/CoreLink.h"
#include "village/VillagePresentation.h"
#include "village_ui/WindowScript.h"

class UIManager final : public VillageWindows {
public:
    // --- set in the scene ----------------------------------------------------------------------
    platform::Ref<platform::GameObject> Design;  // layout reference, hidden when the manager starts
    platform::PrefabRef GameOverlayWindow;
    platform::PrefabRef AttackOverlayWindow;
    platform::PrefabRef ShopWindow;
    platform::PrefabRef SceneEnteringWindow;
    platform::PrefabRef BuildersBusyWindow;
    platform::PrefabRef ResultWindow;
    platform::PrefabRef TrainTroopsWindow;  // the barrack's training window
    platform::PrefabRef ItemOptionsWindow;
    platform::PrefabRef InfoWindow;
    platform::Ref<platform::GameObject> WindowsContainer;  // parent of every window

    // Makes an active copy of a window template under the container at (0, 0) and lists it; the
    // copy's window component, or nullptr when the template is missing or has none.
    WindowScript* ShowWindow(const platform::PrefabRef& window);
    // The shop, with a tap sound.
    void ShowShopWidow();
    // The barrack's training window (made from TrainTroopsWindow; logged when there is none).
    void ShowTrainTroopsWindow();
    // The selected item's information.
    void ShowInfoWindow();
    // The windows listed now, missing ones included (for tests and the script driver).
    const std::vector<platform::Ref<WindowScript>>& windowInstances() const { return _windowInstances; }
    // The listed window of this kind made last that still stands (a closed one stands to the end
    // of the frame), or nullptr.
    template <class Window>
    Window* openWindow() const {
        for (auto it = _windowInstances.rbegin(); it != _windowInstances.rend(); ++it) {
            if (auto* window = dynamic_cast<Window*>(it->get())) return window;
        }
        return nullptr;
    }

    // --- VillageWindows --------------------------------------------------------------------------
    void CloseAllWindows() override;
    void ShowSceneEnteringWindow(std::function<void()> onMiddle) override;
    void ShowGameOverlayWindow() override;
    void ShowAttackOverlayWindow() override;
    void CloseAttackOverlayWindow() override;
    void SetAttackCounter(const std::string& counterName, const std::string& text) override;
    void ShowResultWindow(bool victory, int swordMenSent, int archersSent) override;
    void ShowBuildersBusyWindow() override;
    void ShowItemOptions(BaseItemScript& item) override;
    void HideItemOptions() override;
    void RefreshResource(village::Resource resource, int total) override;

protected:
    void Awake() override;

private:
    std::vector<platform::Ref<WindowScript>> _windowInstances;
    village::CoreLink core_;
};
