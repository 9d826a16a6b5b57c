/*
 * Loads and shows adverts through the shared service and hands earned rewards to registered
 * listeners. One component at a time is the instance: a new one destroys the older in Awake and
 * takes over. The service reports a reward to rewardEarned, which finds the listeners through
 * instance. A reward nobody can take is counted in owed_ and paid to the next listener with a
 * living owner.
 */
#include "platform/ads/AdvertComponent.h"

#include <algorithm>

#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform::ads {

Ref<AdvertComponent> AdvertComponent::instance;

void AdvertComponent::Awake() {
    // The newest one takes over; the older one's timers go with it.
    if (AdvertComponent* older = instance.get(); older && older != this) platform::Destroy(older);
    instance = this;
    // Captures no component, so the callback stays valid after this one is destroyed.
    AdvertService::current().onRewardEarned = [] { rewardEarned(); };
    registerMethod("showBannerAd", [this] { showBannerAd(); });
    registerMethod("showInterstitialAd", [this] { showInterstitialAd(); });
    registerMethod("ShowAd", [this] { ShowAd(); });
}

void AdvertComponent::Start() {
    AdvertService& service = AdvertService::current();
    service.load(AdvertKind::Rewarded);
    service.load(AdvertKind::Interstitial);
    service.load(AdvertKind::Banner);
    // Without a schedule the adverts are loaded, but showing them is left to callers.
    if (!schedule) return;
    // The banner repeats at about 15, 30.3 and 45.6 seconds, besides the one shown at once below.
    invokeRepeating("showBannerAd", 15.0f, 15.3f);
    invokeRepeating("showInterstitialAd", 45.0f, 60.3f);
    invokeRepeating("ShowAd", 90.0f, 60.3f);
    showBannerAd();
}

void AdvertComponent::OnDestroy() {
    // An older component destroyed after a takeover must not clear the newer one's entry.
    if (instance.get() == this) instance.reset();
}

void AdvertComponent::RequestRewardedAd() { AdvertService::current().load(AdvertKind::Rewarded); }

void AdvertComponent::ShowAd() { AdvertService::current().show(AdvertKind::Rewarded); }

void AdvertComponent::showInterstitialAd() {
    if (AdvertService::current().show(AdvertKind::Interstitial)) platform::log("SHOW AD XXX");
}

void AdvertComponent::showBannerAd() { AdvertService::current().show(AdvertKind::Banner); }

void AdvertComponent::addRewardListener(Ref<Object> owner, std::function<void()> handler) {
    listeners_.push_back({owner, std::move(handler)});
    // With two rewards owed the handler runs twice here and the count falls to 0; a listener whose
    // owner is gone gets none and the debt stays.
    for (; owed_ > 0 && owner; --owed_) listeners_.back().handler();
}

void AdvertComponent::rewardEarned() {
    AdvertComponent* self = instance.get();
    if (!self) {
        ++owed_;
        return;
    }
    auto& ls = self->listeners_;
    // Drops listeners whose owner is gone before the empty test, so a list of only dead ones
    // counts the reward as owed.
    ls.erase(std::remove_if(ls.begin(), ls.end(), [](const Listener& l) { return !l.owner; }), ls.end());
    if (ls.empty()) {
        ++owed_;
        return;
    }
    // (copied: a handler may add a listener)
    const std::vector<Listener> now = ls;
    for (const Listener& l : now) l.handler();
}

}  // namespace platform::ads
