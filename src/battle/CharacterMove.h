#pragma once
// A walker that heads for its first waypoint on the walkable ground and, once there, attacks on
// the spot for as long as it stands.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class NavMeshAgent;
}  // namespace platform

namespace battle {

class CharacterMove : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> wayPoints;
    platform::Ref<platform::NavMeshAgent> agent;
    platform::Ref<platform::Animator> animator;
    bool isWalking = true;
    bool isAttacking = false;
    // Counts the walking steps taken.
    int destPoint = 0;

    // One frame's step: walk on to the waypoint, or attack once arrived.
    void goToNextPoint();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace battle
