// The village scene as built: the layers and colliders the camera's ray casts rely on, the camera,
// the saved village loaded, and the overlays' buttons driving the village core.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"
#include "village/BaseItemScript.h"
#include "village/CameraEvent.h"
#include "village/VillageCore.h"
#include "village_ui/TrainingWindowScript.h"
#include "village_ui/UIManager.h"

namespace {

using testing_support::HeadlessGame;

// The training window the village's window manager has open, or nullptr.
TrainTroopsWindowScript* trainingWindow(HeadlessGame& game) {
    return game.scene().findObjectOfType<UIManager>()->openWindow<TrainTroopsWindowScript>();
}

std::string label(HeadlessGame& game, const std::string& name) {
    return game.find(name)->getComponent<platform::ui::Text>()->text();
}

glm::vec2 screenSize() {
    return {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
}

TEST(VillageScene, TheCameraAndTheTwoLayersFindBuildingsAndGroundUnderTheirScreenPoints) {
    HeadlessGame game(shell::kVillage);
    game.runtime->runFor(1.0);  // the entering transition covers the screen, then loads the village
    const platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_TRUE(camera->gameObject().compareTag("MainCamera"));
    const int itemMask = platform::LayerMask::GetMask({"BaseItemCollider"});
    const int groundMask = platform::LayerMask::GetMask({"GroundCollider"});
    ASSERT_NE(itemMask, 0);
    ASSERT_NE(groundMask, 0);

    ::village::VillageCore& manager = *game.runtime->scene().findObjectOfType<::village::VillageCore>();
    EXPECT_EQ(manager.items().all().size(), 142u);  // the default village, 4 tower tops, a builder, 20 troops
    int checked = 0;
    for (BaseItemScript* item : manager.items().all()) {
        EXPECT_EQ(platform::LayerMask::LayerToName(item->gameObject().layer()), "BaseItemCollider");
        EXPECT_EQ(item->BoxCollider->enabled(), !item->isCharacter()) << item->kindName();
        if (item->kindName() != "TownCenter" && item->kindName() != "Barrack" && item->kindName() != "Cannon") continue;
        const glm::vec3 centre = item->GetCenterPosition() + glm::vec3(0.0f, 0.5f, 0.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(centre);
        const auto hit = platform::Physics::RaycastFromScreen(camera->setup(), {screen.x, screen.y}, screenSize(),
                                                              1000.0f, itemMask);
        ASSERT_TRUE(hit) << item->kindName();
        EXPECT_EQ(hit->gameObject()->getComponent<BaseItemScript>(), item);
        ++checked;
    }
    EXPECT_EQ(checked, 4);

    const glm::vec3 spot = camera->WorldToScreenPoint({22.5f, 0.0f, 22.5f});
    const auto ground =
        platform::Physics::RaycastFromScreen(camera->setup(), {spot.x, spot.y}, screenSize(), 1000.0f, groundMask);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.x, 22.5f, 1e-3f);
    EXPECT_NEAR(ground->point.z, 22.5f, 1e-3f);
}

TEST(VillageScene, TheButtonsRaidAndComeHome) {
    HeadlessGame game(shell::kVillage);
    game.runtime->runFor(1.0);
    ::village::VillageCore& manager = *game.runtime->scene().findObjectOfType<::village::VillageCore>();
    EXPECT_TRUE(game.active("AttackButton"));
    game.press("AttackButton");
    game.runtime->runFor(1.0);
    EXPECT_EQ(manager.gameMode(), Common::GameMode::ATTACK);
    EXPECT_TRUE(game.active("HomeButton"));
    EXPECT_FALSE(game.active("AttackButton"));
    game.press("ArcherButton");
    EXPECT_EQ(manager.raid().chosenUnit, ::village::RaidUnit::Archer);
    manager.selection().onTapGround(CameraEvent{{3, 0, 3}, nullptr});
    EXPECT_EQ(label(game, "ArcherCounter"), "9x");
    game.press("NextButton");
    game.runtime->runFor(1.0);
    EXPECT_EQ(label(game, "ArcherCounter"), "10x");
    game.press("HomeButton");
    game.runtime->runFor(1.0);
    EXPECT_EQ(manager.gameMode(), Common::GameMode::NORMAL);
    EXPECT_TRUE(game.active("AttackButton"));
    manager.economy().collect(::village::Resource::Gold, 75);
    game.runtime->runFrames(80);  // the stock counts up one a frame
    EXPECT_EQ(label(game, "GoldInfoText"), "275");
    game.press("MenuButton");
    game.runtime->step();
    EXPECT_EQ(game.runtime->activeSceneName(), shell::kMainMenu);
}

// A tap in a raid deploys through the camera's ground test: one on the shore beyond the 44 x 44
// grid lands on the nearest edge cell, one on the grid exactly where it was made.
TEST(VillageScene, ARaidTapOnTheShoreDeploysAtTheNearestEdge) {
    HeadlessGame game(shell::kVillage);
    game.runtime->runFor(1.0);
    ::village::VillageCore& manager = *game.runtime->scene().findObjectOfType<::village::VillageCore>();
    game.press("AttackButton");
    game.runtime->runFor(1.0);
    ASSERT_EQ(manager.gameMode(), Common::GameMode::ATTACK);
    const platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);

    struct Case {
        glm::vec3 tapped;
        glm::vec2 landed;  // x and z
    };
    const Case cases[] = {
        {{-3.0f, 0.0f, 22.0f}, {0.0f, 22.0f}},   // off the left edge
        {{46.0f, 0.0f, 25.0f}, {43.0f, 25.0f}},  // off the right edge
        {{12.0f, 0.0f, 46.0f}, {12.0f, 43.0f}},  // off the far edge
        {{21.5f, 0.0f, 9.25f}, {21.5f, 9.25f}},  // on the grid: where it was made
    };
    int expended = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tapped.x << ", " << c.tapped.z);
        const glm::vec3 screen = camera->WorldToScreenPoint(c.tapped);
        ASSERT_GT(screen.x, 0.0f);
        ASSERT_LT(screen.x, screenSize().x);
        ASSERT_GT(screen.y, 0.0f);
        ASSERT_LT(screen.y, screenSize().y);
        const std::vector<BaseItemScript*> before = manager.items().all();
        game.tapAt({screen.x, screen.y});
        std::vector<BaseItemScript*> added;
        for (BaseItemScript* item : manager.items().all()) {
            if (std::find(before.begin(), before.end(), item) == before.end()) added.push_back(item);
        }
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added.front()->kindName(), "SwordMan");
        EXPECT_NEAR(added.front()->GetPosition().x, c.landed.x, 0.1f);
        EXPECT_NEAR(added.front()->GetPosition().z, c.landed.y, 0.1f);
        EXPECT_EQ(manager.raid().sent(::village::RaidUnit::SwordMan), ++expended);
    }
}

