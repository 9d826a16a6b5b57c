// The splash, the menu windows, the fades and the scene loader, played headless.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "progression/WarGameManager.h"
#include "shell/SceneManagement.h"
#include "shell/WindowManager.h"
#include "support/HeadlessGame.h"

using namespace platform;
using testing_support::HeadlessGame;

namespace {

// Plays the menu from the splash onwards in a headless game and checks which canvases and windows
// are active, what is logged and which objects survive a scene change. Time moves only when a test
// steps the runtime, so the limits can be checked closely from both sides. Tests that press menu
// buttons first run 3.5 seconds to get past the splash. The static matchEstablished decides
// whether the menu waits for the splash, so it is cleared before and after each test; a value left
// behind would change how the next one starts.
struct MenuFlowTest : ::testing::Test {
    void SetUp() override { progression::WarGameManager::matchEstablished = false; }
    void TearDown() override { progression::WarGameManager::matchEstablished = false; }
};

TEST_F(MenuFlowTest, SplashHoldsThreeSecondsThenFillsInAboutTenFrames) {
    HeadlessGame game;
    auto* bar = game.find("mainSlider")->getComponent<ui::Slider>();
    game.runtime->step();
    EXPECT_TRUE(game.active("CanvasSplash"));
    EXPECT_FALSE(game.active("CanvasMenu"));
    // Together with the step above this stops just short of three seconds, the last moment at
    // which the bar must still read 0.
    game.runtime->runFor(2.95);
    EXPECT_EQ(bar->value(), 0.0f) << "the bar stands still for three seconds";
    int frames = 0;
    // The limit of 100 keeps a splash that never closes from hanging the test. The frames counted
    // include the rest of the three seconds as well as the filling, hence a range below and not
    // exactly ten.
    while (game.active("CanvasSplash") && frames < 100) {
        game.runtime->step();
        ++frames;
    }
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 16);
    EXPECT_TRUE(game.active("CanvasMenu"));
    EXPECT_EQ(game.find("Loading"), nullptr) << "the splash controller removes itself";
}

TEST_F(MenuFlowTest, AfterABattleTheMenuShowsAtOnceAndTheSplashEndsAfterThreeSeconds) {
    progression::WarGameManager::matchEstablished = true;
    HeadlessGame game;
    game.runtime->step();
    EXPECT_TRUE(game.active("CanvasMenu"));
    EXPECT_FALSE(game.active("CanvasSplash"));
    EXPECT_NE(game.find("Loading"), nullptr);
    game.runtime->runFor(2.95);
    EXPECT_NE(game.find("Loading"), nullptr);
    // 2.95 + 0.1 passes the three-second mark, so the splash controller has to vanish between
    // these two checks.
    game.runtime->runFor(0.1);
    EXPECT_EQ(game.find("Loading"), nullptr) << "the first step to finish ends the splash";
}

TEST_F(MenuFlowTest, OpenWindowInsideAndOutsideTheList) {
    HeadlessGame game;
    game.runtime->step();
    auto* wm = game.find("WindowManager")->getComponent<shell::WindowManager>();
    ASSERT_EQ(wm->windows.size(), 4u);
    EXPECT_TRUE(game.find("HomeWindow")->activeSelf()) << "the start window opens itself";
    EXPECT_FALSE(game.find("DeckWindow")->activeSelf()) << "other windows close themselves when made";

    // Four windows make 0 to 3 the valid ids, so 4 is the first past the end and -1 the last
    // before the start. Both give null and leave the open window and currentWindowID as they were.
    EXPECT_EQ(wm->OpenWindow(4), nullptr);
    EXPECT_EQ(wm->OpenWindow(-1), nullptr);
    EXPECT_TRUE(game.find("HomeWindow")->activeSelf());
    EXPECT_EQ(wm->currentWindowID, 0);

    EXPECT_EQ(wm->OpenWindow(1), wm->windows[1].get());
    EXPECT_EQ(wm->currentWindowID, 1);
    EXPECT_FALSE(game.find("HomeWindow")->activeSelf());
    EXPECT_TRUE(game.find("DeckWindow")->activeSelf());
    EXPECT_FALSE(game.find("CardsWindow")->activeSelf());
}

TEST_F(MenuFlowTest, OpeningAWindowFocusesItsFirstControl) {
    HeadlessGame game;
    game.runtime->runFor(3.5);
    game.press("BattleButton");
    auto* es = game.find("EventSystem")->getComponent<ui::EventSystem>();
    ASSERT_NE(es->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(es->currentSelectedGameObject()->name(), "FightButton");
}

TEST_F(MenuFlowTest, SecondFadeWhileOneRunsIsIgnoredAndTheSceneLoadsOnce) {
    HeadlessGame game;
    game.runtime->runFor(3.5);
    // Empties the log of start-up lines, so that the next take holds only what the two load calls
    // wrote.
    logsink::takeNew();
    int loads = 0;
    SceneManager::add("Fade Target", [&loads](Scene& s) {
        ++loads;
        s.createObject("target");
    });
    shell::SceneManagement::LoadXScene("Fade Target");
    // No frame runs between the two calls, so the first fade is certainly still under way; the
    // second call only logs its line.
    shell::SceneManagement::LoadXScene("Fade Target");
    auto lines = logsink::takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Already Fading");
    game.runtime->runFor(9.9);
    EXPECT_EQ(loads, 0) << "speed 0.1 covers the screen in ten seconds";
    // 9.9 + 0.2 = 10.1 seconds, just past the ten the cover needs, so the load falls inside this
    // short run.
    game.runtime->runFor(0.2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(game.runtime->activeSceneName(), "Fade Target");
    // Clearing the screen takes another ten seconds. The count must still be 1 afterwards, which
    // shows that the ignored call was not kept for later.
    game.runtime->runFor(10.1);
    EXPECT_EQ(loads, 1);
    lines = logsink::takeNew();
    EXPECT_EQ(lines.back(), "Your scene has been loaded , and fading in has just ended");
    EXPECT_EQ(game.find("ScreenFader"), nullptr);
}

TEST_F(MenuFlowTest, VillageLoadsInTheBackgroundWithItsLogLines) {
    HeadlessGame game;
    game.runtime->runFor(3.5);
    logsink::takeNew();
    game.press("VillageButton");
    auto lines = logsink::takeNew();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "okk");
    EXPECT_EQ(lines[1], "Active?: True");
    // One frame more than the background load lasts, so the scene change is done when the name is
    // checked.
    game.runtime->runFrames(SceneManager::kBackgroundLoadFrames + 1);
    EXPECT_EQ(game.runtime->activeSceneName(), "mainScene v3_0 landScape");
    EXPECT_NE(game.find("SceneManagement"), nullptr) << "the scene loader survives";
}

TEST_F(MenuFlowTest, SceneLoaderKeepsItsFirstInstanceAcrossScenes) {
    HeadlessGame game;
    game.runtime->step();
    Ref<shell::SceneManagement> first = shell::SceneManagement::instance;
    ASSERT_TRUE(first);
    first->launchMainMenuScene();
    game.runtime->runFrames(2);
    // The pointer shows that the first loader kept its place after the menu was loaded again; the
    // count below shows that no second one stayed beside it.
    EXPECT_EQ(shell::SceneManagement::instance.get(), first.get());
    int count = 0;
    for (const auto& o : game.scene().objects()) count += o->getComponent<shell::SceneManagement>() ? 1 : 0;
    EXPECT_EQ(count, 1);
}

}  // namespace
