// The advert component's schedule: the banner from 15 s, an interstitial from 45 s (logged
// "SHOW AD XXX"), the rewarded advert from 90 s, each loaded before the first frame; none of it
// with the schedule off. A reward nobody listens for is kept for the next listener.
#include "platform/ads/AdvertComponent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ads/LocalAdverts.h"
#include "platform/core/GameObject.h"
#include "platform_ads/AdvertsFixture.h"

namespace {

using platform::ads::AdvertComponent;
using platform::ads::AdvertKind;

// Runs the advert component on a simulated clock and looks at what is on screen, what was logged
// and how many rewards are owed. make() creates the component with its schedule on or off, and the
// tests then advance time past loading, showing and rewarding in turn. Owed rewards and the
// component in charge are static, so they belong to the class and not to one component.
class AdvertComponentTest : public AdvertsFixture {
protected:
    AdvertComponent& make(bool schedule) {
        auto* c = rt.scene().createObject("Adverts").addComponent<AdvertComponent>();
        // Set before the first frame runs, so the component starts with the wanted setting.
        c->schedule = schedule;
        return *c;
    }
    static int shownInterstitials() {
        // Takes the lines out of the log, so a call counts only the interstitials since the call
        // before.
        const auto lines = platform::logsink::takeNew();
        return static_cast<int>(std::count(lines.begin(), lines.end(), "SHOW AD XXX"));
    }
};

TEST_F(AdvertComponentTest, TheScheduleShowsTheBannerThenAnInterstitialThenTheRewardedAdvert) {
    make(true);
    rt.step();
    for (AdvertKind kind : {AdvertKind::Rewarded, AdvertKind::Interstitial, AdvertKind::Banner})
        EXPECT_FALSE(adverts.loaded(kind)) << "all three are on their way from the first frame";
    rt.runFor(adverts.times().load + 0.1);
    EXPECT_FALSE(present("AdBanner")) << "the banner shown at once was not loaded yet";
    // Brings the clock to about 15.1 s, just after the banner's turn.
    rt.runFor(15.0 - adverts.times().load);
    EXPECT_TRUE(present("AdBanner"));
    EXPECT_FALSE(present("AdCard"));
    // Stops at about 44.8 s, shortly before the interstitial; the next run ends at about 45.3 s,
    // shortly after it.
    rt.runFor(45.0 - 15.0 - 0.3);
    EXPECT_FALSE(present("AdCard"));
    EXPECT_EQ(shownInterstitials(), 0);
    rt.runFor(0.5);
    EXPECT_TRUE(present("AdCard"));
    EXPECT_EQ(shownInterstitials(), 1);
    // The card has to be closed by hand, or it would still be present in the check before 90 s.
    adverts.close();
    // Ends at about 89.8 s, and the following half second crosses the 90 s mark.
    rt.runFor(90.0 - 45.2 - 0.3);
    EXPECT_FALSE(present("AdCard"));
    rt.runFor(0.5);
    EXPECT_TRUE(adverts.showing()) << "the rewarded advert at 90 s";
    // At 105.3 s the interstitial finds none loaded: it starts loading one and logs nothing.
    adverts.close();
    rt.runFor(105.3 - 90.2 + 0.2);
    EXPECT_EQ(shownInterstitials(), 0);
    EXPECT_FALSE(adverts.showing());
}

TEST_F(AdvertComponentTest, WithTheScheduleOffNothingShowsByItself) {
    make(false);
    // Longer than the latest time in the schedule test, so a timer left running would have shown
    // something.
    rt.runFor(200.0);
    EXPECT_FALSE(present("AdBanner"));
    EXPECT_FALSE(present("AdCard"));
    EXPECT_EQ(shownInterstitials(), 0);
    EXPECT_TRUE(adverts.loaded(AdvertKind::Rewarded)) << "the adverts still load, for the offers";
}

TEST_F(AdvertComponentTest, ARewardNobodyListensForGoesToTheNextListener) {
    AdvertComponent& c = make(false);
    // ShowAd() needs a loaded advert, so the loading time has to pass first.
    rt.runFor(adverts.times().load + 0.1);
    c.ShowAd();
    // The advert runs its full length with some margin; the reward is then earned with nobody
    // listening.
    rt.runFor(adverts.times().rewardedLength + 0.5);
    EXPECT_EQ(AdvertComponent::rewardsOwed(), 1);
    int paid = 0;
    platform::GameObject& listener = rt.scene().createObject("Listener");
    c.addRewardListener(&listener, [&] { ++paid; });
    // Paid inside addRewardListener() itself, as no time passes in between, and the debt is
    // cleared with it.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(AdvertComponent::rewardsOwed(), 0);
}

TEST_F(AdvertComponentTest, TheNewestComponentIsInChargeAndADestroyedListenerHearsNothing) {
    AdvertComponent& older = make(false);
    // A frame for the older one first, so that the newer has to take over from a component already
    // running.
    rt.step();
    AdvertComponent& newer = make(false);
    rt.step();
    EXPECT_EQ(AdvertComponent::instance.get(), &newer);
    (void)older;
    int paid = 0;
    platform::GameObject& gone = rt.scene().createObject("Gone");
    newer.addRewardListener(&gone, [&] { ++paid; });
    // The listener is tied to this object, so destroying it must silence the callback even though
    // the callback could still run.
    rt.scene().destroy(gone);
    rt.runFor(adverts.times().load + 0.1);
    newer.ShowAd();
    rt.runFor(adverts.times().rewardedLength + 0.5);
    EXPECT_EQ(paid, 0);
    // A listener whose object is gone counts as none, so the reward is owed instead of lost.
    EXPECT_EQ(AdvertComponent::rewardsOwed(), 1) << "kept for whoever listens next";
    platform::GameObject& next = rt.scene().createObject("Next");
    newer.addRewardListener(&next, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
}

}  // namespace
