// The battle's game over asks the advert component the menu left running for the rewarded
// advert and then an interstitial ("SHOW AD XXX"), the interstitial waiting behind the first
// card; a run that turned unasked adverts off shows neither.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/FightManager.h"
#include "platform/ads/LocalAdverts.h"
#include "platform/core/Log.h"
#include "progression/AdvertSettings.h"
#include "support/HeadlessGame.h"

namespace {

TEST(GameOverAdverts, TheGameOverShowsTheRewardedAdvertThenAnInterstitialWhenAdvertsAreOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "adverts on" : "adverts off");
        progression::AdvertSettings::allowedByRun = on;
        testing_support::HeadlessGame game("");
        platform::ads::LocalAdverts adverts(*game.runtime);
        platform::ads::AdvertService::use(&adverts);
        game.runtime->loadSceneNow("Main Menu");
        game.runtime->runFor(adverts.times().load + 0.5);
        game.runtime->loadSceneNow("Battle Arena2");
        auto* fight = game.scene().findObjectOfType<battle::FightManager>();
        ASSERT_NE(fight, nullptr);
        fight->FightOver = true;
        platform::logsink::takeNew();
        game.runtime->runFor(15.5);
        const auto lines = platform::logsink::takeNew();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "SHOW AD XXX"), on ? 1 : 0);
        EXPECT_EQ(adverts.showing(), on);
        EXPECT_EQ(adverts.waiting(), on ? 1u : 0u) << "the interstitial waits for the rewarded card";
        game.runtime->shutdown();
        platform::ads::AdvertService::use(nullptr);
    }
    progression::AdvertSettings::allowedByRun = true;
}

}  // namespace
