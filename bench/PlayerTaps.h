#pragma once
// The player's side of a benchmark battle: the next card of the bar is tapped as soon as the dial
// holds its price, then the next one, round the bar.
#include <string>
#include <vector>

#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/RadialProgressBar.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace bench {

class PlayerTaps {
public:
    // Finds the card bar and the dial of the battle on screen.
    explicit PlayerTaps(platform::Scene& scene) {
        for (int i = 1; i <= 5; ++i) {
            platform::GameObject* card = scene.find("Card" + std::to_string(i));
            if (!card) continue;
            const auto* kind =
                battle::CardManager::findFighterCard(card->getComponent<platform::ui::Image>()->activeSprite());
            if (!kind) continue;
            cards_.push_back({card->getComponent<platform::ui::RectTransform>()->screenRect().center(), kind->cost});
        }
        platform::GameObject* dialObj = scene.findWithTag(battle::kRadialProgressBarTag);
        dial_ = dialObj ? dialObj->getComponent<battle::RadialProgressBar>() : nullptr;
    }

    // True when the battle screen has a card bar and a dial.
    bool ready() const { return !cards_.empty() && dial_; }

    // Lifts the finger put down last frame, or puts it on the next card when the dial affords it.
    void beforeFrame() {
        if (!ready()) return;
        if (fingerDown_) {
            platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, cards_[next_].at);
            fingerDown_ = false;
            next_ = (next_ + 1) % cards_.size();
        } else if (dial_->level >= static_cast<float>(cards_[next_].cost)) {
            platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, cards_[next_].at);
            fingerDown_ = true;
            ++taps;
        }
    }

    // Cards tapped so far.
    long long taps = 0;

private:
    struct Card {
        glm::vec2 at;
        int cost;
    };
    std::vector<Card> cards_;
    battle::RadialProgressBar* dial_ = nullptr;
    std::size_t next_ = 0;
    bool fingerDown_ = false;
};

}  // namespace bench
