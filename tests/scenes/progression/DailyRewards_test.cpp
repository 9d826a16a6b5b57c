// The menu's timed prize and advert offers, played through the real menu on the simulated
// calendar: the first launch stores its reference at once, an exit and a reopen 1 h or 26 h later
// find the prize waiting or due, a prize shown as ready stays claimable, the prize pays 100 to 200
// gold with its label, and a rewarded advert watched to its end pays 100 gold or cuts 30 minutes
// from both the countdown and the due-test (closed early, nothing).
#include "progression/DailyRewards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>

#include "platform/ads/LocalAdverts.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/AdvertSettings.h"
#include "progression/PrizeClock.h"
#include "support/HeadlessGame.h"

namespace {

using namespace std::chrono;
using platform::PlayerPrefs;
using platform::ads::AdvertService;
using platform::ads::LocalAdverts;

// A player's device: the game launched, ended and launched again, on one store.
class Device {
public:
    Device() { progression::AdvertSettings::allowedByRun = false; }
    ~Device() {
        end();
        progression::AdvertSettings::allowedByRun = true;
    }

    // The application starts on the menu and runs its first frame.
    void launch() {
        adverts = std::make_unique<LocalAdverts>(*game.runtime);
        AdvertService::use(adverts.get());
        game.runtime->loadSceneNow("Main Menu");
        game.runtime->step();
    }
    // The application ends (as a quit does: the exit hooks run).
    void end() {
        if (!adverts) return;
        game.runtime->shutdown();
        AdvertService::use(nullptr);
        adverts.reset();
    }
    // Ends, and launches again `later` on the calendar.
    void relaunchAfter(seconds later) {
        const auto exit = now();
        end();
        game.runtime.reset();
        game.runtime = std::make_unique<platform::Runtime>();
        game.runtime->simulatedClock()->setDate(exit + later);
        launch();
    }
    // Past the splash, so the menu takes taps.
    void pastSplash() { game.runtime->runFor(3.5); }
    // Launched and past the splash.
    void onMenu() {
        launch();
        pastSplash();
    }

    system_clock::time_point now() { return game.runtime->clock().now(); }
    progression::DailyRewards& rewards() {
        return *game.find("DailyRewards")->getComponent<progression::DailyRewards>();
    }
    std::string label(const std::string& name) { return game.find(name)->getComponent<platform::ui::Text>()->text(); }
    static int gold() { return PlayerPrefs::GetInt("gold"); }
    static system_clock::time_point reference() {
        auto m = progression::parseMoment(PlayerPrefs::GetString("oldTime"));
        EXPECT_TRUE(m.has_value());
        return m.value_or(system_clock::time_point{});
    }
    void press(const std::string& name) { game.press(name); }
    void runFor(double s) { game.runtime->runFor(s); }

