/*
 * Plays the result panel's stars and reward count from a single clock, elapsed_. celebrate()
 * records the stars' sizes, the label's colour and the amount, and show() works out the whole
 * picture afresh from those and the clock, so a skipped frame loses nothing. Update() goes on
 * calling show() after the end, so a star colour or size set elsewhere is overwritten at the next
 * update.
 */
#include "scenes/battle/ResultCelebration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Motion.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace scenes::battle {

int starsFor(bool playerWon, bool redKingFell, bool blueKingFell) {
    if (!playerWon) return 0;
    // A victory with both kings fallen gives 2, and one with only the blue king fallen gives 1.
    return 1 + (redKingFell ? 1 : 0) + (blueKingFell ? 0 : 1);
}

glm::vec4 ResultCelebration::litColour() { return platform::ui::rgb(0xFFD24A); }
glm::vec4 ResultCelebration::unlitColour() { return platform::ui::rgb(0x34423A); }

void ResultCelebration::celebrate(int earned) {
    earned_ = std::clamp(earned, 0, kMostStars);
    // With reduced motion the clock starts far past every star's time and the end of the count.
    elapsed_ = platform::Motion::reduced() ? 1e6f : 0.0f;
    sizes_.clear();
    for (const auto& star : stars) {
        auto* rt = star ? star->getComponent<platform::ui::RectTransform>() : nullptr;
        sizes_.push_back(rt ? rt->sizeDelta : glm::vec2(0.0f));
    }
    const std::string paid = reward ? reward->text() : "";
    // show() makes the label see-through while counting, so a restart in mid-count must not save
    // that colour.
    if (reward && reward->color.a > 0.0f) rewardColour_ = reward->color;
    // The label reads "+N": count up to N.
    const size_t digits = paid.find_first_of("0123456789");
    // "+250" gives 250; atoi stops at the first character that is not a digit.
    amount_ = digits == std::string::npos ? 0 : std::atoi(paid.c_str() + digits);
    show();
}

bool ResultCelebration::lit(size_t star) const {
    return elapsed_ >= 0.0f && static_cast<int>(star) < earned_ &&
           elapsed_ >= kStarSeconds * static_cast<float>(star + 1);
}

void ResultCelebration::Update() {
    if (elapsed_ < 0.0f) return;
    // The result shows over a stopped battle: the celebration runs on the real clock.
    elapsed_ += platform::Time::unscaledDeltaTime();
    show();
}

void ResultCelebration::show() {
    for (size_t i = 0; i < stars.size(); ++i) {
        platform::ui::Image* star = stars[i].get();
        if (!star) continue;
        const bool on = lit(i);
        star->color = on ? litColour() : unlitColour();
        auto* rt = star->getComponent<platform::ui::RectTransform>();
        if (!rt || i >= sizes_.size()) continue;
        // Star 0 lights at 0.35 s, star 1 at 0.7 s and star 2 at 1.05 s. The pop falls from 1 to 0
        // over 0.25 s: half way through it is 0.5, and the star is 1.2 times its size.
        const float since = elapsed_ - kStarSeconds * static_cast<float>(i + 1);
        const float pop = on && since < kPopSeconds ? 1.0f - since / kPopSeconds : 0.0f;
        rt->sizeDelta = sizes_[i] * (1.0f + (kPopScale - 1.0f) * pop);
    }
    if (!reward || !counter) return;
    const bool counting = amount_ > 0 && elapsed_ < kCountSeconds;
    reward->color = counting ? glm::vec4(rewardColour_.r, rewardColour_.g, rewardColour_.b, 0.0f) : rewardColour_;
    if (counter->gameObject().activeSelf() != counting) counter->gameObject().setActive(counting);
    if (!counting) return;
    const float share = std::clamp(elapsed_ / kCountSeconds, 0.0f, 1.0f);
    std::string text = "+" + std::to_string(static_cast<int>(std::lround(static_cast<float>(amount_) * share)));
    if (counter->text() != text) counter->setText(std::move(text));
}

}  // namespace scenes::battle
