#include "platform/ads/LocalAdverts.h"

#include <cmath>
#include <string>

#include "platform/ads/HouseAdverts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform::ads {

LocalAdverts::LocalAdverts(Runtime& runtime, Times times) : runtime_(runtime), times_(times) {
    runtime_.addSystem(this);
}

LocalAdverts::~LocalAdverts() { runtime_.removeSystem(this); }

void LocalAdverts::load(AdvertKind kind) {
    Slot& s = slot(kind);
    if (s.loaded || s.loading) return;
    s.loading = true;
    s.wait = times_.load;
}

bool LocalAdverts::loaded(AdvertKind kind) const { return slot(kind).loaded; }

bool LocalAdverts::show(AdvertKind kind) {
    Slot& s = slot(kind);
    if (!s.loaded) {
        load(kind);
        return false;
    }
    if (kind == AdvertKind::Banner) {
        // A banner stays loaded and stays up; showing it again keeps the one there.
        showBanner();
        return true;
    }
    s.loaded = false;
    if (card_)
        queue_.push_back(kind);
    else
        openCard(kind);
    return true;
}

void LocalAdverts::openCard(AdvertKind kind) {
    const auto advert = static_cast<HouseAdvert>(cards_++ % kHouseAdverts);
    AdvertCard card = buildAdvertCard(runtime_.scene(), advert, [this] { close(); });
    // An advert is over the game, not part of a scene: it stays up across a change of scene.
    card.root->dontDestroyOnLoad();
    card_ = card.root;
    closeButton_ = card.closeButton;
    countdown_ = card.countdown;
    card.closeButton->setActive(false);
    cardKind_ = kind;
    watched_ = 0.0f;
    earned_ = false;
    updateCountdown();
}

void LocalAdverts::close() {
    if (!card_) return;
    runtime_.scene().destroy(*card_.get());
    card_.reset();
    if (queue_.empty()) return;
    const AdvertKind next = queue_.front();
    queue_.pop_front();
    openCard(next);
}

void LocalAdverts::showBanner() {
    if (banner_) return;
    const auto advert = static_cast<HouseAdvert>(cards_ % kHouseAdverts);
    banner_ = &buildAdvertBanner(runtime_.scene(), advert);
}

void LocalAdverts::updateCountdown() {
    const bool rewarded = cardKind_ == AdvertKind::Rewarded;
    const float until = rewarded ? times_.rewardedLength : times_.closable;
    const int left = static_cast<int>(std::ceil(std::max(0.0f, until - watched_)));
    std::string text;
    if (rewarded)
        text = earned_ ? "Reward earned" : "Reward in " + std::to_string(left) + " s";
    else
        text = left > 0 ? "Close in " + std::to_string(left) + " s" : "";
    if (countdown_) countdown_->setText(text);
}

void LocalAdverts::afterUpdate(float) {
    // The service keeps real time: a paused game still loads and still counts the card down.
    const float dt = Time::unscaledDeltaTime();
    for (Slot& s : slots_) {
        if (!s.loading) continue;
        s.wait -= dt;
        if (s.wait <= 0.0f) {
            s.loading = false;
            s.loaded = true;
        }
    }
    if (!card_) {
        // The card went with something else (the scene was torn down): what waited comes next.
        if (!queue_.empty()) {
            const AdvertKind next = queue_.front();
            queue_.pop_front();
            openCard(next);
        }
        return;
    }
    watched_ += dt;
    if (cardKind_ == AdvertKind::Rewarded && !earned_ && watched_ >= times_.rewardedLength) {
        earned_ = true;
        rewardEarned();
    }
    if (closeButton_ && !closeButton_->activeSelf() && watched_ >= times_.closable) closeButton_->setActive(true);
    updateCountdown();
}

}  // namespace platform::ads
