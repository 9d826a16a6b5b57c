#pragma once
// The runner's controls besides its buttons: the arrow keys and a swipe across the screen change
// lane, the up arrow (or a swipe up) fires the turbo.
#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace runner {

class MainPlayer;
class CubeMatchManager;

class LaneInput : public platform::Component {
public:
    // Screen pixels a finger must travel, at 1080 pixels of screen height, to count as a swipe.
    static constexpr float kSwipePixels = 90.0f;

    platform::Ref<MainPlayer> player;
    platform::Ref<CubeMatchManager> matchManager;
    // Called when the turbo is fired from the keyboard or a swipe (the button's own action).
    std::function<void()> onTurbo;

protected:
    void Update() override;

private:
    bool tracking_ = false;
    bool used_ = false;
    glm::vec2 start_{0.0f};
};

}  // namespace runner
