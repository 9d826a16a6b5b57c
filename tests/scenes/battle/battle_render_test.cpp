// The battle drawn for real in an offscreen window at the phone's 2400 x 1080: a fighter the
// player deploys shows its health bar, whole and green, floating above its figure, where nothing
// green was before it came.
#include <gtest/gtest.h>

#include <memory>

#include "battle/AIPlayGame.h"
#include "battle/CardManager.h"
#include "battle/KingManager.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/Image.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneView.h"
#include "progression/ProfileDefaults.h"
#include "scenes/battle/FighterFigures.h"
#include "scenes/battle/HealthBars.h"
#include "scenes/battle/SideMarks.h"
#include "support/HeadlessGame.h"
#include "support/OffscreenDisplay.h"

using namespace platform;

namespace {

// How many pixels in a box of half-size `reach` around `centre` have a colour (within `tolerance`).
int pixelsOf(const gfx::Image& img, glm::vec2 centre, glm::vec2 reach, const glm::vec4& colour,
             float tolerance = 0.03f) {
    int n = 0;
    for (int y = static_cast<int>(centre.y - reach.y); y <= static_cast<int>(centre.y + reach.y); ++y) {
        for (int x = static_cast<int>(centre.x - reach.x); x <= static_cast<int>(centre.x + reach.x); ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            const glm::vec4 c = img.at(x, y);
            n += std::abs(c.r - colour.r) < tolerance && std::abs(c.g - colour.g) < tolerance &&
                 std::abs(c.b - colour.b) < tolerance;
        }
    }
    return n;
}

// How many pixels near `centre` have the full bar's green.
int barGreenPixels(const gfx::Image& img, glm::vec2 centre, glm::vec2 reach) {
    return pixelsOf(img, centre, reach, {0.22f, 0.85f, 0.25f, 1.0f}, 0.05f);
}

// The battle on the phone's screen, three frames in, with the first-start profile.
class BattleOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        progression::ProfileDefaults::RunFirstRunPass();
        display = testing_support::openOffscreenDisplay(2400, 1080);
        if (!display) GTEST_SKIP() << "no OpenGL ES context can be made on this machine";
        view = std::make_unique<SceneView>(*game.runtime, *display);
        ASSERT_TRUE(view->init());
        game.runtime->loadSceneNow("Battle Arena2");
        game.runtime->runFrames(3);
    }
    void TearDown() override {
        battle::AIPlayGame::instance.reset();
        Physics::ResetSettings();
    }

    testing_support::HeadlessGame game{""};
    std::unique_ptr<gfx::Display> display;
    std::unique_ptr<SceneView> view;
};

TEST_F(BattleOnScreen, ADeployedFighterShowsItsHealthBarAboveIt) {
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
}

// Health also tells the side: the player's fighter's bar is edged in the player's blue, the
// computer's king's in its red, and neither wears the other side's colour.
TEST_F(BattleOnScreen, HealthBarsAreEdgedInTheirSidesColour) {
    game.press("Card4");
    ASSERT_EQ(battle::CardManager::characters.size(), 2u);
    GameObject* fighter = battle::CardManager::characters.back().get();
    ASSERT_TRUE(fighter);
    game.runtime->runFrames(10);
    gfx::Image shot = display->capture();

    const Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    const auto* bars = camera->gameObject().getComponent<scenes::battle::HealthBars>();
    ASSERT_TRUE(bars);
    auto barPoint = [&](const glm::vec3& feet, float lift) {
        const glm::vec3 p = camera->WorldToScreenPoint(feet + glm::vec3(0.0f, lift, 0.0f));
        return glm::vec2(std::clamp(p.x, 160.0f, static_cast<float>(shot.width) - 160.0f), p.y);
    };
    const glm::vec4 blue = scenes::battle::SideMarks::clothColour(false),
                    red = scenes::battle::SideMarks::clothColour(true);
    const glm::vec2 fighterBar = barPoint(fighter->transform().position(), bars->fighterLift);
    // Round the 120 x 18 bar, an edge of 4 pixels and more: some 1000 pixels of it.
    EXPECT_GT(pixelsOf(shot, fighterBar, {80.0f, 22.0f}, blue), 600);
    EXPECT_EQ(pixelsOf(shot, fighterBar, {80.0f, 22.0f}, red), 0);

    battle::KingManager* redKing = nullptr;
    for (auto* king : game.runtime->scene().findObjectsOfType<battle::KingManager>()) {
        if (scenes::battle::isRedTag(king->Tagg())) redKing = king;
    }
    ASSERT_TRUE(redKing);
    const glm::vec2 kingBar = barPoint(redKing->transform().position(), bars->kingLift);
    EXPECT_GT(pixelsOf(shot, kingBar, {170.0f, 30.0f}, red), 900);
    EXPECT_EQ(pixelsOf(shot, kingBar, {170.0f, 30.0f}, blue), 0);
}

}  // namespace
