// The house-advert service: an advert loads after its delay, a show without one loaded only
// starts loading, a card closes only after its countdown, a rewarded card pays once when watched
// to its end and nothing when closed early, and a second full-screen advert waits for the first.
#include "platform/ads/LocalAdverts.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform_ads/AdvertsFixture.h"

namespace {

using platform::ads::AdvertKind;

using LocalAdvertsTest = AdvertsFixture;

// The two runs bracket the delay. The first ends 0.1 s short of it and the second 0.1 s past it,
// so the result does not hang on the exact frame in which the load completes.
TEST_F(LocalAdvertsTest, AnAdvertLoadsAfterItsDelayOfTheClock) {
    adverts.load(AdvertKind::Rewarded);
    rt.runFor(adverts.times().load - 0.1);
    EXPECT_FALSE(adverts.loaded(AdvertKind::Rewarded));
    rt.runFor(0.2);
    EXPECT_TRUE(adverts.loaded(AdvertKind::Rewarded));
    EXPECT_FALSE(adverts.loaded(AdvertKind::Interstitial)) << "each kind loads on its own";
}

TEST_F(LocalAdvertsTest, ShowingWithNoneLoadedShowsNothingAndStartsLoading) {
    // The test makes no call to load() itself. A refused show has to start the load of its own
    // kind, and the three loads run side by side, so one delay plus 0.1 s is enough for all of
    // them.
    for (AdvertKind kind : {AdvertKind::Rewarded, AdvertKind::Interstitial, AdvertKind::Banner}) {
        EXPECT_FALSE(adverts.show(kind));
        EXPECT_FALSE(adverts.showing());
    }
    rt.runFor(adverts.times().load + 0.1);
    EXPECT_TRUE(adverts.loaded(AdvertKind::Rewarded));
    EXPECT_TRUE(adverts.loaded(AdvertKind::Interstitial));
    EXPECT_TRUE(adverts.loaded(AdvertKind::Banner));
    // A show that was refused is not made good later: once the loads are done, neither a card nor
    // a banner may have come up by itself.
    EXPECT_EQ(find("AdCard"), nullptr);
    EXPECT_EQ(find("AdBanner"), nullptr);
}

TEST_F(LocalAdvertsTest, ACardClosesAfterItsCountdownAndARewardedOnePaysOnceWatchedToItsEnd) {
    const struct {
        AdvertKind kind;
        int rewards;
    } cases[] = {{AdvertKind::Rewarded, 1}, {AdvertKind::Interstitial, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind == AdvertKind::Rewarded ? "rewarded" : "interstitial");
        // The counter belongs to the fixture and carries over from the rewarded pass to the
        // interstitial one, so it is reset before the card is shown.
        rewards = 0;
        loadNow(c.kind);
        ASSERT_TRUE(adverts.show(c.kind));
        EXPECT_FALSE(adverts.loaded(c.kind)) << "a shown advert is used up";
        rt.step();
        ASSERT_NE(find("AdCard"), nullptr);
        EXPECT_EQ(find("AdCloseButton"), nullptr) << "no close control during the countdown";
        // The margin of 0.2 s leaves room for the frame already run above, so this still ends
        // before the countdown does.
        rt.runFor(adverts.times().closable - 0.2);
        EXPECT_EQ(find("AdCloseButton"), nullptr);
        // This adds the full rewarded length plus a second to the time already gone, so the
        // rewarded card is certainly watched to its end. The interstitial runs just as long, to
        // show that time on screen alone pays nothing.
        rt.runFor(adverts.times().rewardedLength + 1.0);
        EXPECT_EQ(rewards, c.rewards);
        tapControl("AdCloseButton");
        EXPECT_EQ(find("AdCard"), nullptr);
        EXPECT_FALSE(adverts.showing());
        // A payment repeated on closing, or by a timer still running, would show up within these
        // 20 s.
        rt.runFor(20.0);
        EXPECT_EQ(rewards, c.rewards) << "the reward comes once";
    }
}

TEST_F(LocalAdvertsTest, ARewardedCardClosedEarlyPaysNothing) {
    loadNow(AdvertKind::Rewarded);
    adverts.show(AdvertKind::Rewarded);
    // The test needs the countdown to end more than half a second before the rewarded length does.
    // Otherwise the card would count as watched to its end and the reward would be due.
    rt.runFor(adverts.times().closable + 0.5);
    tapControl("AdCloseButton");
    EXPECT_FALSE(adverts.showing());
    // Twice the full length passes after the close, so a reward timer that outlived its card would
    // have paid by now.
    rt.runFor(adverts.times().rewardedLength * 2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(LocalAdvertsTest, TheCardCoversEveryControlUnderIt) {
    bool pressed = false;
    // The callback sets a local flag by reference, which would reveal a tap that got through the
    // card to the button in the middle of the canvas.
    platform::ui::Button& under =
        platform::ui::makeButton(*canvas, "Under", platform::ui::Placement{{0.5f, 0.5f}, {0, 0}, {400, 200}}, "Under",
                                 glm::vec4(1.0f), [&] { pressed = true; });
    loadNow(AdvertKind::Interstitial);
    adverts.show(AdvertKind::Interstitial);
    rt.step();
    tap(under.gameObject().getComponent<platform::ui::RectTransform>()->screenRect().center());
    EXPECT_FALSE(pressed);
}

TEST_F(LocalAdvertsTest, ASecondFullScreenAdvertWaitsForTheFirstToClose) {
    // Both adverts are loaded before either is shown. With none loaded, the second show would be
    // refused instead of being put in the queue.
    loadNow(AdvertKind::Rewarded);
    loadNow(AdvertKind::Interstitial);
    EXPECT_TRUE(adverts.show(AdvertKind::Rewarded));
    // The result is true for an advert that has to wait as well as for one that comes up at once;
    // waiting() tells the two apart.
    EXPECT_TRUE(adverts.show(AdvertKind::Interstitial));
    EXPECT_EQ(adverts.waiting(), 1u);
    rt.runFor(adverts.times().rewardedLength + 0.5);
    EXPECT_EQ(rewards, 1);
    tapControl("AdCloseButton");
    EXPECT_TRUE(adverts.showing()) << "the interstitial comes up next";
    EXPECT_EQ(adverts.waiting(), 0u);
    // The interstitial is left up for as long as the rewarded card was, so a reward wrongly tied
    // to the queue or to the time would raise the count to 2.
    rt.runFor(adverts.times().rewardedLength + 0.5);
    EXPECT_EQ(rewards, 1) << "an interstitial pays nothing";
}

TEST_F(LocalAdvertsTest, TheBannerStaysUpAndTakesNoTouch) {
    loadNow(AdvertKind::Banner);
    EXPECT_TRUE(adverts.show(AdvertKind::Banner));
    // The second show succeeds as well but must reuse the banner that is up. The objects are
    // counted by name below because find() returns a single object even if there were two.
    EXPECT_TRUE(adverts.show(AdvertKind::Banner));
    rt.step();
    int banners = 0;
    for (const auto& o : rt.scene().objects()) banners += o->name() == "AdBanner";
    EXPECT_EQ(banners, 1);
    EXPECT_TRUE(adverts.loaded(AdvertKind::Banner)) << "a banner is not used up";
    EXPECT_FALSE(adverts.showing()) << "a banner is not full-screen";
    platform::GameObject* strip = find("AdBannerStrip");
    ASSERT_NE(strip, nullptr);
    // A null hit at the middle of the strip means that a touch there finds no target in the
    // banner.
    const glm::vec2 centre = strip->getComponent<platform::ui::RectTransform>()->screenRect().center();
    EXPECT_EQ(platform::ui::EventSystem::current()->raycast(centre), nullptr);
}

}  // namespace

namespace {

// The account's identifiers come from the build: all four are set, and the three units differ.
TEST(AdvertUnits, TheBuildSetsTheApplicationAndThreeUnits) {
    const platform::ads::AdvertUnits units = platform::ads::advertUnits();
    for (const char* id : {units.applicationId, units.rewarded, units.interstitial, units.banner}) {
        // Null needs its own check, because EXPECT_STRNE treats a null pointer and an empty string
        // as different and would let it pass.
        ASSERT_NE(id, nullptr);
        EXPECT_STRNE(id, "");
    }
    EXPECT_STRNE(units.rewarded, units.interstitial);
    EXPECT_STRNE(units.rewarded, units.banner);
    EXPECT_STRNE(units.interstitial, units.banner);
}

}  // namespace
