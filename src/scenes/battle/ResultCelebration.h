#pragma once
// The result panel's celebration: the stars the battle earned light one after another, each with
// a pop, and the gold reward counts up from nothing to the amount the battle paid. With reduced
// motion everything shows at once. The reward label itself always holds the amount paid (what
// scripts read); while counting, a counter stands in its place and the label is see-through.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace scenes::battle {

// The stars of a result, out of three: none for a defeat; for a victory one, one more when the
// red king fell, and one more when the blue king still stands.
int starsFor(bool playerWon, bool redKingFell, bool blueKingFell);

class ResultCelebration final : public platform::Component {
public:
    static constexpr int kMostStars = 3;
    static constexpr float kStarSeconds = 0.35f;  // between one star lighting and the next
    static constexpr float kPopSeconds = 0.25f;   // a lit star shrinks from its pop to its size
    static constexpr float kCountSeconds = 1.2f;  // the reward's count up
    static constexpr float kPopScale = 1.4f;

    std::vector<platform::Ref<platform::ui::Image>> stars;  // left to right
    platform::Ref<platform::ui::Text> reward;               // the reward label ("+N")
    platform::Ref<platform::ui::Text> counter;              // in the label's place while it counts up

    // Starts celebrating `earned` stars (clamped to 0..3) and the reward's present amount.
    void celebrate(int earned);
    // The stars being celebrated.
    int earned() const { return earned_; }
    // Whether a star is lit yet.
    bool lit(size_t star) const;

    // Star colours: lit gold, and the dark of one not earned.
    static glm::vec4 litColour();
    static glm::vec4 unlitColour();

protected:
    void Update() override;

private:
    void show();
    int earned_ = 0;
    float elapsed_ = -1.0f;  // seconds since the celebration began (below zero: not begun)
    int amount_ = 0;         // the reward to count up to
    glm::vec4 rewardColour_{1.0f};
    std::vector<glm::vec2> sizes_;
};

}  // namespace scenes::battle
