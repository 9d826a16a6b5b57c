/*
 * Decides when adverts come up and who hears about rewards. The timers for full-screen adverts go
 * through showUnasked(), which holds an advert back while live play runs; setLivePlay(false) lets
 * the held ones out. ShowAd(), showInterstitialAd() and showBannerAd() ask the service directly
 * and ignore live play. Play state and owed rewards are static, so they outlast a component, while
 * reward listeners belong to one component and go with it.
 */
#include "platform/ads/AdvertComponent.h"

#include <algorithm>
#include <utility>

#include "platform/ads/AdvertService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform::ads {

Ref<AdvertComponent> AdvertComponent::instance;

void AdvertComponent::Awake() {
    // The newest one takes over; the older one's timers go with it.
    if (AdvertComponent* older = instance.get(); older && older != this) platform::Destroy(older);
    // If the older one's OnDestroy() runs after this, it finds another component here and leaves
    // `instance` alone.
    instance = this;
    AdvertService::current().onRewardEarned = [] { rewardEarned(); };
    registerMethod("showBannerAd", [this] { showBannerAd(); });
    registerMethod("showInterstitialAd", [] { showUnasked(AdvertKind::Interstitial); });
    // The timer of this name runs the lambda, so it waits for a break; a direct call of ShowAd()
    // does not.
    registerMethod("ShowAd", [] { showUnasked(AdvertKind::Rewarded); });
}

void AdvertComponent::Start() {
    AdvertService& service = AdvertService::current();
    service.load(AdvertKind::Rewarded);
    service.load(AdvertKind::Interstitial);
    service.load(AdvertKind::Banner);
    if (!schedule) return;
    invokeRepeating("showBannerAd", 15.0f, 15.3f);
    invokeRepeating("showInterstitialAd", 45.0f, 60.3f);
    invokeRepeating("ShowAd", 90.0f, 60.3f);
    showBannerAd();
}

void AdvertComponent::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void AdvertComponent::RequestRewardedAd() { AdvertService::current().load(AdvertKind::Rewarded); }

void AdvertComponent::ShowAd() { AdvertService::current().show(AdvertKind::Rewarded); }

void AdvertComponent::showInterstitialAd() {
    if (AdvertService::current().show(AdvertKind::Interstitial)) platform::log("SHOW AD XXX");
}

void AdvertComponent::showBannerAd() { AdvertService::current().show(AdvertKind::Banner); }

void AdvertComponent::showUnasked(AdvertKind kind) {
    const auto k = static_cast<size_t>(kind);
    if (live_) {
        waiting_[k] = true;
        return;
    }
    if (brokeAt_[k] == Time::frameCount()) return;
    if (AdvertService::current().show(kind) && kind == AdvertKind::Interstitial) platform::log("SHOW AD XXX");
}

void AdvertComponent::setLivePlay(bool live) {
    live_ = live;
    if (live) return;
    for (size_t k = 0; k < waiting_.size(); ++k) {
        if (!std::exchange(waiting_[k], false)) continue;
        showUnasked(static_cast<AdvertKind>(k));
        // Stamped after the show, or showUnasked() would turn this very advert away. If a match
        // ends in frame 500 and the interstitial timer falls due in frame 500 too, that second
        // call returns early.
        brokeAt_[k] = Time::frameCount();
    }
}

void AdvertComponent::addRewardListener(Ref<Object> owner, std::function<void()> handler) {
    listeners_.push_back({owner, std::move(handler)});
    // With two rewards owed the handler runs twice; a null owner takes none and they stay owed.
    for (; owed_ > 0 && owner; --owed_) listeners_.back().handler();
}

void AdvertComponent::rewardEarned() {
    AdvertComponent* self = instance.get();
    if (!self) {
        ++owed_;
        return;
    }
    auto& ls = self->listeners_;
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
