// The menu drawn in an offscreen window with its prize counting down: after the first frames the
// ticking clock sends no picture to the GPU, `stats` answers the frame's drawing, and the
// `--stats` corner shows over the menu without counting itself.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptDriver.h"
#include "app/StatsOverlay.h"
#include "platform/gfx/Display.h"
#include "platform/render/SceneView.h"
#include "platform/ui/Graphic.h"
#include "progression/WarGameManager.h"
#include "support/HeadlessGame.h"
#include "support/OffscreenDisplay.h"

using namespace platform;

namespace {

TEST(FrameStatsOnScreen, TheTickingPrizeClockSendsNothingToTheGpuAndStatsSayWhatWasDrawn) {
    progression::WarGameManager::matchEstablished = false;
    testing_support::HeadlessGame game("");
    auto display = testing_support::openOffscreenDisplay(1200, 540);
    if (!display) GTEST_SKIP() << "no OpenGL ES context can be made on this machine";
    SceneView view(*game.runtime, *display);
    ASSERT_TRUE(view.init());
    game.runtime->loadSceneNow("Main Menu");
    game.runtime->runFrames(300);  // past the splash
    GameObject* countdown = game.find("textDay");
    ASSERT_NE(countdown, nullptr);
    auto* clock = countdown->getComponent<ui::Text>();
    const std::string before = clock->text();
    int uploads = 0;
    for (int frame = 0; frame < 150; ++frame) {
        game.runtime->step();
        display->present();
        uploads += view.stats().textureUploads;
    }
    EXPECT_NE(clock->text(), before) << "the countdown moved on";
    EXPECT_EQ(uploads, 0);

    std::ostringstream out;
    app::ScriptDriver::Hooks hooks;
    hooks.drawing = &view.stats();
    app::ScriptDriver driver(*game.runtime, out, hooks);
    ASSERT_TRUE(driver.execute("frames 1"));
    ASSERT_TRUE(driver.execute("stats"));
    const std::string answer = out.str();
    EXPECT_EQ(answer.rfind("ok\nok draws " + std::to_string(view.stats().drawCalls) + " triangles " +
                               std::to_string(view.stats().triangles) + " ",
                           0),
              0u)
        << answer;
    EXPECT_GT(view.stats().drawCalls, 0);

    // The corner: light type on a dark band at the top-left, its own draw calls not counted.
    const int drawsAlone = view.stats().drawCalls;
    app::StatsOverlay corner(*game.runtime, view, *display);
    ASSERT_TRUE(corner.init());
    game.runtime->runFrames(2);
    EXPECT_EQ(view.stats().drawCalls, drawsAlone);
    const gfx::Image shot = display->capture();
    int light = 0;
    for (int y = shot.height - 40; y < shot.height; ++y)
        for (int x = 0; x < 300; ++x) light += shot.at(x, y).r > 0.8f && shot.at(x, y).g > 0.8f;
    EXPECT_GT(light, 100);
}

}  // namespace
