/*
 * Paints the health bars over the battle view. For each unit that qualifies, paintOverlay projects
 * a point above its feet onto the screen, healthFill turns its slider into a share from 0 to 1,
 * and paintBar stacks the rectangles, with healthColour choosing the fill.
 */
#include "scenes/battle/HealthBars.h"

#include <algorithm>

#include "battle/CharacterManager.h"
#include "battle/Health.h"
#include "battle/KingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Painter2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Selectable.h"
#include "scenes/battle/SideMarks.h"

namespace scenes::battle {

namespace {

constexpr glm::vec4 kRed{0.92f, 0.16f, 0.1f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.84f, 0.1f, 1.0f};
constexpr glm::vec4 kGreen{0.22f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kFrame{0.05f, 0.06f, 0.07f, 1.0f};
constexpr glm::vec4 kEmpty{0.25f, 0.1f, 0.1f, 0.85f};

// One bar centred at a screen point: edged in its side's colour, then a thin dark frame, so that
// the bar also tells whose unit it is.
void paintBar(platform::gfx::Painter2D& painter, glm::vec2 centre, glm::vec2 size, float fill, bool red) {
    // The minimums keep both rims visible on small bars: a height of 10 gives 1.5 and 3, a height
    // of 20 gives 2 and 4.4.
    const float frame = std::max(1.5f, size.y * 0.1f);
    const float edge = std::max(3.0f, size.y * 0.22f);
    auto around = [&](float by) {
        return platform::gfx::Rect{centre.x - size.x * 0.5f - by, centre.y - size.y * 0.5f - by, size.x + by * 2.0f,
                                   size.y + by * 2.0f};
    };
    const platform::gfx::Rect inner = around(0.0f);
    // Painted from the largest to the smallest, so each rectangle leaves only a rim of the one
    // before it showing.
    painter.fillRect(around(frame + edge), SideMarks::clothColour(red));
    painter.fillRect(around(frame), kFrame);
    painter.fillRect(inner, kEmpty);
    if (fill > 0.0f) painter.fillRect({inner.x, inner.y, inner.width * fill, inner.height}, healthColour(fill));
}

}  // namespace

float healthFill(float value, float minValue, float maxValue) {
    // An empty or reversed range would break the division and the clamp below, so it counts as
    // either full or empty.
    if (maxValue <= minValue) return value >= maxValue ? 1.0f : 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

float healthFill(const platform::ui::Slider& slider) {
    return healthFill(slider.value(), slider.minValue, slider.maxValue);
}

glm::vec4 healthColour(float fill) {
    const float f = std::clamp(fill, 0.0f, 1.0f);
    // Both halves meet at yellow: 0.25 is midway from red to yellow, 0.75 midway from yellow to
    // green.
    if (f < 0.5f) return kRed + (kYellow - kRed) * (f * 2.0f);
    return kYellow + (kGreen - kYellow) * ((f - 0.5f) * 2.0f);
}

void HealthBars::paintOverlay(platform::gfx::Painter2D& painter, const platform::Camera& camera) {
    // Bar sizes are given for a screen 1080 high; at 720 they shrink to two thirds.
    const float scale = painter.screenSize().y / 1080.0f;
    auto paintAt = [&](const glm::vec3& feet, float lift, glm::vec2 size, float fill, bool red) {
        const glm::vec3 p = camera.WorldToScreenPoint(feet + glm::vec3(0.0f, lift, 0.0f));
        if (p.z <= 0.0f) return;
        // A unit at the screen's edge (a king by its castle) keeps its whole bar on the screen.
        const glm::vec2 s = size * scale;
        const float margin = s.x * 0.5f + 8.0f * scale;
        // On a screen narrower than the bar the upper limit would fall below the lower one, which
        // std::clamp doesn't allow, hence the inner max.
        const float x = std::clamp(p.x, margin, std::max(margin, painter.screenSize().x - margin));
        paintBar(painter, {x, p.y}, s, fill, red);
    };
    for (auto* health : scene().findObjectsOfType<::battle::Health>()) {
        if (health->CurrentHealth() <= 0) continue;  // falling: its bar is gone
        // Position and side come from the fighter found upwards from the health component, so
        // health without one gets no bar here.
        auto* fighter = health->gameObject().getComponentInParent<::battle::CharacterManager>();
        const platform::ui::Slider* slider = health->MainSlider();
        if (!fighter || !slider) continue;
        paintAt(fighter->transform().position(), fighterLift, fighterBar, healthFill(*slider),
                isRedTag(fighter->gameObject().tag()));
    }
    for (auto* king : scene().findObjectsOfType<::battle::KingManager>()) {
        if (!king->mainSlider) continue;
        paintAt(king->transform().position(), kingLift, kingBar, healthFill(*king->mainSlider), isRedTag(king->Tagg()));
    }
}

}  // namespace scenes::battle