    testing_support::HeadlessGame game{""};
    std::unique_ptr<LocalAdverts> adverts;
};

TEST(DailyRewards, AFirstLaunchStoresItsReferenceAtOnceAndWaitsTwoHours) {
    Device d;
    EXPECT_FALSE(PlayerPrefs::HasKey("oldTime"));
    d.launch();
    ASSERT_TRUE(PlayerPrefs::HasKey("oldTime"));
    EXPECT_LT(abs(duration<double>(d.now() - Device::reference()).count()), 0.1);
    EXPECT_EQ(d.label("textDay"), "02:00:00");
    EXPECT_EQ(d.label("PrizeCaption"), "Next prize in");
    d.pastSplash();
    d.press("PrizeButton");
    EXPECT_EQ(Device::gold(), 999) << "a waiting prize pays nothing";
    EXPECT_FALSE(d.game.find("PrizeShower")->activeSelf());
}

TEST(DailyRewards, ReopenedAfterAnExitThePrizeIsWaitingOrDue) {
    const struct {
        seconds later;
        const char* label;
        bool due;
    } cases[] = {
        {hours(1), "00:59:59", false},
        {hours(2) - seconds(10), "00:00:09", false},
        {hours(2), "00:00:00", true},
        {hours(26), "00:00:00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Device d;
        d.launch();
        d.runFor(1.0);
        d.relaunchAfter(c.later);
        EXPECT_EQ(d.label("textDay"), c.label);
        EXPECT_EQ(d.rewards().readyToClaim, c.due);
        EXPECT_EQ(d.label("PrizeCaption"), c.due ? "Gold is ready!" : "Next prize in");
        d.pastSplash();
        d.press("PrizeButton");
        const int paid = Device::gold() - 999;
        if (c.due) {
            EXPECT_GE(paid, 100);
            EXPECT_LE(paid, 200);
            EXPECT_LT(abs(duration<double>(d.now() - Device::reference()).count()), 0.1) << "the wait starts again";
            EXPECT_EQ(d.label("textDay"), "02:00:00");
        } else {
            EXPECT_EQ(paid, 0);
        }
    }
}

TEST(DailyRewards, APrizeShownAsReadyStaysClaimableOverTheOpeningAndAnExit) {
    Device d;
    d.launch();
    d.relaunchAfter(hours(26));
    const auto stored = PlayerPrefs::GetString("oldTime");
    EXPECT_TRUE(d.rewards().readyToClaim);
    d.relaunchAfter(minutes(5));
    EXPECT_EQ(PlayerPrefs::GetString("oldTime"), stored) << "neither the opening nor the exit took the prize away";
    EXPECT_TRUE(d.rewards().readyToClaim);
    d.pastSplash();
    d.press("PrizeButton");
    EXPECT_GT(Device::gold(), 999);
}

TEST(DailyRewards, AnExitWhileWaitingStartsTheWaitAgainFromTheExit) {
    Device d;
    d.launch();
    d.runFor(600.0);
    const auto exit = d.now();
    d.end();
    EXPECT_LT(abs(duration<double>(exit - Device::reference()).count()), 0.1);
}

TEST(DailyRewards, ThePrizeIsOneHundredToTwoHundredGoldAndItsLabelSaysSo) {
    Device d;
    d.onMenu();
    int least = 1000, most = 0;
    for (int i = 0; i < 60; ++i) {
        d.game.runtime->simulatedClock()->jumpDate(hours(2));
        const int before = Device::gold();
        d.press("PrizeButton");
        const int paid = Device::gold() - before;
        ASSERT_GE(paid, 100);
        ASSERT_LE(paid, 200);
        EXPECT_EQ(d.label("PrizeAmount"), std::to_string(paid) + " Gold ");
        least = std::min(least, paid);
        most = std::max(most, paid);
    }
    EXPECT_GT(most - least, 50) << "the prize is drawn, not fixed";
}

TEST(DailyRewards, AWatchedMoneyAdvertPaysOneHundredGoldAndCountsTheAdvert) {
    Device d;
    d.onMenu();
    d.press("WinMoneyButton");
    EXPECT_EQ(PlayerPrefs::GetString("adTypeCaller"), "WinMoney");
    ASSERT_NE(d.game.scene().find("AdCard"), nullptr) << "the menu had a rewarded advert loaded";
    d.runFor(d.adverts->times().rewardedLength + 0.5);
    EXPECT_EQ(Device::gold(), 1099);
    EXPECT_EQ(PlayerPrefs::GetInt("adsWatched"), 1);
    d.press("AdCloseButton");
    EXPECT_EQ(d.game.scene().find("AdCard"), nullptr);
    // The offer had the next advert loaded at once; and the pending kind stays: the next rewarded
    // advert pays the same without a new offer.
    auto* adverts = platform::ads::AdvertComponent::instance.get();
    ASSERT_NE(adverts, nullptr);
    adverts->ShowAd();
    d.runFor(0.1);
    ASSERT_NE(d.game.scene().find("AdCard"), nullptr);
    d.runFor(d.adverts->times().rewardedLength + 0.5);
    EXPECT_EQ(Device::gold(), 1199);
    EXPECT_EQ(PlayerPrefs::GetInt("adsWatched"), 2);
}

// Gold and the advert count at the top of an int stay there: the prize and the advert's reward
// never wrap them round.
TEST(DailyRewards, PaymentsHoldGoldAndTheAdvertCountAtTheTop) {
    Device d;
    d.onMenu();
    for (int before : {INT_MAX - 50, INT_MAX}) {
        PlayerPrefs::SetInt("gold", before);
        d.game.runtime->simulatedClock()->jumpDate(hours(2));
        d.press("PrizeButton");
        EXPECT_EQ(Device::gold(), INT_MAX) << before;
    }
    PlayerPrefs::SetInt("gold", INT_MAX - 1);
    PlayerPrefs::SetInt("adsWatched", INT_MAX);
    d.press("WinMoneyButton");
    ASSERT_NE(d.game.scene().find("AdCard"), nullptr);
    d.runFor(d.adverts->times().rewardedLength + 0.5);
    EXPECT_EQ(Device::gold(), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("adsWatched"), INT_MAX);
}

TEST(DailyRewards, AnAdvertClosedEarlyPaysNothing) {
    Device d;
    d.onMenu();
    d.press("WinMoneyButton");
    d.runFor(d.adverts->times().closable + 0.5);
    d.press("AdCloseButton");
    d.runFor(30.0);
    EXPECT_EQ(Device::gold(), 999);
    EXPECT_EQ(PlayerPrefs::GetInt("adsWatched"), 0);
}

TEST(DailyRewards, TheThirtyMinuteAdvertCutsTheCountdownAndTheDueTestOnce) {
    Device d;
    d.onMenu();
    const auto before = Device::reference();
    d.press("Win30MinButton");
    EXPECT_EQ(PlayerPrefs::GetString("adTypeCaller"), "Win30MinTime");
    EXPECT_EQ(Device::reference(), before) << "pressing the offer cuts nothing by itself";
    d.runFor(d.adverts->times().rewardedLength + 0.5);
    EXPECT_EQ(before - Device::reference(), minutes(30));
    const double left = 7200.0 - 1800.0 - duration<double>(d.now() - before).count();
    EXPECT_NEAR(d.rewards().time, left, 0.05);
    d.press("AdCloseButton");
    // Cuts past the end leave the prize ready, shown as 00:00:00 and paid at once.
    for (int i = 0; i < 4; ++i) d.rewards().AdjustTime();
    d.runFor(0.1);
    EXPECT_EQ(d.label("textDay"), "00:00:00");
    EXPECT_TRUE(d.rewards().readyToClaim);
    d.press("PrizeButton");
    EXPECT_GT(Device::gold(), 999);
}

TEST(DailyRewards, AStoredMomentThatCannotBeUsedIsLoggedAndTheWaitStartsAgain) {
    const struct {
        const char* what;
        bool ahead;  // a moment a day ahead of the clock (the device's clock was set back)
        const char* line;
    } cases[] = {
        {"yesterday", false, "the prize's stored moment 'yesterday' cannot be read; its wait starts again now"},
        {"", true, "the prize's stored moment lies ahead of the clock; its wait starts again now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Device d;
        PlayerPrefs::SetString("oldTime", c.ahead ? progression::momentText(d.now() + hours(24)) : c.what);
        platform::logsink::takeNew();
        d.launch();
        const auto lines = platform::logsink::takeNew();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        EXPECT_LT(abs(duration<double>(d.now() - Device::reference()).count()), 0.1);
        EXPECT_EQ(d.label("textDay"), "02:00:00") << "never more than two hours to wait";
        EXPECT_EQ(Device::gold(), 999) << "nothing else is touched";
    }
}

TEST(DailyRewards, UnaskedAdvertsFollowTheRunAndThePlayersPurchase) {
    const struct {
        bool run;
        int noAdverts;  // -1: absent
        bool shown;
    } cases[] = {{true, -1, true}, {true, 0, true}, {true, 1, false}, {false, -1, false}, {false, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.run << " " << c.noAdverts);
        platform::SettingsStore store;
        platform::PlayerPrefs::ScopedUse use(&store);
        if (c.noAdverts >= 0) PlayerPrefs::SetInt("noAdverts", c.noAdverts);
        progression::AdvertSettings::allowedByRun = c.run;
        EXPECT_EQ(progression::AdvertSettings::unaskedAdverts(), c.shown);
    }
    progression::AdvertSettings::allowedByRun = true;
}

TEST(DailyRewards, ARewardWithNoOfferPendingOnlyCountsTheAdvert) {
    Device d;
    d.launch();
    d.rewards().givePrize();
    EXPECT_EQ(PlayerPrefs::GetInt("adsWatched"), 1);
    EXPECT_EQ(Device::gold(), 999);
    EXPECT_FALSE(PlayerPrefs::HasKey("adTypeCaller"));
}

}  // namespace
