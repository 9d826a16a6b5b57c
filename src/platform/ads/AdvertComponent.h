#pragma once
// The advert component the game calls: it loads and shows rewarded videos, interstitials and the
// banner through the advertising service, and runs the advert schedule. Before its first frame it
// starts loading one advert of each kind; with the schedule on it then shows the banner at once
// and starts three repeating timers:
//
//   "showBannerAd"        first after 15 s, then every 15.3 s   shows the banner
//   "showInterstitialAd"  first after 45 s, then every 60.3 s   shows an interstitial
//   "ShowAd"              first after 90 s, then every 60.3 s   shows the rewarded advert
//
// Each "show" shows a loaded advert, or starts loading one when none is loaded (nothing shows).
// The newest advert component is the one in charge (`instance`): an older one gives way to it.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ads {

class AdvertComponent : public Component {
public:
    // Whether the schedule runs (off for players who bought the game, and in test runs).
    bool schedule = true;

    // The advert component in charge.
    static Ref<AdvertComponent> instance;

    // Starts loading a rewarded advert.
    void RequestRewardedAd();
    // Shows the rewarded advert, or starts loading one when none is loaded.
    void ShowAd();
    // Shows an interstitial and logs "SHOW AD XXX", or starts loading one when none is loaded.
    void showInterstitialAd();
    // Shows the banner, or starts loading one.
    void showBannerAd();

    // Runs `handler` (until `owner` is destroyed) each time a rewarded advert has been watched to
    // its end. A reward earned while nobody listens (in a scene without a listener) is kept and
    // handed to the next listener added.
    void addRewardListener(Ref<Object> owner, std::function<void()> handler);
    // Rewards earned that no listener has taken yet.
    static int rewardsOwed() { return owed_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void()> handler;
    };
    // The service's notification, handed to the component in charge.
    static void rewardEarned();
    std::vector<Listener> listeners_;
    static inline int owed_ = 0;
};

}  // namespace platform::ads
