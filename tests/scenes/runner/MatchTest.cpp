// The match: fails and the pause panel, the runner getting up after the first four, the coins'
// points and gold, the result and payout at the end of the road, the turbo against its gauge,
// the speed's rise, and where the speed stands when a match starts again.
#include <climits>

#include "RunnerFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "runner/RunnerNames.h"
#include "runner/gameContoller.h"
#include "scenes/runner/RunnerTemplates.h"

namespace runner_test {
namespace {

using platform::PlayerPrefs;
using MatchTest = RunnerFixture;

// Places a copy of a template in the runner's lane, `ahead` units down the road from it.
platform::GameObject* placeAhead(RunnerGame& g, const platform::PrefabRef& what, float ahead) {
    platform::GameObject* o = g.game.scene().instantiate(what, nullptr);
    const glm::vec3 at = g.player()->transform().position();
    o->transform().setPosition({at.x, at.y, at.z + ahead});
    return o;
}

TEST_F(MatchTest, TheFifthFailShowsThePausePanelTheFirstFourOnlyStopTheRunner) {
    runner::MainPlayer* p = player();
    for (int fail = 1; fail <= 4; ++fail) {
        p->fail();
        frames(1);
        EXPECT_FALSE(p->play) << fail;
        EXPECT_FALSE(shown("canvasResult")) << fail;
        run(1.1);  // the stumble: up again by itself
        EXPECT_TRUE(p->play) << fail;
    }
    p->fail();
    frames(1);
    EXPECT_TRUE(shown("canvasResult"));
    run(3.0);
    EXPECT_FALSE(p->play);  // from the fifth on only the resume button starts it again
    game.press("ResumeButton");
    run(0.5);
    EXPECT_TRUE(p->play);
    EXPECT_FALSE(shown("canvasResult"));
    p->fail();
    frames(1);
    EXPECT_TRUE(shown("canvasResult"));
    EXPECT_EQ(p->failTime, 6);
}

TEST_F(MatchTest, ACubeInTheRunnersLaneIsAFail) {
    runner::MainPlayer* p = player();
    platform::GameObject* cube = placeAhead(*this, scenes::runner::runnerTemplates().cube, 6.0f);
    cube->setTag(runner::kEnemiesTag);
    run(1.5);
    EXPECT_EQ(p->failTime, 1);
    EXPECT_FALSE(cube->activeSelf());
    // A cube in another lane passes by.
    platform::GameObject* aside = placeAhead(*this, scenes::runner::runnerTemplates().cube, 8.0f);
    aside->setTag(runner::kEnemiesTag);
    aside->transform().setPosition(aside->transform().position() + glm::vec3(3.0f, 0.0f, 0.0f));
    run(4.0);
    EXPECT_EQ(p->failTime, 1);
    EXPECT_TRUE(aside->activeSelf());
}

// Three coins down the runner's lane, then the end of the road: 8 gold and 8 points shown and
// paid; a profile without the entries counts them as 7 first.
TEST(MatchPayout, ThreeCoinsAndTheEndOfTheRoad) {
    const struct {
        bool seeded;
        int goldBefore, experienceBefore;
        int goldAfter, experienceAfter;
    } cases[] = {{false, 0, 0, 15, 15},
                 {true, 120, 40, 128, 48},
                 {true, INT_MAX - 3, INT_MAX, INT_MAX, INT_MAX}};  // held at the top, never wrapped
    for (const auto& c : cases) {
        RunnerGame g;
        if (c.seeded) {
            PlayerPrefs::SetInt("gold", c.goldBefore);
            PlayerPrefs::SetInt("experience", c.experienceBefore);
        }
        for (float ahead : {5.0f, 8.0f, 11.0f}) placeAhead(g, scenes::runner::runnerTemplates().coin, ahead);
        g.run(6.0);
        EXPECT_EQ(g.manager()->gold, 8);
        EXPECT_EQ(g.manager()->scoreXp, 8);
        EXPECT_EQ(g.manager()->scoresTxt->text(), "8");
        EXPECT_EQ(g.count("GoldCoin(Clone)"), 0);

        for (int i = 0; i < 12; ++i) g.road()->spawnTile();
        const glm::vec3 serpent = g.road()->Snake->transform().position();
        g.player()->transform().setPosition({0.0f, 0.0f, serpent.z - 6.0f});
        g.run(4.0);
        EXPECT_TRUE(g.shown("canvasResultFinal"));
        EXPECT_EQ(g.manager()->goldEarned->text(), "8");
        EXPECT_EQ(g.manager()->pointsEarned->text(), "8");
        EXPECT_EQ(PlayerPrefs::GetInt("gold"), c.goldAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("experience"), c.experienceAfter);
        EXPECT_FALSE(g.player()->play);  // the match is over: the runner stands by the serpent
    }
}

// A coin met in the same step as the end of the road (or later) counts no more: the coin count
// on screen, the result and the payout agree.
TEST_F(MatchTest, ACoinAfterTheEndOfTheRoadCountsNoMore) {
    runner::CubeMatchManager* m = manager();
    m->scoreHandler();
    m->finalResultHandler();
    const int gold = PlayerPrefs::GetInt("gold");
    m->scoreHandler();
    m->finalResultHandler();
    EXPECT_EQ(m->gold, 6);
    EXPECT_EQ(m->scoresTxt->text(), "6");
    EXPECT_EQ(m->goldEarned->text(), "6");
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), gold);
}

