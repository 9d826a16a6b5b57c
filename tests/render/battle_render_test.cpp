// The battle drawn for real in an offscreen window at the phone's 2400 x 1080: a fighter the
// player deploys shows its health bar, whole and green, floating above its figure, where nothing
// green was before it came.
#include <gtest/gtest.h>

#include "battle/AIPlayGame.h"
#include "battle/CardManager.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/Image.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneView.h"
#include "progression/ProfileDefaults.h"
#include "scenes/battle/FighterFigures.h"
#include "support/HeadlessGame.h"
#include "support/OffscreenDisplay.h"

using namespace platform;

namespace {

// How many pixels near `centre` (a box of half-size `reach`) have the full bar's green.
int barGreenPixels(const gfx::Image& img, glm::vec2 centre, glm::vec2 reach) {
    int n = 0;
    for (int y = static_cast<int>(centre.y - reach.y); y <= static_cast<int>(centre.y + reach.y); ++y) {
        for (int x = static_cast<int>(centre.x - reach.x); x <= static_cast<int>(centre.x + reach.x); ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            const glm::vec4 c = img.at(x, y);
            n += std::abs(c.r - 0.22f) < 0.05f && std::abs(c.g - 0.85f) < 0.05f && std::abs(c.b - 0.25f) < 0.05f;
        }
    }
    return n;
}

TEST(BattleOnScreen, ADeployedFighterShowsItsHealthBarAboveIt) {
    testing_support::HeadlessGame game("");
    progression::ProfileDefaults::RunFirstRunPass();
    auto display = testing_support::openOffscreenDisplay(2400, 1080);
    if (!display) GTEST_SKIP() << "no OpenGL ES context can be made on this machine";
    SceneView view(*game.runtime, *display);
    ASSERT_TRUE(view.init());
    game.runtime->loadSceneNow("Battle Arena2");
    game.runtime->runFrames(3);

    GameObject* spawn = game.find("spawnPoint");
    ASSERT_TRUE(spawn);
    const Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    auto barPoint = [&](const glm::vec3& feet) {
        const glm::vec3 p =
            camera->WorldToScreenPoint(feet + glm::vec3(0.0f, scenes::battle::kFighterFigureHeight + 0.7f, 0.0f));
        return glm::vec2(p.x, p.y);
    };
    const glm::vec2 reach{80.0f, 30.0f};
    gfx::Image before = display->capture();
    EXPECT_EQ(barGreenPixels(before, barPoint(spawn->transform().position()), reach), 0);

    game.press("Card4");  // deck 1's angry_warrior, 3 units: the dial's start
    ASSERT_EQ(battle::CardManager::characters.size(), 2u);
    GameObject* fighter = battle::CardManager::characters.back().get();
    ASSERT_TRUE(fighter);
    game.runtime->runFrames(10);
    gfx::Image after = display->capture();
    const glm::vec2 at = barPoint(fighter->transform().position());
    // A bar 120 x 18 pixels at this height of screen: most of it is there.
    EXPECT_GT(barGreenPixels(after, at, reach), 120 * 18 / 2) << "at " << at.x << ", " << at.y;
    // The bar floats above the figure: the figure's feet are well below it.
    EXPECT_GT(at.y - camera->WorldToScreenPoint(fighter->transform().position()).y, 90.0f);

    battle::AIPlayGame::instance.reset();
    Physics::ResetSettings();
}

}  // namespace
