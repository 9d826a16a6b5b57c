#pragma once
// The village's windows as templates, one function a window, and the canvas that holds them. The
// controls carry the names the game and its scripts use ("ShopButton", "AttackButton",
// "HomeButton", "NextButton", "SwordManButton", "ArcherButton", "ReturnHomeButton",
// "InfoButton", "UpgradeButton", "TrainButton", "RemoveButton", the "SwordManCounter",
// "ArcherCounter" and "ResultText" labels, the shop's "BackButton" and its cards "CategoryARMY",
// "KindGOLD_MINE", ...). Laid out for 1920 x 1080: every control at least 96 units high, text at
// least 28.
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "village_ui/UIManager.h"

namespace scenes::village {

platform::PrefabRef makeGameOverlayWindow();
platform::PrefabRef makeAttackOverlayWindow();
platform::PrefabRef makeSceneEnteringWindow();
platform::PrefabRef makeBuildersBusyWindow();
platform::PrefabRef makeResultWindow();
platform::PrefabRef makeItemOptionsWindow();
platform::PrefabRef makeInfoWindow();
platform::PrefabRef makeShopWindow();

// The village canvas with its windows' container and a window manager holding every template.
UIManager& buildVillageUi(platform::Scene& scene);

}  // namespace scenes::village
