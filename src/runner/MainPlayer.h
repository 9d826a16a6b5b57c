#pragma once
// The runner: it runs along its own -x at the match's speed, steps between three lanes along its
// own z, stops at every fail, collects coins and finishes at the end of the road. The runner is
// turned a quarter round (yaw 90) in the scene, so that its -x is the world's +z (down the road)
// and its +z the world's +x (the right-hand lane, as the camera behind it sees it).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace runner {

class CubeMatchManager;
class endlessRoadManager;

class MainPlayer : public platform::Component {
public:
    // Whether the runner moves.
    bool play = true;
    // "left" or "right" while a lane change is pending, else "none".
    std::string direction = "none";
    // The lane: -1, 0 or 1.
    int DirectionNbr = 0;
    // Fails so far; from the fifth on, each shows the pause panel.
    int failTime = 0;
    platform::Ref<CubeMatchManager> matchManager;
    platform::Ref<endlessRoadManager> EndlessRoadManager;
    // Lane width.
    float xz = 4.0f;

    // The left and right buttons ("left" or "right").
    void DirectionSetter(const std::string& direc);
    // Counts a fail and stops the runner until resumePlay.
    void fail();
    // Starts the runner again and hides the pause panel.
    void resumePlay();

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace runner
