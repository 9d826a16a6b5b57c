// The battle's result drawn for real in an offscreen window at each phone size: the verdict's
// title shows in its own colour where the layout puts it, and the battlefield around the result
// card is dimmed. (With BRAMBLEGUARD_SHOTS set to a folder, the pictures are kept there.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/FightManager.h"
#include "battle/WarTimer.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/Image.h"
#include "platform/render/SceneView.h"
#include "platform/ui/RectTransform.h"
#include "progression/ProfileDefaults.h"
#include "support/HeadlessGame.h"
#include "support/OffscreenDisplay.h"

using namespace platform;

namespace {

bool near(glm::vec4 a, glm::vec4 b, float tolerance) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

float brightness(glm::vec4 c) { return (c.r + c.g + c.b) / 3.0f; }

// How many pixels of a screen rectangle have nearly that colour (every other pixel looked at).
int pixelsOf(const gfx::Image& img, const ui::Rect& r, glm::vec4 colour) {
    int n = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max().y); y += 2)
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max().x); x += 2)
            n += near(img.at(x, y), colour, 0.06f);
    return n;
}

ui::Rect rectOf(testing_support::HeadlessGame& game, const std::string& name) {
    return game.find(name)->getComponent<ui::RectTransform>()->screenRect();
}

const glm::vec4 kVictoryGold{0xE8 / 255.0f, 0xB5 / 255.0f, 0x3A / 255.0f, 1.0f};

class BattleResultOnScreen : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(BattleResultOnScreen, TheVerdictTitleShowsInGoldOverADimmedField) {
    testing_support::HeadlessGame game("");
    auto display = testing_support::openOffscreenDisplay(GetParam().x, GetParam().y);
    if (!display) GTEST_SKIP() << "no OpenGL ES context can be made on this machine";
    progression::ProfileDefaults::RunFirstRunPass();
    game.runtime->loadSceneNow("Battle Arena2");
    // The screen is drawn only for the frames looked at: the battle between runs headless.
    auto drawn = [&](int frames) {
        SceneView view(*game.runtime, *display);
        EXPECT_TRUE(view.init());
        game.runtime->runFrames(frames);
        return display->capture();
    };

    // A point of the field beside the result card, left of it and above the foot of the screen.
    const ui::Rect card = rectOf(game, "ResultCard");
    const glm::ivec2 field(static_cast<int>(card.min.x * 0.5f), static_cast<int>(GetParam().y * 0.55f));
    const gfx::Image before = drawn(5);
    EXPECT_LT(pixelsOf(before, rectOf(game, "ResultTitle"), kVictoryGold), 20) << "no title before the end";

    // One kill by the blue side, and the clock runs out: a victory at the next periodic check.
    auto* fight = game.scene().findWithTag("FightManager")->getComponent<battle::FightManager>();
    fight->setScore("RedWarriors");
    game.find("WarTimer")->getComponent<battle::WarTimer>()->time = 3.0f;
    game.runtime->runFor(16.0);
    ASSERT_TRUE(game.find("FightResult")->activeSelf());
    const gfx::Image after = drawn(20);  // the panel's pop
    if (const char* dir = std::getenv("BRAMBLEGUARD_SHOTS"))
        after.savePng(std::string(dir) + "/result-" + std::to_string(GetParam().x) + "x" +
                      std::to_string(GetParam().y) + ".png");

    const ui::Rect title = rectOf(game, "ResultTitle");
    const int gold = pixelsOf(after, title, kVictoryGold);
    EXPECT_GT(gold, static_cast<int>(title.size.x * title.size.y / 4.0f * 0.04f)) << "VICTORY in gold: " << gold;
    EXPECT_LT(brightness(after.at(field.x, field.y)), brightness(before.at(field.x, field.y)) * 0.6f)
        << "the field behind the panel is dimmed";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, BattleResultOnScreen,
                         ::testing::Values(glm::ivec2(2400, 1080), glm::ivec2(1920, 1080), glm::ivec2(1200, 540)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
