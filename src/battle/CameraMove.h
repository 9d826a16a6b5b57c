#pragma once
// Cameras and props that turn or drive without any game rule: the switch between an overview
// camera and a camera the movement axes drive, a slow turn up to a yaw of 60 degrees, and a spin
// at a rate read from a curve.
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace battle {

// The object's turn about the vertical axis, in degrees from 0 up to 360.
float yawOf(const platform::Transform& t);

class CameraMove : public platform::Component {
public:
    // Shown while the movement axes rest, and while they are held (which also drive it).
    platform::Ref<platform::GameObject> cameraOrthograpic;
    platform::Ref<platform::GameObject> cameraPerspective;

protected:
    void Update() override;
};

// Turns its object by 8 degrees a second about the vertical until its yaw reaches 60, then
// holds there (one frame's step forward and back).
class CameraRotator : public platform::Component {
protected:
    void Update() override;
};

// Values over time, straight lines between keys, held flat before the first and after the last.
struct Curve {
    // (time, value) keys in order of time.
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float t) const;
};

// Spins its object about the vertical at curve(time) x speed degrees a frame; any tilt goes.
class Rotator : public platform::Component {
public:
    Curve curve;
    float speed = 1.0f;
    // Seconds since the start.
    float time = 0.0f;

protected:
    void Update() override;
};

}  // namespace battle
