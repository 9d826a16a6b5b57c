/*
 * Sends the agent to the front waypoint each frame until it is within 0.2, then replays the shared
 * playAttack each frame; nothing in these methods turns walking back on.
 */
#include "battle/CharacterMove.h"

#include "battle/Fight.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"

namespace battle {

void CharacterMove::Start() {
    agent = getComponent<platform::NavMeshAgent>();
    if (agent) agent->autoBraking = true;
    if (!animator) animator = gameObject().getComponentInChildren<platform::Animator>();
}

void CharacterMove::Update() { goToNextPoint(); }

void CharacterMove::goToNextPoint() {
    if (!agent) return;
    if (isWalking && !wayPoints.empty() && wayPoints.front()) {
        agent->setDestination(wayPoints.front()->transform().position());
        destPoint += 1;
        if (animator) animator->setFloat("Speed", 5.0f);
        if (agent->remainingDistance() < 0.2f) {
            isWalking = false;
            isAttacking = true;
        }
    } else if (!isWalking && agent->remainingDistance() < 0.3f) {
        // The limit here is wider than the 0.2 for arriving, so a small push, say to 0.25, does
        // not interrupt the attack.
        playAttack(animator.get());
    }
}

}  // namespace battle
