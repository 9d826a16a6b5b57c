#pragma once
// The village's screen until its windows are drawn properly: plain groups of buttons and labels
// under one canvas, named as the game names them so the script driver reaches them. The home
// overlay ("GameOverlay": AttackButton, BackButton and the GoldInfo, ElixirInfo, DiamondInfo
// labels), the raid overlay ("AttackOverlay": HomeButton, NextButton, SwordManButton,
// ArcherButton and the SwordManCounter, ArcherCounter labels) and the result ("ResultWindow":
// ResultText, ReturnHomeButton), and the selected item's options ("ItemOptions": TrainButton for a
// barrack, which opens the training window). What it has no window for goes to the log.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "village/VillagePresentation.h"

class SceneManagerCBT;

namespace platform::ui {
class Text;
}

namespace scenes::village {

class VillageScreen final : public VillageWindows {
public:
    platform::Ref<platform::GameObject> gameOverlay;
    platform::Ref<platform::GameObject> attackOverlay;
    platform::Ref<platform::GameObject> resultWindow;
    platform::Ref<platform::GameObject> itemOptions;
    platform::Ref<platform::GameObject> trainButton;
    platform::Ref<platform::ui::Text> goldInfo, elixirInfo, diamondInfo;
    platform::Ref<platform::ui::Text> swordManCounter, archerCounter, resultText;

    void CloseAllWindows() override;
    // No transition yet: the village changes at once.
    void ShowSceneEnteringWindow(std::function<void()> onMiddle) override;
    void ShowGameOverlayWindow() override;
    void ShowAttackOverlayWindow() override;
    void CloseAttackOverlayWindow() override;
    void SetAttackCounter(const std::string& counterName, const std::string& text) override;
    void ShowResultWindow(bool victory, int swordMenSent, int archersSent) override;
    void ShowBuildersBusyWindow() override;
    void ShowItemOptions(BaseItemScript& item) override;
    void HideItemOptions() override;
    void RefreshResource(const std::string& resourceType, int total) override;
};

// Builds the canvas with the three groups, wires the buttons to the scene manager (looked up
// when pressed) and returns the screen component.
VillageScreen& buildVillageScreen(platform::Scene& scene);

}  // namespace scenes::village
