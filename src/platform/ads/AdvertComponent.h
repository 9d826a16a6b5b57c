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
// The schedule never puts a full-screen advert over live play: one that falls due while a match
// runs waits for the next break (the match's result, the menu) and shows then.
// The newest advert component is the one in charge (`instance`): an older one gives way to it.
#include <array>
#include <functional>
#include <vector>

#include "platform/ads/AdvertService.h"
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
    // An advert nobody asked for (the schedule's, a game over's): shown now in a break; during
    // live play it waits for the break, at most one of each kind. One that a break has just
    // brought up is not shown twice in that frame.
    static void showUnasked(AdvertKind kind);

    // A match begins (true) or reaches its result or is left (false); leaving live play shows the
    // unasked adverts that waited for it.
    static void setLivePlay(bool live);
    static bool livePlay() { return live_; }
    // Whether an unasked advert of that kind waits for the next break.
    static bool waitingForBreak(AdvertKind kind) { return waiting_[static_cast<size_t>(kind)]; }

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
    static inline bool live_ = false;
    static inline std::array<bool, 3> waiting_{};
    static inline std::array<long long, 3> brokeAt_{-1, -1, -1};
};

}  // namespace platform::ads
