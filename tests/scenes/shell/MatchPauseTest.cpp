// A match's pause as the game runs it: an advert that comes up over the live battle pauses it
// (its clock holds until the player resumes), an unasked advert that falls due in the battle waits
// for its end, and the window going to the background pauses the match once.
#include <gtest/gtest.h>

#include "platform/ads/AdvertComponent.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "shell/ControlNames.h"
#include "shell/MatchPause.h"
#include "shell/SceneNames.h"
#include "support/HeadlessGame.h"

namespace {

using platform::ads::AdvertComponent;
using platform::ads::AdvertKind;
using testing_support::HeadlessGame;

struct Battle {
    Battle() {
        platform::ads::AdvertService::use(&adverts);
        game.runtime->loadSceneNow(shell::kBattleArena);
        game.runtime->runFor(1.0);
    }
    ~Battle() {
        platform::ads::AdvertService::use(nullptr);
        platform::Time::setTimeScale(1.0f);
    }
    shell::MatchPause& pause() { return *game.find(shell::kPauseCanvasName)->getComponent<shell::MatchPause>(); }
    std::string clock() { return game.find("timerTxt")->getComponent<platform::ui::Text>()->text(); }
    HeadlessGame game{""};
    platform::ads::LocalAdverts adverts{*game.runtime};
};

TEST(MatchPause, AnAdvertOverTheLiveBattlePausesItUntilThePlayerResumes) {
    Battle b;
    ASSERT_TRUE(AdvertComponent::livePlay());
    b.adverts.load(AdvertKind::Rewarded);
    b.game.runtime->runFor(2.5);  // loaded
    ASSERT_TRUE(b.adverts.show(AdvertKind::Rewarded));
    b.game.runtime->step();
    EXPECT_TRUE(b.pause().paused());
    const std::string held = b.clock();
    b.adverts.close();
    b.game.runtime->runFrames(600);
    EXPECT_EQ(b.clock(), held);  // still paused once the advert has gone
    b.pause().Resume();
    b.game.runtime->runFor(3.0);
    EXPECT_NE(b.clock(), held);
}

TEST(MatchPause, AnUnaskedAdvertWaitsForTheEndOfTheMatch) {
    Battle b;
    b.adverts.load(AdvertKind::Interstitial);
    b.game.runtime->runFor(2.5);
    AdvertComponent::showUnasked(AdvertKind::Interstitial);
    b.game.runtime->step();
    EXPECT_FALSE(b.adverts.showing());
    EXPECT_TRUE(AdvertComponent::waitingForBreak(AdvertKind::Interstitial));
    b.pause().EndMatch();  // the result
    b.game.runtime->step();
    EXPECT_TRUE(b.adverts.showing());
    EXPECT_FALSE(AdvertComponent::waitingForBreak(AdvertKind::Interstitial));
}

TEST(MatchPause, GoingToTheBackgroundPausesOnceAndStaysPaused) {
    Battle b;
    platform::Application::enterBackground();
    EXPECT_TRUE(b.pause().paused());
    platform::Application::enterBackground();  // (again: still one pause, the panel up)
    EXPECT_TRUE(b.game.find(shell::kPausePanelName)->activeSelf());
    b.game.runtime->runFrames(120);
    EXPECT_TRUE(b.pause().paused());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    b.pause().Resume();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

}  // namespace