TEST(MatchTurbo, TheTurboPaysFiveFromTheGaugeAndKeepsTheRiseOnlyAboveFive) {
    const struct {
        float gauge;
        float gaugeAfter;
        float rise;
    } cases[] = {{20.0f, 15.0f, 1.0f}, {8.0f, 3.0f, 0.0f}, {10.0f, 5.0f, 0.0f}, {10.5f, 5.5f, 1.0f}};
    for (const auto& c : cases) {
        RunnerGame g;
        runner::CubeMatchManager* m = g.manager();
        m->progressBar->speed = 0.0f;
        m->progressBar->currentAmount = c.gauge;
        const float before = runner::CubeMatchManager::moveSpeed;
        m->turboSpeed();
        EXPECT_FLOAT_EQ(m->progressBar->getprogress(), c.gaugeAfter) << c.gauge;
        EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, before + c.rise) << c.gauge;
        EXPECT_FLOAT_EQ(m->moveSpeedBase, before);
    }
}

TEST_F(MatchTest, TheTurboButtonFiresTheTurbo) {
    manager()->progressBar->currentAmount = 50.0f;
    manager()->progressBar->speed = 0.0f;
    manager()->time = 100.0f;
    const float before = runner::CubeMatchManager::moveSpeed;
    game.press("TurboButton");
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, before + 1.0f);
    EXPECT_FLOAT_EQ(manager()->progressBar->getprogress(), 45.0f);
}

TEST_F(MatchTest, TheSpeedIsSixTenSecondsIntoTheFirstMatch) {
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, 3.0f);
    run(10.0);
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, 6.0f);
}

// A new match starts at 3 again; a scene that asks to keep the speed keeps what was reached.
TEST_F(MatchTest, ARestartStartsAgainAtThreeUnlessTheSceneKeepsTheSpeed) {
    run(10.0);
    manager()->resultFailPauseHandler();  // the panel after too many bumps offers the new run
    frames(1);
    game.press("RestartButton");
    run(1.0);
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, 3.0f);
    EXPECT_EQ(manager()->gold, 5);
    EXPECT_EQ(road()->tilesConstructed, 5);

    runner::CubeMatchManager::moveSpeed = 9.0f;
    {
        platform::Scene::BuildScope build(game.scene());
        game.scene().createObject("Kept").addComponent<runner::CubeMatchManager>()->resetSpeedAtStart = false;
    }
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, 9.0f);
    {
        platform::Scene::BuildScope build(game.scene());
        game.scene().createObject("Fresh").addComponent<runner::CubeMatchManager>();
    }
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, 3.0f);
}

// While paused neither the turbo nor a lane change reaches the runner, by button or by key, and
// none is applied after the run goes on.
TEST_F(MatchTest, ThePauseButtonStopsTimeUntilTheRunGoesOn) {
    game.press("PauseButton");
    manager()->progressBar->currentAmount = 50.0f;
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(game.find("PauseTitle")->getComponent<platform::ui::Text>()->text(), "Paused");
    const glm::vec3 at = player()->transform().position();
    const float speed = runner::CubeMatchManager::moveSpeed;
    const int lane = player()->DirectionNbr;
    manager()->turboSpeed();  // what the turbo button and the up key call
    manager()->turboSpeed();
    player()->DirectionSetter("left");  // what the lane buttons, the arrow keys and swipes call
    frames(120);                        // (game time stands still: only frames pass)
    EXPECT_EQ(player()->transform().position(), at);
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, speed);
    EXPECT_FLOAT_EQ(manager()->progressBar->getprogress(), 50.0f);
    game.press("ResumeButton");
    run(1.0);
    EXPECT_GT(player()->transform().position().z, at.z);
    EXPECT_EQ(player()->DirectionNbr, lane);
    EXPECT_FLOAT_EQ(runner::CubeMatchManager::moveSpeed, speed);
}

}  // namespace
}  // namespace runner_test
