#pragma once
// The advertising service of the desktop and of tests: it "loads" an advert after a set delay of
// the game's clock and shows house adverts of our own (the village, the lane runner) drawn with
// the engine's UI. A full-screen card shows a countdown and, once it has run, the close control
// "AdCloseButton"; a rewarded card earns its reward only when watched to its end, so closing it
// early gives nothing. A banner is a strip near the upper-right corner that takes no touches.
#include <array>
#include <deque>

#include "platform/ads/AdvertService.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Graphic.h"

namespace platform::ads {

class LocalAdverts final : public AdvertService, public System {
public:
    // How long things take, in seconds of the clock (unscaled: a paused game still loads).
    struct Times {
        float load = 2.0f;             // from a load request to a loaded advert
        float closable = 5.0f;         // from a card's start to its close control
        float rewardedLength = 15.0f;  // a rewarded card watched this long has earned its reward
    };

    // Joins `runtime`'s frames (it must outlive this service).
    explicit LocalAdverts(Runtime& runtime) : LocalAdverts(runtime, Times{}) {}
    LocalAdverts(Runtime& runtime, Times times);
    ~LocalAdverts() override;
    LocalAdverts(const LocalAdverts&) = delete;
    LocalAdverts& operator=(const LocalAdverts&) = delete;

    void load(AdvertKind kind) override;
    bool loaded(AdvertKind kind) const override;
    bool show(AdvertKind kind) override;
    bool showing() const override { return static_cast<bool>(card_); }

    // What the card's close control does: the card goes (a rewarded one before its end earns
    // nothing) and a full-screen advert waiting behind it comes up.
    void close();
    // Full-screen adverts waiting for the card on the screen to close.
    size_t waiting() const { return queue_.size(); }
    const Times& times() const { return times_; }

    // Loads finish, the card's countdown runs.
    void afterUpdate(float dt) override;

private:
    struct Slot {
        bool loaded = false;
        bool loading = false;
        float wait = 0.0f;
    };
    Slot& slot(AdvertKind kind) { return slots_[static_cast<size_t>(kind)]; }
    const Slot& slot(AdvertKind kind) const { return slots_[static_cast<size_t>(kind)]; }
    void openCard(AdvertKind kind);
    void showBanner();
    void updateCountdown();

    Runtime& runtime_;
    Times times_;
    std::array<Slot, 3> slots_{};
    std::deque<AdvertKind> queue_;
    // The card on the screen.
    Ref<GameObject> card_;
    Ref<GameObject> closeButton_;
    Ref<ui::Text> countdown_;
    AdvertKind cardKind_ = AdvertKind::Interstitial;
    float watched_ = 0.0f;
    bool earned_ = false;
    Ref<GameObject> banner_;
    // Cards shown so far: the house adverts take turns.
    int cards_ = 0;
};

}  // namespace platform::ads
