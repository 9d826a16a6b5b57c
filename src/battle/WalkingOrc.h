#pragma once
// The character viewer: one of several fighters, steered on the ground with the movement axes
// (arrow keys, a stick), striking on "Fire1" (a press that is not on a control of the screen) or
// "Jump", switched with the left and right keys, and brought down with "m", which resets the
// level. A camera follows it.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Rigidbody;
}  // namespace platform

namespace battle {

class WalkingOrc : public platform::Component {
public:
    // Ground speed at full deflection.
    float walkspeed = 5.0f;
    float rotationDegreePerSecond = 1000.0f;
    // The camera that follows the viewer.
    platform::Ref<platform::GameObject> gamecam;
    // Height above (x) and distance behind (y) the fighter of the camera.
    glm::vec2 camPosition{4.0f, 8.0f};
    // The fighters to look at; one is shown at a time.
    std::vector<platform::Ref<platform::GameObject>> characters;
    int currentChar = 0;
    platform::Ref<platform::Animator> animator;
    bool isAttacking = false;
    bool dead = false;

    // Starts a strike (the strike button's action too); nothing while fallen or while the yard is
    // paused.
    void strike();
    // Moves the choice by i fighters, wrapping round at both ends, and shows only that one.
    void setCharacter(int i);
    // Ends the attack after lenght seconds.
    platform::Routine stopAttack(float lenght, bool hideTrails = true);
    // Shows or hides the trails (the children named "Trail") of the fighter shown.
    void activateTrails(bool state);
    // Brings the fighter down, then resets the level.
    platform::Routine selfdestruct();

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    platform::Rigidbody* body() const;
};

}  // namespace battle
