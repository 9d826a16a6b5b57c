// The menu drawn for real in an offscreen window at the phone's 2400 x 1080: the splash with its
// bar, then the menu with its buttons where the layout puts them.
#include <gtest/gtest.h>

#include "platform/gfx/Display.h"
#include "platform/gfx/Image.h"
#include "platform/render/SceneView.h"
#include "platform/ui/RectTransform.h"
#include "progression/WarGameManager.h"
#include "support/HeadlessGame.h"
#include "support/OffscreenDisplay.h"

using namespace platform;

namespace {

// How many distinct colours (to 4 bits a channel) a picture has: a blank screen has one.
size_t colourCount(const gfx::Image& img) {
    std::vector<bool> seen(4096, false);
    size_t n = 0;
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4 * 7) {
        const int key = (img.pixels[i] >> 4) << 8 | (img.pixels[i + 1] >> 4) << 4 | (img.pixels[i + 2] >> 4);
        if (!seen[static_cast<size_t>(key)]) {
            seen[static_cast<size_t>(key)] = true;
            ++n;
        }
    }
    return n;
}

glm::vec4 pixelAtCentreOf(const gfx::Image& img, GameObject* obj, glm::vec2 fraction = {0.5f, 0.5f}) {
    const ui::Rect r = obj->getComponent<ui::RectTransform>()->screenRect();
    const glm::vec2 p = r.min + r.size * fraction;
    return img.at(static_cast<int>(p.x), static_cast<int>(p.y));
}

bool near(glm::vec4 a, glm::vec4 b, float tolerance = 0.08f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

const glm::vec4 kGold{0xE8 / 255.0f, 0xB5 / 255.0f, 0x3A / 255.0f, 1.0f};

TEST(MenuOnScreen, SplashBarFillsThenTheMenuButtonsShow) {
    progression::WarGameManager::matchEstablished = false;
    testing_support::HeadlessGame game("");
    auto display = testing_support::openOffscreenDisplay(2400, 1080);
    if (!display) GTEST_SKIP() << "no OpenGL ES context can be made on this machine";
    SceneView view(*game.runtime, *display);
    ASSERT_TRUE(view.init());
    game.runtime->loadSceneNow("Main Menu");

    game.runtime->runFrames(30);
    gfx::Image splash = display->capture();
    ASSERT_EQ(splash.width, 2400);
    EXPECT_GT(colourCount(splash), 8u) << "the splash is not blank";
    GameObject* bar = game.find("mainSlider");
    EXPECT_FALSE(near(pixelAtCentreOf(splash, bar, {0.1f, 0.5f}), kGold)) << "the bar is still empty";
    EXPECT_GT(view.stats().drawCalls, 0);

    game.runtime->runFor(2.45);
    game.runtime->runFrames(5);  // the bar fills by 10 a frame after three seconds
    gfx::Image filling = display->capture();
    EXPECT_TRUE(near(pixelAtCentreOf(filling, bar, {0.1f, 0.5f}), kGold)) << "the bar's left end is filled";
    EXPECT_FALSE(near(pixelAtCentreOf(filling, bar, {0.95f, 0.5f}), kGold)) << "its right end not yet";
    filling.savePng((game.dir.path() / "splash.png").string());

    game.runtime->runFrames(20);
    ASSERT_TRUE(game.active("CanvasMenu"));
    gfx::Image menu = display->capture();
    EXPECT_GT(colourCount(menu), 8u);
    // The battle button is gold at its centre's left part (the caption sits in the middle).
    EXPECT_TRUE(near(pixelAtCentreOf(menu, game.find("BattleButton"), {0.12f, 0.5f}), kGold));
    // The quit button wears the ember colour.
    EXPECT_TRUE(near(pixelAtCentreOf(menu, game.find("QuitButton"), {0.1f, 0.5f}),
                     glm::vec4(0xC8 / 255.0f, 0x55 / 255.0f, 0x3D / 255.0f, 1.0f)));
    // Buttons are tall enough for a thumb: at least 48 of the screen's 1080 pixels.
    for (const char* name : {"BattleButton", "VillageButton", "QuitButton", "SaveNameButton"}) {
        EXPECT_GE(game.find(name)->getComponent<ui::RectTransform>()->screenRect().size.y, 48.0f) << name;
    }
}

}  // namespace
