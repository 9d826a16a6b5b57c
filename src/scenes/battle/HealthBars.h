#pragma once
// The health of every unit shown over it: a bar above each living fighter (its health slider) and
// a larger one above each king (its main slider), painted on the screen at the unit's projected
// point so that it keeps its size however far the camera is, filled and coloured by the health
// left: green when whole, yellow at half, red near the end. Each bar is edged in its side's colour
// (the player's blue, the computer's red), so health also tells the side.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/ScreenOverlay.h"

namespace platform::ui {
class Slider;
}

namespace scenes::battle {

// The share of a bar filled for a slider's value (0 at or below its minimum, 1 at or above its
// maximum).
float healthFill(float value, float minValue, float maxValue);
float healthFill(const platform::ui::Slider& slider);
// The colour of a bar filled to `fill`: red at 0, yellow at one half, green at 1, blended between.
glm::vec4 healthColour(float fill);

class HealthBars final : public platform::ScreenOverlay {
public:
    // Sizes on a screen 1080 pixels high (scaled with the screen's height).
    glm::vec2 fighterBar{120.0f, 18.0f};
    glm::vec2 kingBar{280.0f, 30.0f};
    // How far above the unit's feet the bar floats, world units.
    float fighterLift = 0.0f;
    float kingLift = 0.0f;

    void paintOverlay(platform::gfx::Painter2D& painter, const platform::Camera& camera) override;
};

}  // namespace scenes::battle