// The Train button is among the options of a barrack only; its window follows the stocks and
// closes with every other window when the mode changes.
TEST(VillageScene, ABarracksTrainButtonOpensItsTrainingWindow) {
    HeadlessGame game(shell::kVillage);
    game.runtime->runFor(1.0);  // the entering transition covers the screen, then loads the village
    ::village::VillageCore& manager = *game.runtime->scene().findObjectOfType<::village::VillageCore>();
    auto first = [&manager](const std::string& kind) {
        for (BaseItemScript* item : manager.items().all()) {
            if (item->kindName() == kind) return item;
        }
        return static_cast<BaseItemScript*>(nullptr);
    };
    manager.selection().onItemTap(CameraEvent{{}, first("TownCenter")});
    game.runtime->runFor(0.5);  // the options pop in one after another
    EXPECT_FALSE(game.active("TrainButton"));
    BaseItemScript* barrack = first("Barrack");
    manager.selection().onItemTap(CameraEvent{{}, barrack});
    game.runtime->runFor(0.5);
    ASSERT_TRUE(game.active("TrainButton"));
    game.press("TrainButton");
    ASSERT_NE(trainingWindow(game), nullptr);
    EXPECT_EQ(trainingWindow(game)->selectedBarrack(), barrack);
    game.press("TrainArcherButton");
    EXPECT_EQ(barrack->Training->trainingQueue, std::vector<int>{::village::VillageRaid::kArcherId});
    EXPECT_EQ(label(game, "TrainingElixirInfo"), std::to_string(manager.economy().amount(::village::Resource::Elixir)));
    manager.economy().collect(::village::Resource::Diamond, 5);
    EXPECT_EQ(trainingWindow(game)->DiamondInfo->label->text(),
              std::to_string(manager.economy().amount(::village::Resource::Diamond)));
    game.press("AttackButton");
    game.runtime->step();
    EXPECT_EQ(trainingWindow(game), nullptr);
}

}  // namespace
